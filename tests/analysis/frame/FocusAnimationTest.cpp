// The focus animation: its frames from -range to +range, the frame files
// and GIF frames, the way back, and the design's focus put back on every
// way out; values that would never end are refused.
#include <gtest/gtest.h>

#include "analysis/frame/FocusAnimation.h"
#include "analysis/frame/FrameTestHost.h"
#include "analysis/frame/TestPlotWindow.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/OptFixtures.h"
#include "support/ScriptedUiServices.h"

namespace {

// Runs the animation on a real paraboloid design, with recorders in place of the screen, the
// dialog and the output. Run() packs them into a TFocusAnimationRun; RunFocusAnimation takes
// range, step and destination from Globals, moves the design's focus for each frame and calls
// back. The tests then compare the logged offsets, captions and output calls. The last test takes
// the route through a window's Animate command instead.
class FocusAnimation : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> design = ParaboloidDesign(0);
    std::vector<double> defocus;  // of each drawn frame
    std::vector<std::string> captions;
    TRecordingAnimationOutput output;
    bool stop = false;
    // Must stay declared after design, because members are initialised in declaration order. It is
    // the reference for each logged offset and for the checks that the focus is back.
    const double f0 = design->GetBFL();

    void SetUp() override
    {
        Globals.DsgFileName = "PARABOLA.DSG";
        Cfg.ImagesPath = "/images/";
        Cfg.Pause = 0;
        // Range 0.2 with step 0.1 gives 0.4 / 0.1 + 1 = 5 frames, the count the tests below build
        // on.
        Globals.AnimFocusRange = 0.2f;
        Globals.AnimFocusStep = 0.1f;
    }

    // The callbacks hold this and pointers to fixture members, so the result may only be used
    // while the fixture lives. The dialog answer is captured by value because the parameter is
    // gone when the callback runs.
    TFocusAnimationRun Run(bool dialogResult = true)
    {
        TFocusAnimationRun r;
        r.Design = design.get();
        r.Prefix = "Animate Detail SD ";
        r.BaseCaption = " Detail Spot Diagram 1";
        r.RunDialog = [=] { return dialogResult; };
        // Logs where the design really stands at drawing time, not what the animation meant to
        // set.
        r.DrawFrame = [this] { defocus.push_back(design->GetBFL() - f0); };
        r.SetCaption = [this](const std::string& c) { captions.push_back(c); };
        r.StopRequested = [this] { return stop; };
        r.Output = &output;
        return r;
    }
};

TEST_F(FocusAnimation, DrawsFromMinusToPlusRangeAndPutsTheFocusBack)
{
    ASSERT_TRUE(RunFocusAnimation(Run()));
    EXPECT_EQ(Globals.AnimName, "Animate Detail SD PARABOLA");
    ASSERT_EQ(defocus.size(), 6u);  // five frames and the final picture
    const double expected[] = {-0.2, -0.1, 0, 0.1, 0.2, 0};
    for (size_t i = 0; i < defocus.size(); ++i) EXPECT_NEAR(defocus[i], expected[i], 1e-6) << i;
    // Rounding in the float step must not push the last frame past the end of the range.
    for (double d : defocus) EXPECT_LE(d, Globals.AnimFocusRange + 1e-9);
    // Compared exactly: the saved focus has to be put back, as undoing the steps by arithmetic
    // could leave a rounding remainder.
    EXPECT_EQ(design->GetBFL(), f0);
    EXPECT_EQ(captions.front(), " Detail Spot Diagram 1     Defocus:  -0.20 [mm]");
    EXPECT_EQ(captions.back(), " Detail Spot Diagram 1");
    EXPECT_TRUE(output.Calls.empty());  // the screen only
}

TEST_F(FocusAnimation, FrameFilesAreNumberedAndNamedByTheirDefocus)
{
    Globals.AnimDest = 1;
    Globals.AnimFileType = 4;
    Cfg.FAnimSeqName = "Foucault";
    Cfg.AnimateBack = true;
    ASSERT_TRUE(RunFocusAnimation(Run()));
    // Here the names come from Cfg.FAnimSeqName, followed by a two-digit number from 01 and the
    // defocus with two decimals.
    EXPECT_EQ(output.Calls, (std::vector<std::string>{"File 4 /images/Foucault01, dF -0.20", "File 4 /images/Foucault02, dF -0.10",
                                                      "File 4 /images/Foucault03, dF 0.00", "File 4 /images/Foucault04, dF 0.10",
                                                      "File 4 /images/Foucault05, dF 0.20"}));
    EXPECT_EQ(defocus.size(), 5u + 5u + 1u);  // no files on the way back
    EXPECT_EQ(design->GetBFL(), f0);
}

