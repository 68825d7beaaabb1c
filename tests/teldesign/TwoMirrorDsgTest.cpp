// The two-mirror designer's formulas against the algebra of a secondary
// imaging the primary's focus, the classical and aplanatic conics in closed
// form and the worked example; the light shields, the design it builds, the
// report, the record, and the window's frame behaviour by type.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "config/TelescopeRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "teldesign/DesignerTestHost.h"
#include "teldesign/LightShields.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/TwoMirrorDsg.h"

namespace {

// The field angle goes in through the global Cfg.Wo and the back focal length comes out in
// ArraySys.GlobalBFL. Any later solve overwrites both, so a caller must read the back focal length
// before solving again.
TTwoMirrorValues Solved(float d1, float f1, float f, float p, float w, int type)
{
    Cfg.Wo = w;
    TTwoMirrorValues v;
    v.D1 = d1, v.F1 = f1, v.F = f, v.p = p;
    SolveTwoMirror(v, type, false);
    return v;
}

// Relative agreement of Singles computed one step at a time.
void ExpectClose(double actual, double expected, const std::string& what)
{
    // The tolerance is relative for values above 1 and absolute below: 1000 may be off by 0.02,
    // while 0.1 may be off by 0.00002. Values near zero would otherwise demand more than a Single
    // holds.
    EXPECT_NEAR(actual, expected, 2e-5 * std::max(1.0, std::fabs(expected))) << what;
}

// The secondary images the primary's focus (ODS in front of it, virtual for
// the Cassegrain forms) into the system focus BFL away: the magnification,
// the mirror equation, the heights by similar triangles, and the conics of
// each type from their closed forms in m and beta.
TEST(TwoMirrorSolve, IdentitiesOverAGridOfMagnificationsAndWorkingDistances)
{
    const float f1 = 500, d1 = 150;
    // Negative values belong to the Gregorian, positive ones to the other four types. The grid
    // stays clear of 1 and -1, where the formulas divide by zero.
    const double magnifications[] = {-6, -4, -2.5, 2, 3, 4, 5.5};
    const double betas[] = {0.1, 0.25, 0.4, 0.6};
    const int types[] = {telCassegrain, telDallKirkham, telPressmannCamichel, telRitcheyChretien};
    for (const double m : magnifications)
        for (const double beta : betas)
            for (const int type : m < 0 ? std::vector<int>{telGregorian} : std::vector<int>(std::begin(types), std::end(types))) {
                // The system is given by its focal lengths and working distance, so the solve has
                // to find m and beta itself. For m = 4 and beta = 0.4 it gets F = 2000 and p =
                // 200.
                const TTwoMirrorValues v = Solved(d1, f1, float(std::fabs(m) * f1), float(beta * f1), 0.3f, type);
                const std::string at = "m " + std::to_string(m) + " beta " + std::to_string(beta) + " type " + std::to_string(type);
                const double bfl = ArraySys.GlobalBFL, ods = v.ODS;
                ExpectClose(v.m, m, at + " m");
                ExpectClose(v.beta, beta, at + " beta");
                // For m = 4 and beta = 0.4, ODS is 140 and BFL 560, which is also p + D = 200 +
                // 360. For m = -4 both factors are negative: ODS is -233.33 and BFL 933.33.
                ExpectClose(bfl, m * ods, at + " BFL = m ODS");
                ExpectClose(bfl, v.p + v.D, at + " BFL = p + D");
                ExpectClose(v.D, f1 - ods, at + " separation");
                ExpectClose(v.k, v.D / f1, at + " k");
                // With ODS 140 and BFL 560 this gives 2 * 140 * 560 / 420 = 373.33. The
                // Gregorian's negative ODS makes R2 negative by the same formula.
                ExpectClose(v.R2, 2 * ods * bfl / (bfl - ods), at + " mirror equation");
                ExpectClose(v.rho, v.R2 / v.R1, at + " rho");
                // The height ratio keeps the sign of ODS, so it is negative for the Gregorian. The
                // beam diameter on the next line takes the absolute value.
                ExpectClose(v.q, ods / f1, at + " ray height ratio");
                ExpectClose(v.D2a, std::fabs(ods) / f1 * d1, at + " axial beam");
                ExpectClose(v.F2, v.R2 / 2, at + " F2");
                // Third-order spherical aberration is cancelled by every type.
                EXPECT_NEAR(v.S1, 0, 1e-5) << at;
                // This is the conic constant of a secondary paired with a paraboloid: -(5 / 3)^2 =
                // -2.7778 for m = 4, and -(3 / 5)^2 = -0.36 for m = -4.
                const double classical = -std::pow((m + 1) / (m - 1), 2);
                switch (type) {
                case telCassegrain:
                case telGregorian:
                    EXPECT_EQ(v.E1, 1) << at;
                    // E1 and E2 hold the conic constant with its sign reversed, so they are
                    // negated before comparing with K1 and K2.
                    ExpectClose(-v.E2, classical, at + " K2");
                    ExpectClose(v.S2, 2 / (m * m), at + " coma of the paraboloid");
                    break;
                // The Dall-Kirkham has a spherical secondary and the Pressmann-Camichel a
                // spherical primary, so the matching term is exactly zero and needs no tolerance.
                case telDallKirkham: EXPECT_EQ(v.E2, 0) << at; break;
                case telPressmannCamichel: EXPECT_EQ(v.E1, 0) << at; break;
                case telRitcheyChretien:
                    // For m = 4 and beta = 0.4, K1 is -1 - 2.8 / 57.6 = -1.0486. K2 is -2.7778 -
                    // 40 / 97.2 = -3.1893. Both reappear on the labels checked in the frame tests.
                    ExpectClose(-v.E1, -1 - 2 * (1 + beta) / (m * m * (m - beta)), at + " K1");
                    ExpectClose(-v.E2, classical - 2 * m * (m + 1) / ((m - beta) * std::pow(m - 1, 3)), at + " K2");
                    // Both conics are used up here: one condition removes spherical aberration,
                    // the other coma. The other types have one conic fixed by their definition and
                    // keep some coma.
                    EXPECT_NEAR(v.S2, 0, 1e-5) << at;
                    break;
                }
            }
}

TEST(TwoMirrorSolve, TheDefaultsGiveTheWorkedExample)
{
    const TTwoMirrorValues v = Solved(150, 500, 2000, 200, 0.45f, telCassegrain);
    // A tolerance of 0 marks values that come out exactly in a Single. Many of the others allow
    // half a unit of the last digit written, such as 0.005 for 373.33.
    const struct {
        const char* Name;
        double Value, Expected, Tolerance;
    } rows[] = {
        {"m", v.m, 4, 0},           {"beta", v.beta, 0.4, 1e-7}, {"k", v.k, 0.72, 1e-7},      {"rho", v.rho, 0.3733, 5e-5},
        {"q", v.q, 0.28, 1e-7},     {"R1", v.R1, 1000, 0},       {"R2", v.R2, 373.33, 0.005}, {"D", v.D, 360, 1e-4},
        {"BFL", ArraySys.GlobalBFL, 560, 1e-4}, {"ODS", v.ODS, 140, 1e-4}, {"D2a", v.D2a, 42, 1e-4},
        {"D2w", v.D2w, 47.65, 0.005}, {"E2w", v.E2w, 10.09, 0.005}, {"A", v.A, 25.0 / 9, 1e-6}, {"E1", v.E1, 1, 0},
        {"E2", v.E2, 2.7778, 5e-5}, {"S1", v.S1, 0, 1e-6},      {"S2", v.S2, 0.125, 1e-6},   {"S3", v.S3, 2.9286, 5e-5},
    };
    // D2w is the axial beam of 42 widened by the field over the separation: 42 + 2 * 360 *
    // tan(0.45) = 47.65. E2w is the percentage of the primary's area this covers, 10.09.
    for (const auto& row : rows) EXPECT_NEAR(row.Value, row.Expected, row.Tolerance) << row.Name;
    // The field at the primary's focus and at the system's, the primary's sagitta.
    EXPECT_NEAR(v.L1, 2 * 500 * std::tan(0.45 * M_PI / 180), 1e-4);
    EXPECT_NEAR(v.Lf, 2 * 2000 * std::tan(0.45 * M_PI / 180), 1e-4);
    // The sagitta at the rim: a radius of 1000 and a half aperture of 75 give about 2.8165, the
    // figure the report prints.
    EXPECT_NEAR(v.X1, 1000 - std::sqrt(1000.0 * 1000 - 75 * 75), 1e-5);
}

TEST(TwoMirrorSolve, ImpossibleSystemsRaise)
{
    // Equal focal lengths make m = 1, where the secondary's formulas divide by m - 1. For the
    // Gregorian the same lengths make m = -1, and the object distance divides by m + 1.
    EXPECT_THROW(Solved(150, 500, 500, 200, 0.45f, telCassegrain), EMathError);  // m = 1
    EXPECT_THROW(Solved(150, 500, 500, 200, 0.45f, telGregorian), EMathError);   // m = -1
    // Half the aperture is 1250, more than the primary's radius of 1000. The sagitta would then
    // need the root of a negative number, which raises a different exception from the divisions
    // above.
    EXPECT_THROW(Solved(2500, 500, 2000, 200, 0.45f, telCassegrain), EInvalidOp); // rim beyond the radius
}

TEST(TwoMirrorMagnification, TheFixedFocalLengthHoldsAndTheTypesConicsReturn)
{
    TTwoMirrorValues v = Solved(150, 500, 2000, 200, 0.45f, telCassegrain);
    // Conic and magnification are written straight into the solved values, as a scroll finds them,
    // before the partial recomputation is called.
    v.E1 = 0.5f;  // as a user conic would have it
    v.m = 5;
    TwoMirrorMagnification(v, telCassegrain, true);
    EXPECT_EQ(v.F, 2000);
    // With F held at 2000, a magnification of 5 leaves the primary 2000 / 5 = 400. The secondary's
    // term becomes (6 / 4)^2 = 2.25.
    EXPECT_EQ(v.F1, 400);
    EXPECT_EQ(v.E1, 1);
    EXPECT_NEAR(v.E2, 2.25, 1e-6);
    // Checked here because the fresh solve that follows writes its own back focal length to the
    // same global.
    EXPECT_NEAR(ArraySys.GlobalBFL, v.p + v.D, 1e-4);
    // The same as a fresh solve of that system, for what both compute.
    const TTwoMirrorValues fresh = Solved(150, 400, 2000, 200, 0.45f, telCassegrain);
    // The partial recomputation must land where a full solve from F1 = 400 does. A formula changed
    // in one of the two paths alone shows up as a difference here.
    for (const auto& [a, b] : {std::pair{v.D, fresh.D}, {v.R2, fresh.R2}, {v.D2a, fresh.D2a}, {v.D2w, fresh.D2w},
                               {v.S2, fresh.S2}, {v.S3, fresh.S3}})
        EXPECT_NEAR(a, b, 1e-3);
    // With the primary fixed the system's focal length follows; the
    // Gregorian's secondary keeps a positive diameter.
    TTwoMirrorValues g = Solved(150, 500, 2000, 200, 0.45f, telGregorian);
    // The magnification keeps the Gregorian's negative sign, yet the focal length that follows is
    // positive: 5 * 500 = 2500.
    g.m = -5;
    TwoMirrorMagnification(g, telGregorian, false);
    EXPECT_EQ(g.F, 2500);
    const TTwoMirrorValues gFresh = Solved(150, 500, 2500, 200, 0.45f, telGregorian);
    EXPECT_NEAR(g.D2a, gFresh.D2a, 1e-4);
    // The beam diameter is derived from a negative ray height ratio in this type, so the sign has
    // to be dropped on this path too.
    EXPECT_GT(g.D2a, 0);
    EXPECT_NEAR(g.E2, gFresh.E2, 1e-6);
}

TEST(TwoMirrorShields, TheyFrameTheBeamsAndSettleOrSaySo)
{
    const struct {
        float D1, F1, F, p, w;
        int Type;
    } cases[] = {{150, 500, 2000, 200, 0.45f, telCassegrain},  // wide field
                 {150, 500, 2000, 200, 0.1f, telCassegrain},   // narrow field
                 {300, 900, 3600, 250, 0.5f, telRitcheyChretien},
                 {150, 500, 2000, 200, 0.45f, telGregorian}};
    for (const auto& c : cases) {
        TTwoMirrorValues v = Solved(c.D1, c.F1, c.F, c.p, c.w, c.Type);
        TwoMirrorLightShields(v);
        // The shields record the field angle they were computed for, which must be the one Solved
        // put into Cfg.Wo.
        EXPECT_EQ(Globals.AnalysedFieldAngle, c.w);
        // The front shield is wider than the secondary it surrounds and the
        // rear one narrower than the hole's beam at the primary allows.
        EXPECT_GT(v.Dfs, v.D2w) << c.w;
        EXPECT_GT(v.Lfs, 0) << c.w;
        // The front shield reaches from the secondary towards the primary, so its length has to
        // stay below their separation D.
        EXPECT_LT(v.Lfs, v.D) << c.w;
        EXPECT_GT(v.Drs, v.Dh) << c.w;
        EXPECT_LT(v.Drs, v.Dfs) << c.w;
        EXPECT_GT(v.Lrs, 0) << c.w;
        // The obstruction by the front shield is a percentage of area, so the diameter ratio is
        // squared. In the worked example 68.39 / 150 gives about 20.8 percent.
        EXPECT_NEAR(v.Efs, 100 * std::pow(v.Dfs / c.D1, 2), 1e-3);
    }
    // A field without width leaves the shields' edges undetermined.
    TTwoMirrorValues v = Solved(150, 500, 2000, 200, 0, telCassegrain);
    // The exception is expected in place of shields with meaningless sizes, so callers have to be
    // ready for it when the field angle is zero.
    EXPECT_THROW(TwoMirrorLightShields(v), EMathError);
    // A fast primary with the focus on its vertex: the front edge never settles.
    v = Solved(150, 300, 600, 0, 0.02f, telCassegrain);
    // A plain try block is used because the text is checked as well as the type. Returning without
    // an exception is reported as a failure explicitly.
    try {
        TwoMirrorLightShields(v);
        ADD_FAILURE() << "settled";
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.what(), "Calculation does not converge");
    }
}

