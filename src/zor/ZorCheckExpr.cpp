// The checker's expressions: literals, operators, conversions and constants.
#include "zor/ZorCheckerImpl.h"

namespace {
bool IsStringLike(const TZorType* t) { return t->Kind == TZorTypeKind::String || t->Kind == TZorTypeKind::Char; }
bool IsVariant(const TZorType* t) { return t->Kind == TZorTypeKind::Variant; }
bool IsInt(const TZorType* t) { return t->Kind == TZorTypeKind::Integer; }
bool IsRelation(TZorTok op)
{
    return op == TZorTok::Equal || op == TZorTok::NotEqual || op == TZorTok::Less || op == TZorTok::Greater ||
           op == TZorTok::LessEq || op == TZorTok::GreaterEq;
}

std::string Incompatible(const TZorType* a, const TZorType* b)
{
    return "Incompatible types: '" + ZorTypeName(a) + "' and '" + ZorTypeName(b) + "'";
}
}  // namespace

TZorNode* TZorChecker::Make(TZorOp op, int pos, const TZorType* type, TZorNode* a, TZorNode* b)
{
    TZorNode* n = p_.NewNode(op, pos, type);
    n->A = a;
    n->B = b;
    return n;
}

TZorNode* TZorChecker::KonstI(int64_t v, const TZorType* type, int pos)
{
    TZorNode* n = Make(TZorOp::KonstI, pos, type);
    n->I = v;
    return n;
}

TZorNode* TZorChecker::KonstF(long double v, const TZorType* type, int pos)
{
    TZorNode* n = Make(TZorOp::KonstF, pos, type);
    n->F = v;
    return n;
}

TZorNode* TZorChecker::KonstS(const std::string& s, int pos)
{
    if (s.size() == 1) return KonstI(static_cast<unsigned char>(s[0]), T.Char, pos);
    TZorNode* n = Make(TZorOp::KonstV, pos, T.String);
    ZorSetStr(n->K, s);
    return n;
}

bool TZorChecker::IsConstTree(const TZorNode* n) const
{
    switch (n->Op) {
    case TZorOp::KonstI: case TZorOp::KonstF: case TZorOp::KonstV: return true;
    case TZorOp::NegI: case TZorOp::NegF: case TZorOp::NotB: case TZorOp::NotI:
    case TZorOp::AddI: case TZorOp::SubI: case TZorOp::MulI: case TZorOp::DivI: case TZorOp::ModI:
    case TZorOp::AndI: case TZorOp::OrI: case TZorOp::XorI: case TZorOp::ShlI: case TZorOp::ShrI:
    case TZorOp::AddF: case TZorOp::SubF: case TZorOp::MulF: case TZorOp::DivF:
    case TZorOp::CmpI: case TZorOp::CmpF: case TZorOp::CmpS: case TZorOp::CmpSet:
    case TZorOp::AndB: case TZorOp::OrB: case TZorOp::XorB: case TZorOp::Concat:
    case TZorOp::SetUnion: case TZorOp::SetDiff: case TZorOp::SetInter: case TZorOp::InSet:
    case TZorOp::SetCons: case TZorOp::Range: case TZorOp::IntToFloat: case TZorOp::RoundFloat:
    case TZorOp::NarrowI: case TZorOp::CharToStr: case TZorOp::StrTrunc:
        break;
    case TZorOp::Intrinsic:
        switch (static_cast<TZorIntrinsic>(n->I)) {
        case TZorIntrinsic::Ord: case TZorIntrinsic::Chr: case TZorIntrinsic::Succ: case TZorIntrinsic::Pred:
        case TZorIntrinsic::Odd: case TZorIntrinsic::Abs: case TZorIntrinsic::Sqr: case TZorIntrinsic::Trunc:
        case TZorIntrinsic::Round: case TZorIntrinsic::Min: case TZorIntrinsic::Max: case TZorIntrinsic::Length:
            break;
        default: return false;
        }
        break;
    default: return false;
    }
    for (const TZorNode* k : {n->A, n->B, n->C})
        if (k && !IsConstTree(k)) return false;
    for (const TZorNode* k : n->List)
        if (!IsConstTree(k)) return false;
    return true;
}

