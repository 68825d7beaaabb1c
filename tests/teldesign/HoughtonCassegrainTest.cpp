// The Houghton-Cassegrain designer's formulas against the worked examples
// of both roots, the corrector locations that cancel all three Seidel sums
// for any Cassegrain, the Cassegrain traced paraxially without its
// corrector, the design it builds, its report and its record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "config/TelescopeRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "core/Settings.h"
#include "optics/Paraxial.h"
#include "optics/common/FocusServices.h"
#include "support/TestData.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/DesignerReport.h"
#include "teldesign/HoughtonCassegrain.h"

namespace {

// Runs the designer at three levels: the solve alone, the design built from its values, and the
// report and settings record. Solved feeds nearly all the tests: it turns a focal length pair and
// an image distance into a THoughtonCassValues, which BuildHoughtonCassegrain and
// HoughtonCassegrainReport then take. Part of the input and output travels through the globals
// ArraySys, Cfg and Globals, so these are set before the call that depends on them. The expected
// numbers belong to the defaults here, 500, 2000 and 200, with a 150 mm corrector.
struct TSystem {
    float F1 = 500, F = 2000, p = 200;
};

// The system's focal length and the half field angle are not members of v: they go in through
// ArraySys.GlobalEFL and Cfg.Wo, which must be set before the solve and keep their values after
// it. D1 is left unset because the solve derives it from Dc1 and the field.
THoughtonCassValues Solved(bool compact, TSystem s = {})
{
    THoughtonCassValues v;
    v.Dc1 = 150, v.Te = 10, v.Tc = 10, v.F1 = s.F1, v.p = s.p;
    ArraySys.GlobalEFL = s.F;
    Cfg.Wo = 0.45f;
    SolveHoughtonCassegrain(v, DefaultCorrectorIndex, compact);
    return v;
}

TEST(HoughtonCassegrainSolve, TheCompactDefaultsGiveTheWorkedExample)
{
    const THoughtonCassValues v = Solved(true);
    const THoughtonCorrector& c = v.C;
    // Each row holds a name, the value, the expected number and the tolerance; 0.005 is half a
    // unit of the second decimal, and 0 asks for equality. The numbers can be followed by hand: m
    // = 2000 / 500 = 4, q = (500 + 200) / (2000 + 500) = 0.28, k = 1 - q = 0.72, Dm = 0.72 * 500 =
    // 360 and BFL = 360 + 200 = 560. L1 = 2 * 500 * tan 0.45° = 7.85 is added to 150 to give D1.
    // The compact root gives Dc = 0.467492 * 500 = 233.75.
    ExpectValueRows({{"R1", v.R1, 1000, 0},         {"L1", v.L1, 7.85, 0.005},      {"D1", v.D1, 157.85, 0.005},
                {"A", v.A, 13.33, 0.005},      {"m", v.m, 4, 0},               {"k", v.k, 0.72, 1e-6},
                {"q", v.q, 0.28, 1e-6},        {"B", v.B, 0.373333, 1e-6},     {"R2", v.R2, 373.33, 0.005},
                {"Dm", v.Dm, 360, 1e-4},       {"D2a", v.D2a, 44.20, 0.005},   {"D2w", v.D2w, 49.85, 0.005},
                {"ODS", v.ODS, 140, 1e-4},     {"BFL", ArraySys.GlobalBFL, 560, 1e-4}, {"D3", v.D3, 26.70, 0.005},
                {"Eab", v.Eab, 8.68, 0.005},   {"E2w", v.E2w, 11.05, 0.005},   {"L", v.L, 31.42, 0.005},
                {"Sm1", v.Sm1, 0.671875, 1e-6}, {"Sm2", v.Sm2, 0.96875, 1e-6}, {"Sm3", v.Sm3, 0.758928, 1e-6},
                {"RootA", v.RootA, 2.41623, 5e-6}, {"RootB", v.RootB, 0.467492, 5e-7}, {"Dc", v.Dc, 233.75, 0.005},
                {"Lrel", c.Lrel, 1.94874, 5e-6}, {"Q", c.Q, 0.1944, 5e-5},     {"S1", v.S1, 0, 1e-5},
                {"S2", v.S2, 0, 1e-5},         {"S3", v.S3, 0, 1e-5},          {"Rc1", c.Rc1, 846.33, 0.005},
                {"Rc2", c.Rc2, -1254.77, 0.005}, {"Tc1", c.Tc1, 15.57, 0.005}, {"Ta", c.Ta, 3.33, 0.005},
                {"Rc3", c.Rc3, -846.33, 0.005}, {"Rc4", c.Rc4, 1254.77, 0.005}, {"Tc2", c.Tc2, 10, 0}});
    EXPECT_EQ(v.E1, 0);
    EXPECT_EQ(v.E2, 0);
}

TEST(HoughtonCassegrainSolve, TheOtherRootPutsTheNegativeLensFirst)
{
    const THoughtonCassValues v = Solved(false);
    const THoughtonCorrector& c = v.C;
    // Compared with the compact case the radii of the first lens change places and the thick
    // centre moves to the second lens. That centre is the edge thickness plus both sagittas at 75
    // mm: 10 + 3.33 + 2.24 = 15.57. Dc is the larger root times F1, 2.41623 * 500 = 1208.11.
    ExpectValueRows({{"Dc", v.Dc, 1208.11, 0.005}, {"Lrel", c.Lrel, -1.94874, 5e-6}, {"Q", c.Q, -0.1944, 5e-5},
                {"Rc1", c.Rc1, -1254.77, 0.005}, {"Rc2", c.Rc2, 846.33, 0.005}, {"Tc1", c.Tc1, 10, 0},
                {"Tc2", c.Tc2, 15.57, 0.005}, {"S1", v.S1, 0, 1e-5}, {"S2", v.S2, 0, 1e-5}, {"S3", v.S3, 0, 1e-5}});
}

// Cassegrains whose three mirror sums are positive.
const TSystem Systems[] = {{500, 2000, 200}, {400, 1600, 250}, {800, 2400, 300},
                           {600, 2400, 150}, {750, 3000, 250}, {500, 1500, 100}};

// Both roots solve dc^2 Sm1 - 2 dc Sm2 + Sm3 = 0, and there the corrector's
// contributions are those of the mirrors turned round, whatever the
// Cassegrain: S1 to S3 are left at zero.
TEST(HoughtonCassegrainSolve, BothRootsLeaveNoThirdOrderAberration)
{
    for (const TSystem& s : Systems)
        for (const bool compact : {true, false}) {
            SCOPED_TRACE(testing::Message() << s.F1 << " " << s.F << " " << s.p << (compact ? " compact" : ""));
            const THoughtonCassValues v = Solved(compact, s);
            // The location in units of F1, as the quadratic uses it; v.Dc is the same distance in
            // millimetres.
            const double dc = v.dc;
            // Compact takes the smaller root, which puts the corrector nearer the primary. For the
            // defaults the roots are (0.96875 -+ 0.654654) / 0.671875, that is 0.467492 and
            // 2.41623.
            EXPECT_EQ(dc, compact ? v.RootB : v.RootA);
            EXPECT_GT(dc, 0);
            // The tolerance grows with the middle term, since single precision rounding leaves a
            // residue in proportion to the terms that cancel.
            EXPECT_NEAR(dc * dc * v.Sm1 - 2 * dc * v.Sm2 + v.Sm3, 0, 1e-5 * v.Sm2 * dc);
            EXPECT_NEAR(v.C.S1c, -v.Sm1, 1e-5);
            EXPECT_NEAR(v.C.S2c, -v.Sm2, 1e-5);
            // The third sum contains the square of dc, so its rounding error grows likewise; below
            // dc = 1 the limit stays at 1e-5.
            EXPECT_NEAR(v.C.S3c, -v.Sm3, 1e-5 * std::max(1.0, dc * dc));
            for (const float S : {v.S1, v.S2, v.S3}) EXPECT_NEAR(S, 0, 1e-5 * std::max(1.0, dc * dc));
            EXPECT_EQ(v.C.f2, -v.C.f1);  // the pair has no power
            EXPECT_LT(v.RootB, v.RootA);
        }
}

TEST(HoughtonCassegrainSolve, ImpossibleSystemsRaise)
{
    // With F equal to F1 the secondary would have to be flat, and m / (m - 1), which scales its
    // radius, has a zero denominator.
    EXPECT_ANY_THROW(Solved(true, {500, 500, 200}));  // m = 1
    EXPECT_THROW(Solved(true, {50, 2000, 200}), EInvalidOp);  // a primary radius below D1 / 2
}

class HoughtonCassegrainDesign : public ::testing::Test {
protected:
    // The catalog path has to be set before the catalog is loaded. The corrector glass is
    // program-wide state, so it is reset here to keep one test's choice out of the next.
    void SetUp() override
    {
        Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
        ResetCorrectorGlass();
        design_.NewDefault();
        // Added to the surfaces of NewDefault so that the list reaches index 8, the image surface.
        // Indices 2 to 5 are the corrector's four faces, 6 the primary and 7 the secondary.
        for (int i = 0; i < 6; ++i) design_.Surfaces.Add(std::make_unique<TSurfDataObj>());
        SetDefaultWavelengths(1, design_);
        LoadDefaultGlassCatalog(design_);
    }
    TDsgDataObj design_;
};

TEST_F(HoughtonCassegrainDesign, NineSurfacesWithTheHoleInThePrimary)
{
    const THoughtonCassValues v = Solved(true);
    BuildHoughtonCassegrain(v, design_);
    EXPECT_EQ(design_.Title, "Houghton-Cassegrain Telescope");
    EXPECT_DOUBLE_EQ(design_.Surfaces.GetItem(5)->Thickness, v.Dc);
    const TSurfDataObj& primary = *design_.Surfaces.GetItem(6);
    EXPECT_EQ(primary.Glass, "MIRROR");
    EXPECT_EQ(primary.ApertureType, aperCircular);
    // The first aperture parameter is the inner radius, the hole, and the second the outer one:
    // 26.70 / 2 = 13.35 and 157.85 / 2 = 78.93.
    EXPECT_DOUBLE_EQ(primary.AperPrm1, v.D3 / 2.0);
    EXPECT_DOUBLE_EQ(primary.AperPrm2, v.D1 / 2.0);
    // The solver's R1 is the positive 1000; the design's sign convention makes it negative. The
    // thickness is negative because light runs backwards after the first reflection.
    EXPECT_DOUBLE_EQ(primary.Radius, -1000);
    EXPECT_DOUBLE_EQ(primary.Thickness, -360);
    const TSurfDataObj& secondary = *design_.Surfaces.GetItem(7);
    EXPECT_EQ(secondary.Glass, "MIRROR");
    EXPECT_DOUBLE_EQ(secondary.Radius, -double(v.R2));
    // The secondary is sized for the whole field, D2w = 49.85, and not for the axial beam of
    // 44.20.
    EXPECT_DOUBLE_EQ(secondary.SemiDiameter, v.D2w / 2.0);
    EXPECT_NEAR(design_.Surfaces.GetItem(8)->SemiDiameter, 31.42 / 2, 0.005);
    EXPECT_NEAR(SetParaxialFocus(design_.GetPrimaryWLIndex(), design_), design_.GetBFL(), 1e-9);
    ASSERT_EQ(design_.Description.size(), 1u);
    EXPECT_EQ(design_.Description[0],
              "This is 150.00 mm, F/13.33 Houghton-Cassegrain Telescope, designed with VIRON easy telescope designer.");
}

// Without its corrector the built Cassegrain traces paraxially as the
// formulas say: the system's focal length F, the focus p behind the
// primary, and the axial beam q times as wide at the secondary. Before
// them the design is built once for a Cassegrain whose compact root puts
// the corrector behind the primary, which turns its image the wrong way:
// the next builds must not inherit that.
TEST_F(HoughtonCassegrainDesign, TheMirrorsAloneTraceAsTheCassegrainFormulasSay)
{
    BuildHoughtonCassegrain(Solved(true, {600, 3000, 150}), design_);
    // Confirms that the first build did reach the reversed state the loop has to recover from.
    EXPECT_LT(design_.GetBFL(), 0);
    for (const TSystem& s : Systems) {
        const THoughtonCassValues v = Solved(true, s);
        BuildHoughtonCassegrain(v, design_);
        // No glass and a zero radius make the corrector's faces planes in air, leaving the spacing
        // of the mirrors as built.
        for (int i = 2; i <= 5; ++i) {
            design_.Surfaces.GetItem(i)->Glass.clear();
            design_.Surfaces.GetItem(i)->Radius = 0;
        }
        // The surfaces store their indices, so clearing the glass names has no effect on the trace
        // until these are refreshed.
        design_.UpdateRefractiveIndices();
        const int32_t wl = design_.GetPrimaryWLIndex();
        const double bfl = SetParaxialFocus(wl, design_);
        EXPECT_NEAR(design_.EFL, s.F, 1e-3) << s.F;
        // The back focal length counts from the secondary, hence the mirror separation plus p: 360
        // + 200 = 560 for the first system.
        EXPECT_NEAR(bfl, v.Dm + s.p, 1e-3) << s.F;
        // The marginal ray at the secondary: 75 mm at the primary, converging to F1.
        EXPECT_NEAR(75.0 * (s.F1 - v.Dm) / s.F1, v.q * 150 / 2, 1e-3) << s.F;
    }
}

TEST_F(HoughtonCassegrainDesign, ReportRowsAndTheSeidelSection)
{
    const THoughtonCassValues v = Solved(true);
    BuildHoughtonCassegrain(v, design_);
    // The report call receives no index, so the global one is made to agree with the index Solved
    // used.
    Globals.TelGlassIndex = DefaultCorrectorIndex;
    const std::string text = BuildReportText(design_, HoughtonCassegrainReport(v), {});
    // The report is single-byte text, so the superscript two, the sharp s that serves as beta and
    // the degree sign are written as hex escapes. A hex escape takes in any hex digits that follow
    // it, so the next character must not be one.
    const char* const rows[] = {
        "Z1           Sagitta of the First Lens Front Surface                    3.33",
        "N1           First Lens Refractive Index                                1.52",
        "GLS1         First Lens Glass Type                                     N-BK7",
        "N2           Second Lens Refractive Index                            1.51872",
        "Dc           Corrector Location                                       233.75",
        "A1           Focal Ratio of the Primary Mirror                          3.17",
        "D2a          Axial Beam Diameter of the Secondary Mirror               44.20",
        "E2\xB2          Eccentricity at Square of the Secondary Mirror            0.000",
        "D3           Minimum Diameter of Hole in the Primary Mirror            26.70",
        "BFL          Back Focal Length                                        560.00",
        "F            Effective Focal Length of the System                    2000.00",
        "\xDF            Reciprocal Magnification of the Secondary Mirror           0.37",
        "2w           Unvignetted Field Angle in Degrees [\xB0]                     0.90",
        "SI           Coefficient for Spherical Aberration                    0.00000",
    };
    // Each search starts at the row found before, which checks the order of the rows as well as
    // their presence.
    size_t at = 0;
    for (const char* row : rows) {
        // The line end in the search string makes the value the last thing on its row, so extra
        // digits would not match.
        const size_t found = text.find(std::string(row) + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << row;
        at = found;
    }
}

TEST(HoughtonCassegrainRecord, FortyFourBytesInTheEighthBlock)
{
    Cfg.ConfigPath = GetProgramFolder();
    THoughtonCassRec& rec = SettingsRecs.Telescope.HoughtonCass;
    // The values differ from the defaults and, among the singles, from one another, so a swapped
    // or skipped field shows up.
    rec = {2, 160, 600, 2400, 180, 9, 11, 0.5f, "N-SK16", "SCHOTTRTN", 0, 1, 1};
    ASSERT_TRUE(SaveTelescopeSettings(Cfg.ConfigPath + "TELDSG.CFG"));
    const std::string bytes = ReadFileText(Cfg.ConfigPath + "TELDSG.CFG");
    ASSERT_EQ(bytes.size(), TelescopeSettingsFileSize);
    EXPECT_EQ(TelescopeBlocks()[7].Size, 44u);
    // The sizes of the seven blocks before this one, 276 bytes in all. The singles start 4 bytes
    // into the block, at 280, and the three flags 40 bytes in, at 316.
    const size_t at = 24 + 32 + 36 + 44 + 44 + 56 + 40;
    const float singles[] = {160, 600, 2400, 180, 9, 11, 0.5f};  // D1, F1, F, p, Tc, Te, w
    for (size_t i = 0; i < 7; ++i) {
        float x;
        // Copied bytewise because a position in the string need not be aligned for a float.
        std::memcpy(&x, bytes.data() + at + 4 + 4 * i, 4);
        EXPECT_EQ(x, singles[i]) << i;
    }
    // The length is given because the first byte is zero, which would otherwise end the literal
    // and leave an empty string.
    EXPECT_EQ(bytes.substr(at + 40, 3), std::string("\0\1\1", 3));  // RbFixF, RbFixF1, valid
    // Cleared so that the values checked below can only have come from the file.
    rec = {};
    ASSERT_TRUE(LoadTelescopeSettings(Cfg.ConfigPath + "TELDSG.CFG"));
    EXPECT_EQ(rec.EdF, 2400);
    EXPECT_EQ(rec.RbFixF1, 1);
    EXPECT_EQ(rec.WLp, 2);
}

}  // namespace
