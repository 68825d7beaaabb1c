// The pictures of the wavefront-map and FFT PSF windows on a raster canvas,
// as the windows show them: the Cooke triplet of data/Examples at the
// default settings, and a slow paraboloid (a defocus) and a sphere (a
// spherical aberration) beside it, some in other palettes, at other sizes
// and on a black background. They are saved as viron_maps_<name>.png into
// the folder VIRON_SCREENSHOTS names, else into the test folder of the
// build, for a look; the test checks what each must show: the palette's
// shades in the map or PSF, and the wavelength's colour in True.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <set>
#include <string>

#include "PictureTestSupport.h"
#include "analysis/energy/DetailPSF.h"
#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/PsfSettingsDlg.h"
#include "analysis/energy/SlicesPSF.h"
#include "analysis/frame/FrameTestHost.h"
#include "analysis/wavefront/CombWF.h"
#include "analysis/wavefront/DetailWF.h"
#include "analysis/wavefront/SurfaceWF.h"
#include "analysis/wavefront/SurfaceWFDlg.h"
#include "analysis/wavefront/MapFixtures.h"
#include "analysis/wavefront/WFMapDlg.h"
#include "optics/common/PlotColors.h"
#include "platform/RasterCanvas.h"

namespace {

class MapPictures : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> global;
    std::unique_ptr<CurrentDesignScope> scope;
    TFrameTestHost host;

    void SetUp() override { TestUi().OnProcessMessages = [] { TestUi().Tick += 10; }; }
    void TearDown() override { TestUi().OnProcessMessages = nullptr; }

    void Use(std::unique_ptr<TDsgDataObj> design)
    {
        scope.reset();
        global = std::move(design);
        scope = std::make_unique<CurrentDesignScope>(*global);
        Globals.DsgFileName = global->FileName;
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
    }
    // One field and one wavelength of the slot, as the detail dialogs choose.
    void Choose(int slot, int32_t field, int32_t wavelength)
    {
        Selection.AnalysisFLD[static_cast<size_t>(slot)] = global->Fields.GetItem(field)->ID;
        Selection.AnalysisWL[static_cast<size_t>(slot)] = global->Wavelengths.GetItem(wavelength)->ID;
    }

    // The window's picture at the size, saved under the name.
    template <class Window>
    QImage Picture(const std::string& name, TPictureSize size = DefaultPictureSize)
    {
        Window window(host);
        QImage image(size.Width, size.Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        RasterCanvas canvas(image);
        window.DrawPlot(canvas);
        const QString file = LookFile("viron_maps_" + name + ".png");
        EXPECT_TRUE(image.save(file, "PNG")) << file.toStdString();
        return image;
    }

    // The grey levels of the picture (pixels whose three channels agree),
    // black and white left out.
    static size_t GreyLevels(const QImage& image)
    {
        std::set<int> levels;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 0 && qRed(p) < 255) levels.insert(qRed(p));
            }
        return levels.size();
    }
    static bool Has(const QImage& image, TColor c)
    {
        const uint32_t rgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFFu) == rgb) return true;
        return false;
    }
};

TEST_F(MapPictures, DetailWavefrontMaps)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    Choose(DetailWFSlot, 2, 1);
    EXPECT_GT(GreyLevels(Picture<TDetailWF>("detailwf_cooke")), 100u);
    Cfg.DWFPalette = paletteRainbow;
    Picture<TDetailWF>("detailwf_cooke_rainbow", {1026, 786});
    Cfg.DWFPalette = paletteTrue;
    Cfg.DWFShowFrame = true;
    Cfg.BlackBkgr = true;
    Choose(DetailWFSlot, 1, 0);
    EXPECT_TRUE(Has(Picture<TDetailWF>("detailwf_cooke_true_black", {800, 600}),
                    GetWavelengthColor(0, *global, false)));
    Cfg.BlackBkgr = false;
    Cfg.DWFShowFrame = false;
    Cfg.DWFPalette = paletteGray;
    Use(SlowMirror(-1, 1.0));
    EXPECT_GT(GreyLevels(Picture<TDetailWF>("detailwf_paraboloid")), 100u);
    Cfg.DWFShowLimit = true;
    Use(SlowMirror(0, 0.0));
    Picture<TDetailWF>("detailwf_sphere_limit");
}

