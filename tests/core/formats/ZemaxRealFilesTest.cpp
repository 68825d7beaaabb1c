// The ZEMAX reader on files written by other programs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

#include "base/SameText.h"
#include "core/DsgDataObj.h"
#include "core/formats/ForeignTestSupport.h"
#include "core/formats/TextDecoding.h"
#include "core/formats/ZemaxFile.h"
#include "optics/DesignFiles.h"

namespace fs = std::filesystem;

namespace {

std::string ExternalZemax() { return SharedDir() + "testdata/external/zemax/"; }

// One surface of a hand calculation: radius (0 flat), distance to the next
// surface and the index behind it.
struct THandSurface {
    double R, t, n;
};

// Focal length from a paraxial ray parallel to the axis at height 1, traced
// with y' = y + t u', n'u' = n u - y c (n' - n), in object space of index 1.
double HandFocalLength(const std::vector<THandSurface>& surfaces)
{
    double y = 1, nu = 0, n = 1;
    for (size_t i = 0; i < surfaces.size(); ++i) {
        const THandSurface& s = surfaces[i];
        nu -= y * (s.R == 0 ? 0 : 1 / s.R) * (s.n - n);
        n = s.n;
        if (i + 1 < surfaces.size()) y += s.t * nu / n;
    }
    return -1 / nu;
}

class ZemaxRealFiles : public ShippedGlassesTest {
protected:
    void Read(const std::string& name)
    {
        ReadZmx(d, ExternalZemax() + name, "");
        CompleteDesignOptics(d);
    }
    const TSurfDataObj& S(int i) const { return *d.Surfaces.GetItem(i); }

    TDsgDataObj d;
};

// The first word behind each statement of the keyword, over the whole file.
std::vector<std::string> Words(const std::string& file, const std::string& keyword)
{
    std::vector<std::string> words;
    std::istringstream in(DecodeTextBytes(ReadBytes(file)));
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string first, second;
        if (fields >> first >> second && first == keyword) words.push_back(UpperCase(second));
    }
    return words;
}

}  // namespace

// Every file loads into a usable system, and nothing of it is dropped
// silently: a surface type or a glass the program cannot take stands in the
// log.
TEST_F(ZemaxRealFiles, EveryFileLoadsAndNamesWhatItCannotTake)
{
    SKIP_WITHOUT_SHARED();
    const std::set<std::string> types = {"STANDARD", "EVENASPH", "ODDASPHE", "TOROIDAL", "COORDBRK"};
    int files = 0;
    for (const auto& entry : fs::directory_iterator(ExternalZemax())) {
        const std::string file = entry.path().string();
        if (!SameText(entry.path().extension().string(), ".zmx")) continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        d.Clear();
        ASSERT_NO_THROW(ReadZmx(d, file, ""));
        EXPECT_EQ(d.Valid, 1);
        EXPECT_GE(d.Surfaces.Count(), 3);
        EXPECT_GE(d.Fields.Count(), 1);
        EXPECT_GE(d.Wavelengths.Count(), 1);
        EXPECT_GT(d.ApertureValue, 0);
        for (const std::string& type : Words(file, "TYPE"))
            if (!types.count(type)) {
                EXPECT_TRUE(LogHas(d, "surface type " + type + " is not supported")) << type;
            }
        for (const std::string& glass : Words(file, "GLAS")) {
            const bool known = glass == "MIRROR" || glass.find("BLANK") != std::string::npos ||
                               d.GlassSet.FindByName(glass)->Found != 0;
            if (!known) {
                EXPECT_TRUE(LogHas(d, "glass " + glass + " is in none of the glass catalogs")) << glass;
            }
        }
    }
    EXPECT_GE(files, 26);
}

