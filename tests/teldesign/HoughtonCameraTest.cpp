// The Houghton camera designer's formulas against the worked examples and
// the closed forms that hold for every glass and location, the zero power
// of the lens pair, the design it builds, its report and its record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "config/TelescopeRecords.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "core/Settings.h"
#include "core/formats/GlassCatalogFile.h"
#include "optics/common/FocusServices.h"
#include "support/TestData.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/DesignerReport.h"
#include "teldesign/HoughtonCamera.h"
#include "teldesign/HoughtonCorrector.h"

namespace {

THoughtonCamValues Solved(float dc = 1000, float n = DefaultCorrectorIndex, float f1 = 1000)
{
    THoughtonCamValues v;
    v.Dc1 = 150, v.F1 = f1, v.w = 0.45f, v.Dc = dc, v.Te = 10, v.Tc = 10;
    SolveHoughtonCamera(v, n);
    return v;
}

TEST(HoughtonCameraSolve, TheDefaultsGiveTheWorkedExample)
{
    const THoughtonCamValues v = Solved();
    const THoughtonCorrector& c = v.C;
    ExpectValueRows({{"E1", v.E1, 0, 0},          {"R1", v.R1, 2000, 0},          {"L1", v.L1, 15.71, 0.005},
                {"D1", v.D1, 165.71, 0.005}, {"X1", v.X1, 1.7169, 5e-5},      {"Lrel", c.Lrel, 2.0000, 5e-5},
                {"Q", c.Q, 0.313, 5e-4},     {"S1c", c.S1c, -1, 1e-6},        {"S2c", c.S2c, -2, 1e-6},
                {"S3c", c.S3c, -3, 1e-6},    {"S1", v.S1, 0, 1e-6},           {"S2", v.S2, 0, 1e-6},
                {"S3", v.S3, 1, 1e-6},       {"Rc1", c.Rc1, 1580.53, 0.005},  {"Rc2", c.Rc2, -3019.21, 0.005},
                {"Z1", c.Z1, 1.7805, 5e-5},  {"Z2", c.Z2, 0.9317, 5e-5},      {"f1", c.f1, 2000, 0.001},
                {"Tc1", c.Tc1, 12.71, 0.005}, {"Ta", c.Ta, 1.78, 0.005},      {"Rc3", c.Rc3, -1580.53, 0.005},
                {"Rc4", c.Rc4, 3019.21, 0.005}, {"f2", c.f2, -2000, 0.001},   {"Tc2", c.Tc2, 10, 0}});
}

TEST(HoughtonCameraSolve, ACorrectorBeyondTheCentreOfCurvatureTurnsTheLensesRound)
{
    const THoughtonCamValues v = Solved(2500);
    ExpectValueRows({{"Lrel", v.C.Lrel, -1, 1e-6},
                {"Q", v.C.Q, -0.0391, 5e-5},
                {"Tc1", v.C.Tc1, 10, 0},
                {"Tc2", v.C.Tc2, 15.43, 0.005}});
    EXPECT_LT(v.C.f1, 0);
    EXPECT_GT(v.C.f2, 0);
}

// For every glass (2 ga - gb) / gc = -2: the corrector always has the
// focal length 2 (2 - r) F1, cancels the mirror's spherical aberration and
// coma, and leaves the astigmatism 4 - |r^2 - 4 r|.
TEST(HoughtonCameraSolve, TheClosedFormsOfEveryGlassAndLocation)
{
    for (const float n : {1.45f, 1.51872f, 1.62f, 1.8f})
        for (const float dc : {400.0f, 1000.0f, 1500.0f, 2600.0f}) {
            const THoughtonCamValues v = Solved(dc, n);
            const double r = dc / 1000.0;
            const THoughtonCorrector& c = v.C;
            SCOPED_TRACE(testing::Message() << "N " << n << " Dc " << dc);
            EXPECT_NEAR((2.0 * c.ga - c.gb) / c.gc, -2, 1e-5);
            EXPECT_NEAR(c.Lrel, 2 * (2 - r), 1e-5);
            EXPECT_NEAR(c.S1c, -1, 1e-4);
            EXPECT_NEAR(c.S2c, -2, 1e-4);
            EXPECT_NEAR(c.S3c, r * r - 4 * r, 1e-4);
            EXPECT_NEAR(v.S1, 0, 1e-4);
            EXPECT_NEAR(v.S2, 0, 1e-4);
            EXPECT_EQ(c.f1 > 0, dc < 2000);  // the first lens is the positive one before 2 F1
            EXPECT_EQ(c.f1 > 0 ? c.Tc2 : c.Tc1, 10);  // the negative lens has the entered Tc
        }
}

// The pair has no power: the second lens has the first's radii turned
// round, and each lens's focal length from the lens maker's formula and its
// sagittas from the sphere's are those the designer gives.
TEST(HoughtonCameraSolve, TheLensPairHasNoPower)
{
    for (const float dc : {500.0f, 1000.0f, 2500.0f}) {
        const THoughtonCorrector c = Solved(dc).C;
        const double n = DefaultCorrectorIndex;
        const auto focal = [&](double front, double back) { return 1 / ((n - 1) * (1 / front - 1 / back)); };
        const auto sag = [](double R) { return std::fabs(R) - std::sqrt(R * R - 75.0 * 75.0); };
        EXPECT_EQ(c.f2, -c.f1) << dc;
        EXPECT_EQ(c.Rc3, -c.Rc1);
        EXPECT_EQ(c.Rc4, -c.Rc2);
        EXPECT_NEAR(c.f1, focal(c.Rc1, c.Rc2), 1e-6 * std::fabs(c.f1));
        EXPECT_NEAR(c.f2, focal(c.Rc3, c.Rc4), 1e-6 * std::fabs(c.f1));
        EXPECT_NEAR(c.f1, c.Lrel * 1000, 1e-5 * std::fabs(c.f1));
        EXPECT_NEAR(c.Z1, sag(c.Rc1), 1e-5);
        EXPECT_NEAR(c.Z2, sag(c.Rc2), 1e-5);
        EXPECT_EQ(c.Z3, c.Z1);
        EXPECT_EQ(c.Z4, c.Z2);
        EXPECT_EQ(c.Ta, std::max(c.Z1, c.Z2));
    }
}

TEST(HoughtonCameraSolve, ImpossibleCorrectorsRaise)
{
    EXPECT_THROW(Solved(1000, 1), EZeroDivide);  // an index of 1: no glass constants
    EXPECT_ANY_THROW(Solved(2000));              // Dc = 2 F1: no corrector
    EXPECT_THROW(Solved(1000, DefaultCorrectorIndex, 30), EInvalidOp);  // a primary radius below D1 / 2
    THoughtonCorrector c = Solved().C;
    c.Q = 1;  // the bending bar's upper end
    EXPECT_THROW(HoughtonLenses(c, DefaultCorrectorIndex, 1000, 150, 10, 10), EZeroDivide);
    EXPECT_THROW(HoughtonSag(150, 70), EInvalidOp);  // a lens radius below Dc1 / 2
    c = Solved().C;
    c.Ta = 1.7f;
    EXPECT_THROW(HoughtonAirSpaceTest(c), EScrollRefused);
    c.Ta = 1.79f;
    EXPECT_NO_THROW(HoughtonAirSpaceTest(c));
}

class HoughtonCameraDesign : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
        ResetCorrectorGlass();
        design_.NewDefault();
        for (int i = 0; i < 5; ++i) design_.Surfaces.Add(std::make_unique<TSurfDataObj>());
        SetDefaultWavelengths(1, design_);
        LoadDefaultGlassCatalog(design_);
    }
    TDsgDataObj design_;
};

