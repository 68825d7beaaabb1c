// Evaluation of constants, variables, fields, elements and conversions.
#include <algorithm>
#include <cfloat>

#include "base/SameText.h"
#include "zor/ZorEval.h"
#include "zor/ZorRtl.h"

// Adapts a typed evaluator for callers that want a whole value. Only out.I is written, and the
// other members of out keep what they had; ZorEvFromF does the same for out.F.
void ZorEvFromI(const TZorNode& n, TZorFrame& f, TZorValue& out) { out.I = n.EI(n, f); }
void ZorEvFromF(const TZorNode& n, TZorFrame& f, TZorValue& out) { out.F = n.EF(n, f); }

long double ZorRoundFloat(TZorFloatKind kind, long double v)
{
    long double r = v;
    switch (kind) {
    case TZorFloatKind::Single: r = static_cast<float>(v); break;
    case TZorFloatKind::Double: r = static_cast<double>(v); break;
    // Currency keeps four decimals: 1.23456 becomes 12345.6, rounds to 12346 and gives 1.2346. A
    // tie goes to the even neighbour in the default rounding mode.
    case TZorFloatKind::Currency: r = std::nearbyint(v * 10000.0L) / 10000.0L; break;
    case TZorFloatKind::Extended: return v;
    }
    // An infinity that arises from a finite value means the target type is too small, as for 1e300
    // in a Single. An infinity that was already there passes.
    if (std::isinf(r) && !std::isinf(v)) ZorThrow(TZorErrorCode::Overflow);
    return r;
}

namespace {

// constants
int64_t KonstI(const TZorNode& n, TZorFrame&) { return n.I; }
long double KonstF(const TZorNode& n, TZorFrame&) { return n.F; }
void KonstV(const TZorNode& n, TZorFrame&, TZorValue& out) { out = n.K; }

// variables
int64_t GlobalI(const TZorNode& n, TZorFrame& f) { return f.G[n.I].I; }
long double GlobalF(const TZorNode& n, TZorFrame& f) { return f.G[n.I].F; }
void GlobalV(const TZorNode& n, TZorFrame& f, TZorValue& out) { out = f.G[n.I]; }
// Gives the address of the slot itself. The frame reaches the slot directly, so keep is left
// alone, unlike for cells inside heap objects.
TZorValue* GlobalR(const TZorNode& n, TZorFrame& f, TZorPtr<TZorHeap>&) { return &f.G[n.I]; }
int64_t LocalI(const TZorNode& n, TZorFrame& f) { return f.L[n.I].I; }
long double LocalF(const TZorNode& n, TZorFrame& f) { return f.L[n.I].F; }
void LocalV(const TZorNode& n, TZorFrame& f, TZorValue& out) { out = f.L[n.I]; }
TZorValue* LocalR(const TZorNode& n, TZorFrame& f, TZorPtr<TZorHeap>&) { return &f.L[n.I]; }
// The slot of a reference parameter holds in R the address of the caller's cell, so reads and
// writes take one more step and act on the caller's variable.
int64_t RefI(const TZorNode& n, TZorFrame& f) { return f.L[n.I].R->I; }
long double RefF(const TZorNode& n, TZorFrame& f) { return f.L[n.I].R->F; }
void RefV(const TZorNode& n, TZorFrame& f, TZorValue& out) { out = *f.L[n.I].R; }
TZorValue* RefR(const TZorNode& n, TZorFrame& f, TZorPtr<TZorHeap>&) { return f.L[n.I].R; }

TZorValue* FieldR(const TZorNode& n, TZorFrame& f, TZorPtr<TZorHeap>& keep)
{
    TZorValue tmp;
    TZorValue* base = ZorCell(*n.A, f, keep, tmp);
    TZorArrObj* r = ZorArr(*base);
    if (!r) ZorThrow(TZorErrorCode::NullPointer);
    // The caller's keep takes a reference to the record before tmp goes out of scope, so the
    // returned field address stays valid as long as the caller holds keep.
    keep = base->P;
    return &r->Items[static_cast<size_t>(n.I)];
}

// Takes an index counted from 0. An array without storage is treated like an empty one, so each
// index into it is out of range.
TZorValue* ElemAt(TZorValue* base, int64_t index, TZorPtr<TZorHeap>& keep)
{
    TZorArrObj* a = ZorArr(*base);
    if (!a || index < 0 || index >= static_cast<int64_t>(a->Items.size()))
        ZorThrow(TZorErrorCode::OutOfRange, "index " + std::to_string(index));
    keep = base->P;
    return &a->Items[static_cast<size_t>(index)];
}

TZorValue* ElemR(const TZorNode& n, TZorFrame& f, TZorPtr<TZorHeap>& keep)
{
    TZorValue tmp;
    // The container is held by a separate pointer until ElemAt has put the array itself into the
    // caller's keep.
    TZorPtr<TZorHeap> outer;
    TZorValue* base = ZorCell(*n.A, f, outer, tmp);
    const int64_t i = n.B->EI(*n.B, f);
    // Static arrays are checked against their declared bounds, with the low bound in n.I. For an
    // array [5..9], index 7 passes and becomes item 2.
    if (i < n.I || i > n.A->Type->High) ZorThrow(TZorErrorCode::OutOfRange, "index " + std::to_string(i));
    return ElemAt(base, i - n.I, keep);
}

TZorValue* DynElemR(const TZorNode& n, TZorFrame& f, TZorPtr<TZorHeap>& keep)
{
    TZorValue tmp;
    TZorPtr<TZorHeap> outer;
    TZorValue* base = ZorCell(*n.A, f, outer, tmp);
    // Dynamic arrays start at 0, so the index needs no shift and only the actual size limits it.
    return ElemAt(base, n.B->EI(*n.B, f), keep);
}

// Reads through the reference functions: the cell stays alive while read.
template <TZorEvalRef R>
int64_t ViaRefI(const TZorNode& n, TZorFrame& f)
{
    TZorPtr<TZorHeap> keep;
    return R(n, f, keep)->I;
}
template <TZorEvalRef R>
long double ViaRefF(const TZorNode& n, TZorFrame& f)
{
    TZorPtr<TZorHeap> keep;
    return R(n, f, keep)->F;
}
template <TZorEvalRef R>
void ViaRefV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    TZorPtr<TZorHeap> keep;
    out = *R(n, f, keep);
}

