// Evaluation of calls: routines of the macro, host routines, methods and
// properties, and the built-in routines.
#include <algorithm>
#include <cstddef>

#include "zor/ZorEval.h"

namespace {

template <TZorEvalV V>
int64_t AsI(const TZorNode& n, TZorFrame& f)
{
    TZorValue out;
    V(n, f, out);
    return out.I;
}
// The same for float nodes, reading F.
template <TZorEvalV V>
long double AsF(const TZorNode& n, TZorFrame& f)
{
    TZorValue out;
    V(n, f, out);
    return out.F;
}

// Calls of the macro recurse on the native stack, so this must run before each new frame. It
// limits both the bytes used since Run set StackBase, on a stack that grows downward, and the
// number of nested calls. Going past either one becomes an error of the macro and not a crash of
// the host.
void CheckStack(const TZorExec& x)
{
    const char probe = 0;
    if (x.StackBase - &probe > static_cast<std::ptrdiff_t>(x.StackBudget) || x.Depth >= ZorMaxCallDepth)
        ZorThrow(TZorErrorCode::StackOverflow);
}

// Runs the body of r on its locals L (parameters in place), with the
// routine's number and place restored afterwards; errors get their place.
void RunBody(const TZorRoutine& r, TZorValue* L, TZorExec& x)
{
    for (const auto& [slot, type] : r.Aggregates) L[slot] = ZorDefault(type);
    TZorFrame inner{L, x.Globals.data(), &x};
    const int savedProc = x.CurProc, savedPos = x.CurPos;
    ++x.Depth;
    x.CurProc = r.Number;
    try {
        r.Body->EX(*r.Body, inner);
    } catch (TZorError& e) {
        // The error is placed while CurProc still names this routine. Depth and CurProc then go
        // back before the rethrow, because a try/except further out may catch the error and go on
        // running.
        ZorPlaceError(e, x);
        --x.Depth;
        x.CurProc = savedProc;
        throw;
    } catch (const std::exception& e) {
        TZorError z = ZorErrorOf(e);
        ZorPlaceError(z, x);
        --x.Depth;
        x.CurProc = savedProc;
        throw z;
    }
    --x.Depth;
    x.CurProc = savedProc;
    x.CurPos = savedPos;
}

// Locals of a routine: on the stack for small frames.
class TLocals {
public:
    // A frame of 8 values uses small_, one of 9 goes to the heap. The vector is sized once, so
    // pointers to its cells hold as long as the object does.
    explicit TLocals(const TZorRoutine& r)
    {
        if (static_cast<size_t>(r.FrameSize) > Small) {
            big_.resize(static_cast<size_t>(r.FrameSize));
            data_ = big_.data();
        }
    }
    TZorValue* data() { return data_; }

private:
    static constexpr size_t Small = 8;
    TZorValue small_[Small];
    std::vector<TZorValue> big_;
    // Points into the object itself, so a copied TLocals would work on the locals of the original.
    TZorValue* data_ = small_;
};

// Arguments are evaluated in the caller's frame f, straight into the first slots of the new frame,
// which is where the body finds its parameters. A routine without a result slot leaves out
// untouched.
void CallV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    const TZorRoutine& r = *static_cast<const TZorRoutine*>(n.Ref);
    TZorExec& x = *f.X;
    CheckStack(x);
    TLocals locals(r);
    TZorValue* L = locals.data();
    for (size_t i = 0; i < r.Params.size(); ++i) {
        const TZorNode& a = *n.List[i];
        // The keep pointer goes into the P of the same slot, so the block that holds the caller's
        // variable lives as long as the callee's frame.
        if (r.Params[i].ByRef()) L[i].R = a.ER(a, f, L[i].P);
        else a.EV(a, f, L[i]);
    }
    RunBody(r, L, x);
    if (r.ResultSlot >= 0) out = std::move(L[r.ResultSlot]);
}

