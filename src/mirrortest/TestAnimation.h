#pragma once
// The through-focus animation of the simulated Foucault and Ronchi tests:
// one setting (the knife's or grating's longitudinal shift, or the knife's
// transverse shift) stepped from -max to +max by single-precision addition,
// the whole picture drawn for each step and shown on the screen, written
// as numbered frame files or collected into an animated GIF in the images
// folder; with AnimateBack a pass backwards follows (drawn and collected
// into the GIF, no frame files). The setting gets its old value back on
// every way out.
//
// The loop runs on its own value, set into the setting for each frame: a
// through-focus picture (which leaves dF at 0) or a key cannot keep it
// from ending. Values that would never end are refused before it starts,
// and so are a file sequence without a picture type and files without a
// name. A stop asked for (the stop key, a close) ends it after its frame;
// a stopped animation writes no GIF.
#include <functional>
#include <string>

#include "analysis/frame/FocusAnimation.h"

struct TTestAnimation {
    float* Varied = nullptr;  // the setting stepped
    float Max = 0;            // from -Max to +Max
    float Step = 0;
    std::string SeqName;      // base name of the files (FAnimSeqName, RAnimSeqName)
};

struct TTestAnimationRun {
    TTestAnimation Animation;
    std::string BaseCaption;  // the window's numbered caption, back at the end
    std::function<void()> DrawFrame;
    // The caption of a frame, from the settings as the frame has them.
    std::function<std::string()> FrameCaption;
    std::function<void(const std::string&)> SetCaption;
    std::function<bool()> StopRequested;
    TAnimationOutput* Output = nullptr;
};

// Why the animation cannot start with the settings (AnimDest, AnimFileType,
// AnimateBack); empty when it can.
std::string TestAnimationProblem(const TTestAnimation& a);

// The frame file of frame n without the picture kind's extension:
// ImagesPath + the sequence name (its folder part dropped: the files stay
// in the images folder) + n as two digits + ". dF" + dF (width 4, 2 decimals).
std::string TestFrameFileName(const std::string& seqName, int n, float dF);

// Runs a checked animation and draws the picture once more at the end;
// returns the number of frames drawn.
int RunTestAnimation(const TTestAnimationRun& run);
