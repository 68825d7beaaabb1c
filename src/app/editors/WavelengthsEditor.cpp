/*
 * Edits the wavelengths of a design on the copy Working, which Start fills, so the design passed
 * in is not touched. FillGrid shows the copy as rows and StoreGrid reads the rows back; the
 * commands that alter the list hand their work to Change as a lambda. The primary wavelength is
 * kept as a position counted from 1, so whatever reorders or replaces the list has to set it anew.
 * ControlsToSettings finishes by storing the rows and recomputing the copy at its wavelengths.
 */
#include "app/editors/WavelengthsEditor.h"

#include "app/controls/xpGridStyles.h"
#include "app/editors/EntryConversions.h"
#include "app/editors/SurfaceStore.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "core/FieldDefaults.h"

// WavelengthSet and DefaultWavelengthSet are positions in this table, so a new set inserted in the
// middle would shift them. Shorter sets are padded with zeros, which Select skips.
const std::array<TWavelengthSet, 6> WavelengthSets = {{
    {"Photopic (Bright)", {0.47, 0.51, 0.555, 0.61, 0.65}},
    {"Scotopic (Dark)", {0.42, 0.455, 0.505, 0.55, 0.58}},
    {"F,d,C       (Visible)", {0.48613, 0.58756, 0.65627, 0, 0}},
    {"F',e,C'      (Visible)", {0.47999, 0.54607, 0.64385, 0, 0}},
    {"F,e,C       (Visual)", {0.48613, 0.54607, 0.65627, 0, 0}},
    {"h,g,F,e,C (Photo)", {0.40466, 0.43583, 0.48613, 0.54607, 0.65627}},
}};

// Each entry must begin with a positive number followed by "(", since the cell's validation cuts
// the text there and checks what is left.
const std::array<const char*, 12> WavelengthCellEntries = {
    "0.40466 (h line)", "0.43583 (g line)", "0.47999 (F' line)", "0.48613 (F line)",
    "0.54607 (e line)", "0.58756 (d line)", "0.58920 (D line)",  "0.63280 (HeNe line))",
    "0.64385 (C' line)", "0.65627 (C line)", "0.70652 (r line)",  "0.76820 (A' line)",
};

// The number with its two decimals must fill exactly six characters, because SpectralLineValue
// cuts at that width.
const std::array<const char*, 13> SpectralLineEntries = {
    "365.00 nm (i line)",  "404.66 nm (h line)",      "435.83 nm (g line)",  "479.99 nm (F' line)",
    "486.13 nm (F line)",  "546.07 nm (e line)",      "587.56 nm (d line)",  "589.20 nm (D line)",
    "632.80 nm (HeNe line))", "643.85 nm (C' line)", "656.27 nm (C line)",  "706.52 nm (r line)",
    "768.20 nm (A' line)",
};

namespace {

using K = TGridCellKind;
using V = TGridValueType;

// In the order of TWavelengthColumn.
const TListColumnDef ColumnTable[] = {
    {"wlDummy", "", 10, false, K::Text, V::String},
    {"wlID", "", 10, false, K::Text, V::Integer},
    {"wlNr", "N\xBA", 28, true, K::Text, V::Integer},
    {"wlActive", "Use", 32, true, K::CheckBox, V::Boolean},
    {"wlValueMC", "Wavelength (mc)", 135, true, K::DropDown, V::String},
    {"wlValueNM", "Wavelength (nm)", 110, false, K::Text, V::String},
    {"wlWeight", "Weight", 70, true, K::Text, V::String},
    {"wlPrimary", "Primary", 60, true, K::CheckBox, V::Boolean},
    {"wlColor", "Color", 75, true, K::Color, V::Integer},
};
// Catches a missing or extra row of the table, but not two rows that were swapped.
static_assert(std::size(ColumnTable) == WavelengthColumnCount);

// FillGrid shows this text and StoreGrid compares with it, so both have to use the same format for
// an untouched weight to be recognised.
std::string WeightText(double w) { return FormatReal(8, 5, w); }
// For example, 0.58756 micrometres becomes "587.56".
std::string NanometreText(double micrometres) { return Trim(FormatReal(8, 2, micrometres * 1000)); }

}  // namespace

// Without a "(" find returns npos and substr takes the whole text, so a plainly typed number
// passes through as well.
std::string WavelengthEntryText(const std::string& text) { return Trim(text.substr(0, text.find('('))); }

std::string SpectralLineValue(const std::string& entry) { return entry.substr(0, 6); }

