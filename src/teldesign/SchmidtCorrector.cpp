/*
 * Computes the aspheric profile of a Schmidt plate and turns it into report text, graph data, the
 * first surfaces of a design and a drawn formula. The coefficients from SchmidtPlateCoefficients
 * have to be stored by SetPlateCoefficients in the global ArraySys, because BuildPlateSurfaces
 * reads them there and takes no argument for them. FocusPlateDesign comes last: it needs the
 * surfaces, and the title that its description repeats.
 */
#include "teldesign/SchmidtCorrector.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "optics/Autofocus.h"
#include "optics/common/FocusServices.h"
#include "optics/common/Selection.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerMath.h"

namespace {

using L = long double;

constexpr int PlateEntry = 2;

// The two-term plate: the mirror's third-order spherical aberration
// cancelled, the slope zero at the neutral zone.
TPlateCoefficients TwoTerm(float g, float hnz, float D, float R1, L n)
{
    // The slope 2 A1 h + 4 A2 h^3 vanishes where h^2 = -A1 / (2 A2), which is (hnz D / 2)^2. With
    // D = 200 and hnz = 0.5, A1 = 1250 / C and A2 = -0.25 / C, so h^2 = 2500 and the zone lies at
    // 50 mm.
    const L C = (n - 1) * R1 * R1 * R1;
    return {double(Div(L(hnz) * hnz * (0.125L * g) * D * D, C)), double(Div(-(0.25L * g), C)), 0.0};
}

// The three-term plate: the ray of the neutral zone traced exactly through
// the mirror; A1 from its focal distance, A2 and A3 so that the plate's
// depth and slope at the zone bend it onto the paraxial focus.
TPlateCoefficients ThreeTerm(float g, float hnz, float D, float R1, L n, TSchmidtThreeTerm& t3)
{
    // Each intermediate is rounded to a Single before the next step uses it, so merging these
    // steps into one long double expression would change the last digits. A negative R1 makes s, t
    // and u negative too.
    t3.H = ToSingle(L(hnz) * D);
    t3.s = ToSingle(Div(L(t3.H), 2 * L(R1)));
    // The argument turns negative when the zone's diameter H exceeds 2 |R1|, a zone that the
    // mirror cannot have.
    const L c = Sqrt(1 - L(t3.s) * t3.s);
    t3.t = ToSingle(2 * L(t3.s) * c);
    t3.u = ToSingle(Div(L(t3.H), 2 * L(t3.t)));
    t3.v = ToSingle(R1 * (1 - Div(1.0L, 2 * c)));
    t3.w = ToSingle(L(R1) - t3.v);
    t3.x = ToSingle(c * R1);
    t3.y = ToSingle(Div(L(R1) + t3.v - t3.w - t3.x, 1 - n));
    const L a1 = Div(L(t3.u) - 0.5L * R1, L(t3.u) * R1 * (n - 1));
    const L h = 0.5L * t3.H, h2 = h * h;
    // At the zone's height h these two make the three terms add up to y and the slope to zero,
    // whatever a1 is: a1 h^2 + (3y - 2 a1 h^2) + (a1 h^2 - 2y) = y.
    const L a2 = Div(3 * L(t3.y) - 2 * h2 * a1, h2 * h2);
    const L a3 = Div(h2 * a1 - 2 * L(t3.y), h2 * h2 * h2);
    // The power scales all three terms alike, so the neutral zone stays in place and only the
    // depth grows; t3.y remains the depth for g = 1.
    return {double(a1 * g), double(a2 * g), double(a3 * g)};
}

}  // namespace

// Only the three-term shape writes t3; the two-term shape leaves its former contents. Any shape
// value other than corrThreeTerm gives two terms.
TPlateCoefficients SchmidtPlateCoefficients(int shape, float g, float hnz, float D, float R1, L n, TSchmidtThreeTerm& t3)
{
    const TPlateCoefficients a = shape == corrThreeTerm ? ThreeTerm(g, hnz, D, R1, n, t3) : TwoTerm(g, hnz, D, R1, n);
    for (double x : a) CheckFinite(x);
    return a;
}

