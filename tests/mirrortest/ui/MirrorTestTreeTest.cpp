// The mirror test selection as the main window runs it: a reduction
// chosen in the tree opens its readings dialog and window, so does a null
// test its settings dialog and window, every kind runs
// what its main-menu item runs (a test whose window is not built says so
// there), the kinds without a test say "Feature is under development!",
// and the dialog as it looks (VIRON_SCREENSHOTS).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <set>

#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "app/ui/UiTestKeys.h"
#include "core/Settings.h"
#include "mirrortest/ui/FrmKnifeEdgeReadingsDlg.h"
#include "mirrortest/ui/FrmMirrorTestDlg.h"
#include "mirrortest/ui/FrmNullTestDlgs.h"
#include "optics/common/MirrorSeries.h"
#include "support/ScriptedUiServices.h"

using namespace editorfixture;

namespace {

using TLog = std::vector<std::string>;

using B = TMirrorTreeButton;

class MirrorTestTree : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        QApplication::processEvents();  // the start steps (the design wizard) answered with Cancel
        LoadExampleMirrorSeries();
        Globals.MirrorTestType = 0;
        TestUi().Reset();
    }
    void TearDown() override
    {
        CloseWindows();
        MainWindowFixture::TearDown();
    }
    void RunTree() { FindMenuItem(main_.get(), "MiMirrorTestTree")->trigger(); }
    // The component names of the windows open besides the main window, which are then freed.
    std::set<std::string> CloseWindows()
    {
        QApplication::processEvents();
        std::set<std::string> names;
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) {
                if (form->isVisible()) names.insert(form->objectName().toStdString());
                delete form;
            }
        return names;
    }
    std::string Box(const char* text) const { return std::string("MessageBox Info [ Information] ") + text; }
};

TEST_F(MirrorTestTree, AReductionOfTheTreeOpensItsReadingsDialogAndWindow)
{
    Cfg.ShowDlg = true;
    On<TFrmMirrorTestDlg>([](TFrmMirrorTestDlg& d) {
        EXPECT_FALSE(d.Button("BtTest")->isEnabled());
        EXPECT_FALSE(d.TreeButton(B::Sinnott)->isEnabled());
        for (B b : {B::DataReduction, B::MilliesLacroix}) d.TreeButton(b)->click();
        EXPECT_TRUE(d.Button("BtTest")->isEnabled());
        EXPECT_EQ(d.ComboMirrorTest()->currentText().toStdString(), "Millies-Lacroix Data Reduction");
        return mrOk;
    });
    On<TFrmKnifeEdgeReadingsDlg>([](TFrmKnifeEdgeReadingsDlg& d) {
        EXPECT_NE(d.findChild<QComboBox*>("ComboGraph"), nullptr);  // the Millies-Lacroix dialog
        return mrOk;
    });
    RunTree();
    EXPECT_EQ(TestUi().Calls, (TLog{"RunModal FrmMirrorTestDlg", "RunModal FrmMLGraphApproachDlg"}));
    EXPECT_EQ(Globals.MirrorTestType, 9);
    EXPECT_EQ(CloseWindows(), std::set<std::string>{"FrmMLGraphApproach"});
}

TEST_F(MirrorTestTree, ANullTestOfTheTreeOpensItsSettingsDialogAndWindow)
{
    Cfg.ShowDlg = true;
    const struct {
        B Leaf;
        const char* Dialog;
        const char* Window;
        int Kind;
    } tests[] = {{B::Mosby, "FrmMosbyDlg", "FrmMosby", 4}, {B::Terebizh, "FrmTerebizhDlg", "FrmTerebizh", 5}};
    for (const auto& t : tests) {
        TestUi().Reset();
        handlers_.clear();
        On<TFrmMirrorTestDlg>([&t](TFrmMirrorTestDlg& d) {
            for (B b : {B::NullTest, t.Leaf}) d.TreeButton(b)->click();
            return mrOk;
        });
        On<TFrmMosbyDlg>([](TFrmMosbyDlg&) { return mrOk; });
        On<TFrmTerebizhDlg>([](TFrmTerebizhDlg&) { return mrOk; });
        RunTree();
        EXPECT_EQ(TestUi().Calls, (TLog{"RunModal FrmMirrorTestDlg", std::string("RunModal ") + t.Dialog}));
        EXPECT_EQ(Globals.MirrorTestType, t.Kind);
        EXPECT_EQ(CloseWindows(), std::set<std::string>{t.Window});
    }
}

