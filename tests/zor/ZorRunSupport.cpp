/*
 * Runs a macro through the real compile-and-run path and collects its output; WriteLn and the
 * console's own texts go to the same list, so their order is kept.
 */
#include "ZorRunSupport.h"

#include <algorithm>

#include "zor/ZorConsole.h"

TZorTestConsole::TZorTestConsole()
{
    // The callback holds this, so the console must stay at its address while Engine can call it.
    ZorRegisterConsoleRoutines(Engine.Registry(), [this](const std::string& line) { Output.push_back(line); });
}

std::vector<std::string> TZorTestConsole::Run(const std::string& text)
{
    Output.clear();
    TZorSourceRequest req;
    req.MainFileName = "/macros/Test.zor";
    req.MainText = text;
    TZorConsoleIo io;
    io.WriteLine = [this](const std::string& line) { Output.push_back(line); };
    ZorCompileAndRun(Engine, req, io);
    return Output;
}

std::vector<std::string> TZorTestConsole::Written(const std::string& text)
{
    std::vector<std::string> all = Run(text);
    std::vector<std::string> out;
    for (const std::string& line : all)
        if (line != ZorTextCompiled && line != ZorTextExecuted) out.push_back(line);
    return out;
}
