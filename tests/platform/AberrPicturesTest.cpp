// The pictures of the coma, astigmatism and field curvature, distortion,
// spherochromatism and chromatic aberration windows drawn on the raster
// canvas for the designs of data/Examples and saved as
// viron_<window>_<design>.png in the test folder of the build for a look:
// the whole 640 x 420 picture with each curve in its colour.
#include <gtest/gtest.h>

#include <string>

#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/AstigmFC.h"
#include "analysis/aberr/ChromaticAberr.h"
#include "analysis/aberr/FieldAberr.h"
#include "analysis/aberr/LongitudinalAberr.h"
#include "analysis/spot/SpotFixtures.h"
#include "core/SelectionSlots.h"
#include "platform/RasterFrameHost.h"

namespace {

template <class W>
void DrawAndSave(TDsgDataObj& design, const std::string& name, int slot = -1)
{
    DrawAndSavePicture<W>(design, name, slot);
}

TEST(AberrPictures, Coma)
{
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    DrawAndSave<TComa>(*cooke, "coma_cooke", ComaSlot);
    Cfg.ComaScaleUnit = 0;
    Cfg.UseDashes = true;
    Cfg.BlackBkgr = true;
    DrawAndSave<TComa>(*cooke, "coma_cooke_black", ComaSlot);
}

TEST(AberrPictures, AstigmatismAndFieldCurvature)
{
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    Selection.AnalysisWL[AstigmFCSlot] = cooke->Wavelengths.GetItem(1)->ID;
    SelectWavelengths(Selection.AnalysisWL[AstigmFCSlot], *cooke);
    Cfg.ShowDlg = true;
    DrawAndSave<TAstigmFC>(*cooke, "astigmfc_cooke");
    Cfg.AstFCScaleUnit = 0;
    Cfg.UseDashes = true;
    auto singlet = ShippedDesign("Singlet.dsg");
    DrawAndSave<TAstigmFC>(*singlet, "astigmfc_singlet", AstigmFCSlot);
    Cfg.BlackBkgr = true;
    DrawAndSave<TAstigmFC>(*singlet, "astigmfc_singlet_black", AstigmFCSlot);
}

TEST(AberrPictures, Distortion)
{
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    DrawAndSave<TDistortion>(*cooke, "distortion_cooke", DistortionSlot);
    auto dg = ShippedDesign("DoubleGauss.dsg");
    DrawAndSave<TDistortion>(*dg, "distortion_dgauss", DistortionSlot);
}

TEST(AberrPictures, Spherochromatism)
{
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    DrawAndSave<TSphChrAberr>(*cooke, "sphchr_cooke", SphChrAberrSlot);
    Cfg.SphChrScaleUnit = 0;
    Cfg.UseDashes = true;
    auto singlet = ShippedDesign("Singlet.dsg");
    DrawAndSave<TSphChrAberr>(*singlet, "sphchr_singlet", SphChrAberrSlot);
}

TEST(AberrPictures, ChromaticFocalShift)
{
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    DrawAndSave<TChrAberr>(*cooke, "chraberr_cooke");
    Cfg.ChrScaleUnit = 0;
    Cfg.UseDashes = true;
    auto singlet = ShippedDesign("Singlet.dsg");
    DrawAndSave<TChrAberr>(*singlet, "chraberr_singlet");
    Cfg.BlackBkgr = true;
    DrawAndSave<TChrAberr>(*singlet, "chraberr_singlet_black");
}

}  // namespace
