// Evaluation of operators: integer, float, Boolean, string, set, variant
// and class operators and comparisons.
#include <limits>

#include "zor/ZorEval.h"
#include "zor/ZorRtl.h"

namespace {

// The operation is a template argument of the evaluators below, so each instance has its switch
// settled at compile time and a node pays only for the operator it uses.
enum class IOp { Add, Sub, Mul, And, Or, Xor };

// Works on unsigned 64-bit values because signed overflow is undefined in C++, while unsigned
// arithmetic wraps. The low bits are the same for signed and unsigned operands, so the callers
// only have to cut the result to their width.
template <IOp O>
inline uint64_t Apply(uint64_t a, uint64_t b)
{
    switch (O) {
    case IOp::Add: return a + b;
    case IOp::Sub: return a - b;
    case IOp::Mul: return a * b;
    case IOp::And: return a & b;
    case IOp::Or: return a | b;
    case IOp::Xor: return a ^ b;
    }
    return 0;
}

// Evaluates an operand and reinterprets its bits as unsigned, so -1 becomes 0xFFFFFFFFFFFFFFFF and
// can go through Apply without signed overflow.
inline uint64_t U(const TZorNode* k, TZorFrame& f) { return static_cast<uint64_t>(k->EI(*k, f)); }

// Integer arithmetic wraps at the width of its type, as the dialect does.
template <IOp O>
int64_t Int32Op(const TZorNode& n, TZorFrame& f)
{
    // Keeps the low 32 bits and sign-extends them. For 2147483647 + 1, Apply gives 2147483648,
    // which the two casts turn into -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(Apply<O>(U(n.A, f), U(n.B, f))));
}
template <IOp O>
int64_t Int64Op(const TZorNode& n, TZorFrame& f)
{
    // No narrowing is needed at 64 bits, as the unsigned result has already wrapped.
    return static_cast<int64_t>(Apply<O>(U(n.A, f), U(n.B, f)));
}
template <IOp O>
int64_t IntOp(const TZorNode& n, TZorFrame& f)
{
    // Handles the widths and signs that have no evaluator of their own. ZorWrap takes the target
    // type, so for an unsigned 8-bit type 250 + 10 gives 260 and then 4.
    return ZorWrap(n.Type, static_cast<int64_t>(Apply<O>(U(n.A, f), U(n.B, f))));
}

// Shared by DivI and ModI. The operands are evaluated left then right, and zero is tested before
// either C++ operator runs, since an integer division by zero is undefined.
int64_t DivideI(const TZorNode& n, TZorFrame& f, bool mod)
{
    const int64_t a = n.A->EI(*n.A, f);
    const int64_t b = n.B->EI(*n.B, f);
    if (b == 0) ZorThrow(TZorErrorCode::DivByZero);
    // The lowest 64-bit value divided by -1 does not fit and is undefined in C++, for % as well as
    // for /. The quotient is therefore made by unsigned negation, which wraps, and the remainder
    // is 0 for every dividend.
    if (b == -1) return ZorWrap(n.Type, mod ? 0 : static_cast<int64_t>(0 - static_cast<uint64_t>(a)));
    return ZorWrap(n.Type, mod ? a % b : a / b);
}
int64_t DivI(const TZorNode& n, TZorFrame& f) { return DivideI(n, f, false); }
int64_t ModI(const TZorNode& n, TZorFrame& f) { return DivideI(n, f, true); }
// The 32-bit form needs no ZorWrap: a remainder is smaller in magnitude than its divisor. The -1
// case returns early because INT32_MIN % -1 is undefined.
int64_t ModI32(const TZorNode& n, TZorFrame& f)
{
    const auto a = static_cast<int32_t>(n.A->EI(*n.A, f));
    const auto b = static_cast<int32_t>(n.B->EI(*n.B, f));
    if (b == 0) ZorThrow(TZorErrorCode::DivByZero);
    if (b == -1) return 0;
    return a % b;
}

// The same with a constant right operand (not 0 or -1: the checker folded
// nothing away, the linker chose this only for such constants).
int64_t ModI32K(const TZorNode& n, TZorFrame& f)
{
    // Has no tests of its own, so it depends on ZorLinkOps refusing 0 and -1 as the constant. The
    // node B is read directly and its evaluator is never called.
    return static_cast<int32_t>(n.A->EI(*n.A, f)) % static_cast<int32_t>(n.B->I);
}
// Valid only when B is a KonstI node whose value fits in 32 bits; ZorLinkOps checks both through
// kI.
template <IOp O>
int64_t Int32OpK(const TZorNode& n, TZorFrame& f)
{
    return static_cast<int32_t>(static_cast<uint32_t>(Apply<O>(U(n.A, f), static_cast<uint64_t>(n.B->I))));
}

// Shifts work on 64 bits for 64-bit types and on 32 bits for all narrower ones. The right shift is
// logical: it fills with zeros even when the value is negative.
int64_t ShiftI(const TZorNode& n, TZorFrame& f, bool left)
{
    const uint64_t a = U(n.A, f);
    const int bits = n.Type->Bits == 64 ? 64 : 32;
    // The mask keeps the count in 0..31 or 0..63, because a C++ shift by the full width or more is
    // undefined. A 32-bit shift by 33 thus shifts by 1.
    const unsigned count = static_cast<unsigned>(U(n.B, f) & static_cast<uint64_t>(bits - 1));
    if (left) return ZorWrap(n.Type, static_cast<int64_t>(a << count));
    // A negative 32-bit value is held sign-extended, so its upper half must be cleared or those
    // ones would move down into the result. For -8 shifted right by 1, 0xFFFFFFF8 gives
    // 0x7FFFFFFC, that is 2147483644; without the mask the result would wrap to -4.
    const uint64_t v = bits == 64 ? a : (a & 0xFFFFFFFFu);
    return ZorWrap(n.Type, static_cast<int64_t>(v >> count));
}
int64_t ShlI(const TZorNode& n, TZorFrame& f) { return ShiftI(n, f, true); }
int64_t ShrI(const TZorNode& n, TZorFrame& f) { return ShiftI(n, f, false); }
// Subtracting from an unsigned 0 avoids overflow for the lowest value, which wraps back to itself:
// negating -2147483648 in 32 bits gives -2147483648 again.
int64_t NegI(const TZorNode& n, TZorFrame& f) { return ZorWrap(n.Type, static_cast<int64_t>(0 - U(n.A, f))); }
int64_t NotI(const TZorNode& n, TZorFrame& f) { return ZorWrap(n.Type, static_cast<int64_t>(~U(n.A, f))); }
int64_t NotB(const TZorNode& n, TZorFrame& f) { return n.A->EI(*n.A, f) == 0; }
// The right operand is evaluated only if the left one is true, so the left one can guard it, as a
// nil test before a field access does. OrB likewise skips the right operand once the left one is
// true.
int64_t AndB(const TZorNode& n, TZorFrame& f) { return n.A->EI(*n.A, f) != 0 && n.B->EI(*n.B, f) != 0; }
int64_t OrB(const TZorNode& n, TZorFrame& f) { return n.A->EI(*n.A, f) != 0 || n.B->EI(*n.B, f) != 0; }
// Both sides are reduced to a truth value before they are compared, so two different nonzero
// values still count as equal. Unlike AndB and OrB this needs both operands.
int64_t XorB(const TZorNode& n, TZorFrame& f) { return (n.A->EI(*n.A, f) != 0) != (n.B->EI(*n.B, f) != 0); }

// floats
inline long double FA(const TZorNode& n, TZorFrame& f) { return n.A->EF(*n.A, f); }
// FA and FB are called in separate initializers by the evaluators below, which fixes the order:
// left operand first, then right.
inline long double FB(const TZorNode& n, TZorFrame& f) { return n.B->EF(*n.B, f); }
long double AddF(const TZorNode& n, TZorFrame& f)
{
    const long double a = FA(n, f), b = FB(n, f);
    // ZorCheckFloat receives the operands besides the result, so it can judge the result in the
    // light of what went in.
    return ZorCheckFloat(a + b, a, b);
}
long double SubF(const TZorNode& n, TZorFrame& f)
{
    const long double a = FA(n, f), b = FB(n, f);
    return ZorCheckFloat(a - b, a, b);
}
long double MulF(const TZorNode& n, TZorFrame& f)
{
    const long double a = FA(n, f), b = FB(n, f);
    return ZorCheckFloat(a * b, a, b);
}
long double DivF(const TZorNode& n, TZorFrame& f)
{
    const long double a = FA(n, f), b = FB(n, f);
    // A finite value over zero never reaches the division: 0 / 0 raises InvalidOp and 5 / 0 raises
    // ZeroDivide. A NaN or infinite dividend goes on to the normal division. The test also catches
    // negative zero, which compares equal to 0.
    if (b == 0 && !std::isnan(a) && !std::isinf(a)) ZorThrow(a == 0 ? TZorErrorCode::InvalidOp : TZorErrorCode::ZeroDivide);
    return ZorCheckFloat(a / b, a, b);
}
long double NegF(const TZorNode& n, TZorFrame& f) { return -FA(n, f); }

// With a constant right operand (finite, and not 0 for a division).
long double AddFK(const TZorNode& n, TZorFrame& f)
{
    const long double a = FA(n, f), b = n.B->F;
    return ZorCheckFloat(a + b, a, b);
}
long double SubFK(const TZorNode& n, TZorFrame& f)
{
    const long double a = FA(n, f), b = n.B->F;
    return ZorCheckFloat(a - b, a, b);
}
long double MulFK(const TZorNode& n, TZorFrame& f)
{
    const long double a = FA(n, f), b = n.B->F;
    return ZorCheckFloat(a * b, a, b);
}
// Leaves out the zero test of DivF. ZorLinkOps keeps a constant zero divisor on DivF, so that the
// error is still raised when the statement runs.
long double DivFK(const TZorNode& n, TZorFrame& f)
{
    const long double a = FA(n, f), b = n.B->F;
    return ZorCheckFloat(a / b, a, b);
}

// comparisons
template <class T>
inline bool Relation(TZorTok op, const T& a, const T& b)
{
    // NotEqual is the negation of ==, so a NaN differs from everything, itself included, while the
    // ordered relations with a NaN are all false. Strings compare byte by byte, which puts "Z"
    // before "a". A token that is no relation yields false.
    switch (op) {
    case TZorTok::Equal: return a == b;
    case TZorTok::NotEqual: return !(a == b);
    case TZorTok::Less: return a < b;
    case TZorTok::Greater: return b < a;
    case TZorTok::LessEq: return a <= b;
    case TZorTok::GreaterEq: return a >= b;
    default: return false;
    }
}

// The relation is a template argument here, so a numeric comparison does not decode n.I each time
// it runs. CmpS and the other slower comparisons read it from the node instead.
template <TZorTok Op>
int64_t CmpI(const TZorNode& n, TZorFrame& f)
{
    return Relation(Op, n.A->EI(*n.A, f), n.B->EI(*n.B, f));
}
template <TZorTok Op>
int64_t CmpF(const TZorNode& n, TZorFrame& f)
{
    const long double a = FA(n, f), b = FB(n, f);
    return Relation(Op, a, b);
}

// Turns the relation known at link time into the matching instance. C++ cannot pass a function
// template as a template argument, hence the small PickI and PickF structs around CmpI and CmpF.
// Any token not listed ends as GreaterEq, so the caller must pass a relation.
template <template <TZorTok> class Fn>
TZorEvalI ByRelation(TZorTok op)
{
    switch (op) {
    case TZorTok::Equal: return Fn<TZorTok::Equal>::Get();
    case TZorTok::NotEqual: return Fn<TZorTok::NotEqual>::Get();
    case TZorTok::Less: return Fn<TZorTok::Less>::Get();
    case TZorTok::Greater: return Fn<TZorTok::Greater>::Get();
    case TZorTok::LessEq: return Fn<TZorTok::LessEq>::Get();
    default: return Fn<TZorTok::GreaterEq>::Get();
    }
}
template <TZorTok Op>
struct PickI {
    static TZorEvalI Get() { return CmpI<Op>; }
};
template <TZorTok Op>
struct PickF {
    static TZorEvalI Get() { return CmpF<Op>; }
};

int64_t CmpS(const TZorNode& n, TZorFrame& f)
{
    TZorValue a, b;
    n.A->EV(*n.A, f, a);
    n.B->EV(*n.B, f, b);
    return Relation(static_cast<TZorTok>(n.I), ZorStr(a), ZorStr(b));
}

// LessEq and GreaterEq are subset tests, not an ordering. {1, 2} <= {1, 2, 3} holds because
// nothing of x remains once y is removed, while {1, 4} leaves 4 and fails. Less and Greater have
// no meaning for sets here and give 0.
int64_t CmpSet(const TZorNode& n, TZorFrame& f)
{
    TZorValue a, b;
    n.A->EV(*n.A, f, a);
    n.B->EV(*n.B, f, b);
    const std::bitset<256>& x = ZorSet(a);
    const std::bitset<256>& y = ZorSet(b);
    switch (static_cast<TZorTok>(n.I)) {
    case TZorTok::Equal: return x == y;
    case TZorTok::NotEqual: return x != y;
    case TZorTok::LessEq: return (x & ~y).none();
    case TZorTok::GreaterEq: return (y & ~x).none();
    default: return 0;
    }
}

// Compares identity, not content: two references are equal if they point to the same object, and
// two nil references are equal. Freed is not consulted, so the comparison itself raises nothing
// for a freed object.
int64_t CmpObj(const TZorNode& n, TZorFrame& f)
{
    TZorValue a, b;
    n.A->EV(*n.A, f, a);
    n.B->EV(*n.B, f, b);
    const bool same = a.P.get() == b.P.get();
    return static_cast<TZorTok>(n.I) == TZorTok::Equal ? same : !same;
}

// strings
void ConcatV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    TZorValue a, b;
    n.A->EV(*n.A, f, a);
    n.B->EV(*n.B, f, b);
    const std::string& x = ZorStr(a);
    const std::string& y = ZorStr(b);
    // The length is checked before the joined string is built, so an excessive result fails
    // without the allocation.
    ZorCheckLength(x.size() + y.size());
    // With nothing to append, the left value is passed on as it is and no new string is made.
    if (y.empty()) {
        out = a;
        return;
    }
    ZorSetStr(out, x + y);
}

