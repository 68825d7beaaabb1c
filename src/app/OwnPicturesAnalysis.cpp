// The pictures of the analyses: layouts, spot diagrams, ray and wavefront
// fans, wavefront maps, diffraction and energy plots, aberration plots.
#include <cmath>

#include "app/OwnPictureKit.h"

namespace {

using namespace ownpic;

// A third-order ray fan over the columns 1 .. 15 around row Y, Size rows high.
void Fan(DeviceCanvas& c, TColor color, int y, double size)
{
    // The column becomes a pupil coordinate t from -1 to 1, with 0 at column 8. The cubic is odd
    // and reaches 0.8 at t 1, so the ends lie 0.8 * Size above and below row Y. It is subtracted
    // because rows grow downwards.
    Curve(c, color, 1, 15, [=](double x) {
        const double t = (x - 8) / 7.0;
        return y - size * (1.4 * t * t * t - 0.6 * t);
    });
}

// An OPD fan: even in the pupil, zero at its centre.
void OpdFan(DeviceCanvas& c, TColor color, int y, double size)
{
    // At both ends the polynomial is 1, which puts them Size rows above row Y; in between it dips
    // slightly below the row, by about 0.09 * Size.
    Curve(c, color, 1, 15, [=](double x) {
        const double t = (x - 8) / 7.0;
        return y - size * (1.8 * t * t * t * t - 0.8 * t * t);
    });
}

// Called before the curves, so that they are drawn over the axes.
void CrossAxes(DeviceCanvas& c)
{
    Pen(c, LightGrey);
    Line(c, 8, 1, 8, 16);
    Line(c, 0, 8, 16, 8);
}

void DrawLayout2D(DeviceCanvas& c)
{
    // The rays bend at column 5, the lens's middle, and meet at (15, 8). The middle ray already
    // runs on row 8 and stays straight.
    LensShape(c, 5, 6, 2, 15);
    const int ys[] = {3, 8, 13};
    const TColor colors[] = {Blue, Green, Red};
    for (int i = 0; i < 3; ++i) {
        Pen(c, colors[i]);
        Line(c, 0, ys[i], 5, ys[i]);
        Line(c, 5, ys[i], 15, 8);
    }
}

void DrawLayout3D(DeviceCanvas& c)
{
    // The lens seen at a slant, its rays meeting behind it.
    Pen(c, GlassRim);
    Fill(c, Glass);
    c.Polygon({{3, 4}, {7, 1}, {7, 11}, {3, 14}});
    const int ys[] = {4, 8, 12};
    const TColor colors[] = {Blue, Green, Red};
    for (int i = 0; i < 3; ++i) {
        Pen(c, colors[i]);
        // Column 5 is halfway between the slanted lens's two edges; the rays leave it at rows 3, 7
        // and 11.
        Line(c, 5, ys[i] - 1, 15, 9);
    }
}

void DrawElementDrawing(DeviceCanvas& c)
{
    // Bottom 15 is one past the lens's last row, so the dimension ticks at rows 2 and 14 match its
    // height.
    LensShape(c, 7, 6, 2, 15);
    Pen(c, Ink);
    Line(c, 12, 2, 12, 15);  // a dimension line with its ends
    Line(c, 11, 2, 14, 2);
    Line(c, 11, 14, 14, 14);
}

void DrawSpotDiagram(DeviceCanvas& c)
{
    // A coma-like spot: rings of points that grow and drift to one side.
    CrossAxes(c);
    static const TPoint Points[] = {{8, 8}, {7, 7}, {9, 7}, {7, 9}, {9, 9}, {6, 5}, {10, 5}, {5, 8},
                                    {11, 8}, {6, 11}, {10, 11}, {8, 4}, {4, 5}, {12, 5}, {3, 9}, {13, 9},
                                    {5, 12}, {11, 12}, {8, 13}, {8, 2}};
    int i = 0;
    for (const TPoint& p : Points) {
        // The increment takes effect before the second test, so that test sees the next index. The
        // points therefore cycle through red, blue and green: index 0 is red, 1 is blue, and 2 is
        // green because i is 3 by then.
        const TColor color = i++ % 3 == 0 ? Red : (i % 3 == 0 ? Green : Blue);
        c.SetPixel(p.X, p.Y, color);
        c.SetPixel(p.X + 1, p.Y, color);
    }
}

void DrawMultiSD(DeviceCanvas& c)
{
    // Through focus: the spot shrinks to the focus and grows again.
    Spot(c, 2, 8, 2);
    Spot(c, 8, 8, 1);
    Spot(c, 13, 8, 2);
    Pen(c, LightGrey);
    Line(c, 5, 3, 5, 14);
    Line(c, 11, 3, 11, 14);
}

void DrawMatrixSD(DeviceCanvas& c)
{
    Pen(c, LightGrey);
    Line(c, 8, 0, 8, 16);
    Line(c, 0, 8, 16, 8);
    // The radius grows from 1 at the top left to 3 at the bottom right. The largest spot covers
    // columns 9 to 15 and so stays clear of the grid line at 8.
    Spot(c, 4, 4, 1);
    Spot(c, 12, 4, 2);
    Spot(c, 4, 12, 2);
    Spot(c, 12, 12, 3);
}

void DrawFullFieldSD(DeviceCanvas& c)
{
    // The step of 5 gives centres at 3, 8 and 13, nine spots in all, with two empty pixels between
    // neighbours.
    for (int y = 3; y <= 13; y += 5)
        for (int x = 3; x <= 13; x += 5) Spot(c, x, y, 1);
}

void DrawCombSD(DeviceCanvas& c)
{
    Spot(c, 4, 4, 3);
    Pen(c, LightGrey);
    Line(c, 0, 11, 16, 11);
    // Size 4 keeps the fan between rows 8 and 14, below the spot, which ends at row 7.
    Fan(c, Red, 11, 4);
}

void DrawRayFan(DeviceCanvas& c)
{
    CrossAxes(c);
    // With size 6 the fan runs from row 13 at the left edge to row 3 at the right.
    Fan(c, Red, 8, 6);
}

// Through focus: three fans of the focus positions one above the other.
void ThroughFocusFans(DeviceCanvas& c, TColor color, bool opd)
{
    for (int i = 0; i < 3; ++i) {
        const int y = 3 + 5 * i;
        // The fans set their own colour on the canvas, so the grey for the base line is chosen
        // anew in each turn. The base lines lie at rows 3, 8 and 13, and the fans grow by one size
        // step from top to bottom.
        Pen(c, LightGrey);
        Line(c, 0, y, 16, y);
        if (opd)
            OpdFan(c, color, y, 2.0 + i);
        else
            Fan(c, color, y, 1.5 + i);
    }
}

// These four pictures differ only in their colour and in the kind of fan.
void DrawTangRA(DeviceCanvas& c) { ThroughFocusFans(c, Red, false); }
void DrawSagRA(DeviceCanvas& c) { ThroughFocusFans(c, Blue, false); }
void DrawTangOPD(DeviceCanvas& c) { ThroughFocusFans(c, Green, true); }
void DrawSagOPD(DeviceCanvas& c) { ThroughFocusFans(c, Violet, true); }

// The spot size and wavefront error curves: against focus a V, against the
// field a rise, against the wavelength a U.
void VersusFocus(DeviceCanvas& c, TColor color)
{
    PlotFrame(c);
    Curve(c, color, 2, 15, [](double x) { return 2 + 10 * std::abs(x - 9) / 7; });
}
void VersusField(DeviceCanvas& c, TColor color)
{
    PlotFrame(c);
    // The square makes the rise slow at first: column 2 is at row 12, column 8 at row 10 and
    // column 15 at row 2.
    Curve(c, color, 2, 15, [](double x) { return 12 - 10 * ((x - 2) / 13) * ((x - 2) / 13); });
}
void VersusWavelength(DeviceCanvas& c, TColor color)
{
    PlotFrame(c);
    // The lowest point is row 12 at column 8; the curve climbs to row 5 at column 2 and row 3 at
    // column 15.
    Curve(c, color, 2, 15, [](double x) { return 3 + 9 * (1 - ((x - 8) / 7) * ((x - 8) / 7)); });
}

// Red marks spot size and blue wavefront error. Both share the curve functions, so the colour
// alone tells a pair apart.
void DrawSSvsFocus(DeviceCanvas& c) { VersusFocus(c, Red); }
void DrawSSvsField(DeviceCanvas& c) { VersusField(c, Red); }
void DrawSSvsWL(DeviceCanvas& c) { VersusWavelength(c, Red); }
void DrawWFvsFocus(DeviceCanvas& c) { VersusFocus(c, Blue); }
void DrawWFvsField(DeviceCanvas& c) { VersusField(c, Blue); }
void DrawWFvsWL(DeviceCanvas& c) { VersusWavelength(c, Blue); }

void DrawWavefrontMap(DeviceCanvas& c)
{
    MiniMap(c, 8, 8, 7);
    Pen(c, Ink);
    // The clear brush keeps the ellipse from painting over the map. Its box is the one Disk uses
    // for radius 7 around (8, 8), so the outline falls on the map's edge.
    c.Brush = {clWhite, TBrushStyle::Clear};
    c.Ellipse(1, 1, 16, 16);
}

void DrawMultiWF(DeviceCanvas& c)
{
    MiniMap(c, 3, 4, 3);
    MiniMap(c, 8, 11, 2);
    MiniMap(c, 12, 4, 3);
}

void DrawMatrixWF(DeviceCanvas& c)
{
    // Centres 4 and 11 with radius 3 fill columns and rows 1 to 7 and 8 to 14: the maps touch but
    // do not overlap.
    MiniMap(c, 4, 4, 3);
    MiniMap(c, 11, 4, 3);
    MiniMap(c, 4, 11, 3);
    MiniMap(c, 11, 11, 3);
}

void DrawSurfaceWF(DeviceCanvas& c)
{
    // The map as a surface: its rings seen from the side over a grid.
    Pen(c, LightGrey);
    for (int y = 10; y <= 14; y += 2) Line(c, 1, y, 15, y);
    // Both hills stand on row 12. The blue one rises to row 3, and the narrower red one, drawn
    // over it, to row 6.
    Curve(c, Blue, 1, 15, [](double x) { return 12 - 9 * std::exp(-(x - 8) * (x - 8) / 12); });
    Curve(c, Red, 3, 13, [](double x) { return 12 - 6 * std::exp(-(x - 8) * (x - 8) / 6); });
}

void DrawFansWF(DeviceCanvas& c)
{
    CrossAxes(c);
    OpdFan(c, Blue, 8, 6);
}

void DrawCombWF(DeviceCanvas& c)
{
    MiniMap(c, 4, 4, 3);
    // MiniMap leaves a clear pen behind, so the line would not show without this.
    Pen(c, LightGrey);
    Line(c, 0, 12, 16, 12);
    OpdFan(c, Blue, 12, 3);
}

void DrawMultiPSF(DeviceCanvas& c)
{
    Box(c, 0, 2, 16, 14, Night);
    Peak(c, Yellow, 3, 13, 4, 1.0);
    // The middle peak is taller and narrower than its neighbours, with its top at row 4 against
    // their row 9.
    Peak(c, Yellow, 8, 13, 9, 0.6);
    Peak(c, Yellow, 13, 13, 4, 1.0);
}

void DrawMatrixPSF(DeviceCanvas& c)
{
    Box(c, 0, 0, 16, 16, Night);
    Airy(c, 4, 4, 3);
    Airy(c, 11, 4, 3);
    Airy(c, 4, 11, 3);
    Airy(c, 11, 11, 3);
}

void DrawDetailPSF(DeviceCanvas& c)
{
    // The ground must be painted before the peak. It has the same colour as the gap that Airy
    // leaves between core and ring.
    Box(c, 0, 0, 16, 16, Night);
    Airy(c, 8, 8, 7);
}

// A diffraction profile: the Airy peak with its first side lobes.
double AiryProfile(double x, double centre, double scale)
{
    // The value is (sin t / t) squared: 1 at the centre and 0 first where t is pi. A larger scale
    // gives a narrower peak; 0.55 puts that zero about 5.7 columns from the centre.
    const double t = (x - centre) * scale;
    // At the centre the quotient would be 0 / 0, so its limit 1 is returned.
    if (std::abs(t) < 1e-9) return 1;
    const double j = std::sin(t) / t;
    return j * j;
}

void DrawMatrixSlicesPSF(DeviceCanvas& c)
{
    PlotFrame(c);
    // The red peak reaches row 2. The blue one is lower and wider, with its top at row 6 and its
    // first zero beyond the plotted columns.
    Curve(c, Red, 2, 15, [](double x) { return 13 - 11 * AiryProfile(x, 8, 0.55); });
    Curve(c, Blue, 2, 15, [](double x) { return 13 - 7 * AiryProfile(x, 8, 0.35); });
}

void DrawDetailSlicesPSF(DeviceCanvas& c)
{
    PlotFrame(c);
    Curve(c, Red, 2, 15, [](double x) { return 13 - 11 * AiryProfile(x, 8, 0.7); });
}

void DrawGeomPSF(DeviceCanvas& c)
{
    // A hill of ray density.
    std::vector<TPoint> hill;
    for (int x = 1; x <= 15; ++x) hill.push_back({x, static_cast<int>(std::lround(14 - 11 * std::exp(-(x - 8.0) * (x - 8.0) / 8)))});
    // These two corners close the outline along row 14, so that the fill has a flat base.
    hill.push_back({15, 14});
    hill.push_back({1, 14});
    Pen(c, Orange);
    Fill(c, Yellow);
    c.Polygon(hill);
}

void DrawGeomEE(DeviceCanvas& c)
{
    PlotFrame(c);
    // The curve starts at row 13 and levels off towards row 2, which it reaches by column 15 after
    // rounding.
    Curve(c, Green, 2, 15, [](double x) { return 13 - 11 * (1 - std::exp(-(x - 2) / 3)); });
}

void DrawGeomMTF(DeviceCanvas& c)
{
    PlotFrame(c);
    // The dotted pen serves only the straight line; Curve sets a solid one again. The curve falls
    // faster than the line: at column 6 it is at row 9, the line between rows 5 and 6.
    c.Pen = {Grey, TPenStyle::Dot, 1};
    Line(c, 2, 2, 15, 13);
    Curve(c, Blue, 2, 15, [](double x) { return 2 + 11 * (1 - std::exp(-(x - 2) / 4)); });
}

void DrawGeomTFMTF(DeviceCanvas& c)
{
    PlotFrame(c);
    Curve(c, Blue, 2, 15, [](double x) { return 13 - 10 * std::exp(-(x - 8) * (x - 8) / 8); });
}

void DrawVignetting(DeviceCanvas& c)
{
    // The beam (right) cut off by the aperture of a lens (left).
    Disk(c, 10, 8, 5, RGB(252, 233, 79), Orange);
    // The aperture is drawn over the beam with a clear brush, so the beam shows through it.
    c.Brush = {clWhite, TBrushStyle::Clear};
    Pen(c, Ink);
    c.Ellipse(1, 2, 13, 15);
}

void DrawFootprint(DeviceCanvas& c)
{
    Disk(c, 8, 8, 7, RGB(238, 238, 236), Ink);
    // Disk left a solid brush. Without clearing it, each ellipse would hide part of the one
    // before, as their rows overlap.
    c.Brush = {clWhite, TBrushStyle::Clear};
    const int ys[] = {10, 7, 4};
    const TColor colors[] = {Blue, Green, Red};
    for (int i = 0; i < 3; ++i) {
        Pen(c, colors[i]);
        c.Ellipse(4, ys[i] - 3, 13, ys[i] + 3);
    }
}

void DrawSeidel(DeviceCanvas& c)
{
    // The five sums as bars about the zero line.
    Pen(c, Ink);
    Line(c, 0, 9, 16, 9);
    const int tops[] = {3, 12, 6, 11, 5};
    const TColor colors[] = {Red, Green, Blue, Orange, Violet};
    for (int i = 0; i < 5; ++i) {
        const int x = 1 + 3 * i;
        // A top above row 9 gives a bar upwards, one below it a bar downwards; min and max keep
        // the box's upper edge first. Top 3 fills rows 3 to 8, top 12 rows 9 to 11.
        Box(c, x, std::min(tops[i], 9), x + 2, std::max(tops[i], 9), colors[i]);
    }
}

void DrawZernike(DeviceCanvas& c)
{
    // Astigmatism: opposite quadrants of the pupil alike.
    Disk(c, 8, 8, 7, Blue, Blue);
    Fill(c, Red);
    c.Pen = {Red, TPenStyle::Clear};
    c.Polygon({{8, 8}, {2, 2}, {14, 2}});
    c.Polygon({{8, 8}, {2, 14}, {14, 14}});
    // The outline comes last because the red triangles would otherwise cover parts of it.
    c.Brush = {clWhite, TBrushStyle::Clear};
    Pen(c, Ink);
    c.Ellipse(1, 1, 16, 16);
}

void DrawApertureRay(DeviceCanvas& c)
{
    Axis(c);
    LensShape(c, 7, 4, 1, 16);
    Pen(c, Red);
    // The ray bends at column 7, the middle of the lens, and comes back to the axis at the right
    // edge.
    c.Polyline({{0, 8}, {7, 2}, {15, 8}});
}

void DrawPrincipalRay(DeviceCanvas& c)
{
    Axis(c);
    LensShape(c, 4, 4, 2, 15);
    Pen(c, Ink);
    Line(c, 10, 1, 10, 5);  // the stop
    Line(c, 10, 12, 10, 16);
    Pen(c, Green);
    // Behind the lens the ray crosses column 10 near row 9, within the opening that the stop
    // leaves between its two strokes.
    c.Polyline({{0, 3}, {4, 5}, {15, 12}});
}

void DrawRealRay(DeviceCanvas& c)
{
    Axis(c);
    LensShape(c, 5, 4, 1, 16);
    const int ys[] = {3, 6, 10, 13};
    // The outer rays meet the axis one column before the inner ones, 15 against 16, as spherical
    // aberration makes them do.
    const int focus[] = {13, 14, 14, 13};
    for (int i = 0; i < 4; ++i) {
        Pen(c, Blue);
        Line(c, 0, ys[i], 5, ys[i]);
        Line(c, 5, ys[i], focus[i] + 2, 8);
    }
}

void DrawAberratorExp(DeviceCanvas& c)
{
    MiniMap(c, 5, 8, 4);
    Pen(c, Green, 2);
    Line(c, 10, 8, 15, 8);
    c.Polyline({{12, 5}, {15, 8}, {12, 11}});
}

// The longitudinal aberration plots: the y axis is the pupil height.
void PupilAxis(DeviceCanvas& c)
{
    // The vertical axis stands at column 6 and not at the edge, which leaves room for curves that
    // bend to the left.
    Pen(c, Ink);
    Line(c, 6, 1, 6, 15);
    Line(c, 1, 14, 16, 14);
}

void DrawSphAberr(DeviceCanvas& c)
{
    PupilAxis(c);
    // The shift from the axis grows roughly with the square of the height: 1, 2, 4 and 7 columns
    // at 3, 6, 9 and 12 rows.
    Path(c, Red, {{6, 14}, {7, 11}, {8, 8}, {10, 5}, {13, 2}});
}

void DrawComa(DeviceCanvas& c)
{
    // A comatic flare: circles growing away from the head.
    c.Brush = {clWhite, TBrushStyle::Clear};
    const TColor colors[] = {Red, Orange, Yellow, Green};
    // The largest circle is drawn first, so the small red head ends on top. Centre and radius grow
    // together: i 0 is radius 1 around (4, 4), i 3 is radius 4 around (10, 10).
    for (int i = 3; i >= 0; --i) {
        Pen(c, colors[i]);
        const int r = 1 + i;
        c.Ellipse(4 + 2 * i - r, 4 + 2 * i - r, 4 + 2 * i + r + 1, 4 + 2 * i + r + 1);
    }
}

void DrawAstigmFC(DeviceCanvas& c)
{
    PupilAxis(c);
    // Both curves start where the axes cross and part with height, blue to the left and red more
    // strongly to the right.
    Path(c, Blue, {{6, 14}, {6, 11}, {5, 8}, {4, 5}, {2, 2}});
    Path(c, Red, {{6, 14}, {7, 11}, {9, 8}, {11, 5}, {14, 2}});
}

void DrawDistortion(DeviceCanvas& c)
{
    // A square grid bowed into a barrel.
    const auto bow = [&](int fixed, bool vertical, double amount) {
        std::vector<TPoint> points;
        for (int t = 2; t <= 14; ++t) {
            const double u = (t - 8) / 6.0;
            // The shift is zero at both ends of a line and largest in its middle, so the corners
            // of the grid stay in place. As lround rounds halves away from zero, an amount of 1.5
            // moves the middle by two pixels.
            const int off = static_cast<int>(std::lround(amount * (1 - u * u)));
            points.push_back(vertical ? TPoint{fixed + off, t} : TPoint{t, fixed + off});
        }
        Path(c, Blue, points);
    };
    bow(2, true, -1.5);
    bow(14, true, 1.5);
    bow(2, false, -1.5);
    bow(14, false, 1.5);
    bow(8, true, 0);
    bow(8, false, 0);
}

void DrawChrAberr(DeviceCanvas& c)
{
    PupilAxis(c);
    // The three curves have one shape and differ only by a sideways shift, starting at columns 4,
    // 8 and 11.
    Path(c, Blue, {{4, 14}, {4, 9}, {5, 5}, {7, 2}});
    Path(c, Green, {{8, 14}, {8, 9}, {9, 5}, {11, 2}});
    Path(c, Red, {{11, 14}, {11, 9}, {12, 5}, {14, 2}});
}

void DrawSphChrAberr(DeviceCanvas& c)
{
    PupilAxis(c);
    // Here the curves share their foot at (6, 14) and spread with height, to columns 9, 12 and 15
    // at the top.
    Path(c, Blue, {{6, 14}, {6, 10}, {7, 6}, {9, 2}});
    Path(c, Green, {{6, 14}, {7, 10}, {9, 6}, {12, 2}});
    Path(c, Red, {{6, 14}, {8, 10}, {11, 6}, {15, 2}});
}

}  // namespace

