/*
 * Defines the columns of the surface table and translates between surfaces and cell texts.
 * AddSurfaceColumns builds the view from ColumnTable, FillSurfaceRows turns a design into rows,
 * and ValidateSurfaceCell checks and normalises a typed text before it is stored. RowValuesOf
 * gives the plain values by which the editor notices that a design no longer matches its rows.
 * Styles combine a row colour, chosen from the row's texts, with a cell style chosen from the
 * solve in the design. Column numbers are used as indices throughout, so the table, the column
 * constants and the solve arrays have to keep the same order.
 */
#include "app/editors/SurfaceGrid.h"

#include <cmath>

#include "app/controls/xpGridStyles.h"
#include "app/editors/EntryConversions.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"

namespace {

using K = TGridCellKind;
using V = TGridValueType;

// One row of the column table, handed to GridColumn as it stands; special settings such as
// read-only text or the second glass button are made afterwards in AddSurfaceColumns.
struct TColumnDef {
    const char* Name;
    const char* Caption;
    int Width;
    bool Visible;
    K Kind;
    V Type;
};

// In the order of TSurfaceColumn.
const TColumnDef ColumnTable[] = {
    {"srfDummy", "", 25, false, K::Text, V::String},
    {"srfID", "", 20, false, K::Text, V::Integer},
    {"srfSurface", "Surface", 75, true, K::Text, V::String},
    {"srfStop", "Stop", 35, false, K::CheckBox, V::Boolean},
    {"srfType", "Type", 100, true, K::ButtonText, V::String},
    {"srfComment", "Comment", 155, true, K::Memo, V::String},
    {"srfHeight", "Semi-Diameter", 125, true, K::ButtonText, V::String},
    {"srfRadius", "Radius", 125, true, K::ButtonText, V::String},
    {"srfCurvature", "Curvature", 125, false, K::Text, V::String},
    {"srfThickness", "Thickness", 125, true, K::ButtonText, V::String},
    {"srfGlass", "Glass", 125, true, K::ButtonText, V::String},
    {"srfCatalog", "Catalog", 125, true, K::Text, V::String},
    {"srfConic", "Conic", 125, true, K::ButtonText, V::String},
    {"srfEccentr", "Eccentricity", 125, false, K::Text, V::String},
    {"srfPrm1", "Param. 1 (unused)", 125, true, K::ButtonText, V::String},
    {"srfPrm2", "Param. 2 (unused)", 125, true, K::ButtonText, V::String},
    {"srfPrm3", "Param. 3 (unused)", 125, true, K::ButtonText, V::String},
    {"srfPrm4", "Param. 4 (unused)", 125, true, K::ButtonText, V::String},
    {"srfPrm5", "Param. 5 (unused)", 125, true, K::ButtonText, V::String},
    {"srfPrm6", "Param. 6 (unused)", 125, true, K::ButtonText, V::String},
    {"srfPrm7", "Param. 7 (unused)", 125, true, K::ButtonText, V::String},
    {"srfPrm8", "Param. 8 (unused)", 125, true, K::ButtonText, V::String},
    {"srfTiltX", "Tilt-X", 50, false, K::ButtonText, V::String},
    {"srfTiltY", "Tilt-Y", 50, false, K::ButtonText, V::String},
    {"srfTiltZ", "Tilt-Z", 50, false, K::ButtonText, V::String},
    {"srfDecX", "Decenter-X", 75, false, K::ButtonText, V::String},
    {"srfDecY", "Decenter-Y", 75, false, K::ButtonText, V::String},
    {"srfDecZ", "Decenter-Z", 75, false, K::ButtonText, V::String},
    {"srfColor", "Color", 75, false, K::Color, V::Integer},
    {"srfHideSurf", "Hide Surface", 75, false, K::CheckBox, V::Boolean},
    {"srfHideRays", "Hide Rays", 75, false, K::CheckBox, V::Boolean},
};
// Catches a missing or surplus entry but not two swapped ones. The order matters because cells are
// set by column constant and CheckLength takes its caption from ColumnTable[column].
static_assert(std::size(ColumnTable) == SurfaceColumnCount);

// These range tests need the constants of each group to be consecutive. The same holds for the
// arithmetic on them, such as column - srfPrm1 + 1.
bool IsPrm(int column) { return column >= srfPrm1 && column <= srfPrm8; }
bool IsTilt(int column) { return column >= srfTiltX && column <= srfTiltZ; }
bool IsDecenter(int column) { return column >= srfDecX && column <= srfDecZ; }

std::string Fixed(double x) { return FormatReal(8, 5, x); }

// A length from 1e10 mm on is infinite: the trace would carry rays over it
// into overflow. Only the object distance may be infinite, and a length
// typed as large as that becomes "INFINITY" there; any other is refused.
void CheckLength(int column, int record, int count, std::string& text)
{
    // The text must already have passed CheckNumberEntry. In the object's thickness 2e10 becomes
    // "INFINITY", while -2e10 there, or 2e10 in another row or column, ends in the message; 9e9 is
    // left as typed.
    const double x = StrToDouble(text);
    if (std::fabs(x) < InfiniteThickness) return;
    if (column == srfThickness && record == 0 && x > 0) {
        text = "INFINITY";
        return;
    }
    const std::string surface = record == 0           ? "the object surface"
                                : record == count - 1 ? "the image surface"
                                                      : "surface " + std::to_string(record);
    ShowErrorAndAbort(std::string(ColumnTable[column].Caption) + " of " + surface +
                      " must lie between -1E+10 and 1E+10!");
}

std::string Text(const TGridDataController& rows, int column, int record)
{
    return GridValueText(rows.ReadCellValue(column, record));
}

// The style names of the solve types of an item: types 0, 1, 2, 3, 4.
using TSolveStyles = std::array<const char*, 5>;
// The position is the solve type, and nullptr marks a type without a style for that item. Type 3
// on a radius gives "SolveCommon", but on a semi-diameter it leaves the row's style alone.
constexpr TSolveStyles HeightStyles = {"SolveNone", "SolveAuto", "SolvePickup", nullptr, nullptr};
constexpr TSolveStyles DistanceStyles = {"SolveNone", "SolveVar", "SolvePickup", "SolveCommon", nullptr};
constexpr TSolveStyles GlassStyles = {"SolveNone", "SolveVar", "SolvePickup", "SolveCommon", "SolveCommon"};
constexpr TSolveStyles ValueStyles = {"SolveNone", "SolveVar", "SolvePickup", nullptr, nullptr};

// The solve of a cell's item and the styles of its types; nullptr for a
// column without a solve.
const TSolveObj* CellSolve(const TSurfDataObj& s, int column, const TSolveStyles*& styles)
{
    // The default for conic, parameter, tilt and decenter cells; the columns with other solve
    // types replace it below.
    styles = &ValueStyles;
    if (column == srfHeight) {
        styles = &HeightStyles;
        return &s.HeightSolve;
    }
    if (column == srfRadius || column == srfThickness) {
        styles = &DistanceStyles;
        return column == srfRadius ? static_cast<const TSolveObj*>(&s.RadiusSolve) : &s.ThicknessSolve;
    }
    if (column == srfGlass) {
        styles = &GlassStyles;
        return &s.GlassSolve;
    }
    if (column == srfConic) return &s.ConicSolve;
    // The solve arrays are counted from 1: srfPrm3 reads PrmSolve[3], and srfTiltX reads
    // TiltSolve[1].
    if (IsPrm(column)) return &s.PrmSolve[column - srfPrm1 + 1];
    if (IsTilt(column)) return &s.TiltSolve[column - srfTiltX + 1];
    if (IsDecenter(column)) return &s.DecenterSolve[column - srfDecX + 1];
    return nullptr;
}

// Decides by the texts in the row, so it depends on the captions of SurfaceRowCaption. The ends
// are tested before the glass: an object surface keeps "RowObject" whatever its glass is.
const char* RowStyleName(const TGridDataController& rows, int record)
{
    const std::string surface = Text(rows, srfSurface, record);
    const std::string glass = Text(rows, srfGlass, record);
    if (surface == "OBJECT") return "RowObject";
    if (surface == "IMAGE") return "RowImage";
    if (glass == MirrorGlass) return "RowMirror";
    return glass.empty() ? "RowAirSpace" : "RowLens";
}

// A glass the indices can be found for: air, a mirror, a glass of the
// design's set, or a number (a model glass).
bool KnownGlass(const std::string& name, const TDsgDataObj& design)
{
    if (name.empty() || SameText(name, MirrorGlass)) return true;
    if (design.FindGlass(name)->Found != 0) return true;
    const std::string number = Trim(name);
    // A text such as 1.5 passes as a model glass. The finite test keeps out entries that are
    // numeric in form but do not read as a usable number.
    return IsNumericVariant(number) && std::isfinite(StrToDouble(number));
}

}  // namespace

