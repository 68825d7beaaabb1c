// The spherical aberration window's picture drawn on the raster canvas for
// a spherical mirror (also one so fast that its outer zones are not
// found), the Cooke triplet and the double Gauss of data/Examples, and saved as viron_sphaberr_<design>.png in the test
// folder of the build for a look: the whole 640 x 420 picture with every
// active wavelength's curve in its colour.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>

#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/SphAberrDlg.h"
#include "analysis/aberr/SphericalAberr.h"
#include "analysis/spot/SpotFixtures.h"
#include "core/SelectionSlots.h"
#include "platform/RasterCanvas.h"
#include "platform/RasterFrameHost.h"

namespace {

std::set<uint32_t> ColoursOf(const QImage& image)
{
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFFu);
    return colours;
}

// RGB of a TColor ($00BBGGRR).
uint32_t Rgb(TColor c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

void DrawAndSave(TDsgDataObj& design, const std::string& name)
{
    CurrentDesignScope scope(design);
    Globals.DesignTitle = design.Title;
    Globals.DsgFileName = name + ".dsg";
    Selection.AnalysisWL[SphAberrSlot] = SelectAll;
    TRasterHost host;
    TSphAberr w(host);
    w.Shown("1");
    ASSERT_EQ(host.Picture.size(), QSize(640, 420));
    ASSERT_TRUE(host.Picture.save(QString::fromStdString("viron_sphaberr_" + name + ".png"), "PNG"));
    const std::set<uint32_t> colours = ColoursOf(host.Picture);
    ASSERT_FALSE(w.Results().Curves.empty());
    for (const TWavelengthCurve& c : w.Results().Curves) EXPECT_TRUE(colours.count(Rgb(c.Color))) << c.NmText;
    // The areas in their colours, or black on a black background.
    EXPECT_EQ(colours.count(Rgb(Cfg.MWBkColor)), Cfg.BlackBkgr ? 0u : 1u);
    EXPECT_EQ(host.Picture.pixel(200, 60) & 0xFFFFFFu, Cfg.BlackBkgr ? 0u : Rgb(Cfg.RWBkColor));
}

}  // namespace

TEST(SphAberrPicture, SphericalMirror)
{
    auto mirror = SphericalMirror(200, 60);
    DrawAndSave(*mirror, "mirror");
}

// F/0.55: the outer zones' foci lie beyond the search's bracket; the
// curve ends at the last zone found and the table says "n/a".
TEST(SphAberrPicture, SphericalMirrorWithZonesNotFound)
{
    auto mirror = SphericalMirror(200, 180);
    Cfg.UseMaxAberr = false;
    Cfg.SphScale = 10;
    DrawAndSave(*mirror, "mirror_gaps");
}

TEST(SphAberrPicture, CookeTriplet)
{
    SKIP_WITHOUT_SHARED();
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    DrawAndSave(*cooke, "cooke");
}

TEST(SphAberrPicture, DoubleGaussInMicronsWithDashesOnBlack)
{
    SKIP_WITHOUT_SHARED();
    auto dg = ShippedDesign("DoubleGauss.dsg");
    DrawAndSave(*dg, "dgauss");
    Cfg.SphScaleUnit = 0;
    Cfg.UseDashes = true;
    Cfg.BlackBkgr = true;
    DrawAndSave(*dg, "dgauss_black");
}
