#pragma once
// Procedures of a macro as the events of its controls. "Button1.OnClick :=
// @Button1Click" stores a handler: the procedure and a link to the run that
// made it. The host fires the handler when the event happens; a handler
// whose run has ended does not run, and the host says so. An error in a
// handler ends the run with that error, as Stop would end it.
#include <memory>

#include "zor/ZorHost.h"

struct TZorExec;
struct TZorRoutine;

// Shared by the handlers of one run; Exec is set while the run goes on.
struct TZorRunLink {
    TZorExec* Exec = nullptr;
};

class TZorHandlerObj : public TZorHeap {
public:
    TZorHandlerObj(const TZorRoutine* routine, std::shared_ptr<TZorRunLink> link)
        : Routine(routine), Link(std::move(link)) {}
    // The procedure; only to be used while Live.
    const TZorRoutine* const Routine;
    const std::shared_ptr<TZorRunLink> Link;
    bool Live() const { return Link && Link->Exec; }
};

enum class TZorFireResult {
    Ran,      // the handler ran to its end
    Failed,   // it ended with an error (or the run is stopping): the run ends with it
    Refused,  // its run has ended: nothing ran
};

// Runs a handler with its arguments, one cell per parameter (a var
// parameter gets the cell itself, so the host reads back what it wrote).
TZorFireResult ZorFireEvent(const TZorHandlerObj& handler, TZorValue* const* args, int count);

// The handler an event property's setter is given (null for nil).
TZorPtr<TZorHandlerObj> ZorHandlerArg(const TZorCall& call, int index);