void AddSurfaceColumns(TGridView& view)
{
    for (const TColumnDef& d : ColumnTable) {
        TGridColumn c = GridColumn(d.Name, d.Caption, d.Width, d.Visible, d.Type, d.Kind);
        c.ImmediatePost = d.Kind == K::CheckBox || d.Kind == K::Color || d.Kind == K::Memo;
        // The count before AddColumn is the number this column will get, which equals its constant
        // as long as the view starts without columns. The tag is the component counted from 1, so
        // srfTiltY gets 2.
        const int index = view.ColumnCount();
        if (IsPrm(index)) c.Tag = index - srfPrm1 + 1;
        if (IsTilt(index)) c.Tag = index - srfTiltX + 1;
        if (IsDecenter(index)) c.Tag = index - srfDecX + 1;
        view.AddColumn(std::move(c));
    }
    // InitColumns gives columns that are not editable no handlers, so this has to be settled
    // before its loop runs.
    for (int column : {srfDummy, srfID, srfSurface}) view.Column(column).Editable = false;
    // These show derived values or the catalog, and cannot take the focus either.
    for (int column : {srfCurvature, srfCatalog, srfEccentr})
        view.Column(column).Editable = view.Column(column).Focusable = false;
    view.Column(srfSurface).ContentStyle = "RowBold";
    view.Column(srfType).ReadOnlyText = true;
    view.Column(srfGlass).Buttons = 2;
    view.Column(srfComment).MemoWidth = 300;
    view.Column(srfComment).MemoHeight = 150;
    view.Column(srfColor).DefaultColor = clBlack;
    view.Column(srfColor).NoColorText = "Color not selected";
    for (int column : {srfHeight, srfRadius, srfThickness, srfGlass}) view.Column(column).UpperCase = true;
    view.Summaries.push_back({srfType, "Total #### Surfaces"});
    view.SetFooterVisible(true);
    view.MultiSelect = true;
    view.EnterMovesToNextCell = true;
}

