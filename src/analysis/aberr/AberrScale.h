#pragma once
// The horizontal scale of the aberration curve windows and their key
// control as data: each window has one scale setting (the value at the
// edge of the curve box in microns, millimetres or percent) and a table
// that maps its keys to the actions below on that scale, on the shared
// curve settings (UseDashes, UseMaxAberr) or on the global design's back
// focal distance.
#include <cstdint>
#include <span>

#include "analysis/frame/AnalysisWindow.h"
#include "analysis/frame/CanvasCurves.h"
#include "core/Settings.h"

inline constexpr uint8_t UnitMicrons = 0, UnitMillimetres = 1;

// A window's scale setting and its unit setting (0 microns, 1 millimetres);
// no unit setting: the scale is in percent.
struct TAberrScale {
    float TConfig::*Scale = nullptr;
    uint8_t TConfig::*Unit = nullptr;
};

inline constexpr TAberrScale SphAberrScale{&TConfig::SphScale, &TConfig::SphScaleUnit};
inline constexpr TAberrScale SphChrAberrScale{&TConfig::SphChrScale, &TConfig::SphChrScaleUnit};
inline constexpr TAberrScale ComaScale{&TConfig::ComaScale, &TConfig::ComaScaleUnit};
inline constexpr TAberrScale AstigmFCScale{&TConfig::AstFCScale, &TConfig::AstFCScaleUnit};
inline constexpr TAberrScale DistortionScale{&TConfig::DistScale, nullptr};
inline constexpr TAberrScale ChrAberrScale{&TConfig::ChrScale, &TConfig::ChrScaleUnit};

bool InMicrons(const TAberrScale& scale);
// The scale as the painting takes it, with the setting UseMaxAberr.
TCurveScaleSetting CurveScaleSetting(const TAberrScale& scale);

enum class TAberrKeyAction : uint8_t {
    Home,        // unit millimetres, scale 1, dashes off, scale by the largest aberration
    ScaleUp,     // the scale + 5 microns, + 0.05 mm or + 0.05 percent
    ScaleDown,   // microns: - 5, at least 5; millimetres: 0.05 from 0.05 down, else - 0.05; percent: - 0.05, at least 0.05
    FocusPlus,   // the global design's back focal distance + 0.05 mm
    FocusMinus,  // - 0.05 mm
    DashesOn,
    DashesOff,
    ToggleUnit,  // millimetres to microns (the scale times 1000) and back
    ToggleMax,   // UseMaxAberr switched
};

struct TAberrKey {
    TPlotKey Key;
    TAberrKeyAction Action;
};

// The action of key in the window's table on its scale and the global
// design; false for a key the table does not hold.
bool ApplyAberrKey(std::span<const TAberrKey> table, TPlotKey key, const TAberrScale& scale, TDsgDataObj& design);
