#pragma once
// One picture as a one-page PDF file: the page is the picture's size plus
// 50 units each way (one unit, 1/72 inch, per pixel), and the picture,
// embedded whole and losslessly compressed, fills the page inside margins
// of 32 units. An existing file is replaced. A file that cannot be written
// raises EInOutError.
#include <string>

#include "base/PixelImage.h"

void SaveImageAsPdf(const TPixelImage& picture, const std::string& fileName);