// A design of the solved values, through the frame's build with or without
// the baffles, and back.
class TwoMirrorFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders point at the program folder, so TELDSG.CFG is written to and read from the
        // same place in these tests.
        Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder();
        Globals.TelDsgType = telCassegrain;
    }
    const std::string& Text(const char* label) { return C().Label(label).Text; }
    TDesignerControls& C() { return frame_->Controls(); }
    void Open(int type)
    {
        // The type is set before the frame is made and shown, since the window takes its caption,
        // conics and controls from this global.
        Globals.TelDsgType = static_cast<uint8_t>(type);
        // Each call makes a new frame, so controls changed in an earlier one do not carry over.
        // The host stays the same and goes on collecting calls.
        frame_ = std::make_unique<TDesignerFrame>(TwoMirrorKind(), host_);
        frame_->Shown();
    }

    TDesignerTestHost host_;
    // Declared after host_, so it is destroyed first and the host outlives the frame that was
    // given it.
    std::unique_ptr<TDesignerFrame> frame_;
};

TEST_F(TwoMirrorFrame, TheTypeCaptionsTheWindowAndSetsItsConics)
{
    // The labels show conic constants, the negatives of E1 and E2. For the Dall-Kirkham, 1 - 0.28
    // * 3 * 25 / 64 = 0.6719 appears as -0.6719. Captions are compared with their leading blank
    // and their exact spelling.
    const struct {
        int Type;
        const char* Caption;
        const char* E1;
        const char* E2;
        bool Baffles;
    } types[] = {{telCassegrain, " Cassegrain Telescope Design", "-1.0000", "-2.7778", true},
                 {telGregorian, " Gregoriain Telescope Design", "-1.0000", "-0.3600", false},
                 {telDallKirkham, " Dall-Kirkham Telescope Design", "-0.6719", "0.0000", true},
                 {telPressmannCamichel, " Pressmann-Camichel Telescope Design", "0.0000", "5.6878", true},
                 {telRitcheyChretien, " Ritchey-Chretien Telescope Design", "-1.0486", "-3.1893", true}};
    for (const auto& t : types) {
        Open(t.Type);
        EXPECT_EQ(frame_->ShownCaption(), t.Caption);
        EXPECT_EQ(Text("LbE1Val"), t.E1) << t.Type;
        EXPECT_EQ(Text("LbE2Val"), t.E2) << t.Type;
        EXPECT_EQ(C().Check("CbApplyBaffles").Visible, t.Baffles) << t.Type;
        EXPECT_NEAR(TelDesigns.TwoMirror.S1, 0, 1e-6) << t.Type;
    }
    // A code of another designer keeps the type name of the last show.
    Open(1);
    // The frame is a new one, so the type name outlives the window that set it. The expected name
    // is the loop's last row, so moving that row changes this check.
    EXPECT_EQ(frame_->ShownCaption(), " Ritchey-Chretien Telescope Design");
    EXPECT_EQ(frame_->Design().Title, " Ritchey-Chretien Telescope");
}