std::string FormatDistanceText(double x)
{
    // The limit is held in single precision, as the files compare it.
    constexpr float InfinityLimit = 1e10f;
    // A radius of 0 stands for a flat surface and reads as infinite, like one from 1e10 on. A
    // large negative value is still written as a number: -2e10 does not become "INFINITY".
    return x == 0 || x >= InfinityLimit ? "INFINITY" : Fixed(x);
}

std::string SurfaceRowCaption(int index, int count, uint8_t apertureType, bool stop)
{
    if (index == 0) return "OBJECT";
    if (index == count - 1) return "IMAGE";
    // The star marks an aperture: surface 3 with an aperture and the stop reads "3* STOP", without
    // either just "3". The ends return earlier, so they never show these marks.
    return std::to_string(index) + (apertureType != aperNone ? "*" : "") + (stop ? " STOP" : "");
}

// A field left out here is one whose change the editor does not notice when it compares rows and
// design. ApertureType is also read back from these values to rebuild captions when the stop
// moves.
TSurfaceRowValues RowValuesOf(const TSurfDataObj& s)
{
    TSurfaceRowValues v;
    v.Stop = s.Stop;
    v.SurfaceType = s.SurfaceType;
    v.ApertureType = s.ApertureType;
    v.HideSurface = s.HideSurface;
    v.HideRays = s.HideRays;
    v.Color = s.Color;
    v.Comment = s.Comment;
    v.Glass = s.Glass;
    v.Catalog = s.Catalog;
    v.SemiDiameter = s.SemiDiameter;
    v.Radius = s.Radius;
    v.Thickness = s.Thickness;
    v.Conic = s.Conic;
    // Prm is counted from 1 in the surface and from 0 in the row values, so v.Prm[0] holds
    // s.Prm[1].
    for (int k = 0; k < 8; ++k) v.Prm[static_cast<size_t>(k)] = s.Prm[k + 1];
    v.Tilt = {s.TiltX, s.TiltY, s.TiltZ};
    v.Decenter = {s.DecenterX, s.DecenterY, s.DecenterZ};
    return v;
}

