// The pictures of the spot diagram windows on a raster canvas, as the
// windows show them: the combination plot, the through-focus, matrix and
// full-field spot diagrams and spot size versus focus, field and
// wavelength, on the Cooke triplet and the double Gauss of data/Examples,
// at the default and the 1024 x 768 size. Each picture holds every active
// wavelength's colour; with VIRON_SCREENSHOTS=<folder> they are saved
// there as spot_<window>_<design>.png to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "analysis/spot/CombPlot.h"
#include "analysis/spot/CombPlotDlg.h"
#include "analysis/spot/FullFieldSD.h"
#include "analysis/spot/MatrixSD.h"
#include "analysis/spot/MultiSD.h"
#include "analysis/spot/SpotFixtures.h"
#include "analysis/spot/SpotVersusPlot.h"
#include "optics/common/MathHelpers.h"
#include "optics/common/PlotColors.h"
#include "platform/RasterFrameHost.h"

namespace {

class SpotWindowPictures : public ::testing::TestWithParam<const char*> {
protected:
    std::unique_ptr<TDsgDataObj> global;
    std::unique_ptr<CurrentDesignScope> scope;
    std::string name;

    void SetUp() override
    {
        name = GetParam();
        global = ShippedDesign(name + ".dsg");
        scope = std::make_unique<CurrentDesignScope>(*global);
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
        // The combination plot of the outermost field.
        Selection.AnalysisFLD[CombPlotSlot] = global->Fields.GetItem(global->Fields.Count() - 1)->ID;
        Globals.DsgFileName = name + ".dsg";
        Globals.AnalysedFieldAngle = static_cast<float>(
            MaxAbs(global->GetMaxActiveFieldX(), global->GetMaxActiveFieldY()) / 2);
        Cfg.FFSDScale = 0;
    }

    // The window's picture at the size, saved for a look; every wavelength colour is in it.
    template <class Window>
    void Picture(const std::string& window, TPictureSize size = DefaultPictureSize)
    {
        SCOPED_TRACE(window);
        TRasterHost host;
        Window w(host);
        host.Window = &w;
        w.Shown("1");
        if (w.Descriptor().Style == TFrameStyle::Plotter) {
            w.Resized(w.Descriptor().Picture, w.Descriptor().Window);
            if (!(size == w.Descriptor().Picture)) {
                w.Command(TFrameCommand::Size1024x768);
                size = w.Descriptor().Size1024;
            }
        }
        ASSERT_EQ(host.Picture.size(), QSize(size.Width, size.Height));
        if (const char* folder = std::getenv("VIRON_SCREENSHOTS")) {
            const std::string file = std::string(folder) + "/spot_" + window + "_" + name + ".png";
            EXPECT_TRUE(host.Picture.save(QString::fromStdString(file), "PNG")) << file;
        }
        const std::set<uint32_t> colours = ColoursOf(host.Picture);
        for (int32_t wl = 0; wl < global->Wavelengths.Count(); ++wl)
            EXPECT_TRUE(colours.count(Rgb(GetWavelengthColor(wl, *global, false)))) << "wavelength " << wl;
    }
};

TEST_P(SpotWindowPictures, EveryWindowAtItsDefaultSize)
{
    Picture<TCombPlot>("combplot");
    Picture<TMultiSD>("multisd");
    Picture<TMatrixSD>("matrixsd");
    Picture<TFullFieldSD>("fullfieldsd", CanvasPictureSize);
    Picture<TSSvsFocus>("ssvsfocus");
    Picture<TSSvsField>("ssvsfield");
    Picture<TSSvsWL>("ssvswl");
}

TEST_P(SpotWindowPictures, TheLargerPicturesWithTheirOptions)
{
    Cfg.CSDShowGrid = Cfg.CSDUseDashes = true;
    Cfg.CSDSpotDgrScale = 6;
    Picture<TCombPlot>("combplot_1024", {1024, 768});
    Cfg.MSDShowGrid = true;
    Cfg.MSDSpotDgrScale = 2;
    Picture<TMultiSD>("multisd_1024", {1024, 768});
    Cfg.XSDShowPolyChr = true;
    Cfg.XSDUseSymbols = true;
    Picture<TMatrixSD>("matrixsd_poly_1024", {1024, 768});
    Cfg.SSFShowGrid = Cfg.SSFShowLimit = Cfg.SSFUseDashes = true;
    Cfg.SSFUnit = 0;
    Picture<TSSvsFocus>("ssvsfocus_1024", {1024, 768});
    Cfg.SSFLDShowPolyChr = Cfg.SSFLDShowLimit = Cfg.SSFLDShowGrid = true;
    Cfg.SSFLDUnit = 0;
    Cfg.Ws = 0;
    Cfg.We = static_cast<float>(MaxAbs(global->GetMaxActiveFieldX(), global->GetMaxActiveFieldY()));
    Picture<TSSvsField>("ssvsfield_1024", {1024, 768});
    Cfg.SSWLShowLimit = true;
    Cfg.SSWLUnit = 0;
    Picture<TSSvsWL>("ssvswl_1024", {1024, 768});
    Cfg.XSDSpotDgrScale = 6;
    Cfg.UseSymbols = false;
    Cfg.BlackBkgr = true;
    Picture<TFullFieldSD>("fullfieldsd_black", CanvasPictureSize);
}

// The comparison circles and the ruler lines follow the cursor over the
// full-field picture and leave no trail: wiped out, the picture is as drawn.
TEST_P(SpotWindowPictures, TheCursorFiguresLeaveNoTrail)
{
    TRasterHost host;
    TFullFieldSD w(host);
    host.Window = &w;
    w.Shown("1");
    w.ItemClicked("MiShowVisualLimit");
    w.ItemClicked("MiShowPhotoLimit");
    w.Command(TFrameCommand::RulerBoth);
    const QImage drawn = host.Picture.copy();
    w.MouseMove(420, 200);
    EXPECT_NE(host.Picture, drawn);
    w.MouseMove(480, 260);
    w.MouseMove(470, 250);
    w.Command(TFrameCommand::ShowCursor);  // off: everything wiped out where it is
    EXPECT_EQ(host.Picture, drawn);
}

INSTANTIATE_TEST_SUITE_P(Examples, SpotWindowPictures, ::testing::Values("CookeTriplet", "DoubleGauss"));

}  // namespace
