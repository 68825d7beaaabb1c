// The checker's names, members, indexes, calls, casts and built-in routines.
#include "base/SameText.h"
#include "zor/ZorCheckerImpl.h"

namespace {
// Turns names, member accesses, indexes, calls and casts of the syntax tree into typed nodes.
// Names are looked up first among the open with-bases in withs_, then in the scopes; what is found
// decides whether a variable, a constant, a call or a cast comes out. Class members, written with
// a dot or reached through a with, meet in ClassMember, and calls of macro and host routines pass
// their arguments through Arguments. Fail throws, so code after a failed test may rely on the
// tested condition. Bindings of host members are made at first use and kept in bindings_.
bool IsInt(const TZorType* t) { return t->Kind == TZorTypeKind::Integer; }
bool IsArray(const TZorType* t)
{
    return t->Kind == TZorTypeKind::Array || t->Kind == TZorTypeKind::DynArray || t->Kind == TZorTypeKind::OpenArray;
}
}  // namespace

// A global is tested first, then a by-reference parameter; what remains is a plain frame slot.
// Const parameters are marked ReadOnly by RoutineBody, which is how assignments to them come to be
// refused through Assignable.
TZorNode* TZorChecker::VarNode(TZorSymbol& s, int pos)
{
    TZorNode* n = Make(s.Global ? TZorOp::Global : s.ByRef ? TZorOp::RefParam : TZorOp::Local, pos, s.Type);
    n->I = s.Slot;
    n->Assignable = !s.ReadOnly;
    return n;
}

// Returns null when no open with-base has the name, and the caller then goes on to the scopes. A
// with member therefore hides even a local variable of the same name.
TZorNode* TZorChecker::WithMember(const std::string& name, const std::vector<TZorExprPtr>* callArgs,
                                  const std::vector<TZorExprPtr>* indexArgs, int pos)
{
    // The entry added last is searched first, so an inner with hides an outer one.
    for (auto it = withs_.rbegin(); it != withs_.rend(); ++it) {
        TZorNode* base = *it;
        const TZorType* t = base->Type;
        TZorNode* n = nullptr;
        if (t->Kind == TZorTypeKind::Record) {
            for (size_t i = 0; i < t->Fields.size() && !n; ++i)
                if (SameText(t->Fields[i].Name, name)) {
                    // The first base with a field of this name settles the search: calling it is
                    // an error even if an outer base has a method so named.
                    if (callArgs) Fail(pos, "'" + name + "' is a field, not a method");
                    n = Make(TZorOp::Field, pos, t->Fields[i].Type, base);
                    n->I = static_cast<int64_t>(i);
                    n->Assignable = base->Assignable;
                }
        } else {
            // Whatever is not a record is taken for a class here, so withs_ may hold nothing but
            // bases of these two kinds.
            const TZorClass* c = t->Class;
            // The name is probed first because ClassMember fails on an unknown member, which would
            // end the search before the outer bases had their turn.
            if (SameText(name, "Free") || SameText(name, "ClassName") || c->FindProperty(name) || c->FindMethod(name))
                n = ClassMember(c, name, base, callArgs, indexArgs, pos);
        }
        if (!n) continue;
        // An indexed property has already taken indexArgs as its arguments (PropGet with I = 1);
        // applying them again would index the property's value. Fields and plain properties still
        // need the step.
        if (indexArgs && !(n->Op == TZorOp::PropGet && n->I == 1)) n = ApplyIndex(n, *indexArgs, pos);
        return n;
    }
    return nullptr;
}

