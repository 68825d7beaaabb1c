#pragma once
// Ray-aberration fans and OPD fans of one wavelength on the plotting
// canvas, for the current field point (the field globals of RaySampling).
// A fan samples the meridional (tangential) or the sagittal section of the
// entrance pupil from +EPD/2 down to -EPD/2 in GetSampleCountFromIndex
// (pointCode) steps (the count is also left in the setting Rn) and draws
// one polyline in the wavelength's colour, dashed in the wavelength's pen
// style when dashed is set. Each point is the origin (x0, y0) plus the
// scales times the pupil coordinate r and the aberration, rounded to whole
// world units:
//
//   tangential ray fan             (x0 + sx r,  y0 - sy dY)
//   sagittal ray fan, orient. 0    (x0 - sx dX, y0 - sy r)
//   sagittal ray fan, orient. 1    (x0 + sx r,  y0 - sy dX)
//   tangential OPD fan, orient. 0  (x0 - sx W,  y0 + sy r)
//   tangential OPD fan, orient. 1  (x0 + sx r,  y0 + sy W)
//   sagittal OPD fan               (x0 + sx r,  y0 + sy W)
//
// with dX, dY the chief ray's image point minus the ray's (mm) and W the
// OPD in waves against the reference sphere of the exit-pupil distance at
// the primary wavelength. Any orientation other than 1 counts as 0.
//
// The pattern kind is polar while a fan is drawn. The pattern kind and the
// pen colour are put back, the pen ends solid and PupilAngle 0, also when a
// trace fails (the error passes on); the other sampling globals keep the
// values of the last sample.
#include <cstdint>
#include <span>
#include <vector>

#include "optics/FanSamples.h"

class TDsgDataObj;
class TPantoGraph;

// The samples one fan of the kind draws, from +EPD/2 down to -EPD/2, with
// the same pattern kind, setting Rn and globals put back as the drawing.
std::vector<TFanSample> SampleFan(TFanKind kind, int32_t WLIndex, TDsgDataObj& design, uint8_t pointCode);

// The polyline of samples of a fan of the kind (SampleFan, or FanAtFoci of
// the through-focus sweeps) in the wavelength's colour and, dashed, its pen
// style, with the points of the table above; nothing for no samples.
void DrawFanSamples(TPantoGraph& canvas, TFanKind kind, uint8_t orientation, int32_t WLIndex, int x0, int y0,
                    double scaleX, double scaleY, const TDsgDataObj& design, std::span<const TFanSample> samples,
                    bool dashed);

void DrawTangentialRayFan(TPantoGraph& canvas, int32_t WLIndex, int x0, int y0, double scaleX, double scaleY,
                          TDsgDataObj& design, uint8_t pointCode, bool dashed);
void DrawSagittalRayFan(TPantoGraph& canvas, int32_t WLIndex, int x0, int y0, double scaleX, double scaleY,
                        TDsgDataObj& design, uint8_t pointCode, bool dashed, uint8_t orientation);
void DrawTangentialOpdFan(TPantoGraph& canvas, int32_t WLIndex, int x0, int y0, double scaleX, double scaleY,
                          TDsgDataObj& design, uint8_t pointCode, bool dashed, uint8_t orientation);
void DrawSagittalOpdFan(TPantoGraph& canvas, int32_t WLIndex, int x0, int y0, double scaleX, double scaleY,
                        TDsgDataObj& design, uint8_t pointCode, bool dashed);
