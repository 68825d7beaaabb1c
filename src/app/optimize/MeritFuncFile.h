#pragma once
// The merit function as a text file: a first line "VIRON Merit Function 1",
// "DESC" lines with the description, and one "OPER" line per operand with
// its code name, target, weight, six parameters, colour and comment,
// separated by tabs. Reading checks every line: a file that is not such a
// merit function raises an error and leaves the merit function unchanged.
#include <string>

class TMeritFuncObj;

void SaveMeritFunction(const TMeritFuncObj& merit, const std::string& path);
void LoadMeritFunction(TMeritFuncObj& merit, const std::string& path);
