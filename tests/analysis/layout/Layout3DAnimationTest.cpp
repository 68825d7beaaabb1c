/*
 * Runs the rotation animation against a sink that logs its calls and checks which frames, files,
 * GIF steps and captions come out, and in what order. A callback plays the settings dialog: it
 * fills in the settings and returns true for OK or false for Cancel. The rotation lives in the
 * global Cfg.Fiy, which the driver changes for each frame and which has to be 25 again after a
 * full run, a cancel, a refused step, an exception or a stop. The clock is simulated too: it moves
 * on only when messages are processed.
 */
#include "analysis/layout/Layout3DAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

namespace {

// Writes down what the driver asks for, with the rotation at each frame.
class RecordingSink : public TAnimationFrameSink {
public:
    std::vector<std::string> Calls;
    std::vector<float> Frames;
    std::string Caption;
    int FailAtFile = -1;  // the file that cannot be written

    void DrawFrame() override
    {
        // The angle is read from the global at the moment of drawing, so Frames shows what was set
        // before the call, including the last redraw at the old rotation.
        Frames.push_back(Cfg.Fiy);
        Calls.push_back("Draw");
    }
    void SaveFrameFile(int type, const std::string& name) override
    {
        // The counter goes up on every attempt, the failing one too, and counts from 0: FailAtFile
        // = 2 lets two files through and throws at the third. The default -1 matches no attempt. A
        // failed file leaves no entry in Calls.
        if (FailAtFile == files_++) throw EInOutError("Cannot create file " + name);
        Calls.push_back("File " + std::to_string(type) + " " + name);
    }
    void StartGif() override { Calls.push_back("StartGif"); }
    void AddGifFrame(int delay) override { Calls.push_back("GifFrame " + std::to_string(delay)); }
    void SaveGif(const std::string& name) override { Calls.push_back("SaveGif " + name); }
    void DropGif() override { Calls.push_back("DropGif"); }
    void SetCaption(const std::string& caption) override { Caption = caption; }

    size_t Count(const std::string& prefix) const
    {
        size_t n = 0;
        // rfind with position 0 can match only at the start, so this is a prefix test; its bool
        // adds 0 or 1.
        for (const std::string& c : Calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }

private:
    int files_ = 0;
};

class RotationAnimation : public ::testing::Test {
protected:
    RecordingSink sink;
    TRotationAnimationSettings settings;
    const std::string caption = " Optical 3D Layout 1";

    void SetUp() override
    {
        // Each round of message processing moves the clock by 10, so two rounds cover the Pause of
        // 20 that Run sets.
        TestUi().OnProcessMessages = [] { TestUi().Tick += 10; };  // the pause between frames passes
        Globals.DsgFileName = "cooke.dsg";
        Cfg.ImagesPath = "/pictures/";
        // 25 is no multiple of the steps 30, 90 and 180 used below, so finding 25 at the end
        // cannot be an angle left over from the turn.
        Cfg.Fiy = 25;
    }

