// The checker's statements.
#include <algorithm>
#include <set>

#include "base/SameText.h"
#include "zor/ZorCheckerImpl.h"

// Dispatches on the statement kind and recurses through the methods below for nested statements,
// so one call checks a whole subtree. The nodes it returns carry no type.
TZorNode* TZorChecker::Stmt(const TZorStmt& s)
{
    switch (s.Kind) {
    case TZorStmtKind::Empty: return Make(TZorOp::SEmpty, s.Pos, nullptr);
    case TZorStmtKind::Compound: return Block(s.Body, s.Pos);
    case TZorStmtKind::Assign: return Assign(s);
    case TZorStmtKind::Call: return CallStmt(s);
    case TZorStmtKind::If: {
        TZorNode* n = Make(TZorOp::SIf, s.Pos, nullptr, Condition(*s.A), Stmt(*s.Then));
        if (s.Else) n->C = Stmt(*s.Else);
        return n;
    }
    case TZorStmtKind::Case: return Case(s);
    case TZorStmtKind::For: return For(s);
    case TZorStmtKind::While: {
        TZorNode* cond = Condition(*s.A);
        // The loop count is raised only while the body is checked. CallStmt reads it to decide
        // whether Break and Continue may stand there.
        ++loops_;
        TZorNode* body = Stmt(*s.Then);
        --loops_;
        return Make(TZorOp::SWhile, s.Pos, nullptr, cond, body);
    }
    case TZorStmtKind::Repeat: {
        ++loops_;
        TZorNode* body = Block(s.Body, s.Pos);
        --loops_;
        // The condition is checked after the body, in source order, and the node takes the
        // position of the statement's end. The body's list then moves into this node, as SRepeat
        // holds its statements itself.
        TZorNode* n = Make(TZorOp::SRepeat, s.EndPos, nullptr, Condition(*s.A));
        n->List = std::move(body->List);
        return n;
    }
    case TZorStmtKind::Try: return Try(s);
    case TZorStmtKind::Raise: return Raise(s);
    case TZorStmtKind::With: return With(s);
    }
    // Fail is declared noreturn, so no return value is needed after the switch.
    Fail(s.Pos, "Statement expected");
}

TZorNode* TZorChecker::Block(const TZorStmtList& list, int pos)
{
    TZorNode* n = Make(TZorOp::SBlock, pos, nullptr);
    for (const TZorStmtPtr& s : list) {
        TZorNode* k = Stmt(*s);
        // Empty statements are checked but not kept, so stray semicolons add nothing to the list
        // that is run.
        if (k->Op != TZorOp::SEmpty) n->List.push_back(k);
    }
    return n;
}

TZorNode* TZorChecker::Assign(const TZorStmt& s)
{
    const TZorExpr& target = *s.A;
    TZorNode* t = nullptr;
    if (target.Kind == TZorExprKind::Name) {
        TZorSymbol* sym = Find(target.Text);
        // Inside a function its own name on the left means the result variable, so this case must
        // be caught before Expr sees the name. Procedures have ResultSlot -1 and take the ordinary
        // path.
        if (sym && sym->Kind == TZorSymKind::Routine && sym->Routine == routine_ && routine_->ResultSlot >= 0) {
            t = Make(TZorOp::Local, target.Pos, routine_->Result);
            t->I = routine_->ResultSlot;
            t->Assignable = true;
        }
    }
    if (!t) t = Expr(target);
    // Expr always yields a read of the property. Here that read is rebuilt as a write: the setter
    // comes from Ref2, null when read-only, and the object and index arguments are taken over from
    // the getter node.
    if (t->Op == TZorOp::PropGet) {
        const auto* set = static_cast<const TZorNativeBinding*>(t->Ref2);
        const std::string& name = static_cast<const TZorNativeBinding*>(t->Ref)->Name;
        if (!set) Fail(ZorStartPos(target), "Property '" + name + "' is read-only");
        TZorNode* value = t->Type->Kind == TZorTypeKind::Event ? EventValue(*s.B, t->Type, name) : Typed(*s.B, t->Type);
        TZorNode* n = Make(TZorOp::SPropSet, s.Pos, nullptr, t->A, value);
        n->Ref = set;
        n->List = t->List;
        return n;
    }
    // A character has no cell of its own, so the string that holds it must be assignable. For s[2]
    // := 'x' the node gets A = s, B = 2 and C = 'x'.
    if (t->Op == TZorOp::StrChar) {
        if (!t->A->Assignable) Fail(target.Pos, "Left side cannot be assigned to");
        TZorNode* n = Make(TZorOp::SAssignChar, s.Pos, nullptr, t->A, t->B);
        n->C = Typed(*s.B, T.Char);
        return n;
    }
    if (!t->Assignable) Fail(target.Pos, "Left side cannot be assigned to");
    if (t->Type->Kind == TZorTypeKind::Event)
        return Make(TZorOp::SAssign, s.Pos, nullptr, t, EventValue(*s.B, t->Type, ZorTypeName(t->Type)));
    return Make(TZorOp::SAssign, s.Pos, nullptr, t, Typed(*s.B, t->Type));
}

