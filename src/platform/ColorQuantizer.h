#pragma once
// A picture reduced to a palette of at most 256 colours, for GIF files. A
// picture that has no more colours keeps them exactly (plots mostly do);
// any other gets a median-cut palette and Floyd-Steinberg dithering.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/PixelImage.h"

struct TIndexedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Palette;  // 0x00RRGGBB
    std::vector<uint8_t> Indices;   // row by row
    uint8_t At(int x, int y) const { return Indices[static_cast<size_t>(y) * Width + x]; }
};

TIndexedPicture QuantizePicture(const TPixelImage& picture);
