#pragma once
// The aberrators' animation: one parameter stepped from its start up to an
// upper bound (and, with Animate Back, down to a lower one), each frame
// drawn, waited for while the message loop runs, and written as a frame
// file or a GIF frame through the window's animation output, with the
// parameter in the caption. The destination, file type, pause, GIF delay
// and Animate Back are the shared animation settings; the frame files are
// ImagesPath + FAnimSeqName + frame number + ", prm " + the parameter.
#include <string>

#include "analysis/frame/AnimFocusDialog.h"

class TAnimationOutput;

// What the animating window does.
class TAberratorAnimator {
public:
    virtual ~TAberratorAnimator() = default;
    // Sets the parameter and returns the value it took (a slider stops at its end).
    virtual double SetParameter(double value) = 0;
    virtual void DrawFrame() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The window is to close: no further frame.
    virtual bool StopRequested() = 0;
};

struct TAberratorAnimationRun {
    double Start = 0, Upper = 0, Lower = 0, Step = 1;
    std::string BaseCaption;
    std::string AnimName;  // the GIF file's base name
    TAnimationOutput* Output = nullptr;
};

// The frames shown. The GIF is written after the last frame unless the
// window stopped the run; it is freed on every way out.
int RunAberratorAnimation(const TAberratorAnimationRun& run, TAberratorAnimator& window);

// The caption of a frame: base + " - Parameter: " + value + " [ru]".
std::string AberratorFrameCaption(const std::string& base, double value);

// The animation panel from the shared settings (the frame type only when
// withType; else the box starts without a choice), the destination rule
// applied.
TAnimFocusControls AberratorAnimationControls(bool withType);

// "Animate": the panel into the shared settings and AnimName := animName.
// With no frame type chosen the last one stays in force, so a file
// sequence always writes its frames.
void StoreAberratorAnimation(const TAnimFocusControls& c, const char* animName);