TEST_F(HoughtonCameraDesign, EightSurfacesWithTheImageAtTheParaxialFocus)
{
    const THoughtonCamValues v = Solved();
    BuildHoughtonCamera(v, design_);
    EXPECT_EQ(design_.Title, "Houghton Camera");
    EXPECT_DOUBLE_EQ(design_.EPD, 150);
    const struct {
        const char* Glass;
        double Semi, Radius, Thickness;
    } surfaces[] = {{"", 75, 0, 0},
                    {"N-BK7", 75, v.C.Rc1, v.C.Tc1},
                    {"", 75, v.C.Rc2, v.C.Ta},
                    {"N-BK7", 75, v.C.Rc3, v.C.Tc2},
                    {"", 75, v.C.Rc4, 1000},
                    {"MIRROR", v.D1 / 2.0, -2000, -1000}};
    for (int i = 1; i <= 5; ++i) {
        const TSurfDataObj& s = *design_.Surfaces.GetItem(i);
        const auto& e = surfaces[i - 1];
        EXPECT_EQ(s.Glass, e.Glass) << i;
        EXPECT_DOUBLE_EQ(s.SemiDiameter, e.Semi) << i;
        EXPECT_DOUBLE_EQ(s.Radius, e.Radius) << i;
        EXPECT_DOUBLE_EQ(s.Thickness, e.Thickness) << i;
    }
    const TSurfDataObj& mirror = *design_.Surfaces.GetItem(6);
    EXPECT_EQ(mirror.Glass, "MIRROR");
    EXPECT_DOUBLE_EQ(mirror.Radius, -2000);
    EXPECT_EQ(mirror.Conic, 0);
    EXPECT_FALSE(std::signbit(mirror.Conic));
    EXPECT_NEAR(design_.Surfaces.GetItem(7)->SemiDiameter, 15.71 / 2, 0.005);
    EXPECT_EQ(design_.Surfaces.GetItem(1)->Stop, 1);
    // The lenses have the glass's indices at the three wavelengths.
    EXPECT_NEAR(design_.Surfaces.GetItem(2)->Nidx[1], DefaultCorrectorIndex, 1e-5);
    // No autofocus: the thickness before the image is the paraxial focus.
    const double bfl = design_.GetBFL();
    EXPECT_NEAR(SetParaxialFocus(design_.GetPrimaryWLIndex(), design_), bfl, 1e-9);
    EXPECT_NEAR(bfl, -1000, 5);
    ASSERT_EQ(design_.Description.size(), 1u);
    EXPECT_EQ(design_.Description[0],
              "This is 150.00 mm, F/ 6.67 Houghton Camera, designed with VIRON easy telescope designer.");
}

