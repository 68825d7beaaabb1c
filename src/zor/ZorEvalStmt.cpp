// Execution of statements. Each statement first passes the line hook; loops
// pass it on every round, so a Stop reaches even an empty endless loop.
#include "zor/ZorEval.h"

namespace {

TZorFlow BlockX(const TZorNode& n, TZorFrame& f)
{
    // A block does not call the line hook itself, as its statements do. The first flow other than
    // Normal ends the block and goes up unchanged, which is how Break, Continue and Exit travel
    // through nested blocks to the loop or routine that acts on them.
    for (const TZorNode* s : n.List) {
        const TZorFlow flow = s->EX(*s, f);
        if (flow != TZorFlow::Normal) return flow;
    }
    return TZorFlow::Normal;
}

TZorFlow EmptyX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    return TZorFlow::Normal;
}

TZorFlow ExprX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    // The result is not used, but it needs a place that holds any reference until the statement
    // ends.
    TZorValue drop;
    n.A->EV(*n.A, f, drop);
    return TZorFlow::Normal;
}

// Assignments to plain variables, the bulk of numeric loops.
template <bool Global>
TZorFlow AssignVarI(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    // The value is computed before the slot is touched, so the right side still sees the old
    // value, as in i := i + 1. Slot numbers are in n.A->I.
    const int64_t v = n.B->EI(*n.B, f);
    (Global ? f.G : f.L)[n.A->I].I = v;
    return TZorFlow::Normal;
}
template <bool Global>
TZorFlow AssignVarF(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    const long double v = n.B->EF(*n.B, f);
    (Global ? f.G : f.L)[n.A->I].F = v;
    return TZorFlow::Normal;
}

TZorFlow AssignI(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    // The right side comes first here and in the other assignments: it may call code that resizes
    // an array, and a cell address taken earlier could then dangle. The keep pointer holds the
    // container alive while the cell is written.
    const int64_t v = n.B->EI(*n.B, f);
    TZorPtr<TZorHeap> keep;
    n.A->ER(*n.A, f, keep)->I = v;
    return TZorFlow::Normal;
}
TZorFlow AssignF(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    const long double v = n.B->EF(*n.B, f);
    TZorPtr<TZorHeap> keep;
    n.A->ER(*n.A, f, keep)->F = v;
    return TZorFlow::Normal;
}
TZorFlow AssignV(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    TZorValue v;
    n.B->EV(*n.B, f, v);
    TZorPtr<TZorHeap> keep;
    TZorValue* cell = n.A->ER(*n.A, f, keep);
    // Records and static arrays have value semantics, so they go through ZorAssignInto with their
    // type; for other types the cell just takes the new value.
    if (n.A->Type->IsValueAggregate()) ZorAssignInto(*cell, v, n.A->Type);
    else *cell = v;
    return TZorFlow::Normal;
}

TZorFlow AssignCharX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    const char c = static_cast<char>(n.C->EI(*n.C, f));
    const int64_t i = n.B->EI(*n.B, f);
    TZorPtr<TZorHeap> keep;
    TZorValue* cell = n.A->ER(*n.A, f, keep);
    const size_t len = ZorStr(*cell).size();
    // Indexes start at 1, so "abc" accepts 1 to 3. An empty string has no valid index, so this
    // check must also come before cell->P is used below.
    if (i < 1 || i > static_cast<int64_t>(len)) ZorThrow(TZorErrorCode::OutOfRange, "index " + std::to_string(i));
    if (cell->P->Refs > 1) ZorSetStr(*cell, ZorStr(*cell));  // copy before the change
    static_cast<TZorStrObj*>(cell->P.get())->S[static_cast<size_t>(i - 1)] = c;
    return TZorFlow::Normal;
}

TZorFlow IfX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    if (n.A->EI(*n.A, f)) return n.B->EX(*n.B, f);
    return n.C ? n.C->EX(*n.C, f) : TZorFlow::Normal;
}

// The first arm with a matching label runs, and there is no falling through to the next. Arms are
// nodes whose List holds the labels and whose B is the body. Without a match the else part in C
// runs, if there is one.
TZorFlow CaseX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    if (n.A->Type->Kind == TZorTypeKind::String) {
        TZorValue s;
        n.A->EV(*n.A, f, s);
        for (const TZorNode* arm : n.List)
            for (const TZorNode* l : arm->List)
                if (ZorStr(l->K) == ZorStr(s)) return arm->B->EX(*arm->B, f);
    } else {
        const int64_t v = n.A->EI(*n.A, f);
        for (const TZorNode* arm : n.List)
            for (const TZorNode* l : arm->List)
                if (l->Op == TZorOp::Range ? (v >= l->A->I && v <= l->B->I) : v == l->I) return arm->B->EX(*arm->B, f);
    }
    return n.C ? n.C->EX(*n.C, f) : TZorFlow::Normal;
}

