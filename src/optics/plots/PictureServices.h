#pragma once
// Small services around the pictures of the plot windows: frame numbers of
// animation files, millimetres to screen pixels, and the drag sources that
// hand a window's text or picture to other programs (copy drags).
#include <cstdint>
#include <string>
#include <vector>

#include "base/PixelImage.h"

// "07" for 7, "10" for 10; a negative number also gets the leading "0".
std::string IntToTwoDigitStr(int n);

// Name of one frame file of an animation, without extension: the base name,
// the two-digit frame number and the window's own frame label (such as
// ", dF 0.10").
std::string AnimFrameName(const std::string& baseName, int frame, const std::string& label);

// Screen pixels of a length, one pixel being 0.265 mm; halves to even.
int64_t MmToPixels(double mm);
int32_t MmToPixelsInt(double mm);

// Drag sources: start a copy drag with the left mouse button.
void StartMemoDrag(const std::string& text);
// The lines of a text control as one text, each line ended by CR LF.
void StartRichEditDrag(const std::vector<std::string>& lines);
bool StartImageDrag(const TPixelImage& picture);
