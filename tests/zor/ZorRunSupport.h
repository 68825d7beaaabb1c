#pragma once
// Runs macros as the console does: WriteLn into a list of lines, ReadLn
// through the scripted UiServices.
#include <string>
#include <vector>

#include "zor/ZorEngine.h"

class TZorTestConsole {
public:
    TZorTestConsole();
    // The output memo's lines after Compile and Run of text.
    std::vector<std::string> Run(const std::string& text);
    // The lines WriteLn wrote (without the console's own texts).
    std::vector<std::string> Written(const std::string& text);

    TZorEngine Engine;
    std::vector<std::string> Output;
};