TEST_F(TwoMirrorFrame, TheDefaultsOnTheLabelsAndTheBars)
{
    Open(telCassegrain);
    // R1, R2 and D are positive in the solved values but are shown with the sign they have in the
    // design, where light runs back from the primary. The leading blanks belong to the fixed field
    // width.
    const std::pair<const char*, const char*> labels[] = {
        {"LbR1Val", "-1000.00"}, {"LbR2Val", "-373.33"}, {"LbE1Val", "-1.0000"}, {"LbE2Val", "-2.7778"},
        {"LbDVal", "-360.00"},   {"LbD2Val", " 47.65"},  {"LbmVal", "  4.00"},   {"LbCOVal", "10.09"},
        {"LbFVal", "2000.00"},   {"LbpVal", "200.00"},   {"LbFNVal", " 13.33"},  {"LbS1Val", "0.0000"},
        {"LbS2Val", "0.1250"},   {"LbS3Val", "2.9286"}};
    for (const auto& [label, text] : labels) EXPECT_EQ(Text(label), text) << label;
    // The working distance bar counts tenths, the conic bars thousandths and the magnification bar
    // hundredths: 200 becomes 2000, 2.7778 becomes 2778 and 4 becomes 400. The minimum of 101
    // therefore stands for 1.01.
    EXPECT_EQ(C().ScrollBar("pScrollBar").Position(), 2000);
    EXPECT_EQ(C().ScrollBar("E1ScrollBar").Position(), 1000);
    EXPECT_EQ(C().ScrollBar("E2ScrollBar").Position(), 2778);
    EXPECT_EQ(C().ScrollBar("mScrollBar").Min(), 101);
    EXPECT_EQ(C().ScrollBar("mScrollBar").Position(), 400);
    EXPECT_FALSE(C().Edit("EdE1").Enabled);
    EXPECT_EQ(Cfg.Wo, 0.45f);
    // Numbered 0 to 4: after surface 0 come the entrance plane, the primary, the secondary and the
    // image.
    EXPECT_EQ(frame_->Design().GetSurfaceCount(), 5);
}