// @Proc: the handler, tied to the run that makes it.
void HandlerRefV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    out = TZorValue();
    // The handler holds the link and not the run itself. Run clears Link->Exec at its end, so a
    // handler the host still keeps is then refused by ZorFireEvent.
    out.P = TZorPtr<TZorHeap>(new TZorHandlerObj(static_cast<const TZorRoutine*>(n.Ref), f.X->Link));
}

// A null node means a routine without Self. Otherwise hold keeps the object alive, so it must
// outlive the use of the returned pointer. Nil and freed objects are errors here, before host code
// sees them.
TZorObject* SelfOf(const TZorNode* n, TZorFrame& f, TZorValue& hold)
{
    if (!n) return nullptr;
    n->EV(*n, f, hold);
    auto* o = static_cast<TZorObject*>(hold.P.get());
    if (!o) ZorThrow(TZorErrorCode::NullPointer);
    if (o->Freed) ZorThrow(TZorErrorCode::ObjectFreed);
    return o;
}

// Calls a host routine with the arguments of list (and value last, for a setter).
void Invoke(const TZorNativeBinding& b, TZorObject* self, const std::vector<TZorNode*>& list, const TZorNode* value,
            TZorFrame& f, TZorValue& out)
{
    // The value of a setter counts as one more parameter. With one index in list, count is 2, and
    // i = 1 takes the value and checks it against Params[1].
    const size_t count = list.size() + (value ? 1 : 0);
    std::vector<TZorValue> vals(count);
    // Holds the blocks behind by-reference arguments until the host routine has returned.
    std::vector<TZorPtr<TZorHeap>> keeps(count);
    std::vector<TZorValue*> ptrs(count);
    for (size_t i = 0; i < count; ++i) {
        const TZorNode& a = i < list.size() ? *list[i] : *value;
        if (b.Params[i].ByRef()) {
            ptrs[i] = a.ER(a, f, keeps[i]);
        } else {
            a.EV(a, f, vals[i]);
            ptrs[i] = &vals[i];
        }
    }
    out = TZorValue();
    TZorCall call(ptrs.data(), static_cast<int>(count), out, self, b.Class);
    try {
        (*b.Fn)(call);
    } catch (TZorError&) {
        throw;
    } catch (const std::exception& e) {
        // Standard exceptions of the host become macro errors, so they carry a code and a text
        // like the engine's own.
        throw ZorErrorOf(e);
    }
    // An event handler that failed while the host routine ran (a modal form).
    if (f.X->HasPending) f.X->ThrowPending();
    // Tested after the pending error, so a constructor that came back empty because a handler
    // failed reports the handler's error.
    if (b.Constructor && !out.P) ZorThrow(TZorErrorCode::HostError, "Constructor " + b.Name + " made no object");
}

// Self is evaluated before the arguments. Property reads take this path too, with any indexes in
// List.
void NativeV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    TZorValue hold;
    TZorObject* self = SelfOf(n.A, f, hold);
    Invoke(*static_cast<const TZorNativeBinding*>(n.Ref), self, n.List, nullptr, f, out);
}

// A setter runs as a statement, so whatever the host routine leaves in out is dropped.
TZorFlow PropSetX(const TZorNode& n, TZorFrame& f)
{
    ZorLine(n, f);
    TZorValue hold, out;
    TZorObject* self = SelfOf(n.A, f, hold);
    Invoke(*static_cast<const TZorNativeBinding*>(n.Ref), self, n.List, n.B, f, out);
    return TZorFlow::Normal;
}

