// Maksutov's and Texereau's zonal reduction and their windows: the profile
// of the example series against a hand integration, flat readings, rows
// passed over, the two scales (Texereau's rounds a fixed one up), the
// peak-to-valley values, the keys, the text and CSV exports and the menus.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/KeyTable.h"
#include "analysis/frame/RefreshRouting.h"
#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "core/Settings.h"
#include "mirrortest/ReductionPictures.h"
#include "mirrortest/ZonalProfileWindow.h"
#include "optics/common/MirrorSeries.h"
#include "optics/plots/PlotHelpers.h"
#include "support/ScriptedUiServices.h"

namespace {

using namespace reductionpicture;

// Checks the Maksutov and Texereau zonal profiles from the computed numbers up to the drawn
// windows, keys and exports. Each fixture test starts from the example series with automatic
// scales and the limit lines off, changes readings or settings in the global Cfg and Globals, and
// then computes the profiles directly or through a window. The windows draw into a recording
// canvas, so a test looks for texts and lines at given places. A change made after opening a
// window shows only once a redraw, key or command follows it.
class ZonalProfile : public ::testing::Test {
protected:
    TReductionScene scene;
    // A reference into scene, so scene has to be declared first.
    TFrameTestHost& host = scene.Host;

    void SetUp() override
    {
        // The series and settings are global and outlast a test, so they are set again before each
        // one.
        UseExampleSeries();
        // Zero stands for the automatic scale, which follows the largest error; any other value
        // used here is a fixed scale in waves.
        Cfg.MMRPScale = Cfg.TMRPScale = 0;
        Globals.MMRPShowLimit = Globals.TMRPShowLimit = false;
    }
    template <class W>
    std::unique_ptr<W> Open()
    {
        return scene.Open<W>();
    }
    const RecordingCanvas& Picture() const { return scene.Picture(); }
};

TEST_F(ZonalProfile, TheExampleIsIntegratedOverAllFiveZones)
{
    const TMirrorSpec m = CurrentMirror();
    ComputeZonalProfiles(m);
    const TSerieRec& s = Globals.Series[2];
    // By hand: slopes -z (z^2 / 4800 - m) / (2400^2 * 555e-6), trapezoids from the centre.
    double profile = 0, zone = 0, slope = 0;
    // Starts from slope 0 at the centre. Row 1 has z = 45 and reading 0.40: 45^2 / 4800 =
    // 0.421875, the difference 0.021875 times -45 over 3196.8 gives a slope of -0.000308, and half
    // of 45 times that is a profile of about -0.0069 wave.
    for (size_t i = 1; i <= 5; ++i) {
        const double z = s.Zone[i], si = -z * (z * z / 4800 - s.Reading[i]) / (2400.0 * 2400 * 555e-6);
        profile += (z - zone) * (si + slope) / 2;
        EXPECT_NEAR(s.Profile[i], profile, 1e-9) << i;
        zone = z;
        slope = si;
    }
    // The first trapezoid starts with slope 0, so it is a triangle: half the zone times the slope
    // there.
    EXPECT_NEAR(s.Profile[1], 45 * ZonalSlope(m, 45, 0.40) / 2, 1e-12);
    const TProfileRange r = ZonalProfileRange(s);
    EXPECT_EQ(r.Ptv(), std::fabs(r.Min) + std::fabs(r.Max));
    EXPECT_GT(r.Ptv(), 0.01);
}

TEST_F(ZonalProfile, RowsWithoutAZoneArePassedOverAndLeaveNoTrace)
{
    const TMirrorSpec m = CurrentMirror();
    ComputeZonalProfiles(m);
    // A copy, not a reference, because the same record is changed and computed again below.
    const TSerieRec before = Globals.Series[1];
    // An empty row between filled ones: the next row steps from the one before it.
    TSerieRec& s = Globals.Series[1];
    // Runs from the last row down, so each row is copied before it is overwritten: old rows 3 to 5
    // become rows 4 to 6.
    for (size_t i = 6; i > 3; --i) {
        s.Zone[i] = s.Zone[i - 1];
        s.Reading[i] = s.Reading[i - 1];
    }
    s.Zone[3] = 0;
    // A reading far from the others, so that the row would visibly shift the later profiles if it
    // were counted.
    s.Reading[3] = 7;
    ComputeZonalProfiles(m);
    EXPECT_DOUBLE_EQ(s.Profile[4], before.Profile[3]);
    EXPECT_DOUBLE_EQ(s.Profile[6], before.Profile[5]);
    EXPECT_DOUBLE_EQ(ZonalProfileRange(s).Ptv(), ZonalProfileRange(before).Ptv());

    // Ten rows, then the series cleared and five rows loaded: the old rows'
    // profiles stay in the field but count nowhere.
    ClearAllSeries();
    TSerieRec& t = Globals.Series[1];
    t.Show = 1;
    for (size_t i = 1; i <= 10; ++i) {
        t.Zone[i] = 10.0 * static_cast<double>(i);
        // The first five rows have the theoretical reading and hence no slope; the 30 in rows 6 to
        // 10 makes their profiles clearly nonzero.
        t.Reading[i] = i > 5 ? 30 : TheoreticalReading(m, t.Zone[i]);
    }
    ComputeZonalProfiles(m);
    ClearSerie(1);
    t.Show = 1;
    for (size_t i = 1; i <= 5; ++i) {
        t.Zone[i] = 10.0 * static_cast<double>(i);
        t.Reading[i] = TheoreticalReading(m, t.Zone[i]);
    }
    ComputeZonalProfiles(m);
    // Proves that an old value really is left in row 8; otherwise the zero range on the next line
    // would show nothing.
    EXPECT_NE(t.Profile[8], 0);
    EXPECT_EQ(ZonalProfileRange(t).Ptv(), 0);
    // A flat profile still gives a usable scale; the pixels per wave come from a division by it,
    // so it must not be zero.
    EXPECT_EQ(MaksutovProfileScale(0), 0.25);
    EXPECT_EQ(TexereauProfileScale(0), 0.25);
}

TEST_F(ZonalProfile, TheMaksutovWindowShowsThePeakToValleyAndItsScale)
{
    auto w = Open<TMaksutovMirrorProfil>();
    // Readings equal to the theoretical ones: zeros and "0.000".
    TSerieRec& s = Globals.Series[1];
    const TMirrorSpec m = CurrentMirror();
    // Only series 1 becomes flat; series 2 keeps its example readings and alone decides the
    // automatic scale checked below.
    for (size_t i = 1; i <= 5; ++i) s.Reading[i] = TheoreticalReading(m, s.Zone[i]);
    w->Redraw();
    EXPECT_TRUE(HasText(Picture(), InfoArea, " 0.000", 600, 65, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "Surface Error [wave]", 350, 75, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "PTV", 610, 75, 6));
    // A zero error lies at height 210, the middle of the plot. Across, 6.4 units go to a
    // millimetre of zone, so 45 mm is at 288.
    EXPECT_TRUE(HasLevelLine(Picture(), TReductionWindow::PlotUnit(6.4 * 45), TReductionWindow::PlotUnit(6.4 * 64), 210));
    const TSerieRec& e = Globals.Series[2];
    EXPECT_TRUE(HasText(Picture(), InfoArea, FormatReal(6, 3, ZonalProfileRange(e).Ptv()), 600, 55, 6));
    EXPECT_TRUE(HasText(Picture(), TitleArea, "Mirror Real Profile by Maksutov", 50, 3.5, 3));
    // The polyline of series 2 through its zone points, with its squares.
    const double ky = w->Axes()->Ky;
    const auto y = [&](size_t i) { return TReductionWindow::PlotUnit(ky * e.Profile[i] + 210); };
    EXPECT_TRUE(HasPlotLine(Picture(), TReductionWindow::PlotUnit(6.4 * 90), y(4), TReductionWindow::PlotUnit(6.4 * 98), y(5)));
    // Scale() is the full height of the plot, hence twice the largest error to either side. The
    // 0.01 keeps a nearly flat profile from being blown up without end.
    EXPECT_EQ(w->Scale(), NiceScaleValue(2 * std::max(0.01, std::max(-ZonalProfileRange(e).Min, ZonalProfileRange(e).Max))));

    // A fixed scale is the plot's half height as it stands; the limit lines from 0.252 on.
    Globals.MMRPShowLimit = true;
    // Only the first entry names std::pair; the list's type is deduced from it, and the bare
    // braces after it follow.
    for (const auto& [scale, lines] : {std::pair{0.5f, true}, {0.3f, true}, {0.25f, false}}) {
        Cfg.MMRPScale = scale;
        w->Redraw();
        EXPECT_DOUBLE_EQ(w->Scale(), 2.0 * scale);
        EXPECT_TRUE(HasText(Picture(), LabelArea, FormatReal(5, 3, scale), 50, 360, 5)) << scale;
        // A quarter wave in plot units: 105 at scale 0.5, 175 at 0.3 and 210 at 0.25. The last
        // would put the line on the very edge of the plot, and there the text replaces it.
        const int d = TReductionWindow::PlotUnit(420 / (2.0 * scale) * 0.25);
        EXPECT_EQ(HasLevelLine(Picture(), 0, 640, 210 - d), lines) << scale;
        EXPECT_EQ(HasText(Picture(), InfoArea, "Diffraction Limit out of scale", 350, 5, 6), !lines) << scale;
    }
}

TEST_F(ZonalProfile, PointsOffTheScaleLeaveNoSquaresOnTheTextsBelow)
{
    // Series 1 of the example runs far below a fixed scale of 0.3 wave.
    auto w = Open<TMaksutovMirrorProfil>();
    Cfg.MMRPUseSymbols = true;
    Cfg.MMRPScale = 0.3f;
    w->Redraw();
    int squares = 0;
    for (const std::string& l : Picture().Log) {
        int left = 0, top = 0, right = 0, bottom = 0;
        // Other log entries do not give all four numbers and are passed over.
        if (std::sscanf(l.c_str(), "Rectangle %d,%d %d,%d", &left, &top, &right, &bottom) != 4) continue;
        if (right - left > 10) continue;  // the panels' backgrounds
        ++squares;
        // Heights count downwards, so top is held against the upper edge of the plot and bottom
        // against the lower one, with 5 pixels to spare for a square centred on the edge.
        EXPECT_GE(top, 0.1 * 385 - 5) << l;
        EXPECT_LE(bottom, 0.75 * 385 + 5) << l;
    }
    // Without this the test would also pass if no square had been drawn at all.
    EXPECT_GT(squares, 0);
}

TEST_F(ZonalProfile, TheTexereauWindowRoundsItsScaleAndShowsNoPeakToValley)
{
    auto w = Open<TTexereauMirrorProfil>();
    Cfg.TMRPScale = 0.3f;
    w->Redraw();
    // Maksutov's window would keep 2 x 0.3 = 0.6. Here the doubled value is rounded up to 1, so
    // the label below reads 0.500 and not 0.300.
    EXPECT_EQ(w->Scale(), 1);  // NiceScaleValue(0.6)
    EXPECT_TRUE(HasText(Picture(), LabelArea, FormatReal(5, 3, 0.5), 50, 360, 5));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "Serie 2:", 350, 55, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "End Figuring", 435, 55, 6));
    EXPECT_FALSE(HasText(Picture(), InfoArea, "PTV", 610, 75, 6));
    EXPECT_FALSE(HasText(Picture(), InfoArea, FormatReal(6, 3, ZonalProfileRange(Globals.Series[2]).Ptv()), 600, 55, 6));
    EXPECT_TRUE(HasText(Picture(), TitleArea, "Mirror Real Profile by Texereau", 50, 3.5, 3));
    // Its profiles are Maksutov's.
    auto maksutov = Open<TMaksutovMirrorProfil>();
    Cfg.MMRPScale = 0.5f;
    Cfg.TMRPScale = 0.5f;
    // The order of the two commands fixes the order of the text windows: index 0 is Maksutov's,
    // index 1 Texereau's.
    maksutov->Command(TFrameCommand::ShowAsText);
    w->Command(TFrameCommand::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 2u);
    // Drops the heading, which names the method and so differs. If the words are missing, substr
    // throws and the test fails.
    const auto tail = [](const std::string& t) { return t.substr(t.find("Surface Error")); };
    EXPECT_EQ(tail(host.TextWindows[0].second), tail(host.TextWindows[1].second));
    EXPECT_EQ(host.TextWindows[1].first, " Mirror Real Profile by Texereau");
}

