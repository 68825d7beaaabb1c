// The checker's declarations: scopes, the system and host names, constants,
// types, variables and routines.
#include <algorithm>

#include "base/SameText.h"
#include "zor/ZorCheckerImpl.h"
#include "zor/ZorExec.h"
#include "zor/ZorParser.h"

namespace {

// Builds the scopes and the checked program from declarations. ZorCheck runs Program, which opens
// the system, host and program scopes in that order, so that inner names hide outer ones, then
// checks the declarations and last the main body. Declare and Find work on the scope stack,
// ResolveType makes types, and NewSlot gives variables their place in the globals or in the frame
// of routine_, the routine being checked. The first error throws out of the whole run through
// Fail.
struct TIntrinsicName {
    const char* Name;
    TZorIntrinsic Which;
};

// RegisterSystem declares a symbol for each row, so an intrinsic without a row is an unknown
// identifier to a macro. The names lie in the outermost scope, where host and program names can
// hide them.
constexpr TIntrinsicName Intrinsics[] = {
    {"LENGTH", TZorIntrinsic::Length}, {"HIGH", TZorIntrinsic::High}, {"LOW", TZorIntrinsic::Low},
    {"SETLENGTH", TZorIntrinsic::SetLength}, {"INC", TZorIntrinsic::Inc}, {"DEC", TZorIntrinsic::Dec},
    {"SUCC", TZorIntrinsic::Succ}, {"PRED", TZorIntrinsic::Pred}, {"ORD", TZorIntrinsic::Ord},
    {"CHR", TZorIntrinsic::Chr}, {"ODD", TZorIntrinsic::Odd}, {"ABS", TZorIntrinsic::Abs},
    {"SQR", TZorIntrinsic::Sqr}, {"TRUNC", TZorIntrinsic::Trunc}, {"ROUND", TZorIntrinsic::Round},
    {"ASSIGNED", TZorIntrinsic::Assigned}, {"COPY", TZorIntrinsic::Copy}, {"DELETE", TZorIntrinsic::Delete},
    {"INSERT", TZorIntrinsic::Insert}, {"INCLUDE", TZorIntrinsic::Include}, {"EXCLUDE", TZorIntrinsic::Exclude},
    {"MIN", TZorIntrinsic::Min}, {"MAX", TZorIntrinsic::Max},
    {"GETEXCEPTIONMESSAGE", TZorIntrinsic::GetExceptionMessage},
};

// Names a macro of the original dialect could use for COM; they have no
// meaning here and would reach outside the program.
constexpr const char* ComNames[] = {"CREATEOLEOBJECT", "GETACTIVEOLEOBJECT", "IDISPATCH", "IUNKNOWN"};

}  // namespace

// Does not return: the throw unwinds to ZorCheck. Callers count on this and use a pointer right
// after the test that fails on null.
void TZorChecker::Fail(int pos, const std::string& text)
{
    messages_.push_back({TZorMessageKind::Error, pos, text});
    throw TZorCheckAbort{};
}

void TZorChecker::Hint(int pos, const std::string& text)
{
    messages_.push_back({TZorMessageKind::Hint, pos, text});
}

// Searches from the innermost scope outwards, ignoring case. A lookup counts as a use, even one
// that merely asks what kind of thing a name is, and so silences the "never used" hint.
TZorSymbol* TZorChecker::Find(const std::string& name)
{
    const std::string key = UpperCase(name);
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
        const auto f = it->find(key);
        if (f != it->end()) {
            f->second->Used = true;
            return f->second.get();
        }
    }
    return nullptr;
}

TZorSymbol& TZorChecker::Declare(const std::string& name, int pos, TZorSymKind kind)
{
    auto& scope = scopes_.back();
    const std::string key = UpperCase(name);
    // Looks at the innermost scope alone; a name from an outer scope may be declared again and is
    // then hidden.
    if (scope.count(key)) Fail(pos, "Duplicate identifier '" + name + "'");
    auto s = std::make_unique<TZorSymbol>();
    s->Kind = kind;
    s->Name = name;
    s->Pos = pos;
    // Taken before the move. The symbol lives on the heap, so the reference stays good while the
    // scope grows, and the caller uses it to fill in type, slot or value.
    TZorSymbol& ref = *s;
    scope.emplace(key, std::move(s));
    return ref;
}

