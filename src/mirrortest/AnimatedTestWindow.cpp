/*
 * Starts a test window's animation and routes the keys pressed while it runs. StartAnimation fills
 * a run with callbacks into the window and hands it to RunTestAnimation inside Busy; KeyDuringWork
 * talks to that run through the flags alone.
 */
#include "mirrortest/AnimatedTestWindow.h"

#include "base/Messages.h"

namespace {

// Sets a flag for a scope, on every way out.
struct TFlagScope {
    bool& Flag;
    explicit TFlagScope(bool& flag) : Flag(flag) { Flag = true; }
    ~TFlagScope() { Flag = false; }
};

}  // namespace

void TAnimatedTestWindow::Animate() { StartAnimation(true); }

void TAnimatedTestWindow::StartAnimation(bool dialog)
{
    // starting_ is already up while the dialog is open, so a second start cannot slip in there.
    if (animating_ || starting_) return;
    TFlagScope starting(starting_);
    if (dialog && !Host().ExecuteAnimFocusDlg()) return;
    TTestAnimationRun run;
    run.Animation = Animation();
    if (const std::string problem = TestAnimationProblem(run.Animation); !problem.empty()) {
        ShowError(problem);
        return;
    }
    run.BaseCaption = NumberedCaption();
    run.DrawFrame = [this] { Host().PaintNewPicture(Sizes().Picture, [this](DeviceCanvas& c) { DrawPlot(c); }); };
    run.FrameCaption = [this] { return AnimationCaption(); };
    run.SetCaption = [this](const std::string& caption) { Host().SetCaption(caption); };
    run.StopRequested = [this] { return stop_ || ClosePending(); };
    run.Output = &Host().AnimationOutput();
    // A run ended by the stop key leaves the flag set, so it is cleared before the next one.
    stop_ = false;
    Busy(
        [&] {
            // Falls as soon as the work itself ends, while starting_ stays up until Busy returns.
            TFlagScope animating(animating_);
            RunTestAnimation(run);
        },
        false);
}

bool TAnimatedTestWindow::KeyDuringWork(TPlotKey key)
{
    if (!animating_) return false;
    if (key == TPlotKey::Escape) Host().CloseWindow();
    else if (key == StopKey()) stop_ = true;
    else HandleKey(key);  // the next frame draws it; a start key finds the animation running
    return true;
}
