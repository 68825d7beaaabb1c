#pragma once
// The through-focus wavefront fans' settings dialogs (TFrmTangWFDlg,
// TFrmSagWFDlg) as widgets.
#include "analysis/aberr/ui/ThroughFocusFansDlg.h"
#include "analysis/wavefront/ThroughFocusWFDlg.h"

// The dialogs on design; on OK the settings and the dialog's copy go back
// into design. True exactly on OK.
bool ExecuteTangWFDlg(TDsgDataObj& design);
bool ExecuteSagWFDlg(TDsgDataObj& design);