TEST_F(TwoMirrorFrame, TheGregoriansMagnificationIsNegative)
{
    // The frame is made by hand instead of through Open, so that the bar's range can be looked at
    // between FormShow and the first solve.
    Globals.TelDsgType = telGregorian;
    frame_ = std::make_unique<TDesignerFrame>(TwoMirrorKind(), host_);
    // Before the first solve the bar reaches -0.1, after it -1.01.
    TwoMirrorKind().FormShow(C());
    EXPECT_EQ(C().ScrollBar("mScrollBar").Min(), -1000);
    EXPECT_EQ(C().ScrollBar("mScrollBar").Max(), -10);
    frame_->Shown();
    // The focal lengths 2000 and 500 are both positive; the minus sign comes from the type.
    EXPECT_EQ(TelDesigns.TwoMirror.m, -4);
    EXPECT_EQ(C().ScrollBar("mScrollBar").Max(), -101);
    EXPECT_EQ(C().ScrollBar("mScrollBar").Position(), -400);
    EXPECT_EQ(Text("LbmVal"), " -4.00");
}

TEST_F(TwoMirrorFrame, ScrollsRecomputeWhatTheyMove)
{
    Open(telCassegrain);
    // A user conic lasts until a magnification scroll brings the type's back.
    C().Check("CbUserConics").Checked = true;
    // The handler enables the two edits. Setting Checked alone would leave them disabled.
    frame_->ChoiceChanged("CbUserConics");
    EXPECT_TRUE(C().Edit("EdE1").Enabled && C().Edit("EdE2").Enabled);
    C().Edit("EdE1").Value = 0.9L;
    frame_->Solve();
    EXPECT_EQ(Text("LbE1Val"), "-0.9000");
    // The primary's term enters the spherical aberration directly, so taking E1 from 1 to 0.9
    // leaves 0.1.
    EXPECT_EQ(Text("LbS1Val"), "0.1000");
    frame_->Scroll("E2ScrollBar", 2000);
    EXPECT_EQ(TelDesigns.TwoMirror.E2, 2.0f);
    // Scrolling one conic must not reset the other, so the primary's 0.9 is still shown.
    EXPECT_EQ(Text("LbE1Val"), "-0.9000");
    frame_->Scroll("mScrollBar", 500);
    EXPECT_EQ(Text("LbE1Val"), "-1.0000");
    // At a magnification of 5 the classical secondary has -(6 / 4)^2 = -2.25, although the user
    // conics box is still checked.
    EXPECT_EQ(Text("LbE2Val"), "-2.2500");
    EXPECT_EQ(Text("LbFVal"), "2000.00");  // the system's focal length is fixed
    EXPECT_EQ(TelDesigns.TwoMirror.F1, 400);
    // The working distance solves again and puts every bar at its value.
    C().Check("CbUserConics").Checked = false;
    frame_->Scroll("pScrollBar", 1500);
    EXPECT_EQ(TelDesigns.TwoMirror.p, 150);
    // The new solve starts from the F1 of 400 the magnification scroll left, so 2000 / 400 keeps
    // the bar at 500.
    EXPECT_EQ(C().ScrollBar("mScrollBar").Position(), 500);
    EXPECT_EQ(C().ScrollBar("E2ScrollBar").Position(), 2250);
    // F1 fixed instead: the system's focal length follows.
    C().Check("RbFixF").Checked = false;
    // The two radio buttons are independent flags here, so the test clears one and sets the other.
    C().Check("RbFixF1").Checked = true;
    frame_->Scroll("mScrollBar", 300);
    // F1 stays at 400, so a magnification of 3 gives 1200.
    EXPECT_EQ(Text("LbFVal"), "1200.00");
    // The bar stops short of a magnification of 1, which has no secondary.
    frame_->Scroll("mScrollBar", 100);
    // The position of 100 is held at the bar's minimum of 101, so the solver does not see the
    // value that would make it raise and no error label appears.
    EXPECT_EQ(C().ScrollBar("mScrollBar").Position(), 101);
    EXPECT_FALSE(C().Label("LbError").Visible);
}

