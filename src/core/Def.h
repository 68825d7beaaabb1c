#pragma once
// Core constants shared by the whole program: data-folder names below the
// program folder, design-file extensions and product texts.
inline constexpr const char* ProductTitle = "VIRON KX";
inline constexpr const char* IniFileName = "VIRON.INI";
