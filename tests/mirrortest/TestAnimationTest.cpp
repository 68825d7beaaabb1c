// The through-focus animation of the Foucault and Ronchi windows: the
// frames by single-precision steps (25 forwards, 26 back), the frame files'
// names and the GIF, the setting put back on every way out, values that
// would never end refused, and the keys while it runs: the stop key, Esc
// with the close after the loop, a second start, and keys that change the
// next frame.
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/AnimTestDialog.h"
#include "mirrortest/Foucault.h"
#include "mirrortest/Ronchi.h"
#include "mirrortest/MirrorTestPicture.h"
#include "support/ScriptedUiServices.h"

namespace {

using namespace mirrortestpicture;

template <class Window>
class AnimationFixture : public MirrorTestWindowTest<Window> {
protected:
    using MirrorTestWindowTest<Window>::host;
    using MirrorTestWindowTest<Window>::w;
    std::vector<float> shifts;  // dF as each picture was drawn
    int turns = 0;              // message-loop turns, one per frame's wait
    std::function<void(int)> onTurn;

    void SetUp() override
    {
        MirrorTestWindowTest<Window>::SetUp();
        Cfg.dFi = 0.25f;
        Cfg.Pause = 0;
        Cfg.ImagesPath = "/images/";
        Cfg.ShowCloseQueryDlg = false;
        host.OnPaint = [this] { shifts.push_back(Cfg.dF); };
        TestUi().OnProcessMessages = [this] {
            ++turns;
            if (onTurn) onTurn(turns);
        };
    }
    void TearDown() override { TestUi().OnProcessMessages = nullptr; }

