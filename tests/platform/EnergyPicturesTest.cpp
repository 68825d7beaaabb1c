// The pictures of the energy windows (vignetting, encircled energy,
// surface PSF, geometric and through-focus MTF) drawn on the raster canvas
// for the Cooke triplet and the double Gauss of data/Examples, and saved
// as viron_<window>_<design>.png in the test folder of the build for a
// look: the whole 640 x 420 picture with each curve in its colour, also on
// a black background.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "analysis/energy/EnergyFixtures.h"
#include "analysis/energy/GeomEEWindow.h"
#include "analysis/energy/GeomMTFWindows.h"
#include "analysis/energy/GeomSurfPSFWindow.h"
#include "analysis/energy/VignettingWindow.h"
#include "analysis/spot/SpotFixtures.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/CurveGrid.h"
#include "platform/RasterFrameHost.h"

namespace {

class EnergyPictures : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> design;
    std::unique_ptr<CurrentDesignScope> scope;

    void Use(const std::string& file) { Use(ShippedDesign(file), file); }
    void Use(std::unique_ptr<TDsgDataObj> d, const std::string& file)
    {
        scope.reset();
        design = std::move(d);
        scope = std::make_unique<CurrentDesignScope>(*design);
        Globals.DesignTitle = design->Title;
        Globals.DsgFileName = file;
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
    }

    // The window drawn when shown, saved as viron_<name>.png; its picture.
    template <class W>
    QImage Draw(const std::string& name)
    {
        TRasterHost host;
        W w(host);
        w.Shown("1");
        EXPECT_EQ(host.Picture.size(), QSize(640, 420));
        EXPECT_TRUE(host.Picture.save(LookFile("viron_" + name + ".png"), "PNG"));
        return host.Picture;
    }

    // The colours of the picture hold these, and the areas' fills follow the background.
    static void ExpectColours(const QImage& picture, std::initializer_list<TColor> colours)
    {
        const std::set<uint32_t> in = ColoursOf(picture);
        for (const TColor c : colours) EXPECT_TRUE(in.count(Rgb(c))) << std::hex << c;
        EXPECT_EQ(picture.pixel(200, 60) & 0xFFFFFFu, Cfg.BlackBkgr ? 0u : Rgb(Cfg.RWBkColor));
    }

    std::vector<TColor> WavelengthColours() const
    {
        std::vector<TColor> c;
        for (int32_t i = 0; i < design->Wavelengths.Count(); ++i) c.push_back(GetWavelengthColor(i, *design, false));
        return c;
    }
};

TEST_F(EnergyPictures, Vignetting)
{
    for (const char* file : {"CookeTriplet.dsg", "DoubleGauss.dsg"}) {
        Use(file);
        const std::string name = std::string("vignetting_") + (file[0] == 'C' ? "cooke" : "dgauss");
        const QImage p = Draw<TVignettingWindow>(name);
        const std::vector<TColor> c = WavelengthColours();
        for (const TColor colour : c) ExpectColours(p, {colour});
    }
    Cfg.VignImage = Cfg.VignPlot = 1;
    Cfg.UseGrid = true;
    Cfg.BlackBkgr = true;
    Cfg.VignDensity = 9;
    Draw<TVignettingWindow>("vignetting_dgauss_loss_black");
    // The front lens held by a ring that clips the oblique beams.
    Use(ClippedCooke(), "CookeTriplet.dsg");
    Cfg.VignImage = Cfg.VignPlot = 0;
    Cfg.UseGrid = Cfg.BlackBkgr = false;
    Cfg.VignDensity = 1;
    ExpectColours(Draw<TVignettingWindow>("vignetting_cooke_clipped"), {WavelengthColours()[1]});
}

TEST_F(EnergyPictures, EncircledEnergy)
{
    Use("CookeTriplet.dsg");
    ExpectColours(Draw<TGeomEEWindow>("geomee_cooke"), {WavelengthColours()[0], WavelengthColours()[2]});
    Cfg.GridSize = 40;
    Cfg.UseDashes = Cfg.UseGrid = true;
    Cfg.GeomEEScaleUnit = 0;
    Cfg.GeomEEScale = 30;
    Draw<TGeomEEWindow>("geomee_cooke_microns");
    Use("DoubleGauss.dsg");
    Cfg.Energy = 1;
    Cfg.BlackBkgr = true;
    Draw<TGeomEEWindow>("geomee_dgauss_loss_black");
}

