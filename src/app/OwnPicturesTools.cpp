// The pictures of the tools: focus and scaling, catalogs, optimization,
// telescopes, mirror tests and their profiles, the lens shapes of the lens
// calculator, and the outside programs.
#include <cmath>
#include <string>

#include "app/OwnPictureKit.h"

namespace {

using namespace ownpic;

// Rays from the left through a lens at column Lens meeting at (Focus, 8).
void RaysToFocus(DeviceCanvas& c, int lens, int focus)
{
    Axis(c);
    LensShape(c, lens, 4, 2, 15);
    Pen(c, Red);
    for (int y : {3, 13}) {
        Line(c, 0, y, lens, y);
        Line(c, lens, y, focus, 8);
    }
}

void DrawAutoFocus(DeviceCanvas& c)
{
    RaysToFocus(c, 4, 12);
    Pen(c, Green);
    // The brush is clear so that the circle leaves the crossing rays visible. Its box surrounds
    // the point (12, 8), the focus passed to RaysToFocus above, so the two must be moved together.
    c.Brush = {clWhite, TBrushStyle::Clear};
    c.Ellipse(9, 5, 16, 12);
}

void DrawCalcFocus(DeviceCanvas& c)
{
    RaysToFocus(c, 4, 12);
    Pen(c, Ink);
    Line(c, 12, 3, 12, 14);
}

void DrawMakeFocal(DeviceCanvas& c)
{
    RaysToFocus(c, 4, 11);
    Pen(c, Green);
    Line(c, 12, 13, 15, 13);
    c.Polyline({{13, 11}, {15, 13}, {13, 15}});
}

void DrawScaleSystem(DeviceCanvas& c)
{
    LensShape(c, 3, 4, 9, 16);
    LensShape(c, 11, 6, 1, 14);
    Pen(c, Green);
    Line(c, 5, 9, 9, 5);
}

void DrawGlassCatalog(DeviceCanvas& c)
{
    // A prism that splits white light.
    Pen(c, GlassRim);
    Fill(c, Glass);
    c.Polygon({{8, 2}, {14, 13}, {2, 13}});
    Pen(c, Ink);
    Line(c, 0, 9, 6, 8);
    const TColor colors[] = {Red, Yellow, Green, Blue};
    for (int i = 0; i < 4; ++i) {
        Pen(c, colors[i]);
        // Integer division starts the four colours in pairs, at rows 8, 8, 9 and 9, while their
        // ends lie two rows apart, at 8, 10, 12 and 14, which spreads the fan.
        Line(c, 10, 8 + i / 2, 16, 8 + i * 2);
    }
}

void DrawLensCatalog(DeviceCanvas& c)
{
    LensShape(c, 3, 4, 3, 13);
    LensShape(c, 8, 5, 1, 15);
    LensShape(c, 13, 4, 4, 12);
    Pen(c, Ink);
    Line(c, 0, 15, 16, 15);
}

void DrawOptimization(DeviceCanvas& c)
{
    PlotFrame(c);
    // The curve starts at 3 for x = 2 and levels off towards 12. At x = 14 it gives 3 + 9 * (1 -
    // exp(-4.8)), about 11.9, which is why the disk below sits at (14, 12).
    Curve(c, Blue, 2, 15, [](double x) { return 3 + 9 * (1 - std::exp(-(x - 2) / 2.5)); });
    Disk(c, 14, 12, 1, Green, Green);
}

void DrawTolerancing(DeviceCanvas& c)
{
    // The peak of the bell, 3, is at x = 8, and the dotted limits stand four columns to either
    // side of it, where the value is back at about 12.3. It stays under 13, so the curve does not
    // reach the base line at 14.
    Curve(c, Blue, 1, 15, [](double x) { return 13 - 10 * std::exp(-(x - 8) * (x - 8) / 6); });
    c.Pen = {Red, TPenStyle::Dot, 1};
    Line(c, 4, 1, 4, 15);
    Line(c, 12, 1, 12, 15);
    Pen(c, Ink);
    Line(c, 0, 14, 16, 14);
}

void DrawTelescope(DeviceCanvas& c)
{
    // A tube on a tripod, pointing up and to the right.
    Pen(c, Ink);
    Fill(c, RGB(238, 238, 236));
    c.Polygon({{2, 9}, {12, 2}, {14, 5}, {4, 12}});
    Line(c, 8, 8, 4, 15);
    Line(c, 8, 8, 12, 15);
}

void DrawMirrorTest(DeviceCanvas& c)
{
    // A concave mirror and the knife-edge at its centre of curvature.
    Pen(c, GlassRim, 2);
    c.Polyline({{3, 1}, {2, 4}, {2, 12}, {3, 15}});
    Pen(c, Red);
    Line(c, 3, 3, 12, 8);
    Line(c, 3, 13, 12, 8);
    Pen(c, Ink);
    Fill(c, Ink);
    // The tip of the knife, (12, 8), is the point where both red rays end, so a change to one
    // needs the same change to the other.
    c.Polygon({{12, 8}, {15, 5}, {15, 14}, {12, 14}});
}

void DrawSpectrum(DeviceCanvas& c)
{
    static const TColor Colors[] = {RGB(110, 0, 160), RGB(40, 60, 255), RGB(0, 170, 220), RGB(40, 200, 40),
                                    RGB(250, 230, 0), RGB(255, 140, 0), RGB(230, 20, 20)};
    // Neighbouring boxes share an edge: the first runs from column 1 to 3, the last from 13 to 15.
    // The count 7 is written out and must match the number of colours.
    for (int i = 0; i < 7; ++i) Box(c, 1 + 2 * i, 8, 3 + 2 * i, 15, Colors[i]);
    Curve(c, Ink, 1, 14, [](double x) { return 7 - 5 * std::exp(-(x - 9) * (x - 9) / 14); });
}

void DrawFoucault(DeviceCanvas& c)
{
    // A foucaultgram: light on one side of the zones, shade on the other.
    MirrorDisk(c, RGB(85, 87, 83));
    Fill(c, RGB(211, 215, 207));
    c.Pen = {clWhite, TPenStyle::Clear};
    c.Polygon({{8, 2}, {4, 3}, {2, 8}, {4, 13}, {8, 14}, {6, 8}});
    // The rim goes over the light patch last. It needs a visible pen again, because the patch was
    // drawn with a clear one, and a clear brush, because a filled ellipse would cover the patch.
    Pen(c, Ink);
    c.Brush = {clWhite, TBrushStyle::Clear};
    c.Ellipse(1, 1, 16, 16);
}

void DrawRonchi(DeviceCanvas& c)
{
    MirrorDisk(c, clWhite);
    for (int x = 3; x <= 12; x += 3) {
        Pen(c, Ink, 2);
        c.Polyline({{x, 2}, {x + 1, 8}, {x, 14}});
    }
}

void DrawMosby(DeviceCanvas& c)
{
    MirrorDisk(c, clWhite);
    c.Brush = {clWhite, TBrushStyle::Clear};
    Pen(c, Ink);
    c.Ellipse(4, 4, 13, 13);
    c.Ellipse(7, 7, 10, 10);
}

void DrawTerebizh(DeviceCanvas& c)
{
    MirrorDisk(c, clWhite);
    for (int y = 4; y <= 12; y += 4)
        for (int x = 4; x <= 12; x += 4) c.SetPixel(x, y, Ink);
}

// A mirror profile from knife-edge readings: the measured zones and the curve.
void Profile(DeviceCanvas& c, TColor color, double depth)
{
    PlotFrame(c);
    // Columns 2 to 15 map to 0 to 1, so the parabola starts at 4 and ends at 4 + depth, which is
    // 12 for a depth of 8.
    Curve(c, color, 2, 15, [=](double x) { return 4 + depth * ((x - 2) / 13) * ((x - 2) / 13); });
    for (int x = 4; x <= 14; x += 5) {
        // The marks repeat the formula of the curve, so both must change together. For depth 8 the
        // columns 4, 9 and 14 give the rows 4, 6 and 11. With an integer 13 as divisor, t would be
        // 0 for all three.
        const double t = (x - 2) / 13.0;
        Disk(c, x, static_cast<int>(std::lround(4 + depth * t * t)), 1, Ink, Ink);
    }
}

void DrawSinnottProfile(DeviceCanvas& c) { Profile(c, Red, 8); }
void DrawMaksutovProfile(DeviceCanvas& c) { Profile(c, Green, 6); }
void DrawTexereauProfile(DeviceCanvas& c) { Profile(c, Blue, 9); }

void DrawMilliesLacroix(DeviceCanvas& c)
{
    PlotFrame(c);
    Pen(c, LightGrey);
    for (int x = 5; x <= 13; x += 4) Line(c, x, 2, x, 14);
    Path(c, Red, {{2, 12}, {5, 9}, {9, 7}, {13, 3}});
}

// The lens shapes of the lens calculator: Left and Right bend each face
// (positive: bulging outwards), Thin the glass at the axis.
void LensProfile(DeviceCanvas& c, double left, double right, int thick)
{
    std::vector<TPoint> outline;
    for (int y = 2; y <= 14; ++y) {
        // u runs from -1 at the top rim through 0 on the axis to 1 at the bottom rim, so 1 - u * u
        // bends a face fully on the axis and not at all at the rims. The glass is therefore 2 *
        // thick wide at the rims and 2 * thick + left + right on the axis.
        const double u = (y - 8) / 6.0;
        outline.push_back({static_cast<int>(std::lround(8 - thick - left * (1 - u * u))), y});
    }
    // The right face is walked upwards so that the points form one closed loop; walked downwards,
    // the outline would cross itself.
    for (int y = 14; y >= 2; --y) {
        const double u = (y - 8) / 6.0;
        outline.push_back({static_cast<int>(std::lround(8 + thick + right * (1 - u * u))), y});
    }
    Pen(c, GlassRim);
    Fill(c, Glass);
    c.Polygon(outline);
}

void DrawPlanoConvex(DeviceCanvas& c) { LensProfile(c, 0, 4, 1); }
void DrawPlanoConcave(DeviceCanvas& c) { LensProfile(c, 0, -3, 4); }
void DrawBiConvex(DeviceCanvas& c) { LensProfile(c, 3, 3, 1); }
// Hollow faces need a larger thick to keep glass between them: here the lens is 8 wide at the rims
// and 8 - 3 - 3 = 2 on the axis.
void DrawBiConcave(DeviceCanvas& c) { LensProfile(c, -3, -3, 4); }
void DrawPosMeniscus(DeviceCanvas& c) { LensProfile(c, 5, -2, 1); }
void DrawNegMeniscus(DeviceCanvas& c) { LensProfile(c, 2, -5, 3); }

// An outside program: a coloured tile with its letter.
void ProgramTile(DeviceCanvas& c, TColor color, const char* letter)
{
    Pen(c, Ink);
    Fill(c, color);
    c.Rectangle(1, 1, 16, 16);
    c.Font.Name = "DejaVu Sans";
    c.Font.Size = 8;
    c.Font.Bold = true;
    c.Font.Color = clWhite;
    // The clear brush lets the letter be drawn without a background box. The font is set before
    // the text is measured, because its width and height depend on it.
    c.Brush = {color, TBrushStyle::Clear};
    const std::string text = letter;
    c.TextOut(9 - c.TextWidth(text) / 2, 8 - c.TextHeight(text) / 2, text);
}

void DrawProgramVIRON(DeviceCanvas& c) { ProgramTile(c, RGB(32, 74, 135), "V"); }
void DrawProgramZEMAX(DeviceCanvas& c) { ProgramTile(c, RGB(164, 0, 0), "Z"); }
void DrawProgramOpTaliX(DeviceCanvas& c) { ProgramTile(c, RGB(78, 154, 6), "X"); }
void DrawProgramCODEV(DeviceCanvas& c) { ProgramTile(c, RGB(92, 53, 102), "C"); }
void DrawProgramOSLO(DeviceCanvas& c) { ProgramTile(c, RGB(206, 92, 0), "O"); }
void DrawProgramATMOS(DeviceCanvas& c) { ProgramTile(c, RGB(6, 120, 130), "A"); }
void DrawProgramVOB(DeviceCanvas& c) { ProgramTile(c, RGB(143, 89, 2), "B"); }
void DrawProgramAberrator(DeviceCanvas& c) { ProgramTile(c, RGB(85, 87, 83), "W"); }

}  // namespace

