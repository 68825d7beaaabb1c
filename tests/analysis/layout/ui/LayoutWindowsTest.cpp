// The 2D layout window on the analysis frame and its settings dialog as
// widgets: the Analysis menu's road to them, the picture against the
// trace of the window's design copy, the keys, the read-out, and the
// dialog's flows (OK, Cancel, Restore, Save and Load).
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <set>

#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "analysis/layout/LayoutFixtures.h"
#include "analysis/layout/Opt2DLayout.h"
#include "analysis/layout/Opt2DLayoutWindow.h"
#include "analysis/layout/ui/Opt2DLayoutDlg.h"
#include "analysis/layout/ui/Opt2DLayoutWindow.h"
#include "app/controls/ui/NumEdit.h"
#include "app/ui/UiTestKeys.h"
#include "config/SettingsRecords.h"
#include "core/SelectionSlots.h"
#include "graphics/RecordingCanvas.h"
#include "optics/common/Selection.h"

namespace {

using namespace framewidget;

// Drives the 2D layout window and its settings dialog through menu, keys, pointer and controls,
// and checks the global settings, the captions and the drawn lines. The tests share Cfg, the
// surface range in Globals, the field and wavelength selection and the dialog's saved record,
// which SetUp copies and TearDown puts back. The main window's design is what the dialog works on,
// while an open window draws a copy of its own. For a dialog, WhenShown is given the actions and
// the answer before the call that runs it.
class LayoutWindows : public FrameWidgetTest {
protected:
    // The start values matter to the tests: 5 rays for the key steps and the ray count, a scale of
    // 0 for the first Right key, and ShowDlg off so that OpenLayout gets a window without a
    // dialog.
    void SetUp() override
    {
        FrameWidgetTest::SetUp();
        saved_ = Cfg;
        savedFirst_ = Globals.FirstSurface;
        savedLast_ = Globals.LastSurface;
        // The dialog's Save button writes to this record at once, even if the dialog is then
        // cancelled, so it has to be put back like the settings.
        savedRec_ = SettingsRecs.Analysis.Opt2DLayout;
        savedSelection_ = Selection;
        Selection.AnalysisFLD[Opt2DLayoutSlot] = SelectAll;
        Selection.AnalysisWL[Opt2DLayoutSlot] = SelectAll;
        Cfg.ShowDlg = false;
        Cfg.Nr = 5;
        Cfg.OZScale = 0;  // automatic: the whole system in the plot area
        Cfg.ShowRays = Cfg.ShowElements = true;
    }
    // The globals are restored after the base's teardown, so changes made to them while it runs
    // don't reach the next test.
    void TearDown() override
    {
        FrameWidgetTest::TearDown();
        Cfg = saved_;
        Globals.FirstSurface = savedFirst_;
        Globals.LastSurface = savedLast_;
        SettingsRecs.Analysis.Opt2DLayout = savedRec_;
        Selection = savedSelection_;
    }
    // The main window's design, which the dialog changes. The copy that an open window draws comes
    // from TAnalysisWindow::Design instead.
    TDsgDataObj& Design() { return main_->CurrentDesign(); }
    // Needs Cfg.ShowDlg off, as SetUp leaves it. The newest window is the last in the list, so
    // this also works with others open.
    static TFrmAnalysis* OpenLayout()
    {
        ShowOpt2DLayout();
        Settle();
        return AnalysisWindows().back();
    }