void TZorChecker::PopScope()
{
    std::vector<const TZorSymbol*> unused;
    for (const auto& [key, s] : scopes_.back())
        if (s->HintUnused && !s->Used) unused.push_back(s.get());
    // The scope is ordered by its key, not by source, so the hints are sorted by position. They
    // must be given before pop_back, which destroys the symbols.
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->Pos < b->Pos; });
    for (const TZorSymbol* s : unused) Hint(s->Pos, "Variable '" + s->Name + "' never used");
    scopes_.pop_back();
}

// A global's slot is its index in GlobalTypes; a local takes the next free place in the frame of
// routine_, which must therefore be the routine that owns the variable.
int TZorChecker::NewSlot(const TZorType* type, bool global)
{
    if (global) {
        p_.GlobalTypes.push_back(type);
        return static_cast<int>(p_.GlobalTypes.size()) - 1;
    }
    const int slot = routine_->FrameSize++;
    // Locals holding a whole array or record are listed with their type as well, since the slot
    // number alone does not tell their shape.
    if (type->IsValueAggregate()) routine_->Aggregates.emplace_back(slot, type);
    return slot;
}

void TZorChecker::RegisterSystem()
{
    PushScope();
    for (const auto& [name, type] : T.Builtins()) Declare(name, 0, TZorSymKind::Type).Type = type;
    for (const TIntrinsicName& i : Intrinsics) Declare(i.Name, 0, TZorSymKind::Intrinsic).Intr = i.Which;
    // Declared as symbols so that NameExpr and CallExpr can tell a misplaced Exit from an unknown
    // name.
    for (const char* name : {"EXIT", "BREAK", "CONTINUE"}) Declare(name, 0, TZorSymKind::Flow);
    auto constant = [&](const char* name, TZorNode* value) {
        TZorSymbol& s = Declare(name, 0, TZorSymKind::Const);
        s.Value = value;
        s.Type = value->Type;
    };
    constant("TRUE", KonstI(1, T.Boolean, 0));
    constant("FALSE", KonstI(0, T.Boolean, 0));
    constant("MAXINT", KonstI(2147483647, T.Integer, 0));
    // Declaring these names gives a macro that uses them the reason for the refusal instead of
    // "Unknown identifier".
    for (const char* name : ComNames) {
        TZorSymbol& s = Declare(name, 0, TZorSymKind::Refused);
        s.Refusal = "COM objects are not supported";
    }
}

// The order matters, as declarations are resolved against what is already in scope: classes come
// first, then types and event types, which routine headers may name. Errors carry position 0
// because the text at fault is the host's, not the macro's.
void TZorChecker::RegisterHost()
{
    for (const auto& c : reg_.Classes) Declare(c->Name, 0, TZorSymKind::Type).Type = ClassType(c.get());
    for (const std::string& decl : reg_.Types) {
        TZorProgramAst ast;
        // A registered type goes through the ordinary parser, wrapped as a tiny program: "TRange =
        // 1..9" becomes "type TRange = 1..9; begin end."
        const TZorParseResult r = ZorParse("type " + decl + "; begin end.", ast);
        if (!r.Ok) Fail(0, "Registered type '" + decl + "': " + r.Error);
        Declarations(ast.Decls, true);
    }
    for (const TZorEventTypeDef& e : reg_.EventTypes) {
        TZorRoutineSyntax header;
        std::string error;
        // The parameter list is parsed as that of a procedure with the event's name; just the
        // parameters are kept, and the result is not used.
        if (!ZorParseRoutineHeader("procedure " + e.Name + "(" + e.Params + ")", header, error))
            Fail(0, "Registered event type '" + e.Name + "': " + error);
        std::vector<TZorParamInfo> params;
        const TZorType* result = nullptr;
        Header(header, params, result);
        TZorType* t = T.New(TZorTypeKind::Event, e.Name);
        for (const TZorParamInfo& p : params) t->Params.push_back({p.Name, p.Type, p.Mode});
        Declare(e.Name, 0, TZorSymKind::Type).Type = t;
    }
    for (const TZorConstantDef& c : reg_.Constants) {
        // Looks among the built-in types, not in the scopes, so a constant cannot have a
        // registered class or record type.
        const TZorType* type = T.Builtin(UpperCase(c.Type));
        if (!type) Fail(0, "Unknown type '" + c.Type + "' of the registered constant " + c.Name);
        TZorNode* n = p_.NewNode(type->Kind == TZorTypeKind::Float ? TZorOp::KonstF
                                 : type->IsOrdinal()                ? TZorOp::KonstI
                                                                    : TZorOp::KonstV,
                                 0, type);
        // The value is stored in all three places, so it is there whichever of I, F or K goes with
        // the op chosen above.
        n->I = c.Value.I;
        n->F = c.Value.F;
        n->K = c.Value;
        TZorSymbol& s = Declare(c.Name, 0, TZorSymKind::Const);
        s.Value = n;
        s.Type = type;
    }
    for (const TZorRoutineDef& r : reg_.Routines) {
        TZorNativeBinding* b = Bind(r.Decl, &r.Fn, nullptr);
        auto& scope = scopes_.back();
        const auto it = scope.find(UpperCase(b->Name));
        // A routine whose name is already a native one joins that symbol as an overload, and
        // CallSymbol picks by argument count. If the name belongs to another kind of symbol,
        // Declare fails with a duplicate.
        TZorSymbol& s = it != scope.end() && it->second->Kind == TZorSymKind::Native ? *it->second
                                                                                     : Declare(b->Name, 0, TZorSymKind::Native);
        if (!s.Native) s.Native = b;
        s.Overloads.push_back(b);
    }
    for (const TZorVariableDef& v : reg_.Variables) {
        TZorSymbol* t = Find(v.Type);
        if (!t || t->Kind != TZorSymKind::Type || t->Type->Kind != TZorTypeKind::Class)
            Fail(0, "The registered variable " + v.Name + " needs a registered class, not '" + v.Type + "'");
        TZorSymbol& s = Declare(v.Name, 0, TZorSymKind::Var);
        s.Type = t->Type;
        s.Slot = NewSlot(t->Type, true);
        // The name and slot are kept so that the variable's place among the globals can be found
        // by its registered name.
        p_.HostVariables.emplace_back(v.Name, s.Slot);
    }
}

