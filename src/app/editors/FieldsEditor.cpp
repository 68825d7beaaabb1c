/*
 * Edits the fields of a working copy of the design. Start must run first: it copies the design,
 * numbers the fields and sets the field type and the object distance text. After that the table
 * and Working.Fields are matched by position, with FillGrid writing the rows and StoreGrid reading
 * them, and the commands change the list between the two. ControlsToSettings ends the edit by
 * storing everything into the working copy, updating Cfg.AnalysedField and recomputing what
 * depends on the fields.
 */
#include "app/editors/FieldsEditor.h"

#include "app/editors/EntryConversions.h"
#include "app/editors/SurfaceStore.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "core/FieldDefaults.h"
#include "core/Settings.h"

// Indexed by the field type, as FieldTypeChange does for its message, so the order must match
// those constants.
const std::array<const char*, 3> FieldTypeTexts = {"Field Angle", "Object Height", "Image Height"};

namespace {

using K = TGridCellKind;
using V = TGridValueType;

// In the order of TFieldColumn.
const TListColumnDef ColumnTable[] = {
    {"fldDummy", "", 10, false, K::Text, V::String},
    {"fldID", "", 10, false, K::Text, V::Integer},
    {"fldNr", "N\xBA", 28, true, K::Text, V::Integer},
    {"fldActive", "Use", 32, true, K::CheckBox, V::Boolean},
    {"fldXField", "X-Field", 104, true, K::Text, V::String},
    {"fldYField", "Y-Field", 104, true, K::Text, V::String},
    {"fldWeight", "Weight", 60, true, K::Text, V::String},
    {"fldColor", "Color", 80, true, K::Color, V::Integer},
};
// Catches a column added on one side only. It compares counts, not order, so two swapped rows
// would still compile.
static_assert(std::size(ColumnTable) == FieldColumnCount);

constexpr const char* Infinity = "INFINITY";

// Shared by FillGrid and StoreGrid. Both must format alike, or an untouched weight would look
// edited and be replaced by its rounded text.
std::string WeightText(double w) { return FormatReal(8, 5, w); }

// The object location as the dialog shows it: infinite up to 0 and from 1e10 on.
std::string ZoTextOf(double thickness)
{
    // A thickness of 0 is shown as INFINITY, and ControlsToSettings writes INFINITY back as 0.
    return thickness <= 0 || thickness >= InfiniteThickness ? Infinity : Trim(FormatReal(8, 5, thickness));
}

}  // namespace

// Any type other than the two heights is treated as an angle in degrees. The flag is true for
// object heights alone.
TFieldTypeView FieldTypeView(int fieldType)
{
    if (fieldType == fieldObjectHeight) return {"X-Field [mm]", "Y-Field [mm]", true};
    if (fieldType == fieldImageHeight) return {"X-Field [mm]", "Y-Field [mm]", false};
    return {"X-Field [deg]", "Y-Field [deg]", false};
}

TFieldsAutoSettings FieldsAutoPreset(int fieldType, int number)
{
    TFieldsAutoSettings s;
    s.Number = number;
    if (fieldType == fieldAngle) s.EndY = 0.45;
    return s;
}

// A decimal comma is turned into a point, and a refused key gives 0. Only single characters are
// judged, not their place, so "1-2" can still be typed.
char FilterZoKey(char key)
{
    if (key == ',') return '.';
    if ((key >= '0' && key <= '9') || key == '-' || key == '.' || key == 8) return key;
    return 0;
}

void TFieldsEditor::InitColumns()
{
    AddListColumns(view_, std::begin(ColumnTable), std::end(ColumnTable), fldXField, "Total #### Field(s)");
    // The check refuses bad text while it is being entered and leaves good text unchanged, so
    // StoreGrid can read these cells as numbers.
    for (int column : {fldXField, fldYField, fldWeight})
        view_.Column(column).OnValidate = [](int, TGridValue& value) { CheckNumberEntry(GridValueText(value)); };
}

// The object is the first surface; a design without surfaces gives null, which callers have to
// test.
TSurfDataObj* TFieldsEditor::ObjectSurface() const
{
    return Working.Surfaces.Count() > 0 ? Working.Surfaces.GetItem(0) : nullptr;
}

void TFieldsEditor::Start(const TDsgDataObj& design)
{
    Working.Assign(design);
    // The rows number the fields from 1, as OK does (the delete command
    // finds the selected rows' fields by these numbers).
    for (int i = 0; i < Working.Fields.Count(); ++i) Working.Fields.GetItem(i)->ID = i + 1;
    // Image heights are not offered for editing, so such a design starts as angles here.
    // Working.FieldType keeps its old value until the type is changed or ControlsToSettings runs.
    FieldType = Working.FieldType <= fieldObjectHeight ? Working.FieldType : fieldAngle;
    const TSurfDataObj* object = ObjectSurface();
    // shownZo_ remembers the text as first shown, so that ControlsToSettings can tell an edited
    // distance from an untouched one.
    ZoText = shownZo_ = ZoTextOf(object ? object->Thickness : 0);
}

std::string TFieldsEditor::LevelCaption() const { return "Fields of " + Working.Title; }

void TFieldsEditor::FieldTypeChange(int position)
{
    // The refused type falls back to angles with an infinite object. The state is set before the
    // message, so it is already consistent while the message is shown.
    if (position == fieldImageHeight) {
        FieldType = fieldAngle;
        Working.FieldType = fieldAngle;
        ZoText = Infinity;
        ShowInfo(Trim(FieldTypeTexts[fieldImageHeight]) + " not supported!");
        return;
    }
    FieldType = position;
    Working.FieldType = static_cast<uint8_t>(position);
    // Only the text changes here; the object surface keeps its thickness until ControlsToSettings.
    ZoText = position == fieldAngle ? Infinity : "0.00";
}