// sets
void SetConsV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    std::bitset<256> bits;
    // The check has to come before the cast and before the bit is set, since a set holds exactly
    // the values 0 to 255.
    auto element = [](int64_t v) {
        if (v < 0 || v > 255) ZorThrow(TZorErrorCode::OutOfRange, "set element " + std::to_string(v));
        return static_cast<size_t>(v);
    };
    for (const TZorNode* e : n.List) {
        // A Range node gets no evaluator from ZorLinkOps, so its bounds are read through its
        // children.
        if (e->Op == TZorOp::Range) {
            const int64_t lo = e->A->EI(*e->A, f), hi = e->B->EI(*e->B, f);
            // Bounds in reverse order, such as 5..3, add nothing and raise nothing. A huge upper
            // bound does not make a long loop: from 0 upwards, element throws at 256.
            for (int64_t v = lo; v <= hi; ++v) bits.set(element(v));
        } else {
            bits.set(element(e->EI(*e, f)));
        }
    }
    ZorSetSet(out, bits);
}

// A value outside 0..255 is simply not a member, where SetConsV would raise an error. The range
// test must stand before test, which throws for a position beyond the bitset. Both operands are
// evaluated in either case.
int64_t InSet(const TZorNode& n, TZorFrame& f)
{
    const int64_t v = n.A->EI(*n.A, f);
    TZorValue s;
    n.B->EV(*n.B, f, s);
    return v >= 0 && v <= 255 && ZorSet(s).test(static_cast<size_t>(v));
}

