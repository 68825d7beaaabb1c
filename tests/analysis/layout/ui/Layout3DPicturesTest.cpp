// The 3D layout on the raster canvas: the rotation animation to frame
// files and an animated GIF read back by Qt's decoder, and pictures to
// look at (saved with VIRON_SCREENSHOTS=<folder>).
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cstdlib>

#include "analysis/layout/LayoutFixtures.h"
#include "analysis/layout/Opt3DLayout.h"
#include "analysis/layout/ui/PictureFrameSink.h"
#include "optics/plots/PlotFrames.h"
#include "platform/RasterCanvas.h"
#include "support/ScriptedUiServices.h"

namespace {

constexpr const char* Caption = " Optical 3D Layout";

// Draws the layout into an image in memory. The global design pointer refers to the design owned
// here, so it is valid only while the fixture lives. The options are declared before the layout
// because members are initialised in that order and the layout is constructed from them.
class Layout3DPicture : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> design = LoadExample("CookeTriplet.dsg");
    TLayout3DOptions options;
    TOpt3DLayout layout{options};
    QImage picture{640, 420, QImage::Format_RGB32};

    void SetUp() override
    {
        Globals.CurrentDesign = design.get();
        Globals.DsgFileName = "CookeTriplet.dsg";
        Globals.FirstSurface = 1;
        Globals.LastSurface = 7;
        Cfg.OYScale = 0.5f;
        Cfg.OZScale = 1;
        Cfg.Nr = 4;
        // Simulated time: each round of message processing moves the tick on by 10, so a wait that
        // polls this tick can end without real time passing.
        TestUi().OnProcessMessages = [] { TestUi().Tick += 10; };
        picture.fill(Qt::white);
    }

    // Does not clear the picture; a caller that draws again fills it with white first.
    void Draw()
    {
        RasterCanvas canvas(picture);
        layout.DrawPlot(canvas, Caption);
    }

    // Without the environment variable nothing is written, so an ordinary run leaves no pictures
    // behind.
    void Shot(const std::string& name) const
    {
        if (const char* folder = std::getenv("VIRON_SCREENSHOTS"))
            picture.save(QDir(folder).filePath(QString::fromStdString(name)));
    }
};

TEST_F(Layout3DPicture, AFullTurnWritesTheFramesAndAGifThatReadsBack)
{
    const std::string folder = MakeTempFolder();
    Cfg.ImagesPath = folder;
    std::string caption;
    // Both callbacks capture by reference, so the layout, the picture and the caption must outlive
    // the sink.
    TPictureFrameSink sink(picture, [&](DeviceCanvas& c) { layout.DrawPlot(c, Caption); },
                           [&](const std::string& text) { caption = text; });
    TRotationAnimationSettings settings;
    // Plays the user's part in the dialog: fills in the settings and returns true to accept. The
    // inner function copies dest and step, since it is called after the outer one has returned.
    const auto dialog = [](uint8_t dest, int32_t step) {
        return [=](TRotationAnimationSettings& s) {
            s.AnimDest = dest;
            s.AnimFileType = 1;  // BMP
            s.RotStep = step;
            s.AnimDelay = 120;
            return true;
        };
    };

    // Destination 1 writes separate files. Steps of 90 with both ends included give five frames, 0
    // to 360, whose angles are padded with blanks to six characters in the file names.
    ASSERT_TRUE(RunRotationAnimation(settings, dialog(1, 90), sink, Caption + std::string(" 1")));
    QImage first, quarter;
    for (const char* angle : {"  0.00", " 90.00", "180.00", "270.00", "360.00"}) {
        const QString file = QString::fromStdString(folder + "Foucault01, dF " + angle + ".bmp");
        ASSERT_TRUE(QFileInfo::exists(file)) << angle;
        QImage frame(file);
        EXPECT_EQ(frame.size(), QSize(640, 420));
        if (first.isNull()) first = frame;
        else if (quarter.isNull()) quarter = frame;
    }
    EXPECT_NE(first, quarter);  // turned
    EXPECT_EQ(caption, " Optical 3D Layout 1");

    // Destination 2 writes one GIF; 360 / 30 + 1 = 13 frames.
    ASSERT_TRUE(RunRotationAnimation(settings, dialog(2, 30), sink, Caption + std::string(" 1")));
    QImageReader reader(QString::fromStdString(folder + "Animate 3D Layout CookeTriplet.gif"));
    ASSERT_TRUE(reader.canRead());
    EXPECT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.imageCount(), 13);
    int frames = 0;
    for (QImage frame; reader.read(&frame); ++frames) {
        EXPECT_EQ(frame.size(), QSize(640, 420));
        // GIF stores delays in hundredths of a second, so 120 ms comes back exactly.
        EXPECT_EQ(reader.nextImageDelay(), 120);
    }
    EXPECT_EQ(frames, 13);
    EXPECT_EQ(Cfg.Fiy, 0);  // as it was
}

TEST_F(Layout3DPicture, PicturesOfTheLayoutModels)
{
    struct Case {
        const char* name;
        float fiy;
        uint8_t model;
        uint8_t fan;
    } const cases[] = {{"Wire0", 0, 0, 2}, {"Wire30", 30, 0, 0}, {"Solid60", 60, 1, 2}, {"Shaded300", 300, 2, 3}};
    for (const Case& c : cases) {
        Cfg.Fiy = c.fiy;
        Cfg.OptLayout3D = c.model;
        options.O3DRayFan = c.fan;
        // Built again because the ray fan in the options has just changed.
        layout = TOpt3DLayout(options);
        picture.fill(Qt::white);
        Draw();
        // Something of the lens and of the rays lies inside the layout area.
        int coloured = 0;
        // Counts the pixels that differ from one near the corner, which serves as background. The
        // inset of 2 keeps the edge of the area out of the count.
        for (int y = LWTop + 2; y < LWTop + LWHeight - 2; ++y)
            for (int x = LWLeft + 2; x < LWLeft + LWWidth - 2; ++x) coloured += picture.pixel(x, y) != picture.pixel(LWLeft + 3, LWTop + 3);
        // A low bound that shows something was drawn, not that it is right; that is judged from
        // the saved pictures.
        EXPECT_GT(coloured, 1000) << c.name;
        Shot(std::string("Layout3D_") + c.name + ".png");
    }
}

}  // namespace
