// The merit-function editor on the main window: reached from the main
// menu, edited through its menus and the operand dialog, answered by the
// scripted UiServices.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/DataModule.h"
#include "app/controls/ui/NumEdit.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/EditorFixture.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/optimize/ui/MeritFunction.h"
#include "app/optimize/OperandDlgLogic.h"
#include "app/optimize/ui/OperandDlg.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"

namespace fs = std::filesystem;
using namespace editorfixture;

namespace {

// Runs each test on a real main window with the editor already open. Tests change the operands
// either through the editor's menus or directly through Merit(), which reaches the list in the
// current design, and read the result from the list or the grid.
class MeritFunctionFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = GetProgramFolder();
        // The glass catalogue is linked and the design is copied, so nothing done to the design
        // file reaches the shipped one. remove_all in TearDown deletes the link itself and does
        // not follow it to the catalogue.
        fs::create_directory_symlink(ShippedData() + "GlassCat", folder_ + "GlassCat");
        fs::create_directory(folder_ + "Examples");
        main_ = std::make_unique<TFrmMain>();
        DM().DMCreate();
        main_->show();
        const std::string file = folder_ + "Examples/CookeTriplet.dsg";
        fs::copy_file(ShippedData() + "Examples/CookeTriplet.dsg", file, fs::copy_options::overwrite_existing);
        main_->OpenDesign(file);
        QApplication::processEvents();
        main_->findChild<QAction*>("MiMeritFunc")->trigger();
        editor_ = FindFormByClass<TFrmMeritFunction>();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // pointer without testing it again.
        ASSERT_NE(editor_, nullptr);
        QApplication::processEvents();
        // Comes last, so that calls recorded while the windows opened do not count in tests that
        // expect an empty list.
        TestUi().Reset();
    }
    void TearDown() override
    {
        // The callback may hold references to locals of a test body that has already returned, so
        // it is dropped before the windows are destroyed.
        TestUi().OnModal = nullptr;
        TestUi().Reset();
        main_.reset();
        // This flag is global and outlives the window; left set, it would carry over into the next
        // test.
        Globals.DesignModified = false;
        fs::remove_all(folder_ + "GlassCat");
        fs::remove_all(folder_ + "Examples");
    }

    TMeritFuncObj& Merit() { return main_->CurrentDesign().MeritFunc; }
    TxpGrid& Grid() { return *editor_->Grid(); }
    QAction* Item(const char* name) { return editor_->findChild<QAction*>(name); }

    std::string folder_;
    std::unique_ptr<TFrmMain> main_;
    TFrmMeritFunction* editor_ = nullptr;
};

TEST_F(MeritFunctionFlow, TheMainMenuOpensTheOneEditor)
{
    EXPECT_TRUE(editor_->isVisible());
    EXPECT_EQ(editor_->windowTitle(), "Merrit Function Editor");
    EXPECT_EQ(Grid().View().LevelCaption, "Merrit Function - " + main_->CurrentDesign().Title);
    // A second trigger must find the open editor again and not build another, hence the comparison
    // of pointers.
    main_->findChild<QAction*>("MiMeritFunc")->trigger();
    EXPECT_EQ(FindFormByClass<TFrmMeritFunction>(), editor_);
    EXPECT_TRUE(TestUi().Calls.empty());
    for (const char* name : {"MiEditMenu", "MiToolsMenu", "MiOptionsMenu"})
        EXPECT_NE(editor_->menuBar()->findChild<QMenu*>(name), nullptr) << name;
    EXPECT_FALSE(Item("MiUndo")->isEnabled());
}