TZorNode* TZorChecker::Fold(TZorNode* n)
{
    if (!folder_ || n->Op == TZorOp::KonstI || n->Op == TZorOp::KonstF || n->Op == TZorOp::KonstV ||
        !IsConstTree(n))
        return n;
    TZorValue v;
    std::string error;
    if (!folder_(p_, n, v, error)) return n;  // left for the run, which reports it there
    const TZorType* t = n->Type;
    TZorNode* k = Make(t->Kind == TZorTypeKind::Float ? TZorOp::KonstF : t->IsOrdinal() ? TZorOp::KonstI : TZorOp::KonstV,
                       n->Pos, t);
    k->I = v.I;
    k->F = v.F;
    k->K = v;
    return k;
}

TZorNode* TZorChecker::RequireConst(TZorNode* n, int pos)
{
    if (n->Op == TZorOp::KonstI || n->Op == TZorOp::KonstF || n->Op == TZorOp::KonstV) return n;
    if (!IsConstTree(n) || !folder_) Fail(pos, "Constant expression expected");
    TZorValue v;
    std::string error;
    if (!folder_(p_, n, v, error)) Fail(pos, "Error in constant expression: " + error);
    return Fold(n);
}

int64_t TZorChecker::ConstOrdinal(const TZorExpr& e)
{
    TZorNode* n = RequireConst(Expr(e), e.Pos);
    if (!n->Type->IsOrdinal()) Fail(e.Pos, "Ordinal type required");
    return n->I;
}

const TZorType* TZorChecker::IntResult(const TZorType* a, const TZorType* b) const
{
    const bool a32u = a->Bits == 32 && a->Unsigned, b32u = b->Bits == 32 && b->Unsigned;
    if (a->Bits == 64 || b->Bits == 64) return T.Int64;
    if (a32u && b32u) return T.Cardinal;
    if (a32u || b32u) return T.Int64;
    return T.Integer;
}

TZorNode* TZorChecker::Expr(const TZorExpr& e)
{
    switch (e.Kind) {
    case TZorExprKind::IntLit:
        return KonstI(e.Int, e.Int <= INT32_MAX ? T.Integer : T.Int64, e.Pos);
    case TZorExprKind::FloatLit: return KonstF(e.Float, T.Extended, e.Pos);
    case TZorExprKind::StrLit: return KonstS(e.Text, e.Pos);
    case TZorExprKind::Nil: return Make(TZorOp::KonstV, e.Pos, T.Nil);
    case TZorExprKind::Name: return NameExpr(e);
    case TZorExprKind::Member: return MemberExpr(e, nullptr, nullptr);
    case TZorExprKind::Index: return IndexExpr(e);
    case TZorExprKind::Call: return CallExpr(e);
    case TZorExprKind::Unary: return Unary(e);
    case TZorExprKind::Binary: return Binary(e);
    case TZorExprKind::SetCons: return SetCons(e);
    case TZorExprKind::Aggregate: Fail(e.Pos, "Array or record constants are only allowed as typed constants");
    }
    Fail(e.Pos, "Expression expected");
}

TZorNode* TZorChecker::Typed(const TZorExpr& e, const TZorType* target)
{
    return Coerce(Expr(e), target, ZorStartPos(e));
}

int ZorStartPos(const TZorExpr& e)
{
    const TZorExpr* x = &e;
    while ((x->Kind == TZorExprKind::Binary || x->Kind == TZorExprKind::Member || x->Kind == TZorExprKind::Index ||
            x->Kind == TZorExprKind::Call) && x->A)
        x = x->A.get();
    return x->Pos;
}

TZorNode* TZorChecker::Condition(const TZorExpr& e)
{
    TZorNode* n = Expr(e);
    if (n->Type->Kind == TZorTypeKind::Variant) return Coerce(n, T.Boolean, e.Pos);
    if (n->Type->Kind != TZorTypeKind::Boolean) Fail(e.Pos, "Type of expression must be BOOLEAN");
    return n;
}

TZorNode* TZorChecker::Coerce(TZorNode* n, const TZorType* target, int pos)
{
    if (n->Type->Kind == TZorTypeKind::Void) Fail(pos, "Expression expected: a procedure has no value");
    TZorNode* c = TryCoerce(n, target);
    if (!c) Fail(pos, Incompatible(target, n->Type));
    return c;
}