TZorNode* TZorChecker::CallStmt(const TZorStmt& s)
{
    const TZorExpr& e = *s.A;
    // Finds the name in both Exit and Exit(5). Any other form of expression leaves it null and is
    // checked as an ordinary call.
    const TZorExpr* name = e.Kind == TZorExprKind::Name ? &e
                           : e.Kind == TZorExprKind::Call && e.A->Kind == TZorExprKind::Name ? e.A.get()
                                                                                            : nullptr;
    if (TZorSymbol* sym = name ? Find(name->Text) : nullptr; sym && sym->Kind == TZorSymKind::Flow) {
        const size_t argc = e.Kind == TZorExprKind::Call ? e.Args.size() : 0;
        if (SameText(sym->Name, "EXIT")) {
            TZorNode* n = Make(TZorOp::SExit, s.Pos, nullptr);
            if (argc > 1) Fail(e.Args[1]->Pos, "Too many actual parameters");
            if (argc == 1) {
                if (routine_->ResultSlot < 0) Fail(e.Args[0]->Pos, "Exit with a value is only allowed in functions");
                TZorNode* r = Make(TZorOp::Local, s.Pos, routine_->Result);
                r->I = routine_->ResultSlot;
                // Exit(5) carries an assignment of 5 to the result slot in A; a plain Exit leaves
                // A null.
                n->A = Make(TZorOp::SAssign, s.Pos, nullptr, r, Typed(*e.Args[0], routine_->Result));
            }
            return n;
        }
        if (argc) Fail(e.Args[0]->Pos, "Too many actual parameters");
        if (loops_ == 0) Fail(s.Pos, "BREAK or CONTINUE outside of loop");
        return Make(SameText(sym->Name, "BREAK") ? TZorOp::SBreak : TZorOp::SContinue, s.Pos, nullptr);
    }
    TZorNode* n = Expr(e);
    // Only calls may stand alone as statements. A variable, a property read or an operator
    // expression is refused, since its value would go nowhere.
    if (n->Op != TZorOp::Call && n->Op != TZorOp::Native && n->Op != TZorOp::Intrinsic)
        Fail(e.Pos, "Statement expected, but expression of type '" + ZorTypeName(n->Type) + "' found");
    return Make(TZorOp::SExpr, s.Pos, nullptr, n);
}

TZorNode* TZorChecker::Case(const TZorStmt& s)
{
    TZorNode* sel = Expr(*s.A);
    const TZorType* st = sel->Type;
    const bool text = st->Kind == TZorTypeKind::String;
    if (!st->IsOrdinal() && !text) Fail(s.A->Pos, "Ordinal type required");
    TZorNode* n = Make(TZorOp::SCase, s.Pos, nullptr, sel);
    // Holds the labels accepted so far as inclusive low and high pairs, across all arms; string
    // labels go into seenText instead.
    std::vector<std::pair<int64_t, int64_t>> seen;
    std::set<std::string> seenText;
    auto label = [&](const TZorExpr& x) {
        TZorNode* v = RequireConst(Coerce(Expr(x), text ? T.String : st->Kind == TZorTypeKind::Integer ? T.Int64 : st, x.Pos), x.Pos);
        return v;
    };
    for (const TZorCaseArm& arm : s.Arms) {
        TZorNode* a = Make(TZorOp::CaseArm, arm.Body ? arm.Body->Pos : s.Pos, nullptr);
        for (const auto& [lo, hi] : arm.Labels) {
            TZorNode* l = label(*lo);
            if (text) {
                if (hi) Fail(hi->Pos, "Ordinal type required");
                if (!seenText.insert(ZorStr(l->K)).second) Fail(lo->Pos, "Duplicate case label");
                a->List.push_back(l);
                continue;
            }
            // A single label counts as a range of one value, so the checks below need no separate
            // case.
            TZorNode* h = hi ? label(*hi) : l;
            if (h->I < l->I) Fail(lo->Pos, "Low bound exceeds high bound");
            // Two inclusive ranges overlap when each starts no later than the other ends. After
            // 1..5, the label 5..8 fails because 5 <= 5 and 8 >= 1, while 6 passes because 6 <= 5
            // is false.
            for (const auto& [a0, b0] : seen)
                if (l->I <= b0 && h->I >= a0) Fail(lo->Pos, "Duplicate case label");
            seen.emplace_back(l->I, h->I);
            a->List.push_back(hi ? Make(TZorOp::Range, lo->Pos, st, l, h) : l);
        }
        a->B = Stmt(*arm.Body);
        n->List.push_back(a);
    }
    // The flag, not the list, decides: an else part without statements still gives C an empty
    // block.
    if (s.HasCaseElse) n->C = Block(s.CaseElse, s.Pos);
    return n;
}