TEST_F(MeritFunctionFlow, AddEditThroughTheDialogAndDelete)
{
    Item("MiAddOperand")->trigger();
    Item("MiAddOperand")->trigger();
    ASSERT_EQ(Grid().RecordCount(), 2);
    // Records count from zero here, while the dialog's title counts from one: record 1 appears as
    // "Operand 2 Settings".
    Grid().SelectRecords({1});
    TestUi().ModalResults = {1};
    std::string caption;
    // The callback gets the dialog while it is modal and plays the user. With the scripted result
    // 1 its entries reach the operand; with 2, further down, they are dropped.
    TestUi().OnModal = [&](TModalDialog& dialog) {
        auto& dlg = dynamic_cast<TFrmOperandDlg&>(dialog);
        caption = dlg.windowTitle().toStdString();
        const int trcy = dlg.ComboOperand()->findText("TRCY");
        dlg.ComboOperand()->setCurrentIndex(trcy);
        // Setting the index from code does not emit Qt's activated signal, so the handler is
        // called by hand to bring the panels and labels in line with the new operand.
        dlg.ComboOperandChange();
        EXPECT_TRUE(dlg.Panel(opPrm56)->isVisibleTo(&dlg));
        // Labels and edits are indexed from zero: index 4 is the fifth parameter, and index 5 set
        // below arrives in Prm6.
        EXPECT_EQ(dlg.LbPrm(4)->text(), "Px");
        EXPECT_FALSE(dlg.EdPrm(0)->isEnabled());
        dlg.EdTarget()->SetValue(0.125);
        dlg.EdPrm(5)->SetValue(1);
        dlg.EdComment()->setText("marginal");
    };
    Item("MiOperandSettings")->trigger();
    EXPECT_EQ(caption, "Operand 2 Settings");
    // This reference is read only before the delete further down, which changes the list.
    const TOperandObj& o = *Merit().GetItem(1);
    EXPECT_EQ(Merit().GetOperandName(o.Code), "TRCY");
    EXPECT_DOUBLE_EQ(o.Target, 0.125);
    EXPECT_DOUBLE_EQ(o.Prm6, 1);
    EXPECT_EQ(o.Comment, "marginal");
    // The grid has to show the new value without being refilled by the test: 0.125 with five
    // decimals and a leading blank.
    EXPECT_EQ(GridValueText(Grid().ReadCellValue(mfTarget, 1)), " 0.12500");

    // Cancel changes nothing.
    TestUi().ModalResults = {2};
    TestUi().OnModal = [](TModalDialog& dialog) {
        dynamic_cast<TFrmOperandDlg&>(dialog).EdTarget()->SetValue(9);
    };
    Item("MiOperandSettings")->trigger();
    EXPECT_DOUBLE_EQ(Merit().GetItem(1)->Target, 0.125);

    Grid().SelectRecords({0});
    // Answers the question before the delete so that it goes ahead.
    TestUi().MessageResults = {6};
    Item("MiDeleteOperand")->trigger();
    ASSERT_EQ(Merit().Count(), 1);
    // The edited operand was at index 1; once its predecessor is gone it moves to 0, and its ID
    // must follow.
    EXPECT_EQ(Merit().GetItem(0)->Comment, "marginal");
    EXPECT_EQ(Merit().GetItem(0)->ID, 0);
}

TEST_F(MeritFunctionFlow, ShortOperandsShowOnlyTheOperandPanel)
{
    Item("MiAddOperand")->trigger();
    // The code is put straight into the operand and the dialog is built without the editor, so the
    // panels depend on nothing but this operand.
    Merit().GetItem(0)->Code = 14;
    TFrmOperandDlg dlg(Merit(), 0);
    // isVisibleTo tells whether a panel would appear if the dialog were shown, which works
    // although it never is.
    for (int p = 0; p < OperandPanelCount; ++p) EXPECT_FALSE(dlg.Panel(p)->isVisibleTo(&dlg)) << p;
    EXPECT_LT(dlg.height(), 90);
}

TEST_F(MeritFunctionFlow, OptionsShowAndHideColumnsAndTheDescription)
{
    EXPECT_TRUE(Grid().View().Column(mfPrm1).Visible);
    Item("MiShowParameters")->trigger();
    // The parameter columns follow one another, so mfPrm1 + 5 is the sixth; one menu item hides
    // the first to the last together.
    EXPECT_FALSE(Grid().View().Column(mfPrm1 + 5).Visible);
    EXPECT_FALSE(Grid().View().Column(mfComment).Visible);
    Item("MiShowComments")->trigger();
    EXPECT_TRUE(Grid().View().Column(mfComment).Visible);
    // The starting state is read, not assumed, so the test holds whichever way the panel begins.
    const bool shown = editor_->PnDescription()->isVisible();
    Item("MiShowDescription")->trigger();
    EXPECT_NE(editor_->PnDescription()->isVisible(), shown);
}

