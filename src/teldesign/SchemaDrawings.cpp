/*
 * Draws section pictures of telescope types from a fixed table of hand-placed pixel coordinates: a
 * type code picks a schema, and the view decides which of its lists go on the canvas. Rays go down
 * first, then the dashed axis and the parts over them, then the shields or the dimensions and
 * names. The helpers draw with whatever pen and font the canvas holds, so these are set before
 * each group. No optics are computed, so a mirror moved in the table needs its rays, dimensions
 * and labels moved by hand too.
 */
#include "teldesign/SchemaDrawings.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Parts of a section, in picture pixels (the axis at y = 200, light from the left).
enum class TPartKind : uint8_t { Tube, Mirror, Secondary, Flat, Lens, Plate, Holder, Baffle };

// X is the left end of a tube or baffle, the rim of a curved face, and the middle of a flat, plate
// or holder. Depth doubles as the length of a tube or baffle and the full width of a plate or
// holder.
struct TPart {
    TPartKind Kind;
    int X, Y, Half;  // position and half height (Flat: its centre and half length)
    int Depth;       // sag of a mirror (> 0 concave to the left), a lens's thickness
    // Zero gives a mirror an unbroken face. For a lens, a positive bulge swells either face
    // outwards, so the pair -12 and 12 of a meniscus bends both faces to the right.
    int Hole = 0;    // half height of a primary's hole; a lens's bulge of its first face
    int Bulge2 = 0;  // a lens's bulge of its second face
};

// The corners of one light path in travel order, joined by straight lines.
struct TRay {
    std::vector<TPoint> Points;
};

struct TLabel {
    const char* Text;
    int X, Y;
};

// A dimension line with arrows between two points and its name beside it.
struct TDimension {
    TPoint From, To;
    const char* Name;
    // LabelX picks the side of a vertical line and LabelY its height; a horizontal line takes
    // LabelX as the left edge of the text and ignores LabelY.
    int LabelX, LabelY;
};

struct TSchema {
    // The type codes that share this picture. Places not listed are filled with 0, so 0 can't
    // serve as a code.
    int Codes[4];
    const char* Title;
    std::vector<TPart> Parts;
    std::vector<TRay> Rays;
    std::vector<TDimension> Dimensions;
    std::vector<TLabel> Labels;          // names of the parts, in the nomenclature view
    // Empty means that the type has no light shields view. In the table the Cassegrain of codes 2,
    // 4, 5 and 6 is the one row that fills it.
    std::vector<TPart> Shields = {};     // light shields (their own view)
};

using K = TPartKind;

