// The canvas flavour of the analysis-window frame on a small window built
// for the test: the fixed picture and its menu, the computation on a copy
// of the global design with the window's wavelength choice and the polar
// pattern, Black Background painting the stored results again without
// computing, the three ruler policies, the read-out boxes of the two curve
// geometries, Lock, text and CSV, and commands and a close that arrive
// while a computation lets the message loop run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/frame/FrameTestHost.h"
#include "analysis/frame/TestCanvasWindow.h"
#include "core/SelectionSlots.h"
#include "optics/DesignFixtures.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

using C = TFrameCommand;

class CanvasFrame : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> global = DoubleGaussDesign();
    CurrentDesignScope scope{*global};
    TWindowDescriptor d = TestCanvasDescriptor();
    TFrameTestHost host;
    std::unique_ptr<TTestCanvasWindow> w;

    void SetUp() override
    {
        Selection.AnalysisWL[3] = SelectAll;
        w = Open();
    }

    std::unique_ptr<TTestCanvasWindow> Open(TFrameTestHost* on = nullptr)
    {
        TFrameTestHost& h = on ? *on : host;
        auto window = std::make_unique<TTestCanvasWindow>(d, h);
        h.Window = window.get();
        window->Shown("1");
        return window;
    }

    void Reopen(TRulerPolicy ruler, TCurveBox box = TCurveBox::Fixed)
    {
        d = TestCanvasDescriptor(ruler, box);
        host = TFrameTestHost();
        w = Open();
    }

    // The log lines the canvas got after line `from`.
    std::vector<std::string> LogFrom(size_t from) const
    {
        return {host.Canvas->Log.begin() + static_cast<std::ptrdiff_t>(from), host.Canvas->Log.end()};
    }

    static bool Has(const std::vector<std::string>& log, const std::string& line)
    {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

TEST_F(CanvasFrame, TheFixedPictureIsComputedWhenShownAndNeverRefitted)
{
    EXPECT_EQ(host.LastCaption(), " Test Canvas 1");
    ASSERT_EQ(host.Paints, 1);
    EXPECT_EQ(host.PaintSizes[0], CanvasPictureSize);
    EXPECT_EQ(w->Computations, 1);
    EXPECT_EQ(w->Paintings, 1);
    w->Resized({800, 600}, {808, 646});
    w->Minimized();
    w->Restored(false);
    EXPECT_EQ(host.Paints, 1);
    EXPECT_EQ(w->Sizes().Picture, CanvasPictureSize);
    EXPECT_EQ(host.SizeChanges, 0);
}


TEST_F(CanvasFrame, AWindowClosedBeforeItsShowCameDrawsNothing)
{
    TFrameTestHost late;
    auto window = std::make_unique<TTestCanvasWindow>(d, late);
    late.Window = window.get();
    ASSERT_TRUE(window->CloseQuery(true));
    window->Closed();
    window->Shown("2");
    EXPECT_EQ(window->Computations, 0);
    EXPECT_EQ(late.Paints, 0);
    EXPECT_TRUE(late.Captions.empty());
}
TEST_F(CanvasFrame, ItsMenuHasTheRulerAndNoSizeOrZoom)
{
    const TFrameMenuState& m = w->Menu();
    std::vector<std::string> bar;
    for (const TFrameMenuItem& i : m.Items())
        if (i.Parent.empty()) bar.push_back(i.Name);
    EXPECT_EQ(bar, (std::vector<std::string>{"MiOptions", "MiTools", "MiUpdate", "MiWindow", "MiRuler"}));
    for (const char* gone : {"MiSize", "MiDefault", "MiZoom", "MiAnimate", "MiExplorer"}) EXPECT_FALSE(m.Has(gone)) << gone;
    for (const char* checked : {"MiNone", "MiKeyControl", "MiShowCursor"}) EXPECT_TRUE(m.Checked(checked)) << checked;
    EXPECT_EQ(m.Find("MiSettings")->ShortCut, "Ctrl+I");
    EXPECT_EQ(m.Find("MiShowAsText")->ShortCut, "Ctrl+T");
    EXPECT_EQ(m.Find("MiExportToExcel")->Caption, "Export to MS &Excel...");
    EXPECT_EQ(m.Find("MiBothHV")->Caption, "&Both - Horiz./Vert.");
}

TEST_F(CanvasFrame, ItComputesOnACopyWithThePolarPatternAndTheWindowsChoice)
{
    Cfg.RayPattern = 1;
    const double bfl = global->GetBFL();
    w->Command(C::Update);
    EXPECT_EQ(w->ComputedPattern.back(), 0);
    EXPECT_EQ(Cfg.RayPattern, 1);
    EXPECT_EQ(w->ComputedBFL.back(), bfl);
    EXPECT_EQ(global->GetBFL(), bfl);  // the copy's focus moved, not the design's

    // Without the settings dialog the window applies its own choice to the
    // global design's wavelengths; with it, the dialog's OK has done so.
    Selection.AnalysisWL[3] = global->Wavelengths.GetItem(2)->ID;
    w->Command(C::Update);
    EXPECT_EQ(w->ActiveWavelengths.back(), 1);
    EXPECT_EQ(global->GetActiveWavelengthCount(), 1);
    Cfg.ShowDlg = true;
    Selection.AnalysisWL[3] = SelectAll;
    w->Command(C::Update);
    EXPECT_EQ(w->ActiveWavelengths.back(), 1);
}

TEST_F(CanvasFrame, BlackBackgroundPaintsTheStoredResultsWithoutComputing)
{
    w->Command(C::BlackBackground);
    EXPECT_EQ(host.Paints, 2);
    EXPECT_EQ(w->Paintings, 2);
    EXPECT_EQ(w->Computations, 1);
    EXPECT_TRUE(Cfg.BlackBkgr);  // the setting of every canvas window
    EXPECT_TRUE(w->Menu().Checked("MiBlackBkgr"));
    EXPECT_TRUE(Has(host.Canvas->Log, "Brush 0x000000 Solid"));

    TFrameTestHost other;
    auto second = Open(&other);
    EXPECT_TRUE(second->Menu().Checked("MiBlackBkgr"));
    // Update takes the setting another window has changed.
    Cfg.BlackBkgr = false;
    w->Command(C::Update);
    EXPECT_FALSE(w->BlackBackground());
    EXPECT_FALSE(w->Menu().Checked("MiBlackBkgr"));
    EXPECT_EQ(w->Computations, 2);
}

TEST_F(CanvasFrame, AWindowWithoutStoredResultsComputesForBlackBackground)
{
    d.Canvas.RepaintRecomputes = true;
    w = Open();
    w->Command(C::BlackBackground);
    EXPECT_EQ(w->Computations, 2);
}

TEST_F(CanvasFrame, ComputingErrorsEndThePictureSilentlyRepaintErrorsPassOn)
{
    w->FailNextComputation = true;
    EXPECT_NO_THROW(w->Command(C::Update));
    EXPECT_EQ(w->Paintings, 1);  // nothing painted after the header
    EXPECT_TRUE(Has(host.Canvas->Log, "Rectangle 1,1 640,420"));
    EXPECT_FALSE(Has(host.Canvas->Log, "Rectangle 300,55 626,391"));
    EXPECT_FALSE(w->Busy());

    w->FailPainting = true;
    EXPECT_NO_THROW(w->Command(C::Update));
    EXPECT_THROW(w->Command(C::BlackBackground), EZeroDivide);
    EXPECT_FALSE(w->Busy());
    EXPECT_EQ(host.Cursor.back(), false);
}

TEST_F(CanvasFrame, RulerCommandsComputeAndTheRulerFollowsThePointerInTheBox)
{
    w->Command(C::RulerVertical);
    EXPECT_EQ(w->Computations, 2);
    EXPECT_TRUE(w->Menu().Checked("MiVertLine"));
    EXPECT_FALSE(w->Menu().Checked("MiNone"));

    size_t from = host.Canvas->Log.size();
    w->MouseMove(400, 200);
    EXPECT_EQ(host.LastCaption(), " Test Canvas 1    dX=-70   dY=150");
    EXPECT_TRUE(Has(LogFrom(from), "Line 400,100 400,350"));
    EXPECT_TRUE(Has(LogFrom(from), "Pen 0xFF0000 Solid 1 NotXor"));
    from = host.Canvas->Log.size();
    w->MouseMove(410, 200);  // the last line is wiped out, the new one drawn
    EXPECT_EQ(LogFrom(from), (std::vector<std::string>{"Line 400,100 400,350", "Line 410,100 410,350"}));
    // Both box edges belong to the box; beyond them the caption goes back.
    from = host.Canvas->Log.size();
    w->MouseMove(580, 350);
    EXPECT_EQ(host.LastCaption(), " Test Canvas 1    dX=110   dY=0");
    w->MouseMove(581, 350);
    EXPECT_EQ(host.LastCaption(), " Test Canvas 1");
    EXPECT_EQ(LogFrom(from).size(), 2u);
    EXPECT_EQ(w->Ruler().X, 580);

    // A read-out that cannot be formatted leaves the caption; the ruler moves.
    const size_t captions = host.Captions.size();
    w->MouseMove(470, 300);
    EXPECT_EQ(host.Captions.size(), captions);
    EXPECT_EQ(w->Ruler().X, 470);

    w->Command(C::ShowCursor);  // off: computes, and the ruler menu is off
    EXPECT_EQ(w->Computations, 3);
    EXPECT_FALSE(w->Menu().Enabled("MiBothHV"));
    w->MouseMove(400, 200);
    EXPECT_EQ(host.Captions.size(), captions);
    w->Command(C::ShowCursor);
    EXPECT_TRUE(w->Menu().Enabled("MiBothHV"));
    EXPECT_EQ(w->Computations, 4);

    // Locked, the cursor command leaves the picture and the ruler menu as they are.
    w->Command(C::Lock);
    w->Command(C::ShowCursor);
    w->Command(C::ShowCursor);
    EXPECT_EQ(w->Computations, 4);
    EXPECT_FALSE(w->Menu().Enabled("MiRuler"));
}

TEST_F(CanvasFrame, TheErasingPolicyWipesTheLinesWithoutComputing)
{
    Reopen(TRulerPolicy::EraseLines, TCurveBox::CurveArea);
    w->Command(C::RulerBoth);
    EXPECT_EQ(w->Computations, 1);
    w->MouseMove(400, 300);
    EXPECT_EQ(host.LastCaption(), " Test Canvas 1    dX=50   dY=50");
    size_t from = host.Canvas->Log.size();
    w->Command(C::RulerHorizontal);
    // The cross drawn once more, which wipes it out; no new computation.
    EXPECT_EQ(LogFrom(from), (std::vector<std::string>{"Line 350,300 580,300", "Line 400,180 400,350"}));
    EXPECT_EQ(w->Ruler().X, -1);
    EXPECT_EQ(w->Computations, 1);
    EXPECT_TRUE(w->Menu().Checked("MiHorzLine"));

    w->MouseMove(420, 250);
    from = host.Canvas->Log.size();
    w->Command(C::ShowCursor);  // off: the line is wiped, nothing computed
    EXPECT_EQ(LogFrom(from), (std::vector<std::string>{"Line 350,250 580,250"}));
    EXPECT_EQ(w->Computations, 1);
    EXPECT_FALSE(w->Menu().Enabled("MiRuler"));
}

TEST_F(CanvasFrame, TheCurveAreaIsTheReadOutBoxOfTheEnergyPlots)
{
    Reopen(TRulerPolicy::EraseLines, TCurveBox::CurveArea);
    struct TCase {
        int X, Y;
        bool Inside;
    };
    for (const TCase& c : {TCase{351, 180, true}, TCase{579, 349, true}, TCase{580, 300, false},
                           TCase{400, 350, false}, TCase{349, 300, false}, TCase{400, 179, false}}) {
        w->MouseMove(c.X, c.Y);
        EXPECT_EQ(host.LastCaption() != " Test Canvas 1", c.Inside) << c.X << "," << c.Y;
    }
}

TEST_F(CanvasFrame, WithoutARulerTheReadOutStays)
{
    Reopen(TRulerPolicy::None);
    EXPECT_FALSE(w->Menu().Has("MiRuler"));
    EXPECT_FALSE(w->Menu().Has("MiNone"));
    const size_t log = host.Canvas->Log.size();
    w->MouseMove(400, 200);
    EXPECT_EQ(host.LastCaption(), " Test Canvas 1    dX=-70   dY=150");
    EXPECT_EQ(host.Canvas->Log.size(), log);
}

TEST_F(CanvasFrame, LockDisablesTheCanvasSetAndTheRefreshButNotTheKeys)
{
    w->Command(C::Lock);
    const TFrameMenuState& m = w->Menu();
    for (const char* off : {"MiOptions", "MiSettings", "MiPrint", "MiShowAsText", "MiTools", "MiKeyPreview", "MiUpdate",
                            "MiRuler", "MiVertLine", "MiBlackBkgr", "MiDuplicate"})
        EXPECT_FALSE(m.Enabled(off)) << off;
    for (const char* on : {"MiWindow", "MiShowCursor", "MiLock"}) EXPECT_TRUE(m.Enabled(on)) << on;
    w->RefreshMessage(WmUser + 0x01);
    w->DoubleClick();
    w->Command(C::RulerBoth);
    EXPECT_EQ(w->Computations, 1);
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(w->Computations, 2);
    w->Command(C::Lock);
    w->RefreshMessage(WmUser + 0x01);
    EXPECT_EQ(w->Computations, 3);
}

TEST_F(CanvasFrame, TextAndCsvGoThroughTheWindowsHooks)
{
    w->Command(C::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, " Test Canvas");  // the designed caption
    EXPECT_EQ(host.TextWindows[0].second, "Test Canvas\r\nComputations 1\r\n");
    Cfg.ExportPath = MakeTempFolder();
    const std::string file = Cfg.ExportPath + "canvas.csv";
    TestUi().FileNames = {file};
    w->Command(C::ExportToExcel);
    std::ifstream f(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "1 ; 1 ; \r\n");
}

TEST_F(CanvasFrame, ACloseDuringAComputationWaitsForItsEnd)
{
    bool closedMidway = true;
    TestUi().OnProcessMessages = [&] {
        TestUi().OnProcessMessages = nullptr;
        closedMidway = w->CloseQuery(false);
        w->Command(C::BlackBackground);  // dropped by the close
    };
    w->Command(C::Update);
    EXPECT_FALSE(closedMidway);
    EXPECT_TRUE(host.Closed);
    EXPECT_EQ(w->Computations, 2);
    EXPECT_EQ(w->Paintings, 2);
    EXPECT_FALSE(Cfg.BlackBkgr);
}

TEST_F(CanvasFrame, AHiddenCopyComputesAtTheFixedSize)
{
    TFrameTestHost hidden;
    TTestCanvasWindow copy(d, hidden);
    copy.CopyHiddenToClipboard();
    EXPECT_EQ(hidden.PaintSizes, (std::vector<TPictureSize>{CanvasPictureSize}));
    EXPECT_EQ(copy.Computations, 1);
    EXPECT_EQ(hidden.PictureCommands, (std::vector<C>{C::CopyToClipboard}));
    EXPECT_TRUE(hidden.Captions.empty());
}

}  // namespace