    bool Run(uint8_t dest, int32_t step, bool back = false)
    {
        return RunRotationAnimation(
            settings,
            [&](TRotationAnimationSettings& s) {
                // The name is already filled in when the callback gets the settings: it is built
                // from the design's file name without its extension.
                EXPECT_EQ(s.AnimName, "Animate 3D Layout cooke");
                s.AnimDest = dest;
                s.RotStep = step;
                s.AnimateBack = back;
                s.Pause = 20;
                s.AnimDelay = 150;
                return true;
            },
            sink, caption);
    }
};

TEST(RotationAngles, OneTurnAndBack)
{
    const std::vector<float> five = RotationAngles(5, false);
    // 0, 5, ... 360 makes 360 / 5 + 1 = 73 angles, both ends included.
    ASSERT_EQ(five.size(), 73u);
    EXPECT_EQ(five.back(), 360);
    const std::vector<float> back = RotationAngles(5, true);
    // The way back starts one step beyond the full turn, at 365, and goes down to 0: 365 / 5 + 1 =
    // 74 more angles.
    ASSERT_EQ(back.size(), 73u + 74u);
    EXPECT_EQ(back[73], 365);
    EXPECT_EQ(back.back(), 0);
    EXPECT_EQ(RotationAngles(360, false), (std::vector<float>{0, 360}));
    // A step of 0 would never reach 360, so it gives no angles at all.
    EXPECT_TRUE(RotationAngles(0, false).empty());
}

TEST_F(RotationAnimation, AFileSequenceWritesOneFilePerAngleOfTheForwardTurn)
{
    EXPECT_TRUE(Run(1, 90, true));
    const std::vector<std::string> files{"File 5 /pictures/Foucault01, dF   0.00", "File 5 /pictures/Foucault01, dF  90.00",
                                         "File 5 /pictures/Foucault01, dF 180.00", "File 5 /pictures/Foucault01, dF 270.00",
                                         "File 5 /pictures/Foucault01, dF 360.00"};
    std::vector<std::string> written;
    for (const std::string& c : sink.Calls)
        if (c.rfind("File", 0) == 0) written.push_back(c);
    EXPECT_EQ(written, files);  // the way back writes none
    // Five angles forward, six back from 360 + 90 = 450, then one more frame at the restored 25:
    // twelve in all.
    EXPECT_EQ(sink.Frames, (std::vector<float>{0, 90, 180, 270, 360, 450, 360, 270, 180, 90, 0, 25}));
    EXPECT_EQ(Cfg.Fiy, 25);
    EXPECT_EQ(sink.Caption, caption);
    EXPECT_EQ(sink.Count("StartGif"), 0u);
}

TEST_F(RotationAnimation, AGifAnimationCollectsEveryFrameAndIsFreed)
{
    EXPECT_TRUE(Run(2, 30));
    // A step of 30 gives 360 / 30 + 1 = 13 frames, each with the AnimDelay of 150 set in Run. The
    // closing redraw at 25 is not added to the GIF.
    EXPECT_EQ(sink.Count("GifFrame 150"), 13u);
    EXPECT_EQ(sink.Count("File"), 0u);
    ASSERT_GE(sink.Calls.size(), 3u);
    EXPECT_EQ(sink.Calls.front(), "StartGif");
    const auto save = std::find(sink.Calls.begin(), sink.Calls.end(), "SaveGif /pictures/Animate 3D Layout cooke.gif");
    ASSERT_NE(save, sink.Calls.end());
    // The GIF is dropped directly after it is saved, so nothing is drawn between the two.
    EXPECT_EQ(*(save + 1), "DropGif");
    EXPECT_EQ(Cfg.Fiy, 25);
}

TEST_F(RotationAnimation, CaptionShowsTheRotationOfTheFrame)
{
    std::vector<std::string> captions;
    struct CaptionSink : RecordingSink {
        std::vector<std::string>* Seen;
        // The base class keeps only the last caption; here each one is collected in turn.
        void SetCaption(const std::string& c) override { Seen->push_back(c); }
    } s;
    s.Seen = &captions;
    RunRotationAnimation(
        settings, [](TRotationAnimationSettings& x) { x.RotStep = 180; return true; }, s, caption);
    // The angle is put behind the window's own caption, padded to six characters, and the plain
    // caption comes back last. \xB0 is the degree sign as a single byte.
    EXPECT_EQ(captions, (std::vector<std::string>{caption + "     Rotation:   0.00\xB0", caption + "     Rotation: 180.00\xB0",
                                                  caption + "     Rotation: 360.00\xB0", caption}));
}

TEST_F(RotationAnimation, CancelAndARefusedStepChangeNothing)
{
    EXPECT_FALSE(RunRotationAnimation(settings, [](TRotationAnimationSettings&) { return false; }, sink, caption));
    EXPECT_TRUE(sink.Calls.empty());
    EXPECT_FALSE(Run(1, 0));
    EXPECT_FALSE(Run(2, -5));
    EXPECT_TRUE(sink.Calls.empty());
    EXPECT_EQ(Cfg.Fiy, 25);
    // One box for step 0 and one for step -5; the cancel before them shows none.
    EXPECT_EQ(TestUi().Calls.size(), 2u);  // the error box, twice
    EXPECT_NE(TestUi().Calls[0].find(RotationRefusedText), std::string::npos);
}

TEST_F(RotationAnimation, AFrameThatCannotBeWrittenLeavesTheRotationAsItWas)
{
    sink.FailAtFile = 2;
    // The files for 0 and 90 are written, and the one for 180 throws. The exception reaches the
    // caller, but only after rotation and caption are put back.
    EXPECT_THROW(Run(1, 90), EInOutError);
    EXPECT_EQ(Cfg.Fiy, 25);
    EXPECT_EQ(sink.Frames.back(), 25);  // drawn again at its own rotation
    EXPECT_EQ(sink.Caption, caption);

    struct FailingGif : RecordingSink {
        void AddGifFrame(int) override { throw EInOutError("out of memory"); }
    } failing;
    EXPECT_THROW(RunRotationAnimation(
                     settings, [](TRotationAnimationSettings& x) { x.AnimDest = 2; return true; }, failing, caption),
                 EInOutError);
    // The redraw at the old rotation is the last call, so the GIF has been dropped before it.
    EXPECT_EQ(failing.Calls.back(), "Draw");
    EXPECT_EQ(failing.Count("DropGif"), 1u);  // the GIF is freed on the way out
    EXPECT_EQ(Cfg.Fiy, 25);
}

TEST_F(RotationAnimation, ClosingTheWindowStopsAfterTheFrame)
{
    struct ClosingSink : RecordingSink {
        // Becomes true once three frames are drawn, so the driver has to ask after a frame and not
        // only at the start.
        bool StopRequested() override { return Frames.size() >= 3; }
    } closing;
    EXPECT_FALSE(RunRotationAnimation(
        settings, [](TRotationAnimationSettings& x) { x.AnimDest = 2; return true; }, closing, caption));
    // Exactly three: unlike after a failure, the restored rotation is not drawn again when the
    // window is closing.
    EXPECT_EQ(closing.Frames.size(), 3u);
    EXPECT_EQ(closing.Count("SaveGif"), 0u);
    EXPECT_EQ(closing.Count("DropGif"), 1u);
    EXPECT_EQ(Cfg.Fiy, 25);
}

}  // namespace
