// The Mosby and Terebizh dialogs and windows as widgets on the main window:
// the Tools commands' road to them, the dialogs' controls against the
// settings (Restore, the fringe spin, F10, OK), the windows' menus, and the
// pictures of both for a look (VIRON_SCREENSHOTS).
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "analysis/frame/ui/AnalysisMenuFixture.h"
#include "app/controls/ui/NumEdit.h"
#include "app/editors/ui/ShootWindow.h"
#include "mirrortest/ui/FrmNullTestDlgs.h"
#include "mirrortest/ui/MirrorTestWindows.h"

namespace {

using namespace framewidget;

// Takes the Mosby and Terebizh null tests from their menu commands through the settings dialogs to
// the windows. SetUp stores one mirror and the settings of both tests, and these numbers come back
// in the checks as what Restore must produce. As each dialog call blocks until the dialog is
// closed, its steps are handed to WhenShown beforehand. The two tests share the mirror values in
// Cfg, so a change made for one is seen by the other.
class NullTestWidgets : public AnalysisMenuTest {
protected:
    void SetUp() override
    {
        AnalysisMenuTest::SetUp();
        Cfg.D1 = 150;
        Cfg.F1 = 500;
        Cfg.E1 = 1;
        Cfg.dFm = 15;
        Cfg.dEm = 25;
        Cfg.Lm = 9;
        Cfg.dFt = 25;
    }
};

TEST_F(NullTestWidgets, TheToolsCommandsOpenTheDialogsAndTheWindows)
{
    ExpectItemOpensItsWindow({"MiMosbyNull", "TFrmMosby", "FrmMosbyDlg", "FrmMosby"});
    ExpectItemOpensItsWindow({"MiTerebizhNull", "TFrmTerebizh", "FrmTerebizhDlg", "FrmTerebizh"});
    // Without the dialog the command opens the window at once; the count of one below also shows
    // that the helper left no window behind.
    Cfg.ShowDlg = false;
    main_->findChild<QAction*>("MiTerebizhNull")->trigger();
    Settle();
    ASSERT_EQ(AnalysisWindows().size(), 1u);
    TFrmAnalysis* form = AnalysisWindows()[0];
    EXPECT_EQ(form->windowTitle(), " Terebizh Null Test 1");
    EXPECT_EQ(WindowMenuItems()[3], "Terebizh Null Test 1");
    EXPECT_EQ(Item(form, "MiSettings")->shortcut().toString(), "Ctrl+S");
    EXPECT_EQ(Item(form, "MiPrint")->statusTip(), "Hardcopy current graphic");
    // Null is the expected answer: this window has no animation command.
    EXPECT_EQ(Item(form, "MiAnimate"), nullptr);
    EXPECT_TRUE(Item(form, "MiKeyControl")->isChecked());
}

TEST_F(NullTestWidgets, TheMosbyDialogRestoresLimitsTheFringesAndStores)
{
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Mosby Null Test Settings");
            EXPECT_FALSE(Control<QPushButton>(d, "BtLoad")->isEnabled());
            EXPECT_EQ(Control<QPushButton>(d, "BtHelp")->text(), "Help");
            EXPECT_FALSE(Control<QCheckBox>(d, "CbShowSize")->isChecked());
            auto* fringes = Control<QSpinBox>(d, "EdLm");
            EXPECT_EQ(fringes->value(), 9);
            // The spin moves by 2, which keeps an odd count odd: 9 becomes 11.
            fringes->stepUp();
            EXPECT_EQ(fringes->value(), 11);
            // 40 is above the upper limit and is cut to 21.
            fringes->setValue(40);
            EXPECT_EQ(fringes->value(), 21);
            Control<TNumberEdit>(d, "EddEm")->SetValue(40);
            Control<QLineEdit>(d, "EdTitle")->setText("Night mirror");
            // Restore comes after three edits, to the fringes, dEm and the title, and has to undo
            // them; the edits made after it are the ones that get stored.
            Control<QPushButton>(d, "BtRestore")->click();
            EXPECT_EQ(Control<QLineEdit>(d, "EdTitle")->text(), "Mirror has not title");
            EXPECT_EQ(fringes->value(), 9);
            fringes->setValue(13);
            Control<TNumberEdit>(d, "EddFm")->SetValue(12.5);
            // The dialog has to be visible first, or the check that F10 hid it would prove
            // nothing.
            d.show();
            PressKey(&d, Qt::Key_F10);  // OK
            EXPECT_FALSE(d.isVisible());
        },
        mrOk);
    ASSERT_TRUE(ExecuteMosbyDlg());
    EXPECT_EQ(Cfg.Lm, 13);
    // 12.5 is exact in binary, so plain equality holds for the float.
    EXPECT_EQ(Cfg.dFm, 12.5f);
    // The 40 typed before Restore did not survive; 25 is the value from SetUp.
    EXPECT_EQ(Cfg.dEm, 25);
    EXPECT_EQ(Globals.MosbyTitle, "Mirror has not title");
}

