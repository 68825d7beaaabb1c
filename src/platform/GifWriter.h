#pragma once
// GIF pictures and animations. A GIF image is a list of frames, each a
// palette picture with its extensions: the first frame of an animation
// carries the endless-loop extension, every frame its graphic control
// extension (delay and transparent colour). Written with giflib; a file
// that cannot be written raises EInOutError.
#include <cstdint>
#include <string>
#include <vector>

#include "base/PixelImage.h"
#include "platform/ColorQuantizer.h"

struct TGifExtension {
    enum class TKind { Loop, GraphicControl };
    TKind Kind = TKind::GraphicControl;
    uint16_t LoopCount = 0;     // Loop: 0 repeats for ever
    uint16_t Delay = 0;         // GraphicControl: hundredths of a second
    int TransparentIndex = -1;  // GraphicControl: palette index, -1 none
};

struct TGifFrame {
    TIndexedPicture Picture;
    std::vector<TGifExtension> Extensions;
};

struct TGifImage {
    std::vector<TGifFrame> Frames;
    void SaveToFile(const std::string& fileName) const;
};

// Appends the graphic as a frame and returns its index. The first frame
// gets the loop extension (loop count 0); every frame then a graphic
// control extension with the delay, transparent in the colour of its
// bottom-left pixel when asked.
int AddGifFrame(TGifImage& gif, const TPixelImage& graphic, bool transparent, uint16_t delay);

// The palette index of the frame's pixel at column 0 of its last row.
int GetGifCornerColorIndex(const TGifFrame& frame);

// A single picture as a GIF file without extensions.
void SaveImageAsGif(const TPixelImage& picture, const std::string& fileName);