TEST_F(TwoMirrorFrame, BafflesAddTwoSurfacesThatStayThroughScrolls)
{
    Open(telCassegrain);
    C().Check("CbApplyBaffles").Checked = true;
    frame_->Solve();
    // A reference to the frame's own design, so it shows each rebuild that follows. The values v
    // below are a reference as well.
    TDsgDataObj& d = frame_->Design();
    // An assertion, because the loop below reads surfaces up to index 6.
    ASSERT_EQ(d.GetSurfaceCount(), 7);
    const TTwoMirrorValues& v = TelDesigns.TwoMirror;
    // This is a copy of 560. It fits again at the end of the test, where the last solve returns to
    // the default system after the scrolls.
    const double bfl = ArraySys.GlobalBFL;
    // The shields split the paths without changing their length. From primary to secondary, -360 +
    // Lfs and -Lfs add up to -360. From secondary to image, 360 - Lrs and BFL - 360 + Lrs add up
    // to BFL.
    const struct {
        const char* Glass;
        double SemiDiameter, Radius, Conic, Thickness;
        uint8_t Aperture;
    } surfaces[] = {{"", 75, 0, 0, 360, 0},
                    {"MIRROR", 75, -1000, -1, -360 + v.Lfs, aperCircular},
                    {"", v.Dfs / 2.0, 0, 0, -double(v.Lfs), aperFloating},
                    {"MIRROR", v.D2w / 2.0, -double(v.R2), -double(v.E2), 360 - v.Lrs, 0},
                    {"", v.Drs / 2.0, 0, 0, bfl - 360 + v.Lrs, aperFloating},
                    {"", v.Lf / 2.0, 0, 0, 0, 0}};
    for (int i = 1; i <= 6; ++i) {
        const TSurfDataObj& s = *d.Surfaces.GetItem(i);
        const auto& e = surfaces[i - 1];
        EXPECT_EQ(s.Glass, e.Glass) << i;
        EXPECT_NEAR(s.SemiDiameter, e.SemiDiameter, 1e-4) << i;
        EXPECT_NEAR(s.Radius, e.Radius, 1e-4) << i;
        EXPECT_NEAR(s.Conic, e.Conic, 1e-6) << i;
        EXPECT_NEAR(s.Thickness, e.Thickness, 1e-4) << i;
        EXPECT_EQ(s.ApertureType, e.Aperture) << i;
    }
    // The primary's circular aperture has an inner and an outer radius: half the hole diameter Dh
    // and half of 150.
    EXPECT_NEAR(d.Surfaces.GetItem(2)->AperPrm1, v.Dh / 2.0, 1e-6);
    EXPECT_EQ(d.Surfaces.GetItem(2)->AperPrm2, 75);
    EXPECT_NE(d.Description[0].find(" Surface 3 and 5 applies the casssegrain light shields (baffles)."), std::string::npos);
    // Every scroll rebuilds the design. If the shield surfaces were inserted again without taking
    // the old ones away, the count below would grow beyond 7.
    for (int position : {2100, 2200, 1900}) frame_->Scroll("pScrollBar", position);
    frame_->Scroll("mScrollBar", 450);
    EXPECT_EQ(d.GetSurfaceCount(), 7);
    // Without them again five, the secondary with nothing of the shields.
    C().Check("CbApplyBaffles").Checked = false;
    frame_->Solve();
    ASSERT_EQ(d.GetSurfaceCount(), 5);
    const TSurfDataObj& secondary = *d.Surfaces.GetItem(3);
    EXPECT_EQ(secondary.Glass, "MIRROR");
    // With shields, index 3 was the secondary's place minus its neighbours' and held a floating
    // aperture. The secondary that now stands there must not inherit it.
    EXPECT_EQ(secondary.ApertureType, aperNone);
    EXPECT_NEAR(secondary.Thickness, bfl, 1e-4);
    EXPECT_EQ(d.Surfaces.GetItem(4)->Glass, "");
    EXPECT_EQ(d.Surfaces.GetItem(1)->Stop, 1);
    // The two blanks after the focal ratio come from the type name, which begins with one.
    EXPECT_EQ(d.Description[0], "This is 150.00 mm, F/13.33  Cassegrain Telescope, designed with VIRON easy telescope designer.");
}

