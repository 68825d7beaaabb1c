/*
 * Moves the surface PSF settings between the dialog's fields, Cfg and a stored record. Each
 * direction first hands the settings common to the energy dialogs to the base class and then
 * copies its own, so a new setting has to be added to all four copying methods and to the
 * defaults.
 */
#include "analysis/energy/GeomSurfPSFDlg.h"

#include "config/SettingsRecords.h"
#include "core/Settings.h"
#include "optics/common/CodeTables.h"

namespace {

TGeomSurfPSFRec& Rec() { return SettingsRecs.Analysis.GeomSurfPSF; }

}  // namespace

void TGeomSurfPSFDlg::SettingsToControls()
{
    CommonToControls();
    EdADNum = Cfg.ADNum;
    EdScale = Cfg.GeomPSFScale;
    ComboGridSize = GridSize15Item(Cfg.GridSize);
    // Rotations other than the four count as 0.
    ComboRotation = RotationToIndex(static_cast<uint16_t>(SurfacePsfRotation(Cfg.Rotation)));
    CbUseVign = Cfg.Vignetting;
    CbPolyChrScale = Cfg.PolyScaling;
}

void TGeomSurfPSFDlg::ControlsToSettings()
{
    CommonToSettings();
    Cfg.ADNum = static_cast<float>(EdADNum);
    Cfg.GeomPSFScale = static_cast<float>(EdScale);
    // The list position is turned back into a size here; Cfg holds the size, while the record
    // holds the position.
    Cfg.GridSize = GridSizeOfItem15(ComboGridSize);
    Cfg.Rotation = IndexToRotation(ComboRotation);
    Cfg.Vignetting = CbUseVign;
    Cfg.PolyScaling = CbPolyChrScale;
}

// Returns the address of the flag, not its value, so the base class can set it as well as test it.
uint8_t* TGeomSurfPSFDlg::RecordValid() { return &Rec().Valid; }

void TGeomSurfPSFDlg::RecordToControls()
{
    const TGeomSurfPSFRec& r = Rec();
    CommonFromRecord(r);
    EdADNum = r.EdADNum;
    EdScale = r.EdScale;
    // A stored position may lie outside the list, so it is limited to the four items before use.
    ComboGridSize = ClampListPosition(r.ComboGridSize, 4);
    ComboRotation = ClampListPosition(r.ComboRotation, 4);
    CbUseVign = r.CbUseVign != 0;
    CbPolyChrScale = r.CbPolyChrScale != 0;
}

void TGeomSurfPSFDlg::ControlsToRecord()
{
    TGeomSurfPSFRec& r = Rec();
    CommonToRecord(r);
    r.EdADNum = static_cast<float>(EdADNum);
    r.EdScale = static_cast<float>(EdScale);
    r.ComboGridSize = ComboGridSize;
    r.ComboRotation = ComboRotation;
    r.CbUseVign = CbUseVign;
    r.CbPolyChrScale = CbPolyChrScale;
}

void TGeomSurfPSFDlg::RestoreDefaults()
{
    EdBFL = DefaultBFL();
    EdADNum = 1;
    EdScale = 1;
    RestorePattern(25, 72, 25);
    // Position 0 is the first item of each list: grid size 15 and rotation 0.
    ComboGridSize = ComboRotation = 0;
    CbUseVign = CbPolyChrScale = false;
    FillLists();
}
