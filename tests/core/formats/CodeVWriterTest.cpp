#include "core/formats/CodeVWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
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

    ASSERT_EQ(ours.System.at("EPD").size(), 1u);
    EXPECT_DOUBLE_EQ(Number(ours.System.at("EPD")[0]), Number(ref.System.at("EPD")[0]));
    // The example lists its wavelengths short to long, the sequence file
    // long to short: the same wavelengths, and the same one is the reference.
    const auto sorted = [&](const TSeqLens& lens) {
        std::vector<double> v;
        for (const std::string& w : lens.System.at("WL")) v.push_back(Number(w));
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(ours), sorted(ref));
    const auto reference = [](const TSeqLens& lens) {
        const size_t i = static_cast<size_t>(Number(lens.System.at("REF").at(0))) - 1;
        return Number(lens.System.at("WL").at(i));
    };
    EXPECT_DOUBLE_EQ(reference(ours), reference(ref));
    for (const char* key : {"WTW", "XAN", "YAN"}) {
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
        "  ASP",
        "  K -1; A 1e-05; C -3e-09",
        "! Surface 1 is written without its r^2 term",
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
    S(0).Thickness = 0;  // with field angles the object at 0 is at infinity
    const auto lines = Lines();
    EXPECT_TRUE(HasLine(lines, "WL 486.1 587.6 656.3 "));
    EXPECT_TRUE(HasLine(lines, "REF 2"));
    EXPECT_TRUE(HasLine(lines, "WTW 1 2 3 "));
    EXPECT_TRUE(HasLine(lines, "XAN 0 "));
    EXPECT_TRUE(HasLine(lines, "SO   0.00000000  1.00000000000000E+0010 AIR"));
}

namespace {

// The decenter and tilt commands of a sequence file's lines (CODE V joins
// commands on a line with ";"), in capitals.
std::vector<std::string> DecenterCommands(const std::string& text)
{
    std::vector<std::string> commands;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '!') continue;
        std::istringstream parts(line);
        for (std::string part; std::getline(parts, part, ';');) {
            std::istringstream words(part);
            std::string word;
            words >> word;
            for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (word.size() == 3 && word.substr(1) == "DE") commands.push_back(word);
        }
    }
    return commands;
}

TSurfDataObj& AddSurface(TDsgDataObj& d, uint8_t type, double radius, double thickness, const char* glass = "")
{
    auto s = std::make_unique<TSurfDataObj>();
    s->SurfaceType = type;
    s->Radius = radius;
    s->Thickness = thickness;
    s->Glass = glass;
    return *d.Surfaces.GetItem(d.Surfaces.Add(std::move(s)));
}

// A coordinate break with a decenter in y and a tilt about x (the
// program's sense: the opposite of CODE V's alpha tilt).
void AddBreak(TDsgDataObj& d, double decenterY, double tiltX, double thickness)
{
    TSurfDataObj& s = AddSurface(d, surfCoordBreak, 0, thickness);
    s.DecenterY = decenterY;
    s.TiltX = tiltX;
}

// The three mirrors of the CODE V sample threemir.seq, each decentered and
// tilted and returned (its DAR), as coordinate breaks around each mirror.
void ThreeMirrors(TDsgDataObj& d)
{
    const struct {
        double Radius, Conic, Decenter, Ade, Thickness;
    } mirrors[] = {{-1058.98937, -1.314566, 48.695345, 8.438645, -276.006853},
                   {-324.06500, 0.889123, 17.561821, 9.661580, 319.160560},
                   {-453.96516, 0.226106, 67.500535, 9.514418, -321.621031}};
    d.Clear();
    AddSurface(d, surfStandard, 0, 1e10);
    AddSurface(d, surfStandard, 0, 300);
    for (const auto& m : mirrors) {
        AddBreak(d, m.Decenter, -m.Ade, 0);
        AddSurface(d, surfStandard, m.Radius, 0, "MIRROR").Conic = m.Conic;
        AddBreak(d, 0, m.Ade, 0);
        AddBreak(d, -m.Decenter, 0, m.Thickness);
    }
    AddSurface(d, surfStandard, 0, 0);
    d.Surfaces.Renumber();
}

}  // namespace

// Coordinate breaks are dummy surfaces with CODE V's basic decenters and
// tilts, in the form the sample writes them; no comment stands in for them.
TEST_F(CodeVWriter, CoordinateBreaksAreDecentersAndTiltsOfCodeV)
{
    ThreeMirrors(d);
    std::string text;
    GetSeqText(d, text);
    const auto lines = TextLines(text);
    for (const char* line : {"  YDE 48.695345; ADE 8.438645", "  ADE -8.438645", "  YDE -48.695345",
                             "  YDE 17.561821; ADE 9.66158", "  YDE 67.500535; ADE 9.514418"})
        EXPECT_TRUE(HasLine(lines, line)) << line;
    EXPECT_TRUE(HasLine(lines, "S   0.00000000 -276.00685300 AIR"));
    EXPECT_TRUE(HasLine(lines, "S -1058.98937000   0.00000000 REFL"));
    EXPECT_EQ(text.find("COORDBRK"), std::string::npos);
    EXPECT_EQ(DecenterCommands(text).size(), 12u);

    // The sample joins the same commands on its line, and every command
    // written is one the CODE V samples use.
    SKIP_WITHOUT_SHARED();
    const std::string dir = SharedDir() + "testdata/external/codev/";
    EXPECT_NE(ReadBytes(dir + "threemir.seq").find("YDE 48.695345; ADE 8.438645"), std::string::npos);
    std::set<std::string> used;
    for (const char* sample : {"dec_test.seq", "dec_tilt_test.seq", "tilt_test.seq", "folded_lenses.seq", "threemir.seq"})
        for (const std::string& c : DecenterCommands(ReadBytes(dir + sample))) used.insert(c);
    for (const std::string& c : DecenterCommands(text)) EXPECT_TRUE(used.count(c)) << c;
}