// ZorLinkOps assigns this to three operators only, so the default branch is the intersection. The
// difference {1, 2, 3} - {2} keeps the bits of x that are clear in y, giving {1, 3}.
void SetOpV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    TZorValue a, b;
    n.A->EV(*n.A, f, a);
    n.B->EV(*n.B, f, b);
    const std::bitset<256>& x = ZorSet(a);
    const std::bitset<256>& y = ZorSet(b);
    switch (n.Op) {
    case TZorOp::SetUnion: ZorSetSet(out, x | y); break;
    case TZorOp::SetDiff: ZorSetSet(out, x & ~y); break;
    default: ZorSetSet(out, x & y); break;
    }
}

// variants
bool IsNumber(TZorVarType t)
{
    return t == TZorVarType::Integer || t == TZorVarType::Int64 || t == TZorVarType::Float || t == TZorVarType::Boolean ||
           t == TZorVarType::Unassigned;
}
bool IsText(TZorVarType t) { return t == TZorVarType::String; }

std::string VarText(const TZorValue& v, const TZorTypeTable*) { return ZorVariantText(v); }

// The cases are tried in a fixed order: Null, two strings joined by plus, two Booleans under a
// logical operator, floating point, and last 64-bit integers. So "1" + "2" gives "12", but "1" + 2
// goes the floating-point way and gives 3.
void VarOpV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    TZorValue a, b;
    n.A->EV(*n.A, f, a);
    n.B->EV(*n.B, f, b);
    const TZorTypeTable& T = f.X->Program->Types;
    const auto op = static_cast<TZorTok>(n.I);
    // The result is cleared only after both operands have been evaluated, and each branch below
    // then sets its value and its VType.
    out = TZorValue();
    // Null spreads through every operator, so it must be caught before the conversions, which
    // raise an error for it.
    if (a.VType == TZorVarType::Null || b.VType == TZorVarType::Null) {
        out.VType = TZorVarType::Null;
        return;
    }
    if (op == TZorTok::Plus && IsText(a.VType) && IsText(b.VType)) {
        const std::string s = VarText(a, &T) + VarText(b, &T);
        ZorCheckLength(s.size());
        ZorSetStr(out, s);
        out.VType = TZorVarType::String;
        return;
    }
    const bool logical = op == TZorTok::KwAnd || op == TZorTok::KwOr || op == TZorTok::KwXor;
    // Two Booleans stay Boolean. A Boolean mixed with a number falls through to the bitwise case,
    // where True converts to -1, all bits set: True and 6 gives 6.
    if (logical && a.VType == TZorVarType::Boolean && b.VType == TZorVarType::Boolean) {
        const bool x = a.I != 0, y = b.I != 0;
        out.I = op == TZorTok::KwAnd ? (x && y) : op == TZorTok::KwOr ? (x || y) : (x != y);
        out.VType = TZorVarType::Boolean;
        return;
    }
    // A slash always makes a Float, so 6 / 3 gives 2 as Float. A string operand also leads here,
    // as its text may hold a fraction.
    const bool real = a.VType == TZorVarType::Float || b.VType == TZorVarType::Float || IsText(a.VType) ||
                      IsText(b.VType) || op == TZorTok::Slash;
    // Logical operators, div and mod stay with integers even for Float or string operands, which
    // are then rounded by the conversion to Int64.
    if (real && !logical && op != TZorTok::KwDiv && op != TZorTok::KwMod) {
        TZorValue x, y;
        ZorFromVariant(a, T.Extended, x);
        ZorFromVariant(b, T.Extended, y);
        long double r = 0;
        switch (op) {
        case TZorTok::Plus: r = x.F + y.F; break;
        case TZorTok::Minus: r = x.F - y.F; break;
        case TZorTok::Star: r = x.F * y.F; break;
        default:
            // The same rule as in DivF: a finite dividend over zero raises InvalidOp for 0 / 0 and
            // ZeroDivide otherwise.
            if (y.F == 0 && std::isfinite(x.F)) ZorThrow(x.F == 0 ? TZorErrorCode::InvalidOp : TZorErrorCode::ZeroDivide);
            r = x.F / y.F;
        }
        out.F = ZorCheckFloat(r, x.F, y.F);
        out.VType = TZorVarType::Float;
        return;
    }
    TZorValue x, y;
    ZorFromVariant(a, T.Int64, x);
    ZorFromVariant(b, T.Int64, y);
    // The unsigned copies let plus, minus and times wrap; div and mod use the signed values.
    const uint64_t p = static_cast<uint64_t>(x.I), q = static_cast<uint64_t>(y.I);
    switch (op) {
    case TZorTok::Plus: out.I = static_cast<int64_t>(p + q); break;
    case TZorTok::Minus: out.I = static_cast<int64_t>(p - q); break;
    case TZorTok::Star: out.I = static_cast<int64_t>(p * q); break;
    case TZorTok::KwAnd: out.I = static_cast<int64_t>(p & q); break;
    case TZorTok::KwOr: out.I = static_cast<int64_t>(p | q); break;
    case TZorTok::KwXor: out.I = static_cast<int64_t>(p ^ q); break;
    case TZorTok::KwDiv:
    case TZorTok::KwMod:
        if (y.I == 0) ZorThrow(TZorErrorCode::DivByZero);
        // Handled apart for the same reason as in DivideI: the lowest Int64 divided by -1 would
        // overflow.
        if (y.I == -1) out.I = op == TZorTok::KwMod ? 0 : static_cast<int64_t>(0 - p);
        else out.I = op == TZorTok::KwMod ? x.I % y.I : x.I / y.I;
        break;
    default: ZorThrow(TZorErrorCode::ConvertError, "Invalid variant operation");
    }
    // The result is an Integer only if neither operand was Int64 and it fits in 32 bits.
    // 2000000000 + 2000000000 gives 4000000000 and becomes Int64, while 1 + 1 with one Int64
    // operand stays Int64.
    const bool small = a.VType != TZorVarType::Int64 && b.VType != TZorVarType::Int64 && out.I >= INT32_MIN && out.I <= INT32_MAX;
    out.VType = small ? TZorVarType::Integer : TZorVarType::Int64;
}