// Parses a host declaration into a binding owned by the program. The binding points at fn and cls
// instead of copying them, so the registry must stay in place and unchanged for as long as the
// program is used.
TZorNativeBinding* TZorChecker::Bind(const std::string& decl, const TZorNativeFn* fn, const TZorClass* cls)
{
    TZorRoutineSyntax header;
    std::string error;
    if (!ZorParseRoutineHeader(decl, header, error)) Fail(0, "Registered declaration '" + decl + "': " + error);
    p_.Natives.push_back(std::make_unique<TZorNativeBinding>());
    TZorNativeBinding* b = p_.Natives.back().get();
    b->Name = header.Name;
    b->Fn = fn;
    // The parsed header does not tell a constructor from a procedure, so the first eleven
    // characters of the text decide; the declaration must begin with the word itself.
    b->Constructor = decl.size() >= 11 && SameText(decl.substr(0, 11), "constructor");
    Header(header, b->Params, b->Result);
    // A constructor's declaration names no result; it yields the class it is called on.
    if (b->Constructor) b->Result = ClassType(cls);
    b->Class = cls;
    return b;
}

// Gives one type object per class, however often it is asked. RoutineDecl compares result types by
// pointer, which works for classes because of this.
const TZorType* TZorChecker::ClassType(const TZorClass* cls)
{
    const auto it = classTypes_.find(cls);
    if (it != classTypes_.end()) return it->second;
    TZorType* t = T.New(TZorTypeKind::Class, cls->Name);
    t->Class = cls;
    classTypes_.emplace(cls, t);
    return t;
}

void TZorChecker::Program(const TZorProgramAst& ast)
{
    // The main body is routine 0. It must be added first, because later routines take their index
    // as Number and the forward check skips 0.
    p_.Routines.push_back(std::make_unique<TZorRoutine>());
    routine_ = p_.Routines[0].get();
    routine_->Name = ast.Name.empty() ? "Main" : ast.Name;
    routine_->Result = T.Void;
    RegisterSystem();
    PushScope();  // host
    RegisterHost();
    for (const TZorUnitRef& u : ast.Uses)
        if (!SameText(u.Name, "SYSTEM")) Fail(u.Pos, "Unit '" + u.Name + "' cannot be used: only SYSTEM is available");
    PushScope();  // program
    Declarations(ast.Decls, true);
    // Runs after the last declaration, since a forward routine's body may come anywhere later.
    // Nested routines are in the same list and so are covered too.
    for (const auto& r : p_.Routines)
        if (!r->Defined && r->Number > 0) Fail(r->Pos, "Unsatisfied forward declaration: '" + r->Name + "'");
    routine_ = p_.Routines[0].get();
    inMain_ = true;
    routine_->Body = Stmt(*ast.Body);
    routine_->Defined = true;
    // Closes the program scope after the main body, so that uses there count before the hints on
    // unused globals are given.
    PopScope();
}

