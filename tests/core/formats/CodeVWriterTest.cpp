#include "core/formats/CodeVWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "base/FormatReal.h"
#include "core/DsgDataObj.h"
#include "core/formats/DsgFile.h"
#include "core/formats/ForeignTestSupport.h"

namespace {

// The lens data of a sequence file: surface lines, the stop and the
// system values, each as the words of its line.
struct TSeqLens {
    struct TSurface {
        double Value = 0;  // radius or curvature, as the file says
        double Thickness = 0;
        std::string Glass;  // "" for air
        bool Stop = false;
    };
    std::vector<TSurface> Surfaces;
    std::map<std::string, std::vector<std::string>> System;  // EPD, WL, REF, WTW, XAN, YAN ...
};

TSeqLens ParseSeq(const std::string& text)
{
    TSeqLens lens;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "SO" || first == "S" || first == "SI") {
            TSeqLens::TSurface s;
            std::string v, t, g;
            words >> v >> t >> g;
            s.Value = StrToDouble(v);
            s.Thickness = StrToDouble(t);
            s.Glass = g == "AIR" ? "" : g;
            lens.Surfaces.push_back(s);
        } else if (first == "STO") {
            lens.Surfaces.back().Stop = true;
        } else if (!first.empty() && first[0] != '!' && line[0] != ' ') {
            std::vector<std::string>& values = lens.System[first];
            for (std::string w; words >> w;) values.push_back(w);
        }
    }
    return lens;
}

double Number(const std::string& word) { return StrToDouble(word); }

class CodeVWriter : public ShippedGlassesTest {
protected:
    std::vector<std::string> Lines()
    {
        std::string text;
        GetSeqText(d, text);
        return TextLines(text);
    }
    TSurfDataObj& S(int i) { return *d.Surfaces.GetItem(i); }

    TDsgDataObj d;
};

}  // namespace

TEST_F(CodeVWriter, GlassNames)
{
    EXPECT_EQ(CodeVGlassName("N-SSK2", "schott.gls", 0, 0), "NSSK2_SCHOTT");
    EXPECT_EQ(CodeVGlassName("S-LAH64", "ohara.gls", 0, 0), "SLAH64_OHARA");
    EXPECT_EQ(CodeVGlassName("UNKNOWN", "", 0, 0), "UNKNOWN");
    EXPECT_EQ(CodeVGlassName(" 1.51680", "", 1.5168, 64.17), "516800.641700");
    EXPECT_EQ(CodeVGlassName(" 1.80000", "", 1.8, 9.5), "800000.095000");
}

// The double Gauss example carries the prescription of the CODE V file
// it was taken from.
TEST_F(CodeVWriter, DoubleGaussCarriesThePrescriptionOfItsSequenceFile)
{
    SKIP_WITHOUT_SHARED();
    ReadDsg(d, ShippedDataDir() + "Examples/DoubleGauss.dsg", "");
    std::string text;
    GetSeqText(d, text);
    const TSeqLens ours = ParseSeq(text);
    const TSeqLens ref = ParseSeq(ReadBytes(SharedDir() + "testdata/external/codev/ag_dblgauss.seq"));

    ASSERT_EQ(ours.Surfaces.size(), ref.Surfaces.size());
    const size_t n = ref.Surfaces.size();
    // The reference gives curvatures; this program writes radii.
    for (size_t i = 1; i + 1 < n; ++i) {
        SCOPED_TRACE(i);
        const auto& a = ours.Surfaces[i];
        const auto& b = ref.Surfaces[i];
        EXPECT_NEAR(a.Value, b.Value == 0 ? 0 : 1 / b.Value, 5e-9);
        if (i + 2 < n) {
            EXPECT_NEAR(a.Thickness, b.Thickness, 5e-9);
        }
        EXPECT_EQ(a.Glass, b.Glass);
        EXPECT_EQ(a.Stop, b.Stop);
    }
    // Both objects are infinitely far; the image distance includes the
    // reference's focus shift on the image surface.
    EXPECT_GE(ours.Surfaces[0].Thickness, 1e10);
    EXPECT_GE(ref.Surfaces[0].Thickness, 1e10);
    EXPECT_NEAR(ours.Surfaces[n - 2].Thickness + ours.Surfaces[n - 1].Thickness,
                ref.Surfaces[n - 2].Thickness + ref.Surfaces[n - 1].Thickness, 5e-9);

    for (const char* key : {"EPD", "REF"}) {
        ASSERT_EQ(ours.System.at(key).size(), 1u) << key;
        EXPECT_DOUBLE_EQ(Number(ours.System.at(key)[0]), Number(ref.System.at(key)[0])) << key;
    }
    for (const char* key : {"WL", "WTW", "XAN", "YAN"}) {
        const auto& a = ours.System.at(key);
        const auto& b = ref.System.at(key);
        ASSERT_EQ(a.size(), b.size()) << key;
        for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(Number(a[i]), Number(b[i]), 1e-8) << key << i;
    }
    EXPECT_EQ(ours.System.count("DIM"), 1u);
}