TEST_F(FocusAnimation, AGifCollectsEveryFrameAndIsFreedOnce)
{
    Globals.AnimDest = 2;
    Globals.AnimDelay = 250;
    ASSERT_TRUE(RunFocusAnimation(Run()));
    std::vector<std::string> expected{"StartGif"};
    for (int i = 0; i < 5; ++i) expected.push_back("GifFrame 250");
    // The GIF takes its name from Globals.AnimName and has to be saved before it is dropped.
    expected.push_back("SaveGif /images/Animate Detail SD PARABOLA.gif");
    expected.push_back("DropGif");
    EXPECT_EQ(output.Calls, expected);
}

TEST_F(FocusAnimation, AFailureStillPutsTheFocusBackAndFreesTheGif)
{
    Globals.AnimDest = 2;
    int frames = 0;
    // Fails at the third of five frames, while the GIF is still open. The exception has to reach
    // the caller, but only after focus, caption and GIF are dealt with.
    output.OnFrame = [&] {
        if (++frames == 3) throw EInOutError("disk full");
    };
    EXPECT_THROW(RunFocusAnimation(Run()), EInOutError);
    EXPECT_EQ(design->GetBFL(), f0);
    EXPECT_EQ(output.Calls.back(), "DropGif");
    EXPECT_EQ(captions.back(), " Detail Spot Diagram 1");
    EXPECT_EQ(defocus.back(), 0);
}

TEST_F(FocusAnimation, ValuesThatWouldNeverEndAreRefused)
{
    // Step 0 would stay at -0.2, step -0.1 would move away from +0.2, and range -0.1 puts the
    // start at +0.1, beyond the end at -0.1.
    const std::pair<float, float> cases[] = {{0.2f, 0}, {0.2f, -0.1f}, {-0.1f, 0.1f}};
    for (const auto& [range, step] : cases) {
        TestUi().Calls.clear();
        Globals.AnimFocusRange = range;
        Globals.AnimFocusStep = step;
        EXPECT_FALSE(RunFocusAnimation(Run()));
        EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{std::string("MessageBox Error [ Error] ") + AnimationRefusedText}));
        EXPECT_TRUE(defocus.empty());
        EXPECT_EQ(design->GetBFL(), f0);
    }
}

TEST_F(FocusAnimation, ACancelledDialogDrawsNothing)
{
    EXPECT_FALSE(RunFocusAnimation(Run(false)));
    EXPECT_TRUE(defocus.empty());
    // The proposed name is set even though the dialog was cancelled.
    EXPECT_EQ(Globals.AnimName, "Animate Detail SD PARABOLA");
}

TEST_F(FocusAnimation, AStopEndsItAfterTheFrameAndPutsTheFocusBack)
{
    Globals.AnimDest = 2;
    // The flag goes up while the first frame is being output, so the run sees it before a second
    // one. A stopped run still returns true, but its GIF is dropped without being saved.
    output.OnFrame = [this] { stop = true; };
    ASSERT_TRUE(RunFocusAnimation(Run()));
    EXPECT_EQ(defocus.size(), 2u);  // one frame and the final picture
    EXPECT_EQ(design->GetBFL(), f0);
    EXPECT_EQ(output.Calls, (std::vector<std::string>{"StartGif", "GifFrame 100", "DropGif"}));
}

// The window's Animate: the frame of the window draws the frames, and a
// close that comes during the animation ends it.
TEST(FocusAnimationOfAWindow, ACloseDuringTheAnimationEndsItWithTheFocusBack)
{
    auto global = ParaboloidDesign(0);
    CurrentDesignScope scope(*global);
    Cfg.Pause = 0;
    TFrameTestHost host;
    const TWindowDescriptor d = TestPlotDescriptor();
    TTestPlotWindow w(d, host);
    host.Window = &w;
    w.Shown("1");
    w.Resized({512, 385}, {520, 431});
    host.OnAnimDialog = [] { return true; };
    const double f0 = w.Design().GetBFL();
    host.OnPaint = [&] {
        // The picture from opening the window is drawing 1, so 3 is the second frame. CloseQuery
        // refuses at that moment; the close is carried out once the animation has ended, hence
        // host.Closed below.
        if (w.Drawings == 3) {
            EXPECT_FALSE(w.CloseQuery(false));
        }
    };
    w.Command(TFrameCommand::Animate);
    EXPECT_EQ(w.Design().GetBFL(), f0);
    EXPECT_TRUE(host.Closed);
    EXPECT_EQ(w.Drawings, 4);  // the first picture, two frames and the final picture
    EXPECT_EQ(Globals.AnimName, "Animate Test ");
}

}  // namespace