    TConfig saved_;
    int32_t savedFirst_ = 0, savedLast_ = 0;
    TOpt2DLayoutRec savedRec_;
    TSelectionSlots savedSelection_;
};

TEST_F(LayoutWindows, TheAnalysisMenuOpensTheDialogAndTheWindow)
{
    // With ShowDlg off the window opens at once and the prepared Cancel is not used, hence the
    // empty call log. With it on, the answer decides: Cancel opens nothing, OK opens the window.
    const struct {
        bool ShowDlg;
        int Answer;
        TLog Calls;
        bool Window;
    } cases[] = {
        {false, mrCancel, {}, true},
        {true, mrCancel, {"RunModal FrmOpt2DLayoutDlg"}, false},
        {true, mrOk, {"RunModal FrmOpt2DLayoutDlg"}, true},
    };
    for (const auto& c : cases) {
        Cfg.ShowDlg = c.ShowDlg;
        // Clears the calls of the previous row; it comes before the answer is set so that it can't
        // wipe that out.
        TestUi().Reset();
        TestUi().ModalResults = {c.Answer};
        main_->findChild<QAction*>("MiOpt2DLayout")->trigger();
        Settle();
        EXPECT_EQ(TestUi().Calls, c.Calls) << c.ShowDlg << c.Answer;
        // An ASSERT, because the block below takes element 0 of the list.
        ASSERT_EQ(AnalysisWindows().size(), c.Window ? 1u : 0u) << c.ShowDlg << c.Answer;
        if (c.Window) {
            TFrmAnalysis* form = AnalysisWindows()[0];
            EXPECT_EQ(form->objectName(), "FrmOpt2DLayout");
            EXPECT_EQ(form->windowTitle(), " Optical 2D Layout 1");
            EXPECT_EQ(WindowMenuItems()[3], "Optical 2D Layout 1");
            // The window's own Tools items: Toolbar checked and disabled, Key Control off.
            QAction* toolbar = Item(form, "MiToolbar");
            ASSERT_NE(toolbar, nullptr);
            EXPECT_TRUE(toolbar->isChecked());
            EXPECT_FALSE(toolbar->isEnabled());
            EXPECT_FALSE(Item(form, "MiKeyControl")->isChecked());
            EXPECT_EQ(Item(form, "MiSettings")->shortcut().toString(), "Ctrl+S");
            // Opening the window also sets the surface range to the whole system, from 1 to the
            // last surface.
            EXPECT_EQ(Globals.FirstSurface, 1);
            EXPECT_EQ(Globals.LastSurface, Design().Surfaces.Count() - 1);
            EXPECT_TRUE(Item(form, "MiShowCursor")->isChecked());
        }
        // Every row expects the caption to end in 1 and counts windows from none, so the window of
        // this row must be gone before the next.
        main_->MiCloseAllClick();
        Settle();
    }
}

// The window's picture: every traced ray of the design copy where the
// trace puts it.
TEST_F(LayoutWindows, ThePictureDrawsTheRaysWhereTheTracePutsThem)
{
    TFrmAnalysis* form = OpenLayout();
    TAnalysisWindow& window = form->Window();
    const TPictureSize size = window.Sizes().Picture;
    // Has the size of the window's own picture, so that the pixel positions computed below can be
    // compared with the logged ones exactly.
    RecordingCanvas canvas(size.Width, size.Height);
    window.DrawPlot(canvas);
    std::set<TSegment> drawn;
    // Colours are dropped here; the test is about where the rays lie.
    for (const TColoredSegment& line : LoggedLines(canvas.Log)) drawn.insert(line.S);

    // The rays are traced through the window's copy, since that is the design the picture was
    // drawn from.
    TDsgDataObj& copy = window.Design();
    TPantoGraph plot = PlotterPlotView(canvas, window.Descriptor());
    // Uses the same scale setting as the window, here 0 for automatic. Another extent would shift
    // every expected pixel.
    const TLayout2DExtent e = Layout2DExtent(copy, Cfg.OZScale);
    plot.SetWindow(e.XMin, e.XMax, e.YMin, e.YMax);
    const std::vector<TSectionCurve> rays = SectionRays(copy, 1, copy.Surfaces.Count() - 1);
    // Three fields, three wavelengths, five rays each.
    ASSERT_EQ(rays.size(), 45u);
    for (const TSectionCurve& ray : rays) {
        for (size_t i = 1; i < ray.Points.size(); ++i) {
            const TPoint a = PixelOf(plot, ray.Points[i - 1].Z, ray.Points[i - 1].Y);
            const TPoint b = PixelOf(plot, ray.Points[i].Z, ray.Points[i].Y);
            // Both ends round to the same pixel, so there is no visible line to look for.
            if (a.X == b.X && a.Y == b.Y) continue;
            // Works one way only: each traced segment must be among the drawn lines, but other
            // lines, such as those of the lenses, may be there as well.
            EXPECT_TRUE(drawn.count({a, b})) << "ray segment " << i;
        }
    }
}

TEST_F(LayoutWindows, TheHiddenCopyDrawsAtTheDesignedSize)
{
    // No window is opened beforehand, and none may be left in the list afterwards.
    CopyOpt2DLayoutToClipboard();
    EXPECT_EQ(TestUi().Calls, TLog{"SetClipboardPicture 512x385"});
    EXPECT_TRUE(AnalysisWindows().empty());
}

TEST_F(LayoutWindows, KeysActOnlyWithKeyControlAndTheReadoutFollowsThePointer)
{
    TFrmAnalysis* form = OpenLayout();
    form->show();
    Settle();
    TAnalysisWindow& window = form->Window();
    window.KeyDown(TPlotKey::Insert);
    EXPECT_EQ(Cfg.Nr, 5) << "Key Control is off";
    Item(form, "MiKeyControl")->trigger();
    // Each row starts from the result of the one before. The scale goes from 0 to 0.15, to 0.3 and
    // back to 0.15, compared with a tolerance because the steps are added in floating point. The
    // second R must undo the first.
    const struct {
        TPlotKey Key;
        std::function<bool()> Done;
    } keys[] = {
        {TPlotKey::Insert, [] { return Cfg.Nr == 6; }},
        {TPlotKey::Delete, [] { return Cfg.Nr == 5; }},
        {TPlotKey::LetterR, [] { return !Cfg.ShowRays; }},
        {TPlotKey::LetterR, [] { return Cfg.ShowRays; }},
        {TPlotKey::Right, [] { return std::fabs(Cfg.OZScale - 0.15f) < 1e-6f; }},
        {TPlotKey::Right, [] { return std::fabs(Cfg.OZScale - 0.3f) < 1e-6f; }},
        {TPlotKey::Left, [] { return std::fabs(Cfg.OZScale - 0.15f) < 1e-6f; }},
        {TPlotKey::LetterX, [] { return Cfg.DrwPlane == 1; }},
        {TPlotKey::Home, [] { return Cfg.Nr == 10 && Cfg.OYScale == 0.5f && Cfg.OptLayout2D == 2; }},
    };
    for (const auto& k : keys) {
        window.KeyDown(k.Key);
        EXPECT_TRUE(k.Done()) << static_cast<int>(k.Key);
    }
    window.KeyDown(TPlotKey::Left);
    EXPECT_FLOAT_EQ(Cfg.OZScale, 0.85f) << "from the 1 of Home";
    // A step down of 0.15 would give -0.05, so the key must leave the scale at 0.1.
    Cfg.OZScale = 0.1f;
    window.KeyDown(TPlotKey::Left);
    EXPECT_FLOAT_EQ(Cfg.OZScale, 0.1f) << "a scale that would not stay above 0 is undone";
    // One ray is the lower limit, and Delete must not go below it.
    Cfg.Nr = 1;
    window.KeyDown(TPlotKey::Delete);
    EXPECT_EQ(Cfg.Nr, 1);

    // Over the plot area the Z and Y of the pointer, beside it the caption alone;
    // a window opened with the setting ShowCursor off starts without.
    TPlotImage* image = form->Image();
    const TPictureSize size = window.Sizes().Picture;
    // Half the width and a third of the height lie inside the plot area; the second position, near
    // the bottom left corner, lies outside it.
    SendMouse(image, QEvent::MouseMove, {size.Width / 2, size.Height / 3}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(form->windowTitle().startsWith(" Optical 2D Layout 1    Z=")) << form->windowTitle().toStdString();
    EXPECT_TRUE(form->windowTitle().contains("   Y="));
    SendMouse(image, QEvent::MouseMove, {2, size.Height - 3}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(form->windowTitle(), " Optical 2D Layout 1");
    Cfg.ShowCursor = false;
    // Opens a second window, because the setting is read when a window opens.
    EXPECT_FALSE(Item(OpenLayout(), "MiShowCursor")->isChecked());
}

TEST_F(LayoutWindows, TheDialogShowsTheSettingsAndOkStoresThem)
{
    Globals.FirstSurface = 1;
    Globals.LastSurface = 0;  // 0: the last list entry, the image surface
    Cfg.OL2DColorBy = 1;
    const int n = Design().Surfaces.Count();
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "2D Optical Layout Settings");
            QComboBox* first = Control<QComboBox>(d, "ComboFs");
            QComboBox* last = Control<QComboBox>(d, "ComboLs");
            // Surface 0 is not offered, so n surfaces give n - 1 entries and entry i stands for
            // surface i + 1. The last surface, n - 1, is therefore at index n - 2.
            EXPECT_EQ(first->count(), n - 1);
            EXPECT_EQ(first->currentText(), "1");
            EXPECT_EQ(last->currentIndex(), n - 2);
            EXPECT_EQ(Control<QComboBox>(d, "ComboColorBy")->currentText(), "Wavelength");
            EXPECT_EQ(Control<QComboBox>(d, "ComboFLD")->currentText(), "All");
            EXPECT_EQ(Control<QSpinBox>(d, "EdNr")->value(), 5);
            // Index 2 is surface 3, the number expected in Globals after OK.
            first->setCurrentIndex(2);
            Control<QSpinBox>(d, "EdNr")->setValue(9);
            // Index 0 is the first field, not All.
            Control<QComboBox>(d, "ComboFLD")->setCurrentIndex(0);
            Control<TNumberEdit>(d, "EdScale")->SetValue(0.5);
            Control<QCheckBox>(d, "CbShowRays")->setChecked(false);
            d.show();
            PressKey(&d, Qt::Key_F10);
        },
        mrOk);
    EXPECT_TRUE(ExecuteOpt2DLayoutDlg(Design()));
    EXPECT_EQ(Globals.FirstSurface, 3);
    EXPECT_EQ(Globals.LastSurface, n - 1);
    EXPECT_EQ(Cfg.Nr, 9);
    EXPECT_FLOAT_EQ(Cfg.OZScale, 0.5f);
    EXPECT_FALSE(Cfg.ShowRays);
    // The field choice goes two ways: into the Active flags of the design's fields and into the
    // selection slot checked below.
    EXPECT_TRUE(Design().Fields.GetItem(0)->Active);
    EXPECT_FALSE(Design().Fields.GetItem(1)->Active) << "the first field alone";
    EXPECT_NE(Selection.AnalysisFLD[Opt2DLayoutSlot], SelectAll);
}

