#pragma once
// Small helpers shared by the file-format tests.
#include <string>
#include <vector>

#include "support/ScriptedUiServices.h"

// The texts of the error boxes shown since the last reset of the test double.
inline std::vector<std::string> ErrorTexts()
{
    const std::string head = "MessageBox Error [";
    std::vector<std::string> out;
    for (const std::string& call : TestUi().Calls)
        if (call.rfind(head, 0) == 0) out.push_back(call.substr(call.find("] ") + 2));
    return out;
}

#include "support/TestData.h"

// The data folder that ships with the program (glass catalogs, examples).
inline std::string ShippedDataDir() { return TestDataDir() + "../../data/"; }