// This is 1 / (2 A1) of the two-term plate, used for both shapes since no shape is passed. The
// fraction is cut towards zero: n = 1.5, R1 = -1000, D = 300, g = 1 and hnz = 0.5 give -88888.9,
// hence -88888.
float SchmidtPlateRadius(float g, float hnz, float D, float R1, L n)
{
    return ToSingle(std::trunc(Div(4 * (n - 1) * R1 * R1 * R1, L(D) * D * g * hnz * hnz)));
}

TPlateCoefficients PlateCoefficients()
{
    return {ArraySys.SurfParam[1][PlateEntry], ArraySys.SurfParam[2][PlateEntry], ArraySys.SurfParam[3][PlateEntry]};
}

void SetPlateCoefficients(const TPlateCoefficients& a)
{
    // Parameters count from 1 and the array from 0, so A1 at index 0 goes to parameter 1.
    for (int i = 0; i < 3; ++i) ArraySys.SurfParam[static_cast<size_t>(i + 1)][PlateEntry] = a[static_cast<size_t>(i)];
}

// Only even powers occur, so a negative height gives the same depth as the positive one;
// PlateProfileData relies on this below the axis.
double PlateDepth(const TPlateCoefficients& a, double h)
{
    const double h2 = h * h;
    return a[0] * h2 + a[1] * h2 * h2 + a[2] * h2 * h2 * h2;
}

std::vector<TReportRow> PlateReportRows(float D, float Rc, float NZ, float g, float Tc, float Dc)
{
    // Glass and index come from Globals when the report is made, not from the caller's values, so
    // a glass changed after the solve would show here beside the old dimensions.
    return {{"Dc1", "Corrector Clear Diameter", D, 2},
            {"Rc", "Corrector Paraxial Radius of Curvature", Rc, 2},
            {"NZ", "Neutral Zone Height", NZ, 2},
            {"g", "Corrector Power", g, 2},
            {"Tc", "Corrector Thickness", Tc, 2},
            {"N", "Corrector Glass Refractive Index", Globals.TelGlassIndex, 5},
            {"GLS", "Corrector Glass Type", 0, 0, Globals.TelGlass},
            {"Dc", "Corrector Location", Dc, 2}};
}

TReportLines PlateReportSections(const TPlateCoefficients& a, float D, int heightWidth)
{
    TReportLines lines{"", "High Order Coefficients  ", std::string(25, '-')};
    const char* const names[] = {"A1 = ", "A2 = ", "A3 = "};
    for (int i = 0; i < 3; ++i) lines.push_back(names[i] + FormatReal(20, 17, a[static_cast<size_t>(i)]));
    // The heights count down from D/2, so a row for 0 appears only when D/2 is a multiple of 5: D
    // = 203 gives 101.5, 96.5 and so on to 1.5.
    lines.insert(lines.end(), {"", PlateProfileCaption, "  H           Z      ", std::string(21, '-')});
    // A Single so large that 5 mm no longer changes it ends the rows.
    for (float h = D / 2, last = INFINITY; h >= 0 && h < last; last = h, h -= 5)
        lines.push_back(FormatReal(heightWidth, 2, h) + FormatReal(15, 10, static_cast<float>(PlateDepth(a, h))));
    return lines;
}

std::string PlateProfileData(const TPlateCoefficients& a, float D)
{
    std::string data;
    // D = 200 gives steps of 2 and 101 lines from 100 to -100. For other diameters the repeated
    // subtraction may round past the end and drop the last line.
    const double step = double(D) / 100, end = -double(D) / 2;
    if (!(step > 0)) return data;  // no plate: no steps
    for (double h = double(D) / 2; h >= end; h -= step)
        data += FormatReal(6, 2, h) + "#" + FormatReal(15, 10, PlateDepth(a, h)) + "\r\n";
    return data;
}