TEST_F(LayoutWindows, CancelLeavesTheDesignAndTheSettingsAsTheyWere)
{
    const TConfig before = Cfg;
    WhenShown(
        [](QDialog& d) {
            // Both changes are made in the controls alone; with Cancel neither the ray number nor
            // the field flags may follow them.
            Control<QSpinBox>(d, "EdNr")->setValue(99);
            Control<QComboBox>(d, "ComboFLD")->setCurrentIndex(0);
        },
        mrCancel);
    EXPECT_FALSE(ExecuteOpt2DLayoutDlg(Design()));
    EXPECT_EQ(Cfg.Nr, before.Nr);
    for (int f = 0; f < Design().Fields.Count(); ++f) EXPECT_TRUE(Design().Fields.GetItem(f)->Active) << f;
    EXPECT_EQ(Selection.AnalysisFLD[Opt2DLayoutSlot], SelectAll);
}

TEST_F(LayoutWindows, RestoreSaveAndLoadOfTheDialog)
{
    const int n = Design().Surfaces.Count();
    WhenShown(
        [&](QDialog& d) {
            auto* dlg = static_cast<TFrmOpt2DLayoutDlg*>(&d);
            // These three values differ from what Restore sets, so the checks below show which
            // controls it resets and which it leaves.
            Control<QSpinBox>(d, "EdNr")->setValue(3);
            Control<QComboBox>(d, "ComboLs")->setCurrentIndex(1);
            Control<QCheckBox>(d, "CbShowElements")->setChecked(false);
            dlg->BtRestoreClick();
            EXPECT_EQ(Control<QSpinBox>(d, "EdNr")->value(), 10);
            EXPECT_EQ(Control<QComboBox>(d, "ComboLs")->currentIndex(), n - 2) << "the image surface";
            EXPECT_FALSE(Control<QCheckBox>(d, "CbShowElements")->isChecked()) << "kept by Restore";
            EXPECT_TRUE(Control<QCheckBox>(d, "CbSolidLens")->isChecked());
            Control<QSpinBox>(d, "EdNr")->setValue(7);
            Control<QComboBox>(d, "ComboFs")->setCurrentIndex(1);
            dlg->BtSaveClick();
            EXPECT_TRUE(dlg->BtLoad()->isEnabled());
            // Moves both controls away from the saved 7 and 1, so that finding them again can only
            // be the work of Load.
            Control<QSpinBox>(d, "EdNr")->setValue(2);
            Control<QComboBox>(d, "ComboFs")->setCurrentIndex(0);
            dlg->BtLoadClick();
            EXPECT_EQ(Control<QSpinBox>(d, "EdNr")->value(), 7);
            EXPECT_EQ(Control<QComboBox>(d, "ComboFs")->currentIndex(), 1);
        },
        mrCancel);
    // Cancel discards the dialog's settings but not the saved record, which the next two checks
    // still find filled.
    EXPECT_FALSE(ExecuteOpt2DLayoutDlg(Design()));
    EXPECT_EQ(SettingsRecs.Analysis.Opt2DLayout.EdNr, 7);
    // The control stood at index 1, which is surface 2.
    EXPECT_EQ(SettingsRecs.Analysis.Opt2DLayout.ComboFs, 2) << "surface numbers are stored";
}

}  // namespace
