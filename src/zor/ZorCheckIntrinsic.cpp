// The checker's built-in routines: those whose parameters no declaration
// can state (any array, any ordinal, var parameters of several types).
#include <limits>

#include "zor/ZorCheckerImpl.h"

namespace {
bool IsInt(const TZorType* t) { return t->Kind == TZorTypeKind::Integer; }
bool IsDynamic(const TZorType* t) { return t->Kind == TZorTypeKind::DynArray || t->Kind == TZorTypeKind::OpenArray; }
}  // namespace

TZorNode* TZorChecker::Intrinsic(TZorIntrinsic which, const std::vector<TZorExprPtr>& args, int pos)
{
    auto need = [&](size_t lo, size_t hi) {
        if (args.size() < lo) Fail(pos, "Not enough actual parameters");
        if (args.size() > hi) Fail(args[hi]->Pos, "Too many actual parameters");
    };
    auto make = [&](const TZorType* type, std::initializer_list<TZorNode*> list) {
        TZorNode* n = Make(TZorOp::Intrinsic, pos, type);
        n->I = static_cast<int64_t>(which);
        n->List = list;
        return Fold(n);
    };
    auto variable = [&](size_t i) {
        TZorNode* v = Expr(*args[i]);
        if (!v->Assignable) Fail(args[i]->Pos, "Variable required");
        return v;
    };
    auto ordinal = [&](size_t i) {
        TZorNode* v = Expr(*args[i]);
        if (!v->Type->IsOrdinal()) Fail(args[i]->Pos, "Ordinal type required");
        return v;
    };
    auto number = [&](size_t i) {
        TZorNode* v = Expr(*args[i]);
        if (v->Type->Kind == TZorTypeKind::Variant) v = Coerce(v, T.Extended, args[i]->Pos);
        if (!v->Type->IsNumeric()) Fail(args[i]->Pos, "Numeric type required");
        return v;
    };
    switch (which) {
    case TZorIntrinsic::Length: {
        need(1, 1);
        TZorNode* a = Expr(*args[0]);
        const TZorType* t = a->Type;
        if (t->Kind == TZorTypeKind::Array) return KonstI(t->Count(), T.Integer, pos);
        if (t->Kind == TZorTypeKind::Char) return KonstI(1, T.Integer, pos);
        if (t->Kind != TZorTypeKind::String && !IsDynamic(t)) Fail(args[0]->Pos, "String or array type required");
        return make(T.Integer, {a});
    }
    case TZorIntrinsic::High:
    case TZorIntrinsic::Low: {
        need(1, 1);
        const bool high = which == TZorIntrinsic::High;
        const TZorType* t = nullptr;
        TZorNode* a = nullptr;
        const TZorExpr& x = *args[0];
        if (x.Kind == TZorExprKind::Name) {
            TZorSymbol* s = Find(x.Text);
            if (s && s->Kind == TZorSymKind::Type) t = s->Type;
        }
        if (!t) {
            a = Expr(x);
            t = a->Type;
        }
        if (t->Kind == TZorTypeKind::Array) return KonstI(high ? t->High : t->Low, t->IndexType->Kind == TZorTypeKind::Integer ? T.Integer : t->IndexType, pos);
        if (t->IsOrdinal()) return KonstI(high ? t->High : t->Low, t, pos);
        if (a && IsDynamic(t)) return high ? make(T.Integer, {a}) : KonstI(0, T.Integer, pos);
        Fail(x.Pos, "Ordinal or array type required");
    }
    case TZorIntrinsic::SetLength: {
        need(2, 2);
        TZorNode* a = variable(0);
        if (a->Type->Kind != TZorTypeKind::DynArray && a->Type->Kind != TZorTypeKind::String)
            Fail(args[0]->Pos, "Dynamic array or string variable required");
        return make(T.Void, {a, Typed(*args[1], T.Int64)});
    }
    case TZorIntrinsic::Inc:
    case TZorIntrinsic::Dec: {
        need(1, 2);
        TZorNode* a = variable(0);
        if (!a->Type->IsOrdinal() || a->Type->Kind == TZorTypeKind::Boolean) Fail(args[0]->Pos, "Ordinal type required");
        TZorNode* step = args.size() == 2 ? Typed(*args[1], T.Int64) : KonstI(1, T.Integer, pos);
        return make(T.Void, {a, step});
    }
    case TZorIntrinsic::Succ:
    case TZorIntrinsic::Pred: {
        need(1, 1);
        TZorNode* a = ordinal(0);
        return make(a->Type, {a});
    }
    case TZorIntrinsic::Ord: {
        need(1, 1);
        TZorNode* a = ordinal(0);
        return make(a->Type->IsInt64() ? T.Int64 : T.Integer, {a});
    }
    case TZorIntrinsic::Chr:
        need(1, 1);
        return make(T.Char, {Typed(*args[0], T.Int64)});
    case TZorIntrinsic::Odd:
        need(1, 1);
        return make(T.Boolean, {Typed(*args[0], T.Int64)});
    case TZorIntrinsic::Abs:
    case TZorIntrinsic::Sqr: {
        need(1, 1);
        TZorNode* a = number(0);
        if (IsInt(a->Type)) return make(IntResult(a->Type, a->Type), {a});
        return make(T.Extended, {Coerce(a, T.Extended, pos)});
    }
    case TZorIntrinsic::Trunc:
    case TZorIntrinsic::Round:
        need(1, 1);
        return make(T.Int64, {Coerce(number(0), T.Extended, pos)});
    case TZorIntrinsic::Assigned: {
        need(1, 1);
        TZorNode* a = Expr(*args[0]);
        const TZorTypeKind k = a->Type->Kind;
        if (k != TZorTypeKind::Class && k != TZorTypeKind::DynArray && k != TZorTypeKind::Nil && k != TZorTypeKind::Event)
            Fail(args[0]->Pos, "Object, event or dynamic array required");
        return make(T.Boolean, {a});
    }
    case TZorIntrinsic::Copy: {
        need(1, 3);
        TZorNode* a = Expr(*args[0]);
        const TZorType* t = a->Type;
        if (t->Kind == TZorTypeKind::String || t->Kind == TZorTypeKind::Char) {
            need(3, 3);
            return make(T.String, {Coerce(a, T.String, pos), Typed(*args[1], T.Int64), Typed(*args[2], T.Int64)});
        }
        if (!IsDynamic(t)) Fail(args[0]->Pos, "String or dynamic array required");
        const TZorType* result = t;
        if (t->Kind == TZorTypeKind::OpenArray) {
            TZorType* d = T.New(TZorTypeKind::DynArray);
            d->Elem = t->Elem;
            result = d;
        }
        TZorNode* from = args.size() > 1 ? Typed(*args[1], T.Int64) : KonstI(0, T.Int64, pos);
        TZorNode* count = args.size() > 2 ? Typed(*args[2], T.Int64)
                                          : KonstI(std::numeric_limits<int64_t>::max(), T.Int64, pos);
        return make(result, {a, from, count});
    }
    case TZorIntrinsic::Delete: {
        need(3, 3);
        TZorNode* s = variable(0);
        if (s->Type->Kind != TZorTypeKind::String) Fail(args[0]->Pos, "String variable required");
        return make(T.Void, {s, Typed(*args[1], T.Int64), Typed(*args[2], T.Int64)});
    }
    case TZorIntrinsic::Insert: {
        need(3, 3);
        TZorNode* src = Typed(*args[0], T.String);
        TZorNode* s = variable(1);
        if (s->Type->Kind != TZorTypeKind::String) Fail(args[1]->Pos, "String variable required");
        return make(T.Void, {src, s, Typed(*args[2], T.Int64)});
    }
    case TZorIntrinsic::Include:
    case TZorIntrinsic::Exclude: {
        need(2, 2);
        TZorNode* s = variable(0);
        if (s->Type->Kind != TZorTypeKind::Set) Fail(args[0]->Pos, "Set variable required");
        TZorNode* e = ordinal(1);
        if (s->Type->Elem && s->Type->Elem->Kind != e->Type->Kind)
            Fail(args[1]->Pos, "Incompatible types: '" + ZorTypeName(s->Type->Elem) + "' and '" + ZorTypeName(e->Type) + "'");
        return make(T.Void, {s, e});
    }
    case TZorIntrinsic::Min:
    case TZorIntrinsic::Max: {
        need(2, 2);
        TZorNode* a = number(0);
        TZorNode* b = number(1);
        if (IsInt(a->Type) && IsInt(b->Type)) return make(IntResult(a->Type, b->Type), {a, b});
        return make(T.Extended, {Coerce(a, T.Extended, pos), Coerce(b, T.Extended, pos)});
    }
    case TZorIntrinsic::GetExceptionMessage:
        need(0, 0);
        return make(T.String, {});
    case TZorIntrinsic::ClassName:
    case TZorIntrinsic::Free: break;
    }
    Fail(pos, "Procedure or function expected");
}
