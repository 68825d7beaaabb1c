/*
 * Steps one setting through a range, draws a picture for each value and sends it to the screen, to
 * numbered files or into a GIF. RunTestAnimation surrounds the passes with the start and the
 * release of the GIF and finally redraws the picture with the old value. The animation must have
 * passed TestAnimationProblem, because the loops end only if each step really moves the value.
 */
#include "mirrortest/TestAnimation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Delay.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/plots/PictureServices.h"

namespace {

enum : uint8_t { destScreen = 0, destFiles = 1, destGif = 2 };

std::string WithoutFolder(const std::string& name)
{
    // A name that ends in a slash comes out empty, which TestAnimationProblem refuses for files
    // and GIFs.
    const size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The largest shift the passes reach: just beyond +max forwards, down to
// the old value - max backwards.
float LargestReach(const TTestAnimation& a)
{
    // With a largest shift of 2, a step of 0.5 and an old value of 1, forward is 2.5 and the
    // backward bound is 3, so 3 is returned.
    const float forward = std::abs(a.Max) + a.Step;
    return Cfg.AnimateBack ? std::max(forward, std::abs(*a.Varied) + std::abs(a.Max)) : forward;
}

class TPasses {
public:
    explicit TPasses(const TTestAnimationRun& run) : run_(run), a_(run.Animation), q0_(*a_.Varied) {}
    // Puts the old value back when a frame throws as well; this happens before the handler in
    // RunTestAnimation redraws the picture.
    ~TPasses() { *a_.Varied = q0_; }

    int Run()
    {
        float q = -a_.Max;
        // A largest shift of 2 and a step of 0.5 give nine frames, from -2 to 2, and leave q at
        // 2.5.
        for (int n = 1; q <= a_.Max && !Stopped(); ++n, q += a_.Step) Frame(q, n, true);
        // Continues from that 2.5 and, with an old value of 0, goes down to -2 in ten frames. They
        // join a GIF but are not written as files.
        if (Cfg.AnimateBack)
            for (; q >= q0_ - a_.Max && !Stopped(); q -= a_.Step) Frame(q, 0, false);
        *a_.Varied = q0_;
        // A stopped run saves no GIF; its collected frames are dropped by the caller.
        if (Globals.AnimDest == destGif && !Stopped())
            run_.Output->SaveGif(Cfg.ImagesPath + WithoutFolder(a_.SeqName) + ".gif");
        return frames_;
    }

private:
    bool Stopped() const { return run_.StopRequested && run_.StopRequested(); }

    void Frame(float q, int n, bool files)
    {
        *a_.Varied = q;
        // Named as the settings stand for the frame: a through-focus picture moves dF to 0.
        const std::string name = TestFrameFileName(a_.SeqName, n, Cfg.dF);
        const std::string caption = run_.FrameCaption();
        run_.DrawFrame();
        ++frames_;
        // A negative pause would turn into a very long one when made unsigned.
        Delay(static_cast<uint32_t>(std::max(Cfg.Pause, 0)));
        if (files && Globals.AnimDest == destFiles) run_.Output->SaveFrameFile(Globals.AnimFileType, name);
        if (Globals.AnimDest == destGif) run_.Output->AddGifFrame(Globals.AnimDelay);
        run_.SetCaption(caption);
    }

    const TTestAnimationRun& run_;
    const TTestAnimation& a_;
    const float q0_;
    int frames_ = 0;
};

}  // namespace

std::string TestAnimationProblem(const TTestAnimation& a)
{
    if (!std::isfinite(a.Max) || !std::isfinite(a.Step) || !std::isfinite(*a.Varied) || !(a.Step > 0) || a.Max < 0)
        return "The animation needs a step above 0 and a largest shift of 0 or more.";
    // A step below the spacing of single-precision numbers where the passes
    // go would leave the shift where it is.
    const float reach = LargestReach(a);
    // At 16777216 neighbouring floats are 2 apart, so adding a step of 1 could give the same
    // number again and the loop would not end.
    if (std::nextafter(reach, std::numeric_limits<float>::infinity()) - reach > a.Step)
        return "The animation step is too small for the shifts it runs through.";
    if (Globals.AnimDest == destFiles && Globals.AnimFileType > 5) return "Choose the picture type of the frame files.";
    if (Globals.AnimDest != destScreen && WithoutFolder(a.SeqName).empty()) return "The animation files need a name.";
    return {};
}

std::string TestFrameFileName(const std::string& seqName, int n, float dF)
{
    return Cfg.ImagesPath + AnimFrameName(WithoutFolder(seqName), n, ". dF" + FormatReal(4, 2, dF));
}

// Output is used only for files and GIFs, so a run to the screen does not touch it.
int RunTestAnimation(const TTestAnimationRun& run)
{
    const bool gif = Globals.AnimDest == destGif;
    if (gif) run.Output->StartGif();
    int frames = 0;
    try {
        frames = TPasses(run).Run();
    } catch (...) {
        if (gif) run.Output->DropGif();
        try {
            run.DrawFrame();
            run.SetCaption(run.BaseCaption);
        } catch (...) {
            // The first error is the one to report.
        }
        throw;
    }
    // Reached after a saved GIF and after a stopped run alike, so each GIF that was started is
    // also released.
    if (gif) run.Output->DropGif();
    run.DrawFrame();
    run.SetCaption(run.BaseCaption);
    return frames;
}