// The rays of a one-mirror section folded by a flat: from the left at the
// mirror's rim and on the axis, to the mirror, back to the flat and up to
// the focus above it.
const std::vector<TSchema>& Schemas()
{
    // Built once at the first call and constant afterwards, so pointers into it stay valid. Ray
    // corners are matched to the faces by hand: the Newtonian's upper ray at y 145 runs 55 above
    // the axis, where the mirror's face lies at 560 + 8 (1 - (55 / 66)^2) = 562.4, hence its
    // corner at x 562.
    static const std::vector<TSchema> schemas = {
        {{1},
         "Newtonian Telescope",
         {{K::Tube, 60, 200, 75, 520}, {K::Mirror, 560, 200, 66, 8}, {K::Flat, 180, 200, 24, 0}, {K::Holder, 180, 62, 14, 12}},
         {{{{20, 145}, {562, 145}, {196, 184}, {180, 70}}},
          {{{20, 255}, {562, 255}, {167, 213}, {180, 70}}},
          {{{20, 200}, {568, 200}, {180, 200}, {180, 70}}}},
         {{{590, 134}, {590, 266}, "D1", 598, 180},
          {{180, 300}, {560, 300}, "Dm", 362, 318},
          {{222, 200}, {222, 70}, "BWD", 228, 96},
          {{140, 176}, {140, 224}, "LA", 116, 186}},
         {{"Primary Mirror", 470, 96}, {"Diagonal", 196, 240}, {"Focus", 196, 46}, {"F1 = Dm + BWD", 316, 350}}},
        {{2, 4, 5, 6},
         "Cassegrain Telescope",
         {{K::Tube, 60, 200, 75, 470}, {K::Mirror, 520, 200, 66, 10, 12}, {K::Secondary, 250, 200, 22, 4},
          {K::Holder, 612, 200, 14, 8}},
         {{{{20, 145}, {522, 145}, {252, 182}, {610, 200}}}, {{{20, 255}, {522, 255}, {252, 218}, {610, 200}}}},
         {{{560, 134}, {560, 266}, "D1", 566, 186},
          {{236, 178}, {236, 222}, "D2", 212, 186},
          {{250, 300}, {520, 300}, "d", 382, 304},
          {{520, 320}, {610, 320}, "BWD", 548, 324}},
         {{"Primary Mirror", 470, 96}, {"Secondary Mirror", 200, 98}, {"Focus", 590, 232}},
         {{K::Baffle, 232, 200, 28, 30}, {K::Baffle, 420, 200, 16, 100}}},
        {{3},
         "Gregorian Telescope",
         {{K::Tube, 60, 200, 75, 470}, {K::Mirror, 520, 200, 66, 10, 12}, {K::Mirror, 232, 200, 22, -4},
          {K::Holder, 612, 200, 14, 8}},
         {{{{20, 145}, {522, 145}, {300, 200}, {234, 217}, {610, 200}}},
          {{{20, 255}, {522, 255}, {300, 200}, {234, 183}, {610, 200}}}},
         {{{560, 134}, {560, 266}, "D1", 566, 186},
          {{214, 178}, {214, 222}, "D2", 190, 186},
          {{232, 300}, {520, 300}, "d", 372, 304},
          {{520, 320}, {610, 320}, "BWD", 548, 324}},
         {{"Primary Mirror", 470, 96}, {"Secondary Mirror", 180, 98}, {"Prime Focus", 280, 232}}},
        {{9},
         "Maksutov Camera",
         {{K::Tube, 60, 200, 90, 520}, {K::Lens, 120, 200, 62, 10, -12, 12}, {K::Mirror, 560, 200, 84, 12},
          {K::Holder, 340, 200, 12, 8}},
         {{{{20, 150}, {118, 150}, {128, 148}, {563, 142}, {340, 200}}},
          {{{20, 250}, {118, 250}, {128, 252}, {563, 258}, {340, 200}}}},
         {{{92, 138}, {92, 262}, "Dc", 72, 186}, {{120, 310}, {560, 310}, "R", 340, 314}, {{340, 330}, {560, 330}, "F", 450, 334}},
         {{"Meniscus Corrector", 70, 98}, {"Spherical Mirror", 470, 96}, {"Focal Plane", 300, 232}}},
        {{10},
         "Houghton Camera",
         {{K::Tube, 60, 200, 90, 520}, {K::Lens, 108, 200, 62, 8, 10, 10}, {K::Lens, 132, 200, 62, 8, -10, -10},
          {K::Mirror, 560, 200, 84, 12}, {K::Holder, 340, 200, 12, 8}},
         {{{{20, 150}, {104, 150}, {136, 149}, {563, 142}, {340, 200}}},
          {{{20, 250}, {104, 250}, {136, 251}, {563, 258}, {340, 200}}}},
         {{{88, 138}, {88, 262}, "Dc", 68, 186}, {{120, 310}, {560, 310}, "R", 340, 314}, {{340, 330}, {560, 330}, "F", 450, 334}},
         {{"Two-Lens Corrector", 70, 98}, {"Spherical Mirror", 470, 96}, {"Focal Plane", 300, 232}}},
        {{11},
         "Schmidt Camera",
         {{K::Tube, 60, 200, 90, 520}, {K::Plate, 120, 200, 62, 6}, {K::Mirror, 560, 200, 84, 12}, {K::Holder, 340, 200, 12, 8}},
         {{{{20, 150}, {117, 150}, {123, 150}, {563, 143}, {340, 200}}},
          {{{20, 250}, {117, 250}, {123, 250}, {563, 257}, {340, 200}}}},
         {{{96, 138}, {96, 262}, "Dc", 76, 186}, {{120, 310}, {560, 310}, "R", 340, 314}, {{340, 330}, {560, 330}, "F", 450, 334}},
         {{"Corrector Plate", 70, 98}, {"Spherical Mirror", 470, 96}, {"Focal Plane", 300, 232}}},
        {{12},
         "Maksutov Cassegrain",
         {{K::Tube, 60, 200, 75, 470}, {K::Lens, 120, 200, 62, 10, -12, 12}, {K::Secondary, 134, 200, 18, 2},
          {K::Mirror, 520, 200, 66, 10, 12}, {K::Holder, 612, 200, 14, 8}},
         {{{{20, 150}, {118, 150}, {128, 148}, {522, 145}, {136, 184}, {610, 200}}},
          {{{20, 250}, {118, 250}, {128, 252}, {522, 255}, {136, 216}, {610, 200}}}},
         {{{92, 138}, {92, 262}, "Dc", 72, 186}, {{134, 300}, {520, 300}, "d", 320, 304}, {{520, 320}, {610, 320}, "BWD", 548, 324}},
         {{"Meniscus", 90, 98}, {"Secondary Spot", 110, 290}, {"Primary Mirror", 470, 96}}},
        {{13},
         "Houghton Cassegrain",
         {{K::Tube, 60, 200, 75, 470}, {K::Lens, 108, 200, 62, 8, 10, 10}, {K::Lens, 132, 200, 62, 8, -10, -10},
          {K::Secondary, 250, 200, 20, 4}, {K::Mirror, 520, 200, 66, 10, 12}, {K::Holder, 612, 200, 14, 8}},
         {{{{20, 150}, {104, 150}, {136, 149}, {522, 145}, {252, 183}, {610, 200}}},
          {{{20, 250}, {104, 250}, {136, 251}, {522, 255}, {252, 217}, {610, 200}}}},
         {{{88, 138}, {88, 262}, "Dc", 68, 186}, {{250, 300}, {520, 300}, "d", 382, 304}, {{520, 320}, {610, 320}, "BWD", 548, 324}},
         {{"Corrector", 90, 98}, {"Secondary Mirror", 200, 98}, {"Primary Mirror", 470, 96}}},
        {{14},
         "Schmidt Cassegrain",
         {{K::Tube, 60, 200, 75, 470}, {K::Plate, 120, 200, 62, 6}, {K::Secondary, 128, 200, 20, 2},
          {K::Mirror, 520, 200, 66, 10, 12}, {K::Holder, 612, 200, 14, 8}},
         {{{{20, 150}, {117, 150}, {123, 150}, {522, 145}, {130, 183}, {610, 200}}},
          {{{20, 250}, {117, 250}, {123, 250}, {522, 255}, {130, 217}, {610, 200}}}},
         {{{96, 138}, {96, 262}, "Dc", 76, 186}, {{128, 300}, {520, 300}, "d", 320, 304}, {{520, 320}, {610, 320}, "BWD", 548, 324}},
         {{"Corrector Plate", 80, 98}, {"Secondary", 110, 290}, {"Primary Mirror", 470, 96}}},
        {{15},
         "Fraunhofer Doublet",
         {{K::Lens, 100, 200, 70, 14, 12, 6}, {K::Lens, 116, 200, 70, 8, 6, 2}, {K::Holder, 562, 200, 14, 8}},
         {{{{20, 140}, {96, 140}, {120, 141}, {560, 200}}}, {{{20, 260}, {96, 260}, {120, 259}, {560, 200}}},
          {{{20, 200}, {560, 200}}}},
         {{{70, 128}, {70, 272}, "D", 52, 186}, {{108, 310}, {560, 310}, "F", 330, 314}},
         {{"Crown", 70, 112}, {"Flint", 118, 290}, {"Focus", 540, 232}}},
        {{16},
         "Steinheil Doublet",
         {{K::Lens, 100, 200, 70, 8, 6, -6}, {K::Lens, 112, 200, 70, 14, -6, -12}, {K::Holder, 562, 200, 14, 8}},
         {{{{20, 140}, {96, 140}, {122, 141}, {560, 200}}}, {{{20, 260}, {96, 260}, {122, 259}, {560, 200}}},
          {{{20, 200}, {560, 200}}}},
         {{{70, 128}, {70, 272}, "D", 52, 186}, {{108, 310}, {560, 310}, "F", 330, 314}},
         {{"Flint", 70, 112}, {"Crown", 118, 290}, {"Focus", 540, 232}}},
        {{17},
         "Triplet",
         {{K::Lens, 90, 200, 70, 12, 10, 4}, {K::Lens, 124, 200, 56, 6, -6, -6}, {K::Lens, 156, 200, 62, 10, 6, 8},
          {K::Holder, 562, 200, 14, 8}},
         {{{{20, 140}, {86, 140}, {100, 143}, {120, 150}, {130, 150}, {160, 152}, {560, 200}}},
          {{{20, 260}, {86, 260}, {100, 257}, {120, 250}, {130, 250}, {160, 248}, {560, 200}}},
          {{{20, 200}, {560, 200}}}},
         {{{62, 128}, {62, 272}, "D", 44, 186}, {{124, 310}, {560, 310}, "F", 340, 314}},
         {{"Lens 1", 70, 112}, {"Lens 2", 108, 280}, {"Lens 3", 150, 112}, {"Focus", 540, 232}}},
    };
    return schemas;
}

