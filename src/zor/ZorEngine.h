#pragma once
// The macro engine as the console uses it: register host routines, classes
// and variables; compile a macro (messages with kinds and mapped places);
// bind the variables; run with a line hook; stop; read the exception record.
// ZorCompileAndRun is the console's whole Compile and Run with its texts.
// A run happens on the caller's thread; the line hook may let events run,
// and those may call Stop, but the engine must outlive the run (a console
// that closes during a run asks Stop and closes when Run has returned).
#include <functional>
#include <memory>
#include <string>

#include "zor/ZorCompiler.h"
#include "zor/ZorExec.h"
#include "zor/ZorHost.h"
#include "zor/ZorMessage.h"

inline constexpr const char* ZorTextCompileFailed = "Failed when compiling";
inline constexpr const char* ZorTextCompiled = "Succesfully compiled";
inline constexpr const char* ZorTextNoData = "[Error] : Could not get data";
inline constexpr const char* ZorTextLoadFailed = "[Error] : Could not load data: ";
inline constexpr const char* ZorTextRuntimeError = "[Runtime Error] : ";
inline constexpr const char* ZorTextExecuted = "Successfully executed";

// What ended a run with an error.
struct TZorExceptionRecord {
    TZorErrorCode Code = TZorErrorCode::None;
    std::string Param;
    std::string Text;   // the engine's text for code and parameter
    int ProcNo = -1;    // 0 the main program, then the routines in the order declared
    int Pos = -1;       // offset in the preprocessed text
    TZorPlace Place;    // the place in the user's file

    bool Raised() const { return Code != TZorErrorCode::None; }
    // "[Runtime Error] : Division by zero in 1 at 4:7" (a place in an
    // included file is named with that file: "lib.zor(4:7)").
    std::string ToString() const;
};

class TZorEngine {
public:
    TZorEngine();  // with the SYSTEM library registered
    ~TZorEngine();
    TZorEngine(const TZorEngine&) = delete;
    TZorEngine& operator=(const TZorEngine&) = delete;

    // Host registrations, read by every later compile.
    TZorRegistry& Registry() { return registry_; }

    // Compiles a macro; Messages holds its errors, warnings and hints.
    bool Compile(const TZorSourceRequest& source);
    const TZorMessages& Messages() const { return messages_; }
    bool Compiled() const { return program_ != nullptr; }

    // A registered variable's object for the next run.
    void BindVariable(const std::string& name, TZorPtr<TZorObject> object);
    void SetLineHook(TZorLineHook hook) { hook_ = std::move(hook); }
    // The stack the run may use; the default leaves room on an 8 MB stack.
    void SetStackBudget(size_t bytes) { stackBudget_ = bytes; }

    // Prepares the compiled program for a run; false with the reason.
    bool Load(std::string& error);
    // Runs the loaded program; false when it ended with an exception.
    bool Run();
    // Asks the running macro to stop before its next statement.
    void Stop();
    bool Running() const { return running_; }
    const TZorExceptionRecord& LastException() const { return exception_; }
    // Frees the compiled program.
    void Unload();

    // The program of the last compile (tests, tools).
    const TZorProgram* Program() const { return program_.get(); }

private:
    TZorRegistry registry_;
    TZorMessages messages_;
    std::unique_ptr<TZorProgram> program_;
    std::unique_ptr<TZorExec> exec_;
    std::vector<std::pair<std::string, TZorPtr<TZorObject>>> bound_;
    TZorLineHook hook_;
    TZorExceptionRecord exception_;
    size_t stackBudget_ = 3u << 20;
    bool loaded_ = false;
    bool running_ = false;
};

// The console's side of Compile and Run.
struct TZorConsoleIo {
    std::function<void(const std::string& line)> WriteLine;  // a line of the output memo
    std::function<void(const TZorPlace& place)> MoveCaret;   // the editor's caret to the first error
    std::function<void(TZorEngine& engine)> BindVariables;   // Memo1, Memo2, Self, Application
};

// Compiles, reports, loads and runs as the console does, writing its texts
// into the output (which the console has cleared). Ignored while the engine
// runs a macro.
void ZorCompileAndRun(TZorEngine& engine, const TZorSourceRequest& source, const TZorConsoleIo& io);
