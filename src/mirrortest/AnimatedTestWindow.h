#pragma once
// A simulated test whose pattern animates through focus (Foucault,
// Ronchi): Tools > Animate runs the window's animation dialog and then the
// animation (TestAnimation.h), a start key runs it at once. While it runs
// the keys stay live: Esc closes the window once the animation has left
// its loop, the test's stop key ends it after its frame, a second start
// is ignored, and every other key changes the settings the next frame
// draws. Menu commands wait for its end, as during any drawing.
#include "mirrortest/MirrorTestWindow.h"
#include "mirrortest/TestAnimation.h"

class TAnimatedTestWindow : public TMirrorTestWindow {
public:
    using TMirrorTestWindow::TMirrorTestWindow;

    bool Animating() const { return animating_; }

protected:
    // The dialog first; nothing on Cancel.
    void Animate() override;
    // Runs the animation without its dialog; nothing while one runs.
    void StartAnimation(bool dialog = false);
    bool KeyDuringWork(TPlotKey key) override;

    // What the animation steps, from the settings at its start.
    virtual TTestAnimation Animation() const = 0;
    // The caption of a frame.
    virtual std::string AnimationCaption() const = 0;
    virtual TPlotKey StopKey() const = 0;

private:
    bool animating_ = false;
    // From the start until every command kept during the run has run: an
    // Animate among them is a second start.
    bool starting_ = false;
    bool stop_ = false;
};