// Copying the operand first keeps its type for numbers and lets Null pass through unchanged. Other
// kinds are converted and become Float: "5" gives -5 and True, which converts to -1, gives 1.
void VarNegV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    TZorValue a;
    n.A->EV(*n.A, f, a);
    out = a;
    if (a.VType == TZorVarType::Float) out.F = -a.F;
    else if (a.VType == TZorVarType::Integer || a.VType == TZorVarType::Int64) out.I = static_cast<int64_t>(0 - static_cast<uint64_t>(a.I));
    else if (a.VType != TZorVarType::Null) {
        TZorValue x;
        ZorFromVariant(a, f.X->Program->Types.Extended, x);
        out = TZorValue();
        out.F = -x.F;
        out.VType = TZorVarType::Float;
    }
}

// A Boolean is inverted logically, anything else bitwise as an Int64, so not 5 gives -6. A Null
// operand is refused by ZorFromVariant with a conversion error.
void VarNotV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    TZorValue a;
    n.A->EV(*n.A, f, a);
    out = TZorValue();
    if (a.VType == TZorVarType::Boolean) {
        out.I = a.I == 0;
        out.VType = TZorVarType::Boolean;
        return;
    }
    TZorValue x;
    ZorFromVariant(a, f.X->Program->Types.Int64, x);
    out.I = ~x.I;
    out.VType = TZorVarType::Int64;
}

