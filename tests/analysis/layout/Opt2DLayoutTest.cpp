/*
 * Checks the 2D layout drawing by reading back the pen and line entries of a recording canvas as
 * pixel segments. What is expected is worked out apart from the drawing, by tracing rays on a copy
 * of the design or by stroking a text on a second canvas, and mapped to pixels in the same way, so
 * segments can be compared exactly. The extent, the ray heights and the element outlines are also
 * checked directly, without the canvas. Drawing takes its choices from the globals Globals, Cfg,
 * RaySampling and Selection, so these have to be set before each draw.
 */
#include "analysis/layout/Opt2DLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "analysis/layout/LayoutFixtures.h"
#include "base/FormatReal.h"
#include "graphics/FloatFormat.h"
#include "core/SelectionSlots.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"
#include "support/ScriptedUiServices.h"

namespace {

// Draws the example's layout from surface 1 to the image with Nr rays.
class Layout2D : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> design;
    TPlotterPicture picture;

    // Adds to the picture's log without clearing it, so a test that draws more than once has to
    // clear the log in between. With rays and elements both off, only the texts and the legend's
    // marks are left to check.
    void Draw(const std::string& file, int nr, bool rays, bool elements)
    {
        design = LoadExample(file);
        Globals.FirstSurface = 1;
        // Surface 0 is the object, so the image is the one at Count - 1.
        Globals.LastSurface = design->Surfaces.Count() - 1;
        Cfg.Nr = nr;
        Cfg.ShowRays = rays;
        Cfg.ShowElements = elements;
        Cfg.ShowDlg = true;  // the design's own Active flags
        DrawOpt2DLayout(picture.Views(), *design);
    }

    // A set for quick lookup: equal segments of one colour fall together, so line counts have to
    // come from LoggedLines instead.
    std::set<std::pair<TSegment, TColor>> Drawn() const
    {
        std::set<std::pair<TSegment, TColor>> out;
        for (const TColoredSegment& s : LoggedLines(picture.Canvas.Log)) out.insert({s.S, s.Color});
        return out;
    }

    // Every ray of every active field and wavelength, traced here on a copy
    // of the design, must be drawn segment by segment from one surface's
    // intersection point to the next, in its field's colour.
    void ExpectRaysWhereTheTracePutsThem()
    {
        TDsgDataObj t;
        t.Assign(*design);
        const std::set<std::pair<TSegment, TColor>> drawn = Drawn();
        double z0 = 0;
        // Indexed by surface number: entry 0 is a filler and surface 1 lies at 0. Thicknesses of 3
        // and 6 would give 0, 0, 3, 9; a negative one, as after a mirror, moves back.
        std::vector<double> vertex{0, 0};
        for (int i = 1; i + 1 < t.Surfaces.Count(); ++i) vertex.push_back(z0 += t.Surfaces.GetItem(i)->Thickness);
        // These two stay fixed for the whole loop; only the radius changes. A negative height
        // reaches the other half of the pupil, so the angle need not turn.
        Cfg.RayPattern = 0;
        RaySampling.PupilAngle = 0;
        int rays = 0;
        for (int f = 0; f < t.Fields.Count(); ++f) {
            for (int w = 0; w < t.Wavelengths.Count(); ++w) {
                for (const double y0 : SectionRayHeights(Cfg.Nr, t.EPD)) {
                    RaySampling.PupilRadius = static_cast<float>(y0);
                    SetFieldPoint(f, t);
                    // The trace leaves its hit points in the surfaces of t, and the next ray
                    // overwrites them, so the segments are checked before going on.
                    TraceRealRay(w, t);
                    ++rays;
                    for (int i = 1; i + 1 < t.Surfaces.Count(); ++i) {
                        const TSurfDataObj &a = *t.Surfaces.GetItem(i), &b = *t.Surfaces.GetItem(i + 1);
                        // ZCoord is measured from the surface's own vertex, so the vertex position
                        // is added to place the point along the axis.
                        const TSegment s{PixelOf(picture.Plot, vertex[i] + a.ZCoord, a.YCoord),
                                         PixelOf(picture.Plot, vertex[i + 1] + b.ZCoord, b.YCoord)};
                        // The direction counts as well: a segment from b to a is a different key
                        // and would not be found.
                        EXPECT_TRUE(drawn.count({s, GetFieldColor(f, t)}))
                            << "field " << f << " wavelength " << w << " height " << y0 << " surface " << i;
                    }
                }
            }
        }
        EXPECT_EQ(rays, t.Fields.Count() * t.Wavelengths.Count() * static_cast<int>(SectionRayHeights(Cfg.Nr, t.EPD).size()));
        // The lookup above finds missing lines, and this count finds surplus ones. A design with 8
        // surfaces gives 6 segments per ray, from surface 1 to surface 7.
        EXPECT_EQ(LoggedLines(picture.Canvas.Log).size() - TextLines(),
                  static_cast<size_t>(rays) * (t.Surfaces.Count() - 2));
    }

