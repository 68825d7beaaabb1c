// The Sinnott mirror profile window on the frame, drawn on a recording
// canvas from the shared mirror data: the profiles and their numbers in the
// picture (a flat profile for the readings of a perfect mirror, the
// example series), the scale and the diffraction limit, a series without a
// fit and mirror data that cannot be reduced, the keys, the refresh
// message, the read-out, the text and CSV exports and the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/KeyTable.h"
#include "analysis/frame/RefreshRouting.h"
#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "core/Settings.h"
#include "mirrortest/ReductionPictures.h"
#include "mirrortest/SinnottMirrorProfil.h"
#include "optics/common/MirrorSeries.h"
#include "optics/plots/CurveGrid.h"
#include "support/ScriptedUiServices.h"

namespace {

using namespace reductionpicture;

// Drives the profile window through a scripted host and checks what it leaves behind. Set-up puts
// the example series into the shared data before the window is opened. A test then changes Cfg or
// Globals, causes a redraw by call, key or message, and compares the window's results, the strokes
// and texts recorded on the canvas, the caption and the exports with values it works out itself.
// The settings are shared, so a test must set them before the redraw that is to show them. The
// window is declared after the scene and so is destroyed before it.
class SinnottWindow : public ::testing::Test {
protected:
    TReductionScene scene;
    TFrameTestHost& host = scene.Host;
    std::unique_ptr<TSinnottMirrorProfil> w;

    void SetUp() override
    {
        UseExampleSeries();
        Globals.SMRPTitle = "Test mirror";
        w = scene.Open<TSinnottMirrorProfil>();
    }
    const RecordingCanvas& Picture() const { return scene.Picture(); }
    // Series 1 holds the readings a perfect paraboloid gives, alone.
    static void PerfectSerie()
    {
        // The example series must go first, or their larger heights would take part in the
        // automatic scale and add rows to the information area.
        ClearAllSeries();
        TSerieRec& s = Globals.Series[1];
        s.Caption = "Perfect";
        s.Show = 1;
        // The readings are computed for the mirror now in the settings, the same one the window
        // reduces them with. A later change of the mirror settings would give a profile that is no
        // longer flat.
        const TMirrorSpec m = CurrentMirror();
        for (size_t i = 1; i <= 5; ++i) {
            s.Zone[i] = 20.0 * static_cast<double>(i);
            s.Reading[i] = TheoreticalReading(m, s.Zone[i]);
        }
    }
};

TEST_F(SinnottWindow, TheReadingsOfAPerfectMirrorDrawAFlatProfile)
{
    // The window was opened with the example series, so the new data need a redraw before the
    // results and the picture are read.
    PerfectSerie();
    w->Redraw();
    const TSinnottMirrorProfil::TSerieResult& r = w->Result(1);
    ASSERT_TRUE(r.Shown && r.Fit.Fitted());
    // The row of series n lies at y = 75 - 10 n, here 65. Its columns are the name at 350, the
    // caption at 435, then RMS at 600, peak-to-valley at 700 and Strehl ratio at 800.
    EXPECT_TRUE(HasText(Picture(), InfoArea, "Serie 1:", 350, 65, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "Perfect", 435, 65, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "0.000", 600, 65, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "0.000", 700, 65, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "1.000", 800, 65, 6));
    // The curve runs along the centre line, and the scale is the smallest step.
    EXPECT_EQ(w->Scale(), 0.25);
    // The 640 plot units of the width stand for a 100 mm zone radius, so 0.1 mm is 0.64 units. A
    // level stroke that far from the axis at y 210, half of 420, is a height of zero.
    EXPECT_TRUE(HasLevelLine(Picture(), 0, TReductionWindow::PlotUnit(640.0 / 100 * 0.1), 210));
    // The scale is the full height of the plot in waves, so the end labels are half of it: 0.25
    // gives +0.125 at the top and -0.125 at the bottom.
    EXPECT_TRUE(HasText(Picture(), LabelArea, FormatReal(5, 3, 0.125), 50, 360, 5));
    EXPECT_TRUE(HasText(Picture(), LabelArea, FormatReal(5, 3, -0.125), 45, 30, 5));
}

TEST_F(SinnottWindow, TheExampleSeriesAreFittedFromTheirFirstFourZones)
{
    w->Redraw();
    for (int n : {1, 2}) {
        const TSinnottMirrorProfil::TSerieResult& r = w->Result(n);
        ASSERT_TRUE(r.Shown && r.Fit.Fitted()) << n;
        // Row 5 (98 mm) takes no part: another reading there fits the same.
        TSerieRec other = Globals.Series[static_cast<size_t>(n)];
        // The change is made to a copy, so the shared series and the window's result stay as they
        // were. The two fits can be compared for exact equality because the same four rows go
        // through the same arithmetic.
        other.Reading[5] += 1;
        const TSinnottFit again = FitProfile(CurrentMirror(), other);
        EXPECT_EQ(again.A3, r.Fit.A3);
        EXPECT_EQ(again.C, r.Fit.C);
        const double y = 75 - 10 * n;
        EXPECT_TRUE(HasText(Picture(), InfoArea, FormatReal(5, 3, r.Statistics.Rms), 600, y, 6));
        EXPECT_TRUE(HasText(Picture(), InfoArea, FormatReal(5, 3, r.Statistics.Ptv), 700, y, 6));
        EXPECT_TRUE(HasText(Picture(), InfoArea, FormatReal(5, 3, r.Statistics.Strehl), 800, y, 6));
        // The example mirrors have a real error. Without this bound, a fit that came out flat
        // would also pass the comparisons above.
        EXPECT_GT(r.Statistics.Ptv, 0.01);
    }
    EXPECT_FALSE(w->Result(3).Shown);
    EXPECT_FALSE(HasText(Picture(), InfoArea, "Serie 3:", 350, 45, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "Test mirror", 10, 85, 7));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "Source Type          : Moving", 10, 25, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "Radius of Curvature  :  2400.00", 10, 55, 6));
    EXPECT_TRUE(HasText(Picture(), LabelArea, "Surface Error [wave]", 25, 125, 5.5, 1));
}