void TWavelengthsEditor::InitColumns()
{
    AddListColumns(view_, std::begin(ColumnTable), std::end(ColumnTable), wlValueMC, "Total #### Wavelength(s)");
    view_.EnterMovesToNextCell = true;
    TGridColumn& value = view_.Column(wlValueMC);
    value.Items.assign(WavelengthCellEntries.begin(), WavelengthCellEntries.end());
    value.DropDownRows = static_cast<int>(WavelengthCellEntries.size());
    value.ImmediatePost = true;
    // The cell is left with the bare number: choosing "0.58756 (d line)" stores "0.58756", which
    // can then be read as a number.
    value.OnValidate = [](int, TGridValue& v) {
        const std::string text = WavelengthEntryText(GridValueText(v));
        // No refractive index is known at 0 or below.
        if (!IsNumberEntry(text) || StrToDouble(text) <= 0) ShowErrorAndAbort("\"" + text + "\" is not a wavelength!");
        v = text;
    };
    // The nanometres follow the typed wavelength.
    value.OnValueChanged = [this](int record) {
        view_.Data().SetCellValue(wlValueNM, record, NanometreText(StrToDouble(CellText(wlValueMC, record))));
    };
    view_.Column(wlValueNM).Editable = false;
    view_.Column(wlWeight).OnValidate = [](int, TGridValue& v) { CheckNumberEntry(GridValueText(v)); };
    view_.Column(wlPrimary).OnValueChanged = [this](int record) { PrimaryChanged(record); };
}

void TWavelengthsEditor::Start(const TDsgDataObj& design)
{
    Working.Assign(design);
    // As OK numbers them; the delete command finds the selected rows by these.
    for (int i = 0; i < Working.Wavelengths.Count(); ++i) Working.Wavelengths.GetItem(i)->ID = i + 1;
    WavelengthSet = DefaultWavelengthSet;
}

std::string TWavelengthsEditor::LevelCaption() const { return "Wavelengths of " + Working.Title; }

void TWavelengthsEditor::FillGrid()
{
    TGridDataController& rows = view_.Data();
    const TGridUpdate update(rows);
    rows.ClearRows();
    for (int i = 0; i < Working.Wavelengths.Count(); ++i) {
        const TWLDataObj& w = *Working.Wavelengths.GetItem(i);
        rows.AppendRow();
        // wlNr is the position in the list while wlID identifies the record; the two can differ
        // after wavelengths were deleted.
        rows.SetLastRowValue(wlNr, int64_t{i + 1});
        rows.SetLastRowValue(wlID, int64_t{w.ID});
        rows.SetLastRowValue(wlActive, w.Used != 0);
        rows.SetLastRowValue(wlValueMC, w.GetValueText());
        rows.SetLastRowValue(wlValueNM, w.GetValueNmText());
        rows.SetLastRowValue(wlWeight, WeightText(w.Weight));
        rows.SetLastRowValue(wlColor, int64_t{w.Color});
        // PrimaryWL counts from 1, the loop from 0.
        rows.SetLastRowValue(wlPrimary, i + 1 == Working.PrimaryWL);
    }
}

void TWavelengthsEditor::StoreGrid()
{
    for (int i = 0; i < view_.Data().RecordCount() && i < Working.Wavelengths.Count(); ++i) {
        TWLDataObj& w = *Working.Wavelengths.GetItem(i);
        w.ID = i + 1;
        // The present value and its shown text go along so that an unedited cell does not lose
        // digits the text leaves out; the weight is treated likewise.
        w.Value = CellValue(wlValueMC, i, w.Value, w.GetValueText());
        w.Weight = CellValue(wlWeight, i, w.Weight, WeightText(w.Weight));
        w.Used = Checked(wlActive, i) ? 1 : 0;
        w.Color = CellColor(wlColor, i);
        w.Primary = Checked(wlPrimary, i) ? 1 : 0;
        // With several boxes checked the last row would win, which is why PrimaryChanged clears
        // the others before it stores. With none checked PrimaryWL keeps its value.
        if (w.Primary) Working.PrimaryWL = i + 1;
    }
}

void TWavelengthsEditor::PrimaryChanged(int record)
{
    TGridDataController& rows = view_.Data();
    {
        // The inner block ends the update before StoreGrid reads the rows.
        const TGridUpdate update(rows);
        for (int i = 0; i < rows.RecordCount(); ++i) rows.SetCellValue(wlPrimary, i, i == record);
    }
    StoreGrid();
}

