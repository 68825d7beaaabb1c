// The frame of the analysis windows on a small window built for the test:
// captions and first drawing, Update and Duplicate against the global
// design, Lock, refresh numbers, keys, sizes, text and CSV, and the
// commands and close that arrive while a drawing lets the message loop run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/frame/FrameTestHost.h"
#include "analysis/frame/TestPlotWindow.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"
#include "optics/OptFixtures.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

using C = TFrameCommand;

// Each test starts with a window that has been shown and has drawn once, so paint and drawing
// counts begin at 1. The host records what the window asks of its surroundings, and TestUi
// supplies scripted answers and lets a test act while a drawing processes messages.
class AnalysisFrame : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> global = ParaboloidDesign(0.5);
    // Needs global to exist already, since members are initialised in the order of declaration.
    CurrentDesignScope scope{*global};
    const TWindowDescriptor d = TestPlotDescriptor();
    TFrameTestHost host;
    std::unique_ptr<TTestPlotWindow> w;

    // Title and optics are completed before the window is opened, because the window copies the
    // global design when it is made.
    void SetUp() override
    {
        global->Title = "Global";
        CompleteDesignOptics(*global);
        w = Open();
    }

    // Follows the order of a real opening: the host learns its window before the window calls
    // back, Shown sets the numbered caption, and the first Resized causes the first drawing.
    std::unique_ptr<TTestPlotWindow> Open()
    {
        auto window = std::make_unique<TTestPlotWindow>(d, host);
        host.Window = window.get();
        window->Shown("1");
        window->Resized({512, 385}, {520, 431});
        return window;
    }

    static std::string ReadFile(const std::string& name)
    {
        // Binary mode keeps the \r\n line ends, which the CSV test compares.
        std::ifstream f(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
};

TEST_F(AnalysisFrame, OpensWithItsNumberAndDrawsAtItsFirstSizing)
{
    EXPECT_EQ(host.Captions.front(), " Test Plot 1");
    EXPECT_EQ(w->NumberedCaption(), " Test Plot 1");
    ASSERT_EQ(host.Paints, 1);
    EXPECT_EQ(host.PaintSizes[0], (TPictureSize{512, 385}));
    // The busy cursor goes on and off again once for the single drawing.
    EXPECT_EQ(host.Cursor, (std::vector<bool>{true, false}));
}

TEST_F(AnalysisFrame, UpdateCopiesTheGlobalDesignAgainAndDuplicateStartsFromIt)
{
    w->Design().Title = "Changed by the window";
    w->Design().ShiftFocusPlus(3);
    global->Title = "Global, later";
    // Update replaces the window's whole design, so both the title and the shifted focus are gone.
    w->Command(C::Update);
    EXPECT_EQ(w->DrawnTitles.back(), "Global, later");
    EXPECT_EQ(w->DrawnBFL.back(), global->GetBFL());

    w->Design().Title = "Changed again";
    // The frame leaves making the second window to the host and here just asks for it.
    w->Command(C::Duplicate);
    EXPECT_EQ(host.Duplicates, 1);
    // What Show<X> makes for Duplicate: a window of the global design.
    TFrameTestHost other;
    TTestPlotWindow twin(d, other);
    EXPECT_EQ(twin.Design().Title, "Global, later");
    EXPECT_EQ(twin.Design().GetBFL(), global->GetBFL());
}

TEST_F(AnalysisFrame, AiryValuesAreTakenWhenTheWindowIsMadeOnly)
{
    const double airy = w->AiryDiameter();
    EXPECT_EQ(airy, global->GetAiryDiameter());
    global->Wavelengths.GetItem(0)->Value = 1.1;
    // The update brings the changed wavelength into the window's design, yet the Airy diameter
    // keeps its value from construction.
    w->Command(C::Update);
    EXPECT_EQ(w->AiryDiameter(), airy);
}

TEST_F(AnalysisFrame, LockDisablesItsSetAndTheRefreshButNotTheKeys)
{
    w->Command(C::Lock);
    const TFrameMenuState& m = w->Menu();
    for (const char* off : {"MiOptions", "MiSettings", "MiShowAsText", "MiTools", "MiAnimate", "MiKeyPreview",
                            "MiUpdate", "MiZoom", "MiZoomIn", "MiUnzoom", "MiBlackBkgr", "MiDuplicate"})
        EXPECT_FALSE(m.Enabled(off)) << off;
    for (const char* on : {"MiWindow", "MiShowCursor", "MiLock", "MiSize", "MiDefault", "Mi1280x1024"})
        EXPECT_TRUE(m.Enabled(on)) << on;

    // Refresh, double click and Update are all ignored while locked, but a key still acts and
    // draws.
    const int paints = host.Paints;
    w->RefreshMessage(WmUser + 0x08);
    w->DoubleClick();
    w->Command(C::Update);
    EXPECT_EQ(host.Paints, paints);
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(w->Ups, 1);
    EXPECT_EQ(host.Paints, paints + 1);

    w->Command(C::Lock);
    EXPECT_TRUE(w->Menu().Enabled("MiZoomIn"));
    w->RefreshMessage(WmUser + 0x08);
    // One drawing for the key and one for this refresh: what arrived during the lock was dropped,
    // not saved up.
    EXPECT_EQ(host.Paints, paints + 2);
}

TEST_F(AnalysisFrame, AWindowAnswersOnlyItsOwnRefreshNumber)
{
    const int paints = host.Paints;
    // This window's number is WmUser + 0x08; other windows' numbers and 0 must leave it alone.
    for (const int message : {WmUser + 0x0D, WmUser + 0x12, WmUser + 0x06, 0}) w->RefreshMessage(message);
    EXPECT_EQ(host.Paints, paints);
    w->RefreshMessage(WmUser + 0x08);
    EXPECT_EQ(host.Paints, paints + 1);
}

TEST_F(AnalysisFrame, ACloseDuringADrawingWaitsForItsEnd)
{
    Cfg.ShowCloseQueryDlg = true;
    TestUi().MessageResults = {mrYes};
    // Starts as true so that the check below also fails if the callback never runs.
    bool closedMidway = true;
    // Runs in the middle of the drawing, where the message loop is served. It unhooks itself
    // first, so that later drawings do not repeat the script.
    TestUi().OnProcessMessages = [&] {
        TestUi().OnProcessMessages = nullptr;
        closedMidway = w->CloseQuery(false);
        w->Command(C::Update);  // waits as well, and is dropped by the close
    };
    w->Redraw();
    EXPECT_FALSE(closedMidway);
    // The opening and this Redraw; the waiting Update would have made it 3.
    EXPECT_EQ(w->Drawings, 2);
    EXPECT_TRUE(host.Closed);
    EXPECT_FALSE(w->Busy());
    // The question comes after the drawing, once.
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"MessageBox YesNo [ Confirmation] Close window?"}));
    EXPECT_FALSE(w->Sizes().CanRedraw);
}