// A static array element of a variable, the common case in loops: no
// reference counting on the way.
long double ElemVarF(const TZorNode& n, TZorFrame& f)
{
    TZorValue& base = n.A->Op == TZorOp::Global ? f.G[n.A->I] : f.L[n.A->I];
    const int64_t i = n.B->EI(*n.B, f);
    if (i < n.I || i > n.A->Type->High) ZorThrow(TZorErrorCode::OutOfRange, "index " + std::to_string(i));
    // Reads the item straight from the slot, which must already hold its array. The index is
    // evaluated before the array is fetched, so a call inside the index cannot leave a stale array
    // pointer.
    return ZorArr(base)->Items[static_cast<size_t>(i - n.I)].F;
}
int64_t ElemVarI(const TZorNode& n, TZorFrame& f)
{
    TZorValue& base = n.A->Op == TZorOp::Global ? f.G[n.A->I] : f.L[n.A->I];
    const int64_t i = n.B->EI(*n.B, f);
    if (i < n.I || i > n.A->Type->High) ZorThrow(TZorErrorCode::OutOfRange, "index " + std::to_string(i));
    return ZorArr(base)->Items[static_cast<size_t>(i - n.I)].I;
}

int64_t StrCharI(const TZorNode& n, TZorFrame& f)
{
    TZorValue s;
    n.A->EV(*n.A, f, s);
    const int64_t i = n.B->EI(*n.B, f);
    const std::string& t = ZorStr(s);
    if (i < 1 || i > static_cast<int64_t>(t.size())) ZorThrow(TZorErrorCode::OutOfRange, "index " + std::to_string(i));
    // Going through unsigned char keeps codes above 127 positive: byte 200 reads as 200, not as
    // -56.
    return static_cast<unsigned char>(t[static_cast<size_t>(i - 1)]);
}