// built-in routines
int64_t ArgI(const TZorNode& n, size_t i, TZorFrame& f) { return n.List[i]->EI(*n.List[i], f); }
long double ArgF(const TZorNode& n, size_t i, TZorFrame& f) { return n.List[i]->EF(*n.List[i], f); }
TZorValue ArgV(const TZorNode& n, size_t i, TZorFrame& f)
{
    TZorValue v;
    n.List[i]->EV(*n.List[i], f, v);
    return v;
}
// Works only on an argument that has a variable behind it. keep must live as long as the returned
// cell is used.
TZorValue* ArgRef(const TZorNode& n, size_t i, TZorFrame& f, TZorPtr<TZorHeap>& keep)
{
    return n.List[i]->ER(*n.List[i], f, keep);
}
bool IntClass(const TZorNode& n) { return n.Type->Kind == TZorTypeKind::Integer; }

// An array without a block is the empty array.
int64_t Length(const TZorValue& v, const TZorType* t)
{
    if (t->Kind == TZorTypeKind::String) return static_cast<int64_t>(ZorStr(v).size());
    return v.P ? static_cast<int64_t>(ZorArr(v)->Items.size()) : 0;
}

// Growing [1, 2, 3] to 5 keeps copies of the three and adds two default elements; shrinking it to
// 1 keeps the first. Length 0 stores no block at all.
void SetLength(const TZorNode& n, TZorFrame& f)
{
    TZorPtr<TZorHeap> keep;
    TZorValue* cell = ArgRef(n, 0, f, keep);
    const int64_t len = ArgI(n, 1, f);
    const TZorType* t = n.List[0]->Type;
    if (len < 0) ZorThrow(TZorErrorCode::OutOfRange, "SetLength " + std::to_string(len));
    if (t->Kind == TZorTypeKind::String) {
        ZorCheckLength(static_cast<size_t>(len));
        std::string s = ZorStr(*cell);
        // New characters are spaces.
        s.resize(static_cast<size_t>(len), ' ');
        ZorSetStr(*cell, std::move(s));
        return;
    }
    // Checked before the reserve, so a huge length ends as a macro error and not as a huge
    // allocation.
    if (len > ZorMaxArrayLength) ZorThrow(TZorErrorCode::OutOfRange, "SetLength " + std::to_string(len));
    // Always a new block: references into the old one stay valid.
    auto* a = new TZorArrObj;
    // Owns the new block from the start, so an error while it is being filled frees it and leaves
    // the variable as it was.
    TZorValue fresh;
    fresh.P = TZorPtr<TZorHeap>(a);
    a->Items.reserve(static_cast<size_t>(len));
    const TZorArrObj* old = ZorArr(*cell);
    for (int64_t i = 0; i < len; ++i) {
        if (old && i < static_cast<int64_t>(old->Items.size())) a->Items.push_back(ZorClone(old->Items[static_cast<size_t>(i)], t->Elem));
        else a->Items.push_back(ZorDefault(t->Elem));
    }
    *cell = len ? fresh : TZorValue();
}

// Adds in unsigned arithmetic, where overflow is defined, and then wraps to the variable's type:
// an unsigned 8-bit 255 plus 1 gives 256 and is stored as 0. An enumeration that leaves its range
// throws before the cell is written.
void Step(const TZorNode& n, TZorFrame& f, int64_t sign)
{
    TZorPtr<TZorHeap> keep;
    TZorValue* cell = ArgRef(n, 0, f, keep);
    const int64_t by = ArgI(n, 1, f);
    cell->I = ZorWrap(n.List[0]->Type, static_cast<int64_t>(static_cast<uint64_t>(cell->I) + static_cast<uint64_t>(sign * by)));
}

// Trunc turns -2.7 into -2. Round follows the current rounding mode, by default to the even
// neighbour on a tie, so 2.5 gives 2 and 3.5 gives 4. The range test is written as a negation
// because a NaN fails both comparisons and must end in the error too.
int64_t ToInt(long double v, bool round)
{
    const long double r = round ? std::nearbyint(v) : std::trunc(v);
    if (!(r >= -9.2233720368547758e18L && r < 9.2233720368547758e18L)) ZorThrow(TZorErrorCode::InvalidOp);
    return static_cast<int64_t>(r);
}

