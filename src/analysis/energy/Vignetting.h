#pragma once
// The vignetting sweep: for each active wavelength, the share of the rays
// of RayPattern that pass every aperture ("Illumination", VignPlot 0) or
// are blocked ("Light Loss", VignPlot 1), in percent, at N + 1 field
// angles from 0 to the largest active field value (N from VignDensity),
// in the direction of AnalysedField.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/energy/CountingGrid.h"

class TDsgDataObj;

inline constexpr int32_t VignettingSlot = 14;  // the wavelength selection slot of the window and dialog

struct TVignettingRow {
    int32_t Wavelength = 0;          // list index
    std::vector<float> Angle;        // degrees, per field sample
    std::vector<float> Value;        // percent, per field sample
    std::vector<int32_t> Traced;     // rays traced, per field sample
    std::vector<int32_t> Vignetted;  // of them blocked, per field sample
};

struct TVignetting {
    uint8_t Image = 0;              // VignImage: 0 angle axis, 1 off-axis distance axis
    uint8_t Plot = 0;               // VignPlot: 0 illumination, 1 light loss
    int32_t Intervals = 0;          // N: N + 1 field samples
    int32_t ListStep = 0;           // N div 10, the report table's step
    float MaxFieldAngle = 0;        // degrees (1e-6 for a design whose fields are all 0)
    double EFL = 0;                 // the design's focal length, for the off-axis distances
    double MaxOffAxisDistance = 0;  // EFL tan(MaxFieldAngle), mm
    std::vector<std::string> WavelengthTexts;  // "587.56" of each active wavelength
    std::vector<TVignettingRow> Rows;          // the active wavelengths in list order
};

// maxFieldAngle: the largest field angle (degrees) of the sweep; 0 takes
// the largest absolute X or Y value of the active fields. A pattern
// without rays raises EZeroDivide; trace failures raise; the field point
// is put back.
TVignetting ComputeVignetting(TDsgDataObj& design, double maxFieldAngle = 0, const TProgressHook& progress = {});

// The largest field angle after Up (grow) or Down: 0.025 degree on the
// angle axis, 0.5 mm of off-axis distance on the distance axis (at focal
// length efl), never below 0.
double SteppedMaxFieldAngle(double angle, bool grow, uint8_t image, double efl);

// "Y Half Field Angle [deg]", "XY off-Axis Distance [mm]", ... by VignImage
// and AnalysedField; "Relative Illumination [%]" or "Light Loss [%]".
std::string VignettingXAxisTitle(uint8_t image);
std::string VignettingYAxisTitle(uint8_t plot);
// The field value of sample i in the table's unit: the angle, or the
// off-axis distance EFL tan(angle).
double VignettingFieldValue(const TVignetting& v, size_t i);

// Show as Text and Export to MS Excel.
std::string VignettingText(const TVignetting& v);
std::vector<std::string> VignettingCsvLines(const TVignetting& v);