void TFieldsEditor::FillGrid()
{
    TGridDataController& rows = view_.Data();
    const TGridUpdate update(rows);
    rows.ClearRows();
    for (int i = 0; i < Working.Fields.Count(); ++i) {
        const TFLDDataObj& f = *Working.Fields.GetItem(i);
        rows.AppendRow();
        rows.SetLastRowValue(fldNr, int64_t{i + 1});
        rows.SetLastRowValue(fldID, int64_t{f.ID});
        // Stored as a boolean because Checked compares the cell with true; the plain number 1
        // would read as unused.
        rows.SetLastRowValue(fldActive, f.Used != 0);
        // StoreGrid compares the cells with these same getters to find out which coordinates were
        // typed over.
        rows.SetLastRowValue(fldXField, f.GetXFieldText());
        rows.SetLastRowValue(fldYField, f.GetYFieldText());
        rows.SetLastRowValue(fldWeight, WeightText(f.Weight));
        rows.SetLastRowValue(fldColor, int64_t{f.Color});
    }
}

void TFieldsEditor::StoreGrid()
{
    // Row i belongs to field i. The double limit protects against a table and a list of different
    // lengths; what has no partner is left as it is.
    for (int i = 0; i < view_.Data().RecordCount() && i < Working.Fields.Count(); ++i) {
        TFLDDataObj& f = *Working.Fields.GetItem(i);
        f.ID = i + 1;
        // The text of the old value is made before the assignment, so an unedited cell returns the
        // full stored coordinate instead of its shown decimals.
        f.XField = CellValue(fldXField, i, f.XField, f.GetXFieldText());
        f.YField = CellValue(fldYField, i, f.YField, f.GetYFieldText());
        f.Weight = CellValue(fldWeight, i, f.Weight, WeightText(f.Weight));
        f.Used = Checked(fldActive, i) ? 1 : 0;
        f.Color = CellColor(fldColor, i);
    }
}

void TFieldsEditor::Add()
{
    Change([this] {
        auto f = std::make_unique<TFLDDataObj>();
        // Runs after StoreGrid has renumbered the fields from 1, so with three fields the new one
        // gets 4.
        f->ID = Working.Fields.GetMaxID() + 1;
        Working.Fields.Add(std::move(f));
    });
}

void TFieldsEditor::Delete()
{
    StoreGrid();
    // Without a selection the command ends here. On No the list is empty, and Change then only
    // stores and refills the table.
    const std::vector<int> ids = AskDeleteIDs("Field not selected!", "field");
    Change([&] { DeleteIDs(Working.Fields, ids); });
}

void TFieldsEditor::AutoGenerate()
{
    // The number of fields in the list is offered as the number to generate. Nothing has been
    // changed yet, so leaving the dialog without OK has no effect.
    TFieldsAutoSettings s = FieldsAutoPreset(FieldType, Working.Fields.Count());
    if (!ExecuteFieldsAutoDlg || !ExecuteFieldsAutoDlg(FieldType, s)) return;
    Change([&] {
        if (s.ClearFirst) Working.Fields.Clear();
        const std::vector<double> xs = AutoValues(s.StartX, s.EndX, s.Number);
        const std::vector<double> ys = AutoValues(s.StartY, s.EndY, s.Number);
        // Both lists have s.Number values and are paired by index, so the fields lie on a straight
        // line and not on a grid. X from 0 to 2 and Y from 0 to 4 with 3 fields give (0, 0), (1,
        // 2) and (2, 4).
        for (size_t i = 0; i < xs.size(); ++i) {
            auto f = std::make_unique<TFLDDataObj>();
            f->XField = xs[i];
            f->YField = ys[i];
            // Asked again for each field, because the one added before it has raised the maximum.
            f->ID = Working.Fields.GetMaxID() + 1;
            Working.Fields.Add(std::move(f));
        }
        // The colours are set through the list after all fields are in it, so fields kept from
        // before take part as well.
        if (s.ColourMode == 1)
            Working.Fields.SetRainbowColors();
        else
            Working.Fields.SetUserColors();
    });
}

void TFieldsEditor::ControlsToSettings()
{
    Working.FieldType = static_cast<uint8_t>(FieldType);
    // The distance is written only if its text differs from the one last stored or shown.
    // Otherwise the rounded text would replace the exact thickness.
    if (TSurfDataObj* object = ObjectSurface(); object && ZoText != shownZo_) {
        object->Thickness = ZoText == Infinity ? 0.0 : StrToDouble(ZoText);
        shownZo_ = ZoText;
    }
    // The maxima below are taken from the list, so the typed coordinates have to be in it first.
    StoreGrid();
    const double x = Working.Fields.GetMaxXField(), y = Working.Fields.GetMaxYField();
    // Fields with both X and Y extent select 2, X alone 0 and Y alone 1. If both maxima are 0, the
    // setting stays as it was.
    if (x != 0 && y != 0)
        Cfg.AnalysedField = 2;
    else if (x != 0)
        Cfg.AnalysedField = 0;
    else if (y != 0)
        Cfg.AnalysedField = 1;
    // Skipped for an empty list, as is the recomputation below for fewer than two surfaces or no
    // wavelength.
    if (Working.Fields.Count() > 0) ResetWindowFields(Working);
    // Automatic semi-diameters follow the fields.
    if (Working.Surfaces.Count() >= 2 && Working.Wavelengths.Count() > 0) RecomputeDesign(Working);
}
