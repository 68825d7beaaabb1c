/*
 * Keeps the list of merit function operands and translates between operand codes and their
 * four-letter names. The constructor builds the name table and sorts it, and both lookups scan it,
 * so a position in the table is not a code. Clearing or assigning the operands leaves that table
 * alone.
 */
#include "core/MeritData.h"

#include <algorithm>

#include "base/SameText.h"

TOperandObj::TOperandObj() : TDataClass("TOperandObj") { Clear(); }

void TOperandObj::Clear()
{
    Code = 0;
    Comment.clear();
    Target = Weight = Value = 0;
    ID = 0;
    Prm1 = Prm2 = Prm3 = Prm4 = Prm5 = Prm6 = 0;
    // The constructor runs Clear too, so this white replaces the member's initial 0.
    Color = 0xFFFFFF;
}

void TOperandObj::Assign(const TOperandObj& source)
{
    Code = source.Code;
    Comment = source.Comment;
    Target = source.Target;
    Weight = source.Weight;
    Value = source.Value;
    ID = source.ID;
    Prm1 = source.Prm1;
    Prm2 = source.Prm2;
    Prm3 = source.Prm3;
    Prm4 = source.Prm4;
    Prm5 = source.Prm5;
    Prm6 = source.Prm6;
    Color = source.Color;
    LogAssigned();
}

namespace {
// Entry k is the name of code k.
constexpr const char* CodeNames[] = {"NONE", "CMNT", "TRCR", "TRCX", "TRCY", "TRHR", "TRHX", "TRHY",
                                     "COMA", "DIST", "ASTI", "SPHA", "CHRA", "BFLV", "EFLV", "TTRK"};

EListError ListIndexError(int index) { return EListError("List index out of bounds (" + std::to_string(index) + ")"); }
}  // namespace

TMeritFuncObj::TMeritFuncObj() : TDataList("TMeritFuncObj")
{
    for (uint8_t code = 0; code < std::size(CodeNames); ++code) OperandCodes.emplace_back(CodeNames[code], code);
    // Each name keeps its number when it moves: ASTI comes to the front and still carries code 10.
    std::sort(OperandCodes.begin(), OperandCodes.end());
}

void TMeritFuncObj::Clear()
{
    TDataList::Clear();
    Description.clear();
}

void TMeritFuncObj::Assign(const TMeritFuncObj& source)
{
    if (&source == this) return;  // Clear would empty the source too
    Clear();
    AppendCopies(source);
    Description = source.Description;
    LogAssigned();
}

std::string TMeritFuncObj::GetOperandName(int code) const
{
    for (const auto& [name, number] : OperandCodes)
        if (number == code) return name;
    // The -1 stands for an entry not found, not for the code asked for: code 16 also reports (-1).
    throw ListIndexError(-1);
}

uint8_t TMeritFuncObj::GetOperandCode(const std::string& name) const
{
    for (const auto& [codeName, number] : OperandCodes)
        if (SameText(codeName, name)) return number;
    throw ListIndexError(-1);
}
