#pragma once
// The geometric encircled energy: for each active field and each active
// wavelength, the share of the traced rays of RayPattern whose image point
// lies within radius r of the chief ray's ("Relative Energy", Energy 0) or
// beyond it ("Energy Loss", Energy 1), in percent. The rays are counted by
// their distance from the chief ray, and the total is the number of rays
// traced, so a perfect image reaches 100 % and rays blocked by an aperture
// count as lost light.
//
// The samples come from the grid setting as the window lists them: with
// the scale W (GeomEEScale in the unit GeomEEScaleUnit, in mm) and nx =
// GridSize + 1, sample S = 1 .. nx div 2 + 1 stands at S 2W / nx. A
// GridSize below 20 is raised to 20 and stored back.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/energy/CountingGrid.h"

class TDsgDataObj;

inline constexpr int32_t EncircledEnergySlot = 32;  // the selection slot of the window and dialog

// The units of GeomEEScaleUnit.
inline constexpr uint8_t eeMicrons = 0, eeMillimetres = 1, eeAiryDisks = 2;

// The share of rays (percent of total) within each radius, or beyond it
// with loss; the distances need not be sorted.
std::vector<double> EnclosedPercent(std::vector<double> distances, int32_t total, const std::vector<double>& radii,
                                    bool loss);

struct TEECurve {
    int32_t Field = 0, Wavelength = 0;  // list indices; the curve's colour and labels are the wavelength's
    std::vector<double> Radius;         // mm, per sample
    std::vector<double> Percent;        // per sample
    int32_t Traced = 0, Vignetted = 0;
};

struct TEncircledEnergy {
    uint8_t Unit = eeAiryDisks;  // GeomEEScaleUnit of the computation
    uint8_t Energy = 0;          // 0 relative energy, 1 energy loss
    double AiryRadius = 0;       // mm, the window's
    double Scale = 0;            // W, mm
    int32_t SampleCount = 0;     // N
    int32_t ListStep = 0;        // GridSize div 20, the report table's step
    std::string FieldText;       // the first active field's text
    std::vector<std::string> WavelengthTexts;  // "587.56" of each active wavelength, in list order
    std::vector<TEECurve> Curves;              // fields in list order, wavelengths inner
};

// airyRadius: the window's Airy radius (mm), taken when it was created. A
// scale that is not above 0 raises EZeroDivide; trace failures raise; the
// field point is put back.
TEncircledEnergy ComputeEncircledEnergy(TDsgDataObj& design, double airyRadius, const TProgressHook& progress = {});

// "Radius from chief ray [mc]" ([mm], [AD]) and "Encircled Energy [%]" or
// "Energy Loss [%]".
std::string EncircledEnergyXAxisTitle(uint8_t unit);
std::string EncircledEnergyYAxisTitle(uint8_t energy);
// A radius (mm) in the unit: micrometres, millimetres or Airy disks.
double EncircledEnergyRadiusInUnit(const TEncircledEnergy& ee, double mm);
// The radius text of the tables: FormatReal width 6 with 2 decimals
// (microns, Airy disks) or 4 (millimetres).
std::string EncircledEnergyRadiusText(const TEncircledEnergy& ee, double mm);

// Show as Text and Export to MS Excel.
std::string EncircledEnergyText(const TEncircledEnergy& ee);
std::vector<std::string> EncircledEnergyCsvLines(const TEncircledEnergy& ee);
