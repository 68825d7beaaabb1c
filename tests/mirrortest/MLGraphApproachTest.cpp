// The Millies-Lacroix graphical approach: the tolerance, the theoretical
// readings and the band of the Part's example mirror, the scale (never 0),
// the picture of both graph types, the keys with the reading shift, the
// text and CSV exports and the window's menu and keys.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/KeyTable.h"
#include "analysis/frame/RefreshRouting.h"
#include "base/FormatReal.h"
#include "base/ProgramFolder.h"
#include "core/Settings.h"
#include "mirrortest/MLGraphApproach.h"
#include "mirrortest/ReductionPictures.h"
#include "optics/common/MirrorSeries.h"
#include "support/ScriptedUiServices.h"

namespace {

using namespace reductionpicture;

// Checks the Millies-Lacroix graph from its numbers up to its window. The first two tests mostly
// call the reading, tolerance and scale functions directly; the others work on TMLGraphApproach,
// opened on a scene with a recording canvas, change Cfg or Globals or send keys and commands, and
// look for the expected strokes and texts. Cfg and Globals outlive a test, so SetUp puts back the
// settings it depends on before it opens the window. A test that changes them directly has to call
// Redraw before it looks at the picture.
class MLGraphApproach : public ::testing::Test {
protected:
    TReductionScene scene;
    // Refers into scene, so scene has to be declared before it.
    TFrameTestHost& host = scene.Host;
    // Declared last and so destroyed first, while the host it was opened on still exists.
    std::unique_ptr<TMLGraphApproach> w;

