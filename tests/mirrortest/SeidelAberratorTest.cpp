// The Seidel aberrator's spot: coma's comet, spherical aberration's
// ellipse, the share of the tries inside the pupil, the keys; and the
// aberrators' animation: its frame counts, names and GIF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/frame/FocusAnimation.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"
#include "mirrortest/AberratorAnimation.h"
#include "mirrortest/SeidelAberrator.h"
#include "optics/RandomSource.h"
#include "support/ScriptedUiServices.h"

namespace {

// Draws random spots and runs animations without a screen, with a fixed seed so that a run can be
// repeated. The spot tests pass this source and a canvas to DrawSeidelSpot and measure the extent
// or the number of the points. The animation tests use one fake object both as the window whose
// parameter moves and as the output that takes files and GIF frames. Where the frames go is set in
// the globals by StoreAberratorAnimation, so it must be called before Run when a test wants files
// or a GIF.
class TSeededRandom : public TRandomSource {
public:
    // Gives 0 to n - 1, so n must be at least 1. Standard libraries may map the same engine output
    // differently, which is one reason the spot sizes are checked with a tolerance.
    int32_t Below(int32_t n) override { return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_); }
    // Scales the 32-bit output by 2^-32: the result starts at 0 and stays below 1, and a double
    // holds it exactly.
    double Fraction() override { return std::ldexp(static_cast<double>(engine_()), -32); }

private:
    std::mt19937 engine_{4611};
};

// The drawn points relative to the picture centre, y upwards.
class TSpotCanvas : public RecordingCanvas {
public:
    TSpotCanvas() : RecordingCanvas(400, 400) {}
    // Only black points count towards the extent. Pixels are not passed on to the base class, so a
    // test that needs them in the Log takes a plain RecordingCanvas.
    void SetPixel(int x, int y, TColor color) override
    {
        if (color == clBlack) {
            MinX = std::min(MinX, x - 200), MaxX = std::max(MaxX, x - 200);
            MinY = std::min(MinY, 200 - y), MaxY = std::max(MaxY, 200 - y);
        }
    }
    // The limits start reversed, so the first black point sets all four.
    int MinX = 1 << 20, MaxX = -(1 << 20), MinY = 1 << 20, MaxY = -(1 << 20);
};

TEST(SeidelAberratorTest, ComaAloneGivesTheCometWhoseSagittalComaIsAThirdOfTheTangential)
{
    // C' = 1.6 x 100; 0.375 pixels per unit: the rim circle's radius
    // (the sagittal coma) is 60 pixels, the comet 180 pixels long.
    TSeidelValues v{0, 100, 0, 0, 0, 0, 0.375};
    TSeededRandom random;
    TSpotCanvas canvas;
    DrawSeidelSpot(canvas, v, false, false, random);
    const int tangential = canvas.MaxY - canvas.MinY;
    // The width spans the whole circle, about 120 pixels, so half of it is the sagittal coma; the
    // height above is the full length of the comet.
    const int sagittal = (canvas.MaxX - canvas.MinX) / 2;
    EXPECT_EQ(canvas.MinY, 0);  // the comet's head at the image point
    EXPECT_NEAR(tangential, 180, 2);
    EXPECT_NEAR(sagittal, 60, 1);
    EXPECT_NEAR(3.0 * sagittal / tangential, 1.0, 0.03);
    EXPECT_EQ(canvas.MaxX, -canvas.MinX);  // symmetric about the tangential line
}

TEST(SeidelAberratorTest, SphericalAberrationAloneGivesAnEllipseNarrowerInXBy0_7071)
{
    TSeidelValues v{100, 0, 0, 0, 0, 0, 0.25};  // 4 SA' = 240: 60 pixels high on each side
    TSeededRandom random;
    TSpotCanvas canvas;
    DrawSeidelSpot(canvas, v, false, false, random);
    EXPECT_NEAR(canvas.MaxY, 60, 1);
    EXPECT_NEAR(canvas.MaxX, 42, 1);  // 60 cos(pi/4)
    EXPECT_NEAR(canvas.MinY, -60, 1);
}

TEST(SeidelAberratorTest, AboutAQuarterOfTheTriesMissThePupilAndTheDefaultsGiveNoPoint)
{
    TSeededRandom random;
    RecordingCanvas canvas(400, 400);
    // The tries fill a square and those in its inscribed circle are drawn: pi / 4 of 20000 is
    // about 15708, and the tolerance allows 200 either way.
    const int points = DrawSeidelSpot(canvas, TSeidelValues(), true, false, random);
    EXPECT_NEAR(points / 20000.0, std::numbers::pi / 4, 0.01);
    // The defaults draw the combined coma and astigmatism spot, not one point.
    std::set<std::string> pixels;
    // The set keeps a pixel once however many points fall on it, so a spot shrunk to one point
    // would count as 1.
    for (const std::string& line : canvas.Log)
        if (line.rfind("Pixel ", 0) == 0) pixels.insert(line);
    EXPECT_GT(pixels.size(), 1000u);
    EXPECT_NE(std::find(canvas.Log.begin(), canvas.Log.end(), "Line 200,0 200,400"), canvas.Log.end());
    EXPECT_NE(std::find(canvas.Log.begin(), canvas.Log.end(), "Line 0,200 400,200"), canvas.Log.end());
}

