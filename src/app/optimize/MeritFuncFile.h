#pragma once
// The merit function as a text file: a first line "VIRON Merit Function 1",
// "DESC" lines with the description, and one "OPER" line per operand with
// its code name, target, weight, six parameters, colour and comment,
// separated by tabs. Reading checks every line: a file that is not such a
// merit function raises an error that names the line and leaves the merit
// function unchanged. Numbers are finite both ways: a merit function that
// holds an infinity or a NaN is not saved (EConvertError naming the operand),
// and the file is replaced whole (base/WholeFile.h).
#include <string>

class TMeritFuncObj;

void SaveMeritFunction(const TMeritFuncObj& merit, const std::string& path);
void LoadMeritFunction(TMeritFuncObj& merit, const std::string& path);
