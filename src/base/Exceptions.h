#pragma once
// The program's exception family. Every failure travels as one of these;
// the application's event filter shows any of them in a box titled "VIRON",
// except EAbort, which ends the current command silently.
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }
    std::string Message;
};

// Silent end of the current command (after ShowErrorAndAbort has shown its box).
class EAbort : public Exception {
public:
    using Exception::Exception;
};

// Text that does not convert to the requested type.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Index errors of plain lists (not the data-class lists, which raise EDataClass).
class EListError : public Exception {
public:
    using Exception::Exception;
};

// File could not be opened, read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point errors: a NaN or an infinity never travels on silently.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    using EMathError::EMathError;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    using EMathError::EMathError;
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
    using EMathError::EMathError;
};
