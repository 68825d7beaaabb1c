#pragma once
// What the merit-function editor does, without the widget: it lists the
// operands of the current design's merit function in its table and edits
// them in place (add, insert, delete, cut, copy, paste, the operand dialog,
// the description), and loads and saves the merit function as a file.
// Every command that changes the list renumbers the operands (an operand's
// ID is its index) and fills the table again. The widget binds the table's
// selection, the memo, the dialogs and the file choice through the hooks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/xpGridView.h"
#include "core/MeritData.h"

class TDsgDataObj;

// The columns, in their order.
enum TMeritColumn : int {
    mfDummy,
    mfID,
    mfNr,
    mfOperand,
    mfComment,
    mfTarget,
    mfWeight,
    mfValue,
    mfPrm1,
    mfPrm6 = mfPrm1 + 5,
    mfColor,
    MeritColumnCount
};

struct TMeritSelection {
    bool HasRows = false;       // a record row is selected
    int FocusedID = -1;         // the ID shown in the focused row
    std::vector<int> Selected;  // the IDs of the selected rows
};

struct TMeritEditorHooks {
    std::function<TMeritSelection()> Selection;
    std::function<std::vector<std::string>()> Description;  // the memo's lines
    std::function<void(const std::vector<std::string>&)> ShowDescription;
    std::function<bool(int index)> EditOperand;        // the operand dialog; true on OK
    std::function<bool()> EditSettings;                // the merit settings dialog
    std::function<bool(std::string& path)> OpenFile;   // the file choice of Load
    std::function<bool(std::string& path)> SaveFile;   // the file choice of Save As
};

class TMeritFuncEditor {
public:
    TMeritFuncEditor(TGridView& view, std::function<TDsgDataObj&()> design);

    TMeritEditorHooks Hooks;

    // The columns: none editable in place, several rows selectable, the
    // footer "Total #### Operands" under Operand.
    void InitColumns();

    TDsgDataObj& Design() const { return design_(); }
    TMeritFuncObj& Merit() const;
    const TOperandObj& Clipboard() const { return clipboard_; }

    // Every row from the operands, then the memo from the description.
    void FillOperandGrid();
    // The rows, in display order, into the operands (values pass through
    // the 5-decimal texts of the table), the memo into the description.
    void GetOperands();
    // The captions of the parameter columns for the operand with the ID:
    // empty for the codes 8 .. 15, "Param. n (unused)" for the others.
    void FocusedRecordChanged(int id);
    // The description from the memo (the memo was left).
    void StoreDescription();

    // Commands of the Edit and Tools menus.
    void Settings();
    void Add();
    void Delete();
    void InsertBefore();
    void InsertAfter();
    void Cut();
    void Copy();
    void Paste();
    void MFSettings();
    void Load();
    void SaveAs();

private:
    // The focused operand's index; ends the command with Message without one.
    int FocusedOperand(const char* message);
    void Changed();

    TGridView& view_;
    std::function<TDsgDataObj&()> design_;
    TOperandObj clipboard_;
};

// The operand as a row's cell texts show it (FormatReal(8, 5)).
std::string OperandValueText(double x);
