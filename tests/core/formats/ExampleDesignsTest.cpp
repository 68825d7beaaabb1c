// The example designs that ship in data/Examples are built here in code and
// written by the program's own writer; the test fails when a shipped file
// differs from what the program writes. Run the engine tests with
// VIRON_WRITE_EXAMPLES=1 to write them anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/DsgFile.h"
#include "core/formats/FormatsTestHelpers.h"
#include "core/formats/GlassCatalogFile.h"
#include "optics/DesignFiles.h"
#include "optics/DesignSolves.h"
#include "optics/common/FocusServices.h"

namespace {

struct TExampleDef {
    const char* Title;
    double EPD;
    std::vector<double> FieldAngles;  // degrees along Y
    std::vector<double> Wavelengths;  // micrometres
    int PrimaryWL;
    std::vector<std::string> Catalogs;
    std::vector<std::string> Description;
};

struct TSurfaceDef {
    double Radius;
    double Thickness;
    const char* Glass = "";
    double Conic = 0;
    bool Stop = false;
};

std::unique_ptr<TDsgDataObj> NewExample(const TExampleDef& example, const std::vector<TSurfaceDef>& surfaces,
                                        const char* fileName)
{
    auto d = std::make_unique<TDsgDataObj>();
    d->Title = example.Title;
    d->StoredFileName = d->FileName = fileName;
    d->ApertureKind = 0;
    d->ApertureValue = d->EPD = example.EPD;
    for (const double angle : example.FieldAngles) {
        auto f = std::make_unique<TFLDDataObj>();
        f->ID = d->Fields.Count() + 1;
        f->YField = angle;
        d->Fields.Add(std::move(f));
    }
    d->Fields.SetUserColors();
    for (const double value : example.Wavelengths) {
        auto w = std::make_unique<TWLDataObj>();
        w->ID = d->Wavelengths.Count() + 1;
        w->Value = value;
        d->Wavelengths.Add(std::move(w));
    }
    d->Wavelengths.SetTrueColors();
    d->PrimaryWL = example.PrimaryWL;
    d->GlassSet.Catalogs = example.Catalogs;
    d->Description = example.Description;
    // Field angles: the object is at infinity, and the rays start in the
    // plane of the first surface (object thickness 0).
    d->Surfaces.Add(std::make_unique<TSurfDataObj>());
    for (const TSurfaceDef& s : surfaces) {
        auto surface = std::make_unique<TSurfDataObj>();
        surface->Radius = s.Radius;
        surface->Thickness = s.Thickness;
        surface->Glass = s.Glass;
        surface->Conic = s.Conic;
        surface->Stop = s.Stop;
        d->Surfaces.Add(std::move(surface));
    }
    d->Surfaces.Add(std::make_unique<TSurfDataObj>());
    d->Surfaces.Renumber();
    return d;
}

// Lenses get their glasses from the shipped catalogs and semi-diameters that
// follow the marginal rays of the largest field (automatic height solves),
// as the program computes them.
std::unique_ptr<TDsgDataObj> WithAutomaticHeights(std::unique_ptr<TDsgDataObj> d)
{
    for (const std::string& name : std::vector<std::string>(d->GlassSet.Catalogs))
        LoadCatalog(d->GlassSet, ShippedDataDir() + "GlassCat/" + name);
    d->UpdateRefractiveIndices();
    for (int i = 1; i < d->Surfaces.Count(); ++i) d->Surfaces.GetItem(i)->HeightSolve.SolveType = 1;
    UpdateFocalLengths(d->GetPrimaryWLIndex(), *d);
    ApplySolves(*d);
    return d;
}

double TanDeg(double degrees) { return std::tan(degrees * std::numbers::pi / 180); }

// A biconvex N-BK7 singlet, f/5, focused at the paraxial d-line image.
std::unique_ptr<TDsgDataObj> Singlet()
{
    return WithAutomaticHeights(
        NewExample({"Singlet 100 mm f/5 N-BK7", 20, {0, 3.5, 5}, {LineF, LineD, LineC}, 2, {"schott.gls"},
                    {"A symmetric biconvex lens of N-BK7, focused at the paraxial image."}},
                   {{103.36, 5, "N-BK7", 0, true}, {-103.36, 99.16903}}, "Singlet.dsg"));
}

// The Cooke triplet of the ray-trace benchmarks.
std::unique_ptr<TDsgDataObj> CookeTriplet()
{
    return WithAutomaticHeights(NewExample({"Cooke Triplet 50 mm f/5", 10, {0, 14, 20}, {LineF, LineD, LineC}, 2,
                       {"schott.gls", "hikari.gls"},
                       {"Cooke triplet of SK16 and F2, stop at the rear face of the negative lens."}},
                      {{22.01359, 3.25896, "SK16"},
                       {-435.76044, 6.00755},
                       {-22.21328, 0.99997, "F2"},
                       {20.29192, 4.75041, "", 0, true},
                       {79.68360, 2.95208, "SK16"},
                       {-18.39533, 42.20778}},
                      "CookeTriplet.dsg"));
}

// The F/2 double Gauss "Double Gauss F/2 - Available Glasses" as its CODE V
// sequence gives it (curvatures, thicknesses, Schott glasses), with the image
// at the listed image distance (BFL 61.4875364 and defocus -0.4002686). The
// semi-diameters are fixed: the largest height of the beams the sequence lets
// through, from the listing's paraxial marginal and chief ray heights (HMY,
// HCY of the 14 degree field) and its vignetting factors, rounded up to
// 0.01 mm. The unvignetted full-field beam (HMY + |HCY|) would need lenses
// thinner than nothing at their edges.
std::unique_ptr<TDsgDataObj> DoubleGauss()
{
    const struct {
        double c, t;
        const char* glass;
        double hmy, hcy;
    } rows[] = {
        {0.01779284094091543, 8.75, "N-SSK2", 25.000000, -14.439084},
        {0.006566600536925569, 0.5, "", 23.507005, -12.232008},
        {0.02653743294670983, 12.5, "N-SK2", 23.416630, -12.052399},
        {0.0, 3.8, "F5", 19.075817, -7.748170},
        {0.04126892878570084, 16.36944492653564, "", 17.752950, -6.436452},
        {0.0, 13.74795696388906, "", 15.852527, 0.0},
        {-0.03523942654429074, 3.8, "F5", 14.256448, 5.405685},
        {0.0, 11.0, "N-SK16", 14.699756, 6.609960},
        {-0.02636750828657709, 0.5, "", 15.969559, 10.059465},
        {0.005636604951748545, 7.0, "N-SK16", 15.932466, 10.231259},
        {-0.0125926458590576, 61.4875364179821 - 0.4002686453541377, "", 15.371307, 11.560961},
    };
    std::vector<TSurfaceDef> surfaces;
    for (const auto& r : rows) surfaces.push_back({r.c == 0 ? 0 : 1 / r.c, r.t, r.glass});
    surfaces[5].Stop = true;
    auto d = NewExample({"Double Gauss F/2", 50, {0, 10, 14}, {0.4861, 0.5876, 0.6563}, 2, {"schott.gls"},
                         {"F/2 double Gauss of 100 mm focal length with Schott glasses."}},
                        surfaces, "DoubleGauss.dsg");
    // Field angle, and the upper and lower vignetting factors (VUY, VLY).
    const struct {
        double Angle, Upper, Lower;
    } beams[] = {{0, 0, 0}, {10, 0.2, 0.25}, {14, 0.4, 0.4}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        double h = 0;
        for (const auto& b : beams) {
            const double chief = rows[i].hcy * TanDeg(b.Angle) / TanDeg(14);
            h = std::max({h, std::abs(chief + (1 - b.Upper) * rows[i].hmy), std::abs(chief - (1 - b.Lower) * rows[i].hmy)});
        }
        d->Surfaces.GetItem(static_cast<int>(i) + 1)->SemiDiameter = std::ceil(h * 100) / 100;  // up to 0.01 mm
    }
    d->Surfaces.GetItem(12)->SemiDiameter = 24.846684;  // the listed image height
    return d;
}

// Two-mirror data of a 150 mm telescope with a 0.45 degree half field.
constexpr double D1 = 150, HalfField = 0.45;

// A 150 mm f/8 Newtonian: paraboloidal primary; the diagonal flat only folds
// the beam and is left out.
std::unique_ptr<TDsgDataObj> Newtonian()
{
    const double f1 = 1200;
    auto d = NewExample({"Newtonian Telescope 150 mm f/8", D1, {0, 0.15, 0.3, 0.45}, {LineD}, 1, {},
                         {"A 150 mm f/8 Newtonian reflector with a paraboloidal primary; the flat",
                          "diagonal only folds the beam and is not part of the design."}},
                        {{0, f1, "", 0, true}, {-2 * f1, -f1, "MIRROR", -1}}, "Newtonian.dsg");
    d->Surfaces.GetItem(1)->SemiDiameter = d->Surfaces.GetItem(2)->SemiDiameter = D1 / 2;
    d->Surfaces.GetItem(3)->SemiDiameter = TanDeg(HalfField) * f1;
    return d;
}

// A classical Cassegrain, 150 mm f/13.3: primary f 500 mm, system focal
// length 2000 mm, focus 200 mm behind the primary.
std::unique_ptr<TDsgDataObj> Cassegrain()
{
    const double f1 = 500, f = 2000, p = 200;
    const double m = f / f1, k = (m - p / f1) / (m + 1);
    const double r1 = 2 * f1, r2 = m * (1 - k) / (m - 1) * r1, sep = k * f1, bfl = p + sep;
    const double secondaryConic = -std::pow((m + 1) / (m - 1), 2);
    const double t = TanDeg(HalfField);
    const double hole = t * 2 * sep * (f + p) / (p + sep) + D1 * p / f;
    const double secondary = t * 2 * sep + (p + f1) * D1 / (f + f1);
    auto d = NewExample({"Cassegrain Telescope 150 mm f/13.3", D1, {0, 0.15, 0.3, 0.45}, {LineD}, 1, {},
                         {"A classical Cassegrain: paraboloidal primary with a central hole and a",
                          "hyperboloidal secondary."}},
                        {{0, sep, "", 0, true}, {-r1, -sep, "MIRROR", -1}, {-r2, bfl, "MIRROR", secondaryConic}},
                        "Cassegrain.dsg");
    TSurfDataObj& primary = *d->Surfaces.GetItem(2);
    d->Surfaces.GetItem(1)->SemiDiameter = primary.SemiDiameter = D1 / 2;
    primary.ApertureType = 3;  // circular: the hole and the rim
    primary.AperPrm1 = hole / 2;
    primary.AperPrm2 = D1 / 2;
    d->Surfaces.GetItem(3)->SemiDiameter = secondary / 2;
    d->Surfaces.GetItem(4)->SemiDiameter = t * f;
    return d;
}

struct TExample {
    const char* File;
    std::unique_ptr<TDsgDataObj> (*Build)();
    // Paraxial focal length at the primary wavelength, worked out apart from
    // the program: the lenses by a y-nu trace with the catalog formulas, the
    // double Gauss as its CODE V listing gives it (100.0038), the mirrors by
    // their closed formulas.
    double EFL;
};

const TExample Examples[] = {
    {"Singlet.dsg", Singlet, 100.83093},   {"CookeTriplet.dsg", CookeTriplet, 50.0216},
    {"DoubleGauss.dsg", DoubleGauss, 100.0038}, {"Newtonian.dsg", Newtonian, 1200},
    {"Cassegrain.dsg", Cassegrain, 2000},
};

// Sag of a conic surface at height y; false where the surface has no point.
bool ConicSag(const TSurfDataObj& s, double y, double& sag)
{
    const double c = s.GetCurvature(), q = 1 - (1 + s.Conic) * c * c * y * y;
    sag = q > 0 ? c * y * y / (1 + std::sqrt(q)) : 0;
    return q > 0;
}

std::string ReadBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(ShippedExamples, AreWhatTheProgramWrites)
{
    const bool write = std::getenv("VIRON_WRITE_EXAMPLES") != nullptr;
    const std::string dir = write ? ShippedDataDir() + "Examples/" : MakeTempFolder();
    for (const TExample& e : Examples) {
        SaveDsg(*e.Build(), dir + e.File);
        EXPECT_EQ(ReadBytes(dir + e.File), ReadBytes(ShippedDataDir() + "Examples/" + e.File)) << e.File;
    }
}

TEST(ShippedExamples, ReadWithTheirGlassesAndFocalLengths)
{
    const std::string saved = Cfg.GlassCatPath;
    Cfg.GlassCatPath = ShippedDataDir() + "GlassCat/";
    for (const TExample& e : Examples) {
        TDsgDataObj d;
        ReadDsg(d, ShippedDataDir() + "Examples/" + e.File, "");
        CompleteDesignOptics(d);
        EXPECT_EQ(d.Valid, 1) << e.File;
        EXPECT_NEAR(std::abs(d.EFL), e.EFL, 5e-4) << e.File;
        EXPECT_TRUE(d.ReadLog.empty()) << e.File;
    }
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{});  // every glass was found, nothing to report
    Cfg.GlassCatPath = saved;
}