TZorNode* TZorChecker::TryCoerce(TZorNode* n, const TZorType* to)
{
    const TZorType* from = n->Type;
    if (from == to) return n;
    if (from->Kind == TZorTypeKind::Variant && to->Kind != TZorTypeKind::Variant) {
        switch (to->Kind) {
        case TZorTypeKind::Integer: case TZorTypeKind::Float: case TZorTypeKind::Boolean:
        case TZorTypeKind::Char: case TZorTypeKind::String:
            return Make(TZorOp::FromVariant, n->Pos, to, n);
        default: return nullptr;
        }
    }
    switch (to->Kind) {
    case TZorTypeKind::Integer:
        if (!IsInt(from)) return nullptr;
        if (to->Bits == 64 || (to->Bits >= from->Bits && to->Unsigned == from->Unsigned && to->Low <= from->Low &&
                               to->High >= from->High))
            return n;
        return Fold(Make(TZorOp::NarrowI, n->Pos, to, n));
    case TZorTypeKind::Float:
        if (IsInt(from)) n = Fold(Make(TZorOp::IntToFloat, n->Pos, T.Extended, n));
        else if (from->Kind != TZorTypeKind::Float) return nullptr;
        if (to->FloatKind == TZorFloatKind::Extended || to->FloatKind == n->Type->FloatKind) return n;
        return Fold(Make(TZorOp::RoundFloat, n->Pos, to, n));
    case TZorTypeKind::Boolean:
    case TZorTypeKind::Char: return from->Kind == to->Kind ? n : nullptr;
    case TZorTypeKind::Enum:
        return from->Kind == TZorTypeKind::Enum && from->EnumNames == to->EnumNames ? n : nullptr;
    case TZorTypeKind::String:
        if (from->Kind == TZorTypeKind::Char && n->Op == TZorOp::KonstI) {
            TZorNode* k = Make(TZorOp::KonstV, n->Pos, T.String);
            ZorSetStr(k->K, std::string(1, static_cast<char>(n->I)));
            n = k;
        } else if (from->Kind == TZorTypeKind::Char) {
            n = Fold(Make(TZorOp::CharToStr, n->Pos, T.String, n));
        }
        else if (from->Kind != TZorTypeKind::String) return nullptr;
        if (to->MaxLength == 0) return n;
        {
            TZorNode* t = Make(TZorOp::StrTrunc, n->Pos, to, n);
            t->I = to->MaxLength;
            return Fold(t);
        }
    case TZorTypeKind::Set:
        if (from->Kind != TZorTypeKind::Set) return nullptr;
        if (!from->Elem) {  // [] takes the set type it is used as
            TZorNode* c = p_.NewNode(n->Op, n->Pos);
            *c = *n;
            c->Type = to;
            return c;
        }
        if (!to->Elem) return n;
        return from->Elem->Kind == to->Elem->Kind &&
                       (from->Elem->Kind != TZorTypeKind::Enum || from->Elem->EnumNames == to->Elem->EnumNames)
                   ? n
                   : nullptr;
    case TZorTypeKind::Array:
    case TZorTypeKind::Record: return nullptr;
    case TZorTypeKind::DynArray:
        if (from->Kind == TZorTypeKind::Nil) return Make(TZorOp::KonstV, n->Pos, to);
        return ZorSameType(from, to) ? n : nullptr;
    case TZorTypeKind::OpenArray:
        if (!to->Elem) return nullptr;
        if ((from->Kind == TZorTypeKind::Array || from->Kind == TZorTypeKind::DynArray) && ZorSameType(from->Elem, to->Elem))
            return n;
        return nullptr;
    case TZorTypeKind::Variant:
        switch (from->Kind) {
        case TZorTypeKind::Integer: case TZorTypeKind::Float: case TZorTypeKind::Boolean:
        case TZorTypeKind::Char: case TZorTypeKind::String: case TZorTypeKind::Enum:
            return Make(TZorOp::ToVariant, n->Pos, T.Variant, n);
        default: return nullptr;
        }
    case TZorTypeKind::Class:
        if (from->Kind == TZorTypeKind::Nil) return Make(TZorOp::KonstV, n->Pos, to);
        return from->Kind == TZorTypeKind::Class && from->Class->InheritsFrom(to->Class) ? n : nullptr;
    case TZorTypeKind::Event:
        if (from->Kind == TZorTypeKind::Nil) return Make(TZorOp::KonstV, n->Pos, to);
        return ZorSameType(from, to) ? n : nullptr;
    default: return nullptr;
    }
}

