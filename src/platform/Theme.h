#pragma once
// The program's look: a theme file (a Qt style sheet) or the built-in
// "DeepBlue" style, applied to every window.
#include <string>

inline constexpr const char* BuiltInThemeName = "DeepBlue";

// False, changing nothing, when the file is missing or cannot be read.
bool ApplyThemeFile(const std::string& path);
void ApplyBuiltInTheme();
