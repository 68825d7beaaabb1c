// The spherical aberration window's picture drawn on the raster canvas for
// a spherical mirror (also one so fast that its outer zones are not
// found), the Cooke triplet and the double Gauss of data/Examples, and saved as viron_sphaberr_<design>.png in the test
// folder of the build for a look: the whole 640 x 420 picture with every
// active wavelength's curve in its colour.
#include <gtest/gtest.h>

#include <string>

#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/LongitudinalAberr.h"
#include "analysis/spot/SpotFixtures.h"
#include "core/SelectionSlots.h"
#include "platform/RasterFrameHost.h"

namespace {

void DrawAndSave(TDsgDataObj& design, const std::string& name)
{
    DrawAndSavePicture<TSphAberr>(design, "sphaberr_" + name, SphAberrSlot);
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
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    DrawAndSave(*cooke, "cooke");
}

TEST(SphAberrPicture, DoubleGaussInMicronsWithDashesOnBlack)
{
    auto dg = ShippedDesign("DoubleGauss.dsg");
    DrawAndSave(*dg, "dgauss");
    Cfg.SphScaleUnit = 0;
    Cfg.UseDashes = true;
    Cfg.BlackBkgr = true;
    DrawAndSave(*dg, "dgauss_black");
}