TEST_F(MapPictures, DetailFftPsfs)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    Choose(DetailPSFSlot, 0, 1);
    EXPECT_GT(GreyLevels(Picture<TDetailPSF>("detailpsf_cooke")), 100u);
    Choose(DetailPSFSlot, 2, 1);
    Cfg.DPSFScaleUnit = 2;
    Picture<TDetailPSF>("detailpsf_cooke_field3_ad", {1026, 786});
    Use(SlowMirror(-1, 0.0));
    Cfg.DPSFPalette = paletteRainbow;
    Cfg.DPSFScaleUnit = 0;
    Picture<TDetailPSF>("detailpsf_paraboloid_rainbow");
    Cfg.DPSFPalette = paletteGray;
    Cfg.DPSFDisplayGridSize = 32;
    Cfg.DPSFScale = 30;
    Cfg.BlackBkgr = true;
    Picture<TDetailPSF>("detailpsf_paraboloid_limited_black");
    Cfg.BlackBkgr = false;
}

TEST_F(MapPictures, CombinationPlots)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    Choose(CombWFSlot, 2, 1);
    EXPECT_GT(GreyLevels(Picture<TCombWF>("combwf_cooke")), 50u);
    Cfg.CWFShowGrid = Cfg.CWFShowFrame = true;
    Cfg.CWFPalette = paletteRainbow;
    Cfg.BlackBkgr = true;
    Picture<TCombWF>("combwf_cooke_grid_black", {1026, 786});
    Cfg.BlackBkgr = false;
    Cfg.CWFPalette = paletteGray;
    Use(SlowMirror(-1, 1.0));
    EXPECT_GT(GreyLevels(Picture<TCombWF>("combwf_paraboloid")), 50u);
}

TEST_F(MapPictures, SurfaceWavefrontMaps)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    Choose(SurfaceWFSlot, 2, 1);
    EXPECT_TRUE(Has(Picture<TSurfaceWF>("surfacewf_cooke"), GetWavelengthColor(1, *global, false)));
    Cfg.SWFGridSize = 32;
    Cfg.BlackBkgr = true;
    Cfg.SWFShowFrame = true;
    Picture<TSurfaceWF>("surfacewf_cooke_32_black", {800, 600});
    Cfg.BlackBkgr = false;
    Cfg.SWFShowFrame = false;
    Cfg.SWFGridSize = 64;
    Use(SlowMirror(-1, 1.0));
    Cfg.SWFUseWLColor = false;
    Picture<TSurfaceWF>("surfacewf_paraboloid");
}

TEST_F(MapPictures, SlicesFftPsfs)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    EXPECT_TRUE(Has(Picture<TSlicesPSF>("slicespsf_cooke"), GetWavelengthColor(2, *global, false)));
    Cfg.MSPSFDisplayGridSize = 64;
    Cfg.MSPSFPalette = paletteGray;
    Cfg.MSPSFShowFrame = true;
    Picture<TSlicesPSF>("slicespsf_cooke_64_frame", {1026, 786});
    Cfg.MSPSFShowFrame = false;
    Choose(DetailSlicesPSFSlot, 2, 1);
    EXPECT_TRUE(Has(Picture<TDetailSlicesPSF>("detailslicespsf_cooke"), GetWavelengthColor(1, *global, false)));
    Use(SlowMirror(-1, 0));
    Cfg.DSPSFPalette = paletteRainbow;
    Cfg.DSPSFddmax = 0.3f;
    Picture<TDetailSlicesPSF>("detailslicespsf_paraboloid_rainbow", {800, 600});
}

}  // namespace