// Returns -1, 0 or 1. Two strings compare as text, so "10" comes before "9"; with a number on one
// side both become floating point, and "10" is greater than 9. A string that is no number then
// raises a conversion error. Null has to be dealt with by the caller.
int CompareVariants(const TZorValue& a, const TZorValue& b, const TZorTypeTable& T)
{
    if (IsText(a.VType) && IsText(b.VType)) {
        const std::string x = VarText(a, &T), y = VarText(b, &T);
        return x < y ? -1 : x == y ? 0 : 1;
    }
    long double x = 0, y = 0;
    if (IsNumber(a.VType) || IsNumber(b.VType)) {
        TZorValue p, q;
        ZorFromVariant(a, T.Extended, p);
        ZorFromVariant(b, T.Extended, q);
        x = p.F;
        y = q.F;
        return x < y ? -1 : x == y ? 0 : 1;
    }
    return a.VType == b.VType ? 0 : 1;
}

int64_t CmpV(const TZorNode& n, TZorFrame& f)
{
    TZorValue a, b;
    n.A->EV(*n.A, f, a);
    n.B->EV(*n.B, f, b);
    const auto op = static_cast<TZorTok>(n.I);
    // Null equals only Null and differs from everything else; every ordered relation with Null is
    // false.
    if (a.VType == TZorVarType::Null || b.VType == TZorVarType::Null) {
        const bool both = a.VType == b.VType;
        return op == TZorTok::Equal ? both : op == TZorTok::NotEqual ? !both : 0;
    }
    // Comparing the three-way result with 0 applies the relation: for 3 < 5 the result is -1, and
    // -1 < 0 is true.
    return Relation(op, CompareVariants(a, b, f.X->Program->Types), 0);
}