// Both bounds are evaluated once, before the first round, and the variable is not written if there
// are no rounds. The count runs in the local i, so a body that changes the variable does not alter
// the number of rounds.
TZorFlow ForX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    TZorValue& cell = n.A->Op == TZorOp::Global ? f.G[n.A->I] : f.L[n.A->I];
    const int64_t from = n.B->EI(*n.B, f);
    const int64_t to = n.C->EI(*n.C, f);
    const TZorType* t = n.A->Type;
    const bool plain = t->Kind == TZorTypeKind::Integer && (t->Bits == 64 || (t->Bits == 32 && !t->Unsigned));
    const TZorNode& body = *n.D;
    const bool down = n.I != 0;
    // An empty body has no statement of its own to pass the hook.
    const bool idle = body.Op == TZorOp::SBlock && body.List.empty();
    if (down ? from < to : from > to) return TZorFlow::Normal;
    for (int64_t i = from;; down ? --i : ++i) {
        if (idle) ZorLine(n, f);
        // Types other than the plain signed 32-bit and 64-bit integers go through ZorWrap, so that
        // the cell holds a value in the form of its type.
        cell.I = plain ? i : ZorWrap(t, i);
        const TZorFlow flow = body.EX(body, f);
        if (flow == TZorFlow::Break) break;
        if (flow == TZorFlow::Exit) return flow;
        // The end is tested before the step, so i never passes the bound and cannot overflow even
        // if it is the highest Int64. For 1 to 3 the loop stops with i at 3, and the variable
        // keeps 3.
        if (i == to) break;
    }
    return TZorFlow::Normal;
}

// The hook runs before each test of the condition. Break is used up here and becomes Normal, Exit
// goes on to the caller, and Continue needs no case because the next test follows anyway.
TZorFlow WhileX(const TZorNode& n, TZorFrame& f)
{
    for (;;) {
        ZorLine(n, f);
        if (!n.A->EI(*n.A, f)) return TZorFlow::Normal;
        const TZorFlow flow = n.B->EX(*n.B, f);
        if (flow == TZorFlow::Break) return TZorFlow::Normal;
        if (flow == TZorFlow::Exit) return flow;
    }
}

TZorFlow RepeatX(const TZorNode& n, TZorFrame& f)
{
    for (;;) {
        // The body is this node's own List, so BlockX can run it directly. Continue ends the block
        // early and still reaches the condition, which ends the loop when it is true.
        const TZorFlow flow = BlockX(n, f);
        if (flow == TZorFlow::Break) return TZorFlow::Normal;
        if (flow == TZorFlow::Exit) return flow;
        ZorLine(n, f);
        if (n.A->EI(*n.A, f)) return TZorFlow::Normal;
    }
}

// While a handler runs, its exception is the one "raise;" and
// GetExceptionMessage mean.
struct THandling {
    THandling(TZorExec& x, TZorError e) : x_(x) { x_.Handling.push_back(std::move(e)); }
    ~THandling() { x_.Handling.pop_back(); }
    TZorExec& x_;
};

// Runs the except part for a caught error. With no class handlers, B is the whole except block;
// otherwise B is the else part, used when no handler matches.
TZorFlow Handle(const TZorNode& n, TZorFrame& f, TZorError error)
{
    TZorExec& x = *f.X;
    THandling handling(x, std::move(error));
    TZorError& e = x.Handling.back();
    if (n.List.empty()) return n.B->EX(*n.B, f);
    TZorObject* obj = ZorExceptionObject(e, *x.Registry);
    for (const TZorNode* h : n.List) {
        // Handlers are tried in order and the first whose class is the exception's class or an
        // ancestor wins, so a general class listed first hides later ones.
        if (!obj->Class->InheritsFrom(static_cast<const TZorClass*>(h->Ref))) continue;
        // A handler that names its exception has a local slot here; a negative value means that it
        // has none.
        if (h->I >= 0) {
            f.L[h->I] = TZorValue();
            f.L[h->I].P = e.Object;
        }
        return h->A->EX(*h->A, f);
    }
    if (!n.B->List.empty()) return n.B->EX(*n.B, f);
    // Without a match and with no statements in the else part, the error goes on to the next
    // enclosing try. The thrown copy outlives the entry that THandling removes.
    throw TZorError(e);
}

TZorFlow TryExceptX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    TZorExec& x = *f.X;
    // An exception skips the code that would bring these back on a normal return from inner calls,
    // so they are saved to be restored by hand.
    const int depth = x.Depth, proc = x.CurProc;
    TZorError error;
    try {
        return n.A->EX(*n.A, f);
    } catch (TZorError& e) {
        // A Stop must end the script, so no except block may catch it.
        if (e.Code == TZorErrorCode::Stopped) throw;
        // The place is recorded before Depth and CurProc are reset, while they still describe
        // where the error arose.
        ZorPlaceError(e, x);
        error = std::move(e);
    } catch (const std::exception& e) {
        error = ZorErrorOf(e);
        ZorPlaceError(error, x);
    }
    x.Depth = depth;
    x.CurProc = proc;
    // The handler runs after the C++ catch has ended and the state is restored, so an error it
    // raises leaves this try like any new error.
    return Handle(n, f, std::move(error));
}

