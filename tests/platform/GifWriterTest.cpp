/*
 * Writes GIF files with the code under test and reads them back with giflib, an independent
 * decoder, so a mistake in the writer can't be hidden by a matching one in a reader. The animation
 * test builds frames in memory, adds them with AddGifFrame, saves them, and compares extensions,
 * delays and each pixel with the sources. Other tests cover a single picture, the failing inputs
 * and the reduction of a picture to a palette.
 */
#include "platform/GifWriter.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QImageReader>
#include <cstring>
#include <filesystem>
#include <memory>

#include "PictureTestSupport.h"
#include "base/Exceptions.h"
#include "support/TestData.h"

namespace {

// A GIF file as giflib's own reader sees it.
struct TGifReader {
    // A file that can't be opened or decoded leaves gif null instead of throwing, so a test must
    // assert that gif is not null before it calls Image or Pixel.
    explicit TGifReader(const std::string& fileName)
    {
        int error = 0;
        gif = DGifOpenFileName(fileName.c_str(), &error);
        if (gif && DGifSlurp(gif) != GIF_OK) {
            DGifCloseFile(gif, &error);
            gif = nullptr;
        }
    }
    ~TGifReader()
    {
        int error = 0;
        if (gif) DGifCloseFile(gif, &error);
    }
    const SavedImage& Image(int i) const { return gif->SavedImages[i]; }
    // The colour of a frame's pixel through its colour map.
    uint32_t Pixel(int frame, int x, int y) const
    {
        // A frame's own colour map takes precedence over the file's global one. The raster holds
        // palette indices row by row at the frame's width, not the screen's, which matters here
        // because the frames are 30, 31 and 32 wide.
        const SavedImage& image = Image(frame);
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifColorType c = map->Colors[image.RasterBits[y * image.ImageDesc.Width + x]];
        return static_cast<uint32_t>(c.Red) << 16 | c.Green << 8 | c.Blue;
    }
    GifFileType* gif = nullptr;
};

// giflib stores the loop extension as two blocks, the application name and then a continuation
// with its data, so both must exist from first on. The data is a 1 followed by a 16-bit repeat
// count, where 0 means endless.
bool IsLoopExtension(const SavedImage& image, size_t first)
{
    if (first + 1 >= static_cast<size_t>(image.ExtensionBlockCount)) return false;
    const ExtensionBlock& app = image.ExtensionBlocks[first];
    const ExtensionBlock& data = image.ExtensionBlocks[first + 1];
    return app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
           std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && data.Function == CONTINUE_EXT_FUNC_CODE &&
           data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
}

int Count(const SavedImage& image, int function)
{
    int n = 0;
    for (int i = 0; i < image.ExtensionBlockCount; ++i) n += image.ExtensionBlocks[i].Function == function;
    return n;
}

class GifFiles : public TempFolderTest {};

}  // namespace

