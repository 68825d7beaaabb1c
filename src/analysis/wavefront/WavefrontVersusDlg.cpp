/*
 * Binds each versus dialog to its window's settings, its slot and its record, and handles a change
 * of the data list for all three.
 */
#include "analysis/wavefront/WavefrontVersusDlg.h"

#include "analysis/wavefront/WavefrontVersus.h"
#include "core/Settings.h"

namespace {

// Index of the Strehl ratio in the table of WavefrontVersus.cpp; both must change together.
constexpr int StrehlRatio = 2;

}  // namespace

bool WavefrontDataChanged(TVersusPlotDlg& dialog)
{
    Cfg.*dialog.Settings().Data = static_cast<uint8_t>(dialog.ComboData);
    if (dialog.ComboData != StrehlRatio) return true;
    // A Strehl ratio is at most 1, so this full scale holds the whole curve. Only the dialog's
    // edit is set here, not the scale in Cfg.
    dialog.EdScale.Value = 1;
    return false;
}

TWFvsFocusDlg::TWFvsFocusDlg(const TDsgDataObj& design)
    : TWavefrontVersusDlg(design, WFvsFocusSettings(), WFvsFocusSlot, SettingsRecs.Analysis.WFvsFocus)
{
}

TWFvsFieldDlg::TWFvsFieldDlg(const TDsgDataObj& design)
    : TWavefrontVersusDlg(design, WFvsFieldSettings(), WFvsFieldSlot, SettingsRecs.Analysis.WFvsField)
{
}

TWFvsWLDlg::TWFvsWLDlg(const TDsgDataObj& design)
    : TWavefrontVersusDlg(design, WFvsWLSettings(), WFvsWLSlot, SettingsRecs.Analysis.WFvsWL)
{
}