TEST_F(SinnottWindow, TheScaleSettingAndTheDiffractionLimit)
{
    Globals.SMRPShowLimit = true;
    const struct {
        float Scale;
        bool Lines, OutOfScale;
    } cases[] = {{0, false, true}, {0.25f, false, true}, {0.5f, true, false}, {1, true, false}};
    // A positive setting s means +-s waves, a full height of 2 s; zero leaves the choice to the
    // window. The limit lies 0.25 wave either side of the centre line. With s = 0.5 the height is
    // 1 wave and the lines are 420 / 1 x 0.25 = 105 units from y 210. With s = 0.25 they would be
    // 210 units away, on the very edge of the plot, and this already counts as out of scale.
    for (const auto& c : cases) {
        Cfg.SMRPScale = c.Scale;
        w->Redraw();
        // The automatic scale depends on the heights of the series, so it is read back from the
        // window and then used for the label and the line positions.
        const double full = c.Scale > 0 ? 2 * c.Scale : w->Scale();
        EXPECT_EQ(w->Scale(), full);
        EXPECT_TRUE(HasText(Picture(), LabelArea, FormatReal(5, 3, full / 2), 50, 360, 5)) << c.Scale;
        const int d = TReductionWindow::PlotUnit(420 / full * 0.25);
        EXPECT_EQ(HasLevelLine(Picture(), 0, 640, 210 - d) && HasLevelLine(Picture(), 0, 640, 210 + d), c.Lines)
            << c.Scale;
        EXPECT_EQ(HasText(Picture(), InfoArea, "Diffraction Limit out of scale", 350, 5, 6), c.OutOfScale) << c.Scale;
    }
    Globals.SMRPShowLimit = false;
    w->Redraw();
    EXPECT_FALSE(HasLevelLine(Picture(), 0, 640, 210 - 105));
}