TEST_F(TwoMirrorFrame, RestoreKeepsTheBafflesAndLoadSetsTheRadioButtons)
{
    Open(telCassegrain);
    C().Check("CbApplyBaffles").Checked = true;
    C().Check("CbUserConics").Checked = true;
    C().Check("RbFixF").Checked = false;
    C().Check("RbFixF1").Checked = true;
    C().Edit("EdF").Value = 2400;
    // Saved before Restore, so that the file holds the changed state and Load has something
    // different from the defaults to bring back.
    frame_->Save();
    frame_->Restore();
    // Of the boxes changed above, the baffles are the one Restore leaves alone; the conics box,
    // the radio pair and the focal length return to their defaults.
    EXPECT_TRUE(C().Check("CbApplyBaffles").Checked);
    EXPECT_FALSE(C().Check("CbUserConics").Checked);
    EXPECT_FALSE(C().Edit("EdE1").Enabled);
    EXPECT_TRUE(C().Check("RbFixF").Checked);
    EXPECT_FALSE(C().Check("RbFixF1").Checked);
    EXPECT_EQ(C().Edit("EdF").Value, 2000);
    frame_->Load();
    EXPECT_TRUE(C().Check("CbUserConics").Checked);
    // Loading has to do more than set the box: the conic edits must become enabled with it, as a
    // click would make them.
    EXPECT_TRUE(C().Edit("EdE2").Enabled);
    EXPECT_TRUE(C().Check("RbFixF1").Checked);
    EXPECT_FALSE(C().Check("RbFixF").Checked);
    EXPECT_EQ(C().Edit("EdF").Value, 2400);
}