TEST_F(EnergyPictures, SurfacePsf)
{
    Use("CookeTriplet.dsg");
    ExpectColours(Draw<TGeomSurfPSFWindow>("geomsurfpsf_cooke"), {WavelengthColours()[0]});
    Cfg.ADNum = 3;
    Cfg.GridSize = 25;
    Cfg.Rotation = 90;
    Cfg.PolyScaling = true;
    Draw<TGeomSurfPSFWindow>("geomsurfpsf_cooke_25_poly");
    Use("DoubleGauss.dsg");
    Selection.AnalysisWL[SurfacePsfSlot] = design->Wavelengths.GetItem(design->GetPrimaryWLIndex())->ID;
    Selection.AnalysisFLD[SurfacePsfSlot] = design->Fields.GetItem(1)->ID;
    Cfg.BlackBkgr = true;
    Cfg.ADNum = 4;
    Draw<TGeomSurfPSFWindow>("geomsurfpsf_dgauss_black");
}

TEST_F(EnergyPictures, GeometricMtf)
{
    for (const char* file : {"CookeTriplet.dsg", "DoubleGauss.dsg"}) {
        Use(file);
        Selection.AnalysisFLD[GeomMTFSlot] = design->Fields.GetItem(1)->ID;
        Selection.AnalysisWL[GeomMTFSlot] = design->Wavelengths.GetItem(design->GetPrimaryWLIndex())->ID;
        const std::string name = std::string("geommtf_") + (file[0] == 'C' ? "cooke" : "dgauss");
        ExpectColours(Draw<TGeomMTFWindow>(name), {GetCurveColor(1), GetCurveColor(2)});
    }
    Cfg.UseDashes = Cfg.UseGrid = Cfg.BlackBkgr = true;
    Cfg.GridType = 2;
    Draw<TGeomMTFWindow>("geommtf_dgauss_black");
    // Up to 500 c/mm the 14 degree spot is too wide for the largest grid:
    // the curves end, and a note says where.
    Selection.AnalysisFLD[GeomMTFSlot] = design->Fields.GetItem(2)->ID;
    Cfg.UseDashes = Cfg.UseGrid = Cfg.BlackBkgr = false;
    Cfg.GeomMTFScale = 500;
    ExpectColours(Draw<TGeomMTFWindow>("geommtf_dgauss_limit"), {GetCurveColor(1), GetCurveColor(2)});
}

TEST_F(EnergyPictures, ThroughFocusMtf)
{
    for (const char* file : {"CookeTriplet.dsg", "DoubleGauss.dsg"}) {
        Use(file);
        Selection.AnalysisFLD[ThroughFocusMtfSlot] = design->Fields.GetItem(1)->ID;
        Selection.AnalysisWL[ThroughFocusMtfSlot] = design->Wavelengths.GetItem(design->GetPrimaryWLIndex())->ID;
        const std::string name = std::string("geomtfmtf_") + (file[0] == 'C' ? "cooke" : "dgauss");
        ExpectColours(Draw<TGeomTFMTFWindow>(name), {GetCurveColor(1), GetCurveColor(2)});
    }
    Cfg.MTFFocusDensity = 9;
    Cfg.UseDashes = Cfg.BlackBkgr = true;
    Draw<TGeomTFMTFWindow>("geomtfmtf_dgauss_black");
    // Far from focus the spots are too wide for 200 c/mm: gaps, and a note.
    Cfg.UseDashes = Cfg.BlackBkgr = false;
    Cfg.ddmax = 1;
    Cfg.GeomTFMTFScale = 200;
    ExpectColours(Draw<TGeomTFMTFWindow>("geomtfmtf_dgauss_gaps"), {GetCurveColor(1), GetCurveColor(2)});
}

}  // namespace
