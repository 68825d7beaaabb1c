/*
 * Moves the shared values of a test dialog between its edit fields, the global settings Cfg and
 * the title the dialog was built around. Cfg is written only by ControlsToMirror, so until then
 * the source distance follows the stored focal length, not the one being typed. Filling and
 * restoring both leave the obstruction in millimetres and set the source type before deriving the
 * distance from it.
 */
#include "mirrortest/SimulatedTestDlg.h"

#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/common/CodeTables.h"

void AssignDesignTitle(bool checked, const std::string& own, std::string& edit)
{
    // Checked without a current design leaves the edit as it stands.
    if (checked && Globals.CurrentDesign) edit = Globals.CurrentDesign->Title;
    else if (!checked) edit = own;
}

void TSimulatedTestDlg::CbTitleClick() { AssignDesignTitle(CbTitle, title_, EdTitle); }

// Type 0 with a focal length of 1200 shows 2400; any other type shows 0.
void TSimulatedTestDlg::ComboSTChange() { EdSrcZ = ComboST == 0 ? 2.0 * Cfg.F1 : 0; }

void TSimulatedTestDlg::UnitClicked(bool percent)
{
    // A second click on the checked unit must end here, or the number would be converted twice.
    if (percent == RbPercent) return;
    EdCO = percent ? MmToDiameterPercent(EdCO) : DiameterPercentToMm(EdCO);
    RbPercent = percent;
    RbMM = !percent;
}

void TSimulatedTestDlg::MirrorToControls(uint8_t source, uint8_t palette)
{
    EdTitle = title_;
    EdD1 = Cfg.D1;
    EdF1 = Cfg.F1;
    EdE1 = Cfg.E1;
    EddF = Cfg.dF;
    EddFmax = Cfg.dFmax;
    EdCO = Cfg.CO;  // millimetres, as the form opens
    RbMM = true;
    RbPercent = false;
    ComboST = source;
    ComboSP = palette;
    CbTitle = Cfg.AssignTitle;
    ComboSTChange();
}

void TSimulatedTestDlg::ControlsToMirror()
{
    title_ = EdTitle;
    Cfg.D1 = static_cast<float>(EdD1);
    Cfg.F1 = static_cast<float>(EdF1);
    Cfg.E1 = static_cast<float>(EdE1);
    Cfg.dFmax = static_cast<float>(EddFmax);
    Cfg.dF = static_cast<float>(EddF);
    Cfg.CO = RbPercent ? DiameterPercentToMm(EdCO) : EdCO;  // CO is always millimetres
    Cfg.AssignTitle = CbTitle;
}

void TSimulatedTestDlg::RestoreMirror()
{
    EdTitle = "Mirror has not title";
    EdD1 = 200;
    EdF1 = 1200;
    EdE1 = 1;
    EddF = 0;
    EddFmax = 3;
    EdCO = 0;
    RbMM = true;
    RbPercent = false;
    CbTitle = false;
    ComboSP = 3;
    ComboST = 1;
    ComboSTChange();
}

uint8_t TSimulatedTestDlg::ListSetting(int index, int count) { return static_cast<uint8_t>(ClampListPosition(index, count)); }