    void SetUp() override
    {
        UseExampleSeries();
        // 0 lets the scale follow the readings and the band; another value sets it by hand.
        Cfg.MLGAScale = 0;
        Cfg.GraphApproach = 0;
        Globals.MLGATitle = "Test mirror";
        w = scene.Open<TMLGraphApproach>();
    }
    const RecordingCanvas& Picture() const { return scene.Picture(); }
    // The plot point of row i of series n as drawn.
    TPoint PointOf(int n, size_t i, double value) const
    {
        const TSerieRec& s = Globals.Series[static_cast<size_t>(n)];
        // The width of 640 units spans the zones 0 to Rm, so with Rm = 100 a zone of 45 mm lies at
        // 6.4 x 45 = 288. Readings count from the centre line at 210: with Ky = 105 a reading of
        // 0.4 mm lies at 252. Ky is that of the latest drawing.
        return {TReductionWindow::PlotUnit(640 / CurrentMirror().Rm * s.Zone[i]),
                TReductionWindow::PlotUnit(w->Axes()->Ky * value + 210)};
    }
    bool HasSerieSegment(int n, size_t i, double shift) const
    {
        const TSerieRec& s = Globals.Series[static_cast<size_t>(n)];
        // The shift is added to the stored readings here, so a match with a shift also shows that
        // the window moved the drawn curve and left Globals.Series alone. Row i + 1 must exist.
        const TPoint a = PointOf(n, i, s.Reading[i] + shift), b = PointOf(n, i + 1, s.Reading[i + 1] + shift);
        return HasPlotLine(Picture(), a.X, a.Y, b.X, b.Y);
    }
};

TEST_F(MLGraphApproach, TheToleranceAndTheBandOfTheExampleMirror)
{
    // A local copy that the test may change; Cfg keeps the example mirror.
    TMirrorSpec m = CurrentMirror();
    EXPECT_NEAR(AiryTolerance(m), 0.004063, 5e-7);
    // 100 x 100 / 4800 = 2.0833, the reading r x r / (2 R) of a paraboloid with R = 2400 mm and a
    // moving source.
    EXPECT_NEAR(TheoreticalReading(m, 100), 2.0833, 5e-5);
    EXPECT_NEAR(ToleranceHalfWidth(m, 100), 0.195, 5e-5);
    // Without readings above it, the band's edge at the rim: round(2.278) = 2.
    ClearAllSeries();
    EXPECT_EQ(ReadingScale(m, 0, false), 2);
    EXPECT_EQ(ReadingScale(m, 0, true), 2);
    LoadExampleMirrorSeries();
    EXPECT_EQ(ReadingScale(m, 0, false), 3);  // the reading 2.64 of series 1
    Globals.Series[1].Show = 0;
    EXPECT_EQ(ReadingScale(m, 0, false), 2);  // a hidden series does not count
    // A fixed source doubles the readings and the band.
    m.Source = 0;
    // Twice the rounded 2.0833 carries twice its rounding error, hence the wider tolerance.
    EXPECT_NEAR(TheoreticalReading(m, 100), 2 * 2.0833, 1e-4);
    EXPECT_NEAR(ToleranceHalfWidth(m, 100), 2 * 0.195, 1e-4);
    // Twenty samples on a radius of 100 mm lie 5 mm apart, from zone 5 to the rim. Zone 0 is left
    // out: the half-width grows as 1 / zone and has no finite value there.
    const std::vector<TToleranceSample> samples = ToleranceSamples(m, 20);
    ASSERT_EQ(samples.size(), 20u);
    EXPECT_DOUBLE_EQ(samples.back().Zone, 100);
    EXPECT_DOUBLE_EQ(samples.back().Upper - samples.back().Reading, ToleranceHalfWidth(m, 100));
}

TEST_F(MLGraphApproach, TheScaleFollowsItsSettingAndNeverBecomes0)
{
    const TMirrorSpec m = CurrentMirror();
    // The setting is a float and the scale a double, so both are compared as floats.
    EXPECT_FLOAT_EQ(static_cast<float>(ReadingScale(m, 0.7f, false)), 0.7f);
    // The flag stands for the corrected graph, which draws with half of this scale; doubling 0.7
    // to 1.4 makes up for that.
    EXPECT_FLOAT_EQ(static_cast<float>(ReadingScale(m, 0.7f, true)), 1.4f);
    // Small mirrors whose readings and band stay below half a millimetre.
    ClearAllSeries();
    // Rounding to whole millimetres would give 0 for the first two. The 20 mm mirror reads 10 x 10
    // / 240 = 0.417 at its rim and gets 0.5; the sphere has no reading, only its band, and gets
    // 0.25. The 60 mm mirror reads 30 x 30 / 1200 = 0.75, and its scale is 1.
    const struct {
        float D1, F1, E1;
        double Scale;
    } cases[] = {{50, 150, 0, 0.25}, {20, 60, 1, 0.5}, {60, 300, 1, 1}};
    for (const auto& c : cases) {
        Cfg.D1 = c.D1;
        Cfg.F1 = c.F1;
        Cfg.E1 = c.E1;
        EXPECT_EQ(ReadingScale(CurrentMirror(), 0, false), c.Scale) << c.D1 << " " << c.F1 << " " << c.E1;
        // The window divides 210 by the scale to get Ky, so a scale of 0 would leave nothing to
        // draw with.
        w->Redraw();
        EXPECT_GT(w->Axes()->Ky, 0);
    }
}

TEST_F(MLGraphApproach, TheStandardGraphShowsReadingsBandAndTheoreticalCurve)
{
    // Without series 1 and its 2.64 the scale falls from 3 to 2, and 210 / 2 gives the Ky of 105
    // that the points below are computed with.
    Globals.Series[1].Show = 0;
    w->Redraw();
    EXPECT_EQ(w->Scale(), 2);
    EXPECT_DOUBLE_EQ(w->Axes()->Ky, 105);
    // Rows 1 to 5 of series 2 make four segments.
    for (size_t i = 1; i < 5; ++i) EXPECT_TRUE(HasSerieSegment(2, i, 0)) << i;
    EXPECT_FALSE(HasSerieSegment(1, 1, 0));
    // The band and the theoretical curve in their colours.
    const auto& log = Picture().Log;
    EXPECT_NE(std::find(log.begin(), log.end(), "Pen 0xFFDD77 Solid 1 Copy"), log.end());
    // The curve is drawn through 50 samples, 2 mm of zone apart, so zones 2 and 4 are neighbouring
    // points.
    const TPoint t0 = {TReductionWindow::PlotUnit(6.4 * 2), TReductionWindow::PlotUnit(105 * TheoreticalReading(CurrentMirror(), 2) + 210)};
    const TPoint t1 = {TReductionWindow::PlotUnit(6.4 * 4), TReductionWindow::PlotUnit(105 * TheoreticalReading(CurrentMirror(), 4) + 210)};
    EXPECT_TRUE(HasPlotLine(Picture(), t0.X, t0.Y, t1.X, t1.Y));
    const TMirrorSpec m = CurrentMirror();
    // Index 10 is zone 22: the reading is 22 x 22 / 4800 = 0.101 and the half-width 0.195 x 100 /
    // 22 = 0.886, so the upper edge of 0.987 is drawn near 105 x 0.987 + 210 = 313.7.
    const std::vector<TToleranceSample> band = ToleranceSamples(m, 50);
    const auto at = [&](double z, double v) { return TPoint{TReductionWindow::PlotUnit(6.4 * z), TReductionWindow::PlotUnit(105 * v + 210)}; };
    const TPoint u0 = at(band[10].Zone, band[10].Upper), u1 = at(band[11].Zone, band[11].Upper);
    EXPECT_TRUE(HasPlotLine(Picture(), u0.X, u0.Y, u1.X, u1.Y));
    // The top and bottom labels carry the scale, here 2 and -2.
    EXPECT_TRUE(HasText(Picture(), LabelArea, FormatReal(5, 3, 2), 50, 360, 5));
    EXPECT_TRUE(HasText(Picture(), LabelArea, FormatReal(5, 3, -2), 45, 30, 5));
    EXPECT_TRUE(HasText(Picture(), LabelArea, "Longitudional Aberration [mm]", 25, 95, 5.5, 1));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "Serie 2:", 350, 55, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "End Figuring", 435, 55, 6));
    EXPECT_FALSE(HasText(Picture(), InfoArea, "Serie 1:", 350, 65, 6));
    EXPECT_TRUE(HasText(Picture(), InfoArea, "Test mirror", 10, 85, 7));
    EXPECT_TRUE(HasText(Picture(), TitleArea, "Millies-Lacroix Graph Approach", 70, 3.5, 3));

    // "Corr.": half the scale, the band around the centre line, no theoretical curve.
    Cfg.GraphApproach = 1;
    w->Redraw();
    // The scale of 2 is halved to 1 mm, hence 210 / 1. The lambda above, with its fixed 105, no
    // longer fits.
    EXPECT_DOUBLE_EQ(w->Axes()->Ky, 210);
    EXPECT_TRUE(HasText(Picture(), LabelArea, FormatReal(5, 3, 1), 50, 360, 5));
    // Only the distance from the theoretical reading is drawn: at zone 22 that is 0.886, near 210
    // x 0.886 + 210 = 396.
    const TPoint c0 = {TReductionWindow::PlotUnit(6.4 * band[10].Zone), TReductionWindow::PlotUnit(210 * (band[10].Upper - band[10].Reading) + 210)};
    const TPoint c1 = {TReductionWindow::PlotUnit(6.4 * band[11].Zone), TReductionWindow::PlotUnit(210 * (band[11].Upper - band[11].Reading) + 210)};
    EXPECT_TRUE(HasPlotLine(Picture(), c0.X, c0.Y, c1.X, c1.Y));
    Globals.Series[2].Show = 0;  // its curve colour is the theoretical curve's
    w->Redraw();
    const auto& corr = Picture().Log;
    // Looking for an absent pen works only because the log holds the latest drawing alone.
    EXPECT_EQ(std::find(corr.begin(), corr.end(), "Pen 0x00FF00 Solid 1 Copy"), corr.end());
}