TEST_F(GifFiles, AnimationFramesLoopAndDelays)
{
    TGifImage gif;
    std::vector<TPixelImage> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back(PlotPicture(30 + i, 20));
        // Row 19 is the last of 20, so this is the bottom-left pixel; it gets blue 0x10, 0x20 or
        // 0x30, different in each frame.
        frames.back().At(0, 19) = 0xFF000000u | (0x10u * static_cast<uint32_t>(i + 1));  // corner colour
    }
    EXPECT_EQ(AddGifFrame(gif, frames[0], false, 10), 0);
    EXPECT_EQ(AddGifFrame(gif, frames[1], false, 20), 1);
    EXPECT_EQ(AddGifFrame(gif, frames[2], true, 30), 2);
    ASSERT_EQ(gif.Frames[0].Extensions.size(), 2u);  // loop first, then the control
    EXPECT_EQ(gif.Frames[0].Extensions[0].Kind, TGifExtension::TKind::Loop);
    EXPECT_EQ(gif.Frames[1].Extensions.size(), 1u);
    gif.SaveToFile(folder + "anim.gif");

    const TGifReader reader(folder + "anim.gif");
    ASSERT_NE(reader.gif, nullptr);
    ASSERT_EQ(reader.gif->ImageCount, 3);
    // The screen takes the width of the widest frame, 30 + 2.
    EXPECT_EQ(reader.gif->SWidth, 32);
    EXPECT_TRUE(IsLoopExtension(reader.Image(0), 0));
    const int delays[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Count(reader.Image(i), APPLICATION_EXT_FUNC_CODE), i == 0 ? 1 : 0) << i;
        EXPECT_EQ(Count(reader.Image(i), GRAPHICS_EXT_FUNC_CODE), 1) << i;
        GraphicsControlBlock gcb;
        ASSERT_EQ(DGifSavedExtensionToGCB(reader.gif, i, &gcb), GIF_OK);
        // Delays are in hundredths of a second, so 10 is 100 ms.
        EXPECT_EQ(gcb.DelayTime, delays[i]);
        if (i < 2) {
            EXPECT_EQ(gcb.TransparentColor, NO_TRANSPARENT_COLOR);
        } else {
            // Transparent in the colour of the bottom-left pixel.
            const SavedImage& image = reader.Image(2);
            EXPECT_EQ(gcb.TransparentColor, image.RasterBits[19 * image.ImageDesc.Width]);
            EXPECT_EQ(gcb.TransparentColor, GetGifCornerColorIndex(gif.Frames[2]));
        }
        ASSERT_EQ(reader.Image(i).ImageDesc.Width, 30 + i);
        // Exact equality needs each frame's colours to fit its palette unchanged; the mask drops
        // the alpha, which Pixel doesn't return.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30 + i; ++x)
                ASSERT_EQ(reader.Pixel(i, x, y), frames[i].At(x, y) & 0xFFFFFFu) << i << ": " << x << "," << y;
    }

    // Qt's reader sees the animation too (delays in milliseconds).
    QImageReader qt(QString::fromStdString(folder + "anim.gif"));
    EXPECT_TRUE(qt.supportsAnimation());
    EXPECT_EQ(qt.imageCount(), 3);
}

TEST_F(GifFiles, SinglePictureHasNoExtensions)
{
    const TPixelImage picture = PlotPicture(17, 9);
    SaveImageAsGif(picture, folder + "p.gif");
    const TGifReader reader(folder + "p.gif");
    ASSERT_NE(reader.gif, nullptr);
    ASSERT_EQ(reader.gif->ImageCount, 1);
    EXPECT_EQ(reader.Image(0).ExtensionBlockCount, 0);
    EXPECT_EQ(reader.Pixel(0, 0, 8), 0xFF0000u);
}

TEST_F(GifFiles, Failures)
{
    TGifImage empty;
    // An image without frames can't be saved.
    EXPECT_THROW(empty.SaveToFile(folder + "e.gif"), EInOutError);
    EXPECT_THROW(AddGifFrame(empty, TPixelImage(), false, 1), EInOutError);
    TGifImage one;
    AddGifFrame(one, PlotPicture(4, 4), false, 1);
    EXPECT_THROW(one.SaveToFile(folder + "missing/e.gif"), EInOutError);
}

TEST(ColorQuantizer, FewColoursStayExact)
{
    TPixelImage p(3, 2, 0xFF00FF00u);
    p.At(0, 0) = 0xFFFF0000u;
    p.At(2, 1) = 0x800000FFu;  // alpha is dropped
    const TIndexedPicture q = QuantizePicture(p);
    // The palette is sorted by RGB value, so blue is 0, green 1 and red 2; the indices run row by
    // row, with red first and blue last.
    EXPECT_EQ(q.Palette, (std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xFF0000}));
    EXPECT_EQ(q.Indices, (std::vector<uint8_t>{2, 1, 1, 1, 1, 0}));
}

TEST(ColorQuantizer, ManyColoursGetAFullPalette)
{
    const TPixelImage p = GradientPicture(80, 60);
    const TIndexedPicture q = QuantizePicture(p);
    EXPECT_EQ(q.Palette.size(), 256u);
    EXPECT_EQ(q.Indices.size(), 80u * 60u);
    // The corners of the gradient are near palette colours.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{79, 59}}) {
        // With 256 entries for the whole gradient a colour may only be approximated, so each
        // channel may differ by up to 12.
        const uint32_t want = p.At(x, y) & 0xFFFFFFu, got = q.Palette[q.At(x, y)];
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(static_cast<int>((want >> shift) & 0xFF), static_cast<int>((got >> shift) & 0xFF), 12);
    }
}
