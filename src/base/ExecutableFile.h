#pragma once
// Whether a path names a program that can be started: an existing regular
// file (or a link to one) that the user may execute.
#include <string>

bool IsExecutableFile(const std::string& fileName);
