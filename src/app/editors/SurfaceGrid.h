#pragma once
// The table of the surface editor without the widget: its columns, one row
// per surface of a design (object first, image last) with the texts the
// rows show, the row captions, the colours of rows and solve cells and the
// captions of the parameter columns.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/xpGridView.h"

class TDsgDataObj;
class TSurfDataObj;
class TxpGridStyles;

// The columns, in their order.
enum TSurfaceColumn : int {
    srfDummy,
    srfID,
    srfSurface,
    srfStop,
    srfType,
    srfComment,
    srfHeight,
    srfRadius,
    srfCurvature,
    srfThickness,
    srfGlass,
    srfCatalog,
    srfConic,
    srfEccentr,
    srfPrm1,
    srfPrm8 = srfPrm1 + 7,
    srfTiltX,
    srfTiltY,
    srfTiltZ,
    srfDecX,
    srfDecY,
    srfDecZ,
    srfColor,
    srfHideSurf,
    srfHideRays,
    SurfaceColumnCount
};

// The columns with their captions, widths, cell kinds and value types, the
// footer "Total #### Surfaces" under Type, several rows selectable, Enter to
// the next cell. Events are the editor's.
void AddSurfaceColumns(TGridView& view);

// "INFINITY" for 0 and from 1e10 on, else FormatReal(8, 5).
std::string FormatDistanceText(double x);

// "OBJECT", "IMAGE", or the number, "*" for a surface with an aperture and
// " STOP" for the stop ("3* STOP").
std::string SurfaceRowCaption(int index, int count, uint8_t apertureType, bool stop);

// The values of a surface that its row shows; two surfaces that show the
// same row have equal values.
struct TSurfaceRowValues {
    uint8_t Stop = 0, SurfaceType = 0, ApertureType = 0, HideSurface = 0, HideRays = 0;
    uint32_t Color = 0;
    std::string Comment, Glass, Catalog;
    double SemiDiameter = 0, Radius = 0, Thickness = 0, Conic = 0;
    std::array<double, 8> Prm{};
    std::array<double, 3> Tilt{}, Decenter{};
    bool operator==(const TSurfaceRowValues&) const = default;
};
TSurfaceRowValues RowValuesOf(const TSurfDataObj& s);
std::vector<TSurfaceRowValues> RowValuesOf(const TDsgDataObj& design);

// The texts of a surface's value cells as the rows show them.
std::string ThicknessText(double t, int index, int count);  // "" on the image row
std::string ParameterText(double p);                        // "" for 0

// Every row from the design, inside one update of the records.
void FillSurfaceRows(TGridDataController& rows, const TDsgDataObj& design);

// The item and parameter of the solve dialog that the button of a column
// opens (item -1: the column has no solve).
struct TSolveItem {
    int Item = -1;
    int SubItem = 0;
};
TSolveItem SolveItemOfColumn(int column);

// The style of a cell: the row's (when UseRowColors is on) by its Glass and
// Surface cells, with the solve style of the cell's item of the design's
// surface laid over it.
std::optional<TGridStyle> SurfaceCellStyle(const TGridDataController& rows, const TDsgDataObj& design, int record,
                                           int column, const TxpGridStyles& styles);

// Captions of the parameter columns for a surface type: the even asphere's
// terms, "Sag. Radius" and the terms in y of the toroid, else "Param. k
// (unused)".
std::array<std::string, 8> ParameterCaptions(uint8_t surfaceType);

// A typed text as the cell of a record takes it: inches converted in the
// Semi-Diameter, Radius, Thickness and Decenter cells, radians in the Tilt
// cells; a Radius of 0 or from 1e10 on becomes "INFINITY", which the object
// distance may be too (typed so, or as a distance from 1e10 on). A text that
// is no number ends the command with a message, and so do a length of the
// Semi-Diameter, Thickness and Decenter cells from 1e10 on in size (which
// the trace cannot carry rays over) and a glass the design's glass set does
// not know ("Cannot find glass ...!"): the cell keeps its value.
void ValidateSurfaceCell(int column, int record, std::string& text, const TDsgDataObj& design);
