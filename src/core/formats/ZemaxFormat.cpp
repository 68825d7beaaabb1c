/*
 * Holds the tables and formulas that turn ZEMAX codes into the design's terms and back. All
 * functions are stateless, and a code outside its table gets a neutral answer, such as an empty
 * word, 0, a factor of 1 or a null pointer, which callers have to expect.
 */
#include "core/formats/ZemaxFormat.h"

#include <array>
#include <cmath>

#include "base/SameText.h"
#include "core/SurfaceData.h"

namespace {
// Index = aperture type - 1.
constexpr std::array<const char*, 10> ApertureWords = {"FLAP", "SPID", "CLAP", "OBSC", "SQAP",
                                                       "SQOB", "ELAP", "ELOB", "USAP", "USOB"};

// The index is the LensUnit code: 0 metre, 1 centimetre, 2 millimetre, 3 inch.
constexpr std::array<double, 4> UnitLengths = {1000, 10, 1, 25.4};
}  // namespace

std::string ZemaxApertureKeyword(uint8_t apertureType)
{
    if (apertureType < 1 || apertureType > ApertureWords.size()) return "";
    return ApertureWords[apertureType - 1u];
}

uint8_t ZemaxApertureType(const std::string& keyword)
{
    for (size_t i = 0; i < ApertureWords.size(); ++i)
        if (SameText(keyword, ApertureWords[i])) return static_cast<uint8_t>(i + 1);
    return 0;
}

double MillimetresPerUnit(int lensUnit)
{
    return lensUnit >= 0 && lensUnit < static_cast<int>(UnitLengths.size()) ? UnitLengths[static_cast<size_t>(lensUnit)]
                                                                             : 1.0;
}

double ZemaxParameterScale(uint8_t surfaceType, int k, double unit)
{
    switch (surfaceType) {
    // With k = 2 and centimetres the factor is 10^-3: a coefficient of 1e-3 in the file becomes
    // 1e-6 in the design.
    case surfEvenAsphere: return std::pow(unit, 1 - 2 * k);    // r^(2k)
    case surfOddAsphere: return std::pow(unit, 1 - k);         // r^k
    case surfToroidal: return k == 1 ? unit : std::pow(unit, 3 - 2 * k);  // radius, then y^(2k-2)
    case surfCoordBreak: return k <= 2 ? unit : 1.0;           // decenters, then angles
    default: return 1.0;
    }
}

// The result is a pointer to a member, which the caller applies to its own surface as s.*field.
// Null also comes back for parameter 6, so the order flag needs its own test.
TSurfValue CoordBreakField(int k)
{
    static constexpr std::array<TSurfValue, 5> Fields = {&TSurfDataObj::DecenterX, &TSurfDataObj::DecenterY,
                                                         &TSurfDataObj::TiltX, &TSurfDataObj::TiltY,
                                                         &TSurfDataObj::TiltZ};
    return k >= 1 && k <= 5 ? Fields[static_cast<size_t>(k - 1)] : nullptr;
}