TZorNode* TZorChecker::RoutineRef(const TZorExpr& name, int pos)
{
    TZorSymbol* s = name.Kind == TZorExprKind::Name ? Find(name.Text) : nullptr;
    if (!s || s->Kind != TZorSymKind::Routine) Fail(pos, "'@' needs the name of a procedure of the macro");
    const TZorRoutine* r = s->Routine;
    TZorType* t = T.New(TZorTypeKind::Event);
    for (const TZorParamInfo& p : r->Params) t->Params.push_back({p.Name, p.Type, p.Mode});
    if (r->Result != T.Void) t->Elem = r->Result;
    TZorNode* n = Make(TZorOp::HandlerRef, pos, t);
    n->Ref = r;
    return n;
}

TZorNode* TZorChecker::EventValue(const TZorExpr& e, const TZorType* event, const std::string& eventName)
{
    TZorSymbol* s = e.Kind == TZorExprKind::Name ? Find(e.Text) : nullptr;
    TZorNode* v = s && s->Kind == TZorSymKind::Routine ? RoutineRef(e, e.Pos) : Expr(e);
    if (v->Op == TZorOp::HandlerRef && !ZorSameType(v->Type, event))
        Fail(ZorStartPos(e), "'" + static_cast<const TZorRoutine*>(v->Ref)->Name + "' does not match the event " + eventName +
                                 ": " + ZorSignatureText(event) + " expected");
    return Coerce(v, event, ZorStartPos(e));
}

TZorNode* TZorChecker::Unary(const TZorExpr& e)
{
    if (e.Op == TZorTok::At) return RoutineRef(*e.A, e.Pos);
    TZorNode* a = Expr(*e.A);
    const TZorType* t = a->Type;
    if (IsVariant(t)) return Make(e.Op == TZorTok::KwNot ? TZorOp::VarNot : e.Op == TZorTok::Minus ? TZorOp::VarNeg : TZorOp::ToVariant,
                                  e.Pos, T.Variant, a);
    if (e.Op == TZorTok::KwNot) {
        if (t->Kind == TZorTypeKind::Boolean) return Fold(Make(TZorOp::NotB, e.Pos, T.Boolean, a));
        if (IsInt(t)) return Fold(Make(TZorOp::NotI, e.Pos, IntResult(t, t), a));
    } else if (IsInt(t)) {
        return e.Op == TZorTok::Plus ? a : Fold(Make(TZorOp::NegI, e.Pos, IntResult(t, t), a));
    } else if (t->Kind == TZorTypeKind::Float) {
        return e.Op == TZorTok::Plus ? a : Fold(Make(TZorOp::NegF, e.Pos, T.Extended, a));
    }
    Fail(e.Pos, "Operator not applicable to this operand type");
}