// The index counts from 1: "hello", 2, 3 gives "ell". An index below 1 is moved to 1 without
// shortening the count, so 0, 2 gives "he". A count past the end stops at the end.
std::string CopyText(const std::string& s, int64_t index, int64_t count)
{
    if (index < 1) index = 1;
    if (count <= 0 || index > static_cast<int64_t>(s.size())) return {};
    return s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

// Each case evaluates its own arguments, because some need a value and others the variable itself.
// Cases that only change a variable leave out at its default.
void IntrinsicV(const TZorNode& n, TZorFrame& f, TZorValue& out)
{
    out = TZorValue();
    switch (static_cast<TZorIntrinsic>(n.I)) {
    case TZorIntrinsic::Length: out.I = Length(ArgV(n, 0, f), n.List[0]->Type); return;
    // An empty array gives -1, so a loop from 0 to High does not run.
    case TZorIntrinsic::High: out.I = Length(ArgV(n, 0, f), n.List[0]->Type) - 1; return;
    case TZorIntrinsic::Low: out.I = 0; return;
    case TZorIntrinsic::SetLength: SetLength(n, f); return;
    case TZorIntrinsic::Inc: Step(n, f, 1); return;
    case TZorIntrinsic::Dec: Step(n, f, -1); return;
    // Wraps like Step: a signed 8-bit 127 becomes 128 and then -128, while the last value of an
    // enumeration throws.
    case TZorIntrinsic::Succ: out.I = ZorWrap(n.Type, static_cast<int64_t>(static_cast<uint64_t>(ArgI(n, 0, f)) + 1)); return;
    case TZorIntrinsic::Pred: out.I = ZorWrap(n.Type, static_cast<int64_t>(static_cast<uint64_t>(ArgI(n, 0, f)) - 1)); return;
    case TZorIntrinsic::Ord: out.I = ArgI(n, 0, f); return;
    // Keeps the low byte, so 321 gives 65.
    case TZorIntrinsic::Chr: out.I = ArgI(n, 0, f) & 0xFF; return;
    case TZorIntrinsic::Odd: out.I = ArgI(n, 0, f) & 1; return;
    case TZorIntrinsic::Abs:
        if (IntClass(n)) {
            const int64_t v = ArgI(n, 0, f);
            // Negated as unsigned, because the lowest 64-bit value has no positive counterpart. A
            // signed 8-bit -128 becomes 128 and wraps back to -128.
            out.I = ZorWrap(n.Type, v < 0 ? static_cast<int64_t>(0 - static_cast<uint64_t>(v)) : v);
        } else {
            out.F = std::fabs(ArgF(n, 0, f));
        }
        return;
    case TZorIntrinsic::Sqr:
        if (IntClass(n)) {
            const uint64_t v = static_cast<uint64_t>(ArgI(n, 0, f));
            out.I = ZorWrap(n.Type, static_cast<int64_t>(v * v));
        } else {
            const long double v = ArgF(n, 0, f);
            // An infinity from a finite operand is an overflow error; an infinite operand passes
            // through.
            out.F = ZorCheckFloat(v * v, v, v);
        }
        return;
    case TZorIntrinsic::Trunc: out.I = ToInt(ArgF(n, 0, f), false); return;
    case TZorIntrinsic::Round: out.I = ToInt(ArgF(n, 0, f), true); return;
    // Tests only the pointer. Free does not clear the variable, so a freed object still counts as
    // assigned.
    case TZorIntrinsic::Assigned: out.I = ArgV(n, 0, f).P ? 1 : 0; return;
    case TZorIntrinsic::Copy: {
        const TZorValue src = ArgV(n, 0, f);
        const int64_t index = ArgI(n, 1, f), count = ArgI(n, 2, f);
        if (n.Type->Kind == TZorTypeKind::String) {
            ZorSetStr(out, CopyText(ZorStr(src), index, count));
            return;
        }
        const TZorArrObj* a = ZorArr(src);
        const int64_t len = a ? static_cast<int64_t>(a->Items.size()) : 0;
        // Arrays count from 0, unlike strings. For three elements, index 1 and count 5, from is 1
        // and n0 is cut to 2.
        const int64_t from = std::clamp<int64_t>(index, 0, len);
        const int64_t n0 = std::clamp<int64_t>(count, 0, len - from);
        if (n0 == 0) return;
        auto* c = new TZorArrObj;
        // Elements are cloned, so changing the copy does not reach the source.
        for (int64_t i = from; i < from + n0; ++i) c->Items.push_back(ZorClone(a->Items[static_cast<size_t>(i)], n.Type->Elem));
        out.P = TZorPtr<TZorHeap>(c);
        return;
    }
    case TZorIntrinsic::Delete: {
        TZorPtr<TZorHeap> keep;
        TZorValue* cell = ArgRef(n, 0, f, keep);
        const int64_t index = ArgI(n, 1, f), count = ArgI(n, 2, f);
        std::string s = ZorStr(*cell);
        // An index outside the text or a count below 1 changes nothing. Otherwise "hello", 2, 3
        // leaves "ho", and a count past the end removes the rest.
        if (index < 1 || index > static_cast<int64_t>(s.size()) || count <= 0) return;
        s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
        ZorSetStr(*cell, std::move(s));
        return;
    }
    case TZorIntrinsic::Insert: {
        const TZorValue src = ArgV(n, 0, f);
        TZorPtr<TZorHeap> keep;
        TZorValue* cell = ArgRef(n, 1, f, keep);
        std::string s = ZorStr(*cell);
        // A place outside the text moves to the nearest end: inserting "X" into "abc" at 9 uses 4
        // and gives "abcX".
        const int64_t index = std::clamp<int64_t>(ArgI(n, 2, f), 1, static_cast<int64_t>(s.size()) + 1);
        ZorCheckLength(s.size() + ZorStr(src).size());
        s.insert(static_cast<size_t>(index - 1), ZorStr(src));
        ZorSetStr(*cell, std::move(s));
        return;
    }
    case TZorIntrinsic::Include:
    case TZorIntrinsic::Exclude: {
        TZorPtr<TZorHeap> keep;
        TZorValue* cell = ArgRef(n, 0, f, keep);
        const int64_t v = ArgI(n, 1, f);
        // Sets have 256 bits, so an element outside 0 to 255 has no place in them.
        if (v < 0 || v > 255) ZorThrow(TZorErrorCode::OutOfRange, "set element " + std::to_string(v));
        std::bitset<256> bits = ZorSet(*cell);
        // Include sets the bit and Exclude clears it, on a copy that is then written back.
        bits.set(static_cast<size_t>(v), static_cast<TZorIntrinsic>(n.I) == TZorIntrinsic::Include);
        ZorSetSet(*cell, bits);
        return;
    }
    case TZorIntrinsic::Min:
    case TZorIntrinsic::Max: {
        const bool max = static_cast<TZorIntrinsic>(n.I) == TZorIntrinsic::Max;
        if (IntClass(n)) {
            const int64_t a = ArgI(n, 0, f), b = ArgI(n, 1, f);
            out.I = max ? std::max(a, b) : std::min(a, b);
        } else {
            const long double a = ArgF(n, 0, f), b = ArgF(n, 1, f);
            out.F = max ? (a < b ? b : a) : (b < a ? b : a);
        }
        return;
    }
    case TZorIntrinsic::ClassName: {
        TZorValue hold;
        // Gives the class of the object itself, whatever type the variable has. Nil or a freed
        // object is an error.
        ZorSetStr(out, SelfOf(n.List[0], f, hold)->Class->Name);
        return;
    }
    case TZorIntrinsic::Free: {
        // Free on nil does nothing, a second Free is an error. The object is only marked, since
        // other variables may still refer to it; the mark lets SelfOf report their later use.
        TZorValue hold = ArgV(n, 0, f);
        auto* o = static_cast<TZorObject*>(hold.P.get());
        if (!o) return;
        if (o->Freed) ZorThrow(TZorErrorCode::ObjectFreed);
        o->Destroy();
        o->Freed = true;
        return;
    }
    case TZorIntrinsic::GetExceptionMessage: {
        const TZorExec& x = *f.X;
        // The last entry is the error handled innermost. With no error being handled the result
        // stays at its default.
        if (!x.Handling.empty()) ZorSetStr(out, ZorErrorText(x.Handling.back().Code, x.Handling.back().Param));
        return;
    }
    }
}

}  // namespace