TEST_F(SinnottWindow, ASeriesWithoutAFitIsLeftOutWithItsNote)
{
    // Two equal zones leave three different ones, too few for the four coefficients of the
    // polynomial. Series 1 must still be fitted beside it.
    Globals.Series[2].Zone[2] = Globals.Series[2].Zone[1];
    w->Redraw();
    EXPECT_TRUE(w->Result(1).Fit.Fitted());
    EXPECT_EQ(w->Result(2).Fit.Note, NeedsFourZonesNote);
    // The note stands in the row of series 2, y = 75 - 20 = 55, starting in the column where the
    // RMS error would be.
    EXPECT_TRUE(HasText(Picture(), InfoArea, NeedsFourZonesNote, 600, 55, 6));
    w->Command(TFrameCommand::ShowAsText);
    // In the text the note follows the heading directly, in place of the unit line and the rows of
    // heights.
    EXPECT_NE(host.TextWindows.back().second.find("Zone     Serie 2\r\n" + std::string(NeedsFourZonesNote) + "\r\n\r\n"),
              std::string::npos);
}

TEST_F(SinnottWindow, MirrorDataThatCannotBeReducedIsRefusedInThePicture)
{
    const struct {
        float TConfig::*Setting;
        const char* Message;
    } cases[] = {{&TConfig::D1, "The mirror diameter must be positive"},
                 {&TConfig::F1, "The focal length must be positive"},
                 {&TConfig::LambdaSrc, "The source wavelength must be positive"}};
    for (const auto& c : cases) {
        for (float bad : {0.0f, -10.0f}) {
            // Good data are loaded again in each round, so the message comes from the one setting
            // spoiled below and not from the round before.
            LoadExampleMirrorSeries();
            Cfg.LambdaSrc = 555;
            Cfg.*c.Setting = bad;
            ASSERT_NO_THROW(w->Redraw());
            // Refused data leave no axes, so code that uses them must test for a value first.
            EXPECT_FALSE(w->Axes().has_value());
            EXPECT_TRUE(HasText(Picture(), PlotArea, c.Message, 20, 210, 5.5)) << c.Message;
            w->Command(TFrameCommand::ShowAsText);
            EXPECT_NE(host.TextWindows.back().second.find(c.Message), std::string::npos);
        }
    }
}

TEST_F(SinnottWindow, KeysChangeTheSettingsAndRedraw)
{
    // Up takes 0.025 off the scale setting but stops at 0.05, so 0.05 stays and the automatic 0
    // becomes 0.05. Down adds 0.025, and Home returns to 0. Space leaves the setting alone yet
    // still redraws, while Left and PageUp do not even redraw.
    const struct {
        TPlotKey Key;
        float ScaleBefore, ScaleAfter;
        bool Redraws;
    } cases[] = {
        {TPlotKey::Up, 0.3f, 0.275f, true},   {TPlotKey::Up, 0.05f, 0.05f, true}, {TPlotKey::Up, 0.0f, 0.05f, true},
        {TPlotKey::Down, 0.3f, 0.325f, true}, {TPlotKey::Space, 0.3f, 0.3f, true}, {TPlotKey::Home, 0.3f, 0, true},
        {TPlotKey::Left, 0.3f, 0.3f, false},  {TPlotKey::PageUp, 0.3f, 0.3f, false},
    };
    for (const auto& c : cases) {
        Cfg.SMRPScale = c.ScaleBefore;
        const int paints = host.Paints;
        w->KeyDown(c.Key);
        EXPECT_FLOAT_EQ(Cfg.SMRPScale, c.ScaleAfter) << static_cast<int>(c.Key) << " " << c.ScaleBefore;
        EXPECT_EQ(host.Paints - paints, c.Redraws ? 1 : 0) << static_cast<int>(c.Key);
    }
    // These values differ from those Home is to restore, so its effect can be seen. Delete steps
    // the grid type round from 2 to 0 and then to 1, which leaves Home a type to reset as well.
    Cfg.SMRPShowGrid = false;
    Cfg.SMRPGridType = 2;
    Cfg.SMRPUseSymbols = false;
    Globals.SMRPShowLimit = false;
    w->KeyDown(TPlotKey::Insert);
    EXPECT_TRUE(Cfg.SMRPShowGrid);
    w->KeyDown(TPlotKey::Delete);
    EXPECT_EQ(Cfg.SMRPGridType, 0);
    w->KeyDown(TPlotKey::Delete);
    EXPECT_EQ(Cfg.SMRPGridType, 1);
    w->KeyDown(TPlotKey::Home);
    EXPECT_FALSE(Cfg.SMRPShowGrid);
    EXPECT_EQ(Cfg.SMRPGridType, 0);
    EXPECT_TRUE(Cfg.SMRPUseSymbols);
    EXPECT_TRUE(Globals.SMRPShowLimit);
    w->KeyDown(TPlotKey::Escape);
    EXPECT_TRUE(host.Closed);
}