TZorNode* TZorChecker::NameExpr(const TZorExpr& e)
{
    if (TZorNode* w = WithMember(e.Text, nullptr, nullptr, e.Pos)) return w;
    TZorSymbol* s = Find(e.Text);
    if (!s) Fail(e.Pos, "Unknown identifier '" + e.Text + "'");
    switch (s->Kind) {
    // The constant's own node is handed out and so shared by its uses. Wrap it in a new node where
    // something must differ; a change in place would show at the other uses too.
    case TZorSymKind::Const: return s->Value;
    case TZorSymKind::Var: return VarNode(*s, e.Pos);
    case TZorSymKind::Type: Fail(e.Pos, "Expression expected but type '" + e.Text + "' found");
    case TZorSymKind::Flow: Fail(e.Pos, "'" + e.Text + "' is a statement, not an expression");
    // A routine named without parentheses is a call with no arguments. If it has parameters,
    // Arguments reports that some are missing.
    default: return CallSymbol(*s, {}, e.Pos);
    }
}

TZorNode* TZorChecker::CallExpr(const TZorExpr& e)
{
    const TZorExpr& callee = *e.A;
    if (callee.Kind == TZorExprKind::Member) return MemberExpr(callee, &e.Args, nullptr);
    if (callee.Kind != TZorExprKind::Name) Fail(e.Pos, "Procedure or function name expected");
    if (TZorNode* w = WithMember(callee.Text, &e.Args, nullptr, callee.Pos)) return w;
    TZorSymbol* s = Find(callee.Text);
    if (!s) Fail(callee.Pos, "Unknown identifier '" + callee.Text + "'");
    // T(x) looks like a call to the parser; that T is a type is known only after the lookup.
    if (s->Kind == TZorSymKind::Type) return Cast(s->Type, e.Args, e.Pos);
    if (s->Kind == TZorSymKind::Flow) Fail(e.Pos, "'" + callee.Text + "' is a statement, not an expression");
    return CallSymbol(*s, e.Args, callee.Pos);
}

TZorNode* TZorChecker::CallSymbol(TZorSymbol& s, const std::vector<TZorExprPtr>& args, int pos)
{
    switch (s.Kind) {
    case TZorSymKind::Routine: return CallRoutine(s.Routine, args, pos);
    case TZorSymKind::Native:
        // Overloads are told apart by argument count alone. Of two with the same count, the one
        // registered first is taken, whatever the argument types are.
        for (TZorNativeBinding* b : s.Overloads)
            if (b->Params.size() == args.size()) return CallNative(b, nullptr, args, pos);
        // No overload has this count, so the first registered one is used and Arguments reports
        // too few or too many against it.
        return CallNative(s.Native, nullptr, args, pos);
    case TZorSymKind::Intrinsic: return Intrinsic(s.Intr, args, pos);
    case TZorSymKind::Refused: Fail(pos, s.Refusal + ": '" + s.Name + "'");
    default: Fail(pos, "'" + s.Name + "' is not a procedure or function");
    }
}

// Reads just the header of r, so r may be a forward declaration or the routine whose body is being
// checked; the node refers to it through Ref.
TZorNode* TZorChecker::CallRoutine(TZorRoutine* r, const std::vector<TZorExprPtr>& args, int pos)
{
    TZorNode* n = Make(TZorOp::Call, pos, r->Result);
    n->Ref = r;
    Arguments(r->Params, args, pos, n->List);
    return n;
}

TZorNode* TZorChecker::CallNative(TZorNativeBinding* b, TZorNode* self, const std::vector<TZorExprPtr>& args, int pos,
                                  TZorOp op)
{
    TZorNode* n = Make(op, pos, b->Result, self);
    n->Ref = b;
    Arguments(b->Params, args, pos, n->List);
    return n;
}

void TZorChecker::Arguments(const std::vector<TZorParamInfo>& params, const std::vector<TZorExprPtr>& args, int pos,
                            std::vector<TZorNode*>& out)
{
    if (args.size() < params.size()) Fail(pos, "Not enough actual parameters");
    // Points at the first surplus argument: with two parameters and four arguments, that is
    // args[2].
    if (args.size() > params.size()) Fail(args[params.size()]->Pos, "Too many actual parameters");
    for (size_t i = 0; i < args.size(); ++i) out.push_back(Argument(params[i], *args[i]));
}

