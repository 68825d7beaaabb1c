#include "mirrortest/FoucaultDlg.h"

#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/common/CodeTables.h"

namespace {

TFoucaultgramRec& Rec() { return SettingsRecs.Telescope.Foucaultgram; }

// A stored list index of a list of count items.
uint8_t ListSetting(int index, int count) { return static_cast<uint8_t>(ClampListPosition(index, count)); }

}  // namespace

void TFoucaultDlg::SettingsToControls()
{
    EdTitle = Globals.FoucaultTitle;
    EdD1 = Cfg.D1;
    EdF1 = Cfg.F1;
    EdE1 = Cfg.E1;
    EddF = Cfg.dF;
    EddFmax = Cfg.dFmax;
    EddX = Cfg.dXke;
    EddXmax = Cfg.dXmax;
    EdCO = Cfg.CO;  // millimetres, as the form opens
    RbMM = true;
    RbPercent = false;
    ComboST = Cfg.FoucaultSrc;
    ComboKD = Cfg.KnifeEdgeDir;
    ComboKE = Cfg.KnifeEdge;
    ComboFM = Cfg.FoucaultMode;
    ComboSP = Cfg.FoucaultSrcPalette;
    CbTitle = Cfg.AssignTitle;
    ComboSTChange();
}

void TFoucaultDlg::ControlsToSettings()
{
    Globals.FoucaultTitle = EdTitle;
    Cfg.D1 = static_cast<float>(EdD1);
    Cfg.F1 = static_cast<float>(EdF1);
    Cfg.E1 = static_cast<float>(EdE1);
    Cfg.dFmax = static_cast<float>(EddFmax);
    Cfg.dF = static_cast<float>(EddF);
    Cfg.dXke = static_cast<float>(EddX);
    Cfg.dXmax = static_cast<float>(EddXmax);
    Cfg.CO = RbPercent ? DiameterPercentToMm(EdCO) : EdCO;  // CO is always millimetres
    Cfg.AssignTitle = CbTitle;
    Cfg.FoucaultSrc = ListSetting(ComboST, 2);
    Cfg.KnifeEdgeDir = ListSetting(ComboKD, 2);
    Cfg.KnifeEdge = ListSetting(ComboKE, 2);
    Cfg.FoucaultMode = ListSetting(ComboFM, 2);
    Cfg.FoucaultSrcPalette = ListSetting(ComboSP, 5);
}

void AssignDesignTitle(bool checked, const std::string& own, std::string& edit)
{
    if (checked && Globals.CurrentDesign) edit = Globals.CurrentDesign->Title;
    else if (!checked) edit = own;
}

void TFoucaultDlg::CbTitleClick() { AssignDesignTitle(CbTitle, Globals.FoucaultTitle, EdTitle); }

void TFoucaultDlg::ComboSTChange() { EdSrcZ = ComboST == 0 ? 2.0 * Cfg.F1 : 0; }

void TFoucaultDlg::UnitClicked(bool percent)
{
    if (percent == RbPercent) return;
    EdCO = percent ? MmToDiameterPercent(EdCO) : DiameterPercentToMm(EdCO);
    RbPercent = percent;
    RbMM = !percent;
}

uint8_t* TFoucaultDlg::RecordValid() { return &Rec().Valid; }

void TFoucaultDlg::RecordToControls()
{
    const TFoucaultgramRec& r = Rec();
    EdTitle = r.EdTitle;
    EdD1 = r.EdD1;
    EdF1 = r.EdF1;
    EddF = r.EddF;
    EddFmax = r.EddFmax;
    // The obstruction was saved as its edit showed it, in the unit saved with it.
    EdCO = r.EdCO;
    RbMM = r.RbMM != 0 || r.RbPercent == 0;
    RbPercent = !RbMM;
    CbTitle = r.CbTitle != 0;
    ComboSP = ClampListPosition(r.ComboSP, 5);
    ComboST = ClampListPosition(r.ComboST, 2);
    ComboKD = ClampListPosition(r.ComboKD, 2);
    ComboKE = ClampListPosition(r.ComboKE, 2);
    ComboFM = ClampListPosition(r.ComboFM, 2);
    EdE1 = Cfg.E1;
    EddX = Cfg.dXke;
    ComboSTChange();
}

void TFoucaultDlg::ControlsToRecord()
{
    TFoucaultgramRec& r = Rec();
    r.ComboSP = ComboSP;
    r.ComboST = ComboST;
    r.ComboKD = ComboKD;
    r.ComboKE = ComboKE;
    r.ComboFM = ComboFM;
    r.EdCO = EdCO;
    r.EdD1 = EdD1;
    r.EdF1 = EdF1;
    r.EddF = EddF;
    r.EddFmax = EddFmax;
    r.EdTitle = EdTitle;
    r.RbMM = RbMM;
    r.RbPercent = RbPercent;
    r.CbTitle = CbTitle;
    Cfg.E1 = static_cast<float>(EdE1);
    Cfg.dXke = static_cast<float>(EddX);
}

void TFoucaultDlg::RestoreDefaults()
{
    // Max. Trans. Shift keeps its value.
    EdTitle = "Mirror has not title";
    EdD1 = 200;
    EdF1 = 1200;
    EdE1 = 1;
    EddX = 0;
    EddF = 0;
    EddFmax = 3;
    EdCO = 0;
    RbMM = true;
    RbPercent = false;
    CbTitle = false;
    ComboSP = 3;
    ComboST = 1;
    ComboKD = 1;
    ComboKE = 0;
    ComboFM = 0;
    ComboSTChange();
}