void BuildPlateSurfaces(TDsgDataObj& design, const char* title, float focal, float D, float Tc, float Rc, float Dc)
{
    design.Title = title;
    design.ApertureValue = D;
    design.SetEFL(focal);
    design.UpdateAperture(focal);
    const TPlateCoefficients a = PlateCoefficients();
    const double radius = D / 2.0;
    // No surface is added here, so the design must already hold surfaces 0 to 3.
    design.Surfaces.GetItem(0)->Thickness = 0;
    TSurfDataObj& entrance = *design.Surfaces.GetItem(1);
    entrance.SemiDiameter = radius;
    entrance.Thickness = 0;
    TSurfDataObj& front = *design.Surfaces.GetItem(2);
    front.Glass = Globals.TelGlass;
    front.SemiDiameter = radius;
    // A radius of 0 stands for a flat face.
    front.Radius = 0;
    front.Thickness = Tc;
    TSurfDataObj& back = *design.Surfaces.GetItem(3);
    back.SurfaceType = surfEvenAsphere;
    for (int i = 0; i < 3; ++i) back.SetPrm(i + 1, a[static_cast<size_t>(i)]);
    // The glass belongs to the space behind a surface, so the back is emptied to let the light
    // leave the plate into air.
    back.Glass.clear();
    back.SemiDiameter = radius;
    back.Radius = Rc;
    back.Thickness = Dc;
}

void FocusPlateDesign(TDsgDataObj& design, float D, double fNumber)
{
    // The order matters: the glass has to be found before the indices are updated, and the
    // paraxial focus depends on those indices.
    FindCorrectorGlass(design);
    design.UpdateRefractiveIndices();
    design.Surfaces.Renumber();
    design.SetBFL(SetParaxialFocus(design.GetPrimaryWLIndex(), design));
    // The best focus on the axis, which the thumbnails then show.
    SelectFields(1, design);
    design.SetBFL(RunAutoFocus(design));
    design.Description = {"This is " + FormatReal(5, 2, D) + " mm, F/" + FormatReal(5, 2, fNumber) + " " + design.Title +
                          ", designed with VIRON easy telescope designer."};
}

void DrawPlateEquation(DeviceCanvas& c, const char* depthIndex)
{
    c.Pen = {};
    c.Brush = {0xC0C0C0};
    c.Rectangle(0, 0, c.Width(), c.Height());
    TCanvasFont normal = c.Font;
    normal.Name = "DejaVu Serif";
    normal.Size = 9;
    normal.Italic = true;
    normal.Color = clBlack;
    TCanvasFont small = normal;
    small.Size = 6;
    small.Italic = false;
    // Pieces of the formula: text, and whether it sits low, high or on the line.
    enum TPlace { Line, Low, High };
    std::vector<std::pair<const char*, TPlace>> pieces = {{"z", Line}};
    // The pointer is dereferenced, so it must not be null; an empty text means no subscript.
    if (*depthIndex) pieces.push_back({depthIndex, Low});
    pieces.insert(pieces.end(), {{" = A", Line}, {"1", Low},  {"h", Line}, {"2", High}, {" + A", Line}, {"2", Low},
                                 {"h", Line},    {"4", High}, {" + A", Line}, {"3", Low}, {"h", Line}, {"6", High}});
    // The largest size at which the formula fits inside the frame.
    int width = 0;
    // The sizes go 9/6, 8/5, 7/5, 6/5 and stop there even if the formula is still too wide. The
    // margin of 8 leaves 4 pixels on either side.
    for (;; --normal.Size, small.Size = std::max(5, small.Size - 1)) {
        width = 0;
        for (const auto& [text, place] : pieces) {
            // Text is measured in the canvas's current font, so the font has to be set before each
            // width is taken.
            c.Font = place == Line ? normal : small;
            width += c.TextWidth(text);
        }
        if (width <= c.Width() - 8 || normal.Size <= 6) break;
    }
    // The loop may have left the small font set; the line's height must be that of the normal one.
    c.Font = normal;
    const int lineTop = (c.Height() - c.TextHeight("z")) / 2;
    const int lineHeight = c.TextHeight("z");
    // A formula that does not fit starts at 4 and runs over on the right instead of losing its
    // beginning.
    int x = std::max(4, (c.Width() - width) / 2);
    c.Brush.Style = TBrushStyle::Clear;
    for (const auto& [text, place] : pieces) {
        c.Font = place == Line ? normal : small;
        const int smallHeight = c.TextHeight(text);
        const int y = place == Line ? lineTop : place == Low ? lineTop + lineHeight - smallHeight * 2 / 3 : lineTop - smallHeight / 3;
        c.TextOut(x, y, text);
        x += c.TextWidth(text);
    }
    c.Font = normal;
    c.Brush.Style = TBrushStyle::Solid;
}
