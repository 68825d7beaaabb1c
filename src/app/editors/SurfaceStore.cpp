/*
 * Writes the rows of the surface table into a design and then works out what depends on them.
 * StoreSurfaceRows sends one TSetter through StoreRow for each row, so a single flag gathers
 * whether a value differed. RecomputeDesign belongs after it, since it starts from the glasses and
 * distances just stored. Cells are written one at a time, so a failure halfway leaves earlier ones
 * changed; a TSurfacesBackup therefore has to be built before the write-back starts.
 */
#include "app/editors/SurfaceStore.h"

#include "app/editors/EntryConversions.h"
#include "app/editors/SurfaceGrid.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "core/DsgDataObj.h"
#include "optics/DesignSolves.h"
#include "optics/common/FocusServices.h"

namespace {

// Notes every change of the values it sets.
class TSetter {
public:
    template <class T, class U>
    void operator()(T& field, const U& value)
    {
        // The value is converted first so that the comparison takes place in the field's own type
        // and an equal value leaves Changed alone.
        const T v = static_cast<T>(value);
        if (field == v) return;
        field = v;
        Changed = true;
    }
    bool Changed = false;
};

std::string CellText(const TGridDataController& rows, int column, int record)
{
    return GridValueText(rows.ReadCellValue(column, record));
}

// The current value goes along with its 5-decimal text: a stored 1.234567 shows as 1.23457, and as
// long as the cell still reads so, 1.234567 is kept.
double FixedCell(const TGridDataController& rows, int column, int record, double current)
{
    return CellNumber(CellText(rows, column, record), current, FormatReal(8, 5, current));
}

void StoreRow(TGridDataController& rows, int i, TDsgDataObj& d, TSetter& set)
{
    const int n = d.Surfaces.Count();
    TSurfDataObj& s = *d.Surfaces.GetItem(i);
    set(s.Stop, rows.GetCellValue(srfStop, i) == TGridValue(true) ? 1 : 0);
    set(s.SurfaceType, TSurfDataObj::TypeFromName(CellText(rows, srfType, i)));
    // A null cell keeps the comment, as it does for glass and catalog below; a null colour, in
    // contrast, is stored as 0.
    if (!IsNull(rows.ReadCellValue(srfComment, i))) set(s.Comment, CellText(rows, srfComment, i));
    set(s.SemiDiameter, FixedCell(rows, srfHeight, i, s.SemiDiameter));
    const std::string radius = CellText(rows, srfRadius, i);
    // Comparing texts first keeps a radius of 1e12, shown as "INFINITY", from turning into 0 when
    // nobody touched the cell.
    if (radius != FormatDistanceText(s.Radius)) set(s.Radius, radius == "INFINITY" ? 0.0 : StrToDouble(radius));
    set(s.Conic, FixedCell(rows, srfConic, i, s.Conic));

    const std::string thickness = CellText(rows, srfThickness, i);
    // Has to be taken before the thickness is set, as it stands for what the row showed.
    const std::string shownThickness = ThicknessText(s.Thickness, i, n);
    if (i == n - 1) {
        if (StrToDouble(thickness) != 0) {
            ShowError("For defocus insert dummy surface!");
            rows.SetCellValue(srfThickness, i, TGridValue{});
        }
        set(s.Thickness, 0.0);
    } else if (thickness != shownThickness) {
        set(s.Thickness, StrToDouble(thickness));
        // The object distance decides how the fields are given.
        if (i == 0) set(d.FieldType, s.Thickness != 0 ? fieldObjectHeight : fieldAngle);
    }

    if (!IsNull(rows.ReadCellValue(srfGlass, i))) set(s.Glass, CellText(rows, srfGlass, i));
    if (!IsNull(rows.ReadCellValue(srfCatalog, i))) set(s.Catalog, CellText(rows, srfCatalog, i));
    // Parameters count from 1 and columns from srfPrm1, so k = 8 reads srfPrm1 + 7. Zero shows as
    // an empty text, hence ParameterText instead of FixedCell.
    for (int k = 1; k <= 8; ++k) {
        const double p = s.GetPrm(k);
        set(s.Prm[k], CellNumber(CellText(rows, srfPrm1 + k - 1, i), p, ParameterText(p)));
    }
    // The pointers stand in the order of the X, Y, Z columns; reordering those in TSurfaceColumn
    // would mix up the axes.
    double* tilts[] = {&s.TiltX, &s.TiltY, &s.TiltZ};
    double* decenters[] = {&s.DecenterX, &s.DecenterY, &s.DecenterZ};
    for (int k = 0; k < 3; ++k) {
        set(*tilts[k], FixedCell(rows, srfTiltX + k, i, *tilts[k]));
        set(*decenters[k], FixedCell(rows, srfDecX + k, i, *decenters[k]));
    }
    set(s.HideSurface, rows.GetCellValue(srfHideSurf, i) == TGridValue(true) ? 1 : 0);
    set(s.HideRays, rows.GetCellValue(srfHideRays, i) == TGridValue(true) ? 1 : 0);
    const TGridValue color = rows.ReadCellValue(srfColor, i);
    set(s.Color, IsNull(color) ? 0 : static_cast<uint32_t>(GridValueToInt(color)));
}

}  // namespace

bool StoreSurfaceRows(TGridDataController& rows, TDsgDataObj& design)
{
    TSetter set;
    for (int i = 0; i < rows.RecordCount() && i < design.Surfaces.Count(); ++i) StoreRow(rows, i, design, set);
    return set.Changed;
}

void RecomputeDesign(TDsgDataObj& design)
{
    // The automatic semi-diameters trace real rays, which need the indices
    // of the glasses just stored (and of new surfaces, which have none yet);
    // a glass pickup then may change a glass again.
    design.UpdateRefractiveIndices();
    // Kept to detect a glass that the solves replace.
    std::vector<std::string> glasses;
    for (int i = 0; i < design.Surfaces.Count(); ++i) glasses.push_back(design.Surfaces.GetItem(i)->Glass);
    ApplySolves(design);
    for (int i = 0; i < design.Surfaces.Count(); ++i)
        if (design.Surfaces.GetItem(i)->Glass != glasses[static_cast<size_t>(i)]) {
            // One differing glass is enough, because the call renews the indices of the whole
            // design.
            design.UpdateRefractiveIndices();
            break;
        }
    UpdateFocalLengths(design.GetPrimaryWLIndex(), design);
    design.UpdateAperture(design.EFL);
}

TSurfacesBackup::TSurfacesBackup(const TDsgDataObj& design)
    : description_(design.Description),
      efl_(design.EFL),
      epd_(design.EPD),
      fNumber_(design.FNumber),
      fieldType_(design.FieldType)
{
    surfaces_.Assign(design.Surfaces);
}

// A further design field that the write-back or recomputation comes to change must be added both
// here and in the constructor.
void TSurfacesBackup::Restore(TDsgDataObj& design) const
{
    design.Surfaces.Assign(surfaces_);
    design.Description = description_;
    design.EFL = efl_;
    design.EPD = epd_;
    design.FNumber = fNumber_;
    design.FieldType = fieldType_;
}