std::vector<TSurfaceRowValues> RowValuesOf(const TDsgDataObj& design)
{
    std::vector<TSurfaceRowValues> values;
    values.reserve(static_cast<size_t>(design.Surfaces.Count()));
    for (int i = 0; i < design.Surfaces.Count(); ++i) values.push_back(RowValuesOf(*design.Surfaces.GetItem(i)));
    return values;
}

std::string ThicknessText(double t, int index, int count)
{
    // The object distance alone may read "INFINITY"; distances between surfaces are written as
    // numbers, and the image surface gets an empty text since nothing follows it.
    if (index == 0) return FormatDistanceText(t);
    return index == count - 1 ? std::string() : Fixed(t);
}

std::string ParameterText(double p) { return FormatRealOrBlank(p == 0, p); }

void FillSurfaceRows(TGridDataController& rows, const TDsgDataObj& design)
{
    // Lives to the end of the function, so clearing and refilling the rows form a single update of
    // the table.
    const TGridUpdate update(rows);
    rows.ClearRows();
    const int n = design.Surfaces.Count();
    for (int i = 0; i < n; ++i) {
        const TSurfDataObj& s = *design.Surfaces.GetItem(i);
        rows.AppendRow();
        // Writes to the row just appended, so AppendRow has to come first in each pass.
        auto set = [&rows](int column, TGridValue value) { rows.SetLastRowValue(column, value); };
        set(srfSurface, SurfaceRowCaption(i, n, s.ApertureType, s.Stop != 0));
        set(srfID, int64_t{i});
        set(srfStop, s.Stop != 0);
        set(srfType, s.GetTypeName());
        set(srfComment, s.Comment);
        set(srfHeight, Fixed(s.SemiDiameter));
        set(srfRadius, FormatDistanceText(s.Radius));
        set(srfCurvature, FormatReal(12, 8, s.GetCurvature()));
        set(srfEccentr, Fixed(s.GetEccentricity()));
        set(srfConic, Fixed(s.Conic));
        // The image row's thickness cell is never set, in keeping with the solve button, which
        // does nothing there.
        if (i < n - 1) set(srfThickness, ThicknessText(s.Thickness, i, n));
        set(srfGlass, s.Glass);
        set(srfCatalog, s.Catalog);
        // k counts from 1 as GetPrm does, while the columns start at srfPrm1, hence the - 1:
        // parameter 8 lands in srfPrm8.
        for (int k = 1; k <= 8; ++k) set(srfPrm1 + k - 1, ParameterText(s.GetPrm(k)));
        const double tilts[] = {s.TiltX, s.TiltY, s.TiltZ}, decenters[] = {s.DecenterX, s.DecenterY, s.DecenterZ};
        for (int k = 0; k < 3; ++k) {
            set(srfTiltX + k, Fixed(tilts[k]));
            set(srfDecX + k, Fixed(decenters[k]));
        }
        set(srfHideSurf, s.HideSurface != 0);
        set(srfHideRays, s.HideRays != 0);
        set(srfColor, int64_t{s.Color});
    }
}

// Maps a column to the item and sub-item that the solve dialog is opened with, for example srfPrm4
// to {5, 4} and srfTiltZ to {6, 3}. It has to cover the same columns as CellSolve, or a cell would
// show a solve that its button cannot edit. SolveButton takes a negative item as a column without
// a solve.
TSolveItem SolveItemOfColumn(int column)
{
    switch (column) {
    case srfHeight: return {0, 0};
    case srfRadius: return {1, 0};
    case srfConic: return {2, 0};
    case srfThickness: return {3, 0};
    case srfGlass: return {4, 0};
    default: break;
    }
    if (IsPrm(column)) return {5, column - srfPrm1 + 1};
    if (IsTilt(column)) return {6, column - srfTiltX + 1};
    if (IsDecenter(column)) return {7, column - srfDecX + 1};
    return {};
}

