#pragma once
// What the cells of the spot diagram windows have in common (detail,
// combination, through-focus and matrix spot diagrams): the spot of one
// field point and wavelength round a cell's centre, the cell's 10 x 10
// grid, its reference marker and scale bar, the field's RMS and geometric
// radii in the information block and the legend of the wavelengths. Each
// window places them; the shapes are the same everywhere.
#include <cstdint>
#include <span>
#include <string>

#include "analysis/frame/AnalysisWindow.h"
#include "core/Settings.h"
#include "graphics/DeviceCanvas.h"

class TDsgDataObj;
class TPantoGraph;
// A traced ray of a spot (optics/sweeps/ThroughFocus.h, which cannot stand
// beside the fan kernels' header: both name their fan kinds alike).
struct TSpotPoint;

// The note of a picture whose fields have no active wavelength to draw.
inline constexpr const char* NoWavelengthNote = "No active wavelength";

// What a cell shows of its field, in micrometres.
struct TDetailSDCellValues {
    int32_t Field = 0;          // index in the design's field list
    std::string FieldNumber;    // field index + 1
    std::string RmsText;        // FormatReal(5, 3) of the RMS spot radius (mean over the active wavelengths)
    std::string GeomText;       // FormatReal(5, 3) of the largest deviation
    std::string ObjectText;     // "Obj:" + the field's text
    std::string ImageText;      // "Img:" + the chief ray's image point at the primary wavelength
};

// The values of the field, at the design's focus; the field point is set.
TDetailSDCellValues SpotCellValues(TDsgDataObj& design, int32_t field);

// The rays of a spot as the spot diagrams plot them (DrawSpotDiagram): each
// at the centre plus q (world units per mm) times its offset from the chief
// ray, rounded; a point, or with symbols the marker of kind wl; coloured by
// field (colorBy 0) or by wavelength (1, vignetted rays in the vignetting
// colour), black for other values. The hexapolar pattern leaves vignetted
// rays out. The sampling globals keep the last ray's vignetting.
void DrawSpotPoints(TPantoGraph& plot, const TDsgDataObj& design, int32_t field, int32_t wl,
                    std::span<const TSpotPoint> points, TPoint centre, double q, bool symbols, uint8_t colorBy);

// The grid of the cell's box (half size R): eleven lines each way, R / 5 apart.
void DrawSpotCellGrid(TPantoGraph& plot, TPoint c, double R);

// The reference marker by kind ("Scale as"): 1 cross, 2 circle, 3 square of
// half size R, 4 the box's bottom edge, 5 its left edge, 6 the Airy disk
// (radius round(q airyRadius)), 7 the user limit (round(q UserLimit / 2));
// other kinds nothing. In the setting ScaleColor.
void DrawSpotCellMarker(TPantoGraph& plot, TPoint c, double R, uint8_t kind, double q, double airyRadius);

// The scale bar on the left or right edge of the box with its end ticks,
// and its text: orientation 1 (upward) at the edge plus Dx (left or right)
// and the centre plus Dy, in Size.
struct TScaleBarText {
    double LeftDx, RightDx, Dy, Size;
};
inline constexpr TScaleBarText DetailBarText{-15, 15, 0, 7};   // detail and combination spot diagrams
inline constexpr TScaleBarText TableBarText{-10, 5, -20, 4.5};  // through-focus and matrix spot diagrams
void DrawSpotScaleBar(TPantoGraph& plot, TPoint c, double R, bool right, const std::string& text,
                      const TScaleBarText& place);

// The legend of the active wavelengths in the label area: for entry t, at
// y = 10 t + Y, ">" before the primary wavelength (at y - YMark, size 6),
// the value in micrometres + " mc" and with symbols the wavelength's marker
// (at y + 2), in the wavelength's colour; at most Count entries.
struct TSpotLegendPlace {
    double MarkX, TextX, MarkerX;
    double Y, YMark;
    double TextSize;
    int Count;
};
inline constexpr TSpotLegendPlace DetailLegend{8, 15, 75, 30, 0, 4, 14};
inline constexpr TSpotLegendPlace CombLegend{8, 15, 75, 30, 0, 4, 11};
inline constexpr TSpotLegendPlace TableLegend{568, 575, 630, 30, 1, 3.5, 14};
void DrawSpotLegend(TPantoGraph& label, const TDsgDataObj& design, bool symbols, const TSpotLegendPlace& place);

// The object and image point texts over and under the box (half size R),
// in size 5, each ending 30 world units right of the centre less its width
// in pixels.
void DrawCellTexts(TPantoGraph& plot, TPoint c, double R, const TDetailSDCellValues& values);

// "Scale Draw: " + the marker's name, "Scale Unit: " + the unit's name and
// "Scale Bar : " + the scale value in the unit at x 175 from y down in
// steps of 10, size 6; wide: one blank more before each colon.
void DrawSpotScaleTexts(TPantoGraph& info, double y, bool wide, uint8_t marker, uint8_t unit, double scaleValue);

// "Field    :", "RMS  Rad.:", "Geom Rad.:" at (10, 70), (10, 60), (10, 50)
// and a field's number and radii at x on the same lines, in size 6.
void DrawFieldRadiiHeads(TPantoGraph& info);
void DrawFieldRadii(TPantoGraph& info, double x, const TDetailSDCellValues& values);

// The keys every spot diagram window has: Up and Down the scale in its
// unit, Back the next unit (the scale converted with the Airy diameter),
// Space the next ray pattern, Ins and Del the vignetting on and off. True
// when the key is one of them and changed something to draw (Back finds
// no Airy disk to turn to in a design without one).
bool SpotWindowKey(TPlotKey key, float& scale, uint8_t& unit, double airyDiameter);

// The keys of the detail spot diagram and the combination plot on their
// settings: Home puts the scale to automatic in microns, frame, grid (and
// dashes) and the vignetting off, symbols on and the regular polar
// pattern; Left and Right move the design's focus by 0.05 mm; the keypad's
// + and - draw anew; the rest as SpotWindowKey.
struct TSpotKeySettings {
    float TConfig::*Scale;
    uint8_t TConfig::*Unit;
    bool TConfig::*ShowFrame;
    bool TConfig::*ShowGrid;
    bool TConfig::*UseSymbols;
    bool TConfig::*UseDashes;  // none in the detail spot diagram
};
bool DetailSpotKey(TPlotKey key, const TSpotKeySettings& settings, TDsgDataObj& design, double airyDiameter);