// Works in source order, so a name must be declared above its use.
void TZorChecker::Declarations(const std::vector<TZorDecl>& decls, bool global)
{
    for (const TZorDecl& d : decls) {
        switch (d.Kind) {
        case TZorDeclKind::Const: ConstDecl(d); break;
        case TZorDeclKind::Type: {
            // Resolved before its name is declared, so a type cannot name itself. An alias such as
            // "type A = Integer" gets the existing type object, which keeps its own name.
            const TZorType* t = ResolveType(*d.Type);
            // A new type takes the name it is declared with.
            if (t->Name.empty()) const_cast<TZorType*>(t)->Name = d.Names[0];
            Declare(d.Names[0], d.NamePos[0], TZorSymKind::Type).Type = t;
            break;
        }
        case TZorDeclKind::Var: VarDecl(d, global); break;
        case TZorDeclKind::Routine: RoutineDecl(*d.Routine); break;
        }
    }
}

void TZorChecker::ConstDecl(const TZorDecl& d)
{
    // The value is checked before the name exists: in "const X = X + 1" the right-hand X is one
    // from an outer scope, or an error.
    TZorNode* v = d.Type ? TypedConst(*d.Value, ResolveType(*d.Type)) : RequireConst(Expr(*d.Value), d.Value->Pos);
    TZorSymbol& s = Declare(d.Names[0], d.NamePos[0], TZorSymKind::Const);
    s.Value = v;
    s.Type = v->Type;
}

// Calls itself for nested parts, so an array of records is built from the inside out. Plain
// expressions end the recursion and must be constant.
TZorNode* TZorChecker::TypedConst(const TZorExpr& e, const TZorType* type)
{
    if (e.Kind != TZorExprKind::Aggregate) return RequireConst(Typed(e, type), e.Pos);
    if (!type->IsValueAggregate()) {
        // Parentheses around a single value are read as an aggregate with one element; for a
        // simple type they are just taken off.
        if (e.Args.size() == 1 && e.Text.empty()) return TypedConst(*e.Args[0], type);
        Fail(e.Pos, "Constant of type '" + ZorTypeName(type) + "' expected");
    }
    const bool record = type->Kind == TZorTypeKind::Record;
    if (record != (e.Text == "record")) Fail(e.Pos, record ? "Record constant (Field: value; ...) expected" : "Array constant (value, ...) expected");
    // Starts from the type's default value, so record fields that the constant leaves out keep
    // their defaults.
    TZorValue value = ZorDefault(type);
    auto& items = ZorArr(value)->Items;
    auto store = [&](size_t i, const TZorExpr& x, const TZorType* t) {
        const TZorNode* k = TypedConst(x, t);
        items[i] = k->K;
        if (k->Op == TZorOp::KonstI) items[i].I = k->I;
        if (k->Op == TZorOp::KonstF) items[i].F = k->F;
    };
    if (record) {
        for (const TZorExprPtr& f : e.Args) {
            size_t i = 0;
            while (i < type->Fields.size() && !SameText(type->Fields[i].Name, f->Text)) ++i;
            if (i == type->Fields.size()) Fail(f->Pos, "Unknown field '" + f->Text + "' of '" + ZorTypeName(type) + "'");
            store(i, *f->A, type->Fields[i].Type);
        }
    } else {
        // Arrays must be given in full: array[1..3] takes exactly three values.
        if (static_cast<int64_t>(e.Args.size()) != type->Count())
            Fail(e.Pos, "Number of elements (" + std::to_string(e.Args.size()) + ") differs from declaration (" +
                            std::to_string(type->Count()) + ")");
        for (size_t i = 0; i < e.Args.size(); ++i) store(i, *e.Args[i], type->Elem);
    }
    TZorNode* n = Make(TZorOp::KonstV, e.Pos, type);
    n->K = value;
    return n;
}

