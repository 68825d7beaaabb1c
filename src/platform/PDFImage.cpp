#include "platform/PDFImage.h"

#include <hpdf.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/WholeFile.h"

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

// The library reports errors through a callback; the first one is kept and
// raised once the library call has returned.
struct THaruError {
    HPDF_STATUS Code = HPDF_OK;
    HPDF_STATUS Detail = 0;
};

void OnHaruError(HPDF_STATUS code, HPDF_STATUS detail, void* data)
{
    auto* error = static_cast<THaruError*>(data);
    if (error->Code == HPDF_OK) *error = {code, detail};
}

void Check(const THaruError& error, const std::string& fileName)
{
    if (error.Code == HPDF_OK) return;
    char code[32];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(error.Code));
    if (error.Code == HPDF_FILE_OPEN_ERROR || error.Code == HPDF_FILE_IO_ERROR)
        throw EInOutError("Cannot create file \"" + fileName + "\"");
    throw EInOutError("PDF error " + std::string(code) + " writing \"" + fileName + "\"");
}

std::vector<HPDF_BYTE> RgbBytes(const TPixelImage& picture)
{
    std::vector<HPDF_BYTE> rgb;
    rgb.reserve(picture.Pixels.size() * 3);
    for (uint32_t p : picture.Pixels) {
        rgb.push_back(static_cast<HPDF_BYTE>(p >> 16));
        rgb.push_back(static_cast<HPDF_BYTE>(p >> 8));
        rgb.push_back(static_cast<HPDF_BYTE>(p));
    }
    return rgb;
}

}  // namespace

void SaveImageAsPdf(const TPixelImage& picture, const std::string& fileName)
{
    if (picture.IsEmpty()) throw EInOutError("Cannot write an empty picture to \"" + fileName + "\"");
    THaruError error;
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> pdf(
        HPDF_New(OnHaruError, &error), HPDF_Free);
    if (!pdf) throw EInOutError("Cannot create a PDF document for \"" + fileName + "\"");

    HPDF_SetCompressionMode(pdf.get(), HPDF_COMP_ALL);
    HPDF_SetInfoAttr(pdf.get(), HPDF_INFO_CREATOR, "VIRON");
    HPDF_Page page = HPDF_AddPage(pdf.get());
    const auto pageWidth = static_cast<HPDF_REAL>(picture.Width + PageGrowth);
    const auto pageHeight = static_cast<HPDF_REAL>(picture.Height + PageGrowth);
    HPDF_Page_SetWidth(page, pageWidth);
    HPDF_Page_SetHeight(page, pageHeight);
    Check(error, fileName);

    const std::vector<HPDF_BYTE> rgb = RgbBytes(picture);
    HPDF_Image image = HPDF_LoadRawImageFromMem(pdf.get(), rgb.data(), static_cast<HPDF_UINT>(picture.Width),
                                                static_cast<HPDF_UINT>(picture.Height), HPDF_CS_DEVICE_RGB, 8);
    Check(error, fileName);
    const HPDF_REAL w = DrawnLength(picture.Width), h = DrawnLength(picture.Height);
    HPDF_Page_DrawImage(page, image, (pageWidth - w) / 2, (pageHeight - h) / 2, w, h);
    // Made in memory: the library's own file writer does not report a
    // write that fails when the file is closed.
    HPDF_SaveToStream(pdf.get());
    Check(error, fileName);
    std::string bytes(HPDF_GetStreamSize(pdf.get()), '\0');
    auto size = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ResetStream(pdf.get());
    HPDF_ReadFromStream(pdf.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    // Reading to the end of the stream is reported as an error too.
    if (error.Code == HPDF_STREAM_EOF && size == bytes.size()) error = {};
    Check(error, fileName);
    SaveWholeFile(fileName, bytes);
}