TWLDataObj& TWavelengthsEditor::AddWavelength()
{
    auto w = std::make_unique<TWLDataObj>();
    w->ID = Working.Wavelengths.GetMaxID() + 1;
    // Moving the unique_ptr hands over ownership but does not move the record, so a reference
    // taken beforehand still points to it.
    TWLDataObj& added = *w;
    Working.Wavelengths.Add(std::move(w));
    return added;
}

// Integer division gives the middle counted from 1: 3 of 5, 2 of 3, and the upper of the two
// middle ones, 3, of 4.
void TWavelengthsEditor::PrimaryInTheMiddle() { Working.PrimaryWL = Working.Wavelengths.Count() / 2 + 1; }

void TWavelengthsEditor::Add()
{
    Change([this] { AddWavelength(); });
}

void TWavelengthsEditor::Delete()
{
    StoreGrid();
    const std::vector<int> ids = AskDeleteIDs("Wavelength not selected!", "wavelength");
    Change([&] {
        TWLObj& list = Working.Wavelengths;
        // The primary is remembered by ID because deleting shifts positions. If the third of four
        // is primary with ID 3 and the first is deleted, ID 3 is found at index 1 and PrimaryWL
        // becomes 2.
        const int index = Working.GetPrimaryWLIndex();
        // 0 serves as "no primary", since the IDs given out here start at 1.
        const int primaryID = index < list.Count() ? list.GetItem(index)->ID : 0;
        DeleteIDs(list, ids);
        const TWLDataObj* primary = list.FindByID(primaryID);
        // If the primary itself was deleted the first wavelength takes over, and an emptied list
        // gets 0.
        Working.PrimaryWL = primary ? list.IndexOfID(*primary) + 1 : list.Count() > 0 ? 1 : 0;
    });
}

void TWavelengthsEditor::Select()
{
    Change([this] {
        Working.Wavelengths.Clear();
        // at() throws for a position outside the table instead of reading past it.
        for (double value : WavelengthSets.at(static_cast<size_t>(WavelengthSet)).Values)
            if (value != 0) AddWavelength().Value = value;
        // Has to follow the loop, as it depends on the final count: "F,e,C" adds three records and
        // makes the second, 0.54607, primary.
        PrimaryInTheMiddle();
        Working.Wavelengths.SetUserColors();
    });
}

void TWavelengthsEditor::AutoGenerate()
{
    TWavelengthsAutoSettings s;
    // The dialog opens with the present number of wavelengths as its proposal.
    s.Number = Working.Wavelengths.Count();
    // A dialog that is not set or is cancelled ends the command before anything has changed.
    if (!ExecuteWLAutoDlg || !ExecuteWLAutoDlg(s)) return;
    Change([&] {
        // Without clearing, the new wavelengths go behind the old ones and the middle is taken
        // over all: 3 old and 5 new make the fifth primary.
        if (s.ClearFirst) Working.Wavelengths.Clear();
        for (double value : AutoValues(s.Start, s.End, s.Number)) AddWavelength().Value = value;
        PrimaryInTheMiddle();
        if (s.ColourMode == 1)
            Working.Wavelengths.SetTrueColors();
        else if (s.ColourMode == 2)
            Working.Wavelengths.SetRainbowColors();
        else
            Working.Wavelengths.SetUserColors();
    });
}

void TWavelengthsEditor::SetTrueColors()
{
    Change([this] { Working.Wavelengths.SetTrueColors(); });
}

void TWavelengthsEditor::ControlsToSettings()
{
    StoreGrid();
    // An empty list has no primary wavelength to compute a focal length at, so only the rows are
    // stored.
    if (Working.Wavelengths.Count() == 0) return;
    ResetWindowWavelengths(Working);
    // The indices at the new wavelengths, the focal length at the primary one.
    if (Working.Surfaces.Count() >= 2) RecomputeDesign(Working);
}

std::optional<TGridStyle> TWavelengthsEditor::CellStyle(int record, const TxpGridStyles& styles) const
{
    if (auto inactive = InactiveStyle(record, styles)) return inactive;
    // The range is checked before Checked reads the cell, so a record outside the rows gets no
    // style from here.
    if (record < 0 || record >= view_.Data().RecordCount() || !Checked(wlPrimary, record)) return std::nullopt;
    // A style set without "RowPrimary" leaves the primary row looking like the others.
    if (const TGridStyle* s = styles.Find("RowPrimary")) return *s;
    return std::nullopt;
}
