#pragma once
// The computation behind the six versus plots (spot size and wavefront
// error versus focus, field and wavelength): one sweep for all of them,
// told by its axis and its quantity.
//
//   axis        samples                                   one curve per
//   Focus       back focal distance F0 + x, x the         active field, each value the
//               defocus From .. To (mm)                   mean over the active wavelengths
//   Field       field angle From .. To (degrees, by       active wavelength, and the
//               AnalysedField, SetFieldAngle)             polychromatic mean if asked
//   Wavelength  the span of the active wavelengths (nm);  active field
//               each sample's indices worked out anew
//
// F0 is the design's back focal distance when the sweep starts; the
// samples lie at From + k (To - From) / Steps, k = 0 .. Steps, each worked
// out from its index. A focus sweep traces each ray once and moves only the
// image plane (FocusRays.h); a field sweep traces the chief ray of each
// field sample once for every OPD of the wavefront (WavefrontStats.h) and
// takes the polychromatic curve from the wavelengths' values, without
// tracing them again. The wavefront's reference sphere is that of the
// primary wavelength at each image plane.
//
// The sweep works on the Active flags the design carries and leaves the
// design's surfaces, wavelengths and focus, the field point of the sampling
// globals and the settings as they were. Where there is nothing to sweep it gives no curves and a note: no
// active wavelength, no active field, a ray pattern without rays, fewer than
// one step, or a glass whose indices cannot be found; an empty range (From
// equal to To, a single active wavelength widened by 0.001 nm either side as
// the plots do is no empty range) gives flat curves and a note. A sample
// whose rays cannot be traced is not valid (a gap); Failed counts them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "optics/sweeps/SweepQuantity.h"

class TDsgDataObj;

enum class TVersusAxis : uint8_t { Focus, Field, Wavelength };

// How the values of several wavelengths make one: the plain mean (the
// plots'), or the mean weighted by the wavelengths' weights (the plain mean
// when they add up to 0).
enum class TWavelengthMean : uint8_t { Plain, Weighted };

// What a versus sweep computes: the axis, the quantity, the samples and
// how wavelengths are combined.
struct TVersusRequest {
    TVersusAxis Axis = TVersusAxis::Focus;
    TVersusQuantity Quantity = TVersusQuantity::Spot;
    int32_t Steps = 10;     // the sweep has Steps + 1 samples
    double From = 0, To = 0;  // focus: defocus (mm); field: angles (degrees); not read for wavelengths
    bool Polychromatic = false;  // field axis: a last curve, the mean of the wavelengths' curves
    TWavelengthMean Mean = TWavelengthMean::Plain;
};

enum class TCurveOf : uint8_t { Field, Wavelength, Polychromatic };

struct TVersusCurve {
    TCurveOf Of = TCurveOf::Field;
    int32_t Index = 0;  // the field's or wavelength's list index; 0 for the polychromatic curve
    std::vector<TVersusValue> Points;  // one per sample
};

struct TVersusResult {
    std::vector<double> X;        // the samples: defocus (mm), field angle (degrees) or wavelength (nm)
    double From = 0, To = 0;      // the range swept (the wavelength span in nm)
    double Focus = 0;             // F0
    std::vector<TVersusCurve> Curves;
    std::string Note;             // why the plot is empty or flat; "" otherwise
    int32_t Failed = 0;           // samples that are not valid
    bool EmptyRange() const { return From == To; }
};

// Called after each part of the work with the fraction done (0 .. 1); it
// may let the event loop run, but nothing may change the design meanwhile.
using TSweepProgress = std::function<void(double)>;

TVersusResult RunVersusSweep(TDsgDataObj& design, const TVersusRequest& request, const TSweepProgress& progress = {});

// The wavelength span of a wavelength sweep (nm): the shortest and longest
// active wavelength, each 0.001 nm farther out when they are the same in
// single precision; false with no active wavelength.
bool ActiveWavelengthSpan(const TDsgDataObj& design, double& from, double& to);
