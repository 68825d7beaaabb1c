#pragma once
#include <cstdint>

class TDsgDataObj;

// The larger |y| on surface SurfaceIndex of the two meridional marginal
// rays (pupil radius +EPD/2 and -EPD/2) from the largest field values of
// the design, traced with the hexapolar pattern setting, which is put back.
double CalcMarginalRayHeight(int32_t SurfaceIndex, int32_t WavelengthIndex, TDsgDataObj& Design);