    bool InPlotArea(const TSegment& s) const
    {
        // Logged pixels count downwards from the top while the view's bounds count upwards from
        // the bottom, so the vertical bounds are turned round with DeviceMaxY.
        const TPantoGraph& p = picture.Plot;
        const auto inside = [&](TPoint q) {
            return q.X >= p.ViewLeft() && q.X <= p.ViewRight() && q.Y >= p.DeviceMaxY() - p.ViewTop() &&
                   q.Y <= p.DeviceMaxY() - p.ViewBottom();
        };
        return inside(s.A) && inside(s.B);
    }

    // Lines of the texts and legend, which are not drawn in the plot area.
    size_t TextLines() const
    {
        // A line with even one end outside the plot area is counted here, so the ray counts built
        // on this hold only while the rays stay inside it.
        size_t n = 0;
        for (const TColoredSegment& s : LoggedLines(picture.Canvas.Log)) n += !InPlotArea(s.S);
        return n;
    }

    // The lines of the plot area drawn in black, as a multigraph of pixels.
    std::map<std::pair<int, int>, int> Degrees(const std::set<TSegment>& skip) const
    {
        // Counts how many line ends meet at each pixel. In a closed outline each corner joins at
        // least two, while a loose end shows as 1. Repeated lines count each time.
        std::map<std::pair<int, int>, int> degree;
        for (const TColoredSegment& l : LoggedLines(picture.Canvas.Log)) {
            if (l.Color != clBlack || skip.count(l.S) || !InPlotArea(l.S)) continue;
            ++degree[{l.S.A.X, l.S.A.Y}];
            ++degree[{l.S.B.X, l.S.B.Y}];
        }
        return degree;
    }
};

TEST(Layout2DExtentTest, WindowOfThePlotArea)
{
    auto d = LoadExample("CookeTriplet.dsg");
    const double T = 3.25896 + 6.00755 + 0.99997 + 4.75041 + 2.95208 + 42.20778;
    struct Case {
        float oz;
        double extra;  // 1: the length 0.3 T / s - T is added in front
        double s;      // the scale in force
    } const cases[] = {
        {0, 0, 0.3},        // automatic: scale 0.3
        {1, 0, 1},          // no extra length above 0.3
        {0.15f, 1, 0.15f},  // extra length in front below 0.3
    };
    for (const Case& c : cases) {
        const TLayout2DExtent e = Layout2DExtent(*d, c.oz);
        // T is the sum of the thicknesses, about 60.18. At scale 0.3 the length 0.3 T / s is T
        // itself, so XMax is about 95.18. At 0.15 it doubles to 120.35, and the extra 60.18 is put
        // in front, which moves XMin to about -95.18.
        EXPECT_NEAR(e.T, T, 1e-9);
        EXPECT_NEAR(e.XMin, -35 - c.extra * (0.3 * T / c.s - T), 1e-9) << c.oz;
        EXPECT_NEAR(e.XMax, 0.3 * T / c.s + 35, 1e-9) << c.oz;
        EXPECT_NEAR(e.YMin, -0.1 * T / c.s, 1e-9) << c.oz;
        EXPECT_NEAR(e.YMax, 0.1 * T / c.s, 1e-9) << c.oz;
    }
    // The Cassegrain folds back: its longest thickness (560) outruns the sum.
    EXPECT_EQ(Layout2DExtent(*LoadExample("Cassegrain.dsg"), 0).T, 560);
}