// Runs a handler from inside host code, such as a widget's event. No macro error or standard
// exception may leave through the host's frames, so it is stored with FailFromEvent, and Invoke or
// Run throws it again once the host has returned. Refused means that the handler's run is over.
TZorFireResult ZorFireEvent(const TZorHandlerObj& handler, TZorValue* const* args, int count)
{
    if (!handler.Live()) return TZorFireResult::Refused;
    TZorExec& x = *handler.Link->Exec;
    // A run that stops takes no more events.
    if (x.StopRequested) return TZorFireResult::Failed;
    const TZorRoutine& r = *handler.Routine;
    try {
        CheckStack(x);
        // Checked before the loop, which reads one argument for each parameter of the routine.
        if (static_cast<size_t>(count) != r.Params.size()) ZorThrow(TZorErrorCode::HostError, "event with a wrong parameter list");
        TLocals locals(r);
        TZorValue* L = locals.data();
        for (size_t i = 0; i < r.Params.size(); ++i) {
            // No block is kept here, so the caller's cell must stay valid until the handler
            // returns.
            if (r.Params[i].ByRef()) L[i].R = args[i];
            else L[i] = *args[i];
        }
        RunBody(r, L, x);
        return TZorFireResult::Ran;
    } catch (TZorError& e) {
        ZorPlaceError(e, x);
        x.FailFromEvent(std::move(e));
    } catch (const std::exception& e) {
        TZorError z = ZorErrorOf(e);
        ZorPlaceError(z, x);
        x.FailFromEvent(std::move(z));
    }
    return TZorFireResult::Failed;
}

