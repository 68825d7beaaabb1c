#pragma once
// The kinds of fans and one point of a fan, shared by the fan drawings and
// the through-focus sweeps.
#include <cstdint>

enum class TFanKind : uint8_t { TangentialRay, SagittalRay, TangentialOpd, SagittalOpd };

// One point of a fan as traced: the pupil coordinate R along the fan's
// diameter (mm, held in single precision as the sampling globals hold it),
// the chief ray's image point minus the ray's (mm; ray fans) and the OPD in
// waves at the fan's wavelength (OPD fans).
struct TFanSample {
    double R = 0;
    double dX = 0, dY = 0;
    double W = 0;
};