TEST(Layout2DExtentTest, ASumOfZeroFallsBackToADefaultExtentWithoutAnError)
{
    TDsgDataObj d;
    d.NewDefault();  // three surfaces of thickness 0
    for (int i = 0; i < d.Surfaces.Count(); ++i) d.Surfaces.GetItem(i)->Thickness = 0;
    TLayout2DExtent e = Layout2DExtent(d, 0);
    EXPECT_TRUE(e.DefaultExtent);
    EXPECT_EQ(e.T, 0);
    // With no length to go by, the default one is used with the same margin of 35 behind it.
    EXPECT_NEAR(e.XMax, DefaultLayoutLength + 35, 1e-9);
    EXPECT_GT(e.YMax, e.YMin);
    TPlotterPicture picture;
    Globals.FirstSurface = 1;
    Globals.LastSurface = d.Surfaces.Count() - 1;
    Cfg.ShowDlg = true;
    // Drawn as well, since a window of no width or height would only be complained about when it
    // is set on the canvas.
    DrawOpt2DLayout(picture.Views(), d);
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{});  // no "Window parameter error(s):" box

    // The Newtonian folds back to surface 1: its window is its tube's.
    e = Layout2DExtent(*LoadExample("Newtonian.dsg"), 0);
    EXPECT_TRUE(e.DefaultExtent);
    EXPECT_NEAR(e.XMax, 1200 + 35, 1e-9);
}

TEST(Layout2DRayHeights, PupilHeightsOfTheRayNumber)
{
    const double D = 12;
    struct Case {
        int nr;
        std::vector<double> heights;
    } const cases[] = {
        {1, {0}},
        {2, {6, -6}},
        {4, {6, 2, -6, -2}},
        {5, {0, 6, 3, -6, -3}},
        {6, {6, 3, 0, -6, -3, 0}},
    };
    for (const Case& c : cases) {
        // D is the full pupil width, so the outer rays lie at 6 and -6. The order matters too: the
        // upper half comes first, from the rim inwards, then the lower. With 6 rays each half ends
        // at 0, so the axis ray comes twice and the count still matches.
        const std::vector<double> h = SectionRayHeights(c.nr, D);
        ASSERT_EQ(h.size(), c.heights.size()) << c.nr;
        for (size_t i = 0; i < h.size(); ++i) EXPECT_NEAR(h[i], c.heights[i], 1e-12) << c.nr;
    }
}

TEST_F(Layout2D, CookeTripletRaysAreDrawnWhereTheTracePutsThem)
{
    Draw("CookeTriplet.dsg", 5, true, false);
    ExpectRaysWhereTheTracePutsThem();
}

TEST_F(Layout2D, DoubleGaussRaysAreDrawnWhereTheTracePutsThem)
{
    Draw("DoubleGauss.dsg", 4, true, false);
    ExpectRaysWhereTheTracePutsThem();
}

TEST_F(Layout2D, MirrorsFoldTheRaysWhereTheTracePutsThem)
{
    for (const char* file : {"Newtonian.dsg", "Cassegrain.dsg"}) {
        SCOPED_TRACE(file);
        // The picture is shared by both designs; lines left from the first would spoil the count
        // for the second.
        picture.Canvas.Log.clear();
        Draw(file, 5, true, false);
        ExpectRaysWhereTheTracePutsThem();
    }
}

TEST_F(Layout2D, RaysThroughTheCassegrainObstructionAreDrawnToo)
{
    Draw("Cassegrain.dsg", 1, true, false);  // the chief rays only: all inside the primary's hole
    TDsgDataObj t;
    t.Assign(*design);
    Cfg.RayPattern = 0;
    RaySampling.PupilRadius = 0;
    RaySampling.PupilAngle = 0;
    SetFieldPoint(0, t);
    TraceRealRay(0, t);
    // Makes sure that the example does what the test needs: the trace flags this chief ray as
    // vignetted, and the drawing still has to show it.
    EXPECT_TRUE(RaySampling.RayVignetted);
    EXPECT_EQ(LoggedLines(picture.Canvas.Log).size() - TextLines(), 4u * 3);
}