TZorNode* TZorChecker::Argument(const TZorParamInfo& param, const TZorExpr& arg)
{
    const TZorType* pt = param.Type;
    // A by-reference parameter works on the caller's own storage, which leaves no place for a
    // conversion. Hence the argument must be assignable and its type must match as it stands.
    if (param.ByRef()) {
        TZorNode* n = Expr(arg);
        if (!n->Assignable) Fail(arg.Pos, "Variable required");
        const TZorType* at = n->Type;
        // An open array takes a fixed, dynamic or open array with the same element type. Ordinals
        // match by kind, width, sign and enum names, not by bounds: 0..10 and 0..200 are both
        // unsigned 8-bit integers and so pass for each other.
        const bool same = ZorSameType(at, pt) || (pt->Kind == TZorTypeKind::OpenArray && IsArray(at) && ZorSameType(at->Elem, pt->Elem)) ||
                          (at->Kind == pt->Kind && at->IsOrdinal() && at->Bits == pt->Bits && at->Unsigned == pt->Unsigned &&
                           at->EnumNames == pt->EnumNames);
        if (!same) Fail(arg.Pos, "Types of actual and formal var parameters must be identical");
        return n;
    }
    // The parser reads [a, b] as a set; the parameter's type makes it an array here. A null Elem
    // stands for "array of const", whose elements are coerced to Variant.
    if (pt->Kind == TZorTypeKind::OpenArray && arg.Kind == TZorExprKind::SetCons) {
        TZorNode* n = Make(pt->Elem ? TZorOp::ArrayCons : TZorOp::ConstArrayCons, arg.Pos, pt);
        for (const TZorExprPtr& x : arg.Args) {
            if (x->Kind == TZorExprKind::Binary && x->Op == TZorTok::DotDot) Fail(x->Pos, "Range not allowed here");
            TZorNode* v = Expr(*x);
            if (!pt->Elem) {
                const TZorTypeKind k = v->Type->Kind;
                if (k == TZorTypeKind::Class || k == TZorTypeKind::Nil) Fail(x->Pos, "Objects cannot be passed in an array of const");
                n->List.push_back(Coerce(v, T.Variant, x->Pos));
            } else {
                n->List.push_back(Coerce(v, pt->Elem, x->Pos));
            }
        }
        return n;
    }
    TZorNode* n = Typed(arg, pt);
    const bool copies = pt->IsValueAggregate() || pt->Kind == TZorTypeKind::OpenArray;
    // Without the copy, a routine that writes to its value parameter would change the caller's
    // array or record.
    if (copies && param.Mode == TZorParamMode::Value && n->Assignable) n = Make(TZorOp::CloneAgg, arg.Pos, n->Type, n);
    return n;
}

TZorNode* TZorChecker::Cast(const TZorType* to, const std::vector<TZorExprPtr>& args, int pos)
{
    if (args.size() != 1) Fail(pos, "Invalid typecast");
    TZorNode* a = Expr(*args[0]);
    const TZorType* from = a->Type;
    if (to->IsOrdinal() && from->IsOrdinal()) {
        // TryCoerce giving back the very same node means that the value needs no conversion, so no
        // narrowing node is added. Other ordinal casts go through NarrowI.
        if (to->Kind == TZorTypeKind::Integer && IsInt(from) && TryCoerce(a, to) == a) return a;
        return Fold(Make(TZorOp::NarrowI, pos, to, a));
    }
    if (to->Kind == TZorTypeKind::Class) {
        if (from->Kind == TZorTypeKind::Nil) return Coerce(a, to, pos);
        if (from->Kind != TZorTypeKind::Class) Fail(pos, "Invalid typecast");
        TZorNode* n = Make(TZorOp::AsClass, pos, to, a);
        // Ref holds the target class for the AsClass node. The two classes are not compared here.
        n->Ref = to->Class;
        return n;
    }
    if (TZorNode* c = TryCoerce(a, to)) return c;
    Fail(pos, "Invalid typecast");
}

