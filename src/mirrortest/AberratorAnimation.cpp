/*
 * Steps a window's parameter through a range and shows each value as a frame, on the screen alone
 * or also as numbered picture files or one GIF. RunAberratorAnimation keeps the GIF's lifetime
 * around a TAnimationPass, which lets the value the window really took decide when a direction is
 * finished. The panel functions carry the shared settings into the dialog's controls and back; the
 * run reads the same settings, so they have to be stored before it starts.
 */
#include "mirrortest/AberratorAnimation.h"

#include <algorithm>

#include "analysis/frame/FocusAnimation.h"
#include "base/Delay.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/plots/PictureServices.h"

namespace {

enum : uint8_t { destScreen = 0, destFiles = 1, destGif = 2 };

class TAnimationPass {
public:
    TAnimationPass(const TAberratorAnimationRun& run, TAberratorAnimator& window) : run_(run), window_(window) {}

    // With Start 0, Upper 1, Lower 0, Step 0.5 and a window that stops at 0 and 1, the way up
    // shows 0, 0.5, 1 and ends because the next step stays at 1. Animate Back then shows 1, 0.5,
    // 0, and the result is 6.
    int Run()
    {
        value_ = window_.SetParameter(run_.Start);
        while (value_ <= run_.Upper && !window_.StopRequested())
            if (!Frame(+1)) break;
        if (Cfg.AnimateBack)
            while (value_ >= run_.Lower && !window_.StopRequested())
                if (!Frame(-1)) break;
        return frame_ - 1;
    }

private:
    // One frame at the current value, then one step on; false when the
    // step left the value where it was (nothing more to show that way).
    bool Frame(int direction)
    {
        // Drawing and saving come before the step, so the file name carries the value that is in
        // the picture.
        window_.DrawFrame();
        Delay(static_cast<uint32_t>(std::max(Cfg.Pause, 0)));
        if (Globals.AnimDest == destFiles)
            run_.Output->SaveFrameFile(Globals.AnimFileType,
                                       Cfg.ImagesPath + AnimFrameName(Cfg.FAnimSeqName, frame_,
                                                                       ", prm " + FormatReal(4, 2, value_)));
        if (Globals.AnimDest == destGif) run_.Output->AddGifFrame(Globals.AnimDelay);
        // The value is taken from the window, not from the request, because a slider may stop
        // short of it.
        const double next = window_.SetParameter(value_ + direction * run_.Step);
        const bool moved = next != value_;
        value_ = next;
        window_.SetCaption(AberratorFrameCaption(run_.BaseCaption, value_));
        ++frame_;
        return moved;
    }

    const TAberratorAnimationRun& run_;
    TAberratorAnimator& window_;
    double value_ = 0;
    int frame_ = 1;
};

// Frees the GIF on every way out.
struct TGifScope {
    TAnimationOutput* Output;
    bool Started;
    ~TGifScope()
    {
        if (Started) Output->DropGif();
    }
};

}  // namespace

int RunAberratorAnimation(const TAberratorAnimationRun& run, TAberratorAnimator& window)
{
    const bool gif = Globals.AnimDest == destGif;
    if (gif) run.Output->StartGif();
    // Set up after StartGif, so the GIF is dropped after a normal end, a stop or an exception in
    // the pass alike.
    const TGifScope scope{run.Output, gif};
    const int frames = TAnimationPass(run, window).Run();
    if (gif && !window.StopRequested()) run.Output->SaveGif(Cfg.ImagesPath + run.AnimName + ".gif");
    return frames;
}

std::string AberratorFrameCaption(const std::string& base, double value)
{
    return base + " - Parameter: " + FormatReal(6, 2, value) + " [ru]";
}

TAnimFocusControls AberratorAnimationControls(bool withType)
{
    TAnimFocusControls c;
    c.EdPause = Cfg.Pause;
    c.EdAnimDelay = Globals.AnimDelay;
    c.ComboDest = Globals.AnimDest;
    // -1 means no choice; StoreAberratorAnimation then leaves the file type alone.
    c.ComboType = withType ? Globals.AnimFileType : -1;
    c.EdName = Globals.AnimName;
    c.CbAnimBack = Cfg.AnimateBack;
    ApplyDestinationRule(c);
    return c;
}

void StoreAberratorAnimation(const TAnimFocusControls& c, const char* animName)
{
    Globals.AnimDest = static_cast<uint8_t>(std::clamp(c.ComboDest, 0, 2));
    // A choice above 5 is lowered to 5, a negative one is skipped.
    if (c.ComboType >= 0) Globals.AnimFileType = static_cast<uint8_t>(std::min(c.ComboType, 5));
    Cfg.Pause = std::clamp(c.EdPause, 1, 10000);
    Globals.AnimDelay = std::clamp(c.EdAnimDelay, 1, 5000);
    Cfg.AnimateBack = c.CbAnimBack;
    Cfg.VSaveSequence = Globals.AnimDest != destScreen;
    Globals.AnimName = animName;
}
