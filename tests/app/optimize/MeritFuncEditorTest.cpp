// The merit-function editor without its widget: the table shows the
// operands, the commands edit the list, the table writes back through its
// 5-decimal texts, and the merit function goes to a file and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/optimize/MeritFuncEditor.h"
#include "app/optimize/MeritFuncFile.h"
#include "app/optimize/OperandDlgLogic.h"
#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// Plays the part of the widget: the hooks hand the editor whatever selection_, memo_ and file_
// hold, so a test sets those members and then calls a command. The results are read from the
// operand list and from the table.
class MeritEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestUi().Reset();
        // The columns have to exist before a command fills the table.
        editor_.InitColumns();
        editor_.Hooks.Selection = [this] { return selection_; };
        editor_.Hooks.Description = [this] { return memo_; };
        editor_.Hooks.ShowDescription = [this](const std::vector<std::string>& lines) { memo_ = lines; };
        // An empty file_ acts as a cancelled dialog. Opening and saving share the path, so a test
        // can load what it has just saved.
        editor_.Hooks.OpenFile = [this](std::string& path) { path = file_; return !file_.empty(); };
        editor_.Hooks.SaveFile = [this](std::string& path) { path = file_; return !file_.empty(); };
    }
    void TearDown() override
    {
        if (!file_.empty()) fs::remove(file_);
    }

    // Focuses and selects the rows of these IDs (the first has the focus).
    void Select(std::vector<int> ids)
    {
        selection_.HasRows = !ids.empty();
        selection_.FocusedID = ids.empty() ? -1 : ids.front();
        selection_.Selected = ids;
    }
    // Expects an empty list, since Add appends and item i is then the one just added. Targets run
    // from 1 to n and serve as name tags that show where an operand has moved.
    void AddOperands(int n)
    {
        for (int i = 0; i < n; ++i) {
            editor_.Add();
            design_.MeritFunc.GetItem(i)->Target = i + 1;
        }
        // The targets were set behind the table's back. Commands write the table's texts back into
        // the list, so a stale table would undo them.
        editor_.FillOperandGrid();
    }
    std::vector<double> Targets()
    {
        std::vector<double> t;
        for (int i = 0; i < design_.MeritFunc.Count(); ++i) t.push_back(design_.MeritFunc.GetItem(i)->Target);
        return t;
    }
    std::string Cell(int column, int record) { return GridValueText(view_.Data().ReadCellValue(column, record)); }
    // After a command, IDs must again equal list positions from 0, while the number column counts
    // from 1.
    void ExpectRenumbered()
    {
        for (int i = 0; i < design_.MeritFunc.Count(); ++i) {
            EXPECT_EQ(design_.MeritFunc.GetItem(i)->ID, i);
            EXPECT_EQ(Cell(mfNr, i), std::to_string(i + 1));
        }
        EXPECT_EQ(view_.Data().RecordCount(), design_.MeritFunc.Count());
    }

    TDsgDataObj design_;
    TGridView view_;
    // Declared after design_ and view_, so both exist when it is built and outlive it.
    TMeritFuncEditor editor_{view_, [this]() -> TDsgDataObj& { return design_; }};
    TMeritSelection selection_;
    std::vector<std::string> memo_;
    std::string file_;
};

TEST_F(MeritEditor, AddOnAnEmptyMeritFunctionShowsOneClearedRow)
{
    editor_.Add();
    ASSERT_EQ(view_.Data().RecordCount(), 1);
    EXPECT_EQ(Cell(mfNr, 0), "1");
    EXPECT_EQ(Cell(mfOperand, 0), "NONE");
    // Zero shows with five decimals and a leading space, so the comparison includes that space.
    for (int column : {mfTarget, mfWeight, mfPrm1, mfPrm6}) EXPECT_EQ(Cell(column, 0), " 0.00000") << column;
    EXPECT_EQ(Cell(mfValue, 0), "");
    EXPECT_EQ(Cell(mfColor, 0), std::to_string(0xFFFFFF));
    EXPECT_EQ(view_.FooterText(mfOperand), "Total 1 Operands");
}

TEST_F(MeritEditor, InsertCutCopyPasteKeepTheOrderAndRenumber)
{
    AddOperands(3);  // targets 1 2 3
    // An ID is a position in the current list, and the list is renumbered after each command. Each
    // Select therefore refers to the order left by the step before.
    Select({1});
    editor_.InsertBefore();
    EXPECT_EQ(Targets(), (std::vector<double>{1, 0, 2, 3}));
    Select({0});
    editor_.InsertAfter();
    EXPECT_EQ(Targets(), (std::vector<double>{1, 0, 0, 2, 3}));
    // ID 4 is now the last row, the one with target 3; cutting it puts that target on the
    // clipboard.
    Select({4});
    editor_.Cut();
    EXPECT_EQ(Targets(), (std::vector<double>{1, 0, 0, 2}));
    EXPECT_EQ(editor_.Clipboard().Target, 3);
    Select({0});
    // Paste inserts after the focused row: with row 0 focused, target 3 lands at position 1.
    editor_.Paste();
    EXPECT_EQ(Targets(), (std::vector<double>{1, 3, 0, 0, 2}));
    Select({4});
    editor_.Copy();
    Select({0});
    editor_.Paste();
    EXPECT_EQ(Targets(), (std::vector<double>{1, 2, 3, 0, 0, 2}));
    ExpectRenumbered();
}