TEST_F(MeritFunctionFlow, MFSettingsRunsTheSettingsDialogWithoutCaption)
{
    // The caption starts as "x", so an empty one at the end proves that the callback ran and found
    // a window without a title.
    std::string name, caption = "x";
    TestUi().OnModal = [&](TModalDialog& dialog) {
        name = dialog.DialogName();
        if (auto* w = dynamic_cast<QWidget*>(&dialog)) caption = w->windowTitle().toStdString();
    };
    Item("MiMFSettings")->trigger();
    EXPECT_EQ(name, "FrmMeritFuncDlg");
    EXPECT_EQ(caption, "");
}

TEST_F(MeritFunctionFlow, SaveAsThenLoadThroughTheFileDialogs)
{
    Item("MiAddOperand")->trigger();
    Merit().GetItem(0)->Weight = 3;
    // The operand was changed behind the editor's back, so the grid is refilled to match the list
    // before saving.
    editor_->FillOperandGrid();
    const std::string file = folder_ + "flow.mrf";
    TestUi().FileNames = {file};
    Item("MiSaveAs")->trigger();
    ASSERT_TRUE(fs::exists(file));
    // With list and grid both emptied, the operand and its weight of 3 can only come from the
    // file.
    Merit().Clear();
    editor_->FillOperandGrid();
    TestUi().FileNames = {file};
    Item("MiLoad")->trigger();
    ASSERT_EQ(Grid().RecordCount(), 1);
    EXPECT_EQ(Merit().GetItem(0)->Weight, 3);
    // An empty optional stands for a file dialog that was cancelled.
    TestUi().FileNames = {std::nullopt};
    Item("MiLoad")->trigger();  // cancelled: nothing changes
    EXPECT_EQ(Merit().Count(), 1);
    // The file lies directly in the program folder, outside the two directories TearDown removes.
    fs::remove(file);
}

// The Close button, Esc and the title bar's close ask when the close
// question is on; the description typed last is kept when it closes.
// Close All closes without a question.
TEST_F(MeritFunctionFlow, ClosingAsksCloseWindowWhenTheCloseQuestionIsOn)
{
    const std::string question = "MessageBox YesNo [ Confirmation] Close Window?";
    // Each round ends with the editor hidden. Reopening goes through the main menu and then resets
    // the script, so that the next round starts with no recorded calls. The same editor pointer is
    // used throughout: closing hides the window and does not destroy it.
    const auto reopen = [this] {
        main_->findChild<QAction*>("MiMeritFunc")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(editor_->isVisible());
        TestUi().Reset();
    };
    const std::function<void()> closings[] = {
        [this] { editor_->findChild<QToolButton*>("BtClose")->click(); },
        [this] { QTest::keyClick(editor_, Qt::Key_Escape); },
        [this] { editor_->close(); },
    };
    // Every way of closing goes through three rounds: question off closes silently, No leaves the
    // window open, Yes closes it. All three must behave alike.
    for (const auto& close : closings) {
        Cfg.ShowCloseQueryDlg = false;
        close();
        EXPECT_FALSE(editor_->isVisible());
        EXPECT_TRUE(TestUi().Calls.empty());
        reopen();

        Cfg.ShowCloseQueryDlg = true;
        TestUi().MessageResults = {mrNo};
        close();
        EXPECT_TRUE(editor_->isVisible());
        EXPECT_EQ(TestUi().Calls, std::vector<std::string>{question});
        TestUi().Reset();
        // Typed while the editor is open and not saved by any menu item; the close itself has to
        // move it into the design.
        editor_->MemoDescription()->setPlainText("kept");
        TestUi().MessageResults = {mrYes};
        close();
        EXPECT_FALSE(editor_->isVisible());
        EXPECT_EQ(TestUi().Calls, std::vector<std::string>{question});
        EXPECT_EQ(Merit().Description, std::vector<std::string>{"kept"});
        reopen();
    }
    // The question stays switched on here, so the empty call list shows that Close All passes it
    // by and not that it was off.
    Cfg.ShowCloseQueryDlg = true;
    main_->MiCloseAllClick();
    EXPECT_FALSE(editor_->isVisible());
    EXPECT_TRUE(TestUi().Calls.empty());
}

}  // namespace
