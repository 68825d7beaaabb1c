#include "platform/EmfWriter.h"

#include <cmath>

#include "base/Exceptions.h"
#include "base/WholeFile.h"

namespace {

constexpr uint32_t HeaderSize = 108;        // with both header extensions
constexpr uint32_t StretchFixedSize = 80;   // record fields before the bitmap
constexpr uint32_t BitmapHeaderSize = 40;   // BITMAPINFOHEADER
constexpr uint32_t EofSize = 20;

class TBytes {
public:
    std::vector<uint8_t> Data;
    void U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i) Data.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U16(uint16_t v)
    {
        Data.push_back(static_cast<uint8_t>(v));
        Data.push_back(static_cast<uint8_t>(v >> 8));
    }
    void Rect(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        I32(l), I32(t), I32(r), I32(b);
    }
};

// Hundredths of a millimetre of a pixel count at the reference resolution.
int32_t Hundredths(int32_t pixels)
{
    return static_cast<int32_t>(std::lround(pixels * 2540.0 / EmfReferenceDpi));
}

int32_t Millimetres(int32_t pixels) { return static_cast<int32_t>(std::lround(pixels * 25.4 / EmfReferenceDpi)); }

}  // namespace

std::vector<uint8_t> EncodeEmf(const TPixelImage& picture)
{
    const int32_t w = picture.Width, h = picture.Height;
    const uint32_t rowBytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t bitsSize = rowBytes * static_cast<uint32_t>(h);
    const uint32_t stretchSize = StretchFixedSize + BitmapHeaderSize + bitsSize;
    const uint32_t total = HeaderSize + stretchSize + EofSize;

    TBytes out;
    out.Data.reserve(total);
    // Header.
    out.U32(EmrHeader);
    out.U32(HeaderSize);
    out.Rect(0, 0, w - 1, h - 1);                              // bounds, inclusive pixels
    out.Rect(0, 0, Hundredths(w) - 1, Hundredths(h) - 1);      // frame, inclusive 0.01 mm
    out.U32(EmfSignature);
    out.U32(EmfVersion);
    out.U32(total);
    out.U32(3);  // records
    out.U16(1);  // handles: only the reserved index 0
    out.U16(0);  // reserved
    out.U32(0);  // description length
    out.U32(0);  // description offset
    out.U32(0);  // palette entries
    out.I32(EmfReferenceWidth);
    out.I32(EmfReferenceHeight);
    out.I32(Millimetres(EmfReferenceWidth));
    out.I32(Millimetres(EmfReferenceHeight));
    out.U32(0);  // pixel format size
    out.U32(0);  // pixel format offset
    out.U32(0);  // no OpenGL records
    out.I32(static_cast<int32_t>(std::lround(EmfReferenceWidth * 25400.0 / EmfReferenceDpi)));  // micrometres
    out.I32(static_cast<int32_t>(std::lround(EmfReferenceHeight * 25400.0 / EmfReferenceDpi)));

    // The bitmap, stretched onto its own size.
    out.U32(EmrStretchDIBits);
    out.U32(stretchSize);
    out.Rect(0, 0, w - 1, h - 1);
    out.I32(0), out.I32(0);  // destination x, y
    out.I32(0), out.I32(0);  // source x, y
    out.I32(w), out.I32(h);  // source size
    out.U32(StretchFixedSize);
    out.U32(BitmapHeaderSize);
    out.U32(StretchFixedSize + BitmapHeaderSize);
    out.U32(bitsSize);
    out.U32(0);  // DIB_RGB_COLORS
    out.U32(EmfSrcCopy);
    out.I32(w), out.I32(h);  // destination size
    out.U32(BitmapHeaderSize);
    out.I32(w);
    out.I32(h);  // positive: rows bottom-up
    out.U16(1);  // planes
    out.U16(24);
    out.U32(0);  // BI_RGB
    out.U32(bitsSize);
    out.I32(3780), out.I32(3780);  // 96 dpi in pixels per metre
    out.U32(0), out.U32(0);        // colours used, important
    for (int32_t y = h - 1; y >= 0; --y) {
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t p = picture.At(x, y);
            out.Data.push_back(static_cast<uint8_t>(p));        // blue
            out.Data.push_back(static_cast<uint8_t>(p >> 8));   // green
            out.Data.push_back(static_cast<uint8_t>(p >> 16));  // red
        }
        for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < rowBytes; ++pad) out.Data.push_back(0);
    }

    // End of file: no palette.
    out.U32(EmrEof);
    out.U32(EofSize);
    out.U32(0);   // palette entries
    out.U32(16);  // palette offset
    out.U32(EofSize);
    return out.Data;
}

void SaveImageAsEmf(const TPixelImage& picture, const std::string& fileName)
{
    if (picture.IsEmpty()) throw EInOutError("Cannot write an empty picture to \"" + fileName + "\"");
    const std::vector<uint8_t> bytes = EncodeEmf(picture);
    SaveWholeFile(fileName, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}