TZorNode* TZorChecker::Binary(const TZorExpr& e)
{
    if (e.Op == TZorTok::KwIs || e.Op == TZorTok::KwAs) {
        TZorNode* obj = Expr(*e.A);
        TZorSymbol* s = e.B->Kind == TZorExprKind::Name ? Find(e.B->Text) : nullptr;
        if (!s || s->Kind != TZorSymKind::Type || s->Type->Kind != TZorTypeKind::Class)
            Fail(e.B->Pos, "Class type expected");
        if (obj->Type->Kind != TZorTypeKind::Class) Fail(e.Pos, "Operator not applicable to this operand type");
        TZorNode* n = Make(e.Op == TZorTok::KwIs ? TZorOp::IsClass : TZorOp::AsClass, e.Pos,
                           e.Op == TZorTok::KwIs ? T.Boolean : s->Type, obj);
        n->Ref = s->Type->Class;
        return n;
    }
    TZorNode* a = Expr(*e.A);
    TZorNode* b = Expr(*e.B);
    const TZorType *ta = a->Type, *tb = b->Type;
    if (ta->Kind == TZorTypeKind::Void || tb->Kind == TZorTypeKind::Void)
        Fail(e.Pos, "Expression expected: a procedure has no value");
    if (IsRelation(e.Op)) return Comparison(e.Op, a, b, e.Pos);
    if (e.Op == TZorTok::KwIn) {
        if (tb->Kind != TZorTypeKind::Set || !ta->IsOrdinal()) Fail(e.Pos, "Operator not applicable to this operand type");
        if (tb->Elem && tb->Elem->Kind != ta->Kind) Fail(e.Pos, Incompatible(ta, tb->Elem));
        return Fold(Make(TZorOp::InSet, e.Pos, T.Boolean, a, b));
    }
    const bool variant = IsVariant(ta) || IsVariant(tb);
    auto varOp = [&]() {
        TZorNode* n = Make(TZorOp::VarOp, e.Pos, T.Variant, Coerce(a, T.Variant, e.A->Pos), Coerce(b, T.Variant, e.B->Pos));
        n->I = static_cast<int64_t>(e.Op);
        return n;
    };
    auto floatOp = [&](TZorOp op) {
        return Fold(Make(op, e.Pos, T.Extended, Coerce(a, T.Extended, e.A->Pos), Coerce(b, T.Extended, e.B->Pos)));
    };
    switch (e.Op) {
    case TZorTok::Plus:
    case TZorTok::Minus:
    case TZorTok::Star:
        if (variant) return varOp();
        if (IsInt(ta) && IsInt(tb))
            return Fold(Make(e.Op == TZorTok::Plus ? TZorOp::AddI : e.Op == TZorTok::Minus ? TZorOp::SubI : TZorOp::MulI,
                             e.Pos, IntResult(ta, tb), a, b));
        if (ta->IsNumeric() && tb->IsNumeric())
            return floatOp(e.Op == TZorTok::Plus ? TZorOp::AddF : e.Op == TZorTok::Minus ? TZorOp::SubF : TZorOp::MulF);
        if (e.Op == TZorTok::Plus && IsStringLike(ta) && IsStringLike(tb))
            return Fold(Make(TZorOp::Concat, e.Pos, T.String, Coerce(a, T.String, e.Pos), Coerce(b, T.String, e.Pos)));
        if (ta->Kind == TZorTypeKind::Set && tb->Kind == TZorTypeKind::Set) {
            const TZorType* st = ta->Elem ? ta : tb;
            if (ta->Elem && tb->Elem && ta->Elem->Kind != tb->Elem->Kind) Fail(e.Pos, Incompatible(ta, tb));
            return Fold(Make(e.Op == TZorTok::Plus ? TZorOp::SetUnion : e.Op == TZorTok::Minus ? TZorOp::SetDiff : TZorOp::SetInter,
                             e.Pos, st, a, b));
        }
        break;
    case TZorTok::Slash:
        if (variant) return varOp();
        if (ta->IsNumeric() && tb->IsNumeric()) return floatOp(TZorOp::DivF);
        break;
    case TZorTok::KwDiv:
    case TZorTok::KwMod:
        if (variant) return varOp();
        if (IsInt(ta) && IsInt(tb))
            return Fold(Make(e.Op == TZorTok::KwDiv ? TZorOp::DivI : TZorOp::ModI, e.Pos, IntResult(ta, tb), a, b));
        break;
    case TZorTok::KwAnd:
    case TZorTok::KwOr:
    case TZorTok::KwXor:
        if (variant) return varOp();
        if (ta->Kind == TZorTypeKind::Boolean && tb->Kind == TZorTypeKind::Boolean)
            return Fold(Make(e.Op == TZorTok::KwAnd ? TZorOp::AndB : e.Op == TZorTok::KwOr ? TZorOp::OrB : TZorOp::XorB,
                             e.Pos, T.Boolean, a, b));
        if (IsInt(ta) && IsInt(tb))
            return Fold(Make(e.Op == TZorTok::KwAnd ? TZorOp::AndI : e.Op == TZorTok::KwOr ? TZorOp::OrI : TZorOp::XorI,
                             e.Pos, IntResult(ta, tb), a, b));
        break;
    case TZorTok::KwShl:
    case TZorTok::KwShr:
        if (IsInt(ta) && IsInt(tb))
            return Fold(Make(e.Op == TZorTok::KwShl ? TZorOp::ShlI : TZorOp::ShrI, e.Pos, IntResult(ta, ta), a, b));
        break;
    default: break;
    }
    Fail(e.Pos, "Operator not applicable to this operand type");
}

