/*
 * Registers the console's two text routines and builds a line hook that counts in the caller's
 * variable, which must outlive the hook.
 */
#include "zor/ZorConsole.h"

#include "base/UiServices.h"

void ZorRegisterConsoleRoutines(TZorRegistry& registry, std::function<void(const std::string&)> writeLine)
{
    registry.AddRoutine("procedure WriteLn(s: String);", [writeLine](TZorCall& c) { writeLine(c.Str(0)); });
    registry.AddRoutine("function ReadLn(Question: String): String;", [](TZorCall& c) {
        std::string value;
        if (!Ui().InputQuery(ZorReadLnCaption, c.Str(0), value)) value.clear();
        c.ReturnStr(value);
    });
}

TZorLineHook ZorEventPumpHook(int& counter)
{
    return [&counter](int) {
        // Stays within 0 to 14; starting from 0, the 15th line wraps it and pumps events.
        counter = (counter + 1) % ZorPumpEvery;
        if (counter == 0) Ui().ProcessMessages();
    };
}