// conversions
long double IntToFloatF(const TZorNode& n, TZorFrame& f) { return static_cast<long double>(n.A->EI(*n.A, f)); }
long double RoundFloatF(const TZorNode& n, TZorFrame& f) { return ZorRoundFloat(n.Type->FloatKind, n.A->EF(*n.A, f)); }
// Does what ZorRoundFloat does for Double, overflow check included, but without the switch on the
// kind.
long double ToDoubleF(const TZorNode& n, TZorFrame& f)
{
    const long double v = n.A->EF(*n.A, f);
    const double d = static_cast<double>(v);
    if (std::isinf(d) && !std::isinf(v)) ZorThrow(TZorErrorCode::Overflow);
    return d;
}
int64_t NarrowI(const TZorNode& n, TZorFrame& f) { return ZorWrap(n.Type, n.A->EI(*n.A, f)); }
int64_t ToInt32I(const TZorNode& n, TZorFrame& f) { return static_cast<int32_t>(n.A->EI(*n.A, f)); }
void CharToStrV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    ZorSetStr(out, std::string(1, static_cast<char>(n.A->EI(*n.A, f))));
}
// Only a string longer than the limit in n.I is rebuilt, so with limit 3 "hello" becomes "hel" and
// "hi" is passed on as it is.
void StrTruncV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    n.A->EV(*n.A, f, out);
    if (ZorStr(out).size() > static_cast<size_t>(n.I)) ZorSetStr(out, ZorStr(out).substr(0, static_cast<size_t>(n.I)));
}
void ToVariantV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    TZorValue v;
    n.A->EV(*n.A, f, v);
    out = ZorToVariant(n.A->Type, v);
}
void FromVariantV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    TZorValue v;
    n.A->EV(*n.A, f, v);
    ZorFromVariant(v, n.Type, out);
}
int64_t FromVariantI(const TZorNode& n, TZorFrame& f)
{
    TZorValue out;
    FromVariantV(n, f, out);
    return out.I;
}
long double FromVariantF(const TZorNode& n, TZorFrame& f)
{
    TZorValue out;
    FromVariantV(n, f, out);
    return out.F;
}

void ArrayConsV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    auto* a = new TZorArrObj;
    TZorValue hold;
    // The new array gets an owner at once, so it is released if evaluating an element throws. For
    // the same reason out is set only at the end.
    hold.P = TZorPtr<TZorHeap>(a);
    a->Items.resize(n.List.size());
    const TZorType* elem = n.Type->Elem;
    for (size_t i = 0; i < n.List.size(); ++i) {
        TZorValue v;
        n.List[i]->EV(*n.List[i], f, v);
        // Elements are cloned by their type, so a record placed in the array is not shared with
        // its source. If no element type is given, the value is stored as it came.
        a->Items[i] = elem ? ZorClone(v, elem) : v;
    }
    out = hold;
}

// A copy for a value parameter: records and static arrays deep, dynamic
// arrays (open array parameters) by their elements.
void CloneAggV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    TZorValue v;
    n.A->EV(*n.A, f, v);
    // Value aggregates are left to ZorClone with their own type, as is a value without storage;
    // that keeps the loop below from reading a null array.
    if (n.Type->IsValueAggregate() || !v.P) {
        out = ZorClone(v, n.Type);
        return;
    }
    auto* a = new TZorArrObj;
    for (const TZorValue& item : ZorArr(v)->Items) a->Items.push_back(ZorClone(item, n.Type->Elem));
    out = TZorValue();
    out.P = TZorPtr<TZorHeap>(a);
}

// A reference parameter does not count, because its slot holds an address and not the array that
// ElemVarI and ElemVarF expect there.
bool IsVariable(const TZorNode* n) { return n->Op == TZorOp::Global || n->Op == TZorOp::Local; }

}  // namespace

// Builds a variant tagged by the static type of the source. A Char becomes a string of one
// character, an Enum becomes its number, and a string shares its storage. Types without a variant
// form raise ConvertError.
TZorValue ZorToVariant(const TZorType* from, const TZorValue& v)
{
    TZorValue out;
    switch (from->Kind) {
    case TZorTypeKind::Variant: return v;
    case TZorTypeKind::Integer:
    case TZorTypeKind::Enum:
        out.I = v.I;
        out.VType = from->Bits == 64 ? TZorVarType::Int64 : TZorVarType::Integer;
        break;
    case TZorTypeKind::Float:
        out.F = v.F;
        out.VType = TZorVarType::Float;
        break;
    case TZorTypeKind::Boolean:
        out.I = v.I;
        out.VType = TZorVarType::Boolean;
        break;
    case TZorTypeKind::Char:
        ZorSetStr(out, std::string(1, static_cast<char>(v.I)));
        out.VType = TZorVarType::String;
        break;
    case TZorTypeKind::String:
        out.P = v.P;
        out.VType = TZorVarType::String;
        break;
    default: ZorThrow(TZorErrorCode::ConvertError, "Invalid variant type");
    }
    return out;
}

