/*
 * Keeps a table of operand texts and the operands of the design's merit function in step.
 * FillOperandGrid carries the data from the operands to the table and GetOperands carries it back.
 * Commands that change the list end in Changed, which renumbers and refills, because the selection
 * hook reports operands by ID and the commands use that ID as an index. Refilling also shows the
 * stored description again, so memo edits have to be stored before such a command runs. The design
 * is asked for anew at each use, so no reference to it is kept between commands.
 */
#include "app/optimize/MeritFuncEditor.h"

#include <algorithm>
#include <memory>

#include "app/optimize/MeritFuncFile.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "core/DsgDataObj.h"

namespace {

std::string ParamCaption(int k) { return "Param. " + std::to_string(k) + " (unused)"; }

int CellInt(const TGridView& view, int column, int record)
{
    // A cell without a value counts as 0.
    const TGridValue v = ConvertGridValue(view.Data().ReadCellValue(column, record), TGridValueType::Integer);
    return IsNull(v) ? 0 : static_cast<int>(std::get<int64_t>(v));
}

double CellReal(const TGridView& view, int column, int record)
{
    return static_cast<double>(StrToReal(GridValueText(view.Data().ReadCellValue(column, record))));
}

}  // namespace

std::string OperandValueText(double x) { return FormatReal(8, 5, x); }

TMeritFuncEditor::TMeritFuncEditor(TGridView& view, std::function<TDsgDataObj&()> design)
    : view_(view), design_(std::move(design))
{
}

TMeritFuncObj& TMeritFuncEditor::Merit() const { return Design().MeritFunc; }

void TMeritFuncEditor::InitColumns()
{
    using T = TGridValueType;
    // The columns must be added in the order of TMeritColumn, because cells are read and written
    // by those values as column indexes.
    view_.AddColumn(GridColumn("mfDummy", "", 25, false, T::String));
    view_.AddColumn(GridColumn("mfID", "ID", 40, false, T::Integer));
    view_.AddColumn(GridColumn("mfNr", "#", 40, true, T::Integer));
    view_.AddColumn(GridColumn("mfOperand", "Operand", 115, true, T::String));
    view_.AddColumn(GridColumn("mfComment", "Comment", 150, false, T::String));
    view_.AddColumn(GridColumn("mfTarget", "Target", 80, true, T::String));
    view_.AddColumn(GridColumn("mfWeight", "Weight", 80, true, T::String));
    view_.AddColumn(GridColumn("mfValue", "Value", 80, true, T::String));
    for (int k = 1; k <= 6; ++k) view_.AddColumn(GridColumn("", "", 118, true, T::String));
    // The six parameter columns are added without names and get them here, so that name and
    // caption follow from one number: k = 1 is column mfPrm1 with the name "mfPrm1".
    for (int k = 1; k <= 6; ++k) {
        TGridColumn& c = view_.Column(mfPrm1 + k - 1);
        c.Name = "mfPrm" + std::to_string(k);
        c.Caption = ParamCaption(k);
    }
    view_.AddColumn(GridColumn("mfColor", "Color", 60, false, T::String));
    for (int column = 0; column < view_.ColumnCount(); ++column) {
        TGridColumn& c = view_.Column(column);
        c.Editable = false;
        // Right alignment covers the number columns from Target to the last parameter; the colour
        // comes after them and is left out.
        if (column >= mfTarget && column != mfColor) c.Alignment = TGridAlignment::Right;
    }
    for (int column : {mfDummy, mfID, mfColor}) view_.Column(column).HiddenForChooser = true;
    view_.Column(mfOperand).ContentStyle = "RowBold";
    view_.Summaries.push_back({mfOperand, "Total #### Operands"});
    view_.SetFooterVisible(true);
    view_.MultiSelect = true;
    view_.SetGroupByBoxVisible(false);
}

