#pragma once
// Writes the PDF design report (report/ReportDocument.h) with libharu:
// pages of 720 x 850 units, the standard Type1 fonts, each picture stored
// once under its box's name, the outline tree with its destinations, the
// document title and creator, and the page mode that opens the outline
// pane. Icon: the program icon of the cover (may be empty). A file that
// cannot be written raises EInOutError; the old file then stays as it was.
#include <string>

#include "base/PixelImage.h"
#include "report/ReportDocument.h"

void WriteReportPdf(const TReportDocument& document, const TPixelImage& icon, const std::string& fileName);
