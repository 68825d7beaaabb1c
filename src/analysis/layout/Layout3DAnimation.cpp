/*
 * Turns the 3D layout through a list of angles, drawing one frame per angle by setting Cfg.Fiy and
 * asking the sink to draw. The settings are gathered from Globals and Cfg, edited by the caller's
 * dialog callback, and can be stored back separately. Cfg.Fiy is shared with the drawing code, so
 * the driver saves it before the first frame and restores it whether the loop finishes, stops or
 * throws.
 */
#include "analysis/layout/Layout3DAnimation.h"

#include <algorithm>

#include "base/Delay.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/plots/PictureServices.h"

namespace {

constexpr int GifDest = 2, FileDest = 1;

std::string RotationText(float fiy) { return FormatReal(6, 2, fiy); }

}  // namespace

TRotationAnimationSettings RotationAnimationSettings(int32_t rotStep)
{
    TRotationAnimationSettings s;
    s.AnimDest = Globals.AnimDest;
    s.AnimFileType = Globals.AnimFileType;
    s.Pause = Cfg.Pause;
    s.AnimDelay = Globals.AnimDelay;
    s.AnimName = Globals.AnimName;
    s.AnimateBack = Cfg.AnimateBack;
    s.RotStep = rotStep;
    return s;
}

// RotStep is not written back here, so a caller that wants to keep an edited step must store it
// itself.
void StoreRotationAnimationSettings(const TRotationAnimationSettings& s)
{
    Globals.AnimDest = s.AnimDest;
    Globals.AnimFileType = s.AnimFileType;
    Cfg.Pause = s.Pause;
    Globals.AnimDelay = s.AnimDelay;
    Globals.AnimName = s.AnimName;
    Cfg.AnimateBack = s.AnimateBack;
    Cfg.VSaveSequence = s.AnimDest != 0;
}

std::vector<float> RotationAngles(int32_t step, bool back)
{
    // Step 90 gives 0, 90, 180, 270, 360, and with back then 450, 360, 270, 180, 90, 0, because
    // fiy has already passed the limit when the second loop starts.
    std::vector<float> angles;
    if (step <= 0) return angles;
    float fiy = 0;
    for (; fiy <= 360; fiy += static_cast<float>(step)) angles.push_back(fiy);
    if (back)
        for (; fiy >= 0; fiy -= static_cast<float>(step)) angles.push_back(fiy);
    return angles;
}

std::string RotationFrameName(float fiy)
{
    return AnimFrameName(Cfg.ImagesPath + Cfg.FAnimSeqName, 1, ", dF " + RotationText(fiy));
}

bool RunRotationAnimation(TRotationAnimationSettings& s,
                          const std::function<bool(TRotationAnimationSettings&)>& runDialog, TAnimationFrameSink& sink,
                          const std::string& numberedCaption)
{
    s.AnimName = "Animate 3D Layout " + ExtractFileBaseName(Globals.DsgFileName);
    if (!runDialog(s)) return false;
    if (s.RotStep <= 0) {
        ShowError(RotationRefusedText);
        return false;
    }
    const float kept = Cfg.Fiy;
    bool gif = false;
    // Clearing gif after DropGif keeps a second call from freeing it twice.
    const auto restore = [&] {
        Cfg.Fiy = kept;
        if (gif) sink.DropGif();
        gif = false;
    };
    bool completed = true;
    try {
        if (s.AnimDest == GifDest) {
            sink.StartGif();
            gif = true;
        }
        const std::vector<float> angles = RotationAngles(s.RotStep, s.AnimateBack);
        // The way back repeats angles, and file names depend on the angle alone, so only this many
        // leading frames are saved as files.
        const size_t forward = RotationAngles(s.RotStep, false).size();
        for (size_t i = 0; i < angles.size(); ++i) {
            Cfg.Fiy = angles[i];
            sink.DrawFrame();
            // A negative pause cast to unsigned would become a very long wait.
            Delay(static_cast<uint32_t>(std::max(s.Pause, 0)));
            if (s.AnimDest == FileDest && i < forward) sink.SaveFrameFile(s.AnimFileType, RotationFrameName(Cfg.Fiy));
            if (s.AnimDest == GifDest) sink.AddGifFrame(s.AnimDelay);
            sink.SetCaption(numberedCaption + "     Rotation: " + RotationText(Cfg.Fiy) + "\xB0");
            if (sink.StopRequested()) {
                completed = false;
                break;
            }
        }
        if (gif && completed) sink.SaveGif(Cfg.ImagesPath + s.AnimName + ".gif");
    } catch (...) {
        restore();
        try {
            sink.DrawFrame();  // the picture at its own rotation again, if it can be drawn
        } catch (...) {
        }
        sink.SetCaption(numberedCaption);
        throw;
    }
    // The rotation must be back before the final redraw, which draws at Cfg.Fiy.
    restore();
    if (!sink.StopRequested()) sink.DrawFrame();
    sink.SetCaption(numberedCaption);
    return completed;
}
