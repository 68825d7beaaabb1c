// The knife-edge readings dialog and the Sinnott profile window as widgets
// on the main window: the Tools command's road to them, the dialog's
// controls against the shared series (Example, the grids and their pop-up
// menu, Restore, Cancel, OK), the window's Settings and Show as Text, and
// the pictures of both on the example series for a look (VIRON_SCREENSHOTS).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "analysis/frame/ui/AnalysisMenuFixture.h"
#include "app/controls/ui/NumEdit.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/forms/ui/TextViewer.h"
#include "app/ui/UiTestKeys.h"
#include "mirrortest/ui/FrmKnifeEdgeReadingsDlg.h"
#include "mirrortest/ui/ReductionWindows.h"
#include "optics/common/MirrorSeries.h"

namespace {

using namespace framewidget;

// Fixture for the tests below: the base class brings up the main window, this one puts the global
// state the reductions read into a known condition, and two helpers reach the grid's pop-up menu
// without opening it by mouse.
class ReductionWidgets : public AnalysisMenuTest {
protected:
    // The mirror series, the data file name and the settings are globals that outlive a test, so
    // each test starts from empty series. The base set-up runs first, and the values below are
    // laid over whatever it leaves.
    void SetUp() override
    {
        AnalysisMenuTest::SetUp();
        ClearAllSeries();
        Globals.MirrorDataFile.clear();
        Cfg.ShowDlg = true;
    }
    // The cast is to a reference, so a dialog of another class throws std::bad_cast here instead
    // of handing back a null menu.
    static QMenu* GridMenu(QDialog& d) { return dynamic_cast<TFrmKnifeEdgeReadingsDlg&>(d).GridMenu(); }
    // Yields null for an unknown name, and the callers dereference the result at once, so the
    // object names of the menu items must stay as they are used here.
    static QAction* MenuItem(QDialog& d, const char* name) { return GridMenu(d)->findChild<QAction*>(name); }
};

TEST_F(ReductionWidgets, TheToolsCommandOpensTheDialogAndTheWindow)
{
    ExpectItemOpensItsWindow({"MiSinnottProfile", "TFrmSinnottMirrorProfil", "FrmSinnottMirrorProfilDlg",
                              "FrmSinnottMirrorProfil"});
    // With ShowDlg off the same command must go straight to the window. No handler is registered
    // for a dialog on this pass.
    Cfg.ShowDlg = false;
    main_->findChild<QAction*>("MiSinnottProfile")->trigger();
    Settle();
    // Fatal on purpose: the next line indexes the list, which would be out of range if no window
    // had opened.
    ASSERT_EQ(AnalysisWindows().size(), 1u);
    TFrmAnalysis* form = AnalysisWindows()[0];
    EXPECT_EQ(WindowMenuItems()[3], "Mirror Real Profile by Sinnott 1");
    EXPECT_EQ(Item(form, "MiSettings")->shortcut().toString(), "Ctrl+I");
    EXPECT_TRUE(Item(form, "MiKeyControl")->isChecked());
}

TEST_F(ReductionWidgets, TheOtherReductionsOpenTheirDialogAndWindow)
{
    ExpectItemOpensItsWindow({"MiMilliesLacroix", "TFrmMLGraphApproach", "FrmMLGraphApproachDlg", "FrmMLGraphApproach"});
    ExpectItemOpensItsWindow({"MiMaksutovProfile", "TFrmMaksutovMirrorProfil", "FrmMaksutovMirrorProfilDlg",
                              "FrmMaksutovMirrorProfil"});
    // The Texereau item stays disabled; its command (which the mirror test tree runs) opens the window.
    EXPECT_FALSE(main_->findChild<QAction*>("MiTexereauProfile")->isEnabled());
    // The handler registered below can run only if the command really shows the dialog.
    Cfg.ShowDlg = true;
    // The call log is compared as a whole further down, so whatever the two openings above have
    // logged must go first.
    TestUi().Reset();
    WhenShown([](QDialog& d) { Control<QPushButton>(d, "BtOk")->click(); }, mrOk);
    // Triggering a disabled QAction does nothing, so the handler is run directly by the item's
    // name.
    ASSERT_TRUE(main_->RunMenuHandler("MiTexereauProfile"));
    Settle();
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmTexereauMirrorProfilDlg"});
    ASSERT_EQ(AnalysisWindows().size(), 1u);
    EXPECT_EQ(WindowMenuItems()[3], "Mirror Real Profile by Texereau 1");
    EXPECT_EQ(Item(AnalysisWindows()[0], "MiSaveGraphicAs")->text(), "Save Graphic &As...");
}

TEST_F(ReductionWidgets, TheDialogShowsTheExampleAndOkStoresTheGrids)
{
    // The handler only gets registered here; its body runs inside ExecuteSinnottMirrorProfilDlg at
    // the end of the test. Its checks therefore see the dialog open and modal, and the checks
    // after that call see what OK has stored.
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Knife-Edge Data Reading Settings");
            EXPECT_EQ(d.size(), QSize(380, 345));
            auto* pages = Control<QTabWidget>(d, "PageControl");
            // Inside the lambda a failed ASSERT leaves only the lambda, so the rest of the test
            // still runs, without OK having been clicked.
            ASSERT_EQ(pages->count(), 6);
            EXPECT_EQ(pages->tabText(0), "Mirror");
            EXPECT_EQ(pages->tabText(5), "Serie 5");
            EXPECT_EQ(pages->currentIndex(), 0);
            EXPECT_EQ(Control<QLabel>(d, "LbFile")->text(), "No Knife-Edge Data");
            EXPECT_EQ(d.findChild<QComboBox*>("ComboGraph"), nullptr);  // Millies-Lacroix only
            Control<QPushButton>(d, "BtExample")->click();
            EXPECT_EQ(Control<QLabel>(d, "LbFile")->text(), "Loaded: Temporary Example");
            EXPECT_EQ(Control<TNumberEdit>(d, "EdD1")->text(), "200.00");
            EXPECT_EQ(Control<TNumberEdit>(d, "EdF1")->text(), "1200.00");
            // Column 0 is the running number, column 1 the zone and column 2 the reading. Rows
            // count from 0 and the series arrays from 1, so row 4 shows entry 5 and row 9 entry
            // 10.
            QTableWidget* grid = Control<QTableWidget>(d, "grSerie1");
            EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Knife-Edge");
            EXPECT_EQ(grid->rowCount(), 10);
            EXPECT_EQ(grid->item(0, 0)->text(), "1");
            // The cell text keeps its leading blank: the numbers are padded to six characters, "
            // 45.00" as well as " 2.640".
            EXPECT_EQ(grid->item(0, 1)->text(), " 45.00");
            EXPECT_EQ(grid->item(4, 2)->text(), " 2.640");
            EXPECT_EQ(Control<QLineEdit>(d, "EdCaption2")->text(), "End Figuring");
            EXPECT_TRUE(Control<QCheckBox>(d, "CbShow2")->isChecked());
            // Compared with the shared series while the dialog is still open: Example loads it at
            // once and does not wait for OK.
            EXPECT_EQ(Control<QPlainTextEdit>(d, "MemoComment1")->toPlainText().toStdString(),
                      Globals.Series[1].Description.at(0));
            // A row typed into the last row opens the next.
            grid->item(9, 1)->setText("99");
            EXPECT_EQ(grid->rowCount(), 11);
            grid->item(9, 2)->setText("2.9");
            // An emptied cell is not an error. OK stores it as 0, which the check of Reading[1]
            // relies on.
            grid->item(0, 2)->setText("");
            Control<QLineEdit>(d, "EdTitle")->setText("On the widgets");
            Control<QPushButton>(d, "BtOk")->click();
        },
        mrOk);
    EXPECT_TRUE(ExecuteSinnottMirrorProfilDlg());
    EXPECT_EQ(Globals.SMRPTitle, "On the widgets");
    // Row 9 of the grid is entry 10 of the series, so the 99 and the 2.9 typed above land at index
    // 10.
    EXPECT_EQ(Globals.Series[1].Zone[10], 99);
    EXPECT_EQ(Globals.Series[1].Reading[10], 2.9);
    EXPECT_EQ(Globals.Series[1].Reading[1], 0);
    // The second series was shown but not edited, so its example reading has to survive the way
    // through the grid's text and back.
    EXPECT_EQ(Globals.Series[2].Reading[5], 2.02);
}

