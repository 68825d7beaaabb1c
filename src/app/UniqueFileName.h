#pragma once
// A file name that does not exist yet, made from a wanted one: optionally the
// date and time are added, then "_1", "_2" ... until the name is free.
#include <string>

// Base (the name without its extension) + "_yyyy-mm-dd" with AddDate +
// "_hhnn" with AddTime + extension; while that file exists, Base + "_" + n +
// extension with n = 1, 2, ... The extension is the text from the last "."
// of the name part (not of the folder).
std::string MakeUniqueFileName(const std::string& fileName, bool addDate, bool addTime);
