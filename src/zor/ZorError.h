#pragma once
// Run-time errors of macros. A failing operation throws TZorError; a
// try/except of the macro catches it, otherwise it ends the run and becomes
// the run's exception record.
#include <cstdint>
#include <string>

#include "zor/ZorValue.h"

enum class TZorErrorCode : uint8_t {
    None,
    DivByZero,      // integer div or mod by 0
    ZeroDivide,     // float division by 0
    InvalidOp,      // float domain error (Sqrt(-1), 0/0, Ln(-1))
    Overflow,       // float result too large
    OutOfRange,     // index or length out of bounds
    NullPointer,    // nil object used
    ObjectFreed,    // object used after Free
    InvalidCast,    // "as" of an object of another class
    ConvertError,   // text or variant that does not convert
    StackOverflow,  // recursion too deep
    Custom,         // raise of an exception object
    Stopped,        // the host asked the run to stop
    HostError,      // a host routine failed
};

class TZorObject;

struct TZorError {
    TZorErrorCode Code = TZorErrorCode::None;
    std::string Param;           // message for Custom, detail for the others
    TZorPtr<TZorHeap> Object;    // the exception object, once one exists
    int Pos = -1;                // where it happened (offset in the preprocessed text)
    int ProcNo = -1;             // the routine it happened in
};

// The engine's text of a code with its parameter: "Division by zero",
// "Out Of Range", the message of a raised exception, ...
std::string ZorErrorText(TZorErrorCode code, const std::string& param);

// The class name of the exception object a run-time error becomes
// (EDivByZero, ERangeError, ...).
const char* ZorErrorClassName(TZorErrorCode code);

[[noreturn]] void ZorThrow(TZorErrorCode code, std::string param = {});