const std::vector<TOwnDrawing>& ToolDrawings()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The drawing functions are local to this file and are handed out through this table,
    // so a new one needs a row here.
    static const std::vector<TOwnDrawing> drawings = {
        {TOwnPicture::AutoFocus, DrawAutoFocus},
        {TOwnPicture::CalcFocus, DrawCalcFocus},
        {TOwnPicture::MakeFocal, DrawMakeFocal},
        {TOwnPicture::ScaleSystem, DrawScaleSystem},
        {TOwnPicture::GlassCatalog, DrawGlassCatalog},
        {TOwnPicture::LensCatalog, DrawLensCatalog},
        {TOwnPicture::Optimization, DrawOptimization},
        {TOwnPicture::Tolerancing, DrawTolerancing},
        {TOwnPicture::Telescope, DrawTelescope},
        {TOwnPicture::MirrorTest, DrawMirrorTest},
        {TOwnPicture::Spectrum, DrawSpectrum},
        {TOwnPicture::Foucault, DrawFoucault},
        {TOwnPicture::Ronchi, DrawRonchi},
        {TOwnPicture::Mosby, DrawMosby},
        {TOwnPicture::Terebizh, DrawTerebizh},
        {TOwnPicture::SinnottProfile, DrawSinnottProfile},
        {TOwnPicture::MaksutovProfile, DrawMaksutovProfile},
        {TOwnPicture::TexereauProfile, DrawTexereauProfile},
        {TOwnPicture::MilliesLacroix, DrawMilliesLacroix},
        {TOwnPicture::PlanoConvex, DrawPlanoConvex},
        {TOwnPicture::PlanoConcave, DrawPlanoConcave},
        {TOwnPicture::BiConvex, DrawBiConvex},
        {TOwnPicture::BiConcave, DrawBiConcave},
        {TOwnPicture::PosMeniscus, DrawPosMeniscus},
        {TOwnPicture::NegMeniscus, DrawNegMeniscus},
        {TOwnPicture::ProgramVIRON, DrawProgramVIRON},
        {TOwnPicture::ProgramZEMAX, DrawProgramZEMAX},
        {TOwnPicture::ProgramOpTaliX, DrawProgramOpTaliX},
        {TOwnPicture::ProgramCODEV, DrawProgramCODEV},
        {TOwnPicture::ProgramOSLO, DrawProgramOSLO},
        {TOwnPicture::ProgramATMOS, DrawProgramATMOS},
        {TOwnPicture::ProgramVOB, DrawProgramVOB},
        {TOwnPicture::ProgramAberrator, DrawProgramAberrator},
    };
    return drawings;
}
