/*
 * Small pure helpers around a plot's curves turn a number or a kind code into a scale value, a
 * text, a pen style or a pixel. They keep no state between calls, but the last two marker names
 * read the current design at the moment of the call. Codes outside a table fall back to a neutral
 * answer instead of failing.
 */
#include "optics/plots/PlotHelpers.h"

#include <array>
#include <cmath>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "graphics/GraphicsPrimitivesLibrary.h"

namespace {

// Integer parts above Floor and below Limit round up to a multiple of Step.
struct TScaleRange {
    double Limit, Floor, Step;
};

// The order matters: the first row whose Limit exceeds the integer part decides.
constexpr std::array<TScaleRange, 3> ScaleRanges{{{100, 10, 25}, {1000, 100, 50}, {10000, 1000, 1000}}};

double NiceOneDigit(double X, double I)
{
    if (X > 1) {
        if (I <= 1) return I;
        if (I <= 2.5) return 2.5;
        return I <= 5 ? 5 : 10;
    }
    if (X <= 0.25) return 0.25;
    return X <= 0.5 ? 0.5 : 1;
}

}  // namespace

double NiceScaleValue(double X)
{
    // The fraction is dropped before rounding up, so the result can lie below X: 25.9 gives 25,
    // while 26.1 gives 50.
    const double I = std::trunc(CheckFinite(X)) + 0.0;  // + 0.0: no negative zero
    if (X <= 0) return I;
    if (I < 10) return NiceOneDigit(X, I);
    // For 137.8 the second row applies: 137 / 50 rounds up to 3, giving 150. Exactly 100 equals
    // that row's Floor and stays 100.
    for (const TScaleRange& r : ScaleRanges)
        if (I < r.Limit) return I <= r.Floor ? I : std::ceil(I / r.Step) * r.Step;
    return I;
}

TPenStyle GetWavelengthPenStyle(int32_t index)
{
    switch (index) {
    case 1: return TPenStyle::Dot;
    case 2: return TPenStyle::Dash;
    case 3: return TPenStyle::DashDot;
    case 4: return TPenStyle::DashDotDot;
    default: return TPenStyle::Solid;
    }
}

std::string GetDefocusText(int column, double maxDefocus)
{
    constexpr std::array<double, 5> factors{-1, -0.5, 0, 0.5, 1};
    const double factor = column >= 1 && column <= 5 ? factors[static_cast<size_t>(column - 1)] : 0;
    return FormatRealDefault(factor * maxDefocus);
}

std::string FormatScaleValue(uint8_t unitKind, double value)
{
    switch (unitKind) {
    case 0: return Trim(FormatReal(4, 1, value));
    case 1: return Trim(FormatReal(6, 4, value));
    case 2: return Trim(FormatReal(6, 1, value));
    default: return "";
    }
}

std::string ScaleUnitsName(uint8_t kind)
{
    constexpr std::array<const char*, 3> names{"microns", "millimeters", "AD"};
    return kind < names.size() ? names[kind] : "";
}

std::string ScaleMarkerName(uint8_t kind)
{
    constexpr std::array<const char*, 6> names{"Vert.Bar", "Cross", "Circle", "Square", "Horz.Bar", "Vert.Bar"};
    if (kind < names.size()) return names[kind];
    // Without a current design the number is left out and the name reads "AD mc" or "UL mc".
    const TDsgDataObj* design = Globals.CurrentDesign;
    if (kind == 6) return "AD " + (design ? design->GetAiryDiameterText() : std::string()) + "mc";
    if (kind == 7) return "UL " + (design ? design->GetUserLimitText() : std::string()) + "mc";
    return "";
}

int RoundPixel(double v)
{
    const double r = std::nearbyint(CheckFinite(v));
    // The bound lies well inside the range of a 32-bit int, so the cast below cannot overflow.
    if (std::fabs(r) > 1e9) throw EOverflow();
    return static_cast<int>(r);
}

void FillPlotArea(TPantoGraph& canvas, TColor color)
{
    canvas.Rectangle(HomVector2D(0, 0), HomVector2D(1, 1), color);
}
