// The Newtonian designer's formulas against the worked example, closed
// forms of the sagitta and an independent intersection of the illuminated
// cone with the diagonal's plane; its design, report and record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "config/TelescopeRecords.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/OneMirrorDsg.h"
#include "teldesign/TelDesignState.h"

namespace {

// Only the four inputs are set here; the other members keep the defaults of TOneMirrorValues until
// SolveOneMirror fills in the derived ones in place. Exceptions pass through to the caller, which
// ImpossibleMirrorsRaise relies on.
TOneMirrorValues Solved(float d1, float f1, float p, float w, int mirror, bool diaphragm = false)
{
    TOneMirrorValues v;
    v.D1 = d1, v.F1 = f1, v.p = p, v.w = w;
    SolveOneMirror(v, mirror, diaphragm);
    return v;
}

TEST(OneMirrorSolve, TheDefaultsGiveTheWorkedExample)
{
    // By hand: R1 = 2 * 1200 = 2400, X1 = 75^2 / (4 * 1200) = 1.171875, Dm = 1200 - 200 = 1000, L1
    // = 2 * 1200 * tan(0.45 degrees) = 18.85 and E2w = 100 * (40.85 / 150)^2 = 7.42.
    const TOneMirrorValues v = Solved(150, 1200, 200, 0.45f, mirrorParaboloidal);
    const struct {
        const char* Name;
        double Value, Expected, Tolerance;
    } rows[] = {
        {"R1", v.R1, 2400, 0},        {"X1", v.X1, 1.171875, 0}, {"E1sq", v.E1sq, 1, 0},   {"Xd", v.Xd, 0, 0},
        {"Dm", v.Dm, 1000, 0},        {"L1", v.L1, 18.85, 0.005}, {"LA", v.LA, 40.85, 0.005}, {"BA", v.BA, 57.77, 0.005},
        {"BC", v.BC, 1.12, 0.005},    {"E2w", v.E2w, 7.42, 0.005}, {"S1", v.S1, 0, 0},      {"S2", v.S2, 2, 0},
        {"S3", v.S3, 4, 0},
    };
    // A tolerance of 0 demands exact equality, which works for those rows because their expected
    // values are representable in single precision; the rounded rows get half a unit of their
    // second decimal.
    for (const auto& row : rows) EXPECT_NEAR(row.Value, row.Expected, row.Tolerance) << row.Name;
}

TEST(OneMirrorSolve, SagittaAgreesWithTheClosedForms)
{
    const struct {
        float D1, F1;
    } mirrors[] = {{150, 1200}, {200, 1000}, {300, 900}, {80, 400}, {400, 1600}};
    for (const auto& m : mirrors) {
        const double r = m.D1 / 2.0, R = 2.0 * m.F1;
        // The separation 100 and the field 0.3 do not enter the closed form, so any valid pair
        // would do. The tolerance scales with the mirror's half diameter r.
        EXPECT_NEAR(Solved(m.D1, m.F1, 100, 0.3f, mirrorParaboloidal).X1, r * r / (4 * m.F1), 1e-6 * r)
            << m.D1 << "/" << m.F1;
        // The sphere's sagitta is a difference of two nearly equal numbers and loses digits in
        // single precision, hence the wider tolerance. It still tells the shapes apart on fast
        // mirrors: for 300/900 the sphere is about 0.011 deeper than the paraboloid's 6.25, while
        // the tolerance is 0.0015.
        EXPECT_NEAR(Solved(m.D1, m.F1, 100, 0.3f, mirrorSpherical).X1, R - std::sqrt(R * R - r * r), 1e-5 * r)
            << m.D1 << "/" << m.F1;
    }
}

// The diagonal seen from the focal plane: the axis is z (0 at the focus,
// towards the primary), the diagonal's plane at 45 degrees through the axis
// p from the focus. The outermost rays run from the mirror's rim (its
// sagitta in front of the vertex) to the opposite field edges.
TEST(OneMirrorSolve, DiagonalSizeIsWhereTheEdgeRaysMeetItsPlane)
{
    const struct {
        float D1, F1, p, w;
        int Mirror;
    } cases[] = {{150, 1200, 200, 0.45f, mirrorParaboloidal}, {200, 1000, 250, 0.5f, mirrorParaboloidal},
                 {254, 1500, 180, 0.3f, mirrorSpherical},     {100, 600, 120, 1.0f, mirrorSpherical},
                 {400, 1800, 300, 0.2f, mirrorParaboloidal}};
    for (const auto& c : cases) {
        const TOneMirrorValues v = Solved(c.D1, c.F1, c.p, c.w, c.Mirror);
        const double r = c.D1 / 2.0, R = 2.0 * c.F1;
        // The sagitta is worked out again here instead of being taken from v.X1, so that an error
        // in the solver cannot cancel out of the comparison.
        const double sag = c.Mirror == mirrorSpherical ? R - std::sqrt(R * R - r * r) : r * r / (4 * c.F1);
        const double rim = c.F1 - sag;  // focal plane to the rim's plane
        const double field = std::tan(c.w * M_PI / 180) * c.F1;  // half the field at the focus
        // y = z - p on the diagonal's plane; each edge ray is y = e + (r - e) z / rim.
        const auto meet = [&](double e, double slope) { return (e + c.p) / (1 - slope); };
        // The upper ray leaves the focal plane at +field and reaches +r at the rim; the lower one
        // is its mirror image. For 150/1200 the field is 9.425 and the slope 0.0547, so the rays
        // meet the plane at z = 221.54 and 180.69, which is y = 21.54 and -19.31.
        const double zUpper = meet(field, (r - field) / rim);
        const double zLower = meet(-field, -(r - field) / rim);
        const double yUpper = zUpper - c.p, yLower = zLower - c.p;
        // In the first case 21.54 + 19.31 gives the little axis of 40.85.
        EXPECT_NEAR(v.LA, yUpper - yLower, 1e-3) << c.D1 << "/" << c.F1;
        // On a plane at 45 degrees z and y change by the same amount, so the big axis is sqrt(2)
        // times the little one: 40.85 becomes 57.77.
        EXPECT_NEAR(v.BA, std::hypot(zUpper - zLower, yUpper - yLower), 1e-3) << c.D1 << "/" << c.F1;
        // The cone widens towards the primary, so the upper end lies farther from the axis than
        // the lower one and the midpoint is off the axis: (21.54 - 19.31) / 2 = 1.12.
        EXPECT_NEAR(v.BC, (yUpper + yLower) / 2, 1e-3) << c.D1 << "/" << c.F1;
        EXPECT_NEAR(v.E2w, 100 * (v.LA / c.D1) * (v.LA / c.D1), 1e-3);
    }
}

TEST(OneMirrorSolve, ADiaphragmAtTheCentreOfCurvatureCancelsComaAndAstigmatism)
{
    const TOneMirrorValues v = Solved(150, 1200, 200, 0.45f, mirrorSpherical, true);
    // The stop stands one radius, 2400, from the mirror. Moving a stop leaves spherical aberration
    // alone, so S1 stays 1, while S2 and S3 must vanish exactly, without a tolerance.
    EXPECT_EQ(v.Xd, v.R1);
    EXPECT_EQ(v.E1sq, 0);
    EXPECT_EQ(v.S1, 1);
    EXPECT_EQ(v.S2, 0);
    EXPECT_EQ(v.S3, 0);
    // A paraboloid takes no diaphragm, whatever the check says.
    EXPECT_EQ(Solved(150, 1200, 200, 0.45f, mirrorParaboloidal, true).Xd, 0);
}

TEST(OneMirrorSolve, ImpossibleMirrorsRaise)
{
    // The radius is 200 but the rim is 250 from the axis, so the root in the sphere's sagitta
    // would be taken of 200^2 - 250^2, a negative number.
    EXPECT_THROW(Solved(500, 100, 50, 0.45f, mirrorSpherical), EInvalidOp);  // rim beyond the radius
    TOneMirrorValues v;
    // Xd is made non-zero because a non-zero number over zero is a division by zero, whereas 0 / 0
    // counts as an invalid operation in floating-point arithmetic and would be a different error.
    v.Xd = 100;
    EXPECT_THROW(OneMirrorSeidel(v), EZeroDivide);  // F1 = 0
}

TEST(OneMirrorBuild, FourSurfacesOfThePrimaryAlone)
{
    // The stop stands at the focal length, 1200, without a diaphragm and at the radius, 2400, with
    // one. The conic is the negative of E1sq, and Note starts with a space because it is appended
    // to the description's first sentence.
    const struct {
        int Mirror;
        bool Diaphragm;
        double ApertureDistance, Conic;
        const char* Note;
    } cases[] = {{mirrorParaboloidal, false, 1200, -1, ""},
                 {mirrorSpherical, false, 1200, 0, ""},
                 {mirrorSpherical, true, 2400, 0, " The aperture stop location allows to correct the coma."}};
    for (const auto& c : cases) {
        TDsgDataObj design;
        design.NewDefault();
        design.Surfaces.Add(std::make_unique<TSurfDataObj>());
        BuildOneMirror(Solved(150, 1200, 200, 0.45f, c.Mirror, c.Diaphragm), c.Diaphragm, design);
        EXPECT_EQ(design.Title, "Newtonian Telescope");
        EXPECT_DOUBLE_EQ(design.EPD, 150);
        EXPECT_DOUBLE_EQ(design.FNumber, 8);
        const TSurfDataObj& aperture = *design.Surfaces.GetItem(1);
        const TSurfDataObj& primary = *design.Surfaces.GetItem(2);
        EXPECT_EQ(aperture.Stop, 1);
        EXPECT_DOUBLE_EQ(aperture.Thickness, c.ApertureDistance);
        EXPECT_EQ(primary.Glass, "MIRROR");
        // Light travels in the positive direction up to the mirror and back after it, so both the
        // radius of the concave mirror and the distance to the focus are negative.
        EXPECT_DOUBLE_EQ(primary.Radius, -2400);
        EXPECT_DOUBLE_EQ(primary.Conic, c.Conic);
        // Negating an E1sq of 0 can yield -0.0, which compares equal to 0 and would slip through
        // the check above.
        if (c.Conic == 0) EXPECT_FALSE(std::signbit(primary.Conic));  // no negative zero
        EXPECT_DOUBLE_EQ(primary.Thickness, -1200);
        // The last surface is as large as the field image: half of L1, about 9.425.
        EXPECT_NEAR(design.Surfaces.GetItem(3)->SemiDiameter, 18.85 / 2, 0.005);
        ASSERT_EQ(design.Description.size(), 1u);
        EXPECT_EQ(design.Description[0], std::string("This is 150.00 mm, F/ 8.00 Newtonian Telescope, designed with "
                                                     "VIRON easy telescope designer.") + c.Note);
    }
}

TEST(OneMirrorReport, TheFramesLayoutWithTheSeidelSection)
{
    TDsgDataObj design;
    design.Title = "Newtonian Telescope";
    design.Description = {"This is a test."};
    const std::string text =
        BuildReportText(design, OneMirrorReport(Solved(150, 1200, 200, 0.45f, mirrorParaboloidal)), {});
    // The table below keeps a pointer into this string, so it has to outlive the table and stay
    // unchanged.
    const std::string rule(76, '_');
    const char* const expected[] = {
        "Newtonian Telescope",
        "",
        "Symbol                        Characteristic                       Dimension",
        rule.c_str(),
        "",
        "D1           Diameter of the Primary Mirror                           150.00",
        "F1           Focal Length of the Primary Mirror                      1200.00",
        "A1           Focal Ratio of the Primary Mirror                          8.00",
        "R1           Radius of Curvature of the Primary Mirror               2400.00",
        "X1           Sagitta of the Primary Mirror                            1.1719",
        "E1\xB2          Eccentricity at Square of the Primary Mirror              1.000",
        "L1           Linear Field Diameter of the Primary Mirror               18.85",
        "LA           Little Axis of the Secondary Mirror                       40.85",
        "BA           Big Axis of the Secondary Mirror                          57.77",
        "BC           Diagonal Displacement of the Secondary Mirror Center       1.12",
        "D            Mirror Separation                                       1000.00",
        "BWD          Back Working Distance                                    200.00",
        "E2w          Central Obstruction [LA/D1] in [%]                         7.42",
        "2w           Unvignetted Field Angle in Degrees [\xB0]                     0.90",
        rule.c_str(),
        "",
        "                                 *** All Dimensions are in Millimeters [mm]!",
        "",
        "",
        "Seidel Aberration Coefficients",
        rule.c_str(),
        "SI           Coefficient for Spherical Aberration                    0.00000",
        "SII          Coefficient for Meridional Coma                         2.00000",
        "SIII         Coefficient for Astigmatism                             4.00000",
        "",
        "This is a test.",
        "",
    };
    std::string head;
    for (const char* line : expected) head += std::string(line) + "\r\n";
    // This must stop the test on a mismatch: the substr that follows throws if the text is shorter
    // than the head.
    ASSERT_EQ(text.substr(0, head.size()), head);
    const std::string closing = text.substr(head.size());
    EXPECT_EQ(closing.substr(0, 8 + 33), "VIRON KX" + std::string(33, ' '));
    // The date and time change with every run, so only their length of 19 characters is checked.
    EXPECT_EQ(closing.size(), 8 + 33 + 19 + 2u);  // "12/20/2026 13:05:09" and CR LF
    for (const std::string row : {text.substr(head.find("D1 "), 76)}) EXPECT_EQ(row.size(), 76u);
}

TEST(OneMirrorRecord, TwentyFourBytesInTheFirstBlock)
{
    Cfg.ConfigPath = GetProgramFolder();
    // A reference into the global settings: the save below writes what is assigned through it, and
    // the load puts its values back into the same record.
    TOneMirrorRec& rec = SettingsRecs.Telescope.OneMirror;
    rec = {150.5f, 1234.25f, 201, 0.45f, mirrorSpherical, 1, 1};
    ASSERT_TRUE(SaveTelescopeSettings(Cfg.ConfigPath + "TELDSG.CFG"));
    std::ifstream file(Cfg.ConfigPath + "TELDSG.CFG", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The checks below index into the bytes directly, so a file of the wrong size has to end the
    // test here.
    ASSERT_EQ(bytes.size(), TelescopeSettingsFileSize);
    const auto single = [&](size_t at) {
        float x;
        std::memcpy(&x, bytes.data() + at, 4);
        return x;
    };
    EXPECT_EQ(single(0), 150.5f);
    EXPECT_EQ(single(4), 1234.25f);
    EXPECT_EQ(single(8), 201.0f);
    EXPECT_EQ(single(12), 0.45f);
    // The length is passed explicitly because a string built from the bare literal would end at
    // its first zero byte.
    EXPECT_EQ(bytes.substr(16, 4), std::string("\0\0\0\0", 4));
    EXPECT_EQ(bytes[20], 1);
    EXPECT_EQ(bytes[21], 1);
    // The values assigned above take 4 * 4 + 4 + 2 = 22 bytes; the block is 24, a multiple of the
    // four-byte alignment.
    EXPECT_EQ(TelescopeBlocks()[0].Size, 24u);
    // Clearing the record first makes sure that the values checked afterwards come from the file.
    rec = {};
    ASSERT_TRUE(LoadTelescopeSettings(Cfg.ConfigPath + "TELDSG.CFG"));
    EXPECT_EQ(rec.EdF1, 1234.25f);
    EXPECT_EQ(rec.ComboMirror, mirrorSpherical);
    EXPECT_EQ(rec.CbAddAD, 1);
}

}  // namespace
