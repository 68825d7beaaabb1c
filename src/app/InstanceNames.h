#pragma once
// Numbered captions of windows of which several may be open. Like the form
// framework, a second window of a class gets the component name <name>_1, a
// third <name>_2 ..., and its caption number follows from that name.
#include <functional>
#include <string>

// The caption number of a window named ComponentName: the number after the
// first "_" plus 1, or 1 when there is none or it is not a number.
std::string NextInstanceNumber(const std::string& componentName);

// BaseName when no window uses it, else BaseName_1, BaseName_2 ... (the
// first free one).
std::string UniqueComponentName(const std::string& baseName,
                                const std::function<bool(const std::string&)>& inUse);