TEST_F(TwoMirrorFrame, TheReportListsEveryRowUnderTheTypesTitle)
{
    Open(telCassegrain);
    frame_->SetPlainCaption(" Cassegrain Telescope Design");
    frame_->Report();
    const std::string& text = host_.Report;
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Cassegrain  Cassegrain Telescope");
    // The escapes are single bytes of the Windows code page, such as 0xB2 for the superscript two
    // and 0xB0 for the degree sign, so the file's encoding does not matter. Eab shows (42 / 150)^2
    // = 7.84 percent, and 2w twice the half angle of 0.45.
    const char* const rows[] = {
        "D1           Diameter of the Primary Mirror                           150.00",
        "A1           Focal Ratio of the Primary Mirror                          3.33",
        "X1           Sagitta of the Primary Mirror                            2.8165",
        "E2\xB2          Eccentricity at Square of the Secondary Mirror            2.778",
        "D2w          Clear Aperture Diameter of the Secondary Mirror           47.65",
        "Dfs          Diameter of the Front Shield                              68.39",
        "Lrs          Length of the Rear Shield                                156.88",
        "Dep          Diameter of the Exit Pupil                                51.22",
        "D2i          Diameter of Inoperative Zone of the Secondary Mirror       6.11",
        "A            Effective Focal Ratio of the System                       13.33",
        "BFL          Back Focal Length                                        560.00",
        "ODS          Object Distance of the Secondary Mirror                  140.00",
        "Eab          Central Obstruction [D2a/D1] in [%]                        7.84",
        "q            Central Obstruction Ratio                                  0.28",
        "\xDF            Reciprocal Magnification of the Secondary Mirror           0.37",
        "2w           Unvignetted Field Angle in Degrees [\xB0]                     0.90",
        "SII          Coefficient for Meridional Coma                         0.12500",
    };
    // The line end is part of the search, so a value followed by further digits would not match.
    for (const char* row : rows) EXPECT_NE(text.find(std::string(row) + "\r\n"), std::string::npos) << row;
    EXPECT_EQ(host_.Calls.back(), "report  Cassegrain Telescope Design");
    frame_->Layout();
    EXPECT_EQ(host_.Calls.back(), "schema 2");
}