// The result points into the static table, so the caller doesn't own it; it is null for a code
// without a picture, such as 7 or 8.
const TSchema* SchemaOf(int typeCode)
{
    // The test against 0 keeps a type code of 0 from matching the padding in Codes; without it, 0
    // would find the Newtonian.
    for (const TSchema& s : Schemas())
        for (int code : s.Codes)
            if (code == typeCode && code != 0) return &s;
    return nullptr;
}

struct TColors {
    TColor Background, Part, Ray, Tube, Text, Dimension;
};

// The bytes run blue, green, red: on white the parts' 0xC00000 is a dark blue and the rays'
// 0x0000D0 a red, while on black 0xFFFF00 is cyan and 0x00FFFF yellow.
TColors ColorsFor(bool white)
{
    // 0x00BBGGRR
    if (white) return {0xFFFFFF, 0xC00000, 0x0000D0, 0x808080, 0x000000, 0x008000};
    return {0x000000, 0xFFFF00, 0x00FFFF, 0x909090, 0xFFFFFF, 0x00FF00};
}

void Line(DeviceCanvas& c, TPoint a, TPoint b)
{
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
}

// A curved face: x = X + bulge (1 - (y / half)^2), from y - half to y + half.
std::vector<TPoint> Face(int x, int y, int half, int bulge, int skip = 0)
{
    // One point per pixel row, so neighbours differ by 1 in y, which Polyline relies on. The rim
    // points sit at x and the centre at x + bulge. The half height must be positive, since dy is
    // divided by it.
    std::vector<TPoint> points;
    for (int dy = -half; dy <= half; ++dy) {
        // With a hole of 12 the face stops 12 above the axis and resumes 12 below it, a step of 24
        // rows that Polyline leaves open. With skip at 0 no row is dropped.
        if (std::abs(dy) < skip) continue;
        const double t = static_cast<double>(dy) / half;
        points.push_back({x + static_cast<int>(std::lround(bulge * (1 - t * t))), y + dy});
    }
    return points;
}

