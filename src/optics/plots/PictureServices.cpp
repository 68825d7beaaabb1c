/*
 * Builds frame names, converts lengths to pixels with range checks, and hands drags to the
 * user-interface service.
 */
#include "optics/plots/PictureServices.h"

#include <cmath>
#include <cstdint>

#include "base/CheckedMath.h"
#include "base/UiServices.h"

std::string IntToTwoDigitStr(int n)
{
    const std::string text = std::to_string(n);
    // Longer numbers are not cut: 100 stays "100".
    return n < 10 ? "0" + text : text;
}

std::string AnimFrameName(const std::string& baseName, int frame, const std::string& label)
{
    return baseName + IntToTwoDigitStr(frame) + label;
}

int64_t MmToPixels(double mm)
{
    // 10 mm is 37.7 pixels, rounded to 38.
    const double pixels = std::nearbyint(CheckFinite(mm / 0.265));
    // The limit lies just below the largest int64_t, about 9.22e18, so the cast cannot overflow.
    if (std::fabs(pixels) >= 9.2e18) throw EOverflow();
    return static_cast<int64_t>(pixels);
}

int32_t MmToPixelsInt(double mm)
{
    const int64_t pixels = MmToPixels(mm);
    if (pixels > INT32_MAX || pixels < INT32_MIN) throw EOverflow();
    return static_cast<int32_t>(pixels);
}

void StartMemoDrag(const std::string& text) { Ui().DragText(text); }

void StartRichEditDrag(const std::vector<std::string>& lines)
{
    std::string text;
    // The last line gets its line end too.
    for (const std::string& line : lines) text += line + "\r\n";
    Ui().DragText(text);
}

bool StartImageDrag(const TPixelImage& picture) { return Ui().DragPicture(picture); }