// The corrector alone: its two lenses of equal and opposite power, a few
// millimetres apart, leave almost no power at all.
TEST_F(HoughtonCameraDesign, TheCorrectorAloneHasAlmostNoPower)
{
    BuildHoughtonCamera(Solved(), design_);
    TDsgDataObj corrector;
    corrector.Assign(design_);
    corrector.Surfaces.Delete(6);  // the mirror
    corrector.UpdateRefractiveIndices();
    SetParaxialFocus(corrector.GetPrimaryWLIndex(), corrector);
    EXPECT_GT(std::fabs(corrector.EFL), 50 * 2000.0);  // against 2000 of each lens
}

TEST_F(HoughtonCameraDesign, ReportRowsAndTheSeidelSection)
{
    const THoughtonCamValues v = Solved();
    BuildHoughtonCamera(v, design_);
    Globals.TelGlassIndex = DefaultCorrectorIndex;
    const std::string text = BuildReportText(design_, HoughtonCameraReport(v, design_), {});
    const char* const rows[] = {
        "Dc1          Corrector Clear Diameter                                 150.00",
        "Rc1          First Lens Front Radius of Curvature                    1580.53",
        "Z1           Sagitta of the First Lens Front Surface                  1.7805",
        "Tc1          First Lens Edge Thickness                                 10.00",
        "N1           First Lens Refractive Index                             1.51872",
        "GLS1         First Lens Glass Type                                     N-BK7",
        "Z3           Sagitta of the Second Lens Front Surface                 1.7805",
        "Z4           Sagitta of the Second Lens Back Surface                  0.9317",
        "Tc2          Second Lens Center Thickness                              10.00",
        "GLS2         Second Lens Glass Type                                    N-BK7",
        "Dc           Corrector Location                                      1000.00",
        "R1           Radius of Curvature of the Primary Mirror               2000.00",
        "X1           Sagitta of the Primary Mirror                            1.7169",
        "E1\xB2          Eccentricity at Square of the Primary Mirror              0.000",
        "2w           Unvignetted Field Angle in Degrees [\xB0]                     0.90",
        "SIII         Coefficient for Astigmatism                             1.00000",
    };
    size_t at = 0;
    for (const char* row : rows) {
        const size_t found = text.find(std::string(row) + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << row;
        at = found;
    }
    // The system's focal length and ratio are those of the built design.
    EXPECT_NE(text.find(FormatReportRow({"F", "System Focal Length", design_.EFL, 2})), std::string::npos);
    EXPECT_NE(text.find(FormatReportRow({"A", "System Focal Ratio", design_.FNumber, 2})), std::string::npos);
    EXPECT_NEAR(design_.EFL, 1004.8, 0.05);
}

TEST(HoughtonCameraRecord, FortyBytesInTheSeventhBlock)
{
    Cfg.ConfigPath = GetProgramFolder();
    THoughtonCamRec& rec = SettingsRecs.Telescope.HoughtonCam;
    rec = {3, 160, 1100, 900, 9, 11, 0.5f, "N-SK16", "SCHOTTRTN", 1};
    ASSERT_TRUE(SaveTelescopeSettings(Cfg.ConfigPath + "TELDSG.CFG"));
    const std::string bytes = ReadFileText(Cfg.ConfigPath + "TELDSG.CFG");
    ASSERT_EQ(bytes.size(), TelescopeSettingsFileSize);
    EXPECT_EQ(TelescopeBlocks()[6].Size, 40u);
    const size_t at = 24 + 32 + 36 + 44 + 44 + 56;
    const auto word = [&](size_t offset, auto x) {
        std::memcpy(&x, bytes.data() + at + offset, 4);
        return x;
    };
    EXPECT_EQ(word(0, int32_t{}), 3);
    const float singles[] = {160, 1100, 900, 9, 11, 0.5f};  // D1, F1, Dc, Tc, Te, w
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(word(4 + 4 * i, float{}), singles[i]) << i;
    EXPECT_EQ(bytes[at + 36], 1);
    rec = {};
    ASSERT_TRUE(LoadTelescopeSettings(Cfg.ConfigPath + "TELDSG.CFG"));
    EXPECT_EQ(rec.EdTe, 11);
    EXPECT_EQ(rec.WLp, 3);
    EXPECT_EQ(rec.Valid, 1);
}

}  // namespace