    std::vector<std::string> Errors() const
    {
        std::vector<std::string> e;
        for (const std::string& c : TestUi().Calls)
            if (c.rfind("MessageBox Error", 0) == 0) e.push_back(c);
        return e;
    }
};

using RonchiAnimation = AnimationFixture<TRonchi>;
using FoucaultAnimation = AnimationFixture<TFoucault>;

TEST_F(RonchiAnimation, TwentyFiveFramesFromMinusToPlusMaxAndTheShiftBack)
{
    Cfg.dF = 0.4f;
    w->KeyDown(TPlotKey::Insert);
    ASSERT_EQ(shifts.size(), 26u);  // the frames and the picture again
    EXPECT_EQ(shifts.front(), -3.0f);
    EXPECT_EQ(shifts[24], 3.0f);
    EXPECT_EQ(shifts.back(), 0.4f);
    EXPECT_EQ(Cfg.dF, 0.4f);
    EXPECT_EQ(turns, 25);
    EXPECT_EQ(host.Captions[host.Captions.size() - 2], "Ronchigram Animation   Defocus dF=  3.00 [mm]");
    EXPECT_EQ(host.Captions.back(), " Ronchigrams 1");
    EXPECT_TRUE(host.Animation.Calls.empty());  // the screen only
    EXPECT_FALSE(w->Animating());
}

TEST_F(RonchiAnimation, TheWayBackRunsFromBeyondTheEndDownToMinusMax)
{
    Cfg.AnimateBack = true;
    w->KeyDown(TPlotKey::Insert);
    ASSERT_EQ(shifts.size(), 25u + 26u + 1u);
    EXPECT_EQ(shifts[25], 3.25f);
    EXPECT_EQ(shifts[50], -3.0f);
    EXPECT_EQ(Cfg.dF, 0);
}

TEST_F(FoucaultAnimation, FrameFilesAreNumberedAndNamedByTheLongitudinalShift)
{
    Globals.AnimDest = 1;
    Globals.AnimFileType = 1;
    Cfg.FAnimSeqName = "Foucault";
    Cfg.AnimateBack = true;
    w->KeyDown(TPlotKey::Insert);
    const std::vector<std::string>& calls = host.Animation.Calls;
    ASSERT_EQ(calls.size(), 25u);  // no files on the way back, no GIF
    EXPECT_EQ(calls[0], "File 1 /images/Foucault01. dF-3.00");
    EXPECT_EQ(calls[1], "File 1 /images/Foucault02. dF-2.75");
    EXPECT_EQ(calls[12], "File 1 /images/Foucault13. dF0.00");
    EXPECT_EQ(calls[24], "File 1 /images/Foucault25. dF3.00");
    // The transverse shift varied: the files still name the longitudinal one.
    host.Animation.Calls.clear();
    Cfg.AnimateBack = false;
    Cfg.dF = 0.5f;
    Cfg.dXmax = 0.05f;
    Cfg.dXi = 0.01f;
    Cfg.dXke = 0.002f;
    w->KeyDown(TPlotKey::Delete);
    EXPECT_EQ(Globals.FoucaultAnimVary, 1);
    ASSERT_EQ(calls.size(), 11u);
    EXPECT_EQ(calls[0], "File 1 /images/Foucault01. dF0.50");
    EXPECT_FLOAT_EQ(Cfg.dXke, 0.002f);
    EXPECT_EQ(host.Captions[host.Captions.size() - 2],
              "Foucaultgram Animation   Longitudinal Shift dF=  0.50 [mm]   Transverse Shift dX=  0.05 [mm]");
}

TEST_F(RonchiAnimation, AGifCollectsEveryFrameInTheImagesFolder)
{
    Globals.AnimDest = 2;
    Globals.AnimDelay = 120;
    Cfg.RAnimSeqName = "../elsewhere/Ronchi";  // the files stay in the images folder
    w->KeyDown(TPlotKey::Insert);
    const std::vector<std::string>& calls = host.Animation.Calls;
    ASSERT_EQ(calls.size(), 1u + 25u + 2u);
    EXPECT_EQ(calls.front(), "StartGif");
    EXPECT_EQ(calls[1], "GifFrame 120");
    EXPECT_EQ(calls[26], "SaveGif /images/Ronchi.gif");
    EXPECT_EQ(calls[27], "DropGif");
}

TEST_F(RonchiAnimation, ValuesThatWouldNeverEndAreRefused)
{
    const struct {
        float Step, Max;
        uint8_t Dest, Type;
        const char* Name;
    } cases[] = {{0, 3, 0, 5, "R"},       {-0.25f, 3, 0, 5, "R"},  {NAN, 3, 0, 5, "R"},  {0.25f, INFINITY, 0, 5, "R"},
                 {1e-9f, 3, 0, 5, "R"},   {0.25f, -1, 0, 5, "R"},  {0.25f, 3, 1, 9, "R"}, {0.25f, 3, 2, 5, ""},
                 {0.25f, 3, 1, 1, "dir/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Step << " " << c.Max << " dest " << int(c.Dest) << " " << c.Name);
        Cfg.dFi = c.Step;
        Cfg.dFmax = c.Max;
        Globals.AnimDest = c.Dest;
        Globals.AnimFileType = c.Type;
        Cfg.RAnimSeqName = c.Name;
        TestUi().Calls.clear();
        shifts.clear();
        w->KeyDown(TPlotKey::Insert);
        EXPECT_EQ(Errors().size(), 1u);
        EXPECT_LE(shifts.size(), 1u);  // at most the key's own drawing
        EXPECT_TRUE(host.Animation.Calls.empty());
    }
    // With the way back the old shift counts: far out, a step too small there.
    Cfg.dFi = 0.001f;
    Cfg.dFmax = 3;
    Globals.AnimDest = 0;
    Cfg.dF = -1e5f;
    Cfg.AnimateBack = true;
    TestUi().Calls.clear();
    w->KeyDown(TPlotKey::Insert);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(RonchiAnimation, TheStopKeyEndsItAfterItsFrameAndNoGifIsWritten)
{
    Globals.AnimDest = 2;
    Cfg.dF = 1;
    onTurn = [this](int turn) {
        if (turn == 5) w->KeyDown(TPlotKey::Delete);
    };
    w->KeyDown(TPlotKey::Insert);
    EXPECT_EQ(shifts.size(), 5u + 1u);
    EXPECT_EQ(Cfg.dF, 1);
    const std::vector<std::string>& calls = host.Animation.Calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GifFrame 100"), 5);
    EXPECT_EQ(calls.back(), "DropGif");
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("SaveGif", 0) == 0; }), 0);
}

TEST_F(FoucaultAnimation, EscClosesTheWindowOnceTheLoopHasLeft)
{
    onTurn = [this](int turn) {
        if (turn != 3) return;
        w->KeyDown(TPlotKey::Escape);
        EXPECT_FALSE(host.Closed);  // still drawing
    };
    w->KeyDown(TPlotKey::Insert);
    EXPECT_TRUE(host.Closed);
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(Cfg.dF, 0);
}