TEST(SeidelAberratorTest, KeysStepDefocusAndScaleAndStopAtTheirEnds)
{
    struct TCase {
        TSeidelKey Key;
        double D, Scale, NewD, NewScale;
    };
    // The end is tested before the step, not after it. Left from -995 goes to -1005, while from
    // -1000 or beyond it gives -1000; Up from 0.96 goes to 1.01, and the next Up brings it back to
    // 1.
    const TCase cases[] = {
        {TSeidelKey::Left, -995, 0.25, -1005, 0.25}, {TSeidelKey::Left, -1000, 0.25, -1000, 0.25},
        {TSeidelKey::Left, -1200, 0.25, -1000, 0.25}, {TSeidelKey::Right, 995, 0.25, 1005, 0.25},
        {TSeidelKey::Right, 1000, 0.25, 1000, 0.25},  {TSeidelKey::Up, 0, 0.96, 0, 1.01},
        {TSeidelKey::Up, 0, 1.01, 0, 1.0},            {TSeidelKey::Down, 0, 0.04, 0, -0.01},
        {TSeidelKey::Down, 0, 0.01, 0, 0.01},
    };
    for (const TCase& c : cases) {
        TSeidelValues v;
        v.D = c.D;
        v.Scale = c.Scale;
        SeidelKey(v, c.Key);
        EXPECT_DOUBLE_EQ(v.D, c.NewD) << static_cast<int>(c.Key) << " " << c.D;
        // Steps of 0.05 are not exact in binary, so the scale needs a tolerance where the defocus
        // does not.
        EXPECT_NEAR(v.Scale, c.NewScale, 1e-12) << static_cast<int>(c.Key) << " " << c.Scale;
    }
    TSeidelValues v{1, 2, 3, 4, 5, 6, 0.5};
    SeidelKey(v, TSeidelKey::Home);
    EXPECT_EQ(v.C, 100);
    EXPECT_EQ(v.Scale, 0.25);
}

// An animating window: a parameter with an optional slider range, and
// what its output was asked to write.
class TFakeAnimation : public TAberratorAnimator, public TAnimationOutput {
public:
    // Wide enough to act as no slider at all; tests that imitate one narrow it.
    double Min = -1e9, Max = 1e9;
    // A negative value never stops the run; otherwise it is the number of frames drawn before the
    // stop.
    int StopAfter = -1;
    double Value = 0;
    std::vector<double> Drawn;
    std::vector<std::string> Files, Calls;
    std::string Caption;

    // Returns the value after clamping, as a slider would, so the caller can see that a limit was
    // met.
    double SetParameter(double value) override { return Value = std::clamp(value, Min, Max); }
    void DrawFrame() override { Drawn.push_back(Value); }
    void SetCaption(const std::string& caption) override { Caption = caption; }
    bool StopRequested() override { return StopAfter >= 0 && static_cast<int>(Drawn.size()) >= StopAfter; }
    void SaveFrameFile(int kind, const std::string& name) override { Files.push_back(std::to_string(kind) + " " + name); }
    void StartGif() override { Calls.push_back("StartGif"); }
    void AddGifFrame(int delayMs) override { Calls.push_back("Frame " + std::to_string(delayMs)); }
    void SaveGif(const std::string& fileName) override { Calls.push_back("SaveGif " + fileName); }
    void DropGif() override { Calls.push_back("DropGif"); }
};

class AberratorAnimationTest : public testing::Test {
protected:
    // Each round of message processing moves the test clock on by one tick, so a wait that reads
    // the clock can end without real time passing.
    void SetUp() override { TestUi().OnProcessMessages = [] { TestUi().Tick += 1; }; }

    int Run(TFakeAnimation& window, double start, double upper, double lower, double step)
    {
        // The values go in by position: start, upper, lower, step. The window is given twice, in
        // the run as the animator and beside it as the output.
        TAberratorAnimationRun run{start, upper, lower, step, "Wave Aberrator", "AnimateWaveAberr", &window};
        return RunAberratorAnimation(run, window);
    }
};

