// The spherical aberration window: its zones on a spherical mirror against
// the closed form and on the double Gauss against each zone's real-ray
// axis crossing, as tables of zones; a singlet's undercorrection; zones it
// cannot find (a gap, "n/a"); the picture's areas, curves, legend, scale
// labels and table; Black Background from the stored zones; the text view,
// the CSV file, the read-out and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/LongitudinalAberr.h"
#include "analysis/frame/FrameTestHost.h"
#include "analysis/frame/FrameTexts.h"
#include "analysis/spot/SpotFixtures.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/SelectionSlots.h"
#include "optics/plots/PlotHelpers.h"
#include "support/ScriptedUiServices.h"

namespace {

using C = TFrameCommand;

class SphAberr : public AberrWindowTest<TSphAberr> {
protected:
    // Every test that opens through here starts with exactly one paint, which the later paint
    // counts build on. ASSERT_EQ needs a void function, and when it fails it returns from Open,
    // not from the calling test.
    void Open(std::unique_ptr<TDsgDataObj> design)
    {
        AberrWindowTest::Open(std::move(design), SphAberrSlot);
        ASSERT_EQ(host.Paints, 1);
    }
};

TEST_F(SphAberr, MirrorZonesAgreeWithTheGeometry)
{
    const double R = 200;
    Open(SphericalMirror(R, 40));
    ASSERT_EQ(w->Results().Curves.size(), 1u);
    const TWavelengthCurve& c = Curve();
    ASSERT_EQ(c.Samples.size(), 21u);
    std::vector<double> closed;
    // With EPD 40 the zones are 1 mm apart, so k is also the height in mm. By geometry the focus
    // moves by R/2 (1 / cos a - 1), where sin a = H / R: at H = 20, sin a = 0.1 and the shift is
    // about 0.504 mm.
    for (int k = 0; k < 21; ++k) closed.push_back(MirrorLA(R, k * 1.0));
    PrintZoneTable("Spherical mirror R 200, EPD 40 (closed form)", c, closed);
    for (size_t k = 0; k < 21; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(c.Samples[k].Valid);
        EXPECT_EQ(c.Samples[k].Arg, static_cast<float>(k));  // H = (k - 1) dH, dH = EPD / 40
        // The search meets the chief ray's height to 1e-9 mm; the ray's
        // slope there is about H / 100.
        EXPECT_NEAR(c.Samples[k].Value, closed[k], 2e-7);
        // The axis zone is left out because a ray running along the axis has no single point where
        // it crosses it.
        if (k > 0) {
            EXPECT_NEAR(c.Samples[k].Value, TracedLA(*global, 0, c.Samples[k].Arg), 2e-7);
        }
    }
    EXPECT_EQ(c.Samples[0].Value, 0);  // the chief ray itself
    // The mirror's aberration grows with height, so the largest value is that of the rim zone.
    EXPECT_NEAR(w->Results().MaxAberration, MirrorLA(R, 20), 2e-7);
    EXPECT_EQ(w->BFLText(), "-100.00");
}

TEST_F(SphAberr, DoubleGaussZonesAgreeWithTheirRealRayAxisCrossings)
{
    Open(ShippedDesign("DoubleGauss.dsg"));
    ASSERT_EQ(w->Results().Curves.size(), 3u);
    EXPECT_EQ(w->HalfEPD(), 25);
    double largest = 0;
    for (const TWavelengthCurve& c : w->Results().Curves) {
        // The traced list starts with a plain 0 for the axis zone, which cannot be traced to a
        // crossing. Index k then means the same zone in both lists.
        std::vector<double> traced{0};
        for (size_t k = 1; k < 21; ++k) traced.push_back(TracedLA(*global, c.Wavelength, c.Samples[k].Arg));
        PrintZoneTable("Double Gauss F/2 (real-ray axis crossings)", c, traced);
        EXPECT_EQ(c.Samples[0].Value, 0);
        for (size_t k = 0; k < 21; ++k) {
            SCOPED_TRACE(c.NmText + " zone " + std::to_string(k + 1));
            EXPECT_TRUE(c.Samples[k].Valid);
            // Half the entrance pupil is 25 mm and 20 steps lead to the rim, so zone k lies at
            // 1.25 k mm.
            EXPECT_FLOAT_EQ(c.Samples[k].Arg, 1.25f * static_cast<float>(k));
            EXPECT_NEAR(c.Samples[k].Value, traced[k], 2e-7);
            largest = std::max(largest, std::fabs(traced[k]));
        }
    }
    // The maximum is taken over all three wavelengths together, since one scale serves every curve
    // in the picture.
    EXPECT_NEAR(w->Results().MaxAberration, largest, 2e-7);
    // Each wavelength from its own focus; the colours and texts of its record.
    EXPECT_EQ(Curve(0).NmText, "486.10");
    EXPECT_TRUE(Curve(1).Primary);
    EXPECT_EQ(Curve(2).Color, global->Wavelengths.GetItem(2)->Color);
}

TEST_F(SphAberr, ASingletIsUndercorrected)
{
    Open(ShippedDesign("Singlet.dsg"));
    const TWavelengthCurve& c = Curve(0);
    EXPECT_EQ(c.Samples.front().Value, 0);
    // Each zone must focus strictly nearer than the one inside it, so the curve neither turns back
    // nor has two equal zones.
    for (size_t k = 1; k < 21; ++k) EXPECT_LT(c.Samples[k].Value, c.Samples[k - 1].Value) << k;
    // The maximum covers all the wavelengths, so equality also says that the rim zone of this
    // first curve is the largest of the whole picture.
    EXPECT_EQ(std::fabs(c.Samples.back().Value), w->Results().MaxAberration);
}

TEST_F(SphAberr, ZonesOutsideTheBracketOrUntraceableAreGaps)
{
    // R 200 at F/0.55: beyond H = 83 the marginal focus lies more than a
    // tenth of the focal distance from the paraxial one; with EPD 410 the
    // rim zone misses the sphere altogether.
    Open(SphericalMirror(200, 180));
    const TWavelengthCurve& c = Curve();
    // The bracket is a tenth of the 100 mm focal distance, hence the limit of 10. The zones are
    // 4.5 mm apart: zone index 18 at H = 81 is off by about 9.4 mm and found, index 19 at H = 85.5
    // by about 10.6 mm and not.
    for (size_t k = 0; k < 21; ++k) EXPECT_EQ(c.Samples[k].Valid, MirrorLA(200, c.Samples[k].Arg) < 10) << k;
    ASSERT_FALSE(c.Samples[20].Valid);
    // Zones that were not found take no part in the maximum, so it comes from index 18, the last
    // one inside the bracket.
    EXPECT_NEAR(w->Results().MaxAberration, MirrorLA(200, c.Samples[18].Arg), 1e-6);

    // The curve stops at the last zone found: 18 lines, none to the bracket's end.
    EXPECT_EQ(Count("Line "), 5u + 18u);
    // The table, the text view and the CSV file say "n/a".
    EXPECT_TRUE(Logged("TextOut 155,370      n/a"));
    const std::string text = w->BuildTextTable();
    EXPECT_NE(text.find(" 90.00               n/a\r\n"), std::string::npos) << text;
    const std::vector<std::string> csv = w->CsvLines();
    EXPECT_EQ(csv.back(), "90 ; n/a ; ");

    // The scope was made over the design that the next assignment destroys, so it goes first, and
    // a new one makes the replacement current before Update reads it.
    scope.reset();
    global = SphericalMirror(200, 410);
    scope = std::make_unique<CurrentDesignScope>(*global);
    w->Command(C::Update);
    // The rim is now at H = 205, beyond the radius of 200, so no ray meets the mirror there. Index
    // 8 lies at H = 82, where the shift of about 9.6 mm still fits the bracket.
    EXPECT_FALSE(Curve().Samples[20].Valid);
    EXPECT_TRUE(Curve().Samples[8].Valid);
}

// Refraction at a radius of 50 into index 1.5 focuses at 1.5 * 50 / 0.5 = 150 behind the curved
// face, which is just the length of the rod. A tenth of the remaining distance of 0 leaves no room
// to search.
TEST_F(SphAberr, AFocusOnTheLastSurfaceLeavesNoBracket)
{
    // A glass rod whose curved face focuses on its plane rear face: the
    // paraxial back focal distance is 0, so is the bracket; only the axis
    // zone meets the chief ray there.
    auto rod = DesignOf({{0, 0, {1}}, {50, 150, {1.5}}, {0, 0, {1}}, {0, 0, {1}}}, {0.55}, 10);
    CompleteDesignOptics(*rod);
    Open(std::move(rod));
    const TWavelengthCurve& c = Curve();
    EXPECT_TRUE(c.Samples[0].Valid);
    for (size_t k = 1; k < 21; ++k) EXPECT_FALSE(c.Samples[k].Valid) << k;
    // The axis zone with its value 0 is the one valid sample, so the maximum is 0 although the
    // other zones have no value.
    EXPECT_EQ(w->Results().MaxAberration, 0);
    EXPECT_NE(w->BuildTextTable().find("  5.00               n/a\r\n"), std::string::npos);
}

TEST_F(SphAberr, TheGlobalDesignAndTheBorrowedSettingsStayAsTheyWere)
{
    auto mirror = SphericalMirror(200, 40);
    // The paraxial focus of this mirror is at -100, so the image plane is 10 mm off. Values
    // counted from the image plane would miss the expected 0.5 mm by that amount.
    mirror->SetBFL(-90);  // out of focus
    // The focal length is read here because Open takes the design over and leaves this pointer
    // empty.
    const double efl = mirror->EFL;
    Cfg.RayPattern = 2;
    Open(std::move(mirror));
    EXPECT_EQ(global->GetBFL(), -90);
    EXPECT_EQ(global->EFL, efl);
    EXPECT_EQ(Cfg.RayPattern, 2);
    EXPECT_EQ(w->BFLText(), "-90.00");
    EXPECT_NEAR(Curve().Samples[20].Value, MirrorLA(200, 20), 2e-7);  // from the paraxial focus, not the image plane
}

TEST_F(SphAberr, ThePictureHasItsAreasCurvesAndTable)
{
    Cfg.UseDashes = true;
    Cfg.SphScaleUnit = 0;
    Open(ShippedDesign("DoubleGauss.dsg"));
    for (const char* area : {"Rectangle 1,1 640,420", "Rectangle 300,55 626,391", "Rectangle 100,55 301,391"})
        EXPECT_TRUE(Logged(area)) << area;
    for (const char* text : {"TextOut 470,355 0", "TextOut 315,65 486.10 nm", "TextOut 305,75 \xBB",
                             "TextOut 315,75 587.60 nm", "TextOut 115,90 Aberration Type", "TextOut 215,90 Longitudinal",
                             "TextOut 215,100 587.60 nm", "TextOut 115,110 Y Half Field Angle",
                             "TextOut 215,110 0.00\xB0", "TextOut 115,145 Lambda", "TextOut 115,155 H [mm]",
                             "TextOut 115,370  25.00"})
        EXPECT_TRUE(Logged(text)) << text;
    // Scale by the largest aberration: its zone sits on the box edge and the
    // end labels show it in microns.
    const double maxMc = w->Results().MaxAberration * 1000;
    EXPECT_TRUE(Logged("TextOut 570,355 " + FloatToStrFixed(maxMc, 4, 2)));
    EXPECT_TRUE(Logged("TextOut 345,355 " + FloatToStrFixed(-maxMc, 4, 2)));
    // The curve box reaches 110 pixels to either side of x 470, and the largest aberration fills
    // that half. Vertically, 250 pixels stand for the half aperture of 25 mm, which gives 10
    // pixels per mm.
    EXPECT_DOUBLE_EQ(w->Scales().X, 110 / w->Results().MaxAberration);
    EXPECT_DOUBLE_EQ(w->Scales().Y, 10);
    bool onEdge = false;
    for (const TWavelengthCurve& c : w->Results().Curves)
        for (const TCurveSample& k : c.Samples) {
            // The pixel is rounded as a whole number from the axis, as screen positions are. The
            // largest value may have either sign, so both edges count: 470 - 110 = 360 and 470 +
            // 110 = 580.
            const int x = RoundPixel(k.Value * w->Scales().X) + 470;
            onEdge = onEdge || x == 360 || x == 580;
        }
    EXPECT_TRUE(onEdge);
    // Dashes by list index: 656.3 nm solid, 587.6 nm dashed, 486.1 nm dotted;
    // 21 rows of three columns.
    EXPECT_TRUE(Logged("Pen " + ColorText(Curve(1).Color) + " Dash 1 Copy"));
    EXPECT_TRUE(Logged("Pen " + ColorText(Curve(2).Color) + " Dot 1 Copy"));
    // Twenty-one zones are joined by 20 lines per curve; the other 5 belong to the rest of the
    // picture.
    EXPECT_EQ(Count("Line "), 5u + 3u * 20u);
    // The third column holds one heading and 21 zones.
    EXPECT_EQ(Count("TextOut 245,"), 22u);
    EXPECT_TRUE(Logged("TextOut 155,170   0.00"));
}

TEST_F(SphAberr, TheTableListsThreeWavelengthsTheTextsAll)
{
    Cfg.ShowTable = true;
    Open(SphericalMirror(200, 40, {0.45, 0.5, 0.55, 0.6}));
    EXPECT_EQ(w->Results().Curves.size(), 4u);
    // The table's columns are 45 pixels apart, at 155, 200 and 245, so a fourth would start at
    // 290.
    EXPECT_EQ(Count("TextOut 290,"), 0u);  // no fourth column
    EXPECT_EQ(Count("TextOut 245,"), 22u);
    const std::string text = w->BuildTextTable();
    EXPECT_NE(text.find("Height [mm]    450.00 nm         500.00 nm         550.00 nm         600.00 nm         \r\n"),
              std::string::npos);
    EXPECT_EQ(w->CsvLines()[2], "Height [mm] ; 450.00 nm ; 500.00 nm ; 550.00 nm ; 600.00 nm ; ");
    Cfg.ShowTable = false;
    w->Command(C::Update);
    EXPECT_FALSE(Logged("TextOut 115,145 Lambda"));
}

TEST_F(SphAberr, BlackBackgroundRepaintsTheStoredZones)
{
    Open(SphericalMirror(200, 40));
    // The value is copied because the Update at the end replaces the results.
    const float rim = Curve().Samples[20].Value;
    const std::vector<std::string> before = Log();
    // The design changes; the repaint shows what was computed.
    global->Surfaces.GetItem(1)->Radius = -300;
    w->Command(C::BlackBackground);
    EXPECT_EQ(Curve().Samples[20].Value, rim);
    EXPECT_TRUE(Cfg.BlackBkgr);
    EXPECT_NE(Log(), before);
    Cfg.BlackBkgr = false;
    w->Command(C::BlackBackground);
    EXPECT_EQ(Log(), before);  // the same picture again
    w->Command(C::Update);
    // Update computes anew from the changed radius: the rim's shift is now about 0.33 mm instead
    // of 0.50 mm.
    EXPECT_NEAR(Curve().Samples[20].Value, MirrorLA(300, 20), 2e-7);
}

TEST_F(SphAberr, WithoutScaleThePaintingEndsAfterThePlotFrame)
{
    auto mirror = SphericalMirror(200, 40);
    mirror->Wavelengths.GetItem(0)->Active = 0;
    Cfg.ShowDlg = true;  // the dialog's choice: no wavelength
    Open(std::move(mirror));
    // With no active wavelength there is no curve and so no largest aberration to scale by. The
    // plot frame is drawn before the scale is needed; the table's frame comes after it and stays
    // away.
    EXPECT_TRUE(w->Results().Curves.empty());
    EXPECT_TRUE(Logged("Rectangle 300,55 626,391"));
    EXPECT_FALSE(Logged("Rectangle 100,55 301,391"));
    EXPECT_THROW(w->Command(C::BlackBackground), EZeroDivide);

    // A fixed scale of 0 leads to the same early end without going through the largest aberration.
    Cfg.UseMaxAberr = false;
    Cfg.SphScale = 0;
    w->Command(C::Update);
    EXPECT_FALSE(Logged("Rectangle 100,55 301,391"));
}

TEST_F(SphAberr, TextViewAndCsvFile)
{
    Cfg.StampDateTime = true;
    Open(SphericalMirror(200, 40));
    w->Command(C::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, "Spherical Aberration");
    const std::vector<std::string> lines = SplitToList(host.TextWindows[0].second, "\r\n");
    // Six heading lines, 21 zones, a blank line and the date line make 29, so the zones are at 6
    // to 26.
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "Spherical Aberration Data");
    EXPECT_EQ(lines[1], "Spherical Mirror");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Back Focal Length   BFL = -100.00");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "Height [mm]    550.00 nm         ");
    EXPECT_EQ(lines[6], "  0.00        0.00000000");
    EXPECT_EQ(lines[26], " 20.00   " + FormatReal(15, 8, Curve().Samples[20].Value));
    EXPECT_EQ(lines[27], "");
    // The date changes from run to run, so its label and the file name are checked and the date
    // itself is not.
    EXPECT_EQ(lines[28].rfind("Date: ", 0), 0u);
    EXPECT_NE(lines[28].find(" File: TEST.DSG"), std::string::npos);

