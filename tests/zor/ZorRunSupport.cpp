#include "ZorRunSupport.h"

#include <algorithm>

TZorTestConsole::TZorTestConsole()
{
    Engine.Registry().AddRoutine("procedure WriteLn(s: String);", [this](TZorCall& c) { Output.push_back(c.Str(0)); });
    Engine.Registry().AddRoutine("function ReadLn(Question: String): String;", [this](TZorCall& c) {
        Questions.push_back(c.Str(0));
        if (Answers.empty()) return c.ReturnStr("");
        c.ReturnStr(Answers.front());
        Answers.erase(Answers.begin());
    });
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
