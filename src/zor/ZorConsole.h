#pragma once
// The engine half of the macro console's registrations: WriteLn into the
// console's output, ReadLn through the input box, and the line hook that
// keeps the program responsive while a macro runs on the user-interface
// thread.
#include <functional>
#include <string>

#include "zor/ZorExec.h"
#include "zor/ZorHost.h"

inline constexpr const char* ZorReadLnCaption = "ZOR - ReadLn";
inline constexpr int ZorPumpEvery = 15;

// "procedure WriteLn(s: String);" calls writeLine; "function ReadLn(Question:
// String): String;" asks through Ui().InputQuery with an empty default and
// gives the empty text when the box is cancelled.
void ZorRegisterConsoleRoutines(TZorRegistry& registry, std::function<void(const std::string&)> writeLine);

// Lets pending events run (Ui().ProcessMessages) on every ZorPumpEvery-th
// line; counter is the caller's, kept from run to run.
TZorLineHook ZorEventPumpHook(int& counter);