    Cfg.ExportPath = MakeTempFolder();
    const std::string file = Cfg.ExportPath + "sph.csv";
    // The file dialog's answer must be in place before the command asks for it.
    TestUi().FileNames = {file};
    w->Command(C::ExportToExcel);
    // Binary mode keeps each \r\n as written, so the comparison covers the line ends too.
    std::ifstream f(file, std::ios::binary);
    const std::string csv(std::istreambuf_iterator<char>(f), {});
    std::string expected = "Spherical Mirror, File: [TEST.DSG]\r\n\r\nHeight [mm] ; 550.00 nm ; \r\n";
    for (const TCurveSample& k : Curve().Samples)
        expected += FloatToStrGeneral(k.Arg) + " ; " + FloatToStrGeneral(k.Value) + " ; \r\n";
    EXPECT_EQ(csv, expected);
    // The expected text above is built from the window's own samples; this line ties the rim zone
    // to the mirror's known shift of 0.50 mm.
    EXPECT_NE(csv.find("\r\n20 ; 0.50"), std::string::npos);
}

TEST_F(SphAberr, TheReadOutInTheCurveBox)
{
    Cfg.UseMaxAberr = false;
    Cfg.SphScale = 1;
    Cfg.SphScaleUnit = 1;
    Open(SphericalMirror(200, 40));
    w->MouseMove(525, 225);  // 55 pixels of 110 per mm, 125 of 12.5 per mm
    EXPECT_EQ(host.LastCaption(), " Spherical Aberration 1    LA=0.5000 [mm]   H=10.00 [mm]");
    // The box begins at x 360, so one pixel further left the caption loses its values.
    w->MouseMove(359, 225);
    EXPECT_EQ(host.LastCaption(), " Spherical Aberration 1");
    Cfg.SphScaleUnit = 0;
    Cfg.SphScale = 1000;
    w->Command(C::Update);
    // 1000 microns is the same scale as 1 mm, so 55 pixels left of the axis are again half a
    // millimetre, now shown in microns with one decimal. The height is (350 - 100) / 12.5 = 20 mm.
    w->MouseMove(415, 100);
    EXPECT_EQ(host.LastCaption(), " Spherical Aberration 1    LA=-500.0 [mc]   H=20.00 [mm]");
}

