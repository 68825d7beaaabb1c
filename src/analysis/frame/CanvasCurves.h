#pragma once
// The curves of the canvas aberration plots that sample one curve per
// active wavelength against a vertical quantity (pupil height, field
// angle), and the frame's painting of them in the fixed curve box: the
// plot frame with the scale labels and axis titles, the axes, the legend
// and the curves, the report panel with its value table, and the lines of
// Show as Text and of the CSV export. A sample whose search did not
// converge has no value: a gap in its curve and "n/a" in every table.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/frame/ReportTable.h"
#include "graphics/DeviceCanvas.h"

class TDsgDataObj;

struct TCurveSample {
    float Arg = 0;    // the vertical quantity (Single)
    float Value = 0;  // the aberration, mm or percent (Single)
    bool Valid = false;
};

// One wavelength's curve with what its painting needs of the wavelength's
// record, so that a repaint reads nothing of the design. The windows whose
// curves are no wavelengths (pupil zones, foci) number them from 0 in
// Wavelength, which gives the first the solid pen, the second dashes and
// the third dots, and keep their legend's text in NmText.
struct TWavelengthCurve {
    int32_t Wavelength = 0;  // index in the design's wavelength list
    bool Primary = false;
    TColor Color = 0;
    std::string NmText;  // the record's nanometre text
    std::vector<TCurveSample> Samples;
};

// The pen of curve i (its Wavelength) with dashes: 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot, any other solid.
TPenStyle CurvePenStyle(int32_t i);

// The curve of wavelength record i of the design, without samples.
TWavelengthCurve WavelengthCurve(const TDsgDataObj& design, int32_t i);

struct TCurveSet {
    std::vector<TWavelengthCurve> Curves;  // the active wavelengths in list order
    double MaxAberration = 0;              // the largest |Value| of the valid samples
    // Appends the curve and takes its valid samples into MaxAberration.
    void Add(TWavelengthCurve curve);
};

enum class TCurveUnit : uint8_t { Microns, Millimetres, Percent };

// The horizontal scale setting: the value at the edge of the curve box
// (110 pixels from zero) in its unit, or the largest aberration.
struct TCurveScaleSetting {
    double Scale = 1;
    TCurveUnit Unit = TCurveUnit::Millimetres;
    bool ByMaximum = true;  // UseMaxAberr
};

// What a window writes around its curves.
struct TCurvePicture {
    std::string XAxisTitle;  // "LA [mm]": under the axis and over the table's values
    std::string YAxisTitle;  // over the curve box
    std::string SubTitle;    // under the window's title in the plot area
    double ArgRange = 0;     // the vertical quantity's span from the bottom to the top of the curve box
    double ArgOrigin = 0;    // the vertical quantity on the bottom line
    int LegendStart = 0;     // the legend's first line
    bool ShowLegend = true;
    std::string LegendUnit = " nm";  // after each curve's text in the legend
    bool UseDashes = false;
    std::string ReportTitle;
    std::vector<TReportLine> ReportLines;
    bool ShowTable = true;
    std::string TableHead;  // the vertical quantity's column
    // The window's own table in place of the wavelength table, drawn in the
    // panel's text colours when ShowTable is on.
    std::function<void(DeviceCanvas&)> OwnTable;
};

// Pixels per unit of the last painting: per millimetre (percent) of
// aberration, per unit of the vertical quantity.
struct TCurveScales {
    double X = 0;
    double Y = 0;
};

// The scales of a painting; EZeroDivide (and the like) when the scale has
// no value (scale by maximum with every value 0, a scale setting of 0).
TCurveScales CurveScales(const TCurveSet& set, const TCurvePicture& picture, const TCurveScaleSetting& setting);

// The plot frame, axes, curves and report panel. An error on the way ends
// the painting there (after the plot frame when the scale has no value).
TCurveScales PaintCurvePicture(DeviceCanvas& canvas, const TCurveSet& set, const TCurvePicture& picture,
                               const TCurveScaleSetting& setting);

// The rows of a report table of the first three curves: at y = top +
// 10 r for each listed row r, the first curve's vertical quantity
// (argWidth places, 2 decimals) at x 115 and each curve's cell at
// x0 + step c in the curve's colour, the cells in one font size that lets
// them fit their columns. The canvas font is put back.
void DrawTableRows(DeviceCanvas& canvas, const TCurveSet& set, const std::vector<TListedRow>& rows, int top,
                   int argWidth, int x0, int step, const std::function<std::string(const TCurveSample&)>& cell);

// The texts of Show as Text and the CSV export.
struct TCurveTextHeads {
    std::string Title;                    // "Spherical Aberration Data"
    std::string BFLText;                  // after "Back Focal Length   BFL = "
    std::vector<std::string> ExtraLines;  // the window's own lines after it
    std::string ColumnHead;               // the vertical quantity's head: "Height [mm]    "
    std::string CsvHead;                  // "Height [mm] ; "
};

// The rows of the text view, one per sample: the first curve's vertical
// quantity (6 places, 2 decimals), then each curve's value (15 places, 8
// decimals) after three blanks; and of the CSV export, the values in
// general form, each followed by cellEnd, or joined by it (trailing false).
std::vector<std::string> CurveTextRows(const TCurveSet& set);
std::vector<std::string> CurveCsvRows(const TCurveSet& set, const std::string& cellEnd, bool trailing);
// The text of a text view: the lines, an empty line and the date line when
// StampDateTime is on, every line ended with CR LF.
std::string TextViewText(std::vector<std::string> lines);

// The text view: title, design title, back focal length, the window's
// lines, the column heads and one row per sample (values in mm or percent
// with 8 decimals), and the date line when StampDateTime is on; every line
// ends with CR LF.
std::string CurveTextTable(const TCurveSet& set, const TCurveTextHeads& heads);
// The CSV lines: the design title with the file, an empty line, the head
// and one row per sample, each value followed by " ; ".
std::vector<std::string> CurveCsvLines(const TCurveSet& set, const TCurveTextHeads& heads);
