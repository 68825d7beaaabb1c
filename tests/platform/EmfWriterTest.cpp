#include "platform/EmfWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PictureTestSupport.h"
#include "base/Exceptions.h"
#include "support/TestData.h"

namespace {

// Little-endian fields of a metafile, read by byte offset.
struct TEmfBytes {
    std::vector<uint8_t> Data;
    uint32_t U32(size_t at) const
    {
        return Data.at(at) | Data.at(at + 1) << 8 | Data.at(at + 2) << 16 | static_cast<uint32_t>(Data.at(at + 3)) << 24;
    }
    int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
    uint16_t U16(size_t at) const { return static_cast<uint16_t>(Data.at(at) | Data.at(at + 1) << 8); }
};

}  // namespace

TEST(EmfWriter, HeaderBitmapAndEnd)
{
    const std::string folder = MakeTempFolder();
    const TPixelImage picture = PlotPicture(45, 31);  // 135 bytes a row, padded to 136
    SaveImageAsEmf(picture, folder + "p.emf");
    const TEmfBytes emf{ReadBytes(folder + "p.emf")};
    std::filesystem::remove_all(folder);

    // Header record.
    ASSERT_GE(emf.Data.size(), 108u);
    EXPECT_EQ(emf.U32(0), 1u);     // EMR_HEADER
    EXPECT_EQ(emf.U32(4), 108u);   // with both extensions
    EXPECT_EQ(emf.I32(8), 0);      // bounds, inclusive
    EXPECT_EQ(emf.I32(12), 0);
    EXPECT_EQ(emf.I32(16), 44);
    EXPECT_EQ(emf.I32(20), 30);
    EXPECT_EQ(emf.I32(24), 0);     // frame in 0.01 mm: 45 px at 96 dpi = 11.906 mm
    EXPECT_EQ(emf.I32(32), 1190);
    EXPECT_EQ(emf.I32(36), 819);   // 31 px = 8.202 mm
    EXPECT_EQ(emf.U32(40), 0x464D4520u);  // " EMF"
    EXPECT_EQ(emf.U32(44), 0x10000u);
    EXPECT_EQ(emf.U32(48), emf.Data.size());
    EXPECT_EQ(emf.U32(52), 3u);    // records
    EXPECT_EQ(emf.U16(56), 1u);    // handles
    EXPECT_EQ(emf.U32(60), 0u);    // no description
    EXPECT_EQ(emf.U32(68), 0u);    // no palette
    EXPECT_EQ(emf.I32(72), 1920);  // reference device in pixels and millimetres
    EXPECT_EQ(emf.I32(76), 1080);
    EXPECT_EQ(emf.I32(80), 508);
    EXPECT_EQ(emf.I32(84), 286);
    EXPECT_EQ(emf.I32(100), 508000);  // micrometres
    EXPECT_EQ(emf.I32(104), 285750);

    // One stretched bitmap at its own size.
    const size_t r = 108;
    EXPECT_EQ(emf.U32(r), 81u);  // EMR_STRETCHDIBITS
    const uint32_t size = emf.U32(r + 4);
    EXPECT_EQ(size % 4, 0u);
    EXPECT_EQ(emf.I32(r + 24), 0);   // destination x, y
    EXPECT_EQ(emf.I32(r + 28), 0);
    EXPECT_EQ(emf.I32(r + 40), 45);  // source width, height
    EXPECT_EQ(emf.I32(r + 44), 31);
    EXPECT_EQ(emf.U32(r + 68), 0x00CC0020u);  // SRCCOPY
    EXPECT_EQ(emf.I32(r + 72), 45);           // destination width, height
    EXPECT_EQ(emf.I32(r + 76), 31);
    const uint32_t bmi = emf.U32(r + 48), bits = emf.U32(r + 56);
    EXPECT_EQ(emf.U32(r + bmi), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(emf.I32(r + bmi + 4), 45);
    EXPECT_EQ(emf.I32(r + bmi + 8), 31);  // bottom-up
    EXPECT_EQ(emf.U16(r + bmi + 14), 24u);
    EXPECT_EQ(emf.U32(r + 60), 136u * 31);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 45; ++x) {
            const size_t at = r + bits + static_cast<size_t>(30 - y) * 136 + static_cast<size_t>(x) * 3;
            const uint32_t rgb = static_cast<uint32_t>(emf.Data[at + 2]) << 16 | emf.Data[at + 1] << 8 | emf.Data[at];
            ASSERT_EQ(rgb, picture.At(x, y) & 0xFFFFFFu) << x << "," << y;
        }

    // End record.
    const size_t e = r + size;
    EXPECT_EQ(emf.U32(e), 14u);  // EMR_EOF
    EXPECT_EQ(emf.U32(e + 4), 20u);
    EXPECT_EQ(emf.U32(e + 16), 20u);
    EXPECT_EQ(e + 20, emf.Data.size());
}

TEST(EmfWriter, Failures)
{
    EXPECT_THROW(SaveImageAsEmf(PlotPicture(4, 4), "/nonexistent-folder/p.emf"), EInOutError);
    EXPECT_THROW(SaveImageAsEmf(TPixelImage(), "/tmp/p.emf"), EInOutError);
}