namespace {
const char* VarTypeName(TZorVarType t)
{
    switch (t) {
    case TZorVarType::Unassigned: return "Empty";
    case TZorVarType::Null: return "Null";
    case TZorVarType::Integer: return "Integer";
    case TZorVarType::Int64: return "Int64";
    case TZorVarType::Float: return "Double";
    case TZorVarType::Boolean: return "Boolean";
    case TZorVarType::String: return "String";
    }
    return "?";
}

// The noreturn mark tells the compiler that control ends here, which is why the default branches
// below need no break or return after it.
[[noreturn]] void CannotConvert(TZorVarType from, const TZorType* to)
{
    ZorThrow(TZorErrorCode::ConvertError, std::string("Could not convert variant of type (") + VarTypeName(from) +
                                              ") into type (" + ZorTypeName(to) + ")");
}
}  // namespace

void ZorFromVariant(const TZorValue& v, const TZorType* to, TZorValue& out)
{
    // The target is cleared first, so v and out must be different objects. Conversions that set
    // nothing then leave the empty value.
    out = TZorValue();
    const TZorVarType t = v.VType;
    if (t == TZorVarType::Null) CannotConvert(t, to);
    switch (to->Kind) {
    case TZorTypeKind::Integer:
    case TZorTypeKind::Float: {
        long double x = 0;
        switch (t) {
        case TZorVarType::Unassigned: break;
        case TZorVarType::Integer:
        case TZorVarType::Int64: x = static_cast<long double>(v.I); break;
        // True counts as -1 in numbers, which has all bits set as an integer. In the Boolean
        // branch below it becomes 1.
        case TZorVarType::Boolean: x = v.I ? -1 : 0; break;
        case TZorVarType::Float: x = v.F; break;
        case TZorVarType::String:
            if (!ZorTextToFloat(ZorStr(v), x)) CannotConvert(t, to);
            break;
        default: CannotConvert(t, to);
        }
        if (to->Kind == TZorTypeKind::Float) {
            out.F = ZorRoundFloat(to->FloatKind, x);
        } else if (t == TZorVarType::Integer || t == TZorVarType::Int64) {
            // Integers are taken from v.I and not from x, so a large Int64 does not depend on the
            // precision of long double.
            out.I = ZorWrap(to, v.I);
        } else {
            // Fractions are rounded, not cut off, and ties go to the even number in the default
            // mode: 2.5 gives 2 and 3.5 gives 4.
            const long double r = std::nearbyint(x);
            // The bounds are about 2^63 either way, since casting a value beyond the 64-bit range
            // is undefined. Writing the test as a negation also refuses a NaN, which fails both
            // comparisons.
            if (!(r >= -9.2233720368547758e18L && r < 9.2233720368547758e18L)) CannotConvert(t, to);
            out.I = ZorWrap(to, static_cast<int64_t>(r));
        }
        return;
    }
    case TZorTypeKind::Boolean:
        switch (t) {
        case TZorVarType::Unassigned: out.I = 0; return;
        case TZorVarType::Boolean:
        case TZorVarType::Integer:
        case TZorVarType::Int64: out.I = v.I != 0; return;
        case TZorVarType::Float: out.I = v.F != 0; return;
        case TZorVarType::String: {
            const std::string& s = ZorStr(v);
            long double x = 0;
            // The words are tried first and then a number, where anything but zero is true: "2"
            // gives 1. Other text raises the conversion error.
            if (SameText(s, "True")) out.I = 1;
            else if (SameText(s, "False")) out.I = 0;
            else if (ZorTextToFloat(s, x)) out.I = x != 0;
            else CannotConvert(t, to);
            return;
        }
        default: CannotConvert(t, to);
        }
    case TZorTypeKind::Char:
        // Only a string of exactly one byte fits a Char, so an empty or longer one is refused.
        if (t == TZorVarType::String && ZorStr(v).size() == 1) out.I = static_cast<unsigned char>(ZorStr(v)[0]);
        else CannotConvert(t, to);
        return;
    case TZorTypeKind::String:
        switch (t) {
        case TZorVarType::Unassigned: return;
        case TZorVarType::Integer:
        case TZorVarType::Int64: ZorSetStr(out, std::to_string(v.I)); return;
        case TZorVarType::Float: ZorSetStr(out, ZorFloatToStr(v.F)); return;
        case TZorVarType::Boolean: ZorSetStr(out, v.I ? "True" : "False"); return;
        case TZorVarType::String: out.P = v.P; return;
        default: CannotConvert(t, to);
        }
    default: CannotConvert(t, to);
    }
}