// A fold mirror: a tilt before it, and the same tilt after it for the
// reflected axis (CODE V's BEN); the decenters of every axis have their words.
TEST_F(CodeVWriter, FoldMirrorAndEveryDecenterWord)
{
    d.Clear();
    AddSurface(d, surfStandard, 0, 1e10);
    AddSurface(d, surfStandard, -2400, -1000, "MIRROR").Stop = 1;
    AddBreak(d, 0, 45, 0);
    AddSurface(d, surfStandard, 0, 0, "MIRROR");
    AddBreak(d, 0, 45, 200);
    TSurfDataObj& all = AddSurface(d, surfCoordBreak, 0, 10);
    all.DecenterX = 1;
    all.DecenterY = 2;
    all.DecenterZ = 3;
    all.TiltX = 4;
    all.TiltY = 5;
    all.TiltZ = 6;
    AddSurface(d, surfStandard, 0, 0);
    std::string text;
    GetSeqText(d, text);
    const auto lines = TextLines(text);
    EXPECT_EQ(CountLines(lines, "  ADE -45"), 2);
    EXPECT_TRUE(HasLine(lines, "S   0.00000000   0.00000000 REFL"));
    EXPECT_TRUE(HasLine(lines, "S   0.00000000 200.00000000 AIR"));
    // Alpha and beta turn the other way round, gamma the same way.
    EXPECT_TRUE(HasLine(lines, "  XDE 1; YDE 2; ZDE 3; ADE -4; BDE -5; CDE 6"));
    EXPECT_EQ(text.find("COORDBRK"), std::string::npos);
}

// The central hole of an obstructed mirror, an obscuration and the other
// apertures in CODE V's aperture commands.
TEST_F(CodeVWriter, ObstructionsAndApertures)
{
    ReadDsg(d, ShippedDataDir() + "Examples/Cassegrain.dsg", "");
    std::string text;
    GetSeqText(d, text);
    auto lines = TextLines(text);
    const auto primary = std::find(lines.begin(), lines.end(), "S -1000.00000000 -360.00000000 REFL");
    ASSERT_NE(primary, lines.end()) << text;
    EXPECT_EQ(*(primary + 1), "  CIR 75; CIR HOL 18.608002425276794");
    EXPECT_EQ(*(primary + 2), "  CON");
    EXPECT_EQ(*(primary + 3), "  K -1");

    d.NewDefault();
    S(1).SemiDiameter = 10;
    S(1).ApertureType = aperCircularObscuration;
    S(1).AperPrm2 = 3;
    S(1).AperPrm4 = 0.5;
    lines = Lines();
    EXPECT_TRUE(HasLine(lines, "  CIR  10.00000000"));
    EXPECT_TRUE(HasLine(lines, "  CIR OBS 3; ADY OBS 0.5"));
    S(1).ApertureType = aperRectangular;
    S(1).AperPrm1 = 4;
    EXPECT_TRUE(HasLine(Lines(), "  REX 4; REY 3; ADY 0.5"));
    S(1).ApertureType = aperEllipticalObscuration;
    EXPECT_TRUE(HasLine(Lines(), "  ELX OBS 4; ELY OBS 3; ADY OBS 0.5"));

    SKIP_WITHOUT_SHARED();
    const std::string questar = ReadBytes(SharedDir() + "testdata/external/codev/questar35.seq");
    for (const char* form : {"CIR HOL", "CIR OBS"}) EXPECT_NE(questar.find(form), std::string::npos) << form;
}

// The object distance of a finite object, whatever the field type; at 0 in
// front of angles or image heights the object is at infinity.
TEST_F(CodeVWriter, ObjectDistances)
{
    const struct {
        uint8_t FieldType;
        double Thickness;
        const char* Line;
    } cases[] = {{fieldImageHeight, 300, "SO   0.00000000 300.00000000 AIR"},
                 {fieldAngle, 250, "SO   0.00000000 250.00000000 AIR"},
                 {fieldImageHeight, 0, "SO   0.00000000  1.00000000000000E+0010 AIR"},
                 {fieldObjectHeight, 0, "SO   0.00000000   0.00000000 AIR"},
                 {fieldObjectHeight, 2e10, "SO   0.00000000  1.00000000000000E+0010 AIR"}};
    for (const auto& c : cases) {
        d.NewDefault();
        d.FieldType = c.FieldType;
        S(0).Thickness = c.Thickness;
        EXPECT_TRUE(HasLine(Lines(), c.Line)) << c.Line;
    }
}

// Long lists go on over further lines ending in "&", as CODE V continues them.
TEST_F(CodeVWriter, LongListsContinueOnFurtherLines)
{
    d.NewDefault();
    for (int i = 1; i < 20; ++i) {
        auto f = std::make_unique<TFLDDataObj>();
        f->YField = 0.123456789 * i;
        d.Fields.Add(std::move(f));
    }
    const auto lines = Lines();
    const auto yan = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("YAN ", 0) == 0; });
    ASSERT_NE(yan, lines.end());
    std::string joined;
    for (auto it = yan; it != lines.end(); ++it) {
        EXPECT_LE(it->size(), 80u);
        joined += *it;
        if (it->back() != '&') break;
        joined.pop_back();
    }
    std::istringstream words(joined.substr(4));
    std::vector<double> values;
    for (std::string w; words >> w;) values.push_back(StrToDouble(w));
    ASSERT_EQ(values.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(values[static_cast<size_t>(i)], d.Fields.GetItem(i)->YField);
}
