/*
 * Ties each versus dialog to the settings function its plot window also uses, so both work on the
 * same Cfg members, and adds a slot number and a record.
 */
#include "analysis/spot/SpotVersusDlg.h"

#include "analysis/spot/SpotVersusPlot.h"

TSSvsFocusDlg::TSSvsFocusDlg(const TDsgDataObj& design)
    : TVersusRecordDlg(design, SSvsFocusSettings(), SSvsFocusSlot, SettingsRecs.Analysis.SSvsFocus)
{
}

TSSvsFieldDlg::TSSvsFieldDlg(const TDsgDataObj& design)
    : TVersusRecordDlg(design, SSvsFieldSettings(), SSvsFieldSlot, SettingsRecs.Analysis.SSvsField)
{
}

TSSvsWLDlg::TSSvsWLDlg(const TDsgDataObj& design)
    : TVersusRecordDlg(design, SSvsWLSettings(), SSvsWLSlot, SettingsRecs.Analysis.SSvsWL)
{
}