void Polyline(DeviceCanvas& c, const std::vector<TPoint>& points)
{
    // Starting at 1 pairs each point with the one before it and draws nothing for an empty or
    // one-point list.
    for (size_t i = 1; i < points.size(); ++i) {
        if (std::abs(points[i].Y - points[i - 1].Y) > 1) continue;  // across a hole
        Line(c, points[i - 1], points[i]);
    }
}

void DrawPart(DeviceCanvas& c, const TPart& p)
{
    switch (p.Kind) {
    case K::Tube:
        c.MoveTo(p.X, p.Y - p.Half);
        c.LineTo(p.X + p.Depth, p.Y - p.Half);
        c.MoveTo(p.X, p.Y + p.Half);
        c.LineTo(p.X + p.Depth, p.Y + p.Half);
        break;
    case K::Mirror:
        // The reflecting face and a back three pixels behind it.
        for (int w = 0; w < 3; ++w) Polyline(c, Face(p.X + w, p.Y, p.Half, p.Depth, p.Hole));
        Line(c, {p.X + p.Depth + 10, p.Y - p.Half}, {p.X + p.Depth + 10, p.Y - p.Hole});
        Line(c, {p.X + p.Depth + 10, p.Y + p.Hole}, {p.X + p.Depth + 10, p.Y + p.Half});
        break;
    case K::Secondary:
        // Three copies one pixel apart thicken the face, stepping to the left here and to the
        // right for a mirror.
        for (int w = 0; w < 3; ++w) Polyline(c, Face(p.X - w, p.Y, p.Half, -p.Depth));
        break;
    case K::Flat:
        // Half is measured along each axis, not along the slope, which gives a line at 45 degrees.
        // The Newtonian's runs from (156, 224) to (204, 176), and its ray corners (196, 184) and
        // (167, 213) lie on it.
        for (int w = -1; w <= 1; ++w) Line(c, {p.X - p.Half + w, p.Y + p.Half}, {p.X + p.Half + w, p.Y - p.Half});
        break;
    case K::Lens: {
        // The first bulge is negated so that a positive one swells to the left. In the Maksutov's
        // meniscus the front goes from 120 at the rim to 132 at the centre and the back from 130
        // to 142, so the thickness of 10 holds across the lens.
        const std::vector<TPoint> front = Face(p.X, p.Y, p.Half, -p.Hole);
        const std::vector<TPoint> back = Face(p.X + p.Depth, p.Y, p.Half, p.Bulge2);
        Polyline(c, front);
        Polyline(c, back);
        // The rims are joined at the top and bottom. Neither face skips rows, so both lists have a
        // first and a last point.
        Line(c, front.front(), back.front());
        Line(c, front.back(), back.back());
        break;
    }
    case K::Plate:
        // A clear brush keeps the rectangle from painting over the rays and the axis, which are
        // already on the canvas.
        c.Brush.Style = TBrushStyle::Clear;
        c.Rectangle(p.X - p.Depth / 2, p.Y - p.Half, p.X + p.Depth / 2, p.Y + p.Half);
        break;
    case K::Holder:
        c.Brush.Style = TBrushStyle::Clear;
        c.Rectangle(p.X - p.Depth / 2, p.Y - p.Half, p.X + p.Depth / 2 + 1, p.Y + p.Half);
        break;
    // The Cassegrain's second shield, for example, runs at y 184 and 216 from x 420 to 520, where
    // the rim of its primary stands.
    case K::Baffle:
        // A tube of the shield around the axis, Depth long to the right.
        c.MoveTo(p.X, p.Y - p.Half);
        c.LineTo(p.X + p.Depth, p.Y - p.Half);
        c.MoveTo(p.X, p.Y + p.Half);
        c.LineTo(p.X + p.Depth, p.Y + p.Half);
        break;
    }
}