TEST_F(ZonalProfile, KeysOfTheTwoWindows)
{
    auto maksutov = Open<TMaksutovMirrorProfil>();
    const struct {
        TPlotKey Key;
        // The arrows step by 0.025 and stop at 0.05. From the automatic 0, Down would give -0.025
        // and so lands on 0.05 as well. Space leaves the scale alone, and Home goes back to
        // automatic.
        float Before, After;
    } cases[] = {{TPlotKey::Up, 0.5f, 0.525f}, {TPlotKey::Down, 0.3f, 0.275f}, {TPlotKey::Down, 0.05f, 0.05f},
                 {TPlotKey::Down, 0.0f, 0.05f}, {TPlotKey::Space, 0.3f, 0.3f}, {TPlotKey::Home, 0.3f, 0}};
    for (const auto& c : cases) {
        Cfg.MMRPScale = c.Before;
        const int paints = host.Paints;
        maksutov->KeyDown(c.Key);
        EXPECT_FLOAT_EQ(Cfg.MMRPScale, c.After) << static_cast<int>(c.Key) << " " << c.Before;
        // One drawing for each key, even where the scale stays as it was.
        EXPECT_EQ(host.Paints - paints, 1);
    }
    auto texereau = Open<TTexereauMirrorProfil>();
    Cfg.TMRPScale = 0.3f;
    Cfg.TMRPShowGrid = false;
    // In this window none of these three keys moves the scale, yet each still draws once.
    for (const TPlotKey key : {TPlotKey::Up, TPlotKey::Down, TPlotKey::Space}) {
        const int paints = host.Paints;
        texereau->KeyDown(key);
        EXPECT_FLOAT_EQ(Cfg.TMRPScale, 0.3f);
        EXPECT_EQ(host.Paints - paints, 1);
    }
    texereau->KeyDown(TPlotKey::Insert);
    EXPECT_TRUE(Cfg.TMRPShowGrid);
    texereau->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.TMRPScale, 0);
    // Insert has just turned the grid on, so it is Home that turns it off.
    EXPECT_FALSE(Cfg.TMRPShowGrid);
    EXPECT_TRUE(Globals.TMRPShowLimit);
}