void TZorChecker::VarDecl(const TZorDecl& d, bool global)
{
    const TZorType* type = ResolveType(*d.Type);
    TZorNode* init = nullptr;
    if (d.Value) {
        if (!global) Fail(d.Value->Pos, "Cannot initialize local variables");
        // Evaluated once, before the names are declared, so the variable cannot appear in its own
        // initial value. Each name then gets an entry in GlobalInits with this same node.
        init = TypedConst(*d.Value, type);
    }
    for (size_t i = 0; i < d.Names.size(); ++i) {
        TZorSymbol& s = Declare(d.Names[i], d.NamePos[i], TZorSymKind::Var);
        s.Type = type;
        s.Global = global;
        s.Slot = NewSlot(type, global);
        s.HintUnused = true;
        if (init) p_.GlobalInits.emplace_back(s.Slot, init);
    }
}

// A named type gives the existing object, while the other forms build a new one at each call. Two
// records written alike are thus separate objects.
const TZorType* TZorChecker::ResolveType(const TZorTypeSyntax& syntax)
{
    switch (syntax.Kind) {
    case TZorTypeSpecKind::Named: {
        TZorSymbol* s = Find(syntax.Name);
        if (!s) Fail(syntax.Pos, "Unknown type '" + syntax.Name + "'");
        if (s->Kind != TZorSymKind::Type) Fail(syntax.Pos, "'" + syntax.Name + "' is not a type");
        return s->Type;
    }
    case TZorTypeSpecKind::ShortString: {
        const int64_t n = ConstOrdinal(*syntax.Lo);
        if (n < 1 || n > 255) Fail(syntax.Lo->Pos, "String length must be 1..255");
        TZorType* t = T.New(TZorTypeKind::String);
        t->MaxLength = static_cast<int>(n);
        return t;
    }
    case TZorTypeSpecKind::Subrange: {
        TZorNode* lo = RequireConst(Expr(*syntax.Lo), syntax.Lo->Pos);
        TZorNode* hi = RequireConst(Expr(*syntax.Hi), syntax.Hi->Pos);
        if (!lo->Type->IsOrdinal() || lo->Type->Kind != hi->Type->Kind) Fail(syntax.Pos, "Ordinal type required");
        if (lo->I > hi->I) Fail(syntax.Pos, "Low bound exceeds high bound");
        // Starts as a copy of the bounds' type, so a subrange of an enum keeps its element names.
        // The type's name is then cleared so that Declarations can give it the new one.
        TZorType* t = T.New(lo->Type->Kind);
        *t = *lo->Type;
        t->Name.clear();
        t->Low = lo->I;
        t->High = hi->I;
        if (t->Kind == TZorTypeKind::Integer) {
            t->Unsigned = lo->I >= 0;
            // Picks the smallest width that holds both bounds, unsigned when the low bound is not
            // negative. 0..200 takes 8 bits unsigned; -1..200 takes 16 bits signed because 200
            // exceeds 127; 0..70000 takes 32 bits unsigned.
            t->Bits = (t->Unsigned ? hi->I <= 255 : (lo->I >= -128 && hi->I <= 127)) ? 8
                      : (t->Unsigned ? hi->I <= 65535 : (lo->I >= -32768 && hi->I <= 32767)) ? 16
                      : (t->Unsigned ? hi->I <= 0xFFFFFFFFLL : (lo->I >= INT32_MIN && hi->I <= INT32_MAX)) ? 32
                                                                                                           : 64;
            // The bounds are themselves int64_t, so a signed 64-bit type holds them.
            if (t->Bits == 64) t->Unsigned = false;
        }
        return t;
    }
    case TZorTypeSpecKind::Enum: {
        TZorType* t = T.New(TZorTypeKind::Enum);
        t->High = static_cast<int64_t>(syntax.EnumNames.size()) - 1;
        t->EnumNames = syntax.EnumNames;
        for (size_t i = 0; i < syntax.EnumNames.size(); ++i) {
            // The elements become constants of the current scope, not of the type, so two enums in
            // one scope cannot share an element name. They are declared before the type's own
            // name.
            TZorSymbol& s = Declare(syntax.EnumNames[i], syntax.EnumPos[i], TZorSymKind::Const);
            s.Value = KonstI(static_cast<int64_t>(i), t, syntax.EnumPos[i]);
            s.Type = t;
        }
        return t;
    }
    case TZorTypeSpecKind::Set: {
        const TZorType* elem = ResolveType(*syntax.Elem);
        if (!elem->IsOrdinal()) Fail(syntax.Elem->Pos, "Ordinal type required");
        if (!ZorFitsSet(elem)) Fail(syntax.Elem->Pos, "Sets may have at most 256 elements (values 0..255)");
        return SetOf(elem);
    }
    case TZorTypeSpecKind::DynArray: {
        TZorType* t = T.New(TZorTypeKind::DynArray);
        t->Elem = ResolveType(*syntax.Elem);
        return t;
    }
    case TZorTypeSpecKind::Array: {
        // array[a, b] of T is array[a] of array[b] of T.
        const TZorType* elem = ResolveType(*syntax.Elem);
        // Goes from the last dimension to the first, wrapping the element type each time:
        // array[1..2, 0..3] of T first makes 0..3 of T, then 1..2 of that.
        for (auto it = syntax.Dims.rbegin(); it != syntax.Dims.rend(); ++it) {
            const TZorType* index = nullptr;
            int64_t lo, hi;
            if (it->second) {
                TZorNode* l = RequireConst(Expr(*it->first), it->first->Pos);
                TZorNode* h = RequireConst(Expr(*it->second), it->second->Pos);
                if (!l->Type->IsOrdinal() || l->Type->Kind != h->Type->Kind) Fail(it->first->Pos, "Ordinal type required");
                lo = l->I;
                hi = h->I;
                // Integer bounds give an Int64 index, so that ApplyIndex takes wider integer
                // expressions and compares constant ones with Low and High. Other kinds keep their
                // type, so an enum array is indexed by that enum.
                index = l->Type->Kind == TZorTypeKind::Integer ? T.Int64 : l->Type;
            } else {
                const TZorExpr& e = *it->first;
                TZorSymbol* s = e.Kind == TZorExprKind::Name ? Find(e.Text) : nullptr;
                if (!s || s->Kind != TZorSymKind::Type || !s->Type->IsOrdinal()) Fail(e.Pos, "Ordinal type required");
                index = s->Type;
                lo = index->Low;
                hi = index->High;
            }
            if (lo > hi) Fail(it->first->Pos, "Low bound exceeds high bound");
            // Allows at most 16777216 elements in one dimension, the case hi - lo = 16777215.
            if (hi - lo >= (int64_t{1} << 24)) Fail(it->first->Pos, "Array too large");
            TZorType* t = T.New(TZorTypeKind::Array);
            t->Low = lo;
            t->High = hi;
            t->IndexType = index;
            t->Elem = elem;
            elem = t;
        }
        return elem;
    }
    case TZorTypeSpecKind::Record: {
        TZorType* t = T.New(TZorTypeKind::Record);
        for (const TZorField& f : syntax.Fields) {
            const TZorType* ft = ResolveType(*f.Type);
            for (size_t i = 0; i < f.Names.size(); ++i) {
                // Compares with the fields gathered so far, from this group of names and from
                // earlier ones, ignoring case.
                for (const TZorFieldInfo& other : t->Fields)
                    if (SameText(other.Name, f.Names[i])) Fail(f.NamePos[i], "Duplicate identifier '" + f.Names[i] + "'");
                t->Fields.push_back({f.Names[i], ft});
            }
        }
        return t;
    }
    }
    Fail(syntax.Pos, "Type expected");
}