// Whatever a test's main-menu item does (its window, or the message of a
// window not built yet), the tree does for its kind.
TEST_F(MirrorTestTree, EveryKindRunsTheCommandOfItsMenuItem)
{
    Cfg.ShowDlg = false;
    for (int index = 0; index < MirrorTestListCount; ++index) {
        const TMirrorTreeButtonDef& leaf = MirrorTreeButtonDef(MirrorTestListLeaves()[static_cast<size_t>(index)]);
        SCOPED_TRACE(leaf.ListItem);
        TLog itemCalls{Box("Feature is under development!")};
        std::set<std::string> itemWindows;
        if (const char* item = TFrmMain::MirrorTestItem(leaf.Code)) {
            TestUi().Reset();
            ASSERT_TRUE(main_->RunMenuHandler(item));
            itemCalls = TestUi().Calls;
            itemWindows = CloseWindows();
        }
        TestUi().Reset();
        handlers_.clear();
        On<TFrmMirrorTestDlg>([index](TFrmMirrorTestDlg& d) {
            d.ComboMirrorTestChange(index);
            return mrOk;
        });
        RunTree();
        TLog treeCalls = TestUi().Calls;
        ASSERT_FALSE(treeCalls.empty());
        EXPECT_EQ(treeCalls.front(), "RunModal FrmMirrorTestDlg");
        treeCalls.erase(treeCalls.begin());
        // Collimation and Texerau say at once that they are under development.
        if (leaf.Code == 3 || leaf.Code == 6) {
            ASSERT_FALSE(treeCalls.empty());
            EXPECT_EQ(treeCalls.front(), Box(MirrorTestUnderDevelopmentText));
            treeCalls.erase(treeCalls.begin());
        }
        EXPECT_EQ(treeCalls, itemCalls);
        EXPECT_EQ(CloseWindows(), itemWindows);
        if (leaf.Code == 6) {
            EXPECT_EQ(itemWindows, std::set<std::string>{"FrmTexereauMirrorProfil"});
        }
    }
}

TEST_F(MirrorTestTree, F10ClosesWithTheKindChosenBeforeAndCancelOpensNothing)
{
    // Right after opening, before any choice: kind 0, which no test has.
    On<TFrmMirrorTestDlg>([](TFrmMirrorTestDlg& d) {
        d.show();
        PressKey(&d, Qt::Key_F10);
        return d.result();
    });
    RunTree();
    EXPECT_EQ(TestUi().Calls, (TLog{"RunModal FrmMirrorTestDlg", Box("Feature is under development!")}));
    // Cancel after a choice: the kind stays made, nothing opens.
    TestUi().Reset();
    handlers_.clear();
    On<TFrmMirrorTestDlg>([](TFrmMirrorTestDlg& d) {
        d.ComboMirrorTestChange(6);  // Sinnott
        return mrCancel;
    });
    RunTree();
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmMirrorTestDlg"});
    EXPECT_EQ(Globals.MirrorTestType, 7);
    EXPECT_TRUE(CloseWindows().empty());
    // Restore keeps the choice: OK opens it.
    handlers_.clear();
    On<TFrmMirrorTestDlg>([](TFrmMirrorTestDlg& d) {
        d.BtRestoreClick();
        EXPECT_FALSE(d.Button("BtTest")->isEnabled());  // a new dialog: "&Test" starts disabled
        d.show();
        PressKey(&d, Qt::Key_F10);
        return d.result();
    });
    Cfg.ShowDlg = false;
    RunTree();
    EXPECT_EQ(CloseWindows(), std::set<std::string>{"FrmSinnottMirrorProfil"});
}

TEST_F(MirrorTestTree, TheDialogAsItLooks)
{
    TFrmMirrorTestDlg dialog(main_.get());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Mirror Test Selection");
    EXPECT_EQ(dialog.ComboMirrorTest()->count(), 9);
    EXPECT_EQ(dialog.ComboMirrorTest()->currentIndex(), -1);
    EXPECT_EQ(dialog.ComboMirrorTest()->maxVisibleItems(), 25);
    Shoot(dialog, "viron_mirror_tree_closed.png");
    dialog.ComboMirrorTestChange(8);  // Maksutov
    EXPECT_EQ(Globals.MirrorTestType, 8);
    const QColor lit(0x80, 0x80, 0xFF);
    EXPECT_EQ(dialog.Line(B::Maksutov, 2)->palette().color(QPalette::Window), lit);
    EXPECT_EQ(dialog.Line(B::DataReduction, 1)->palette().color(QPalette::Window), lit);
    EXPECT_EQ(dialog.Line(B::Sinnott, 2)->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(dialog.TreeButton(B::Maksutov)->palette().color(QPalette::ButtonText), lit);
    EXPECT_FALSE(dialog.TreeButton(B::Foucault)->isEnabled());
    Shoot(dialog, "viron_mirror_tree.png");
    dialog.BtRestoreClick();
    EXPECT_FALSE(dialog.TreeButton(B::Maksutov)->isEnabled());
    EXPECT_TRUE(dialog.Button("BtTest")->isEnabled());
    EXPECT_EQ(Globals.MirrorTestType, 8);
}

}  // namespace