TEST_F(AnalysisFrame, CommandsDuringADrawingRunAfterIt)
{
    std::vector<int> nesting;
    // Notes the drawing count at each paint. The sequence 2, 3, 4 means that every picture was
    // painted before the next drawing began.
    host.OnPaint = [&] { nesting.push_back(w->Drawings); };
    TestUi().OnProcessMessages = [&] {
        TestUi().OnProcessMessages = nullptr;
        global->Title = "Refreshed";
        w->RefreshMessage(WmUser + 0x08);
        w->KeyDown(TPlotKey::Up);
        // Redraw has already counted itself before it serves messages, hence 2 and not 1.
        EXPECT_EQ(w->Drawings, 2);  // nothing ran inside the drawing
    };
    w->Redraw();
    // The opening, the Redraw, the refresh and the key: waiting requests are not merged into one
    // drawing.
    EXPECT_EQ(w->Drawings, 4);
    EXPECT_EQ(nesting, (std::vector<int>{2, 3, 4}));  // one drawing after the other
    EXPECT_EQ(w->DrawnTitles.back(), "Refreshed");
    EXPECT_EQ(w->Ups, 1);
}

TEST_F(AnalysisFrame, AnEscapeThatWaitedClosesTheWindowAndNothingRunsAfterIt)
{
    // Queues four requests. They run in the order of arrival, so the first Up acts, Escape closes,
    // and the Update and second Up behind it are discarded.
    TestUi().OnProcessMessages = [&] {
        TestUi().OnProcessMessages = nullptr;
        w->KeyDown(TPlotKey::Up);
        w->KeyDown(TPlotKey::Escape);
        w->Command(C::Update);
        w->KeyDown(TPlotKey::Up);
    };
    w->Redraw();
    EXPECT_TRUE(host.Closed);
    EXPECT_EQ(w->Ups, 1);
    EXPECT_EQ(w->Drawings, 3) << "the drawing and the one of the first key only";
    // Closed, the window waits to be deleted: it draws no more.
    w->Resized({600, 400}, {608, 446});
    w->Command(C::Update);
    w->RefreshMessage(WmUser + 0x08);
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(w->Drawings, 3);
    EXPECT_EQ(w->Ups, 1);
}