TEST_F(NullTestWidgets, TheTerebizhDialogIgnoresF10AndRestoresWithoutTheTitle)
{
    Globals.TerebizhTitle = "Kept";
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Terebizh Null Test Settings");
            Control<TNumberEdit>(d, "EddFt")->SetValue(3);
            Control<QPushButton>(d, "BtRestore")->click();
            // Unlike the Mosby dialog, this one keeps its title on Restore, while dFt goes from 3
            // back to 25.
            EXPECT_EQ(Control<QLineEdit>(d, "EdTitle")->text(), "Kept");
            EXPECT_EQ(Control<TNumberEdit>(d, "EddFt")->Value(), 25);
            Control<TNumberEdit>(d, "EdE1")->SetValue(0.5);
            d.show();
            PressKey(&d, Qt::Key_F10);
            // F10 must leave this dialog open, so OK is clicked to end it; without that click the
            // call below would not return.
            EXPECT_TRUE(d.isVisible());
            Control<QPushButton>(d, "BtOk")->click();
        },
        mrOk);
    ASSERT_TRUE(ExecuteTerebizhDlg());
    EXPECT_EQ(Cfg.E1, 0.5f);
    EXPECT_EQ(Cfg.dFt, 25);
}

TEST_F(NullTestWidgets, PicturesOfBothTests)
{
    // The focal ratio follows from SetUp: 500 / 150 is about 3.3.
    Globals.MosbyTitle = "150 mm f/3.3 paraboloid";
    Globals.TerebizhTitle = "150 mm f/3.3 paraboloid";
    ShowMosby();
    Settle();
    // The window opened last is taken from the end of the list; the same is done for Terebizh
    // while the Mosby window is still there.
    TFrmAnalysis* mosby = AnalysisWindows().back();
    mosby->show();
    Settle();
    editorfixture::Shoot(*mosby, "viron_mosby.png");
    EXPECT_EQ(mosby->Window().Sizes().Picture, (TPictureSize{512, 385}));
    // Set before the menu command, whose redraw then shows the frame as well as the black
    // background.
    Cfg.MNTShowFrame = true;
    Item(mosby, "MiBlackBkgr")->trigger();
    Settle();
    editorfixture::Shoot(*mosby, "viron_mosby_black.png");
    // The window stays open with a value it refuses, and Update is what makes it read Cfg again.
    Cfg.E1 = -1;
    Item(mosby, "MiUpdate")->trigger();
    Settle();
    editorfixture::Shoot(*mosby, "viron_mosby_refused.png");
    // Put back before the second window opens, because the Terebizh test uses the same E1.
    Cfg.E1 = 1;
    Cfg.TerebizhPalette = 0;
    ShowTerebizh();
    Settle();
    TFrmAnalysis* terebizh = AnalysisWindows().back();
    terebizh->show();
    Item(terebizh, "Mi800x600")->trigger();
    Settle();
    editorfixture::Shoot(*terebizh, "viron_terebizh.png");
    WhenShown(
        [&](QDialog& d) {
            d.show();
            editorfixture::Shoot(d, "viron_terebizh_dialog.png");
        },
        mrCancel);
    // Each WhenShown serves the dialog call that follows it, so the two dialogs are registered and
    // run one after the other; false is the answer to Cancel.
    EXPECT_FALSE(ExecuteTerebizhDlg());
    WhenShown(
        [&](QDialog& d) {
            d.show();
            editorfixture::Shoot(d, "viron_mosby_dialog.png");
        },
        mrCancel);
    EXPECT_FALSE(ExecuteMosbyDlg());
}

}  // namespace