TEST_F(ReductionWidgets, TheGridMenuCopiesPastesAndClears)
{
    // Loaded before the dialog opens, so the grids are filled from the start and Example need not
    // be clicked.
    LoadExampleMirrorSeries();
    WhenShown(
        [&](QDialog& d) {
            auto* pages = Control<QTabWidget>(d, "PageControl");
            for (const char* disabled : {"MiDeleteRow", "MiInsertRowAfter", "MiInsertRowBefore"})
                EXPECT_FALSE(MenuItem(d, disabled)->isEnabled()) << disabled;
            EXPECT_EQ(MenuItem(d, "MiCopySerie")->text(), "C&opy Serie");
            EXPECT_EQ(MenuItem(d, "MiClearAllSeries")->text(), "Clear All &Series");
            // The menu commands act on the series of the current tab. Tab 0 is the mirror page, so
            // tab n belongs to series n, and the tab has to be changed before each command meant
            // for another series.
            pages->setCurrentIndex(1);
            QTableWidget* grid = Control<QTableWidget>(d, "grSerie1");
            // The range is given as top, left, bottom, right: rows 2 and 3, columns 1 and 2, that
            // is the zones and readings of entries 3 and 4.
            grid->setRangeSelected(QTableWidgetSelectionRange(2, 1, 3, 2), true);
            MenuItem(d, "MiCopySerie")->trigger();
            // Cells are parted by tabs and each row, the last included, ends in CR LF. The padding
            // blanks are copied with the numbers.
            EXPECT_EQ(TestUi().Clipboard, " 78.00\t 1.130\r\n 90.00\t 1.300\r\n");
            pages->setCurrentIndex(3);
            QTableWidget* third = Control<QTableWidget>(d, "grSerie3");
            // Pasting starts at the current cell. From (0, 1) the copied block of two by two fills
            // rows 0 and 1, so 1.300, its last value, ends at (1, 2). The padding blanks are
            // dropped on the way in.
            third->setCurrentCell(0, 1);
            MenuItem(d, "MiPasteSerie")->trigger();
            EXPECT_EQ(third->item(0, 1)->text(), "78.00");
            EXPECT_EQ(third->item(1, 2)->text(), "1.300");
            pages->setCurrentIndex(1);
            MenuItem(d, "MiClearSerie")->trigger();
            EXPECT_EQ(grid->item(0, 1)->text(), "");
            EXPECT_EQ(Control<QLineEdit>(d, "EdCaption1")->text(), "");
            EXPECT_EQ(third->item(0, 1)->text(), "78.00");  // pasted, not yet stored: kept
            MenuItem(d, "MiClearAllSeries")->trigger();
            EXPECT_EQ(third->item(0, 1)->text(), "");
            EXPECT_EQ(Control<QLabel>(d, "LbFile")->text(), "No Knife-Edge Data");
            // Shown explicitly so that the Escape key goes to a visible dialog. Escape must end it
            // as Cancel does.
            d.show();
            PressKey(&d, Qt::Key_Escape);
        },
        mrCancel);
    EXPECT_FALSE(ExecuteSinnottMirrorProfilDlg());
    // Clear All took effect at once; Cancel does not bring the series back.
    EXPECT_FALSE(SerieHasData(1) || SerieHasData(2));
}

