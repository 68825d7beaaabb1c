#include "optics/SeidelReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/TextHelpers.h"
#include "core/ArraySystem.h"
#include "optics/ArrayParaxial.h"
#include "optics/ArraySystemSync.h"
#include "optics/CodeVListing.h"
#include "optics/DesignFixtures.h"

namespace {

using SeidelReport = KernelTest;

std::vector<std::string> ReportLines(TDsgDataObj& d)
{
    CurrentDesignScope current(d);
    std::string text = "old";
    BuildSeidelReport(text);
    EXPECT_TRUE(text.empty() || text.ends_with("\r\n"));
    return SplitToList(text, "\r\n");
}

// The number after the label of the first line that starts with it.
double ValueAfter(const std::vector<std::string>& lines, const std::string& label)
{
    for (const std::string& line : lines)
        if (line.rfind(label, 0) == 0) return std::stod(line.substr(label.size()));
    ADD_FAILURE() << "no line " << label;
    return 0;
}

int CountOf(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(SeidelReport, OneFieldAndWavelengthOfTheDoubleGauss)
{
    auto d = DoubleGaussDesign();
    ActivateOnly(*d, {2}, {1});
    Globals.DesignTitle = "Double Gauss F/2";
    const std::vector<std::string> lines = ReportLines(*d);
    ASSERT_EQ(lines.size(), 6u + 22 + 2);
    EXPECT_EQ(lines[0], "Double Gauss F/2");
    EXPECT_EQ(lines[2], "Half Field Angle   w    =    14.00\xB0");
    EXPECT_EQ(lines[3], "Diameter           Diam =    50.00");
    EXPECT_EQ(lines[4], "Focallength        F    =   100.00");
    EXPECT_EQ(lines[6], "Seidel Coefficients                     Wavelength WL = 587.60 nm");
    EXPECT_EQ(lines[17], "Seidel Longitudinal Aberrations         Seidel Transverse Aberrations");
    EXPECT_EQ(lines[19].substr(0, 20), "Spherical aberration");
    EXPECT_EQ(lines[19].size(), 20u + 14 + 5 + 23 + 12);
    EXPECT_EQ(lines[19].substr(39, 23), " Spherical aberration  ");
    EXPECT_EQ(lines[25].substr(0, 20), "Radii of Tan. Focus ");
    EXPECT_EQ(lines[27].substr(0, 20), "Mean Image Radii    ");
    EXPECT_EQ(lines[27].size(), 20u + 14);
    EXPECT_EQ(lines[28], "");
    EXPECT_EQ(lines[29], "All aberrations are in [mm]");
    EXPECT_EQ(Globals.AnalysedFieldAngle, 14);
}

// The coefficients of the text against the CODE V listing's third-order
// sums, with the conventions of SeidelSumsTest: SI = -2 SA/(F a^3) and so
// on, a = 25/F; the longitudinal spherical aberration is SA/a.
TEST_F(SeidelReport, DoubleGaussTextAgreesWithCodeV)
{
    SKIP_WITHOUT_SHARED();
    const TListingRow sum = ListingRow(ListingTable("ag_dblgauss.lis", "tho"), "SUM");
    ASSERT_EQ(sum.Values.size(), 9u);
    auto d = DoubleGaussDesign();
    ActivateOnly(*d, {2}, {0, 1, 2});
    const std::vector<std::string> lines = ReportLines(*d);
    const double F = 100.0037, a = 25 / F, b = std::tan(14 * std::acos(-1.0) / 180);
    // The first pass is the short wavelength; the values of 587.6 nm follow
    // the second "Seidel Coefficients" line.
    const auto second = std::find(lines.begin(), lines.end(), "Seidel Coefficients                     Wavelength WL = 587.60 nm");
    ASSERT_NE(second, lines.end());
    const std::vector<std::string> pass(second, lines.end());
    const double tol = 2e-5;  // the listing's 6 decimals, scaled up
    EXPECT_NEAR(ValueAfter(pass, "Coefficient for spherical aberration    SI    = "), -2 * sum.Values[0] / (F * a * a * a), tol);
    EXPECT_NEAR(ValueAfter(pass, "Coefficient for coma                    SII   = "), -2 * sum.Values[1] / (3 * F * a * a * b), tol);
    EXPECT_NEAR(ValueAfter(pass, "Coefficient for Petzval curvature       SP    = "), -2 * sum.Values[4] / (F * a * b * b), tol);
    EXPECT_NEAR(ValueAfter(pass, "Coefficient for distortion              SV    = "), -2 * sum.Values[5] / (F * b * b * b), tol);
    EXPECT_NEAR(ValueAfter(pass, "Spherical aberration"), sum.Values[0] / a, 1e-5);
    EXPECT_NEAR(ValueAfter(lines, "Coefficient for longitudinal chromatic aberration  SIchr  = "), sum.Values[6] / (F * a), tol);
    EXPECT_NEAR(ValueAfter(lines, "Coefficient for transverse chromatic aberration    SIIchr = "), sum.Values[7] / (F * b), tol);
}

// The double Gauss with its wavelengths in the list order given (positions
// in the short-to-long list), the primary still the d line.
std::unique_ptr<TDsgDataObj> DoubleGaussInOrder(const std::vector<size_t>& order)
{
    auto d = DoubleGaussDesign();
    const auto source = DoubleGaussDesign();
    for (size_t i = 0; i < order.size(); ++i) {
        const int from = static_cast<int>(order[i]);
        d->Wavelengths.GetItem(static_cast<int>(i))->Value = source->Wavelengths.GetItem(from)->Value;
        for (int k = 0; k < d->Surfaces.Count(); ++k)
            d->Surfaces.GetItem(k)->Nidx[i] = source->Surfaces.GetItem(k)->Nidx[static_cast<size_t>(from)];
        if (order[i] == 1) d->PrimaryWL = static_cast<int32_t>(i) + 1;
    }
    return d;
}

// The lines of the chromatic block.
std::vector<std::string> ColourLines(const std::vector<std::string>& lines)
{
    const auto first = std::find(lines.begin(), lines.end(), "Seidel Chromatic Coefficients");
    EXPECT_NE(first, lines.end());
    return first == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(first, first + 14);
}

// The colour sums take the shortest, middle and longest wavelength by value:
// any order of the list gives the numbers of the list in ascending order,
// which are those of the CODE V listing.
TEST_F(SeidelReport, ColourSumsDoNotDependOnTheOrderOfTheWavelengths)
{
    auto ascending = DoubleGaussInOrder({0, 1, 2});
    ActivateOnly(*ascending, {2}, {0, 1, 2});
    const std::vector<std::string> expected = ColourLines(ReportLines(*ascending));
    for (const std::vector<size_t>& order : {std::vector<size_t>{2, 1, 0}, {1, 2, 0}, {2, 0, 1}}) {
        auto d = DoubleGaussInOrder(order);
        ActivateOnly(*d, {2}, {0, 1, 2});
        const std::vector<std::string> lines = ReportLines(*d);
        EXPECT_EQ(ColourLines(lines), expected) << order[0] << order[1] << order[2];
    }

    SKIP_WITHOUT_SHARED();
    const TListingRow sum = ListingRow(ListingTable("ag_dblgauss.lis", "tho"), "SUM");
    ASSERT_EQ(sum.Values.size(), 9u);
    auto d = DoubleGaussInOrder({2, 1, 0});  // long to short, as the example listed them
    ActivateOnly(*d, {2}, {0, 1, 2});
    const std::vector<std::string> lines = ReportLines(*d);
    const double F = 100.0037, a = 25 / F, b = std::tan(14 * std::acos(-1.0) / 180);
    EXPECT_NEAR(ValueAfter(lines, "Coefficient for longitudinal chromatic aberration  SIchr  = "), sum.Values[6] / (F * a), 2e-5);
    EXPECT_NEAR(ValueAfter(lines, "Coefficient for transverse chromatic aberration    SIIchr = "), sum.Values[7] / (F * b), 2e-5);
}

// Short and long by value; between them the primary wavelength, or where it
// is not between them the middle one by value.
TEST(ColourRows, ByValueWithThePrimaryBetween)
{
    const struct {
        std::vector<double> Values;
        int32_t Primary;
        int32_t Short, Middle, Long;
    } cases[] = {
        {{0.4861, 0.5876, 0.6563}, 2, 0, 1, 2},        // today's rows
        {{0.6563, 0.5876, 0.4861}, 2, 2, 1, 0},
        {{0.5876, 0.6563, 0.4861}, 3, 2, 0, 1},        // the primary is the shortest
        {{0.4861, 0.5461, 0.5876, 0.6563}, 3, 0, 2, 3},
        {{0.4861, 0.5461, 0.5876, 0.6563}, 1, 0, 1, 3},
        {{0.5876, 0.6563}, 1, 0, 1, 2},                // too few: the default rows
    };
    for (const auto& c : cases) {
        TDsgDataObj d;
        for (const double v : c.Values) {
            auto w = std::make_unique<TWLDataObj>();
            w->Value = v;
            d.Wavelengths.Add(std::move(w));
        }
        d.PrimaryWL = c.Primary;
        const TColourRows rows = ColourRowsOf(d);
        EXPECT_EQ(rows.Short, c.Short) << c.Values.size() << " " << c.Primary;
        EXPECT_EQ(rows.Middle, c.Middle) << c.Values.size() << " " << c.Primary;
        EXPECT_EQ(rows.Long, c.Long) << c.Values.size() << " " << c.Primary;
    }
}

TEST_F(SeidelReport, ChromaticBlockAndClosingLinesFollowTheActiveWavelengths)
{
    struct TCase {
        std::vector<int> Wavelengths;  // active list indices of the three
        int ChromaticBlocks, ClosingLines;
    };
    const TCase cases[] = {
        {{0, 1, 2}, 2, 2},  // once per field, in the last wavelength's pass
        {{0, 2}, 0, 2},     // two wavelengths: no colours
        {{1}, 0, 2},        // one wavelength: every pass is closed
        {{0}, 0, 2},
        {{0, 1}, 0, 0},     // neither the last nor the only one
    };
    for (const TCase& c : cases) {
        auto d = DoubleGaussDesign();
        for (int i = 0; i < 3; ++i)
            d->Wavelengths.GetItem(i)->Active =
                std::find(c.Wavelengths.begin(), c.Wavelengths.end(), i) != c.Wavelengths.end();
        d->Fields.GetItem(0)->Active = 0;  // fields 10 and 14 degrees
        const std::vector<std::string> lines = ReportLines(*d);
        EXPECT_EQ(CountOf(lines, "Seidel Chromatic Coefficients"), c.ChromaticBlocks) << c.Wavelengths.size();
        EXPECT_EQ(CountOf(lines, "All aberrations are in [mm]"), c.ClosingLines) << c.Wavelengths.size();
        EXPECT_EQ(CountOf(lines, "Seidel Longitudinal Aberrations         Seidel Transverse Aberrations"),
                  2 * static_cast<int>(c.Wavelengths.size()));
    }
}

TEST_F(SeidelReport, NoChromaticBlockWhenTheLastWavelengthIsInactive)
{
    auto d = DoubleGaussDesign();
    auto fourth = std::make_unique<TWLDataObj>();
    fourth->Value = 0.70;
    fourth->Active = 0;
    d->Wavelengths.Add(std::move(fourth));
    ActivateOnly(*d, {1}, {0, 1, 2});
    const std::vector<std::string> lines = ReportLines(*d);
    EXPECT_EQ(CountOf(lines, "Seidel Chromatic Coefficients"), 0);
    EXPECT_EQ(CountOf(lines, "All aberrations are in [mm]"), 0);
}

TEST_F(SeidelReport, EmptySelections)
{
    auto d = DoubleGaussDesign();
    ActivateOnly(*d, {}, {0, 1, 2});
    EXPECT_TRUE(ReportLines(*d).empty());
    ActivateOnly(*d, {0}, {});
    EXPECT_EQ(ReportLines(*d).size(), 6u);
}

// A plano-convex lens of index 1.5 whose power lies partly or wholly in
// the r^2 term of an even asphere: the report's focal length is the
// design's, and a plane with such a term is no plane to the sums.
TEST_F(SeidelReport, SquareTermsOfAspheresGiveTheirFocalLength)
{
    const struct {
        double Radius, Term;
        const char* Focal;
    } cases[] = {{100, 0.001, "Focallength        F    =   166.67"}, {0, 0.005, "Focallength        F    =   200.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Focal);
        auto d = DesignOf({{0, 0, {1}}, {c.Radius, 5, {1.5}}, {0, 150, {1}}, {0, 0, {1}}}, {0.55}, 20);
        d->Surfaces.GetItem(1)->SurfaceType = surfEvenAsphere;
        d->Surfaces.GetItem(1)->Prm[1] = c.Term;
        std::vector<std::string> lines;
        ASSERT_NO_THROW(lines = ReportLines(*d));
        EXPECT_EQ(lines[4], c.Focal);
        // The sums see the lens's power: its spherical aberration is not 0.
        EXPECT_NE(ValueAfter(lines, "Coefficient for spherical aberration    SI    = "), 0);
    }
}

TEST_F(SeidelReport, TheArraysAreRestoredAfterTheReportAndAfterAnError)
{
    auto d = DoubleGaussDesign();
    FillArraySystem(*d);
    const TArraySystem::Column radius = ArraySys.SurfRadius, thickness = ArraySys.SurfThickness;
    ReportLines(*d);
    EXPECT_EQ(ArraySys.SurfRadius, radius);
    EXPECT_EQ(ArraySys.SurfThickness, thickness);
    // The focal length of the last pass, at 656.3 nm.
    EXPECT_EQ(ArraySys.GlobalEFL, static_cast<float>(ArrayFocalLengths(2).EFL));
    EXPECT_FLOAT_EQ(ArraySys.GlobalFNumber, ArraySys.GlobalEFL / 50);

    // No index at the long wavelength: the pass of that wavelength fails
    // with the arrays scaled, and they are put back all the same.
    d->Surfaces.GetItem(4)->Nidx[2] = 0;
    CurrentDesignScope current(*d);
    std::string text;
    EXPECT_THROW(BuildSeidelReport(text), EMathError);
    const TArraySystem::Column afterError = ArraySys.SurfRadius, heightAfterError = ArraySys.SurfHeight;
    FillArraySystem(*d);
    EXPECT_EQ(afterError, ArraySys.SurfRadius);
    EXPECT_EQ(heightAfterError, ArraySys.SurfHeight);
}

TEST_F(SeidelReport, TheDesignIsLeftAsItWas)
{
    auto d = DoubleGaussDesign();
    d->EFL = 123;
    d->ExitPupilDistance = 7;
    ReportLines(*d);
    EXPECT_EQ(d->EFL, 123);
    EXPECT_EQ(d->ExitPupilDistance, 7);
    EXPECT_EQ(d->EPD, 50);
}

}  // namespace