TEST(TwoMirrorRecord, ThirtyTwoBytesInTheSecondBlock)
{
    Cfg.ConfigPath = GetProgramFolder();
    TTwoMirrorRec& rec = SettingsRecs.Telescope.TwoMirror;
    // Seven Singles take 28 bytes and the four flags one byte each, which makes the 32 checked
    // below.
    rec = {150.5f, 500, 2000, 200, 0.45f, 1.0f, 2.778f, 1, 0, 1, 1};
    ASSERT_TRUE(SaveTelescopeSettings(Cfg.ConfigPath + "TELDSG.CFG"));
    // Binary mode keeps the bytes as they are; text mode could translate line ends on Windows and
    // shift the offsets.
    std::ifstream file(Cfg.ConfigPath + "TELDSG.CFG", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The record begins where the first block ends, so its offset follows the block table instead
    // of a fixed number.
    const size_t at = TelescopeBlocks()[0].Size;
    ASSERT_EQ(TelescopeBlocks()[1].Size, 32u);
    float x;
    std::memcpy(&x, bytes.data() + at, 4);
    EXPECT_EQ(x, 150.5f);
    // Offset 24 is the seventh Single, after six of four bytes each, and holds 2.778.
    std::memcpy(&x, bytes.data() + at + 24, 4);
    EXPECT_EQ(x, 2.778f);
    // The length is given because the literal contains a zero byte, at which the string would
    // otherwise end.
    EXPECT_EQ(bytes.substr(at + 28, 4), std::string("\1\0\1\1", 4));
}

}  // namespace