TZorNode* TZorChecker::MemberExpr(const TZorExpr& e, const std::vector<TZorExprPtr>* callArgs,
                                  const std::vector<TZorExprPtr>* indexArgs)
{
    const TZorExpr& base = *e.A;
    if (base.Kind == TZorExprKind::Name) {
        // The type test must come before Expr, since NameExpr fails on a type name. A null self
        // then tells ClassMember that the member is reached through the class, as in a constructor
        // call.
        TZorSymbol* s = Find(base.Text);
        if (s && s->Kind == TZorSymKind::Type) {
            if (s->Type->Kind != TZorTypeKind::Class) Fail(e.Pos, "Record, object or class type required");
            return ClassMember(s->Type->Class, e.Text, nullptr, callArgs, indexArgs, e.Pos);
        }
    }
    TZorNode* obj = Expr(base);
    const TZorType* t = obj->Type;
    if (t->Kind == TZorTypeKind::Record) {
        for (size_t i = 0; i < t->Fields.size(); ++i)
            if (SameText(t->Fields[i].Name, e.Text)) {
                if (callArgs) Fail(e.Pos, "'" + e.Text + "' is a field, not a method");
                TZorNode* n = Make(TZorOp::Field, e.Pos, t->Fields[i].Type, obj);
                n->I = static_cast<int64_t>(i);
                // A field can be assigned when its record can, so the fields of a const parameter
                // stay read-only.
                n->Assignable = obj->Assignable;
                return n;
            }
        Fail(e.Pos, "Unknown field '" + e.Text + "' of '" + ZorTypeName(t) + "'");
    }
    if (t->Kind == TZorTypeKind::Class) return ClassMember(t->Class, e.Text, obj, callArgs, indexArgs, e.Pos);
    Fail(e.Pos, "Record, object or class type required");
}

// The key is the address of the host's method or accessor, so its declaration is parsed once per
// class. The class belongs to the key because Bind makes it the result type of a constructor.
TZorNativeBinding* TZorChecker::CachedBind(const void* key, const TZorClass* cls, const std::string& decl,
                                           const TZorNativeFn* fn)
{
    auto& b = bindings_[{key, cls}];
    if (!b) b = Bind(decl, fn, cls);
    return b;
}

TZorNode* TZorChecker::ClassMember(const TZorClass* cls, const std::string& name, TZorNode* self,
                                   const std::vector<TZorExprPtr>* callArgs,
                                   const std::vector<TZorExprPtr>* indexArgs, int pos)
{
    // The conditional expressions below need a named vector: with a temporary they would have to
    // copy a vector of unique_ptr, which does not compile.
    static const std::vector<TZorExprPtr> none;
    // These two names come before the registered members, so a class cannot replace them.
    if (SameText(name, "Free") || SameText(name, "ClassName")) {
        const bool free = SameText(name, "Free");
        if (callArgs && !callArgs->empty()) Fail(pos, "Too many actual parameters");
        if (!self) {
            if (free) Fail(pos, "Free needs an object");
            TZorNode* n = Make(TZorOp::KonstV, pos, T.String);
            ZorSetStr(n->K, cls->Name);
            return n;
        }
        TZorNode* n = Make(TZorOp::Intrinsic, pos, free ? T.Void : T.String);
        n->I = static_cast<int64_t>(free ? TZorIntrinsic::Free : TZorIntrinsic::ClassName);
        n->List.push_back(self);
        return n;
    }
    if (const TZorPropertyDef* p = cls->FindProperty(name)) {
        if (callArgs) Fail(pos, "'" + name + "' is a property, not a method");
        if (!self) Fail(pos, "Property '" + name + "' needs an object");
        // Accessors get a declaration made from the property's parts. Index parameters "I:
        // Integer" and type String give "function Items(I: Integer): String" and "procedure
        // Items(I: Integer; Value: String)", with the new value last.
        const std::string index = p->IndexParams.empty() ? "" : "(" + p->IndexParams + ")";
        TZorNativeBinding* get = CachedBind(&p->Get, cls, "function " + p->Name + index + ": " + p->Type, &p->Get);
        TZorNativeBinding* set = nullptr;
        if (p->Set) {
            const std::string params = p->IndexParams.empty() ? "" : p->IndexParams + "; ";
            set = CachedBind(&p->Set, cls, "procedure " + p->Name + "(" + params + "Value: " + p->Type + ")", &p->Set);
        }
        const bool indexed = !p->IndexParams.empty();
        if (indexed && !indexArgs) Fail(pos, "Index expected for property '" + name + "'");
        TZorNode* n = CallNative(get, self, indexed ? *indexArgs : none, pos, TZorOp::PropGet);
        // The node is a read; the setter travels along in Ref2 and is null for a property without
        // one. I = 1 tells WithMember and IndexExpr that the index is used up.
        n->Ref2 = set;
        n->I = indexed ? 1 : 0;
        return n;
    }
    const TZorMethodDef* m = cls->FindMethod(name);
    if (!m) Fail(pos, "Unknown member '" + name + "' of '" + cls->Name + "'");
    TZorNativeBinding* b = CachedBind(m, cls, m->Decl, &m->Fn);
    if (b->Constructor && self) Fail(pos, "Constructors are called on the class: " + cls->Name + "." + name);
    if (!b->Constructor && !self) Fail(pos, "Method '" + name + "' needs an object");
    return CallNative(b, self, callArgs ? *callArgs : none, pos);
}

