#include "optics/RayTraceReports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "base/Exceptions.h"
#include "base/TextHelpers.h"
#include "core/ArraySystem.h"
#include "optics/ArraySystemSync.h"
#include "optics/CodeVListing.h"
#include "optics/DesignFixtures.h"
#include "optics/WavefrontStats.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"

namespace {

using RayTraceReports = KernelTest;

std::vector<std::string> LinesOf(const std::string& text)
{
    EXPECT_TRUE(text.empty() || text.ends_with("\r\n"));
    return SplitToList(text, "\r\n");
}

int CountStarting(const std::vector<std::string>& lines, const std::string& start)
{
    int n = 0;
    for (const std::string& l : lines) n += l.rfind(start, 0) == 0;
    return n;
}

double ValueAfter(const std::vector<std::string>& lines, const std::string& label)
{
    for (const std::string& l : lines)
        if (l.rfind(label, 0) == 0) return std::stod(l.substr(label.size()));
    ADD_FAILURE() << "no line " << label;
    return 0;
}

// The numbers of a table row (the vignetting mark after the row number is
// dropped); none for a line that is no row.
std::vector<double> Numbers(const std::string& row)
{
    std::istringstream in(row);
    std::vector<double> v;
    for (std::string w; in >> w;) {
        if (w.find_first_not_of("0123456789.-v") != std::string::npos) return {};
        v.push_back(std::stod(w));
    }
    return v;
}

// The rows of the table that follows the dash line after a head line.
std::vector<std::vector<double>> TableAfter(const std::vector<std::string>& lines, const std::string& head, size_t skip = 0)
{
    std::vector<std::vector<double>> rows;
    size_t i = 0;
    for (size_t seen = 0; i < lines.size(); ++i)
        if (lines[i].rfind(head, 0) == 0 && seen++ == skip) break;
    for (i += 2; i < lines.size() && !Numbers(lines[i]).empty(); ++i) rows.push_back(Numbers(lines[i]));
    return rows;
}

// The on-axis marginal ray of the double Gauss in the x section (the first
// ray of the listing's "ana" run: relative stop point (1, 0), which on axis
// is the entrance-pupil point (25, 0)): each surface's point, against the
// real-ray listing, to a few 1e-6 mm (the glass data of the two programs
// agree to about 1e-7 in the index).
TEST_F(RayTraceReports, RealRayListingOfTheDoubleGaussAgreesWithCodeV)
{
    SKIP_WITHOUT_SHARED();
    const std::vector<TListingRow> ana = ListingTable("ag_dblgauss.lis", "ana");
    ASSERT_GE(ana.size(), 11u);
    auto d = DoubleGaussDesign();
    ActivateOnly(*d, {0}, {1});
    CurrentDesignScope current(*d);
    Cfg.RayPattern = 0;
    RaySampling.PupilRadius = 25;
    RaySampling.PupilAngle = 90;
    Globals.TraceRayKind = 3;
    std::string text;
    RealRayListing(*d, text);
    const std::vector<std::string> lines = LinesOf(text);
    EXPECT_EQ(lines[0], "Feder Raytrace Sagittal Ray");
    EXPECT_EQ(lines[2], "Double Gauss F/2");
    EXPECT_EQ(lines[4], "Half Field Angle w  = 0.00,0.00 deg");
    EXPECT_EQ(lines[6], "Wavelength WL = 587.60 nm");
    const auto rows = TableAfter(lines, "Surface    X-coord");
    ASSERT_EQ(rows.size(), 13u);
    for (size_t k = 1; k <= 11; ++k) {
        const std::vector<double>& cv = ana[k - 1].Values;  // X, Y, Z, tan X, tan Y, ...
        SCOPED_TRACE("surface " + std::to_string(k));
        EXPECT_NEAR(rows[k][1], cv[0], 5e-6);
        EXPECT_NEAR(rows[k][3], cv[2], 5e-6);
        EXPECT_NEAR(rows[k][4] / rows[k][6], cv[3], 2e-6);
    }
    EXPECT_EQ(RaySampling.PupilRadius, 25);  // the dialog's ray stays
}

TEST_F(RayTraceReports, ApertureRayTableHasTheParaxialMarginalRay)
{
    SKIP_WITHOUT_SHARED();
    const std::vector<TListingRow> fio = ListingTable("ag_dblgauss.lis", "fio");
    auto d = DoubleGaussDesign();
    ActivateOnly(*d, {0, 1}, {0, 1, 2});
    CurrentDesignScope current(*d);
    Globals.DesignTitle = "DG";
    std::string text;
    RayTraceReport(0, text);
    const std::vector<std::string> lines = LinesOf(text);
    EXPECT_EQ(lines[0], "Paraxial Raytrace - Aperture Ray");
    EXPECT_EQ(lines[2], "DG");
    // One table per active wavelength, however many fields are active.
    EXPECT_EQ(CountStarting(lines, "Surface      Alpha             h    "), 3);
    EXPECT_EQ(CountStarting(lines, "Wavelength          WL  =   587.60 nm"), 1);
    const auto rows = TableAfter(lines, "Surface      Alpha             h    ", 1);
    ASSERT_EQ(rows.size(), 12u);
    for (size_t k = 1; k <= 11; ++k) {
        EXPECT_NEAR(rows[k - 1][2], fio[k].Values[0], 1e-5) << k;    // HMY
        EXPECT_NEAR(rows[k][1], -fio[k].Values[1], 1e-6) << k;      // UMY behind surface k, slope sign turned
    }
    const auto primary = std::find(lines.begin(), lines.end(), "Wavelength          WL  =   587.60 nm");
    const std::vector<std::string> tail(primary, lines.end());
    EXPECT_NEAR(ValueAfter(tail, "Focal Length        F   = "), 100.0038, 2e-4);
    EXPECT_EQ(ValueAfter(tail, "Back Focal Length   BFL = "), 61.0873);
}

TEST_F(RayTraceReports, ApertureRayTableCountsTheSquareTermOfAnAsphere)
{
    // A plano-convex lens of index 1.5, radius 100 and a1 = 0.001: the
    // vertex curvature 0.012 gives 166.667, the radius alone 200.
    auto d = DesignOf({{0, 0, {1}}, {100, 5, {1.5}}, {0, 150, {1}}, {0, 0, {1}}}, {0.55}, 20);
    d->Surfaces.GetItem(1)->SurfaceType = surfEvenAsphere;
    d->Surfaces.GetItem(1)->Prm[1] = 0.001;
    CurrentDesignScope current(*d);
    std::string text;
    RayTraceReport(0, text);
    EXPECT_EQ(ValueAfter(LinesOf(text), "Focal Length        F   = "), 166.6667);
}

// The exit pupil of the listing's "INFINITE CONJUGATES": 53.1569 in front of
// the last surface, 57.3201 across, with the principal ray through the
// centre of the stop.
TEST_F(RayTraceReports, PrincipalRayTableHasTheExitPupil)
{
    auto d = DoubleGaussDesign();
    ActivateOnly(*d, {0}, {1});
    CurrentDesignScope current(*d);
    Globals.PrincipalRayAngle = 14;
    FillArraySystem(*d);
    const TArraySystem::Column thickness = ArraySys.SurfThickness, heights = ArraySys.SurfHeight;
    std::string text;
    RayTraceReport(1, text);
    const std::vector<std::string> lines = LinesOf(text);
    EXPECT_EQ(lines[0], "Paraxial Raytrace - Principal Ray");
    EXPECT_NEAR(ValueAfter(lines, "Exit Pupil Length    Lep = "), -53.1569, 2e-4);
    EXPECT_NEAR(ValueAfter(lines, "Exit Pupil Diameter  Dep = "), 57.3201, 2e-4);
    EXPECT_NEAR(ValueAfter(lines, "Linear Magnification Bop = "), 57.3201 / 50, 1e-4);
    EXPECT_EQ(CountStarting(lines, "Surface        \xDF               y    "), 1);
    const auto rows = TableAfter(lines, "Surface        \xDF");
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_NEAR(rows[5][2], 0, 1e-12);  // the stop, surface 6
    EXPECT_EQ(ArraySys.SurfThickness, thickness);
    EXPECT_EQ(ArraySys.SurfHeight, heights);
    // No field angle yet: a tiny one, which stays.
    Globals.PrincipalRayAngle = 0;
    RayTraceReport(1, text);
    EXPECT_EQ(Globals.PrincipalRayAngle, 1e-6f);
    EXPECT_NEAR(ValueAfter(LinesOf(text), "Exit Pupil Length    Lep = "), -53.1569, 2e-4);
}

TEST_F(RayTraceReports, RealRayReportHasOneBlockPerWavelengthAndField)
{
    auto d = DesignOfReference(CookeTriplet());
    d->Fields.GetItem(0)->YField = 5;
    d->Fields.Add(std::make_unique<TFLDDataObj>());
    CurrentDesignScope current(*d);
    Cfg.RayPattern = 0;
    RaySampling.PupilRadius = 3;
    std::string text;
    RayTraceReport(2, text);
    const std::vector<std::string> lines = LinesOf(text);
    EXPECT_EQ(lines[0], "Real Raytrace - Meridional Ray");
    EXPECT_EQ(lines[4], "Half Field Angle     w  = 0.00,5.00 deg");
    EXPECT_EQ(CountStarting(lines, "Wavelength WL = 550.00 nm"), 2);
    EXPECT_EQ(CountStarting(lines, std::string(88, '-')), 2);
}

TEST_F(RayTraceReports, RayAberrationRingsWithAndWithoutObstruction)
{
    auto d = DesignOfReference(CookeTriplet());
    CurrentDesignScope current(*d);
    Cfg.RayPattern = 0;
    Cfg.Na = 4;
    Cfg.Nr = 1;
    Cfg.CO = 0;
    std::string text;
    RayAberrationTable(text);
    auto rows = TableAfter(LinesOf(text), "   N          x[1]");
    ASSERT_EQ(rows.size(), 4u);  // one ring at the rim per arm
    for (const auto& r : rows) EXPECT_FLOAT_EQ(r[3], 5);
    // With an obstruction of 4 mm the three rings of each arm lie at R,
    // sqrt((R^2 + c^2)/2) and c.
    Cfg.Nr = 3;
    Cfg.CO = 4;
    RayAberrationTable(text);
    rows = TableAfter(LinesOf(text), "   N          x[1]");
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_FLOAT_EQ(rows[0][3], 5);
    EXPECT_FLOAT_EQ(rows[1][3], std::sqrt((25 + 4) / 2.0));
    EXPECT_FLOAT_EQ(rows[2][3], 2);
    EXPECT_FLOAT_EQ(rows[3][4], 90);  // the next arm
    EXPECT_EQ(rows.back()[0], 12);
    // And with Nr = 1 one ring at the rim.
    Cfg.Nr = 1;
    RayAberrationTable(text);
    for (const auto& r : TableAfter(LinesOf(text), "   N          x[1]")) EXPECT_FLOAT_EQ(r[3], 5);
}

TEST_F(RayTraceReports, RayAberrationRowsAgainstTheChiefRay)
{
    auto d = DesignOfReference(CookeTriplet());
    d->Fields.GetItem(0)->YField = 12;
    auto second = std::make_unique<TFLDDataObj>();
    second->YField = 3;
    d->Fields.Add(std::move(second));
    TSurfDataObj& stop = *d->Surfaces.GetItem(5);
    stop.ApertureType = aperCircular;
    stop.AperPrm2 = 4;
    CurrentDesignScope current(*d);
    Cfg.RayPattern = 1;
    Cfg.Rd = 2;
    Cfg.CO = 0;
    Globals.DesignTitle = "Cooke";
    RaySampling.PupilAngle = 45;
    std::string text;
    RayAberrationTable(text);
    EXPECT_EQ(RaySampling.PupilAngle, 45);  // the dialog's ray stays
    const std::vector<std::string> lines = LinesOf(text);
    EXPECT_EQ(lines[0], "Cooke");
    EXPECT_EQ(lines[2], "Vignetting                Off");
    EXPECT_EQ(lines[3], "Obstruction         CO  = No");
    // Each field's block names its own field.
    EXPECT_EQ(CountStarting(lines, "Half Field Angle    w   = 0.00,12.00 deg"), 1);
    EXPECT_EQ(CountStarting(lines, "Half Field Angle    w   = 0.00,3.00 deg"), 1);
    const auto rows = TableAfter(lines, "   N          x[1]");
    ASSERT_EQ(rows.size(), 18u);
    // Row 7 (ring 2 at 0 degrees) against an independent trace.
    SetFieldPoint(0, *d);
    TPupilSample centre, s;
    s.Radius = 5;
    const TImageRay chief = TraceSampleWithTraceRealRay(*d, 0, centre);
    const TImageRay ray = TraceSampleWithTraceRealRay(*d, 0, s);
    const std::string row = lines[12 + 6];
    EXPECT_EQ(row.substr(0, 5), "   7" + std::string(ray.Vignetted ? "v" : " "));
    EXPECT_NEAR(rows[6][rows[6].size() - 1], chief.Y - ray.Y, 1e-8);
    int vignetted = 0;
    for (const std::string& l : lines) vignetted += l.size() > 4 && l[4] == 'v';
    EXPECT_GT(vignetted, 0);
    // A rectangular pattern leaves the obstruction out.
    Cfg.RayPattern = 2;
    Cfg.Rd = 1;
    Cfg.CO = 2;
    RayAberrationTable(text);
    EXPECT_EQ(TableAfter(LinesOf(text), "    N         x[1]").size(), 4u);  // not the centre
}

TEST_F(RayTraceReports, WaveAberrationTableSamples)
{
    auto d = DesignOfReference(CookeTriplet());
    d->Fields.GetItem(0)->YField = 8;
    CurrentDesignScope current(*d);
    Cfg.Nr = 3;
    Cfg.Ti = 30;
    Cfg.CO = 0;
    std::string text;
    WaveAberrationTable(text);
    const std::vector<std::string> lines = LinesOf(text);
    const auto rows = TableAfter(lines, "   N          x[1]");
    ASSERT_EQ(rows.size(), 12u * 4);  // 12 angles, Nr + 1 radii: R .. R/4
    EXPECT_EQ(rows[0][0], 0);
    EXPECT_FLOAT_EQ(rows[3][3], 1.25);
    EXPECT_FLOAT_EQ(rows[4][4], 30);
    // The OPD of row 5 (angle 30, radius 3.75) is CalcOPD's.
    SetFieldPoint(0, *d);
    const double R = CalcExitPupilDistance(0, *d);
    Cfg.RayPattern = 0;
    RaySampling.PupilRadius = 3.75f;
    RaySampling.PupilAngle = 30;
    EXPECT_NEAR(rows[5][5], static_cast<float>(CalcOPD(0, *d, 0.00055, R, 3.75, 30)), 1e-8);  // held as a single
    EXPECT_NEAR(rows[5][1], 3.75 * std::sin(std::acos(-1.0) / 6), 1e-8);
    // A step of 0 gives one angle instead of running for ever.
    Cfg.Ti = 0;
    WaveAberrationTable(text);
    EXPECT_EQ(TableAfter(LinesOf(text), "   N          x[1]").size(), 4u);
}

TEST_F(RayTraceReports, FailuresEndTheReportAndKeepTheText)
{
    auto d = DesignOf({{0, 0, {1}}, {6, 5, {1.5}}, {0, 10, {1}}, {0, 0, {1}}}, {0.55}, 20);
    CurrentDesignScope current(*d);
    Cfg.RayPattern = 1;
    std::string text = "kept";
    EXPECT_THROW(RayAberrationTable(text), EMathError);
    EXPECT_EQ(text, "kept");
    // Without a surface between object and image there is no exit pupil.
    auto empty = DesignOf({{0, 0, {1}}, {0, 0, {1}}}, {0.55}, 20);
    CurrentDesignScope none(*empty);
    EXPECT_THROW(RayTraceReport(1, text), EZeroDivide);
    EXPECT_THROW(RayTraceReport(0, text), EZeroDivide);
    EXPECT_EQ(text, "kept");
}

}  // namespace