// A Cassegrain of two conic mirrors at F/4.
TEST_F(ZemaxRealFiles, TwoMirrorTelescope)
{
    SKIP_WITHOUT_SHARED();
    Read("HoO-V2C18Ex03.zmx");
    ASSERT_EQ(d.Surfaces.Count(), 5);
    EXPECT_EQ(d.ApertureKind, apertureFNumber);
    EXPECT_DOUBLE_EQ(d.ApertureValue, 4);
    EXPECT_DOUBLE_EQ(S(0).Thickness, 1e10);
    EXPECT_DOUBLE_EQ(S(1).Thickness, 16);
    EXPECT_EQ(S(2).Stop, 1);
    EXPECT_NEAR(S(2).Radius, -45.72, 1e-12);
    EXPECT_DOUBLE_EQ(S(2).Thickness, -16);
    EXPECT_DOUBLE_EQ(S(2).Conic, -1);
    EXPECT_EQ(S(2).Glass, "MIRROR");
    EXPECT_NEAR(S(3).Radius, -19.2, 1e-12);
    EXPECT_DOUBLE_EQ(S(3).Thickness, 24.035);
    EXPECT_DOUBLE_EQ(S(3).Conic, -3.236);
    EXPECT_EQ(S(3).Glass, "MIRROR");
    ASSERT_EQ(d.Fields.Count(), 2);
    EXPECT_DOUBLE_EQ(d.Fields.GetItem(1)->YField, 1);
    // Mirrors in air: the index turns to -1 at the primary and back to 1.
    const double f = HandFocalLength({{0, 16, 1}, {-45.72, -16, -1}, {-19.2, 24.035, 1}});
    EXPECT_NEAR(f, 80.0934, 1e-4);
    EXPECT_NEAR(d.EFL, f, 1e-9);
}

// A double Gauss objective with its glasses' d-line indices on the glass lines.
TEST_F(ZemaxRealFiles, DoubleGaussObjective)
{
    SKIP_WITHOUT_SHARED();
    Read("US00583336-2-scaled.zmx");
    EXPECT_EQ(d.Title, "Original Double Gauss");
    ASSERT_EQ(d.Surfaces.Count(), 14);
    const double bak1 = 1.572500121386, balf4 = 1.579559355877;
    const struct {
        double c, t;
        const char* glass;
        double n;
    } rows[] = {
        {0, 4.5, "", 1},
        {7.061398863114783100E-002, 1.386, "N-BAK1", bak1},
        {1.440756108805901400E-002, 1.17E-1, "", 1},
        {6.174554660245130200E-002, 2.313, "N-BAK1", bak1},
        {-5.085176709890669400E-002, 1.386, "N-BALF4", balf4},
        {1.137268281587626600E-001, 2.313, "", 1},
        {0, 2.313, "", 1},
        {-1.137268281587626600E-001, 1.386, "N-BALF4", balf4},
        {5.085176709890669400E-002, 2.313, "N-BAK1", bak1},
        {-6.174554660245130200E-002, 1.17E-1, "", 1},
        {-1.440756108805901400E-002, 1.386, "N-BAK1", bak1},
        {-7.061398863114783100E-002, 4.235170011441E+1, "", 1},
    };
    std::vector<THandSurface> hand;
    for (int i = 1; i <= 12; ++i) {
        const auto& r = rows[i - 1];
        SCOPED_TRACE(i);
        EXPECT_NEAR(S(i).Radius, r.c == 0 ? 0 : 1 / r.c, 1e-12);
        EXPECT_DOUBLE_EQ(S(i).Thickness, r.t);
        EXPECT_EQ(S(i).Glass, r.glass);
        EXPECT_EQ(S(i).Stop, i == 7 ? 1 : 0);
        hand.push_back({r.c == 0 ? 0 : 1 / r.c, r.t, r.n});
    }
    ASSERT_EQ(d.Wavelengths.Count(), 3);
    EXPECT_DOUBLE_EQ(d.Wavelengths.GetItem(1)->Value, 5.875618E-1);
    EXPECT_EQ(d.PrimaryWL, 2);
    ASSERT_EQ(d.Fields.Count(), 3);
    EXPECT_DOUBLE_EQ(d.Fields.GetItem(2)->YField, 24);
    EXPECT_EQ(d.ApertureKind, apertureFNumber);
    // The catalog's indices agree with the file's to about 1e-6.
    EXPECT_NEAR(d.EFL, HandFocalLength(hand), 1e-4);
}

