#include "platform/PDFImage.h"

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "platform/HaruPdf.h"

namespace {

constexpr int PageGrowth = 50;  // units the page is larger than the picture each way
constexpr int PageMargin = 32;

// The picture fills the page inside the margins; a picture too small to
// leave an inside keeps its own size in the page's middle.
HPDF_REAL DrawnLength(int pixels)
{
    const int inside = pixels + PageGrowth - 2 * PageMargin;
    return static_cast<HPDF_REAL>(inside > 0 ? inside : pixels);
}

}  // namespace

void SaveImageAsPdf(const TPixelImage& picture, const std::string& fileName)
{
    if (picture.IsEmpty()) throw EInOutError("Cannot write an empty picture to \"" + fileName + "\"");
    THaruDocument pdf(fileName);
    HPDF_SetCompressionMode(pdf.Get(), HPDF_COMP_ALL);
    HPDF_SetInfoAttr(pdf.Get(), HPDF_INFO_CREATOR, "VIRON");
    HPDF_Page page = HPDF_AddPage(pdf.Get());
    const auto pageWidth = static_cast<HPDF_REAL>(picture.Width + PageGrowth);
    const auto pageHeight = static_cast<HPDF_REAL>(picture.Height + PageGrowth);
    HPDF_Page_SetWidth(page, pageWidth);
    HPDF_Page_SetHeight(page, pageHeight);
    pdf.Check();

    const std::vector<HPDF_BYTE> rgb = RgbBytes(picture);
    HPDF_Image image = HPDF_LoadRawImageFromMem(pdf.Get(), rgb.data(), static_cast<HPDF_UINT>(picture.Width),
                                                static_cast<HPDF_UINT>(picture.Height), HPDF_CS_DEVICE_RGB, 8);
    pdf.Check();
    const HPDF_REAL w = DrawnLength(picture.Width), h = DrawnLength(picture.Height);
    HPDF_Page_DrawImage(page, image, (pageWidth - w) / 2, (pageHeight - h) / 2, w, h);
    pdf.Save();
}