std::string ZorVariantText(const TZorValue& v)
{
    // Built once and then shared. Setting Kind is enough, as the string conversion looks at no
    // other member of the type. A Null variant has no text and raises the conversion error.
    static const TZorType text = [] {
        TZorType t;
        t.Kind = TZorTypeKind::String;
        return t;
    }();
    TZorValue out;
    ZorFromVariant(v, &text, out);
    return ZorStr(out);
}

// Binds the evaluators of nodes that supply or convert values, and returns false for other
// operators. Nodes that name a storage cell also get ER, which assignments and the ViaRef readers
// use.
bool ZorLinkValue(TZorNode& n)
{
    const TZorValueClass c = ZorValueClass(n.Type);
    // Sets the typed evaluator only for the value class of the node, and sets EV in all three
    // cases, so any node linked through here can be read as a whole value.
    auto by = [&](TZorEvalI i, TZorEvalF fl, TZorEvalV v) {
        if (c == TZorValueClass::I) {
            n.EI = i;
            n.EV = ZorEvFromI;
        } else if (c == TZorValueClass::F) {
            n.EF = fl;
            n.EV = ZorEvFromF;
        } else {
            n.EV = v;
        }
    };
    switch (n.Op) {
    case TZorOp::KonstI: n.EI = KonstI; n.EV = ZorEvFromI; return true;
    case TZorOp::KonstF: n.EF = KonstF; n.EV = ZorEvFromF; return true;
    case TZorOp::KonstV: n.EV = KonstV; return true;
    case TZorOp::Global: by(GlobalI, GlobalF, GlobalV); n.ER = GlobalR; return true;
    case TZorOp::Local: by(LocalI, LocalF, LocalV); n.ER = LocalR; return true;
    case TZorOp::RefParam: by(RefI, RefF, RefV); n.ER = RefR; return true;
    case TZorOp::Field: by(ViaRefI<FieldR>, ViaRefF<FieldR>, ViaRefV<FieldR>); n.ER = FieldR; return true;
    case TZorOp::Elem:
        by(ViaRefI<ElemR>, ViaRefF<ElemR>, ViaRefV<ElemR>);
        // These lines replace what by has just set, so they must follow it. EV calls through EI or
        // EF and so gets the faster reader too, while writes still use ElemR.
        if (IsVariable(n.A) && c == TZorValueClass::F) n.EF = ElemVarF;
        if (IsVariable(n.A) && c == TZorValueClass::I) n.EI = ElemVarI;
        n.ER = ElemR;
        return true;
    case TZorOp::DynElem: by(ViaRefI<DynElemR>, ViaRefF<DynElemR>, ViaRefV<DynElemR>); n.ER = DynElemR; return true;
    case TZorOp::StrChar: n.EI = StrCharI; n.EV = ZorEvFromI; return true;
    case TZorOp::IntToFloat: n.EF = IntToFloatF; n.EV = ZorEvFromF; return true;
    case TZorOp::RoundFloat:
        n.EF = n.Type->FloatKind == TZorFloatKind::Double ? ToDoubleF : RoundFloatF;
        n.EV = ZorEvFromF;
        return true;
    case TZorOp::NarrowI:
        n.EI = n.Type->Kind == TZorTypeKind::Integer && n.Type->Bits == 32 && !n.Type->Unsigned ? ToInt32I : NarrowI;
        n.EV = ZorEvFromI;
        return true;
    case TZorOp::CharToStr: n.EV = CharToStrV; return true;
    case TZorOp::StrTrunc: n.EV = StrTruncV; return true;
    case TZorOp::ToVariant: n.EV = ToVariantV; return true;
    case TZorOp::FromVariant: by(FromVariantI, FromVariantF, FromVariantV); return true;
    case TZorOp::ArrayCons:
    case TZorOp::ConstArrayCons: n.EV = ArrayConsV; return true;
    case TZorOp::CloneAgg: n.EV = CloneAggV; return true;
    default: return false;
    }
}