// A lens in inches, written as UTF-16 with a clear aperture.
TEST_F(ZemaxRealFiles, InchLensWithClearAperture)
{
    SKIP_WITHOUT_SHARED();
    Read("optiland_circular_aperture_example_with_aperture.zmx");
    EXPECT_EQ(d.Title, "100 deg Laikin wide angle lens");
    EXPECT_EQ(d.LensUnit, unitInch);
    EXPECT_NEAR(d.EPD, 0.35999999999999999 * 25.4, 1e-12);
    EXPECT_NEAR(S(2).Radius, 25.4 / -1.082696350000000030E-01, 1e-9);
    EXPECT_NEAR(S(2).Thickness, 0.249 * 25.4, 1e-12);
    EXPECT_EQ(S(2).Glass, "N-SK4");
    EXPECT_EQ(S(4).Glass, "SF1");
    int clear = 0;
    for (int i = 0; i < d.Surfaces.Count(); ++i)
        if (S(i).ApertureType == aperCircular) {
            ++clear;
            EXPECT_NEAR(S(i).AperPrm2, 0.45000000000000001 * 25.4, 1e-12);
        }
    EXPECT_EQ(clear, 1);
    // Field angles are no lengths.
    ASSERT_EQ(d.Fields.Count(), 3);
    EXPECT_DOUBLE_EQ(d.Fields.GetItem(2)->YField, 50);
}

// A fold mirror between two coordinate breaks of 45 degrees.
TEST_F(ZemaxRealFiles, FoldMirror)
{
    SKIP_WITHOUT_SHARED();
    Read("optiland_one_mirror_up_45deg.zmx");
    ASSERT_EQ(d.Surfaces.Count(), 7);
    for (const int i : {3, 5}) {
        EXPECT_EQ(S(i).SurfaceType, surfCoordBreak);
        EXPECT_DOUBLE_EQ(S(i).TiltX, 45);
        EXPECT_DOUBLE_EQ(S(i).DecenterZ, 0);
    }
    EXPECT_EQ(S(4).Glass, "MIRROR");
    EXPECT_EQ(S(4).Comment, "M1");
    EXPECT_DOUBLE_EQ(S(5).Thickness, -20);
}

TEST_F(ZemaxRealFiles, TitlesInEachEncoding)
{
    SKIP_WITHOUT_SHARED();
    Read("optiland_lens_thorlabs_iso_8859_1.zmx");
    EXPECT_EQ(d.Title, "AL1815-C  \xD8" "18 mm, f=15 mm, NA=0.534, S-LAH64 Aspheric Lens, ARC: 1050-1620 nm");
    Read("354710-C-Zemax(ZMX).zmx");  // UTF-16
    EXPECT_EQ(d.Title, "\xD8=2.65mm, f=1.49mm,  NA=0.53 D-ZK3 Asphere,-C");
}

// A stock lens with its catalog data.
TEST_F(ZemaxRealFiles, VendorAsphere)
{
    SKIP_WITHOUT_SHARED();
    Read("optiland_lens2.zmx");
    EXPECT_EQ(d.StockNumber, "47728");
    EXPECT_DOUBLE_EQ(d.LensFocalLength, 22.5);
    EXPECT_DOUBLE_EQ(d.LensDiameter, 15);
    EXPECT_EQ(d.ElementCount, 1);
    EXPECT_EQ(d.CatalogName, "optiland_lens2.zmx");
    EXPECT_EQ(S(1).SurfaceType, surfEvenAsphere);
    EXPECT_EQ(S(1).Glass, "L-BAL35");
    EXPECT_EQ(S(1).Catalog, "ohara.gls");
}

// An achromat pair of SF5 and BK7, a glass name the catalogs know only as
// its lead-free successor N-BK7; the file carries no index data for it.
TEST_F(ZemaxRealFiles, OldGlassNamesTakeTheirSuccessor)
{
    SKIP_WITHOUT_SHARED();
    Read("zmax_55278.zmx");
    ASSERT_EQ(d.Surfaces.Count(), 8);
    for (const int i : {2, 4}) {
        EXPECT_EQ(S(i).Glass, "N-BK7") << i;
        EXPECT_EQ(S(i).Catalog, "schott.gls") << i;
    }
    EXPECT_TRUE(LogHas(d, "Surface 2: glass BK7 is in none of the glass catalogs (not available: INFRARED); "
                          "its lead-free successor N-BK7 is used in its place"));
    // Catalog d-line indices: SF5 1.67270, N-BK7 1.51680 (primary 587.6 nm).
    const double sf5 = 1.6727, bk7 = 1.5168;
    const double f = HandFocalLength({{129.94, 2.5, sf5}, {44.64, 6, bk7}, {-61.47, 5.63, 1}, {61.47, 6, bk7},
                                      {-44.64, 2.5, sf5}, {-129.94, 0, 1}});
    EXPECT_NEAR(d.EFL, f, 1e-3);
    // The vendor's focal length of the file's catalog data.
    EXPECT_NEAR(d.EFL, d.LensFocalLength, 0.01);
}