TEST_F(MLGraphApproach, KeysShiftTheReadingsAndSwitchTheGraphType)
{
    w->Redraw();
    EXPECT_TRUE(HasSerieSegment(1, 1, 0));
    // Each press adds 0.05 mm. That step has no exact binary form, so the sums are compared with a
    // small tolerance.
    w->KeyDown(TPlotKey::PageUp);
    w->KeyDown(TPlotKey::PageUp);
    EXPECT_NEAR(w->Shift(), 0.1, 1e-12);
    EXPECT_TRUE(HasSerieSegment(1, 1, 0.1));
    w->KeyDown(TPlotKey::PageDown);
    EXPECT_NEAR(w->Shift(), 0.05, 1e-12);
    // Back flips the setting in Cfg, and Corrected() follows it.
    w->KeyDown(TPlotKey::Back);
    EXPECT_EQ(Cfg.GraphApproach, 1);
    EXPECT_TRUE(w->Corrected());
    w->KeyDown(TPlotKey::Back);
    EXPECT_EQ(Cfg.GraphApproach, 0);
    // Everything that Home resets is first moved off its default, and the shift is still 0.05, so
    // each check below is able to fail.
    Cfg.GraphApproach = 1;
    Cfg.MLGAScale = 1.5f;
    Cfg.MLGAShowGrid = true;
    Globals.MLGAShowLimit = false;
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(w->Shift(), 0);
    EXPECT_EQ(Cfg.GraphApproach, 0);
    EXPECT_EQ(Cfg.MLGAScale, 0);
    EXPECT_FALSE(Cfg.MLGAShowGrid);
    EXPECT_TRUE(Globals.MLGAShowLimit);
    EXPECT_TRUE(HasSerieSegment(1, 1, 0));
    // Up, Down and Space change nothing but redraw; other keys do nothing.
    for (const TPlotKey key : {TPlotKey::Up, TPlotKey::Down, TPlotKey::Space, TPlotKey::Left}) {
        // Counting the paints tells a key that redraws from one that is ignored.
        const int paints = host.Paints;
        w->KeyDown(key);
        EXPECT_EQ(host.Paints - paints, key == TPlotKey::Left ? 0 : 1) << static_cast<int>(key);
        EXPECT_EQ(Cfg.MLGAScale, 0);
    }
    w->KeyDown(TPlotKey::Escape);
    EXPECT_TRUE(host.Closed);
}