// Nil and an object of another kind both give a null pointer, since dynamic_cast yields null for
// each.
TZorPtr<TZorHandlerObj> ZorHandlerArg(const TZorCall& call, int index)
{
    return TZorPtr<TZorHandlerObj>(dynamic_cast<TZorHandlerObj*>(call.Arg(index).P.get()));
}

// Every node of this family but the property setter gets EV. EI or EF is added only when the
// node's type is ordinal or float, so a call without a result has EV alone.
bool ZorLinkCall(TZorNode& n)
{
    auto by = [&](TZorEvalV v, TZorEvalI i, TZorEvalF fl) {
        n.EV = v;
        const TZorValueClass c = ZorValueClass(n.Type);
        if (c == TZorValueClass::I) n.EI = i;
        if (c == TZorValueClass::F) n.EF = fl;
    };
    switch (n.Op) {
    case TZorOp::Call: by(CallV, AsI<CallV>, AsF<CallV>); return true;
    case TZorOp::HandlerRef: n.EV = HandlerRefV; return true;
    case TZorOp::Native:
    case TZorOp::PropGet: by(NativeV, AsI<NativeV>, AsF<NativeV>); return true;
    case TZorOp::Intrinsic: by(IntrinsicV, AsI<IntrinsicV>, AsF<IntrinsicV>); return true;
    // A setter has no value, so it gets only the statement function.
    case TZorOp::SPropSet: n.EX = PropSetX; return true;
    default: return false;
    }
}