TEST_F(SinnottWindow, TheGridFollowsItsSettings)
{
    Cfg.SMRPScale = 1;
    Cfg.SMRPShowGrid = true;
    Cfg.SMRPGridType = 1;
    Cfg.GridColor = 0x123456;
    w->Redraw();
    // Ten columns of 64 and rows of 42 plot units, dotted in the grid colour.
    EXPECT_TRUE(HasLevelLine(Picture(), 0, 640, 420 - 42));
    EXPECT_TRUE(HasLevelLine(Picture(), 0, 640, 420 - 9 * 42));
    // The colour is an unusual one, so the logged pen can be told from the other pens of the
    // picture.
    const auto pen = std::find(Picture().Log.begin(), Picture().Log.end(), "Pen 0x123456 Dot 1 Copy");
    EXPECT_NE(pen, Picture().Log.end());
}

TEST_F(SinnottWindow, ItAnswersItsRefreshMessageUnlessLocked)
{
    EXPECT_EQ(w->Descriptor().RefreshMessage, WmUser + 0x3B);
    const int paints = host.Paints;
    // The neighbouring message number must not cause a paint; the window compares the number
    // exactly.
    w->RefreshMessage(WmUser + 0x3C);
    EXPECT_EQ(host.Paints, paints);
    w->RefreshMessage(WmUser + 0x3B);
    EXPECT_EQ(host.Paints, paints + 1);
    // Locking does not paint either: the count stays at one more than the start through both the
    // command and the message after it.
    w->Command(TFrameCommand::Lock);
    w->RefreshMessage(WmUser + 0x3B);
    EXPECT_EQ(host.Paints, paints + 1);
}

TEST_F(SinnottWindow, TheReadoutGivesZoneAndWavefrontUnderThePointer)
{
    Cfg.SMRPScale = 1;  // 420 units for 2 waves
    w->Redraw();
    RecordingCanvas c(512, 385);
    const TPantoGraph plot = View(c, PlotArea);
    int x = 0, y = 0;
    // The point is 320 / 6.4 = 50 mm and (252 - 210) / 210 = 0.2 wave. Device coordinates are
    // whole pixels, so it is converted back below and the expected caption uses the position of
    // the pixel, not the exact 50 and 0.2.
    plot.WorldToDevice(HomVector2D(320, 252), x, y);
    double wx = 0, wy = 0;
    ASSERT_TRUE(plot.DeviceToWorld(x, y, wx, wy));
    w->MouseMove(x, y);
    EXPECT_EQ(host.LastCaption(), " Mirror Real Profile by Sinnott 1    Zone=" + FloatToStrFixed(wx / 6.4, 4, 2) +
                                      " [mm]   WF=" + FloatToStrFixed((wy - 210) / 210, 4, 4) + " [wave]");
    EXPECT_NE(host.LastCaption().find("Zone=50."), std::string::npos);
    // Outside the plot area the caption loses its reading and returns to the plain window name.
    w->MouseMove(2, 2);  // over the title
    EXPECT_EQ(host.LastCaption(), " Mirror Real Profile by Sinnott 1");
}