TZorNode* TZorChecker::IndexExpr(const TZorExpr& e)
{
    if (e.A->Kind == TZorExprKind::Member) {
        // The index goes down with the member because an indexed property needs it as its
        // arguments.
        TZorNode* n = MemberExpr(*e.A, nullptr, &e.Args);
        if (n->Op == TZorOp::PropGet && n->I == 1) return n;
        return ApplyIndex(n, e.Args, e.Pos);
    }
    if (e.A->Kind == TZorExprKind::Name)
        if (TZorNode* w = WithMember(e.A->Text, nullptr, &e.Args, e.A->Pos)) return w;
    return ApplyIndex(Expr(*e.A), e.Args, e.Pos);
}

TZorNode* TZorChecker::ApplyIndex(TZorNode* base, const std::vector<TZorExprPtr>& args, int pos)
{
    // Takes one dimension per round, so a[i, j] gives the same nodes as a[i][j].
    for (size_t i = 0; i < args.size(); ++i) {
        const TZorType* t = base->Type;
        const TZorExpr& arg = *args[i];
        switch (t->Kind) {
        case TZorTypeKind::Array: {
            TZorNode* idx = Typed(arg, t->IndexType);
            if (idx->Op == TZorOp::KonstI && (idx->I < t->Low || idx->I > t->High))
                Fail(arg.Pos, "Constant expression violates subrange bounds");
            TZorNode* n = Make(TZorOp::Elem, pos, t->Elem, base, idx);
            // The low bound goes with the node because items are stored from 0: in array[5..9],
            // index 7 is item 2.
            n->I = t->Low;
            n->Assignable = base->Assignable;
            base = n;
            break;
        }
        case TZorTypeKind::DynArray:
        case TZorTypeKind::OpenArray: {
            TZorNode* n = Make(TZorOp::DynElem, pos, t->Elem ? t->Elem : T.Variant, base, Typed(arg, T.Int64));
            n->Assignable = true;
            base = n;
            break;
        }
        case TZorTypeKind::String:
            if (i + 1 != args.size()) Fail(pos, "Array type required");
            return Make(TZorOp::StrChar, pos, T.Char, base, Typed(arg, T.Int64));
        case TZorTypeKind::Class: {
            const TZorPropertyDef* p = t->Class->DefaultProperty();
            if (!p) Fail(pos, "Class '" + t->Class->Name + "' has no default property");
            // A default property takes the whole index list at once, so it fits only before an
            // index has been used.
            if (i != 0) Fail(pos, "Array type required");
            return ClassMember(t->Class, p->Name, base, nullptr, &args, pos);
        }
        default: Fail(pos, "Array type required");
        }
    }
    return base;
}

const TZorClass* TZorChecker::ExceptionClass() const
{
    return reg_.FindClass("Exception");
}
