/*
 * Turns a solve into the text behind a surface item's value and reads it back. Both directions ask
 * HasFirst and FirstIsSurface which values are present and how the first is written, and both
 * reach the members through ValueSlot and FlagSlot. A change to the layout belongs in these
 * helpers, or the writer and the reader drift apart.
 */
#include "core/formats/SolveTail.h"

#include <cmath>

#include "base/FormatReal.h"
#include "base/IniValues.h"
#include "base/TextHelpers.h"
#include "core/Solves.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/FormatTexts.h"

namespace {

// The first value is a surface number for a pickup, and for the position
// solve of a thickness.
bool FirstIsSurface(TSolveKind kind, int type)
{
    return type == 2 || (kind == TSolveKind::Thickness && type == 3);
}

// Parameter, decenter and tilt solves carry a first value only as a pickup.
bool HasFirst(TSolveKind kind, int type) { return kind != TSolveKind::Param || type == 2; }

// A template so that the writer's const solve and the reader's writable one share the same slot
// order.
template <class Solve>
auto ValueSlot(Solve& s, int i)
{
    return i == 0 ? &s.Prm1 : i == 1 ? &s.Prm2 : &s.Prm3;
}

template <class Solve>
auto FlagSlot(Solve& s, int i)
{
    return i == 0 ? &s.VaryNd : i == 1 ? &s.VaryVd : &s.VaryPgF;
}

}  // namespace

std::string GetSolveText(const TSolveObj& solve, TSolveKind kind)
{
    const int type = solve.SolveType;
    if (type == 0) return {};
    std::string text = " " + std::to_string(type) + " ";
    // A surface number is kept in a floating-point member, so it is rounded rather than cut:
    // 2.9999 is written as 3.
    if (HasFirst(kind, type))
        text += FirstIsSurface(kind, type) ? std::to_string(static_cast<long>(std::nearbyint(solve.Prm1)))
                                           : FormatFullReal(12, 8, solve.Prm1);
    text += " " + FormatFullReal(12, 8, solve.Prm2) + " " + FormatFullReal(12, 8, solve.Prm3);
    if (kind == TSolveKind::Glass)
        for (int i = 0; i < 3; ++i)
            text += " " + BoolToText(*FlagSlot(static_cast<const TnSolveObj&>(solve), i), 0);
    return text;
}

void ReadSolveTail(TCodeScanner& sc, TSolveObj& solve, TSolveKind kind)
{
    // A line without a tail leaves the solve as it was.
    if (!sc.HasMoreTokens()) return;
    const int type = IniTextToInt(sc.ReadToken(smNumber));
    solve.SolveType = static_cast<uint8_t>(type);
    if (type < 1 || type > 3) return;
    // Starts at slot 1 where the writer left out the first value. Slots the statement does not
    // reach keep their former values.
    for (int i = HasFirst(kind, type) ? 0 : 1; i < 3 && sc.HasMoreTokens(); ++i) {
        const std::string word = sc.ReadToken(smNumber);
        *ValueSlot(solve, i) = i == 0 && FirstIsSurface(kind, type) ? IniTextToInt(word) : StrToDouble(word);
    }
    if (kind != TSolveKind::Glass) return;
    auto& glass = static_cast<TnSolveObj&>(solve);
    for (int i = 0; i < 3 && sc.HasMoreTokens(); ++i) *FlagSlot(glass, i) = TextToBool(sc.ReadToken(smWord));
}
