// The widget of the analysis-window frame, on the small test window and on
// the detail spot diagram, as the program opens them on the Cooke triplet:
// numbers and Window-menu items, the menus of the descriptor, the fit and
// size rules through the scroll box (drawn after the layout of a size change), Lock, Update and Duplicate against
// the global design, refresh messages delivered through the window list,
// keys ahead of the scroll box, pointer, drag and double-click, the close
// that waits for a drawing, the animation's GIF and its focus after a
// failure, minimising, and the hidden copy; and a canvas window: its fixed
// picture that no resize refits, its ruler under both policies and Black
// Background painted again without a computation.
#include <QCheckBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>

#include "analysis/frame/RefreshRouting.h"
#include "analysis/frame/TestCanvasWindow.h"
#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "analysis/frame/ui/KeyPreviewDlg.h"
#include "analysis/spot/DetailSD.h"
#include "analysis/spot/ui/DetailSDWindow.h"
#include "app/MainCommands.h"
#include "app/forms/ui/TextViewer.h"
#include "app/ui/UiTestKeys.h"
#include "core/DsgDataObj.h"
#include "platform/RasterCanvas.h"

namespace {

using namespace framewidget;
namespace fs = std::filesystem;

class FrmAnalysis : public FrameWidgetTest {};

TEST_F(FrmAnalysis, OpensNumberedWithTheMenusOfItsDescriptorAndItsWindowMenuItem)
{
    TFrmAnalysis* first = Open(TestKind);
    TFrmAnalysis* second = Open(TestKind);
    EXPECT_EQ(first->objectName(), "FrmTestPlot");
    EXPECT_EQ(second->objectName(), "FrmTestPlot_1");
    EXPECT_EQ(first->windowTitle(), " Test Plot 1");
    EXPECT_EQ(second->windowTitle(), " Test Plot 2");
    // The newer window's item stands at index 3, above the older one.
    const std::vector<QString> items = WindowMenuItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[3], "Test Plot 2");
    EXPECT_EQ(items[4], "Test Plot 1");

