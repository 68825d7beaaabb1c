/*
 * Serves two settings dialogs with one class, the geometric MTF and its through-focus variant,
 * chosen by a flag fixed at construction. The flag selects the selection slot, the scale setting
 * and the stored record; the controls are shared. Values travel between Cfg, the controls and the
 * record through paired methods, so a new control has to be added to both sides of each pair.
 */
#include "analysis/energy/GeomMTFDlg.h"

#include "analysis/energy/GeoMtf.h"
#include "analysis/energy/ThroughFocusMtf.h"
#include "config/SettingsRecords.h"
#include "core/Settings.h"

namespace {

TAnalysisRecords& Recs() { return SettingsRecs.Analysis; }

}  // namespace

TGeomMTFDlg::TGeomMTFDlg(bool throughFocus)
    : TEnergyDlg(throughFocus ? ThroughFocusMtfSlot : GeomMTFSlot, true, false), throughFocus_(throughFocus)
{
}

// Returns a reference so that loading and storing go through the same choice of setting; it can be
// const because it refers to Cfg, not to a member.
float& TGeomMTFDlg::Scale() const { return throughFocus_ ? Cfg.GeomTFMTFScale : Cfg.GeomMTFScale; }

void TGeomMTFDlg::SettingsToControls()
{
    CommonToControls();
    EdScale = Scale();
    ComboGridSize = GridSize15Item(Cfg.GridSize);
    Options.FromSettings();
    Eddd = Cfg.ddmax;
    ComboDensity = ClampListPosition(Cfg.MTFFocusDensity, DensityItemCount);
}

void TGeomMTFDlg::ControlsToSettings()
{
    CommonToSettings();
    Scale() = static_cast<float>(EdScale);
    Cfg.GridSize = GridSizeOfItem15(ComboGridSize);
    Options.ToSettings();
    // The focus range and density are loaded in both modes but written back only in through-focus
    // mode, so the plain MTF dialog cannot change them.
    if (!throughFocus_) return;
    Cfg.ddmax = static_cast<float>(Eddd);
    Cfg.MTFFocusDensity = static_cast<uint8_t>(ComboDensity);
}

uint8_t* TGeomMTFDlg::RecordValid() { return throughFocus_ ? &Recs().GeomTFMTF.Valid : &Recs().GeomMTF.Valid; }

template <class R>
void TGeomMTFDlg::FromRecord(const R& r)
{
    CommonFromRecord(r);
    EdScale = r.EdScale;
    ComboGridSize = ClampListPosition(r.ComboGridSize, 4);
    Options.FromRecord(r);
    // Decided at compile time by whether the record type has an Eddd field, which lets one
    // template serve both records. ToRecord makes the same test, and the two must stay alike.
    if constexpr (requires { r.Eddd; }) {
        Eddd = r.Eddd;
        ComboDensity = ClampListPosition(r.ComboDensity, DensityItemCount);
    }
}

template <class R>
void TGeomMTFDlg::ToRecord(R& r) const
{
    CommonToRecord(r);
    r.EdScale = static_cast<float>(EdScale);
    r.ComboGridSize = ComboGridSize;
    Options.ToRecord(r);
    if constexpr (requires { r.Eddd; }) {
        r.Eddd = static_cast<float>(Eddd);
        r.ComboDensity = ComboDensity;
    }
}

void TGeomMTFDlg::RecordToControls()
{
    if (throughFocus_)
        FromRecord(Recs().GeomTFMTF);
    else
        FromRecord(Recs().GeomMTF);
}

void TGeomMTFDlg::ControlsToRecord()
{
    if (throughFocus_)
        ToRecord(Recs().GeomTFMTF);
    else
        ToRecord(Recs().GeomMTF);
}

void TGeomMTFDlg::RestoreDefaults()
{
    EdBFL = DefaultBFL();
    EdScale = 100;
    RestorePattern(10, 36, 6);
    ComboGridSize = 0;
    Options.Restore();
    // These two controls are reset only in the mode that stores them.
    if (throughFocus_) {
        Eddd = 1;
        ComboDensity = 0;
    }
    FillLists();
}
