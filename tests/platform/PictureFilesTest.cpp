/*
 * Saves small pictures under every kind number, reads them back and compares them exactly or
 * within an error limit, depending on the format. The kind picks both the format and the
 * extension, which is appended to the name given. Each test works in the fixture's folder, so a
 * listing of it shows which files a call left. The last test loads a saved GIF again as an icon
 * and checks the draw call on a recording canvas.
 */
#include "platform/PictureFiles.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <filesystem>

#include "PictureTestSupport.h"
#include "base/Exceptions.h"
#include "graphics/RecordingCanvas.h"
#include "platform/GifWriter.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

class PictureFiles : public TempFolderTest {
protected:
    std::vector<std::string> Files() const
    {
        // A directory is listed in no fixed order, so the names are sorted before they are
        // compared. The folder name ends with its separator, as file names are joined to it
        // directly.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    QImage ReadWithQt(const std::string& name) const
    {
        QImageReader reader(QString::fromStdString(folder + name));
        return reader.read();
    }
};

}  // namespace

TEST_F(PictureFiles, EachKindAppendsItsExtension)
{
    const TPixelImage picture = PlotPicture(40, 30);
    // The name has a dot of its own: replacing an extension instead of appending one would turn
    // "0.10" into "0.bmp". Kinds -1 and 6 lie outside the range and must neither write nor raise,
    // so eight calls leave six files.
    for (int kind = -1; kind <= 6; ++kind) SaveGraphicToFile(picture, kind, folder + "plot, dF 0.10");
    EXPECT_EQ(Files(), (std::vector<std::string>{"plot, dF 0.10.bmp", "plot, dF 0.10.emf", "plot, dF 0.10.gif",
                                                 "plot, dF 0.10.jpg", "plot, dF 0.10.pdf", "plot, dF 0.10.tif"}));
    EXPECT_EQ(PictureKindExtension(2), ".tif");
    EXPECT_EQ(PictureKindExtension(6), "");
}

TEST_F(PictureFiles, LosslessFormatsReadBackExactly)
{
    // At three bytes a pixel a row of 45 takes 135 bytes, no multiple of 4.
    const TPixelImage plot = PlotPicture(45, 31);  // odd width: rows need padding
    const TPixelImage gradient = GradientPicture(45, 31);
    for (int kind : {1, 2}) {
        for (const TPixelImage* picture : {&plot, &gradient}) {
            SaveGraphicToFile(*picture, kind, folder + "p");
            const QImage back = ReadWithQt("p" + PictureKindExtension(kind));
            ASSERT_EQ(back.size(), QSize(45, 31)) << kind;
            EXPECT_TRUE(SamePixels(*picture, back)) << kind;
        }
    }
    // GIF keeps a picture of few colours exactly.
    SaveGraphicToFile(plot, 5, folder + "p");
    const QImage gif = ReadWithQt("p.gif");
    ASSERT_EQ(gif.size(), QSize(45, 31));
    EXPECT_TRUE(SamePixels(plot, gif));
}

TEST_F(PictureFiles, LossyFormatsStayClose)
{
    const TPixelImage gradient = GradientPicture(64, 48);
    SaveGraphicToFile(gradient, 4, folder + "p");
    const QImage jpeg = ReadWithQt("p.jpg");
    ASSERT_EQ(jpeg.size(), QSize(64, 48));
    EXPECT_LT(MeanChannelError(gradient, jpeg), 3);

    // Many colours: a palette of 256 and dithering, whose errors even out
    // over a few pixels.
    SaveGraphicToFile(gradient, 5, folder + "p");
    const QImage gif = ReadWithQt("p.gif");
    ASSERT_EQ(gif.size(), QSize(64, 48));
    // The single-pixel limit is looser than for JPEG because dithering swaps a colour for its
    // neighbours in the palette; the mean over blocks of 8 must come closer, or the dithering has
    // shifted the colours.
    EXPECT_LT(MeanChannelError(gradient, gif), 6);
    EXPECT_LT(MaxBlockMeanError(gradient, gif, 8), 3);
}

TEST_F(PictureFiles, FailuresReachTheCaller)
{
    const TPixelImage picture = PlotPicture(10, 10);
    // Goes through every valid kind, so a new format has to report both failures with the same
    // exception. The empty picture gets a folder that exists, and the listing at the end shows
    // that no kind created a file before refusing it.
    for (int kind = 0; kind < PictureKindCount; ++kind) {
        EXPECT_THROW(SaveGraphicToFile(picture, kind, folder + "missing/p"), EInOutError) << kind;
        EXPECT_THROW(SaveGraphicToFile(TPixelImage(), kind, folder + "p"), EInOutError) << kind;
    }
    EXPECT_TRUE(Files().empty());
}

TEST_F(PictureFiles, LensShapeIcons)
{
    SaveImageAsGif(PlotPicture(8, 6), folder + "dxs.gif");
    RecordingCanvas canvas(100, 100);
    // Only shape 2 finds its file, dxs.gif. The other three calls must draw nothing and raise
    // nothing, so the log holds a single entry with the position and the GIF's own size.
    DrawLensShapeIcon(3, 4, canvas, 2, folder);
    DrawLensShapeIcon(3, 4, canvas, 0, folder);  // no file
    DrawLensShapeIcon(3, 4, canvas, 6, folder);  // no shape
    DrawLensShapeIcon(3, 4, canvas, -1, folder);
    EXPECT_EQ(canvas.Log, std::vector<std::string>{"Draw 3,4 8x6"});

    TPixelImage icon;
    ASSERT_TRUE(LoadPictureFile(folder + "dxs.gif", icon));
    // Row 5 is the last of the 6 rows, so this is the red bottom left corner; a picture loaded
    // upside down or with red and blue swapped would fail here.
    EXPECT_EQ(icon.At(0, 5) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_FALSE(LoadPictureFile(folder + "none.gif", icon));
}
