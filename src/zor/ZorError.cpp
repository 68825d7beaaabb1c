/*
 * Turns error codes into texts and exception class names, and throws the errors that carry them.
 */
#include "zor/ZorError.h"

// The parameter shows only for OutOfRange and for the codes whose whole text it is; elsewhere it
// is dropped.
std::string ZorErrorText(TZorErrorCode code, const std::string& param)
{
    switch (code) {
    case TZorErrorCode::None: return "No error";
    case TZorErrorCode::DivByZero: return "Division by zero";
    case TZorErrorCode::ZeroDivide: return "Floating point division by zero";
    case TZorErrorCode::InvalidOp: return "Invalid floating point operation";
    case TZorErrorCode::Overflow: return "Floating point overflow";
    // SetLength with -1 passes its own detail and gives "Out Of Range: SetLength -1".
    case TZorErrorCode::OutOfRange: return param.empty() ? "Out Of Range" : "Out Of Range: " + param;
    case TZorErrorCode::NullPointer: return "Null Pointer Exception";
    case TZorErrorCode::ObjectFreed: return "Object used after Free";
    case TZorErrorCode::InvalidCast: return "Invalid class typecast";
    case TZorErrorCode::StackOverflow: return "Stack overflow";
    case TZorErrorCode::Stopped: return "Stopped by the user";
    case TZorErrorCode::ConvertError:
    case TZorErrorCode::Custom:
    case TZorErrorCode::HostError: return param;
    }
    return param;
}

const char* ZorErrorClassName(TZorErrorCode code)
{
    switch (code) {
    case TZorErrorCode::DivByZero: return "EDivByZero";
    case TZorErrorCode::ZeroDivide: return "EZeroDivide";
    case TZorErrorCode::InvalidOp: return "EInvalidOp";
    case TZorErrorCode::Overflow: return "EOverflow";
    case TZorErrorCode::OutOfRange: return "ERangeError";
    case TZorErrorCode::NullPointer:
    case TZorErrorCode::ObjectFreed: return "EAccessViolation";
    case TZorErrorCode::InvalidCast: return "EInvalidCast";
    case TZorErrorCode::ConvertError: return "EConvertError";
    case TZorErrorCode::StackOverflow: return "EStackOverflow";
    // Custom, Stopped, HostError and None have no class of their own.
    default: return "Exception";
    }
}

void ZorThrow(TZorErrorCode code, std::string param)
{
    // Pos and ProcNo stay -1 here, since the thrower does not know its place; RunBody,
    // ZorFireEvent and Run pass the error to ZorPlaceError on its way out.
    TZorError e;
    e.Code = code;
    e.Param = std::move(param);
    throw e;
}