// The finally part runs once on each way out: after a normal end, Break, Continue or Exit, after a
// script error including a Stop, and after any other C++ exception. If it throws itself, its error
// replaces the first one.
TZorFlow TryFinallyX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    TZorExec& x = *f.X;
    const int depth = x.Depth, proc = x.CurProc;
    TZorFlow flow;
    try {
        flow = n.A->EX(*n.A, f);
    } catch (TZorError& e) {
        ZorPlaceError(e, x);
        x.Depth = depth;
        x.CurProc = proc;
        n.B->EX(*n.B, f);
        throw;
    } catch (...) {
        x.Depth = depth;
        x.CurProc = proc;
        n.B->EX(*n.B, f);
        throw;
    }
    const TZorFlow last = n.B->EX(*n.B, f);
    // A Break, Continue or Exit in the finally part overrides the outcome of the try part;
    // otherwise an Exit from the try part goes on after the cleanup.
    return last != TZorFlow::Normal ? last : flow;
}

TZorFlow RaiseX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    TZorValue v;
    n.A->EV(*n.A, f, v);
    auto* o = static_cast<TZorObject*>(v.P.get());
    if (!o) ZorThrow(TZorErrorCode::NullPointer);
    TZorError e;
    e.Code = TZorErrorCode::Custom;
    const auto* ex = dynamic_cast<const TZorExceptionObj*>(o);
    // Only exception objects carry a message; any other object is reported by its class name.
    e.Param = ex ? ex->Message : o->Class->Name;
    // The error shares ownership of the object, which therefore survives v and reaches the
    // handler.
    e.Object = v.P;
    throw e;
}

TZorFlow ReRaiseX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    // Needs an entry in Handling, so it is valid only while a handler runs. It throws a copy
    // because that entry is removed on the way out.
    throw TZorError(f.X->Handling.back());
}

TZorFlow ExitX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    // The optional child is a statement that runs before leaving, and its own flow is ignored.
    if (n.A) n.A->EX(*n.A, f);
    return TZorFlow::Exit;
}

TZorFlow BreakX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    return TZorFlow::Break;
}

TZorFlow ContinueX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    return TZorFlow::Continue;
}

// Case arms and handlers are read by CaseX and Handle and never run as statements; this only gives
// their nodes a valid EX.
TZorFlow NotRun(const TZorNode&, TZorFrame&) { return TZorFlow::Normal; }

}  // namespace

bool ZorLinkStmt(TZorNode& n)
{
    switch (n.Op) {
    case TZorOp::SBlock: n.EX = BlockX; return true;
    case TZorOp::SEmpty: n.EX = EmptyX; return true;
    case TZorOp::SExpr: n.EX = ExprX; return true;
    case TZorOp::SAssign: {
        // The value class of the target selects the evaluator. Global and local variables are
        // written by slot, while fields, elements and reference parameters go through ER. Strings,
        // variants and aggregates all use AssignV.
        const TZorValueClass c = ZorValueClass(n.A->Type);
        const bool global = n.A->Op == TZorOp::Global, local = n.A->Op == TZorOp::Local;
        if (c == TZorValueClass::I) n.EX = global ? AssignVarI<true> : local ? AssignVarI<false> : AssignI;
        else if (c == TZorValueClass::F) n.EX = global ? AssignVarF<true> : local ? AssignVarF<false> : AssignF;
        else n.EX = AssignV;
        return true;
    }
    case TZorOp::SAssignChar: n.EX = AssignCharX; return true;
    case TZorOp::SIf: n.EX = IfX; return true;
    case TZorOp::SCase: n.EX = CaseX; return true;
    case TZorOp::SFor: n.EX = ForX; return true;
    case TZorOp::SWhile: n.EX = WhileX; return true;
    case TZorOp::SRepeat: n.EX = RepeatX; return true;
    case TZorOp::STryExcept: n.EX = TryExceptX; return true;
    case TZorOp::STryFinally: n.EX = TryFinallyX; return true;
    case TZorOp::SRaise: n.EX = RaiseX; return true;
    case TZorOp::SReRaise: n.EX = ReRaiseX; return true;
    case TZorOp::SExit: n.EX = ExitX; return true;
    case TZorOp::SBreak: n.EX = BreakX; return true;
    case TZorOp::SContinue: n.EX = ContinueX; return true;
    case TZorOp::CaseArm:
    case TZorOp::Handler: n.EX = NotRun; return true;
    default: return false;
    }
}