std::optional<TGridStyle> SurfaceCellStyle(const TGridDataController& rows, const TDsgDataObj& design, int record,
                                           int column, const TxpGridStyles& styles)
{
    std::optional<TGridStyle> style;
    if (Cfg.UseRowColors)
        if (const TGridStyle* row = styles.Find(RowStyleName(rows, record))) style = *row;
    // The row colour is already chosen from the texts; the solve is read from the design, which
    // may hold fewer surfaces than the table has rows for a moment.
    if (record < 0 || record >= design.Surfaces.Count()) return style;
    const TSolveStyles* names = nullptr;
    const TSolveObj* solve = CellSolve(*design.Surfaces.GetItem(record), column, names);
    // Any of three cases leaves the row style alone: no solve in this column, a type beyond the
    // five names, or a type whose name is nullptr. The size test has to come before the indexing.
    if (!solve || solve->SolveType >= names->size() || !(*names)[solve->SolveType]) return style;
    // The solve style is laid over the row style when there is one, and stands alone when row
    // colours are off or the row's style was not found.
    if (const TGridStyle* s = styles.Find((*names)[solve->SolveType])) style = style ? style->With(*s) : *s;
    return style;
}

std::array<std::string, 8> ParameterCaptions(uint8_t surfaceType)
{
    static const char* const Orders[] = {"2nd", "4th", "6th", "8th", "10th", "12th", "14th", "16th"};
    std::array<std::string, 8> captions;
    // Parameter 3 (k = 2) is "6th Order Term" on an even asphere. On a toroidal surface the first
    // place is taken by the radius, so the same parameter is "4th Order Term" and the last one
    // "14th".
    for (int k = 0; k < 8; ++k) {
        std::string& c = captions[static_cast<size_t>(k)];
        if (surfaceType == surfEvenAsphere)
            c = std::string(Orders[k]) + " Order Term";
        else if (surfaceType == surfToroidal)
            // The radius of rotation, then the terms in y^2, y^4 ...
            c = k == 0 ? "Sag. Radius" : std::string(Orders[k - 1]) + " Order Term";
        else
            c = "Param. " + std::to_string(k + 1) + " (unused)";
    }
    return captions;
}

// Returning accepts the text, possibly rewritten in place; an exception refuses it. Columns
// without a branch here, such as the surface type, pass unchanged. The record matters just for
// thickness and for the wording of the length message.
void ValidateSurfaceCell(int column, int record, std::string& text, const TDsgDataObj& design)
{
    if (column == srfGlass) {
        if (!KnownGlass(text, design)) {
            ShowInfo("Cannot find glass " + text + "!");
            throw EAbort("unknown glass");
        }
        return;
    }
    if (column == srfHeight || column == srfThickness || IsDecenter(column)) {
        // Conversion comes first, so the number and range checks see the converted length and not
        // the entry as typed.
        text = ConvertInchEntry(text);
        // The object distance may be typed as infinite.
        if (column == srfThickness && record == 0 && text == "INFINITY") return;
        CheckNumberEntry(text);
        CheckLength(column, record, design.GetSurfaceCount(), text);
        return;
    }
    // No return here: the converted angle goes on to the number check at the end.
    if (IsTilt(column)) text = ConvertRadEntry(text);
    if (column == srfRadius) {
        text = ConvertInchEntry(text);
        // A text without a leading number reads as 0: "INFINITY" stays.
        if (text == "INFINITY") return;
        CheckNumberEntry(text);
        const double r = StrToDouble(text);
        // Follows the limits of FormatDistanceText, so the cell reads the same after a refill: 0
        // and 2e10 both become "INFINITY", while -50 stays a number.
        if (r == 0 || r >= 1e10) text = "INFINITY";
        return;
    }
    if (column == srfConic || IsPrm(column) || IsTilt(column)) CheckNumberEntry(text);
}