TEST_F(ReductionWidgets, TheWindowsSettingsRunTheDialogAndItsTextListsTheProfiles)
{
    LoadExampleMirrorSeries();
    Cfg.ShowDlg = false;
    ShowSinnottMirrorProfil();
    Settle();
    TFrmAnalysis* form = AnalysisWindows().back();
    // Empties the call log, so that the comparison below sees just what Settings causes.
    TestUi().Reset();
    WhenShown([](QDialog& d) { Control<QPushButton>(d, "BtOk")->click(); }, mrOk);
    // ShowDlg is still off here: it governs the opening of the window, while the Settings item
    // runs the dialog regardless.
    Item(form, "MiSettings")->trigger();
    Settle();
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmSinnottMirrorProfilDlg"});
    Item(form, "MiShowAsText")->trigger();
    Settle();
    // The text viewer is not an analysis window, so it is looked for among all forms of the
    // application. With several open, the last one in the list wins.
    TFrmTextViewer* viewer = nullptr;
    for (QWidget* w : ApplicationForms())
        if (auto* v = qobject_cast<TFrmTextViewer*>(w)) viewer = v;
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->windowTitle().startsWith(" Mirror Real Profile by Sinnott")) << viewer->windowTitle().toStdString();
    auto* memo = viewer->findChild<QPlainTextEdit*>();
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->toPlainText().contains("Zone     Serie 2"));
}

