/*
 * Binds the shared fan dialog to the tangential or sagittal slot and settings; both dialogs store
 * into one record, SettingsRecs.Analysis.WFFans.
 */
#include "analysis/wavefront/ThroughFocusWFDlg.h"

#include "analysis/wavefront/ThroughFocusWF.h"
#include "analysis/wavefront/WavefrontFanDlg.h"

TTangWFDlg::TTangWFDlg(const TDsgDataObj& design)
    : TThroughFocusRecordDlg(design, {TangWFSlot, TangWFSettings(), nullptr, WavesMask}, SettingsRecs.Analysis.WFFans)
{
}

TSagWFDlg::TSagWFDlg(const TDsgDataObj& design)
    : TThroughFocusRecordDlg(design, {SagWFSlot, SagWFSettings(), nullptr, WavesMask}, SettingsRecs.Analysis.WFFans)
{
}
