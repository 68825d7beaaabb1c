#pragma once
// The spot diagram of one field point and wavelength on the plotting canvas.
#include <cstdint>

class TDsgDataObj;
class TPantoGraph;

// Traces the pattern Cfg.RayPattern at slot WLIndex for the present field
// point and plots each ray at (centerX, centerY) plus scale times its image
// point's offset from the chief ray's, rounded to whole world units:
// markerMode 0 a point, 1 the marker of kind WLIndex, other modes nothing.
// The colour: colorBy 0 that of field fieldIndex, 1 that of the wavelength
// with each vignetted ray in the vignetting colour (GetWavelengthColor),
// any other value black. The hexapolar pattern leaves vignetted rays out.
// The sampling globals keep the last ray's values.
void DrawSpotDiagram(TPantoGraph& canvas, TDsgDataObj& design, int32_t fieldIndex, int32_t WLIndex, int centerX,
                     int centerY, double scale, uint8_t markerMode, uint8_t colorBy);