TZorNode* TZorChecker::For(const TZorStmt& s)
{
    TZorNode* v = Expr(*s.A);
    // Fields, elements, by-reference parameters and properties have other node kinds and are
    // refused, as are locals and globals that are not assignable.
    if ((v->Op != TZorOp::Local && v->Op != TZorOp::Global) || !v->Assignable)
        Fail(s.A->Pos, "For loop control variable must be a simple variable");
    if (!v->Type->IsOrdinal()) Fail(s.A->Pos, "Ordinal type required");
    // Integer bounds are typed as Int64 so that they are not narrowed to the variable's type;
    // other ordinals need bounds of the variable's own type.
    const TZorType* bound = v->Type->Kind == TZorTypeKind::Integer ? T.Int64 : v->Type;
    TZorNode* from = Typed(*s.B, bound);
    TZorNode* to = Typed(*s.C, bound);
    ++loops_;
    TZorNode* body = Stmt(*s.Then);
    --loops_;
    TZorNode* n = Make(TZorOp::SFor, s.Pos, nullptr, v, from);
    n->C = to;
    n->D = body;
    n->I = s.Down ? 1 : 0;
    return n;
}

TZorNode* TZorChecker::Try(const TZorStmt& s)
{
    TZorNode* body = Block(s.Body, s.Pos);
    if (s.HasFinally) return Make(TZorOp::STryFinally, s.Pos, nullptr, body, Block(s.Finally, s.Pos));
    TZorNode* n = Make(TZorOp::STryExcept, s.Pos, nullptr, body);
    // Raised only after the try body has been checked, so a bare raise there needs an enclosing
    // handler. It stays raised through the handlers and the else part.
    ++handlers_;
    for (const TZorExceptHandler& h : s.Handlers) {
        TZorSymbol* c = Find(h.ClassName);
        const TZorClass* base = ExceptionClass();
        if (!c || c->Kind != TZorSymKind::Type || c->Type->Kind != TZorTypeKind::Class || !base ||
            !c->Type->Class->InheritsFrom(base))
            Fail(h.ClassPos, "Exception class expected: '" + h.ClassName + "'");
        TZorNode* handler = Make(TZorOp::Handler, h.ClassPos, nullptr);
        handler->Ref = c->Type->Class;
        handler->I = -1;
        // Each handler has its own scope, so its variable is visible in that body only and several
        // handlers can use the same name. The slot is local even in the main program.
        PushScope();
        if (!h.VarName.empty()) {
            TZorSymbol& e = Declare(h.VarName, h.VarPos, TZorSymKind::Var);
            e.Type = c->Type;
            e.Global = false;
            e.Slot = NewSlot(c->Type, false);
            handler->I = e.Slot;
        }
        handler->A = Stmt(*h.Body);
        PopScope();
        n->List.push_back(handler);
    }
    // Without handlers B is the plain except part; with them it is the else part, which may be an
    // empty block.
    n->B = Block(s.Handlers.empty() ? s.Except : s.ExceptElse, s.EndPos);
    --handlers_;
    return n;
}

TZorNode* TZorChecker::Raise(const TZorStmt& s)
{
    if (!s.A) {
        if (handlers_ == 0) Fail(s.Pos, "Re-raising an exception is only allowed in exception handlers");
        return Make(TZorOp::SReRaise, s.Pos, nullptr);
    }
    TZorNode* e = Expr(*s.A);
    const TZorClass* base = ExceptionClass();
    if (e->Type->Kind != TZorTypeKind::Class || !base || !e->Type->Class->InheritsFrom(base))
        Fail(s.A->Pos, "Exception object expected");
    return Make(TZorOp::SRaise, s.Pos, nullptr, e);
}

TZorNode* TZorChecker::With(const TZorStmt& s)
{
    TZorNode* block = Make(TZorOp::SBlock, s.Pos, nullptr);
    // Remembers how many enclosing entries withs_ holds, so that only those added here are dropped
    // at the end.
    const size_t outer = withs_.size();
    for (const TZorExprPtr& e : s.Withs) {
        TZorNode* base = Expr(*e);
        const TZorTypeKind k = base->Type->Kind;
        if (k != TZorTypeKind::Record && k != TZorTypeKind::Class) Fail(e->Pos, "Record, object or class type required");
        // An assignable base is used as it stands. Anything else would be evaluated again for each
        // member the body names, so its value is first stored by an assignment placed ahead of the
        // body.
        if (!base->Assignable) {
            // Made once (a new object, a function's record): kept in a variable of its own.
            TZorNode* temp = Make(TZorOp::Local, e->Pos, base->Type);
            temp->I = NewSlot(base->Type, false);
            temp->Assignable = true;
            block->List.push_back(Make(TZorOp::SAssign, e->Pos, nullptr, temp, base));
            base = temp;
        }
        // Pushed before the next item is checked, so in "with a, b do" the name b may be a member
        // of a.
        withs_.push_back(base);
    }
    TZorNode* body = Stmt(*s.Then);
    withs_.resize(outer);
    block->List.push_back(body);
    return block;
}
