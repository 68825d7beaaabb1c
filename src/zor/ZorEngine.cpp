/*
 * Takes a macro from source to finished run. Compile builds and links a program, Load makes the
 * execution state with fresh globals, and Run executes the first routine on the calling thread.
 * Run uses up what Load made, so running the same program again needs another Load. Errors leave
 * Compile as messages, Load as a text and Run as the exception record, and ZorCompileAndRun turns
 * all three into output lines.
 */
#include "zor/ZorEngine.h"

#include "base/SameText.h"
#include "zor/ZorLink.h"
#include "zor/ZorRtl.h"

std::string TZorExceptionRecord::ToString() const
{
    std::string at = std::to_string(Place.Line) + ":" + std::to_string(Place.Col);
    if (!Place.InMainFile) {
        // Both separators count: src/inc/lib.zor has its last one at offset 7, so the name starts
        // at 8.
        const size_t slash = Place.File.find_last_of("/\\");
        at = (slash == std::string::npos ? Place.File : Place.File.substr(slash + 1)) + "(" + at + ")";
    }
    return ZorTextRuntimeError + Text + " in " + std::to_string(ProcNo) + " at " + at;
}

TZorEngine::TZorEngine()
{
    ZorRegisterSystem(registry_);
}

// Members are destroyed in reverse order of declaration, so exec_ goes before the program and the
// registry it points to.
TZorEngine::~TZorEngine() = default;

bool TZorEngine::Compile(const TZorSourceRequest& source)
{
    Unload();
    TZorCompileResult r = ZorCompile(source, registry_, ZorFoldConstant);
    messages_ = std::move(r.Messages);
    if (!r.Ok) return false;
    std::string error;
    // Linking gives the nodes the functions that Load and Run call, so a program that fails here
    // must not reach program_.
    if (!ZorLink(*r.Program, error)) {
        messages_.push_back({TZorMessageKind::Error, error, {}});
        return false;
    }
    program_ = std::move(r.Program);
    return true;
}

// Bindings stay across compiles and runs. Load copies them into the globals, so an object bound
// later waits for the next Load.
void TZorEngine::BindVariable(const std::string& name, TZorPtr<TZorObject> object)
{
    for (auto& [n, o] : bound_)
        if (SameText(n, name)) {
            o = std::move(object);
            return;
        }
    bound_.emplace_back(name, std::move(object));
}

bool TZorEngine::Load(std::string& error)
{
    loaded_ = false;
    if (!program_) {
        error = "no compiled program";
        return false;
    }
    exec_ = std::make_unique<TZorExec>();
    exec_->Program = program_.get();
    exec_->Registry = &registry_;
    exec_->StackBudget = stackBudget_;
    auto& globals = exec_->Globals;
    globals.clear();
    for (const TZorType* t : program_->GlobalTypes) globals.push_back(ZorDefault(t));
    // Initialisers get no locals. The frame holds a raw pointer into the globals, so the vector
    // must have its full size by now.
    TZorFrame f{nullptr, globals.data(), exec_.get()};
    for (const auto& [slot, init] : program_->GlobalInits) {
        TZorValue v;
        init->EV(*init, f, v);
        // A copy: the variable must not write into the constant.
        globals[static_cast<size_t>(slot)] = ZorClone(v, init->Type);
    }
    for (const auto& variable : program_->HostVariables) {
        const std::string& name = variable.first;
        const int slot = variable.second;
        const auto it = std::find_if(bound_.begin(), bound_.end(), [&](const auto& b) { return SameText(b.first, name); });
        // A null object counts as unbound, so a run does not start with a nil host variable.
        if (it == bound_.end() || !it->second) {
            error = "variable '" + name + "' is not bound";
            exec_.reset();
            return false;
        }
        globals[static_cast<size_t>(slot)].P = TZorPtr<TZorHeap>(it->second.get());
    }
    loaded_ = true;
    return true;
}

bool TZorEngine::Run()
{
    // Cleared before the check, so a false result with nothing raised means that no run took
    // place.
    exception_ = TZorExceptionRecord{};
    if (!loaded_ || running_) return false;
    running_ = true;
    TZorExec& x = *exec_;
    x.Hook = hook_;
    x.Hooked = static_cast<bool>(hook_) || x.StopRequested;
    // CheckStack measures its distance from this local, so the budget counts from here and not
    // from the start of the thread's stack.
    const char base = 0;
    x.StackBase = &base;
    const TZorRoutine& main = *program_->Routines[0];
    std::vector<TZorValue> locals(static_cast<size_t>(main.FrameSize));
    for (const auto& [slot, type] : main.Aggregates) locals[static_cast<size_t>(slot)] = ZorDefault(type);
    TZorFrame f{locals.data(), x.Globals.data(), &x};
    TZorError error;
    bool failed = false;
    // Event handlers of this run may run until it ends.
    x.Link->Exec = &x;
    try {
        main.Body->EX(*main.Body, f);
        // A handler that failed during the last statement.
        if (x.HasPending) x.ThrowPending();
    } catch (TZorError& e) {
        ZorPlaceError(e, x);
        error = std::move(e);
        failed = true;
    } catch (const std::exception& e) {
        error = ZorErrorOf(e);
        ZorPlaceError(error, x);
        failed = true;
    }
    // Cut before the values are freed, so an event fired while they go is refused and does not
    // enter the ended macro.
    x.Link->Exec = nullptr;
    if (failed) {
        exception_.Code = error.Code;
        exception_.Param = error.Param;
        exception_.Text = ZorErrorText(error.Code, error.Param);
        exception_.ProcNo = error.ProcNo;
        exception_.Pos = error.Pos;
        exception_.Place = program_->Map.Place(error.Pos);
    }
    // The run's values go now: file streams write their files.
    locals.clear();
    // running_ is still set here, so an Unload called while the values are freed does nothing.
    x.Globals.clear();
    loaded_ = false;
    running_ = false;
    return !failed;
}

void TZorEngine::Stop()
{
    if (running_ && exec_) exec_->RequestStop();
}

// Ignored during a run, which still uses both objects. exec_ goes first because it points to the
// program.
void TZorEngine::Unload()
{
    if (running_) return;
    exec_.reset();
    program_.reset();
    loaded_ = false;
}

// io.WriteLine must be set; the other two callbacks may be empty.
void ZorCompileAndRun(TZorEngine& engine, const TZorSourceRequest& source, const TZorConsoleIo& io)
{
    if (engine.Running()) return;
    auto report = [&]() {
        for (const TZorMessage& m : engine.Messages()) io.WriteLine(m.ToString());
        if (const TZorMessage* e = FirstError(engine.Messages()); e && io.MoveCaret) io.MoveCaret(e->Place);
    };
    if (!engine.Compile(source)) {
        io.WriteLine(ZorTextCompileFailed);
        report();
        return;
    }
    io.WriteLine(ZorTextCompiled);
    report();
    if (!engine.Compiled()) {
        io.WriteLine(ZorTextNoData);
        return;
    }
    // Binding has to come before Load, which fails on a variable without an object.
    if (io.BindVariables) io.BindVariables(engine);
    std::string error;
    if (!engine.Load(error)) {
        io.WriteLine(ZorTextLoadFailed + error);
        engine.Unload();
        return;
    }
    if (engine.Run()) io.WriteLine(ZorTextExecuted);
    else io.WriteLine(engine.LastException().ToString());
    engine.Unload();
}