TEST_F(AberratorAnimationTest, WaveDefocusRunsOneHundredAndOneFramesForwardAndOneHundredAndTwoBack)
{
    Cfg.AnimateBack = true;
    TFakeAnimation window;
    // One step wider than the run at both ends, so that the steps past 50 and -50 are not clamped.
    window.Min = -51, window.Max = 51;  // the defocus slider
    // Forward -50 to 50 is 101 frames and back 51 to -50 is 102, together 203.
    EXPECT_EQ(Run(window, -50, 50, -50, 1), 203);
    ASSERT_EQ(window.Drawn.size(), 203u);
    EXPECT_EQ(window.Drawn[0], -50);
    EXPECT_EQ(window.Drawn[100], 50);
    EXPECT_EQ(window.Drawn[101], 51);  // the back pass starts where the forward pass stopped
    EXPECT_EQ(window.Drawn.back(), -50);
    // After the last frame the parameter takes one more step, which reaches the caption but is not
    // drawn.
    EXPECT_EQ(window.Caption, "Wave Aberrator - Parameter: -51.00 [ru]");
    // Obstruction 1 .. 50 on a slider up to 51.
    TFakeAnimation obstruction;
    obstruction.Min = 0, obstruction.Max = 51;
    Cfg.AnimateBack = false;
    EXPECT_EQ(Run(obstruction, 1, 50, 1, 1), 50);
    Cfg.AnimateBack = true;
    TFakeAnimation back;
    back.Min = 0, back.Max = 51;
    // 50 frames from 1 to 50, then 51 from 51 down to 1.
    EXPECT_EQ(Run(back, 1, 50, 1, 1), 101);
}

TEST_F(AberratorAnimationTest, SeidelRunsTwoHundredAndOneFramesForwardAndTwoHundredAndTwoBack)
{
    Cfg.AnimateBack = true;
    TFakeAnimation window;
    // Forward -1000 to 1000 in tens is 201 frames, back from 1010 to -1000 is 202. No slider
    // limits are set, so 1010 is reached.
    EXPECT_EQ(Run(window, -1000, 1000, -1000, 10), 403);
    EXPECT_EQ(window.Drawn[200], 1000);
    EXPECT_EQ(window.Drawn[201], 1010);
    EXPECT_EQ(window.Drawn.back(), -1000);
    Cfg.AnimateBack = false;
    TFakeAnimation forward;
    EXPECT_EQ(Run(forward, -1000, 1000, -1000, 10), 201);
}

TEST_F(AberratorAnimationTest, FileSequenceNamesEachFrameAfterTheSequenceNameAndItsParameter)
{
    TAnimFocusControls c = AberratorAnimationControls(false);
    EXPECT_EQ(c.ComboType, -1);  // the wave aberrator's Type box starts without a choice
    c.ComboDest = 1;
    // With no choice in the Type box, storing must leave this value alone; the choice of 3 further
    // down replaces it.
    Globals.AnimFileType = 1;  // the last type chosen: BMP
    StoreAberratorAnimation(c, "AnimateWaveAberr");
    EXPECT_EQ(Globals.AnimFileType, 1);
    EXPECT_EQ(Globals.AnimName, "AnimateWaveAberr");
    EXPECT_TRUE(Cfg.VSaveSequence);
    TFakeAnimation window;
    window.Min = -21, window.Max = 21;
    // 41 frames from -20 to 20 hold only with AnimateBack off, which this test leaves at its
    // starting value.
    EXPECT_EQ(Run(window, -20, 20, -20, 1), 41);
    ASSERT_EQ(window.Files.size(), 41u);
    // The entry is the file type, then the path. Numbers start at 01 with two digits, and the
    // parameter has two decimals.
    EXPECT_EQ(window.Files[0], "1 " + Cfg.ImagesPath + "Foucault01, prm -20.00");
    EXPECT_EQ(window.Files[40], "1 " + Cfg.ImagesPath + "Foucault41, prm 20.00");
    EXPECT_TRUE(window.Calls.empty());
    c.ComboType = 3;
    StoreAberratorAnimation(c, "AnimateSeidelAberr");
    EXPECT_EQ(Globals.AnimFileType, 3);
}

TEST_F(AberratorAnimationTest, GifGetsEveryFrameAndIsWrittenUnlessTheWindowStopped)
{
    TAnimFocusControls c = AberratorAnimationControls(true);
    c.ComboDest = 2;
    c.EdAnimDelay = 250;
    StoreAberratorAnimation(c, "AnimateWaveAberr");
    TFakeAnimation window;
    window.Min = -21, window.Max = 21;
    EXPECT_EQ(Run(window, -20, 20, -20, 1), 41);
    // StartGif, 41 frames, SaveGif and DropGif make 44 calls, so the frames are entries 1 to 41.
    ASSERT_EQ(window.Calls.size(), 44u);
    EXPECT_EQ(window.Calls[1], "Frame 250");
    EXPECT_EQ(window.Calls[42], "SaveGif " + Cfg.ImagesPath + "AnimateWaveAberr.gif");
    // The GIF is dropped after a normal save too, not only after a stop.
    EXPECT_EQ(window.Calls[43], "DropGif");
    EXPECT_TRUE(window.Files.empty());

    TFakeAnimation closing;
    // The destination stored above still applies. The stop is seen after the third frame is drawn,
    // and that frame is still added to the GIF.
    closing.StopAfter = 3;
    EXPECT_EQ(Run(closing, -20, 20, -20, 1), 3);
    EXPECT_EQ(closing.Calls.back(), "DropGif");
    EXPECT_EQ(std::count(closing.Calls.begin(), closing.Calls.end(), "Frame 250"), 3);
}

}  // namespace