TEST_F(ZonalProfile, TheTextAndCsvListTheProfilesAtTheZonesOfSeries1)
{
    // Series 3, hidden, with data in rows 1 and 2 only: listed, empty where it has no zone.
    TSerieRec& third = Globals.Series[3];
    third.Caption = "Short";
    third.Zone[1] = 45;
    third.Reading[1] = 0.42;
    third.Zone[2] = 64;
    third.Reading[2] = 0.85;
    auto w = Open<TMaksutovMirrorProfil>();
    w->Command(TFrameCommand::ShowAsText);
    // References, so the expected rows below use the profiles as computed for the window.
    const TSerieRec &a = Globals.Series[1], &b = Globals.Series[2];
    std::string rows;
    for (size_t i = 1; i <= 5; ++i)
        rows += FormatReal(6, 2, a.Zone[i]) + "   " + FormatReal(6, 3, a.Profile[i]) + "   " +
                FormatReal(6, 3, b.Profile[i]) + "   " +
                (i <= 2 ? FormatReal(6, 3, third.Profile[i]) : std::string(6, ' ')) + "   \r\n";
    // Compared whole, so every space and line end counts. at(0) throws if no text window came up.
    EXPECT_EQ(host.TextWindows.at(0).second,
              "Mirror Real Profile by Maksutov\r\n\r\n"
              "Mirror Diameter     Diam =  200.000\r\n"
              "Mirror Focal Length F    = 1200.000\r\n"
              "Mirror Eccentricity E\xB2   =    1.000\r\n"
              "Source Wavelength   WL   =   555.00 nm\r\n"
              "Source Type         Src  =   Moving\r\n\r\n"
              "Surface Error [wave]\r\n"
              "Zone[mm] Serie 1  Serie 2  Serie 3  \r\n" +
                  rows + "\r\n*** All Lengths are in [mm]\r\n\r\n");

    const std::string file = GetProgramFolder() + "zonal.csv";
    // The scripted answer to the question for a file name; it has to be in place before the
    // command runs.
    TestUi().FileNames = {file};
    w->Command(TFrameCommand::ExportToExcel);
    // Binary, so that the line ends arrive as the \r\n that was written.
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string expected = "Surface Error [wave]\r\nZone [mm];Serie 1;Serie 2;Serie 3;\r\n";
    for (size_t i = 1; i <= 5; ++i)
        expected += FormatReal(6, 2, a.Zone[i]) + ";" + FormatReal(6, 3, a.Profile[i]) + ";" +
                    FormatReal(6, 3, b.Profile[i]) + ";" + (i <= 2 ? FormatReal(6, 3, third.Profile[i]) : "") + ";\r\n";
    // Has to stop the test here: with a shorter file the unsigned subtraction below would wrap
    // round.
    ASSERT_GE(csv.size(), expected.size());
    EXPECT_EQ(csv.substr(csv.size() - expected.size()), expected);
    // Only the start and the end of the file are compared; the mirror data between them is left
    // unchecked.
    EXPECT_EQ(csv.rfind("Mirror Real Profile by Maksutov\r\n\r\n", 0), 0u);

    // Without data in series 1 the table has no rows.
    ClearSerie(1);
    w->Command(TFrameCommand::ShowAsText);
    // Series 1 loses its column too, and since its zones make the rows, the heading is followed
    // directly by the closing note, although series 2 and 3 still have data.
    EXPECT_NE(host.TextWindows.back().second.find("Zone[mm] Serie 2  Serie 3  \r\n\r\n*** All"), std::string::npos);
}

