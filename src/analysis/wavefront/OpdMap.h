#pragma once
// The shaded-contour wavefront map of the wavefront-map windows (detail,
// through-focus, matrix and combination maps): the OPD in waves of one
// field point and wavelength over the pupil, sampled on polar rays and
// painted as small squares in the false-colour palettes of the PSF windows
// (FalseColorPalettes.h), beside a colour bar from the least to the
// greatest OPD found.
//
// Every OPD is that of the wavefront kernel (CalcPointOPD, optics/
// WavefrontStats.h) at the pupil point: the rays of all points of a map are
// traced through the batch kernel at once. The maps sample the whole
// circle of angles: a pupil is symmetric about its y axis only for a field
// on that axis of a centred system, and a map of half of it mirrored would
// show another field's wavefront.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/energy/PupilOpdGrid.h"
#include "base/Color.h"

class TDsgDataObj;
class TPantoGraph;
class TPlotValueGrid;

// The angles 0, angleStep, ... below 360; for each, the heights from EPD/2
// down by EPD / divisions, each step taken off the last height in single
// precision, for as long as the lowered height is above CO/2 (the rim is
// always sampled, also with CO >= EPD).
std::vector<TPolarPoint> PolarMapPoints(double epd, double co, int angleStep, int divisions);

// The OPD in waves (wavelength lambda in mm) of each point at slot w and
// the present field point, against the reference sphere of radius R: the
// numbers CalcPointOPD gives point by point. Trace failures pass on.
std::vector<double> OpdOfPoints(TDsgDataObj& design, int32_t w, double lambda, double R,
                                std::span<const TPolarPoint> points);

// The least and greatest OPD on the coarse grid of angles 0, 5, ... 355 and
// heights EPD/2 down by EPD/50 (above the obstruction CO/2); both start at 0, so Min <= 0 <= Max. The
// texts are FormatReal(6, 3) of them.
struct TOpdExtremes {
    double Min = 0, Max = 0;
    std::string MinText, MaxText;
};
TOpdExtremes FindOpdExtremes(TDsgDataObj& design, int32_t w, double lambda, double R);

// How one map is painted: the pupil centre (x0, y0) in world units, world
// units per mm of pupil, the squares' half size, the wavefront's PTV and
// least OPD, the palette, the inverse scale and the diffraction-limit
// blackout, and the wavelength's colour (palette True).
struct TOpdMapStyle {
    double X0 = 0, Y0 = 0, Scale = 0, HalfSize = 2;
    double Ptv = 0, MinOpd = 0;
    uint8_t Palette = 3;
    bool Inverse = false, Limit = false;
    TColor WavelengthColor = clWhite;
};

// The palette fraction a point of OPD `opd` is painted with:
// (|MinOpd| + opd) / Ptv, 1 minus that with the inverse scale, within 0..1;
// 0 for a flat wavefront (Ptv 0), and 0 with the blackout on when
// Ptv >= 0.072 waves and |opd| <= 0.072 waves.
double OpdMapFraction(double opd, const TOpdMapStyle& style);
inline constexpr double DiffractionLimitWaves = 0.072;

// Point k at (x0 + s h sin a, y0 + s h cos a) as a square of the palette
// colour of its fraction, in the order of the points; each fraction also
// into `values` (may be null) for the read-out.
void DrawOpdMap(TPantoGraph& plot, TPlotValueGrid* values, std::span<const TPolarPoint> points,
                std::span<const double> opd, const TOpdMapStyle& style);

// A colour bar of `steps` strips `width` wide and 1 high, strip i = 1 ..
// steps at (x, y0 + i) in the colour of i / steps (1 minus that with the
// inverse scale); each strip's colour fraction also into `values`.
void DrawOpdColorBar(TPantoGraph& plot, TPlotValueGrid* values, double x, double y0, double width, int steps,
                     uint8_t palette, bool inverse, TColor wavelengthColor);

// The OPD a read-out shows for the palette fraction t under the pointer:
// t PTV + MinOpd, with 1 - t for t under the inverse scale.
double OpdOfFraction(double t, double ptv, double minOpd, bool inverse);

// One map panel of a window: the map of the wavefront at wavelength slot w
// and the present field point, its colour bar and the bar's labels (the
// least OPD at the bottom, the greatest at the top) and an outline round
// the map, placed by the geometry; the statistics (CalcWavefrontStatsPolar)
// and extremes it is painted with, its points and OPDs.
struct TMapPanelGeometry {
    double X0 = 0, Y0 = 0, Scale = 0, HalfSize = 2;  // the map (TOpdMapStyle)
    int Divisions = 100;                             // heights EPD/2 down by EPD / Divisions
    double BarX = 0, BarY0 = 0, BarWidth = 0;        // DrawOpdColorBar
    int BarSteps = 0;
    double MinLabelX = 0, MinLabelY = 0, MaxLabelX = 0, MaxLabelY = 0, LabelSize = 6;
    double Outline = 0;                              // half side of the outline square
};
struct TMapPanelSettings {
    uint8_t Palette = 3;
    bool Inverse = false, Limit = false;
};
struct TMapPanel {
    double Rms = 0, Ptv = 0, Strehl = 0;
    TOpdExtremes Extremes;
    std::vector<TPolarPoint> Points;
    std::vector<double> Opd;
};
// The panel of the design at its own focus, computed; and painted.
TMapPanel ComputeMapPanel(TDsgDataObj& design, int32_t w, int divisions);
TMapPanel DrawMapPanel(TPantoGraph& plot, TPlotValueGrid* values, TDsgDataObj& design, int32_t w,
                       const TMapPanelGeometry& g, const TMapPanelSettings& s, TColor ink);
// The panels at each back focal distance bfls[k] (the rays traced once;
// the statistics with the design's image plane moved there and put back).
std::vector<TMapPanel> MapPanelsAtFoci(TDsgDataObj& design, int32_t w, int divisions, std::span<const double> bfls);
void PaintMapPanel(TPantoGraph& plot, TPlotValueGrid* values, const TMapPanel& panel, const TMapPanelGeometry& g,
                   const TMapPanelSettings& s, TColor wavelengthColor, TColor ink);

// The information block's entries of a single-map window: "FIELD:" and
// "WLGHT:" with their texts, "RMS WF: ", "PTV WF: " and "STREL : " with
// FormatReal(5, 3) of the values.
void DrawWavefrontInfo(TPantoGraph& info, const std::string& fieldText, const std::string& wavelengthText,
                       double rms, double ptv, double strehl);