// The wings end 7 pixels back from the tip and 3 to each side, found from the unit vector (ux, uy)
// along the line and its perpendicular (uy, -ux). For the Newtonian's D1, with the tip at (590,
// 134) and the other end at (590, 266), they end at (593, 141) and (587, 141).
void DrawArrowHead(DeviceCanvas& c, TPoint tip, TPoint from)
{
    const double dx = tip.X - from.X, dy = tip.Y - from.Y, len = std::hypot(dx, dy);
    // Two equal points give no direction, and dividing by their zero length would give coordinates
    // that aren't numbers.
    if (len == 0) return;
    const double ux = dx / len, uy = dy / len;
    for (int side : {-1, 1}) {
        const TPoint wing{static_cast<int>(std::lround(tip.X - 7 * ux + side * 3 * uy)),
                          static_cast<int>(std::lround(tip.Y - 7 * uy - side * 3 * ux))};
        Line(c, tip, wing);
    }
}

// The font must be set beforehand, because a name on the left is placed by its measured width. The
// Newtonian's D1 (LabelX 598, line at 590) starts at x 595; its LA (LabelX 116, line at 140) ends
// at 135. Its horizontal Dm at y 300 is written at y 304, not at its LabelY of 318.
void DrawDimension(DeviceCanvas& c, const TDimension& d)
{
    Line(c, d.From, d.To);
    DrawArrowHead(c, d.From, d.To);
    DrawArrowHead(c, d.To, d.From);
    // The name beside a vertical line (on the side of LabelX), under a horizontal one.
    if (d.From.Y == d.To.Y)
        c.TextOut(d.LabelX, d.From.Y + 4, d.Name);
    else if (d.LabelX > d.From.X)
        c.TextOut(d.From.X + 5, d.LabelY - 8, d.Name);
    else
        c.TextOut(d.From.X - c.TextWidth(d.Name) - 5, d.LabelY - 8, d.Name);
}

