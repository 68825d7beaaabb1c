#pragma once
// The real skew-ray trace of a design. The ray is described by the
// ray-sampling globals (RaySampling, with the pattern kind Cfg.RayPattern)
// and the wavelength slot, and starts as TBeamStart starts it, aimed at the
// entrance pupil (DesignTraceModel.h). The trace leaves the ray's point and
// direction at every surface in the surface records (XCoord .. ZCosine) and
// sets RaySampling.RayVignetted. A ray that misses a surface, is totally
// reflected or does not converge raises EInvalidOp, a ray parallel to a
// surface EZeroDivide; the surfaces it reached keep its values, the others
// their previous ones. A wavelength slot without indices ends the trace
// silently after surface 0. The indices must be up to date
// (UpdateRefractiveIndices).
#include <cstdint>

class TDsgDataObj;

void TraceSkewRay(int32_t WLIndex, TDsgDataObj& Design);
void TraceRealRay(int32_t WLIndex, TDsgDataObj& Design);
void TraceRealRayCurrent(int32_t WLIndex);  // on Globals.CurrentDesign
