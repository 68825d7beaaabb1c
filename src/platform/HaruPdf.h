#pragma once
// What every PDF writer of the program shares of libharu: a document whose
// errors are kept (the library reports them through a callback) and raised
// as EInOutError, and the save of the finished document through a whole-file
// save.
#include <hpdf.h>

#include <memory>
#include <string>
#include <type_traits>

class THaruDocument {
public:
    // FileName only names the file in the messages.
    explicit THaruDocument(const std::string& fileName);
    HPDF_Doc Get() const { return pdf_.get(); }
    // Raises the first error the library reported since the last check.
    void Check();
    // The document made in memory, then written as the whole file.
    void Save();

private:
    struct TError {
        HPDF_STATUS Code = HPDF_OK;
        HPDF_STATUS Detail = 0;
    };
    static void OnError(HPDF_STATUS code, HPDF_STATUS detail, void* data);

    std::string fileName_;
    TError error_;
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> pdf_;
};

#include <vector>

#include "base/PixelImage.h"

// The picture's pixels as 8-bit RGB rows, as the library loads raw images.
std::vector<HPDF_BYTE> RgbBytes(const TPixelImage& picture);