TEST_F(MeritEditor, PasteBeforeAnyCopyInsertsAClearedOperand)
{
    AddOperands(1);
    Select({0});
    // Nothing was copied, so the clipboard still holds its initial cleared operand, with code 0
    // and colour FFFFFF.
    editor_.Paste();
    ASSERT_EQ(design_.MeritFunc.Count(), 2);
    EXPECT_EQ(design_.MeritFunc.GetItem(1)->Code, 0);
    EXPECT_EQ(design_.MeritFunc.GetItem(1)->Color, 0xFFFFFFu);
}

TEST_F(MeritEditor, CommandsWithoutARowSayWhatIsMissing)
{
    AddOperands(2);
    Select({});
    for (auto command : {&TMeritFuncEditor::InsertBefore, &TMeritFuncEditor::InsertAfter, &TMeritFuncEditor::Cut,
                         &TMeritFuncEditor::Copy, &TMeritFuncEditor::Paste, &TMeritFuncEditor::Settings}) {
        // Reset for each command, so exactly one message can be demanded from each.
        TestUi().Reset();
        EXPECT_THROW((editor_.*command)(), EAbort);
        ASSERT_EQ(TestUi().Calls.size(), 1u);
        EXPECT_NE(TestUi().Calls[0].find("Operand not selected!"), std::string::npos) << TestUi().Calls[0];
    }
    TestUi().Reset();
    // Kept out of the loop because Delete works on several rows and words its message differently.
    EXPECT_THROW(editor_.Delete(), EAbort);
    EXPECT_NE(TestUi().Calls.at(0).find("Operand(s) not selected!"), std::string::npos);
    EXPECT_EQ(design_.MeritFunc.Count(), 2);
}

TEST_F(MeritEditor, DeleteAsksForOneOrForTheCount)
{
    AddOperands(6);
    Select({4});
    // With this answer the operand has to stay; the second half of the test uses 6, which deletes.
    TestUi().MessageResults = {7};
    editor_.Delete();
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    EXPECT_NE(TestUi().Calls[0].find("Delete operand N\xBA 5?"), std::string::npos) << TestUi().Calls[0];
    EXPECT_EQ(design_.MeritFunc.Count(), 6);

    TestUi().Reset();
    // Neither sorted nor adjacent: removing one row shifts the IDs behind it, so a careless loop
    // would hit the wrong rows. Targets 6, 1 and 3 go, leaving 2, 4 and 5.
    Select({5, 0, 2});
    TestUi().MessageResults = {6};
    editor_.Delete();
    EXPECT_NE(TestUi().Calls.at(0).find("Delete 3 selected operands?"), std::string::npos) << TestUi().Calls[0];
    EXPECT_EQ(Targets(), (std::vector<double>{2, 4, 5}));
    ExpectRenumbered();
}

TEST_F(MeritEditor, TheOperandDialogStartsFromTheTableTexts)
{
    AddOperands(2);
    design_.MeritFunc.GetItem(1)->Target = 1.234567;
    design_.MeritFunc.GetItem(1)->Prm3 = -2.000004;
    // Puts the new values into the table as texts: 1.234567 becomes 1.23457 and -2.000004 becomes
    // -2.00000.
    editor_.FillOperandGrid();
    int asked = -1;
    // Runs in place of the dialog. By then the table's texts have been written back, so the
    // operand already holds the rounded numbers. Returning true accepts the change, and the new
    // code must show up in the table.
    editor_.Hooks.EditOperand = [&](int index) {
        asked = index;
        EXPECT_DOUBLE_EQ(design_.MeritFunc.GetItem(1)->Target, 1.23457);
        EXPECT_DOUBLE_EQ(design_.MeritFunc.GetItem(1)->Prm3, -2.0);
        design_.MeritFunc.GetItem(index)->Code = 13;
        return true;
    };
    Select({1});
    editor_.Settings();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Cell(mfOperand, 1), "BFLV");
}

TEST_F(MeritEditor, ParameterCaptionsFollowTheOperandsCode)
{
    AddOperands(2);
    design_.MeritFunc.GetItem(1)->Code = 9;
    editor_.FocusedRecordChanged(1);
    EXPECT_EQ(view_.Column(mfPrm1).Caption, "");
    // Row 0 still has code 0, so going back to it must replace the captions set for code 9.
    editor_.FocusedRecordChanged(0);
    EXPECT_EQ(view_.Column(mfPrm1 + 5).Caption, "Param. 6 (unused)");
}