// A value outside the three views gets an empty suffix, which leaves the bare type name as the
// title.
const char* ViewTitle(TSchemaView view)
{
    switch (view) {
    case TSchemaView::RayTrace: return " - Ray Trace";
    case TSchemaView::Nomenclature: return " - Nomenclature";
    case TSchemaView::LightShields: return " - Light Shields";
    }
    return "";
}

}  // namespace

bool DrawOptSchema(DeviceCanvas& canvas, int typeCode, TSchemaView view, bool whiteBackground)
{
    const TSchema* s = SchemaOf(typeCode);
    // Checked before the first drawing call, so a false result leaves the canvas as it was.
    if (!s || (view == TSchemaView::LightShields && s->Shields.empty())) return false;
    const TColors colors = ColorsFor(whiteBackground);
    canvas.Brush = {colors.Background, TBrushStyle::Solid};
    // The fill covers the whole picture with the solid brush, so it has to come before the title
    // and the lines.
    canvas.FillRect({0, 0, SchemaWidth, SchemaHeight});
    canvas.Font.Name = "DejaVu Sans";
    canvas.Font.Size = 10;
    canvas.Font.Color = colors.Text;
    // Clear from here on, so that text doesn't paint a box of background over the lines beneath
    // it.
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.TextOut(12, 10, std::string(s->Title) + ViewTitle(view));

    canvas.Pen = {colors.Ray, TPenStyle::Solid, 1};
    // The rays come before the parts, so that where they meet the mirror, lens or plate stays on
    // top.
    for (const TRay& ray : s->Rays)
        for (size_t i = 1; i < ray.Points.size(); ++i) Line(canvas, ray.Points[i - 1], ray.Points[i]);
    canvas.Pen = {colors.Tube, TPenStyle::Dash, 1};
    Line(canvas, {10, 200}, {630, 200});  // the axis
    for (const TPart& part : s->Parts) {
        canvas.Pen = {part.Kind == K::Tube ? colors.Tube : colors.Part, TPenStyle::Solid, part.Kind == K::Tube ? 2 : 1};
        DrawPart(canvas, part);
    }
    // The shields take the dimension colour and a double width to stand out from the parts already
    // drawn. The sentence below them keeps the text colour, since the font's colour is separate
    // from the pen's.
    if (view == TSchemaView::LightShields) {
        canvas.Pen = {colors.Dimension, TPenStyle::Solid, 2};
        for (const TPart& shield : s->Shields) DrawPart(canvas, shield);
        canvas.TextOut(200, 340, "Light shields keep the sky's light from the focus");
    }
    if (view == TSchemaView::Nomenclature) {
        canvas.Pen = {colors.Dimension, TPenStyle::Solid, 1};
        canvas.Font.Color = colors.Dimension;
        for (const TDimension& d : s->Dimensions) DrawDimension(canvas, d);
        // Back to the text colour, so the names of parts differ from the names of dimensions.
        canvas.Font.Color = colors.Text;
        for (const TLabel& label : s->Labels) canvas.TextOut(label.X, label.Y - 8, label.Text);
    }
    return true;
}