void TMeritFuncEditor::FillOperandGrid()
{
    TGridDataController& data = view_.Data();
    const TMeritFuncObj& merit = Merit();
    data.ClearRows();
    data.BeginUpdate();
    try {
        for (int i = 0; i < merit.Count(); ++i) {
            const TOperandObj& o = *merit.GetItem(i);
            data.AppendRow();
            // The ID counts from 0 and is what commands find the operand by; the "#" column beside
            // it shows the position from 1.
            data.SetLastRowValue(mfID, int64_t{o.ID});
            data.SetLastRowValue(mfNr, int64_t{i + 1});
            data.SetLastRowValue(mfOperand, merit.GetOperandName(o.Code));
            data.SetLastRowValue(mfComment, o.Comment);
            data.SetLastRowValue(mfTarget, OperandValueText(o.Target));
            data.SetLastRowValue(mfWeight, OperandValueText(o.Weight));
            data.SetLastRowValue(mfValue, std::string());
            const double prm[] = {o.Prm1, o.Prm2, o.Prm3, o.Prm4, o.Prm5, o.Prm6};
            for (int k = 0; k < 6; ++k) data.SetLastRowValue(mfPrm1 + k, OperandValueText(prm[k]));
            data.SetLastRowValue(mfColor, std::to_string(o.Color));
        }
    } catch (...) {
        // The update is closed on an exception too, so each BeginUpdate has its EndUpdate and the
        // table is not left in update mode.
        data.EndUpdate();
        throw;
    }
    data.EndUpdate();
    if (Hooks.ShowDescription) Hooks.ShowDescription(merit.Description);
}

void TMeritFuncEditor::GetOperands()
{
    TMeritFuncObj& merit = Merit();
    int position = 0;
    for (const TGridDisplayRow& row : view_.Rows()) {
        // Group rows hold no operand and do not advance the position. The n-th record shown is
        // written into the n-th operand, so a sorted table reorders the contents: if operands A, B
        // are shown as B, A, operand 0 receives B's values. The IDs are not written and stay with
        // their positions.
        if (row.Group || position >= merit.Count()) continue;
        TOperandObj& o = *merit.GetItem(position++);
        const int r = row.Record;
        o.Code = merit.GetOperandCode(GridValueText(view_.Data().ReadCellValue(mfOperand, r)));
        o.Comment = GridValueText(view_.Data().ReadCellValue(mfComment, r));
        o.Target = CellReal(view_, mfTarget, r);
        o.Weight = CellReal(view_, mfWeight, r);
        double* prm[] = {&o.Prm1, &o.Prm2, &o.Prm3, &o.Prm4, &o.Prm5, &o.Prm6};
        for (int k = 0; k < 6; ++k) *prm[k] = CellReal(view_, mfPrm1 + k, r);
        // The colour passes through a signed int and back without losing bits: 4294967295 becomes
        // -1 and then 4294967295 again.
        o.Color = static_cast<uint32_t>(CellInt(view_, mfColor, r));
    }
    StoreDescription();
}

void TMeritFuncEditor::StoreDescription()
{
    if (Hooks.Description) Merit().Description = Hooks.Description();
}

void TMeritFuncEditor::FocusedRecordChanged(int id)
{
    // Without a focused record (a negative ID) or with an ID that is not in the list, the captions
    // stay as they were.
    const TOperandObj* o = id >= 0 ? Merit().FindByID(id) : nullptr;
    if (!o) return;
    const bool empty = o->Code >= 8 && o->Code <= 15;
    for (int k = 1; k <= 6; ++k) view_.SetColumnCaption(mfPrm1 + k - 1, empty ? "" : ParamCaption(k));
}

int TMeritFuncEditor::FocusedOperand(const char* message)
{
    const TMeritSelection s = Hooks.Selection ? Hooks.Selection() : TMeritSelection{};
    // An ID serves as an index only because Changed renumbers after each change. Without a
    // selection hook the default selection has no rows, so the command ends here as well.
    if (!s.HasRows || s.FocusedID < 0 || s.FocusedID >= Merit().Count()) ShowErrorAndAbort(message);
    return s.FocusedID;
}