TEST_F(SinnottWindow, TheTextAndCsvListTheProfileEvery5mm)
{
    // The exports must take up this diameter although no redraw is called for. The fit further
    // down is made after the change too, so both use the same mirror.
    Cfg.D1 = 100;  // zones to 50 mm
    Globals.Series[2].Show = 0;
    w->Command(TFrameCommand::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, " Mirror Real Profile by Sinnott");
    const TSinnottFit fit = FitProfile(CurrentMirror(), Globals.Series[1]);
    std::string rows, csvRows;
    std::vector<std::string> csv{"Mirror Real Profile by Sinnott", "", "Mirror Diameter     Diam =  100.000",
                                 "Mirror Focal Length F    = 1200.000", "Mirror Eccentricity E\xB2   =    1.000",
                                 "Source Wavelength   WL   =   555.00 nm", "Source Type         Src  =   Moving", "",
                                 "Zone;Serie 1", "[mm];[wave]"};
    // The table runs one step past the edge: a radius of 50 mm gives eleven rows, 5 to 55 mm.
    // Multiples of 5 are exact in a double, so the last row is not lost to rounding.
    for (double r = 5; r <= 55; r += 5) {
        rows += FormatReal(6, 2, r) + "   " + FormatReal(6, 3, fit.Height(r)) + "\r\n";
        csv.push_back(FormatReal(6, 2, r) + ";" + FormatReal(6, 3, fit.Height(r)));
    }
    // The file ends with an empty line, which becomes a lone line break when the lines are joined
    // below.
    csv.emplace_back();
    EXPECT_EQ(host.TextWindows[0].second,
              "Mirror Real Profile by Sinnott\r\n\r\n"
              "Mirror Diameter     Diam =  100.000\r\n"
              "Mirror Focal Length F    = 1200.000\r\n"
              "Mirror Eccentricity E\xB2   =    1.000\r\n"
              "Source Wavelength   WL   =   555.00 nm\r\n"
              "Source Type         Src  =   Moving\r\n\r\n"
              "Zone     Serie 1\r\n[mm]     [wave]\r\n" +
                  rows + "\r\n*** All Lengths are in [mm]\r\n\r\n");

    const std::string file = GetProgramFolder() + "profile.csv";
    // This name answers the file dialog of the export, so it has to be in place before the
    // command.
    TestUi().FileNames = {file};
    w->Command(TFrameCommand::ExportToExcel);
    std::string expected;
    for (const std::string& line : csv) expected += line + "\r\n";
    // Binary mode keeps the carriage returns, which a text stream would drop on Windows, so the
    // line ends are compared too.
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), expected);
}

// The menu and the key table come from the registered descriptor, so no window has to be opened
// here.
TEST(SinnottWindowMenu, TheMenuOfTheWindow)
{
    const TWindowDescriptor& d = WindowDescriptorOf("TFrmSinnottMirrorProfil");
    EXPECT_EQ(d.Caption, " Mirror Real Profile by Sinnott");
    EXPECT_FALSE(d.DesignCopy);
    std::vector<std::string> items;
    // Separators carry no caption and are passed over. The other entries are compared in order,
    // with the shortcut after the caption where there is one.
    for (const TFrameMenuItem& i : DescriptorMenu(d))
        if (i.Command != TFrameCommand::Separator) items.push_back(i.Caption + (i.ShortCut.empty() ? "" : " " + i.ShortCut));
    EXPECT_EQ(items, (std::vector<std::string>{"&Options", "Sett&ings... Ctrl+I", "&Print... Ctrl+P",
                                               "&Save Graphic As... Ctrl+G", "&Copy to Clipboard Ctrl+C",
                                               "Show as &Text... Ctrl+T", "Export to MS &Excel... Ctrl+E", "&Tools",
                                               "Key &Control", "Key &Preview...", "&Update", "&Window",
                                               "&Show Cursor X,Y", "&Black Background", "&Duplicate", "&Lock",
                                               "&Size", "&Default", "640 x 480", "800 x 600", "1024 x 768",
                                               "1280 x 1024", "&Zoom", "Zoom +", "Zoom -", "&Unzoom"}));
    // The 45 characters are the ruling of 43 underscores and its two line-end characters.
    EXPECT_EQ(BuildKeyTable(d.Keys).substr(0, 45), std::string(43, '_') + "\r\n");
    EXPECT_NE(BuildKeyTable(d.Keys).find("Space Bar ->  Togle Autoscaling"), std::string::npos);
}

}  // namespace
