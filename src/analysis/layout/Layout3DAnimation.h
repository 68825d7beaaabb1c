#pragma once
// The rotation animation of the 3D layout: the layout turned once about
// the vertical axis in steps of the rotation step, frame by frame on the
// screen, as numbered frame files or collected into an animated GIF, and
// with Animate Back the same way back. Whatever happens, the layout gets
// its rotation back and the window its caption; a rotation step of 0 or
// less is refused, as it would never end.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Where the frames go. The window draws each frame on its picture and
// writes it with the picture services; the driver decides what and when.
class TAnimationFrameSink {
public:
    virtual ~TAnimationFrameSink() = default;
    // DrawPlot on the window's picture at the present rotation.
    virtual void DrawFrame() = 0;
    // The picture as a file of kind fileType (0 PDF ... 5 GIF); name without extension.
    virtual void SaveFrameFile(int fileType, const std::string& name) = 0;
    virtual void StartGif() = 0;
    virtual void AddGifFrame(int delayMs) = 0;
    virtual void SaveGif(const std::string& fileName) = 0;
    // Frees the GIF; called on every way out after StartGif.
    virtual void DropGif() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The window is to close: the animation ends after the frame under way.
    virtual bool StopRequested() { return false; }
};

// The settings of the animation dialog.
struct TRotationAnimationSettings {
    uint8_t AnimDest = 0;      // 0 "Screen", 1 "File Sequence", 2 "GIF Animation"
    uint8_t AnimFileType = 5;  // picture kind of the frame files
    int32_t Pause = 1;         // ms between two frames
    int32_t AnimDelay = 100;   // ms, the GIF frame delay
    std::string AnimName;      // the GIF's name, below ImagesPath
    bool AnimateBack = false;
    int32_t RotStep = 5;       // degrees between frames (O3DRotStep)
};

// The animation settings and the rotation step, and back on the dialog's
// OK (VSaveSequence := the destination is not the screen).
TRotationAnimationSettings RotationAnimationSettings(int32_t rotStep);
void StoreRotationAnimationSettings(const TRotationAnimationSettings& settings);

inline constexpr const char* RotationRefusedText = "The animation needs a rotation step above 0.";

// The rotations of the frames: 0, step, ... up to 360, and with back the
// way back from where the forward pass stopped down to 0.
std::vector<float> RotationAngles(int32_t step, bool back);

// The frame file of a rotation: ImagesPath + FAnimSeqName + "01" + ", dF " + the angle.
std::string RotationFrameName(float fiy);

// AnimName becomes "Animate 3D Layout " and the design file's base name;
// the dialog then edits the settings (false: no animation). The rotation
// Fiy is the layout's setting. True when the animation ran to its end.
bool RunRotationAnimation(TRotationAnimationSettings& settings,
                          const std::function<bool(TRotationAnimationSettings&)>& runDialog, TAnimationFrameSink& sink,
                          const std::string& numberedCaption);