const TZorType* TZorChecker::SetOf(const TZorType* elem)
{
    TZorType* t = T.New(TZorTypeKind::Set);
    t->Elem = elem;
    return t;
}

const TZorType* TZorChecker::ParamType(const TZorParamSyntax& p)
{
    if (p.OpenArray) {
        // "array of const" has no element type to resolve and uses the one shared type.
        if (!p.Type) return T.ConstArray;
        TZorType* t = T.New(TZorTypeKind::OpenArray);
        t->Elem = ResolveType(*p.Type);
        return t;
    }
    if (!p.Type) Fail(p.NamePos[0], "Untyped parameters are not supported");
    return ResolveType(*p.Type);
}

// Serves macro routines, host routines and event types alike. "A, B: Integer" becomes two
// parameters that share one type object, and a missing result becomes T.Void.
void TZorChecker::Header(const TZorRoutineSyntax& syntax, std::vector<TZorParamInfo>& params, const TZorType*& result)
{
    for (const TZorParamSyntax& p : syntax.Params) {
        const TZorType* type = ParamType(p);
        for (const std::string& name : p.Names) params.push_back({name, type, p.Mode});
    }
    result = syntax.Result ? ResolveType(*syntax.Result) : T.Void;
}

void TZorChecker::RoutineDecl(const TZorRoutineSyntax& syntax)
{
    if (syntax.External)
        Fail(syntax.Pos, "External declarations (DLL functions) are not supported: '" + syntax.Name + "'");
    std::vector<TZorParamInfo> params;
    const TZorType* result = nullptr;
    Header(syntax, params, result);
    // The count keeps the lookup to the current scope. Find alone could return a routine of an
    // outer scope, and a nested routine of that name would be taken for the body of its forward
    // declaration.
    TZorSymbol* s = scopes_.back().count(UpperCase(syntax.Name)) ? Find(syntax.Name) : nullptr;
    TZorRoutine* r = nullptr;
    if (s && s->Kind == TZorSymKind::Routine && s->Routine->Forward && !s->Routine->Defined) {
        r = s->Routine;
        // Parameter names are not compared. RoutineBody takes them from the forward header, so
        // those are the names the body must use. The results must be the same type object.
        bool same = r->Params.size() == params.size() && r->Result == result;
        for (size_t i = 0; same && i < params.size(); ++i)
            same = r->Params[i].Mode == params[i].Mode && ZorSameType(r->Params[i].Type, params[i].Type);
        if (!same) Fail(syntax.Pos, "Declaration of '" + syntax.Name + "' differs from previous declaration");
        if (syntax.Forward) Fail(syntax.Pos, "Duplicate identifier '" + syntax.Name + "'");
    } else {
        p_.Routines.push_back(std::make_unique<TZorRoutine>());
        r = p_.Routines.back().get();
        r->Name = syntax.Name;
        r->Number = static_cast<int>(p_.Routines.size()) - 1;
        r->Pos = syntax.Pos;
        r->Params = params;
        r->Result = result;
        r->Forward = syntax.Forward;
        // Declared before the body is checked, so that the routine can call itself.
        Declare(syntax.Name, syntax.Pos, TZorSymKind::Routine).Routine = r;
    }
    if (!syntax.Forward) RoutineBody(syntax, *r);
}

