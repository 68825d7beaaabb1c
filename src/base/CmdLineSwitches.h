#pragma once
// Switches of the command line (the parameters without the program's own
// --home switch), compared without regard to letter case.
#include <string>

// Default, or the text after Switch in the last parameter that begins with Switch.
std::string GetCmdLineSwitchValue(const std::string& switchText, const std::string& defaultValue);

// True when a parameter equals Switch.
bool HasCmdLineSwitch(const std::string& switchText);
