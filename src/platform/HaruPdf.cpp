/*
 * Holds libharu's errors until they can be thrown. OnError, called from inside the library, stores
 * one, and Check later turns it into EInOutError and clears it. Save takes the finished document
 * through a memory stream to SaveWholeFile.
 */
#include "platform/HaruPdf.h"

#include <cstdio>

#include "base/Exceptions.h"
#include "base/WholeFile.h"

// error_ is declared before pdf_, so it exists before the library gets its address and outlives
// HPDF_Free.
THaruDocument::THaruDocument(const std::string& fileName)
    : fileName_(fileName), pdf_(HPDF_New(&THaruDocument::OnError, &error_), HPDF_Free)
{
    if (!pdf_) throw EInOutError("Cannot create a PDF document for \"" + fileName + "\"");
}

void THaruDocument::OnError(HPDF_STATUS code, HPDF_STATUS detail, void* data)
{
    auto* error = static_cast<TError*>(data);
    // Later errors often just follow from the first, so they do not overwrite it.
    if (error->Code == HPDF_OK) *error = {code, detail};
}

void THaruDocument::Check()
{
    if (error_.Code == HPDF_OK) return;
    const HPDF_STATUS code = error_.Code;
    error_ = {};
    char text[32];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(code));
    if (code == HPDF_FILE_OPEN_ERROR || code == HPDF_FILE_IO_ERROR)
        throw EInOutError("Cannot create file \"" + fileName_ + "\"");
    throw EInOutError("PDF error " + std::string(text) + " writing \"" + fileName_ + "\"");
}

void THaruDocument::Save()
{
    // Made in memory: the library's own file writer does not report a
    // write that fails when the file is closed.
    HPDF_SaveToStream(Get());
    Check();
    std::string bytes(HPDF_GetStreamSize(Get()), '\0');
    // Goes in as the room available and comes back as the bytes read. A short read therefore keeps
    // its end-of-stream error, and Check throws.
    auto size = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ResetStream(Get());
    HPDF_ReadFromStream(Get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    // Reading to the end of the stream is reported as an error too.
    if (error_.Code == HPDF_STREAM_EOF && size == bytes.size()) error_ = {};
    Check();
    SaveWholeFile(fileName_, bytes);
}

// A pixel 0x00FF8000 becomes the bytes FF 80 00; its top byte is dropped.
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