TEST(ZonalProfileWindows, CaptionsMenusAndRefreshMessages)
{
    const struct {
        const char* Class;
        const char* Caption;
        int Message;
    } rows[] = {{"TFrmMaksutovMirrorProfil", " Mirror Real Profile by Maksutov", WmUser + 0x3C},
                {"TFrmTexereauMirrorProfil", " Mirror Real Profile by Texereau", WmUser + 0x3D}};
    for (const auto& r : rows) {
        const TWindowDescriptor& d = WindowDescriptorOf(r.Class);
        EXPECT_EQ(d.Caption, r.Caption);
        EXPECT_EQ(d.RefreshMessage, r.Message);
        EXPECT_FALSE(d.DesignCopy);
        std::vector<std::string> items;
        for (const TFrameMenuItem& i : DescriptorMenu(d))
            if (i.Name == "MiSettings" || i.Name == "MiSaveGraphicAs") items.push_back(i.Caption + " " + i.ShortCut);
        // Compares the order as well: the settings entry comes before the graphic one.
        EXPECT_EQ(items, (std::vector<std::string>{"&Settings... Ctrl+I", "Save Graphic &As... Ctrl+G"})) << r.Class;
        // Both windows must give the same key table as the Sinnott profile window, so a change to
        // the keys of one has to be made in all three.
        EXPECT_EQ(BuildKeyTable(d.Keys), BuildKeyTable(WindowDescriptorOf("TFrmSinnottMirrorProfil").Keys));
    }
}

}  // namespace