TZorNode* TZorChecker::Comparison(TZorTok op, TZorNode* a, TZorNode* b, int pos)
{
    const TZorType *ta = a->Type, *tb = b->Type;
    TZorNode* n = nullptr;
    const bool ordered = op != TZorTok::Equal && op != TZorTok::NotEqual;
    if (IsVariant(ta) || IsVariant(tb)) {
        n = Make(TZorOp::CmpV, pos, T.Boolean, Coerce(a, T.Variant, pos), Coerce(b, T.Variant, pos));
    } else if (IsInt(ta) && IsInt(tb)) {
        n = Make(TZorOp::CmpI, pos, T.Boolean, a, b);
    } else if (ta->IsNumeric() && tb->IsNumeric()) {
        n = Make(TZorOp::CmpF, pos, T.Boolean, Coerce(a, T.Extended, pos), Coerce(b, T.Extended, pos));
    } else if (ta->Kind == TZorTypeKind::Char && tb->Kind == TZorTypeKind::Char) {
        n = Make(TZorOp::CmpI, pos, T.Boolean, a, b);
    } else if (IsStringLike(ta) && IsStringLike(tb)) {
        n = Make(TZorOp::CmpS, pos, T.Boolean, Coerce(a, T.String, pos), Coerce(b, T.String, pos));
    } else if ((ta->Kind == TZorTypeKind::Boolean && tb->Kind == TZorTypeKind::Boolean) ||
               (ta->Kind == TZorTypeKind::Enum && TryCoerce(b, ta))) {
        n = Make(TZorOp::CmpI, pos, T.Boolean, a, b);
    } else if (ta->Kind == TZorTypeKind::Set && tb->Kind == TZorTypeKind::Set) {
        if (op == TZorTok::Less || op == TZorTok::Greater) Fail(pos, "Operator not applicable to this operand type");
        n = Make(TZorOp::CmpSet, pos, T.Boolean, a, b);
    } else if (!ordered && (ta->Kind == TZorTypeKind::Class || ta->Kind == TZorTypeKind::Nil ||
                            ta->Kind == TZorTypeKind::DynArray) &&
               (tb->Kind == TZorTypeKind::Class || tb->Kind == TZorTypeKind::Nil || tb->Kind == TZorTypeKind::DynArray)) {
        n = Make(TZorOp::CmpObj, pos, T.Boolean, a, b);
    } else {
        Fail(pos, Incompatible(ta, tb));
    }
    n->I = static_cast<int64_t>(op);
    return Fold(n);
}

TZorNode* TZorChecker::SetCons(const TZorExpr& e)
{
    TZorNode* n = Make(TZorOp::SetCons, e.Pos, nullptr);
    const TZorType* elem = nullptr;
    auto element = [&](const TZorExpr& x) {
        TZorNode* v = Expr(x);
        if (!v->Type->IsOrdinal()) Fail(x.Pos, "Ordinal type required");
        if (!elem) elem = IsInt(v->Type) ? T.Byte : v->Type;
        else if (elem->Kind != v->Type->Kind) Fail(x.Pos, Incompatible(elem, v->Type));
        return v;
    };
    for (const TZorExprPtr& a : e.Args) {
        if (a->Kind == TZorExprKind::Binary && a->Op == TZorTok::DotDot) {
            TZorNode* lo = element(*a->A);
            TZorNode* hi = element(*a->B);
            n->List.push_back(Make(TZorOp::Range, a->Pos, lo->Type, lo, hi));
        } else {
            n->List.push_back(element(*a));
        }
    }
    n->Type = SetOf(elem);
    return Fold(n);
}