TEST_F(Layout2D, ElementOutlinesAreClosed)
{
    const std::pair<const char*, size_t> examples[] = {{"CookeTriplet.dsg", 0}, {"DoubleGauss.dsg", 4}, {"Singlet.dsg", 0}};
    for (const auto& [file, stopMarks] : examples) {
        SCOPED_TRACE(file);
        picture.Canvas.Log.clear();
        // With rays off, the black lines in the plot area are the outlines and the stop's marks.
        Draw(file, 1, false, true);
        // Only the image surface, which no glass precedes, ends open; the
        // flat stop's marks are no outline.
        const std::vector<double> z = SectionVertexPositions(*design);
        std::set<TSegment> marks;
        std::set<std::pair<int, int>> openEnds;
        for (int i = 1; i < design->Surfaces.Count(); ++i) {
            const TSurfDataObj& s = *design->Surfaces.GetItem(i);
            const double h = s.SemiDiameter;
            // A flat stop is marked at both rims by a stroke of 5 units outwards and a bar of 10
            // units across, which makes four lines. Their ends are loose by design and would fail
            // the check below.
            if (s.Stop && s.Radius == 0) {
                for (const auto& [a, b] : std::vector<std::pair<TSectionPoint, TSectionPoint>>{
                         {{z[i], h + 5}, {z[i], h}}, {{z[i] - 5, h}, {z[i] + 5, h}},
                         {{z[i], -h - 5}, {z[i], -h}}, {{z[i] - 5, -h}, {z[i] + 5, -h}}})
                    marks.insert({PixelOf(picture.Plot, a.Z, a.Y), PixelOf(picture.Plot, b.Z, b.Y)});
            }
        }
        const std::vector<TSectionCurve> curves = SectionElements(*design, 1, design->Surfaces.Count() - 1);
        // The last curve is the image surface; its first and last points are the two ends allowed
        // to stay open.
        for (const TSectionPoint& p : {curves.back().Points.front(), curves.back().Points.back()}) {
            const TPoint px = PixelOf(picture.Plot, p.Z, p.Y);
            openEnds.insert({px.X, px.Y});
        }
        for (const auto& [point, degree] : Degrees(marks)) {
            // Odd rather than 1, because other lines passing through the same pixel add two ends
            // each.
            if (openEnds.count(point)) EXPECT_EQ(degree % 2, 1) << point.first << "," << point.second;
            else EXPECT_GE(degree, 2) << "loose end at " << point.first << "," << point.second;
        }
        // Shows that the marks left out are the four of a flat stop or none, so the skip cannot
        // hide a gap elsewhere.
        EXPECT_EQ(marks.size(), stopMarks);  // the double Gauss has a flat stop
    }
}

TEST_F(Layout2D, EdgesRunBetweenNeighbouringRims)
{
    design = LoadExample("DoubleGauss.dsg");
    // The curves start with surface 1, so c[3] belongs to surface 4.
    const std::vector<TSectionCurve> c = SectionElements(*design, 1, 12);
    const auto rimTop = [&](int surface) {
        const TSurfDataObj& s = *design->Surfaces.GetItem(surface);
        return s.SemiDiameter;
    };
    // Surface 3 and 4 carry glass: 4 takes 3's rims, 5 takes 4's (not 3's).
    EXPECT_EQ(c[3].Points.front().Y, rimTop(3));
    EXPECT_EQ(c[4].Points.front().Y, rimTop(4));
    // The curve of surface 4 starts at the rim point of surface 3, and this first stretch is the
    // edge of the glass between them.
    EXPECT_EQ(c[3].Points.front().Z, c[2].Points.front().Z);
    EXPECT_NE(c[4].Points.front().Z, c[2].Points.front().Z);
    // Surface 5 is followed by air: 6 (the stop) gets no edges; a mirror none either.
    EXPECT_EQ(c[5].Points.size(), 1u);
    auto newton = LoadExample("Newtonian.dsg");
    const std::vector<TSectionCurve> n = SectionElements(*newton, 1, 3);
    EXPECT_EQ(n[0].Points.size(), 1u);  // the flat stop
    EXPECT_EQ(n[2].Points.front().Y, newton->Surfaces.GetItem(3)->SemiDiameter);
}

TEST_F(Layout2D, ASingletDrawnFromItsSecondSurfaceHasNoEdges)
{
    design = LoadExample("Singlet.dsg");
    // Edges run back to the surface before, and a range that starts at surface 2 has none, so the
    // curve is the bare profile.
    const size_t profile = SectionElements(*design, 2, 2)[0].Points.size();
    EXPECT_GE(profile, 20u);  // nominally 21 points from rim to rim
    // With surface 1 in the range the same profile gains two points, one at each rim of surface 1.
    EXPECT_EQ(SectionElements(*design, 1, 2)[1].Points.size(), profile + 2);
    EXPECT_EQ(SectionElements(*design, 2, 2)[0].Points.front().Y, design->Surfaces.GetItem(2)->SemiDiameter);
}