// Lays out the frame as parameters, then Result, then locals: with two parameters, a function's
// Result is slot 2 and its first local slot 3.
void TZorChecker::RoutineBody(const TZorRoutineSyntax& syntax, TZorRoutine& r)
{
    // Nested routines are checked in the middle of the outer one's declarations, so routine_ must
    // be put back for the slots of the outer locals that follow.
    TZorRoutine* outer = routine_;
    routine_ = &r;
    inMain_ = false;
    r.FrameSize = 0;
    r.Aggregates.clear();
    PushScope();
    for (size_t i = 0; i < r.Params.size(); ++i) {
        const TZorParamInfo& p = r.Params[i];
        TZorSymbol& s = Declare(p.Name, syntax.Pos, TZorSymKind::Var);
        s.Type = p.Type;
        s.Global = false;
        // Taken directly and not through NewSlot, which would list array and record parameters
        // among Aggregates.
        s.Slot = r.FrameSize++;
        s.ByRef = p.ByRef();
        s.ReadOnly = p.Mode == TZorParamMode::Const;
    }
    if (r.Result != T.Void) {
        r.ResultSlot = NewSlot(r.Result, false);
        TZorSymbol& s = Declare("Result", syntax.Pos, TZorSymKind::Var);
        s.Type = r.Result;
        s.Global = false;
        s.Slot = r.ResultSlot;
    }
    r.Defined = true;  // a recursive call inside the body is a call of r
    Declarations(syntax.Locals, false);
    r.Body = Stmt(*syntax.Body);
    PopScope();
    routine_ = outer;
    // True again after a top-level routine, still false after a nested one, whose outer routine is
    // not the main one.
    inMain_ = outer == p_.Routines[0].get();
}

// On false, messages holds the error and program whatever was built before it, which is
// incomplete. Hints can be present in either case.
bool ZorCheck(const TZorProgramAst& ast, const TZorRegistry& registry, const TZorFolder& folder,
              TZorProgram& program, std::vector<TZorCheckMessage>& messages)
{
    try {
        TZorChecker(registry, folder, program, messages).Program(ast);
        return true;
    } catch (const TZorCheckAbort&) {
        return false;
    }
}