TEST_F(FoucaultAnimation, ASecondStartIsIgnoredAndOtherKeysChangeTheNextFrame)
{
    Cfg.dXke = 0;
    onTurn = [this](int turn) {
        if (turn != 2) return;
        w->KeyDown(TPlotKey::Insert);
        w->KeyDown(TPlotKey::Delete);
        w->Command(TFrameCommand::Animate);
        w->KeyDown(TPlotKey::Right);  // the knife moves now
        EXPECT_FLOAT_EQ(Cfg.dXke, 0.001f);
    };
    host.OnAnimDialog = [] {
        ADD_FAILURE() << "a second animation";
        return false;
    };
    w->KeyDown(TPlotKey::Insert);
    EXPECT_EQ(shifts.size(), 26u);
    EXPECT_EQ(Globals.FoucaultAnimVary, 0);
    EXPECT_FLOAT_EQ(Cfg.dXke, 0.001f);
}

TEST_F(RonchiAnimation, AThroughFocusPictureEndsAsWell)
{
    Cfg.RonchiMode = 1;  // each frame leaves dF at 0
    Cfg.dF = 0.5f;
    w->KeyDown(TPlotKey::Insert);
    EXPECT_EQ(turns, 25 * (7 + 1) + 7);  // seven patterns and the wait a frame, and the last picture
    EXPECT_EQ(Cfg.dF, 0);               // that last picture was through focus too
}

TEST_F(RonchiAnimation, TheMenuCommandRunsTheDialogFirst)
{
    bool asked = false;
    host.OnAnimDialog = [&] {
        asked = true;
        return false;
    };
    w->Command(TFrameCommand::Animate);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(shifts.empty());
    host.OnAnimDialog = [] {
        Cfg.dFi = 1;
        return true;
    };
    w->Command(TFrameCommand::Animate);
    EXPECT_EQ(shifts.size(), 7u + 1u);
}

TEST_F(RonchiAnimation, AFrameFileThatCannotBeWrittenPutsTheShiftBack)
{
    Globals.AnimDest = 1;
    Cfg.dF = 0.75f;
    int files = 0;
    host.Animation.OnFrame = [&] {
        if (++files == 3) throw EInOutError("disk full");
    };
    EXPECT_THROW(w->KeyDown(TPlotKey::Insert), EInOutError);
    EXPECT_EQ(Cfg.dF, 0.75f);
    EXPECT_EQ(host.Captions.back(), " Ronchigrams 1");
    EXPECT_FALSE(w->Animating());
    host.Animation.OnFrame = nullptr;
    shifts.clear();
    w->KeyDown(TPlotKey::Insert);  // and the next one runs
    EXPECT_EQ(shifts.size(), 26u);
}

// ---- the dialogs' values ----

TEST(AnimTestDialog, FillsFromTheSettingsAndStoresIntoThem)
{
    Cfg.dFi = 0.5f;
    Cfg.dXi = 0.004f;
    Globals.FoucaultAnimVary = 1;
    Globals.AnimDest = 1;
    Globals.AnimFileType = 4;
    Cfg.FAnimSeqName = "";
    Globals.AnimName = "Proposed";
    TAnimTestControls c = AnimTestSettingsToControls(TAnimatedTest::Foucault);
    EXPECT_EQ(c.EddFi, 0.5f);
    EXPECT_EQ(c.ComboVary, 1);
    EXPECT_EQ(c.EdName, "Proposed");  // an empty name takes AnimName
    EXPECT_TRUE(c.TypeEnabled);
    c.ComboType = -1;  // no type chosen: the last one stays
    c.EddXi = 0.01;
    c.ComboVary = 0;
    AnimTestControlsToSettings(TAnimatedTest::Foucault, c);
    EXPECT_EQ(Globals.AnimFileType, 4);
    EXPECT_FLOAT_EQ(Cfg.dXi, 0.01f);
    EXPECT_EQ(Globals.FoucaultAnimVary, 0);
    EXPECT_EQ(Cfg.FAnimSeqName, "Proposed");
    EXPECT_TRUE(Cfg.FSaveSequence);
    // Screen empties the name, and OK stores it empty.
    Cfg.RAnimSeqName = "Ronchi";
    TAnimTestControls r = AnimTestSettingsToControls(TAnimatedTest::Ronchi);
    r.ComboDest = 0;
    ApplyDestinationRule(r);
    AnimTestControlsToSettings(TAnimatedTest::Ronchi, r);
    EXPECT_EQ(Cfg.RAnimSeqName, "");
    EXPECT_FALSE(Cfg.RSaveSequence);
    EXPECT_EQ(Globals.FoucaultAnimVary, 0);  // the Ronchi dialog has no Vary
}

}  // namespace