TEST_F(Layout2D, ASurfaceWithoutHeightIsOnePoint)
{
    design = LoadExample("Singlet.dsg");
    design->Surfaces.GetItem(2)->SemiDiameter = 0;  // a step of 0 would never end
    EXPECT_EQ(SectionElements(*design, 2, 2)[0].Points.size(), 1u);
}

TEST_F(Layout2D, SamplingGlobalsAndPatternArePutBack)
{
    // Values unlike those the section rays need, so a setting that is not put back after the
    // drawing shows up below.
    Cfg.RayPattern = 2;
    RaySampling.PupilAngle = 30;
    RaySampling.PupilRadius = 1.5f;
    RaySampling.FieldY = 3;
    Draw("CookeTriplet.dsg", 3, true, false);
    EXPECT_EQ(Cfg.RayPattern, 2);
    EXPECT_EQ(RaySampling.PupilAngle, 30);
    EXPECT_EQ(RaySampling.PupilRadius, 1.5f);
    EXPECT_EQ(RaySampling.FieldY, 3);
}

TEST_F(Layout2D, SelectionSlotSetsTheActiveItemsWhenTheDialogIsNotShown)
{
    design = LoadExample("CookeTriplet.dsg");
    Globals.FirstSurface = 1;
    Globals.LastSurface = 7;
    Cfg.Nr = 1;
    // Draw always turns this flag on, so the test sets the globals and calls the drawing itself.
    Cfg.ShowDlg = false;
    Cfg.ShowElements = false;
    // The slot holds the ID of the field, not its position in the list.
    Selection.AnalysisFLD[Opt2DLayoutSlot] = design->Fields.GetItem(2)->ID;
    Selection.AnalysisWL[Opt2DLayoutSlot] = SelectAll;
    DrawOpt2DLayout(picture.Views(), *design);
    EXPECT_EQ(design->GetActiveFieldCount(), 1);
    // One field, three wavelengths and one ray each, with 6 segments per ray: 18 lines.
    EXPECT_EQ(LoggedLines(picture.Canvas.Log).size() - TextLines(), 3u * 6);
}

// The lines a stroke text draws on a canvas like the given one.
std::set<TSegment> StrokeLines(const TPantoGraph& like, const std::string& text, double x, double y, double size)
{
    RecordingCanvas c(like.Canvas().Width(), like.Canvas().Height());
    TPantoGraph p(c);
    const double w = like.DeviceMaxX(), h = like.DeviceMaxY();
    // SetViewport takes fractions of the canvas, so the pixel bounds are divided by the largest
    // pixel numbers. Canvas size, view and window must all match the original, or rounding would
    // put the strokes on other pixels.
    p.SetViewport(like.ViewLeft() / w, like.ViewRight() / w, like.ViewBottom() / h, like.ViewTop() / h);
    p.SetWindow(like.WindowXMin(), like.WindowXMax(), like.WindowYMin(), like.WindowYMax());
    c.Log.clear();
    p.StrokeText(text, clBlack, x, y, size, 0);
    std::set<TSegment> out;
    for (const TColoredSegment& s : LoggedLines(c.Log)) out.insert(s.S);
    return out;
}

