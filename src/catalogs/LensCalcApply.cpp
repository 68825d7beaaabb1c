// Apply of the single-lens calculator: the lens as the array-based system
// of three surfaces (the lens faces and the image), carried into a design.
#include "catalogs/LensCalc.h"
#include "core/Settings.h"
#include "core/ArraySystem.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "optics/ArraySystemSync.h"
#include "optics/common/Selection.h"
#include "optics/common/SurfaceArrays.h"

namespace {

constexpr const char* Air = "AIR";

struct TArrayEntry {
    double Height, Radius, Thickness;  // thickness: distance from the surface before
    const char* Glass;                 // nullptr: the lens glass
    uint8_t Type;
};

}  // namespace

void TLensCalc::ApplyLensData(TDsgDataObj& design)
{
    const TLensValues& v = values_;
    design.NewDefault();
    design.FilePath = Cfg.ExamplesPath;
    design.FileName = "NONAME.DSG";
    ClearAllSurfaceEntries(design);
    Cfg.RayTraceType = DefRayTraceType;
    TArraySystem& a = ArraySys;
    a.SurfaceCount = 3;
    Cfg.WLp = 1;
    SetDefaultWavelengths(1, design);
    SetDefaultFields(4, design, 0, 0.5);
    SelectFields(design.GetActiveFieldCount() - 1, design);
    ClearSurfaceVariableFlags();
    ResetLayoutSurfaceRange();

    // The lens medium in the rows of the three wavelengths (486.13, 546.07
    // and 656.27 nm): a table glass has its indices at exactly these lines;
    // a typed index has no dispersion.
    const TGlass* glass = controls_.UseGlassCatalog ? ChosenGlass() : nullptr;
    const double lens[3] = {glass ? glass->NF : v.N, glass ? glass->Ne : v.N, glass ? glass->NC : v.N};
    const std::string glassName = controls_.Glass >= 0 ? controls_.GlassItems[static_cast<size_t>(controls_.Glass)] : "";
    const int catalog = controls_.Catalog;
    const std::string catalogName =
        catalog >= 0 && catalog < static_cast<int>(GlassTables().size()) ? GlassTables()[static_cast<size_t>(catalog)].ListItem : "";

    const double h = v.D / 2.0;
    const TArrayEntry entries[] = {
        {h, v.R1, 0, Air, stSpherical},
        {h, v.R2, v.Tc, nullptr, stSpherical},
        {0, 0, v.BFL, Air, stPlane},
    };
    for (size_t i = 1; i <= 3; ++i) {
        const TArrayEntry& e = entries[i - 1];
        a.SurfHeight[i] = e.Height;
        a.SurfRadius[i] = e.Radius;
        a.SurfConic[i] = 0;
        a.SurfThickness[i] = e.Thickness;
        a.SurfGlass[i] = e.Glass ? e.Glass : glassName;
        a.SurfCatalog[i] = e.Glass ? "" : catalogName;
        a.SurfType[i] = e.Type;
        for (size_t row = 0; row < 3; ++row) a.SurfIndex[row][i] = e.Glass ? 1.0 : lens[row];
    }
    for (size_t row = 0; row < 3; ++row) a.SurfIndex[row][0] = 1.0;
    a.SurfGlass[0] = Air;
    a.StopSurface = 0;
    a.GlobalEPD = v.D;
    WriteArraySystemToDesign(design);
    design.SetEFL(v.FL);
    design.UpdateAperture(v.FL);
}
