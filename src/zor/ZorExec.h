#pragma once
// The state of one run of a compiled macro, and the helpers the evaluation
// functions share: the line hook and stop request, errors with their place,
// default values, copies of records and static arrays.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "zor/ZorCode.h"
#include "zor/ZorError.h"
#include "zor/ZorEvents.h"
#include "zor/ZorHost.h"

// Called before each statement with its offset in the preprocessed text.
using TZorLineHook = std::function<void(int pos)>;

struct TZorExec {
    TZorExec() : Link(std::make_shared<TZorRunLink>()) {}
    ~TZorExec() { Link->Exec = nullptr; }
    TZorExec(const TZorExec&) = delete;
    TZorExec& operator=(const TZorExec&) = delete;

    TZorProgram* Program = nullptr;
    const TZorRegistry* Registry = nullptr;
    std::vector<TZorValue> Globals;
    TZorLineHook Hook;
    std::atomic<bool> StopRequested{false};
    bool Hooked = false;          // a hook is set or a stop is asked: statements call OnLine
    int CurPos = 0;
    int CurProc = 0;
    int Depth = 0;
    const char* StackBase = nullptr;
    size_t StackBudget = 3u << 20;
    std::vector<TZorError> Handling;  // exceptions whose handlers run (innermost last)
    // The event handlers of this run reach it through the link while it runs.
    std::shared_ptr<TZorRunLink> Link;
    // The error of an event handler, which ends the run.
    bool HasPending = false;
    TZorError Pending;

    // Before a statement: remembers the place, runs the hook, honours Stop
    // (and ends the run with an event handler's error).
    void OnLine(int pos);
    void RequestStop()
    {
        StopRequested = true;
        Hooked = true;
    }
    // An event handler failed: the first such error ends the run.
    void FailFromEvent(TZorError error);
    [[noreturn]] void ThrowPending() const { throw Pending; }
};

inline constexpr int ZorMaxCallDepth = 100000;
inline constexpr size_t ZorMaxStringLength = size_t{1} << 28;
inline constexpr int64_t ZorMaxArrayLength = int64_t{1} << 24;

inline void ZorLine(const TZorNode& n, TZorFrame& f)
{
    TZorExec& x = *f.X;
    x.CurPos = n.Pos;
    if (x.Hooked) x.OnLine(n.Pos);
}

// Gives an error its place when it has none yet (the innermost statement).
inline void ZorPlaceError(TZorError& e, const TZorExec& x)
{
    if (e.Pos < 0) {
        e.Pos = x.CurPos;
        e.ProcNo = x.CurProc;
    }
}

// The error a C++ exception of a host routine or of the checked maths stands for.
TZorError ZorErrorOf(const std::exception& e);

// The exception object of an error, made on first need with the class its
// code names (EDivByZero, ...), or Exception when the host has no such class.
TZorObject* ZorExceptionObject(TZorError& e, const TZorRegistry& registry);

// The initial value of a type: records and static arrays get their blocks.
TZorValue ZorDefault(const TZorType* type);
// A deep copy of a record or static array (dynamic arrays inside stay shared).
TZorValue ZorClone(const TZorValue& v, const TZorType* type);
// Copies src into the block dst already has, so references into dst stay valid.
void ZorAssignInto(TZorValue& dst, const TZorValue& src, const TZorType* type);

// Text of strings too long for the run time.
void ZorCheckLength(size_t length);