TEST_F(Layout2D, LegendTextsAndScaleBar)
{
    const auto has = [&](const TPantoGraph& on, const std::string& text, double x, double y, double size) {
        std::set<TSegment> drawn;
        for (const TColoredSegment& s : LoggedLines(picture.Canvas.Log)) drawn.insert(s.S);
        const std::set<TSegment> want = StrokeLines(on, text, x, y, size);
        // An empty set is included in any other, so a text that draws no strokes is refused first.
        // includes needs sorted ranges, which the sets provide. The colour is not compared.
        return !want.empty() && std::includes(drawn.begin(), drawn.end(), want.begin(), want.end());
    };
    Cfg.OL2DColorBy = 1;
    Cfg.OZScale = 1;
    Draw("CookeTriplet.dsg", 1, false, false);
    EXPECT_TRUE(has(picture.Title, "Optical 2D Layout", 90, 3.5, 3));
    EXPECT_TRUE(has(picture.Info, "WLGHT:", 10, 70, 6));
    EXPECT_FALSE(has(picture.Info, "FIELD:", 10, 70, 6));
    // The number of the third wavelength stands at 75 * 3 + 25 = 250.
    EXPECT_TRUE(has(picture.Info, "3", 75 * 3 + 25, 70, 6));  // the third wavelength's number
    EXPECT_TRUE(has(picture.Info, "Layout Units: Millimeters", 150, 35, 6));
    EXPECT_TRUE(has(picture.Info, "Scale       : " + FormatReal(10, 5, 1), 150, 15, 6));
    // Rows count from 0, so the second wavelength is row 1 and its mark lies at 10 * 1 + 29 = 39.
    EXPECT_TRUE(has(picture.Legend, ">", 578, 10 * 1 + 29, 6));  // the primary is the second
    EXPECT_TRUE(has(picture.Legend, "0.5876 mc", 585, 10 * 1 + 30, 3.25));

    // Without this the texts of the first drawing would still be found, and the check for an
    // absent scale line would mean less.
    picture.Canvas.Log.clear();
    Cfg.OL2DColorBy = 0;
    Cfg.OZScale = 0;
    Draw("CookeTriplet.dsg", 1, false, false);
    EXPECT_TRUE(has(picture.Info, "FIELD:", 10, 70, 6));
    // With the automatic scale the value in force, 0.3, is not written out.
    EXPECT_FALSE(has(picture.Info, "Scale       : " + FormatReal(10, 5, 0.3), 150, 15, 6));
}

TEST_F(Layout2D, TheWavelengthListEndsAfterTwentySixRows)
{
    design = LoadExample("CookeTriplet.dsg");
    while (design->Wavelengths.Count() < 30) {
        auto w = std::make_unique<TWLDataObj>();
        // Grows with the count, 0.43 at a count of 3 for example, so that the rows carry different
        // texts and cannot be mistaken for each other.
        w->Value = 0.4 + 0.01 * design->Wavelengths.Count();
        design->Wavelengths.Add(std::move(w));
    }
    Globals.FirstSurface = 1;
    Globals.LastSurface = 7;
    Cfg.ShowRays = Cfg.ShowElements = false;
    Cfg.ShowDlg = true;
    DrawOpt2DLayout(picture.Views(), *design);
    std::set<TSegment> drawn;
    for (const TColoredSegment& s : LoggedLines(picture.Canvas.Log)) drawn.insert(s.S);
    const auto row = [&](int r, int w) {
        const std::set<TSegment> want =
            StrokeLines(picture.Legend, design->Wavelengths.GetItem(w)->GetValueText() + " mc", 585, 10 * r + 30, 3.25);
        return std::includes(drawn.begin(), drawn.end(), want.begin(), want.end());
    };
    // Rows 0 to 25 are the 26 that are listed, the last at height 10 * 25 + 30 = 280; the entry
    // that would follow at 290 is left out.
    EXPECT_TRUE(row(25, 25));
    EXPECT_FALSE(row(26, 26));
}

TEST_F(Layout2D, ReadoutOfTheCursor)
{
    Draw("CookeTriplet.dsg", 1, false, false);
    const TPoint p = PixelOf(picture.Plot, 10, 2);
    double wx = 0, wy = 0;
    // A pixel covers a small range of world values, so the point read back is not exactly (10, 2).
    // The expected text uses what the pixel itself gives.
    ASSERT_TRUE(picture.Plot.DeviceToWorld(p.X, p.Y, wx, wy));
    EXPECT_EQ(Opt2DLayoutReadout(" Optical 2D Layout 1", picture.Plot, p.X, p.Y),
              " Optical 2D Layout 1    Z=" + FloatToStrFixed(wx, 10, 3) + "   Y=" + FloatToStrFixed(wy, 10, 3));
    // The plot area starts at 0.15 of the width, about pixel 77 of 512, so pixel (2, 2) lies
    // outside and the caption stays without coordinates.
    EXPECT_EQ(Opt2DLayoutReadout(" Optical 2D Layout 1", picture.Plot, 2, 2), " Optical 2D Layout 1");
}

}  // namespace