    // The menu bar of the descriptor: menus, the Update command on the bar.
    QStringList bar;
    for (QAction* a : first->menuBar()->actions()) bar << a->objectName();
    EXPECT_EQ(bar, QStringList({"MiOptions", "MiTools", "MiUpdate", "MiWindow", "MiZoom"}));
    EXPECT_EQ(Item(first, "MiSettings")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(Item(first, "MiAnimate")->text(), "&Animation...") << "the descriptor's edit";
    EXPECT_EQ(Item(first, "MiExportToExcel")->shortcut(), QKeySequence("Ctrl+E"));
    EXPECT_TRUE(Item(first, "LnOptions")->isSeparator());
    EXPECT_NE(first->findChild<QMenu*>("MiSizeMenu"), nullptr);
    EXPECT_TRUE(Item(first, "MiKeyControl")->isChecked());
    EXPECT_TRUE(Item(first, "MiShowCursor")->isChecked());
    EXPECT_FALSE(Item(first, "MiLock")->isChecked());
    EXPECT_EQ(Item(first, "MiLock")->statusTip(), "Dissable window update");

    // Drawn once, at its first sizing, in the scroll box of the designed picture.
    EXPECT_EQ(Plot(first).Drawings, 1);
    EXPECT_EQ(first->Image()->size(), QSize(512, 385));
    EXPECT_EQ(first->ScrollBox()->size(), QSize(512, 385));

    // Its item brings it forward and is the one checked.
    main_->MiWindow()->actions()[4]->trigger();
    EXPECT_TRUE(main_->MiWindow()->actions()[4]->isChecked());
    EXPECT_FALSE(main_->MiWindow()->actions()[3]->isChecked());

    // Closed, it frees itself and its item.
    QPointer<TFrmAnalysis> gone = first;
    first->close();
    Settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(WindowMenuItems().size(), 4u);
    EXPECT_EQ(WindowMenuItems()[3], "Test Plot 2");
}

TEST_F(FrmAnalysis, ThePictureFitsItsScrollBoxUntilZoomedAndTheSizeItemsSetIt)
{
    TFrmAnalysis* form = Open(TestKind);
    const struct {
        QSize Box, Picture;
    } fits[] = {
        {{600, 400}, {532, 400}},
        {{400, 600}, {400, 264}},
        {{800, 300}, {399, 300}},
        {{450, 450}, {450, 297}},
    };
    for (const auto& f : fits) {
        SizeBox(form, f.Box.width(), f.Box.height());
        EXPECT_EQ(form->Image()->size(), f.Picture) << f.Box.width() << " x " << f.Box.height();
    }

    const struct {
        const char* Item;
        QSize Picture;
    } sizes[] = {{"Mi640x480", {640, 480}}, {"Mi1024x768", {1024, 768}}, {"MiDefault", {512, 385}}};
    for (const auto& s : sizes) {
        Item(form, s.Item)->trigger();
        Settle();
        EXPECT_EQ(form->Image()->size(), s.Picture) << s.Item;
        EXPECT_EQ(form->ScrollBox()->size(), s.Picture) << s.Item << ": the box as large as the picture";
        EXPECT_EQ(form->width(), s.Picture.width()) << s.Item;
    }

    // Zoomed, the picture keeps its size until Unzoom fits it again.
    Item(form, "MiZoomIn")->trigger();
    EXPECT_EQ(form->Image()->size(), QSize(612, 485));
    const int drawings = Plot(form).Drawings;
    SizeBox(form, 600, 400);
    EXPECT_EQ(form->Image()->size(), QSize(612, 485));
    EXPECT_EQ(Plot(form).Drawings, drawings);
    Item(form, "MiUnzoom")->trigger();
    EXPECT_EQ(form->Image()->size(), QSize(532, 400));
}

TEST_F(FrmAnalysis, ASizeChangeDrawsOnceTheLayoutHasEndedNotInsideIt)
{
    TFrmAnalysis* form = Open(TestKind);
    SizeBox(form, 600, 400);
    const int drawings = Plot(form).Drawings;
    bool resizing = false;
    int pumpsInside = 0;
    TestUi().OnProcessMessages = [&] { pumpsInside += resizing; };
    const QSize around = form->size() - form->ScrollBox()->size();
    resizing = true;
    form->resize(QSize(400, 600) + around);
    form->resize(QSize(450, 450) + around);
    resizing = false;
    EXPECT_EQ(pumpsInside, 0) << "the drawing's pumps would run inside Qt's layout";
    EXPECT_EQ(Plot(form).Drawings, drawings);
    Settle();
    EXPECT_EQ(Plot(form).Drawings, drawings + 1) << "one drawing for both changes";
    EXPECT_EQ(form->Image()->size(), QSize(450, 297));
}

TEST_F(FrmAnalysis, LockDisablesItsMenusAndTheRefreshButNeitherSizeNorCursor)
{
    TFrmAnalysis* form = Open(TestKind);
    Item(form, "MiLock")->trigger();
    EXPECT_TRUE(Item(form, "MiLock")->isChecked());
    for (const char* name : {"MiOptions", "MiSettings", "MiPrint", "MiTools", "MiAnimate", "MiUpdate", "MiZoom",
                             "MiZoomIn", "MiBlackBkgr", "MiDuplicate"})
        EXPECT_FALSE(Item(form, name)->isEnabled()) << name;
    for (const char* name : {"MiWindow", "MiShowCursor", "MiLock", "MiSize", "Mi640x480"})
        EXPECT_TRUE(Item(form, name)->isEnabled()) << name;

    const int drawings = Plot(form).Drawings;
    PostRefreshMessage(WmUser + 0x08);
    Settle();
    EXPECT_EQ(Plot(form).Drawings, drawings) << "locked";
    Item(form, "MiLock")->trigger();
    EXPECT_TRUE(Item(form, "MiSettings")->isEnabled());
    PostRefreshMessage(WmUser + 0x08);
    Settle();
    EXPECT_EQ(Plot(form).Drawings, drawings + 1);
}

TEST_F(FrmAnalysis, RefreshNumbersReachOnlyTheWindowsThatAnswerThem)
{
    TFrmAnalysis* plot = Open(TestKind);
    TFrmAnalysis* other = Open(OtherKind);
    ShowDetailSD();
    Settle();
    TFrmAnalysis* spots = AnalysisWindows().back();
    ASSERT_EQ(spots->objectName(), "FrmDetailSD");

    const struct {
        int Message;
        int Plot, Other;
        bool Spots;
    } cases[] = {
        {WmUser + 0x08, 1, 0, true},
        {WmUser + 0x0F, 0, 1, false},
        {WmUser + 0x10, 0, 0, false},
    };
    for (const auto& c : cases) {
        const int p = Plot(plot).Drawings, o = Plot(other).Drawings;
        const qint64 spotPicture = spots->Image()->Picture().cacheKey();
        PostRefreshMessage(c.Message);
        EXPECT_EQ(Plot(plot).Drawings, p) << "delivered queued, not at once";
        Settle();
        EXPECT_EQ(Plot(plot).Drawings - p, c.Plot) << c.Message;
        EXPECT_EQ(Plot(other).Drawings - o, c.Other) << c.Message;
        EXPECT_EQ(spots->Image()->Picture().cacheKey() != spotPicture, c.Spots) << c.Message;
    }
}

TEST_F(FrmAnalysis, SettingsWorkOnTheCopyUpdateRecopiesAndDuplicateTakesTheGlobalDesign)
{
    TFrmAnalysis* form = Open(TestKind);
    const std::string title = main_->CurrentDesign().Title;
    ASSERT_EQ(Plot(form).DrawnTitles.back(), title);

    // A double-click on the picture is Settings, on the window's copy.
    DialogAnswer = true;
    SendMouse(form->Image(), QEvent::MouseButtonDblClick, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(DialogLog, TLog{title});
    EXPECT_EQ(Plot(form).DrawnTitles.back(), "From the dialog");
    EXPECT_EQ(main_->CurrentDesign().Title, title) << "the global design is not the window's";

    main_->CurrentDesign().Title = "Changed globally";
    Item(form, "MiDuplicate")->trigger();
    Settle();
    ASSERT_EQ(AnalysisWindows().size(), 2u);
    TFrmAnalysis* twin = AnalysisWindows().back();
    EXPECT_EQ(twin->windowTitle(), " Test Plot 2");
    EXPECT_EQ(Plot(twin).DrawnTitles.front(), "Changed globally");
    EXPECT_EQ(Plot(form).DrawnTitles.back(), "From the dialog");

    Item(form, "MiUpdate")->trigger();
    EXPECT_EQ(Plot(form).DrawnTitles.back(), "Changed globally");
}

TEST_F(FrmAnalysis, KeysReachTheWindowBeforeTheScrollBox)
{
    TFrmAnalysis* form = Open(TestKind);
    // Zoomed twice the picture outgrows its box: the box could scroll.
    Item(form, "MiZoomIn")->trigger();
    Item(form, "MiZoomIn")->trigger();
    form->ScrollBox()->setFocus();
    QScrollBar* bar = form->ScrollBox()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(0);
    for (int key : {Qt::Key_Right, Qt::Key_End, Qt::Key_PageDown}) PressKey(form, key);
    EXPECT_EQ(bar->value(), 0) << "the scroll box never saw the keys";

    const int drawings = Plot(form).Drawings;
    PressKey(form, Qt::Key_Up);
    EXPECT_EQ(Plot(form).Ups, 1);
    EXPECT_EQ(Plot(form).Drawings, drawings + 1);

    Item(form, "MiKeyControl")->trigger();
    EXPECT_FALSE(Item(form, "MiKeyControl")->isChecked());
    PressKey(form, Qt::Key_Up);
    PressKey(form, Qt::Key_Escape);
    EXPECT_EQ(Plot(form).Ups, 1);
    EXPECT_TRUE(form->isVisible());

    Item(form, "MiKeyControl")->trigger();
    QPointer<TFrmAnalysis> window = form;
    PressKey(form, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(window.isNull()) << "Esc closes";
}

TEST_F(FrmAnalysis, ACloseDuringADrawingWaitsForItsEndAndThenAsks)
{
    Cfg.ShowCloseQueryDlg = true;
    TFrmAnalysis* form = Open(TestKind);
    QPointer<TFrmAnalysis> window = form;
    bool asked = false;
    TestUi().OnProcessMessages = [&] {
        if (asked) return;
        asked = true;
        form->close();
        EXPECT_TRUE(form->isVisible()) << "the drawing is under way";
        EXPECT_TRUE(TestUi().Calls.empty()) << "no question before the drawing ends";
    };
    TestUi().MessageResults = {mrYes};
    Item(form, "MiUpdate")->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(TestUi().Calls, TLog{"MessageBox YesNo [ Confirmation] Close window?"});
    Settle();
    EXPECT_TRUE(window.isNull());

    // Close All during a drawing: the window closes after it, unasked.
    form = Open(TestKind);
    window = form;
    asked = false;
    TestUi().Reset();
    TestUi().OnProcessMessages = [&] {
        if (asked) return;
        asked = true;
        main_->MiCloseAllClick();
        EXPECT_TRUE(form->isVisible());
    };
    Item(form, "MiUpdate")->trigger();
    EXPECT_TRUE(TestUi().Calls.empty()) << "Close All asks nothing";
    Settle();
    EXPECT_TRUE(window.isNull());
}

TEST_F(FrmAnalysis, TheAnimationWritesItsGifAndGivesTheFocusBackAfterAFailure)
{
    TFrmAnalysis* form = Open(TestKind);
    Globals.AnimDest = 2;
    Globals.AnimFocusRange = 0.2f;
    Globals.AnimFocusStep = 0.1f;
    Globals.AnimDelay = 250;
    Cfg.Pause = 1;
    Globals.DsgFileName = "CookeTriplet.dsg";
    TestUi().ModalResults = {mrOk};
    // The pause between frames waits for the clock.
    TestUi().OnProcessMessages = [] { TestUi().Tick += 10; };
    const double f0 = form->Window().Design().GetBFL();
    const int drawings = Plot(form).Drawings;
    Item(form, "MiAnimate")->trigger();
    EXPECT_EQ(TestUi().Calls.front(), "RunModal FrmAnimFocusDlg");
    EXPECT_EQ(Plot(form).Drawings - drawings, 5 + 1) << "five frames and the picture at F0";
    EXPECT_DOUBLE_EQ(form->Window().Design().GetBFL(), f0);
    const std::string gif = Cfg.ImagesPath + "Animate Test CookeTriplet.gif";
    QImageReader reader(QString::fromStdString(gif));
    ASSERT_TRUE(reader.canRead()) << gif;
    EXPECT_EQ(reader.imageCount(), 5);
    ASSERT_FALSE(reader.read().isNull());
    EXPECT_EQ(reader.nextImageDelay(), 250) << "milliseconds as the dialog says";
    EXPECT_EQ(form->windowTitle(), " Test Plot 1");

    // The third frame fails: the error is shown, no GIF is written, the
    // window's design has its focus back and its caption.
    fs::remove(gif);
    TestUi().Reset();
    TestUi().ModalResults = {mrOk};
    const int before = Plot(form).Drawings;
    TestUi().OnProcessMessages = [&] {
        TestUi().Tick += 10;
        if (Plot(form).Drawings == before + 3) Plot(form).FailNextDrawing = true;
    };
    Item(form, "MiAnimate")->trigger();
    EXPECT_FALSE(fs::exists(gif));
    EXPECT_DOUBLE_EQ(form->Window().Design().GetBFL(), f0);
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox Error [VIRON] drawing failed");
    EXPECT_EQ(form->windowTitle(), " Test Plot 1");
    EXPECT_FALSE(form->Window().Busy());
}

TEST_F(FrmAnalysis, PointerDragDoubleClickAndPictureCommandsOfTheDetailSpotDiagram)
{
    ShowDetailSD();
    Settle();
    TFrmAnalysis* form = AnalysisWindows().back();
    const auto& spots = static_cast<TDetailSD&>(form->Window());
    TPlotImage* image = form->Image();
    EXPECT_EQ(form->windowTitle(), " Detail Spot Diagram 1");
    ASSERT_EQ(spots.CellValues().size(), 3u);

    // Over the plot area the read-out, beside it the numbered caption.
    SendMouse(image, QEvent::MouseMove, {150, 100}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(form->windowTitle().startsWith(" Detail Spot Diagram 1    dX=")) << form->windowTitle().toStdString();
    EXPECT_TRUE(form->windowTitle().contains(" [mc]   dY="));
    SendMouse(image, QEvent::MouseMove, {2, 380}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(form->windowTitle(), " Detail Spot Diagram 1");

    // A press that moves the drag distance drags the picture.
    TestUi().Reset();
    SendMouse(image, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(image, QEvent::MouseMove, {101, 101}, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(TestUi().Calls.empty());
    SendMouse(image, QEvent::MouseMove, {130, 130}, Qt::NoButton, Qt::LeftButton);
    SendMouse(image, QEvent::MouseButtonRelease, {130, 130}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(TestUi().Calls, TLog{"DragPicture 512x385"});

    // Double-click: its settings dialog on the window's copy.
    TestUi().Reset();
    SendMouse(image, QEvent::MouseButtonDblClick, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmDetailSDDlg"});

    TestUi().Reset();
    Item(form, "MiClipboard")->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"SetClipboardPicture 512x385"});
    TestUi().Reset();
    Item(form, "MiPrint")->trigger();
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    EXPECT_EQ(TestUi().Calls[0].rfind("RunModal", 0), 0u) << "the print preview";
    TestUi().Reset();
    Item(form, "MiSaveGraphicAs")->trigger();
    ASSERT_FALSE(TestUi().Calls.empty());
    EXPECT_EQ(TestUi().Calls[0].rfind("SaveFileDialog", 0), 0u);

    // The 1024 x 768 item of this window.
    Item(form, "Mi1024x768")->trigger();
    EXPECT_EQ(form->Image()->size(), QSize(1026, 786));
}

TEST_F(FrmAnalysis, APictureDrawnForAScreenOfPixelRatioTwoGoesOutAtItsOwnSize)
{
    ShowDetailSD();
    Settle();
    TFrmAnalysis* form = AnalysisWindows().back();
    TPlotImage* image = form->Image();
    // The picture as a screen of device pixel ratio 2 gets it.
    QImage& fine = image->Image();
    fine = QImage(2 * 512, 2 * 385, QImage::Format_RGB32);
    fine.setDevicePixelRatio(2);
    fine.fill(Qt::white);
    {
        RasterCanvas canvas(fine);
        form->Window().DrawPlot(canvas);
    }
    const QImage picture = image->Picture();
    ASSERT_EQ(picture.size(), QSize(512, 385));
    EXPECT_EQ(picture.devicePixelRatio(), 1.0);
    for (int y = 0; y < 385; y += 7)
        for (int x = 0; x < 512; x += 5) ASSERT_EQ(picture.pixel(x, y), fine.pixel(2 * x, 2 * y)) << x << "," << y;
    // Files, the clipboard and drags get it at that size.
    TestUi().Reset();
    Item(form, "MiClipboard")->trigger();
    SendMouse(image, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(image, QEvent::MouseMove, {130, 130}, Qt::NoButton, Qt::LeftButton);
    SendMouse(image, QEvent::MouseButtonRelease, {130, 130}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(TestUi().Calls, (TLog{"SetClipboardPicture 512x385", "DragPicture 512x385"}));
    // The window shows it at its size in picture pixels.
    EXPECT_EQ(image->size(), QSize(512, 385));
}

TEST_F(FrmAnalysis, KeyPreviewExplorerTextAndCsv)
{
    ShowDetailSD();
    Settle();
    TFrmAnalysis* spots = AnalysisWindows().back();
    TestUi().OnModal = [](TModalDialog& dialog) {
        auto* preview = dynamic_cast<TFrmKeyPreviewDlg*>(&dialog);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->size(), QSize(344, 251));
        const QStringList lines = preview->MemoKeyPreview()->toPlainText().split('\n');
        ASSERT_EQ(lines.size(), 12);
        EXPECT_EQ(lines[0], QString(43, '_'));
        EXPECT_EQ(lines[1], QString("Escape    ->  Close window").leftJustified(43));
    };
    Item(spots, "MiKeyPreview")->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmKeyPreviewDlg"});
    TestUi().OnModal = nullptr;

    // Without the Optical Explorer (made by the program block, not by this
    // fixture) the item shows nothing and stays unchecked.
    TestUi().Reset();
    Item(spots, "MiExplorer")->trigger();
    EXPECT_TRUE(TestUi().Calls.empty());
    EXPECT_FALSE(Item(spots, "MiExplorer")->isChecked());

    TFrmAnalysis* plot = Open(TestKind);
    Item(plot, "MiShowAsText")->trigger();
    const TFrmTextViewer* viewer = FindFormByClass<TFrmTextViewer>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->BaseCaption(), " Test Plot 1");
    EXPECT_TRUE(viewer->MemoView()->toPlainText().startsWith("Test Plot\nDrawings 1"));

    const std::string csv = GetProgramFolder() + "plot.csv";
    TestUi().Reset();
    TestUi().FileNames = {csv};
    Item(plot, "MiExportToExcel")->trigger();
    ASSERT_EQ(TestUi().FileDialogs.size(), 1u);
    EXPECT_EQ(TestUi().FileDialogs[0].Title, "Export to MS Excel");
    EXPECT_TRUE(fs::exists(csv));
}

TEST_F(FrmAnalysis, AMinimisedWindowDoesNotRefitUntilRestored)
{
    TFrmAnalysis* form = Open(TestKind);
    form->setWindowState(Qt::WindowMinimized);
    const int drawings = Plot(form).Drawings;
    SizeBox(form, 600, 400);
    EXPECT_EQ(Plot(form).Drawings, drawings);
    form->setWindowState(Qt::WindowNoState);
    SizeBox(form, 400, 600);
    EXPECT_EQ(Plot(form).Drawings, drawings + 1);
    EXPECT_EQ(form->Image()->size(), QSize(400, 264));
}

TEST_F(FrmAnalysis, TheHiddenCopyDrawsWithoutAWindow)
{
    const size_t forms = ApplicationForms().size();
    const size_t items = WindowMenuItems().size();
    CopyDetailSDToClipboard();
    EXPECT_EQ(TestUi().Calls, TLog{"SetClipboardPicture 512x385"});
    const TPixelImage& picture = TestUi().ClipboardPicture;
    int drawn = 0;
    for (uint32_t pixel : picture.Pixels) drawn += (pixel & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_GT(drawn, 1000) << "the spots, boxes and texts";
    EXPECT_EQ(ApplicationForms().size(), forms);
    EXPECT_EQ(WindowMenuItems().size(), items);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName().startsWith("FrmDetailSD") && w->isVisible());
}

// The canvas test window of a ruler policy, as the program opens one.
template <TRulerPolicy Ruler>
const TAnalysisWindowKind& CanvasKind()
{
    static const TWindowDescriptor d = TestCanvasDescriptor(Ruler);
    static const TAnalysisWindowKind kind{
        [](TFrameHost& host) -> std::unique_ptr<TAnalysisWindow> { return std::make_unique<TTestCanvasWindow>(d, host); },
        &TestDialog};
    return kind;
}

TTestCanvasWindow& Canvas(TFrmAnalysis* form) { return static_cast<TTestCanvasWindow&>(form->Window()); }

// The picture's pixels of a colour.
int PixelsOf(const QImage& picture, QRgb color)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) n += (picture.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
    return n;
}

TEST_F(FrmAnalysis, ACanvasWindowKeepsItsPictureCentredAndComputesOnlyWhenAsked)
{
    TFrmAnalysis* form = Open(CanvasKind<TRulerPolicy::RecomputeOnCommand>());
    TTestCanvasWindow& w = Canvas(form);
    EXPECT_EQ(form->windowTitle(), " Test Canvas 1");
    EXPECT_EQ(w.Computations, 1) << "computed once when shown";
    EXPECT_EQ(form->Image()->size(), QSize(640, 420));
    EXPECT_EQ(form->ScrollBox()->size(), QSize(640, 420)) << "the window fits the picture";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);

    // Larger: the picture keeps its size in the middle and is not computed again.
    const qint64 picture = form->Image()->Picture().cacheKey();
    SizeBox(form, 800, 600);
    EXPECT_EQ(form->Image()->size(), QSize(640, 420));
    EXPECT_EQ(form->Image()->geometry().topLeft(), QPoint(80, 90));
    EXPECT_EQ(w.Computations, 1);
    EXPECT_EQ(form->Image()->Picture().cacheKey(), picture);
    SizeBox(form, 300, 200);
    EXPECT_EQ(form->Image()->size(), QSize(640, 420)) << "smaller: scrolled, not refitted";
    EXPECT_EQ(w.Computations, 1);

    // Black Background paints the stored results again, black, and is the setting.
    Item(form, "MiBlackBkgr")->trigger();
    EXPECT_TRUE(Cfg.BlackBkgr);
    EXPECT_EQ(w.Computations, 1);
    EXPECT_EQ(w.Paintings, 2);
    EXPECT_GT(PixelsOf(form->Image()->Picture(), qRgb(0, 0, 0)), 640 * 420 / 2);
    // Update and the refresh message compute.
    Item(form, "MiUpdate")->trigger();
    EXPECT_EQ(w.Computations, 2);
    PostRefreshMessage(WmUser + 0x01);
    Settle();
    EXPECT_EQ(w.Computations, 3);
}

// A window closed by its drawing (Esc while it draws) and freed while the
// box of that drawing's failure is up goes no further with what drew: its
// first show, a menu command, a key. No Window menu item stays behind.
TEST_F(FrmAnalysis, AWindowFreedWhileTheBoxOfItsFailedDrawingIsUpGoesNoFurther)
{
    // A canvas window whose errors pass on as a box (the distortion window's kind).
    static const TWindowDescriptor d = [] {
        TWindowDescriptor c = TestCanvasDescriptor(TRulerPolicy::RecomputeOnCommand);
        c.Canvas.ErrorsPass = true;
        return c;
    }();
    static const TAnalysisWindowKind kind{
        [](TFrameHost& host) -> std::unique_ptr<TAnalysisWindow> { return std::make_unique<TTestCanvasWindow>(d, host); },
        &TestDialog};
    const struct {
        const char* What;
        std::function<void(TFrmAnalysis*)> Draw;  // nullptr: the first show draws
    } cases[] = {
        {"first show", nullptr},
        {"menu command", [](TFrmAnalysis* form) { Item(form, "MiUpdate")->trigger(); }},
        {"key", [](TFrmAnalysis* form) { PressKey(form, Qt::Key_Up); }},
    };
    for (const auto& c : cases) {
        TFrmAnalysis* form = ShowAnalysisWindow(kind);
        if (c.Draw) Settle();
        const QPointer<TFrmAnalysis> alive = form;
        Canvas(form).FailNextComputation = true;
        TestUi().Calls.clear();
        TestUi().OnProcessMessages = [form, closed = false]() mutable {
            if (closed) return;
            closed = true;
            form->close();
        };
        // The box's event loop frees the window that closed meanwhile.
        TestUi().OnDialogShown = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
        if (c.Draw) c.Draw(form);
        Settle();
        TestUi().OnDialogShown = nullptr;
        EXPECT_TRUE(alive.isNull()) << c.What;
        EXPECT_EQ(TestUi().Calls, TLog{"MessageBox Error [VIRON] Invalid floating point operation"}) << c.What;
        EXPECT_EQ(WindowMenuItems().size(), 3u) << c.What;
    }
}

// A picture pasted while the window draws (the drawing's events let the
// paste in) shows once the drawing has ended, as it was pasted: the drawing
// does not go on over it and beyond its smaller size.
TEST_F(FrmAnalysis, APicturePastedWhileTheWindowDrawsShowsOnceTheDrawingHasEnded)
{
    TFrmAnalysis* form = Open(TestKind);
    QImage pasted(12, 30, QImage::Format_RGB32);
    pasted.fill(qRgb(10, 200, 30));
    QSize whileDrawing;
    TestUi().OnProcessMessages = [&] {
        if (!whileDrawing.isEmpty()) return;
        form->Image()->SetPicture(pasted);  // as the picture pop-up menu's Paste does
        whileDrawing = form->Image()->Picture().size();
    };
    Item(form, "MiUpdate")->trigger();
    Settle();
    EXPECT_EQ(Plot(form).Drawings, 2);
    EXPECT_EQ(whileDrawing, QSize(512, 385));
    EXPECT_EQ(form->Image()->Picture(), pasted);
    EXPECT_EQ(form->Image()->size(), QSize(12, 30));
}

// Closed at once (Esc before its show has run), a window that draws when
// shown draws nothing: the events of a drawing would free it under itself.
TEST_F(FrmAnalysis, AWindowClosedBeforeItsFirstShowRanDrawsNothing)
{
    TFrmAnalysis* form = ShowAnalysisWindow(CanvasKind<TRulerPolicy::RecomputeOnCommand>());
    const QPointer<TFrmAnalysis> alive = form;
    TestUi().OnProcessMessages = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    form->close();
    Settle();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(WindowMenuItems().size(), 3u);
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(FrmAnalysis, TheRulerOfACanvasWindowUnderBothPolicies)
{
    for (TRulerPolicy policy : {TRulerPolicy::RecomputeOnCommand, TRulerPolicy::EraseLines}) {
        TFrmAnalysis* form = Open(policy == TRulerPolicy::EraseLines ? CanvasKind<TRulerPolicy::EraseLines>()
                                                                    : CanvasKind<TRulerPolicy::RecomputeOnCommand>());
        TTestCanvasWindow& w = Canvas(form);
        TPlotImage* image = form->Image();
        const int computed = w.Computations;
        Item(form, "MiBothHV")->trigger();
        EXPECT_TRUE(Item(form, "MiBothHV")->isChecked());
        EXPECT_FALSE(Item(form, "MiNone")->isChecked());
        EXPECT_EQ(w.Computations, computed + (policy == TRulerPolicy::RecomputeOnCommand ? 1 : 0)) << int(policy);
        const QImage before = image->Picture();

        // Inside the curve box a cross follows the pointer without trails,
        // and the caption reads the point.
        SendMouse(image, QEvent::MouseMove, {400, 200}, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(form->windowTitle(), " Test Canvas 1    dX=-70   dY=150");
        // The lines in the not-xor mode of the ruler colour over the plot area.
        const QRgb line = image->Picture().pixel(400, 150);
        EXPECT_NE(line, before.pixel(400, 150));
        EXPECT_EQ(image->Picture().pixel(500, 200), line);
        SendMouse(image, QEvent::MouseMove, {450, 250}, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(image->Picture().pixel(400, 150), before.pixel(400, 150)) << "the old cross wiped out";
        EXPECT_EQ(image->Picture().pixel(450, 150), line);
        // Outside the box the numbered caption; the last cross stays.
        SendMouse(image, QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(form->windowTitle(), " Test Canvas 1");
        EXPECT_EQ(image->Picture().pixel(450, 150), line);

        // Show Cursor off: the energy plots wipe the lines off the picture as
        // it is, the aberration plots compute it anew; either way it is gone.
        const int computedNow = w.Computations;
        Item(form, "MiShowCursor")->trigger();
        EXPECT_FALSE(Item(form, "MiRuler")->isEnabled());
        EXPECT_EQ(image->Picture(), before) << int(policy);
        EXPECT_EQ(w.Computations, computedNow + (policy == TRulerPolicy::RecomputeOnCommand ? 1 : 0));
        SendMouse(image, QEvent::MouseMove, {400, 200}, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(form->windowTitle(), " Test Canvas 1") << "no read-out";
        form->close();
        Settle();
    }
}

}  // namespace
