#pragma once
// Shared pieces of the evaluation functions (the back end). Each ZorEval*
// file evaluates a family of node kinds and gives the nodes of that family
// their functions (its Link routine).
#include <cmath>

#include "zor/ZorExec.h"

enum class TZorValueClass : uint8_t { I, F, V, Void };

inline TZorValueClass ZorValueClass(const TZorType* t)
{
    if (!t || t->Kind == TZorTypeKind::Void) return TZorValueClass::Void;
    if (t->IsOrdinal()) return TZorValueClass::I;
    if (t->Kind == TZorTypeKind::Float) return TZorValueClass::F;
    return TZorValueClass::V;
}

// The cell of a node's value: the variable itself when the node has one
// (keep holds its block), else the value computed into tmp.
inline TZorValue* ZorCell(const TZorNode& n, TZorFrame& f, TZorPtr<TZorHeap>& keep, TZorValue& tmp)
{
    if (n.ER) return n.ER(n, f, keep);
    n.EV(n, f, tmp);
    return &tmp;
}

// An integer wrapped to the storage of an integer type (or masked to a
// char, or tested for a Boolean).
inline int64_t ZorWrap(const TZorType* t, int64_t v)
{
    switch (t->Kind) {
    case TZorTypeKind::Integer:
        switch (t->Bits) {
        case 8: return t->Unsigned ? static_cast<int64_t>(static_cast<uint8_t>(v)) : static_cast<int64_t>(static_cast<int8_t>(v));
        case 16: return t->Unsigned ? static_cast<int64_t>(static_cast<uint16_t>(v)) : static_cast<int64_t>(static_cast<int16_t>(v));
        case 32: return t->Unsigned ? static_cast<int64_t>(static_cast<uint32_t>(v)) : static_cast<int64_t>(static_cast<int32_t>(v));
        default: return v;
        }
    case TZorTypeKind::Char: return v & 0xFF;
    case TZorTypeKind::Boolean: return v != 0;
    case TZorTypeKind::Enum:
        if (v < t->Low || v > t->High) ZorThrow(TZorErrorCode::OutOfRange, "enumeration value " + std::to_string(v));
        return v;
    default: return v;
    }
}

// Float results: a NaN or an infinity that the operands did not bring is an error.
inline long double ZorCheckFloat(long double r, long double a, long double b)
{
    if (std::isfinite(r)) return r;
    if (std::isnan(r)) {
        if (!std::isnan(a) && !std::isnan(b)) ZorThrow(TZorErrorCode::InvalidOp);
    } else if (!std::isinf(a) && !std::isinf(b)) {
        ZorThrow(TZorErrorCode::Overflow);
    }
    return r;
}

// A float rounded to a float kind (Single, Double, Currency to 1/10000).
long double ZorRoundFloat(TZorFloatKind kind, long double v);

// Conversions of variants (also used by the run-time library).
TZorValue ZorToVariant(const TZorType* from, const TZorValue& v);
void ZorFromVariant(const TZorValue& v, const TZorType* to, TZorValue& out);
// A variant as text (what it converts to as a String).
std::string ZorVariantText(const TZorValue& v);

// The functions of each node family; false when the node is not of it.
bool ZorLinkValue(TZorNode& n);
bool ZorLinkOps(TZorNode& n);
bool ZorLinkCall(TZorNode& n);
bool ZorLinkStmt(TZorNode& n);

// EV for nodes that compute an ordinal or a float.
void ZorEvFromI(const TZorNode& n, TZorFrame& f, TZorValue& out);
void ZorEvFromF(const TZorNode& n, TZorFrame& f, TZorValue& out);