// Each surface drawn to its semi-diameter, as the 2D layout draws it: no two
// neighbours cross within the smaller of the two, along the way the light
// goes between them, and each lens has a positive edge from rim to rim.
TEST(ShippedExamples, LensesHavePositiveEdgeThicknessesAndNoSurfacesCross)
{
    Cfg.GlassCatPath = ShippedDataDir() + "GlassCat/";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedDataDir() + "Examples/")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ++files;
        TDsgDataObj d;
        ReadDsg(d, entry.path().string(), "");
        const int last = d.Surfaces.Count() - 1;
        for (int i = 1; i <= last; ++i) {
            const TSurfDataObj& s = *d.Surfaces.GetItem(i);
            ASSERT_EQ(s.SurfaceType, surfStandard) << "surface " << i << ": only conics are checked here";
            double sag = 0;
            EXPECT_TRUE(ConicSag(s, s.SemiDiameter, sag)) << "surface " << i << " ends before its rim";
        }
        for (int i = 1; i < last; ++i) {
            const TSurfDataObj &a = *d.Surfaces.GetItem(i), &b = *d.Surfaces.GetItem(i + 1);
            ASSERT_NE(a.Thickness, 0) << "surface " << i;
            const double way = a.Thickness > 0 ? 1 : -1;
            const double common = std::min(a.SemiDiameter, b.SemiDiameter);
            for (int k = 0; k <= 100; ++k) {
                const double y = common * k / 100;
                double sa = 0, sb = 0;
                ConicSag(a, y, sa);
                ConicSag(b, y, sb);
                EXPECT_GT(way * (a.Thickness + sb - sa), 0) << "surfaces " << i << " and " << i + 1 << " at height " << y;
            }
            if (!d.Surfaces.HasGlass(i)) continue;
            double rimA = 0, rimB = 0;
            ConicSag(a, a.SemiDiameter, rimA);
            ConicSag(b, b.SemiDiameter, rimB);
            EXPECT_GT(way * (a.Thickness + rimB - rimA), 0) << "edge of the lens from surface " << i;
        }
    }
    EXPECT_EQ(files, static_cast<int>(std::size(Examples)));
}
