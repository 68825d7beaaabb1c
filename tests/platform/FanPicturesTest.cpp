// The pictures of the ray and the wavefront aberration fans on a raster
// canvas, as the windows show them: the Cooke triplet of data/Examples at
// the default settings, at the 1024 x 768 size and with grid, dashes and
// frame, and a defocused
// paraboloid with grid, dashes and a black background. They are saved as
// viron_fans_*.png in the test folder of the build for a look; the test
// checks that every wavelength's curves are in them.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>

#include "PictureTestSupport.h"
#include "analysis/aberr/RayFan.h"
#include "analysis/aberr/RayFanDlg.h"
#include "analysis/frame/FrameTestHost.h"
#include "analysis/spot/SpotFixtures.h"
#include "analysis/wavefront/WavefrontFan.h"
#include "analysis/wavefront/WavefrontFanDlg.h"
#include "optics/common/PlotColors.h"
#include "platform/RasterCanvas.h"

namespace {

class FanPictures : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> global;
    std::unique_ptr<CurrentDesignScope> scope;
    TFrameTestHost host;

    void Use(std::unique_ptr<TDsgDataObj> design)
    {
        global = std::move(design);
        scope = std::make_unique<CurrentDesignScope>(*global);
        for (const int slot : {FansRASlot, FansWFSlot})
            Selection.AnalysisFLD[static_cast<size_t>(slot)] = Selection.AnalysisWL[static_cast<size_t>(slot)] =
                SelectAll;
    }

    // The window's picture at the size, saved under the name.
    template <class Window>
    QImage Picture(const std::string& name, TPictureSize size)
    {
        Window window(host);
        QImage image(size.Width, size.Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        RasterCanvas canvas(image);
        window.DrawPlot(canvas);
        EXPECT_TRUE(image.save(LookFile("viron_fans_" + name + ".png"), "PNG"));
        return image;
    }

    static std::set<uint32_t> Colours(const QImage& image)
    {
        std::set<uint32_t> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFFu);
        return colours;
    }

    // Every active wavelength's colour (0x00BBGGRR) is in the picture.
    void ExpectWavelengthColours(const QImage& image)
    {
        const std::set<uint32_t> colours = Colours(image);
        for (int32_t wl = 0; wl < global->Wavelengths.Count(); ++wl) {
            const TColor c = GetWavelengthColor(wl, *global, false);
            const uint32_t rgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
            EXPECT_TRUE(colours.count(rgb)) << std::hex << rgb;
        }
    }
};

TEST_F(FanPictures, CookeTriplet)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    ExpectWavelengthColours(Picture<TFansRA>("ra_cooke", DefaultPictureSize));
    ExpectWavelengthColours(Picture<TFansRA>("ra_cooke_1026", {1026, 786}));
    ExpectWavelengthColours(Picture<TFansWF>("wf_cooke", DefaultPictureSize));
    ExpectWavelengthColours(Picture<TFansWF>("wf_cooke_1026", {1026, 786}));
    Cfg.FRAShowGrid = Cfg.FRAUseDashes = Cfg.FRAShowFrame = true;
    ExpectWavelengthColours(Picture<TFansRA>("ra_cooke_dashes", {800, 600}));
}

TEST_F(FanPictures, DefocusedParaboloidWithGridDashesAndBlackBackground)
{
    auto d = ParaboloidDesign(0.1);
    CompleteDesignOptics(*d);
    Use(std::move(d));
    Cfg.FRAShowGrid = Cfg.FWFShowGrid = true;
    Cfg.FRAUseDashes = Cfg.FWFUseDashes = true;
    Cfg.FRAShowFrame = Cfg.FWFShowFrame = true;
    Cfg.BlackBkgr = true;
    const QImage ra = Picture<TFansRA>("ra_paraboloid", {800, 600});
    const QImage wf = Picture<TFansWF>("wf_paraboloid", {800, 600});
    for (const QImage* image : {&ra, &wf}) {
        EXPECT_EQ(image->pixel(400, 300) & 0xFFFFFFu, 0u);  // the plot area's black background
        EXPECT_TRUE(Colours(*image).count(0xFFFFFFu));      // black texts and boxes turned white
    }
}

}  // namespace