const std::vector<TOwnDrawing>& AnalysisDrawings()
{
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid. A new analysis picture needs a row here to be found; if a value is
    // listed twice, the first row wins.
    static const std::vector<TOwnDrawing> drawings = {
        {TOwnPicture::Layout2D, DrawLayout2D},
        {TOwnPicture::Layout3D, DrawLayout3D},
        {TOwnPicture::ElementDrawing, DrawElementDrawing},
        {TOwnPicture::SpotDiagram, DrawSpotDiagram},
        {TOwnPicture::MultiSD, DrawMultiSD},
        {TOwnPicture::MatrixSD, DrawMatrixSD},
        {TOwnPicture::FullFieldSD, DrawFullFieldSD},
        {TOwnPicture::CombSD, DrawCombSD},
        {TOwnPicture::RayFan, DrawRayFan},
        {TOwnPicture::TangRA, DrawTangRA},
        {TOwnPicture::SagRA, DrawSagRA},
        {TOwnPicture::TangOPD, DrawTangOPD},
        {TOwnPicture::SagOPD, DrawSagOPD},
        {TOwnPicture::SSvsFocus, DrawSSvsFocus},
        {TOwnPicture::SSvsField, DrawSSvsField},
        {TOwnPicture::SSvsWL, DrawSSvsWL},
        {TOwnPicture::WFvsFocus, DrawWFvsFocus},
        {TOwnPicture::WFvsField, DrawWFvsField},
        {TOwnPicture::WFvsWL, DrawWFvsWL},
        {TOwnPicture::WavefrontMap, DrawWavefrontMap},
        {TOwnPicture::MultiWF, DrawMultiWF},
        {TOwnPicture::MatrixWF, DrawMatrixWF},
        {TOwnPicture::SurfaceWF, DrawSurfaceWF},
        {TOwnPicture::FansWF, DrawFansWF},
        {TOwnPicture::CombWF, DrawCombWF},
        {TOwnPicture::MultiPSF, DrawMultiPSF},
        {TOwnPicture::MatrixPSF, DrawMatrixPSF},
        {TOwnPicture::DetailPSF, DrawDetailPSF},
        {TOwnPicture::MatrixSlicesPSF, DrawMatrixSlicesPSF},
        {TOwnPicture::DetailSlicesPSF, DrawDetailSlicesPSF},
        {TOwnPicture::GeomPSF, DrawGeomPSF},
        {TOwnPicture::GeomEE, DrawGeomEE},
        {TOwnPicture::GeomMTF, DrawGeomMTF},
        {TOwnPicture::GeomTFMTF, DrawGeomTFMTF},
        {TOwnPicture::Vignetting, DrawVignetting},
        {TOwnPicture::Footprint, DrawFootprint},
        {TOwnPicture::Seidel, DrawSeidel},
        {TOwnPicture::Zernike, DrawZernike},
        {TOwnPicture::ApertureRay, DrawApertureRay},
        {TOwnPicture::PrincipalRay, DrawPrincipalRay},
        {TOwnPicture::RealRay, DrawRealRay},
        {TOwnPicture::AberratorExp, DrawAberratorExp},
        {TOwnPicture::SphAberr, DrawSphAberr},
        {TOwnPicture::Coma, DrawComa},
        {TOwnPicture::AstigmFC, DrawAstigmFC},
        {TOwnPicture::Distortion, DrawDistortion},
        {TOwnPicture::ChrAberr, DrawChrAberr},
        {TOwnPicture::SphChrAberr, DrawSphChrAberr},
    };
    return drawings;
}
