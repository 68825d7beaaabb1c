#pragma once
// The settings dialogs of the through-focus wavefront fans (TFrmTangWFDlg,
// TFrmSagWFDlg): the through-focus fans' dialog with the scale in waves and
// the record TWFFansRec, on slots 18 and 19.
#include "analysis/aberr/ThroughFocusFansDlg.h"

inline constexpr int TangWFSlot = 18, SagWFSlot = 19;

class TTangWFDlg : public TThroughFocusRecordDlg<TWFFansRec> {
public:
    explicit TTangWFDlg(const TDsgDataObj& design);
};

class TSagWFDlg : public TThroughFocusRecordDlg<TWFFansRec> {
public:
    explicit TSagWFDlg(const TDsgDataObj& design);
};