TEST_F(AnalysisFrame, AFailedDrawingStillClosesAWindowThatWasToClose)
{
    // The drawing throws after a close has been put off. The window must still finish that close,
    // leave the busy state and reset the cursor while the exception passes on to the caller.
    w->FailNextDrawing = true;
    TestUi().OnProcessMessages = [&] {
        TestUi().OnProcessMessages = nullptr;
        EXPECT_FALSE(w->CloseQuery(false));
    };
    EXPECT_THROW(w->Redraw(), Exception);
    EXPECT_TRUE(host.Closed);
    EXPECT_FALSE(w->Busy());
    EXPECT_EQ(host.Cursor.back(), false);
}

TEST_F(AnalysisFrame, TheCloseQuestionOnlyWithItsSetting)
{
    // Without the setting the window agrees to close at once and asks nothing.
    EXPECT_TRUE(w->CloseQuery(false));
    Cfg.ShowCloseQueryDlg = true;
    EXPECT_FALSE(w->CloseQuery(false));  // the scripted answer is No
    EXPECT_TRUE(w->CloseQuery(true));    // Close All asks nothing
    TestUi().MessageResults = {mrYes};
    EXPECT_TRUE(w->CloseQuery(false));
}

TEST_F(AnalysisFrame, KeysActOnlyWithKeyControlAndEscapeCloses)
{
    // Key control is on from the start, and the command toggles it. While it is off, even Escape
    // is ignored.
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(w->Ups, 1);
    w->KeyDown(TPlotKey::Down);  // not in the window's table
    EXPECT_EQ(host.Paints, 2);
    w->Command(C::KeyControl);
    w->KeyDown(TPlotKey::Up);
    w->KeyDown(TPlotKey::Escape);
    EXPECT_EQ(w->Ups, 1);
    EXPECT_FALSE(host.Closed);
    w->Command(C::KeyControl);
    w->KeyDown(TPlotKey::Escape);
    EXPECT_TRUE(host.Closed);
    // The opening and the first Up; neither the unknown key nor closing draws.
    EXPECT_EQ(host.Paints, 2);
}

TEST_F(AnalysisFrame, SizeItemsAndZoomSetThePictureThatIsDrawn)
{
    w->Command(C::Size1024x768);
    EXPECT_EQ(host.PaintSizes.back(), (TPictureSize{1024, 768}));
    // The window is the picture plus 15 in width and 50 in height for its frame.
    EXPECT_EQ(w->Sizes().Window, (TPictureSize{1039, 818}));
    w->Resized({1024, 768}, {1039, 818});  // the window reports the size it was given
    EXPECT_EQ(host.Paints, 2);
    // A zoom step adds 100 to both sides: 1024x768 becomes 1124x868.
    w->Command(C::ZoomIn);
    EXPECT_EQ(host.PaintSizes.back(), (TPictureSize{1124, 868}));
    // After a zoom the picture keeps its own size, so resizing the window draws nothing.
    w->Resized({700, 500}, {715, 550});
    EXPECT_EQ(host.Paints, 3);
    w->Command(C::Unzoom);
    // Unzoom fits the picture into the client area at the designed ratio 512:385. The height
    // limits it: 500 * 512 / 385 = 664.9, rounded to 665. The next resize fits again, 400 giving
    // 532.
    EXPECT_EQ(host.PaintSizes.back(), (TPictureSize{665, 500}));
    w->Resized({600, 400}, {615, 450});
    EXPECT_EQ(host.PaintSizes.back(), (TPictureSize{532, 400}));
}