TEST_F(MLGraphApproach, TheTextAndCsvListTheBandAndEverySeriesWithData)
{
    Globals.Series[2].Show = 0;  // listed all the same
    w->Command(TFrameCommand::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, " Millies-Lacroix Graphical Approach");
    const std::string& text = host.TextWindows[0].second;
    // A search backwards from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(text.rfind("Millies-Lacroix Graphical Approach of the Foucault Test\r\n\r\n"
                         "Mirror Diameter     Diam =  200.000\r\n",
                         0),
              0u);
    // At zone 5 the reading is 25 / 4800 = 0.005 and the half-width 0.195 x 20 = 3.9, which gives
    // 3.905 and -3.895.
    EXPECT_NE(text.find("Source Type         Src  =   Moving\r\n\r\n"
                        " Zone       LA         LA max    LA min\r\n"
                        "  5.00      0.005      3.905     -3.895\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("100.00      2.083      2.278      1.888\r\n\r\nSerie 1: High Edge\r\n Zone       LA\r\n"
                        " 45.00      0.110\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Serie 2: End Figuring\r\n Zone       LA\r\n 45.00      0.400\r\n"), std::string::npos);
    // The last row of series 2 is followed by the note on units, and nothing may come after it.
    const std::string end = " 98.00      2.020\r\n\r\n*** All Lengths are in [mm]\r\n\r\n";
    EXPECT_EQ(text.rfind(end), text.size() - end.size());

    const std::string file = GetProgramFolder() + "approach.csv";
    // The scripted services answer the file dialog with this name.
    TestUi().FileNames = {file};
    w->Command(TFrameCommand::ExportToExcel);
    // Binary mode keeps the carriage returns that the comparisons below spell out.
    std::ifstream in(file, std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(csv.find("Zone;LA;LA max;LA min\r\n   5.000;   0.005;   3.905;  -3.895\r\n"), std::string::npos);
    EXPECT_NE(csv.find(" 100.000;   2.083;   2.278;   1.888\r\n\r\nSerie 1: High Edge\r\nZone;LA\r\n 45.00;   0.110\r\n"),
              std::string::npos);
    // 17 is the length of this row with its line end, so the row closes the file; the text's note
    // on units is not exported.
    EXPECT_EQ(csv.rfind(" 98.00;   2.020\r\n"), csv.size() - 17);
}

TEST_F(MLGraphApproach, TheWindowsCaptionsMenuKeysAndReadout)
{
    const TWindowDescriptor& d = w->Descriptor();
    EXPECT_EQ(d.Caption, " Millies-Lacroix Graphical Approach");
    EXPECT_EQ(d.RefreshMessage, WmUser + 0x3E);
    std::vector<std::string> items;
    for (const TFrameMenuItem& i : DescriptorMenu(d))
        if (i.Name == "MiSettings" || i.Name == "MiSaveGraphicAs") items.push_back(i.Caption + " " + i.ShortCut);
    EXPECT_EQ(items, (std::vector<std::string>{"&Settings... Ctrl+S", "Save Graphic &As... Ctrl+G"}));
    const std::string keys = BuildKeyTable(d.Keys);
    for (const char* line : {"Back      ->  Togle Graph Type", "Page Up   ->  Adjust dS Up", "Page down ->  Adjust dS down"})
        EXPECT_NE(keys.find(line), std::string::npos) << line;

    Cfg.MLGAScale = 1;  // 210 units a millimetre
    w->Redraw();
    // The same size as the window's picture, so that a pixel means the same point in both.
    RecordingCanvas c(512, 385);
    const TPantoGraph plot = View(c, PlotArea);
    int x = 0, y = 0;
    // The point is rounded to a pixel, so the expected readout comes from that pixel's own world
    // position. It lies close to zone 320 / 6.4 = 50 mm and LA (252 - 210) / 210 = 0.2 mm.
    plot.WorldToDevice(HomVector2D(320, 252), x, y);
    double wx = 0, wy = 0;
    ASSERT_TRUE(plot.DeviceToWorld(x, y, wx, wy));
    w->MouseMove(x, y);
    EXPECT_EQ(host.LastCaption(), " Millies-Lacroix Graphical Approach 1    Zone=" + FloatToStrFixed(wx / 6.4, 4, 2) +
                                      " [mm]   LA=" + FloatToStrFixed((wy - 210) / 210, 4, 4) + " [mm]");
}

}  // namespace