TEST_F(SphAberr, KeysChangeTheSettingsAndCompute)
{
    Open(SphericalMirror(200, 40));
    struct TCase {
        TPlotKey Key;
        uint8_t Unit;
        float Scale;
        bool Dashes, ByMax;
        uint8_t UnitAfter;
        float ScaleAfter;
        bool DashesAfter, ByMaxAfter;
    };
    // A step is 5 in microns and 0.05 in mm, and Left does not go below one step: 5 stays 5, and
    // the smaller 3 is raised to 5. Back keeps the length and changes its unit, so 0.2 mm becomes
    // 200 microns.
    const TCase cases[] = {
        {TPlotKey::Home, 0, 20, true, false, 1, 1, false, true},
        {TPlotKey::Right, 0, 20, false, true, 0, 25, false, true},
        {TPlotKey::Right, 1, 0.2f, false, true, 1, 0.25f, false, true},
        {TPlotKey::Left, 0, 20, false, true, 0, 15, false, true},
        {TPlotKey::Left, 0, 5, false, true, 0, 5, false, true},
        {TPlotKey::Left, 0, 3, false, true, 0, 5, false, true},
        {TPlotKey::Left, 1, 0.2f, false, true, 1, 0.15f, false, true},
        {TPlotKey::Left, 1, 0.05f, false, true, 1, 0.05f, false, true},
        {TPlotKey::Left, 1, 0.01f, false, true, 1, 0.05f, false, true},
        {TPlotKey::Insert, 1, 1, false, true, 1, 1, true, true},
        {TPlotKey::Delete, 1, 1, true, true, 1, 1, false, true},
        {TPlotKey::Back, 1, 0.2f, false, true, 0, 200, false, true},
        {TPlotKey::Back, 0, 200, false, true, 1, 0.2f, false, true},
        {TPlotKey::Space, 1, 1, false, true, 1, 1, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Key));
        Cfg.SphScaleUnit = c.Unit;
        Cfg.SphScale = c.Scale;
        Cfg.UseDashes = c.Dashes;
        Cfg.UseMaxAberr = c.ByMax;
        // The count is taken anew for each key, so each must compute and paint exactly once, even
        // where the scale stays the same.
        const int paints = host.Paints;
        w->KeyDown(c.Key);
        EXPECT_EQ(host.Paints, paints + 1);
        EXPECT_EQ(Cfg.SphScaleUnit, c.UnitAfter);
        EXPECT_FLOAT_EQ(Cfg.SphScale, c.ScaleAfter);
        EXPECT_EQ(Cfg.UseDashes, c.DashesAfter);
        EXPECT_EQ(Cfg.UseMaxAberr, c.ByMaxAfter);
    }
    const int paints = host.Paints;
    w->KeyDown(TPlotKey::Up);  // not one of its keys
    EXPECT_EQ(host.Paints, paints);
    w->Command(C::KeyPreview);
    const std::string rule(43, '_');
    const char* keys[] = {"Escape    ->  Close window", "Home      ->  Restore default",
                          "Right     ->  Increase Scale Factor", "Left      ->  Decrease Scale Factor",
                          "Ins       ->  Use Dashes On", "Del       ->  Use Dashes off",
                          "Back      ->  Change Scale Unit mm/mc", "Space Bar ->  Scale by Max Aberration"};
    std::string expected = rule + "\r\n";
    // Each text is padded to the 43 characters of the rule. The difference is unsigned, so no text
    // in the list may be longer than that.
    for (const char* k : keys) expected += k + std::string(43 - std::string(k).size(), ' ') + "\r\n";
    EXPECT_EQ(host.KeyText, expected + rule + "\r\n");
    w->KeyDown(TPlotKey::Escape);
    EXPECT_TRUE(host.Closed);
    // The count is still that from before Up, so the unused key, the key list and Escape all leave
    // the picture alone.
    EXPECT_EQ(host.Paints, paints);
}

TEST_F(SphAberr, ItsRowOfTheDescriptorTable)
{
    const TWindowDescriptor& d = WindowDescriptorOf("TFrmSphAberr");
    EXPECT_EQ(d.Caption, " Spherical Aberration");
    EXPECT_EQ(d.Style, TFrameStyle::Canvas);
    EXPECT_EQ(d.RefreshMessage, 1025);
    EXPECT_EQ(d.SelectionSlot, SphAberrSlot);
    EXPECT_EQ(d.SettingsBlock, "TSphAberrRec");
    EXPECT_EQ(d.DialogCaption, "Spherical Aberration Settings");
    EXPECT_TRUE(d.HasCopyRoutine);
    EXPECT_EQ(DescriptorMenu(d)[1].ShortCut, "Ctrl+S");
    Open(SphericalMirror(200, 40));
    // The number is the refresh message of the descriptor row checked above; receiving it adds one
    // paint to the one from Open.
    w->RefreshMessage(1025);
    EXPECT_EQ(host.Paints, 2);
}

}  // namespace