// classes
TZorObject* ObjectOf(const TZorNode& n, TZorFrame& f, TZorValue& hold)
{
    n.A->EV(*n.A, f, hold);
    auto* o = static_cast<TZorObject*>(hold.P.get());
    if (o && o->Freed) ZorThrow(TZorErrorCode::ObjectFreed);
    return o;
}

// Nil belongs to no class, so the test yields false for it.
int64_t IsClassI(const TZorNode& n, TZorFrame& f)
{
    TZorValue hold;
    const TZorObject* o = ObjectOf(n, f, hold);
    return o && o->Class->InheritsFrom(static_cast<const TZorClass*>(n.Ref));
}

// Evaluates straight into out, so a successful cast has nothing left to do. Nil passes any cast.
void AsClassV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    const TZorObject* o = ObjectOf(n, f, out);
    if (o && !o->Class->InheritsFrom(static_cast<const TZorClass*>(n.Ref))) ZorThrow(TZorErrorCode::InvalidCast);
}

}  // namespace

// Binds the evaluators for one operator node and returns false if the operator does not belong
// here. Numeric results get EI or EF plus an EV adapter that calls it, while strings, sets,
// variants and class casts get only EV. Choices made here, such as constant operands, are the
// preconditions of the K evaluators.
bool ZorLinkOps(TZorNode& n)
{
    const bool i32 = n.Type && n.Type->Kind == TZorTypeKind::Integer && n.Type->Bits == 32 && !n.Type->Unsigned;
    // Constant right operands are read from the node, saving a call.
    const bool kI = i32 && n.B && n.B->Op == TZorOp::KonstI && n.B->I >= INT32_MIN && n.B->I <= INT32_MAX;
    const bool kF = n.B && n.B->Op == TZorOp::KonstF && std::isfinite(n.B->F);
    // The sign is not asked for, since the wrapped 64 bits are the same for both; unsigned 32-bit
    // types, by contrast, must go to the general evaluator.
    const bool i64 = n.Type && n.Type->Kind == TZorTypeKind::Integer && n.Type->Bits == 64;
    auto intOp = [&](TZorEvalI f32, TZorEvalI f64, TZorEvalI any) {
        n.EI = i32 ? f32 : i64 ? f64 : any;
        n.EV = ZorEvFromI;
    };
    auto ei = [&](TZorEvalI f) {
        n.EI = f;
        n.EV = ZorEvFromI;
    };
    auto ef = [&](TZorEvalF f) {
        n.EF = f;
        n.EV = ZorEvFromF;
    };
    switch (n.Op) {
    case TZorOp::AddI: intOp(kI ? Int32OpK<IOp::Add> : Int32Op<IOp::Add>, Int64Op<IOp::Add>, IntOp<IOp::Add>); return true;
    case TZorOp::SubI: intOp(kI ? Int32OpK<IOp::Sub> : Int32Op<IOp::Sub>, Int64Op<IOp::Sub>, IntOp<IOp::Sub>); return true;
    case TZorOp::MulI: intOp(kI ? Int32OpK<IOp::Mul> : Int32Op<IOp::Mul>, Int64Op<IOp::Mul>, IntOp<IOp::Mul>); return true;
    case TZorOp::AndI: intOp(Int32Op<IOp::And>, Int64Op<IOp::And>, IntOp<IOp::And>); return true;
    case TZorOp::OrI: intOp(Int32Op<IOp::Or>, Int64Op<IOp::Or>, IntOp<IOp::Or>); return true;
    case TZorOp::XorI: intOp(Int32Op<IOp::Xor>, Int64Op<IOp::Xor>, IntOp<IOp::Xor>); return true;
    case TZorOp::DivI: ei(DivI); return true;
    // A constant 0 or -1 stays with ModI32, which has the tests for them.
    case TZorOp::ModI: ei(!i32 ? ModI : kI && n.B->I != 0 && n.B->I != -1 ? ModI32K : ModI32); return true;
    case TZorOp::ShlI: ei(ShlI); return true;
    case TZorOp::ShrI: ei(ShrI); return true;
    case TZorOp::NegI: ei(NegI); return true;
    case TZorOp::NotI: ei(NotI); return true;
    case TZorOp::NotB: ei(NotB); return true;
    case TZorOp::AndB: ei(AndB); return true;
    case TZorOp::OrB: ei(OrB); return true;
    case TZorOp::XorB: ei(XorB); return true;
    case TZorOp::AddF: ef(kF ? AddFK : AddF); return true;
    case TZorOp::SubF: ef(kF ? SubFK : SubF); return true;
    case TZorOp::MulF: ef(kF ? MulFK : MulF); return true;
    case TZorOp::DivF: ef(kF && n.B->F != 0 ? DivFK : DivF); return true;
    case TZorOp::NegF: ef(NegF); return true;
    case TZorOp::CmpI: ei(ByRelation<PickI>(static_cast<TZorTok>(n.I))); return true;
    case TZorOp::CmpF: ei(ByRelation<PickF>(static_cast<TZorTok>(n.I))); return true;
    case TZorOp::CmpS: ei(CmpS); return true;
    case TZorOp::CmpSet: ei(CmpSet); return true;
    case TZorOp::CmpObj: ei(CmpObj); return true;
    case TZorOp::CmpV: ei(CmpV); return true;
    case TZorOp::InSet: ei(InSet); return true;
    case TZorOp::IsClass: ei(IsClassI); return true;
    case TZorOp::Concat: n.EV = ConcatV; return true;
    case TZorOp::SetCons: n.EV = SetConsV; return true;
    case TZorOp::SetUnion:
    case TZorOp::SetDiff:
    case TZorOp::SetInter: n.EV = SetOpV; return true;
    case TZorOp::VarOp: n.EV = VarOpV; return true;
    case TZorOp::VarNeg: n.EV = VarNegV; return true;
    case TZorOp::VarNot: n.EV = VarNotV; return true;
    case TZorOp::AsClass: n.EV = AsClassV; return true;
    case TZorOp::Range: return true;  // read by SetCons and case
    default: return false;
    }
}
