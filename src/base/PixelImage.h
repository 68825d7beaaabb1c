#pragma once
// A plain 32-bit picture that crosses the UiServices seam (clipboard, drag
// and drop, printing) without Qt types. Pixels are 0xAARRGGBB, row by row.
#include <cstddef>
#include <cstdint>
#include <vector>

struct TPixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;

    TPixelImage() = default;
    TPixelImage(int w, int h, uint32_t fill = 0xFF000000u)
        : Width(w), Height(h), Pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    uint32_t& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};
