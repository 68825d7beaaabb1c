#pragma once
// Spot rays on a picture and the spot-diagram thumbnail of the design
// dialogs: a 160 x 160 picture (area MTD) with its plot box TDW, the RMS
// spot radius, the field and image point texts and a 50-pixel scale bar.
#include <cstdint>

#include "graphics/DeviceCanvas.h"

class TDsgDataObj;

// Traces the pattern Cfg.RayPattern at slot WLIndex for the present field
// point and plots every ray, vignetted ones too, at Globals.Thumbnail's
// PlotOrgX/PlotOrgY plus pixelsPerMm times its image point's offset from
// the chief ray's (x to the right, y upward), rounded: a pixel in the
// wavelength's colour (vignetted rays of the hexapolar and rectangular
// patterns in the vignetting colour) or, with the setting UseSymbols, the
// wavelength's marker (DrawWavelengthMarker).
void DrawSpotRays(DeviceCanvas& canvas, int32_t WLIndex, TDsgDataObj& design, double pixelsPerMm);

// The scale bar of a spot thumbnail: 50 pixels of Globals.Thumbnail.SpotScale
// labelled in the unit of the setting DSDScaleUnit.
void DrawThumbnailScaleBar(DeviceCanvas& canvas, const TDsgDataObj& design, uint8_t mode);

// The spot diagrams of the active wavelengths for each active field in
// turn, each field repainting the plot box and the texts (RMS spot radius
// at the primary wavelength, field and chief-ray image point), so the last
// active field is what remains; the full scale (setting DSDScale, or
// automatic when 0) spans 116 pixels. mode is the black-background mode
// (0 normal, 1 black).
// Leaves SpotScale, PlotOrgX and PlotOrgY (80) in Globals.Thumbnail.
void DrawSpotThumbnail(DeviceCanvas& canvas, TDsgDataObj& design, uint8_t mode);