TEST_F(CodeVWriter, LinesOfTheSystemAndTheSurfaces)
{
    d.NewDefault();
    d.Title = "Test";
    d.ApertureKind = apertureNA;
    d.ApertureValue = 0.125;
    d.FieldType = fieldObjectHeight;
    d.Fields.GetItem(0)->YField = 2.5;
    d.Wavelengths.GetItem(0)->Value = 0.4861327;
    d.Wavelengths.GetItem(0)->Weight = 2.4;
    d.PrimaryWL = 1;
    S(0).Thickness = 250;
    S(1).Radius = 40;
    S(1).Thickness = 5;
    S(1).Glass = "N-BK7";
    S(1).Catalog = "schott.gls";
    S(1).Stop = 1;
    S(1).SemiDiameter = 10;
    S(1).Conic = -1;
    S(1).SurfaceType = surfEvenAsphere;
    S(1).Prm[1] = 0.001;
    S(1).Prm[2] = 1e-5;
    S(1).Prm[4] = -3e-9;
    S(1).Comment = "front";
    const std::vector<std::string> expected = {
        "RDM;LEN",
        "DIM M",
        "NAO 0.125",
        "WL 486.1327 ",
        "REF 1",
        "WTW 2 ",
        "XOB 0 ",
        "YOB 2.5 ",
        "SO   0.00000000 250.00000000 AIR",
        "S  40.00000000   5.00000000 NBK7_SCHOTT",
        "  STO",
        "  CIR  10.00000000",
        "  CON ; K  -1.00000000",
        "  ASP ; A  1.00000000000000E-0005 C -3.00000000000000E-0009 ",
        "! the r^2 coefficient  1.00000000000000E-0003 has no CODE V term",
        "! front",
        "SI   0.00000000   0.00000000 AIR",
        "GO",
        "! Design exported fromVIRON KX",
        "! Test",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(CodeVWriter, WavelengthsWeightsAndReferenceFollowOneOrder)
{
    d.NewDefault();
    d.Wavelengths.GetItem(0)->Value = 0.4861;
    for (const double v : {0.5876, 0.6563}) {
        auto w = std::make_unique<TWLDataObj>();
        w->Value = v;
        w->Weight = v > 0.6 ? 3 : 2;
        d.Wavelengths.Add(std::move(w));
    }
    d.PrimaryWL = 2;
    S(0).Thickness = 80;  // with field angles the object is at infinity
    const auto lines = Lines();
    EXPECT_TRUE(HasLine(lines, "WL 486.1 587.6 656.3 "));
    EXPECT_TRUE(HasLine(lines, "REF 2"));
    EXPECT_TRUE(HasLine(lines, "WTW 1 2 3 "));
    EXPECT_TRUE(HasLine(lines, "XAN 0 "));
    EXPECT_TRUE(HasLine(lines, "SO   0.00000000  1.00000000000000E+0010 AIR"));
}
