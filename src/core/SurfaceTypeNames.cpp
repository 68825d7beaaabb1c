// The surface-type words of the design files and the OpTaliX aperture codes.
#include <iterator>

#include "base/SameText.h"
#include "core/SurfaceData.h"

namespace {
struct TTypeWord {
    const char* Word;
    uint8_t Code;
};

// STANDARD has to stay first, because GetTypeName falls back to entry 0. No code appears twice, so
// the table works in both directions.
constexpr TTypeWord NativeWords[] = {
    {"STANDARD", surfStandard}, {"EVENASPH", surfEvenAsphere}, {"ODDASPHR", surfOddAsphere},
    {"TOROIDAL", surfToroidal}, {"COORDBRK", surfCoordBreak},
};

// Differs from NativeWords in the odd asphere alone: ODDASPHE here, ODDASPHR there.
constexpr TTypeWord ZemaxWords[] = {
    {"STANDARD", surfStandard}, {"EVENASPH", surfEvenAsphere}, {"ODDASPHE", surfOddAsphere},
    {"TOROIDAL", surfToroidal}, {"COORDBRK", surfCoordBreak},
};

// Four words fold into surfStandard, so this table can only be read from word to code.
constexpr TTypeWord OldNativeWords[] = {
    {"CONISURF", surfStandard}, {"SPHRSURF", surfStandard}, {"FLATSURF", surfStandard},
    {"STOPSURF", surfStandard}, {"ASPHSURF", surfEvenAsphere}, {"TOROIDAL", surfToroidal},
};

template <std::size_t N>
uint8_t CodeOf(const TTypeWord (&table)[N], const std::string& s)
{
    for (const TTypeWord& w : table)
        if (SameText(s, w.Word)) return w.Code;
    // An unknown or empty word becomes a standard surface, and the caller gets no sign of it.
    return surfStandard;
}
}  // namespace

std::string TSurfDataObj::GetTypeName() const
{
    for (const TTypeWord& w : NativeWords)
        if (w.Code == SurfaceType) return w.Word;
    return NativeWords[0].Word;
}

uint8_t TSurfDataObj::TypeFromName(const std::string& s) { return CodeOf(NativeWords, s); }
uint8_t TSurfDataObj::TypeFromOldName(const std::string& s) { return CodeOf(OldNativeWords, s); }
uint8_t TSurfDataObj::TypeFromZemaxName(const std::string& s) { return CodeOf(ZemaxWords, s); }

uint8_t TSurfDataObj::ApertureTypeFromOtx(int shape, int obscuration)
{
    // Shapes 1 circular, 2 rectangular, 3 elliptical, 4 user; obscurations follow each.
    constexpr uint8_t Open[] = {aperCircular, aperRectangular, aperElliptical, aperUser};
    // Guards the index below: shape 0 or 5 ends here as aperNone.
    if (shape < 1 || shape > static_cast<int>(std::size(Open))) return aperNone;
    if (obscuration == 0) return Open[shape - 1];
    // Relies on the obscuration code being the clear code plus one: shape 2 with obscuration 1
    // takes Open[1], aperRectangular, and adds 1.
    if (obscuration == 1) return static_cast<uint8_t>(Open[shape - 1] + 1);
    return aperNone;
}