TEST_F(AnalysisFrame, MinimisedWindowsDoNotRefit)
{
    w->Minimized();
    w->Resized({600, 400}, {615, 450});
    // Restored(true) does not yet bring refitting back, so the resize after it draws nothing;
    // after Restored(false) the same size does draw.
    w->Restored(true);
    w->Resized({600, 400}, {615, 450});
    EXPECT_EQ(host.Paints, 1);
    w->Restored(false);
    w->Resized({600, 400}, {615, 450});
    EXPECT_EQ(host.Paints, 2);
}

TEST_F(AnalysisFrame, ShowAsTextAndCsvExportGoThroughTheWindowsRows)
{
    w->Command(C::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, " Test Plot 1");
    // The count is still 1 because showing the text does not draw.
    EXPECT_EQ(host.TextWindows[0].second, "Test Plot\r\nDrawings 1\r\n");

    Cfg.ExportPath = MakeTempFolder();
    const std::string file = Cfg.ExportPath + "plot.csv";
    // The first dialog returns the path, the second nothing, which stands for Cancel.
    TestUi().FileNames = {file, std::nullopt};
    w->Command(C::ExportToExcel);
    // The design's title, an empty line, the column heads and one row of values, with " ; " after
    // every cell.
    EXPECT_EQ(ReadFile(file), "Global\r\n\r\nDrawings ; Ups ; \r\n1 ; 0 ; \r\n");
    EXPECT_EQ(TestUi().Calls.front(),
              "SaveFileDialog [Export to MS Excel] Comma Separated Values *.CSV|*.CSV|All Files *.*|*.*");
    // Removed so that the check after the cancelled export can tell whether a file was written.
    std::filesystem::remove(file);
    w->Command(C::ExportToExcel);  // cancelled
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(AnalysisFrame, BlackBackgroundUpdateAndSettingsRedraw)
{
    EXPECT_FALSE(w->BlackBackground());
    w->Command(C::BlackBackground);
    EXPECT_TRUE(w->BlackBackground());
    EXPECT_TRUE(w->Menu().Checked("MiBlackBkgr"));
    EXPECT_FALSE(Cfg.BlackBkgr);  // this window's own option
    // Plays the settings dialog: it edits the design it is handed and returns true for accepted.
    // That is the window's own copy, so the global title stays.
    host.OnSettings = [](TDsgDataObj& design) {
        design.Title = "From the dialog";
        return true;
    };
    w->DoubleClick();
    EXPECT_EQ(w->DrawnTitles.back(), "From the dialog");
    EXPECT_EQ(global->Title, "Global");
    // The opening, the background change and the accepted settings.
    EXPECT_EQ(host.Paints, 3);
}

TEST_F(AnalysisFrame, KeyPreviewShowsTheDescriptorsTable)
{
    w->Command(C::KeyPreview);
    EXPECT_EQ(host.KeyText, BuildKeyTable(d.Keys));
    // The window passes the command to the host, and the menu's check mark follows.
    w->Command(C::Explorer);
    EXPECT_TRUE(host.Explorer);
    EXPECT_TRUE(w->Menu().Checked("MiExplorer"));
    w->Command(C::Print);
    w->Command(C::CopyToClipboard);
    // Printing and copying are left to the host, which receives them in the order given.
    EXPECT_EQ(host.PictureCommands, (std::vector<C>{C::Print, C::CopyToClipboard}));
}

TEST_F(AnalysisFrame, AHiddenCopyDrawsAtTheDesignedSize)
{
    // This window gets neither Shown nor Resized. Copying therefore has to cause the drawing
    // itself, at the designed 512x385, and no caption is ever set.
    TFrameTestHost hidden;
    TTestPlotWindow copy(d, hidden);
    copy.CopyHiddenToClipboard();
    EXPECT_EQ(hidden.PaintSizes, (std::vector<TPictureSize>{{512, 385}}));
    EXPECT_EQ(hidden.PictureCommands, (std::vector<C>{C::CopyToClipboard}));
    EXPECT_TRUE(hidden.Captions.empty());
}

}  // namespace
