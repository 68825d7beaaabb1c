#pragma once
// The focus animation of the plot windows: the window's picture drawn at
// back focal distances from F0 - AnimFocusRange to F0 + AnimFocusRange in
// steps of AnimFocusStep (and back again with AnimateBack), shown on the
// screen, written as numbered frame files or collected into an animated
// GIF. Whatever happens, the design gets its focus F0 back. A step of 0 or
// less, or a negative range, is refused with a message: it would never end.
#include <functional>
#include <string>

#include "analysis/frame/WindowDescriptor.h"

class TDsgDataObj;

// Where the frames go; the widget writes them with the picture services.
class TAnimationOutput {
public:
    virtual ~TAnimationOutput() = default;
    // The picture as a file of kind fileKind (0 PDF ... 5 GIF); name has no extension.
    virtual void SaveFrameFile(int fileKind, const std::string& name) = 0;
    virtual void StartGif() = 0;
    virtual void AddGifFrame(int delayMs) = 0;
    virtual void SaveGif(const std::string& fileName) = 0;
    // Frees the GIF; called on every way out after StartGif.
    virtual void DropGif() = 0;
};

struct TFocusAnimationRun {
    TDsgDataObj* Design = nullptr;   // the window's design copy
    std::string Prefix;              // of AnimName, before the design file's base name
    TAnimFrameBase FrameBase = TAnimFrameBase::SequenceName;
    std::string BaseCaption;         // the numbered caption
    std::function<bool()> RunDialog;  // the animation settings dialog; false: no animation
    std::function<void()> DrawFrame;  // DrawPlot on the picture
    std::function<void(const std::string&)> SetCaption;
    std::function<bool()> StopRequested;  // the window is to close: stop after this frame
    TAnimationOutput* Output = nullptr;
};

// The error shown when the dialog's values would not end.
inline constexpr const char* AnimationRefusedText =
    "The animation needs a defocus step above 0 and a maximal defocus of 0 or more.";

// False when the dialog was cancelled or the values were refused.
bool RunFocusAnimation(const TFocusAnimationRun& run);