TEST_F(MeritEditor, SaveAsAndLoadCarryEveryField)
{
    // The process id keeps test runs going on at the same time from sharing a file.
    file_ = (fs::temp_directory_path() / ("viron_merit_" + std::to_string(::getpid()) + ".mrf")).string();
    AddOperands(2);
    TOperandObj& o = *design_.MeritFunc.GetItem(1);
    o.Code = design_.MeritFunc.GetOperandCode("TRCY");
    // Tabs separate the fields in the file, so a tab within the comment is expected back as a
    // space.
    o.Comment = "edge\tray";
    o.Weight = 0.5;
    o.Prm2 = 2;
    o.Prm6 = -1.25;
    o.Color = 0x00FF00;
    editor_.FillOperandGrid();
    memo_ = {"first line", "caf\xE9"};
    editor_.SaveAs();
    // Loading into a second object proves that the values come from the file and not from the list
    // still in memory.
    TDsgDataObj other;
    LoadMeritFunction(other.MeritFunc, file_);
    ASSERT_EQ(other.MeritFunc.Count(), 2);
    const TOperandObj& r = *other.MeritFunc.GetItem(1);
    EXPECT_EQ(r.Code, o.Code);
    EXPECT_EQ(r.Comment, "edge ray");
    EXPECT_EQ(r.Target, 2);
    EXPECT_EQ(r.Weight, 0.5);
    EXPECT_EQ(r.Prm2, 2);
    EXPECT_EQ(r.Prm6, -1.25);
    EXPECT_EQ(r.Color, 0x00FF00u);
    EXPECT_EQ(r.ID, 1);
    EXPECT_EQ(other.MeritFunc.Description, memo_);

    design_.MeritFunc.Clear();
    editor_.FillOperandGrid();
    editor_.Load();
    EXPECT_EQ(view_.Data().RecordCount(), 2);
    EXPECT_EQ(Cell(mfOperand, 1), "TRCY");
    EXPECT_EQ((std::vector<std::string>{"first line", "caf\xE9"}), memo_);
}

TEST_F(MeritEditor, ABadFileLeavesTheMeritFunctionAsItWas)
{
    file_ = (fs::temp_directory_path() / ("viron_badmerit_" + std::to_string(::getpid()) + ".mrf")).string();
    AddOperands(1);
    // In turn: a wrong first line, an unknown operand name, a letter where a number is due, -1 in
    // the last number field, a row cut short, and an empty file.
    for (const char* text : {"not a merit file\r\n", "VIRON Merit Function 1\r\nOPER\tXXXX\t1\t1\t0\t0\t0\t0\t0\t0\t0\t\r\n",
                             "VIRON Merit Function 1\r\nOPER\tTRCY\t1\tx\t0\t0\t0\t0\t0\t0\t0\t\r\n",
                             "VIRON Merit Function 1\r\nOPER\tTRCY\t1\t1\t0\t0\t0\t0\t0\t0\t-1\t\r\n",
                             "VIRON Merit Function 1\r\nOPER\tTRCY\t1\r\n", ""}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load reads it.
        std::ofstream(file_, std::ios::binary) << text;
        EXPECT_THROW(editor_.Load(), EInOutError) << text;
        // The one operand and its target must survive, so a failed load may not leave a cleared or
        // half-filled list.
        ASSERT_EQ(design_.MeritFunc.Count(), 1);
        EXPECT_EQ(design_.MeritFunc.GetItem(0)->Target, 1);
    }
    file_.clear();
    editor_.Load();  // no file chosen: nothing happens
    EXPECT_EQ(design_.MeritFunc.Count(), 1);
}

TEST(OperandDialogLayout, PanelsAndLabelsByCode)
{
    const TOperandLayout none = OperandLayout(1);
    // The flags follow the panel order. Code 1 shows just the last panel, which codes 4 and 8 show
    // as well.
    EXPECT_EQ(none.Shown, (std::array<bool, OperandPanelCount>{false, false, false, false, true}));
    const TOperandLayout ray = OperandLayout(4);
    EXPECT_EQ(ray.Shown, (std::array<bool, OperandPanelCount>{true, true, true, true, true}));
    EXPECT_EQ(ray.Labels[0], "Unused");
    EXPECT_EQ(ray.Labels[5], "Py");
    // Its label reads "Unused", and the input is disabled to match.
    EXPECT_FALSE(ray.Prm1Enabled);
    const TOperandLayout coma = OperandLayout(8);
    EXPECT_EQ(coma.Shown, (std::array<bool, OperandPanelCount>{true, false, false, true, true}));
    EXPECT_EQ(coma.Labels[0], "Surface");
    // The empty braces give an array of false values: these codes show no panel, not even the last
    // one.
    for (uint8_t code : {13, 14, 15}) EXPECT_EQ(OperandLayout(code).Shown, (std::array<bool, OperandPanelCount>{}));
    // The argument counts from 0 and the caption from 1, as in the table.
    EXPECT_EQ(OperandDlgCaption(4), "Operand 5 Settings");
}

}  // namespace