// The dialog on its two kinds of tab and the window on the example series,
// for a look.
TEST_F(ReductionWidgets, PicturesOfTheDialogAndTheWindow)
{
    // The state is set up in the globals directly, including the file name for the dialog's label,
    // so the pictures do not depend on the Example button.
    LoadExampleMirrorSeries();
    Globals.LightSourceMode = 1;
    Cfg.SMRPSrcType = 1;
    Globals.MirrorDataFile = "Temporary Example";
    Globals.SMRPTitle = "200 mm f/6 example";
    WhenShown(
        [&](QDialog& d) {
            d.show();
            editorfixture::Shoot(d, "viron_readings_mirror.png");
            Control<QTabWidget>(d, "PageControl")->setCurrentIndex(1);
            editorfixture::Shoot(d, "viron_readings_serie1.png");
            Control<QPushButton>(d, "BtOk")->click();
        },
        mrOk);
    ASSERT_TRUE(ExecuteSinnottMirrorProfilDlg());
    ShowSinnottMirrorProfil();
    Settle();
    TFrmAnalysis* form = AnalysisWindows().back();
    form->show();
    Settle();
    editorfixture::Shoot(*form, "viron_sinnott_window.png");
    // The size is that of the picture inside the window, not of the window with its frame and
    // menu.
    EXPECT_EQ(form->Window().Sizes().Picture, (TPictureSize{512, 385}));
    // The grid, a fixed scale and the diffraction limit, on a larger picture.
    Cfg.SMRPShowGrid = true;
    // These are changed behind the open window's back. They are set before the size command, so
    // that the picture drawn at 800 x 600 already shows them.
    Cfg.SMRPGridType = 2;
    Cfg.SMRPScale = 0.5f;
    Globals.SMRPShowLimit = true;
    Item(form, "Mi800x600")->trigger();
    Settle();
    editorfixture::Shoot(*form, "viron_sinnott_grid.png");
    EXPECT_EQ(form->Window().Sizes().Picture, (TPictureSize{800, 600}));

    // The Millies-Lacroix binding has the graph type list besides.
    WhenShown(
        [&](QDialog& d) {
            d.show();
            // The counterpart of the Sinnott dialog, where the same lookup must find nothing.
            EXPECT_NE(d.findChild<QComboBox*>("ComboGraph"), nullptr);
            editorfixture::Shoot(d, "viron_readings_graphtype.png");
        },
        mrCancel);
    // The handler above presses no button, so the dialog has to end as cancelled and the call
    // returns false.
    EXPECT_FALSE(ExecuteReadingsDlg(TReduction::MilliesLacroix));
}

// The other three reductions on the example series, for a look: the
// Millies-Lacroix approach in both graph types, Maksutov and Texereau.
TEST_F(ReductionWidgets, PicturesOfTheOtherReductions)
{
    LoadExampleMirrorSeries();
    Globals.LightSourceMode = 1;
    Cfg.LambdaSrc = 555;
    Cfg.ShowDlg = false;
    Globals.MLGATitle = Globals.MMRPTitle = Globals.TMRPTitle = "200 mm f/6 example";
    Globals.MMRPShowLimit = Globals.TMRPShowLimit = true;
    Cfg.MMRPScale = Cfg.TMRPScale = 0.3f;
    // One row per picture: the function that opens the window, the graph type and the file to
    // write. The first two rows call the same function and differ only in the graph type.
    const struct {
        void (*Show)();
        uint8_t GraphApproach;
        const char* File;
    } shots[] = {{ShowMLGraphApproach, 0, "viron_mlga_std.png"},
                 {ShowMLGraphApproach, 1, "viron_mlga_corr.png"},
                 {ShowMaksutovMirrorProfil, 0, "viron_maksutov_window.png"},
                 {ShowTexereauMirrorProfil, 0, "viron_texereau_window.png"}};
    for (const auto& shot : shots) {
        // Must be written before Show, since the window is opened without a dialog and takes its
        // graph type from the settings.
        Cfg.GraphApproach = shot.GraphApproach;
        shot.Show();
        Settle();
        // The windows of the earlier rounds are not closed in between, so the one just opened is
        // the last in the list.
        TFrmAnalysis* form = AnalysisWindows().back();
        form->show();
        Settle();
        // The file name is added to the message because all rounds share this line.
        EXPECT_EQ(form->Window().Sizes().Picture, (TPictureSize{512, 385})) << shot.File;
        editorfixture::Shoot(*form, shot.File);
    }
}

}  // namespace
