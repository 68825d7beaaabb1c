/*
 * Steps the design's back focal distance through a range around its starting value, drawing the
 * window's picture at each stop and sending it to the screen, to numbered files or to a GIF.
 * RunFocusAnimation runs the dialog, checks the values it left in Globals and hands over to
 * TAnimationPass, which remembers F0 on construction and moves the shared design object. Restore
 * has to come before Redraw, because the picture is drawn from the design as it stands at that
 * moment.
 */
#include "analysis/frame/FocusAnimation.h"

#include <algorithm>
#include <cmath>

#include "base/Delay.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "analysis/frame/FrameTexts.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/plots/PictureServices.h"

namespace {

enum : uint8_t { destScreen = 0, destFiles = 1, destGif = 2 };

class TAnimationPass {
public:
    explicit TAnimationPass(const TFocusAnimationRun& run) : run_(run), design_(*run.Design), f0_(design_.GetBFL()) {}

    // Frame k stands at the defocus -range + k step, set from F0 each time
    // (steps added up would drift past the end), for every k that does not
    // go beyond +range; with AnimateBack the same frames again backwards.
    void Run()
    {
        const double range = Globals.AnimFocusRange, step = Globals.AnimFocusStep;
        // The factor just above 1 makes up for a quotient that rounds low: range 0.3 and step 0.1
        // give 5.999999999999999, which floor would turn into 5, so the frame at +range would be
        // lost. With the factor it is 6, and 7 frames are drawn.
        const double frames = std::floor(2 * range / step * (1 + 1e-12)) + 1;
        for (double k = 0; k < frames && !Stopped(); ++k) Frame(range, step, k, true);
        if (Cfg.AnimateBack)
            for (double k = frames - 1; k >= 0 && !Stopped(); --k) Frame(range, step, k, false);
        // An animation that was stopped leaves no GIF file, even when frames were collected.
        if (Globals.AnimDest == destGif && !Stopped()) run_.Output->SaveGif(Cfg.ImagesPath + Globals.AnimName + ".gif");
    }

    // The focus back to F0, and the picture and caption with it.
    void Restore() { design_.SetBFL(f0_); }
    void Redraw()
    {
        run_.DrawFrame();
        run_.SetCaption(run_.BaseCaption);
    }

private:
    // An empty StopRequested means that nothing can stop the run early.
    bool Stopped() const { return run_.StopRequested && run_.StopRequested(); }

    void Frame(double range, double step, double k, bool files)
    {
        design_.SetBFL(f0_ - range + k * step);
        run_.DrawFrame();
        // A negative pause is raised to 0 first, as the cast would make a huge unsigned wait of
        // it.
        Delay(static_cast<uint32_t>(std::max(Cfg.Pause, 0)));
        const double defocus = design_.GetBFL() - f0_;
        // Files are written on the way forward only, since the way back would repeat the same
        // names. Numbers start at 1, for k = 0.
        if (files && Globals.AnimDest == destFiles) {
            const std::string base =
                run_.FrameBase == TAnimFrameBase::AnimName ? Globals.AnimName : Cfg.FAnimSeqName;
            run_.Output->SaveFrameFile(Globals.AnimFileType,
                                       Cfg.ImagesPath + AnimFrameName(base, static_cast<int>(k) + 1,
                                                                       ", dF " + FormatReal(4, 2, defocus)));
        }
        // The GIF takes the frames of both directions, so with AnimateBack 7 positions give 14
        // frames, the turning point twice.
        if (Globals.AnimDest == destGif) run_.Output->AddGifFrame(Globals.AnimDelay);
        run_.SetCaption(DefocusCaption(run_.BaseCaption, defocus));
    }

    const TFocusAnimationRun& run_;
    TDsgDataObj& design_;
    const double f0_;
};

}  // namespace

bool RunFocusAnimation(const TFocusAnimationRun& run)
{
    // Set before the dialog, so that a name the dialog stores in Globals.AnimName wins.
    Globals.AnimName = run.Prefix + ExtractFileBaseName(Globals.DsgFileName);
    if (!run.RunDialog()) return false;
    const double range = Globals.AnimFocusRange, step = Globals.AnimFocusStep;
    // The comparisons are negated so that NaN, which fails both, is refused as well.
    if (!(step > 0) || !(range >= 0) || !std::isfinite(range) || !std::isfinite(step)) {
        ShowError(AnimationRefusedText);
        return false;
    }
    const bool gif = Globals.AnimDest == destGif;
    if (gif) run.Output->StartGif();
    TAnimationPass pass(run);
    try {
        pass.Run();
    } catch (...) {
        // The focus goes back first, so that it is restored even if a later clean-up step throws.
        pass.Restore();
        if (gif) run.Output->DropGif();
        try {
            pass.Redraw();
        } catch (...) {
            // The first error is the one to report.
        }
        throw;
    }
    pass.Restore();
    if (gif) run.Output->DropGif();
    pass.Redraw();
    return true;
}