void TMeritFuncEditor::Changed()
{
    // Renumbering must come first, because the refill copies the IDs into the table.
    Merit().Renumber();
    FillOperandGrid();
}

void TMeritFuncEditor::Settings()
{
    const int index = FocusedOperand("Operand not selected!");
    // The table and the memo are stored before the dialog opens, so it works on what the user
    // sees. The selection was checked before that, so a command without an operand changes
    // nothing.
    GetOperands();
    if (Hooks.EditOperand && Hooks.EditOperand(index)) FillOperandGrid();
}

void TMeritFuncEditor::Add()
{
    Merit().Add(std::make_unique<TOperandObj>());
    Changed();
}

void TMeritFuncEditor::Delete()
{
    const TMeritSelection s = Hooks.Selection ? Hooks.Selection() : TMeritSelection{};
    if (!s.HasRows || s.Selected.empty()) ShowErrorAndAbort("Operand(s) not selected!");
    // The question shows the number from the "#" column, so the operand with ID 4 is called number
    // 5.
    const std::string question = s.Selected.size() == 1
                                     ? "Delete operand N\xBA " + std::to_string(s.Selected.front() + 1) + "?"
                                     : "Delete " + std::to_string(s.Selected.size()) + " selected operands?";
    if (AskYesNo(question) != 6) return;
    TMeritFuncObj& merit = Merit();
    for (int id : s.Selected)
        for (int i = 0; i < merit.Count(); ++i)
            if (merit.GetItem(i)->ID == id) {
                merit.Delete(i);
                break;
            }
    Changed();
}

void TMeritFuncEditor::InsertBefore()
{
    const int index = FocusedOperand("Operand not selected!");
    Merit().Insert(index, std::make_unique<TOperandObj>());
    Changed();
}

void TMeritFuncEditor::InsertAfter()
{
    const int index = FocusedOperand("Operand not selected!");
    // After the last operand this index equals the count, which puts the new one at the end.
    Merit().Insert(index + 1, std::make_unique<TOperandObj>());
    Changed();
}

void TMeritFuncEditor::Cut()
{
    const int index = FocusedOperand("Operand not selected!");
    // The copy must be taken before the operand is deleted from the list.
    clipboard_.Assign(*Merit().GetItem(index));
    Merit().Delete(index);
    Changed();
}

void TMeritFuncEditor::Copy()
{
    const int index = FocusedOperand("Operand not selected!");
    // The list is unchanged, so there is no renumbering or refill.
    clipboard_.Assign(*Merit().GetItem(index));
}

void TMeritFuncEditor::Paste()
{
    const int index = FocusedOperand("Operand not selected!");
    // Each paste inserts a new object that the list owns, so the clipboard can be pasted
    // repeatedly. Before the first cut or copy it holds a default operand.
    auto copy = std::make_unique<TOperandObj>();
    copy->Assign(clipboard_);
    Merit().Insert(index + 1, std::move(copy));
    Changed();
}

void TMeritFuncEditor::MFSettings()
{
    if (Hooks.EditSettings) Hooks.EditSettings();
}

void TMeritFuncEditor::Load()
{
    std::string path;
    if (!Hooks.OpenFile || !Hooks.OpenFile(path)) return;
    // The loaded operands arrive already renumbered, so only the refill is needed. If loading
    // throws, the merit function and the table stay as they were.
    LoadMeritFunction(Merit(), path);
    FillOperandGrid();
}

void TMeritFuncEditor::SaveAs()
{
    std::string path;
    if (!Hooks.SaveFile || !Hooks.SaveFile(path)) return;
    // The table is taken over only once a file is chosen, so cancelling changes nothing. The file
    // therefore gets the values as the table shows them: 0.1234567 is saved as about 0.12346.
    GetOperands();
    SaveMeritFunction(Merit(), path);
}
