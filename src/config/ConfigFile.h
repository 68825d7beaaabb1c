#pragma once
// VIRON.INI as a whole: reading every setting, writing every setting,
// writing one key, and putting the settings back to their defaults.
#include <string>
#include <vector>

inline constexpr const char* ConfigSection = "Configuration";

// Fills every setting from the file: a key the file lacks takes its
// fallback; a value that does not convert takes its fallback too and is
// listed (key and conversion message) in the result and the debug log, so
// one bad line never stops the start. A missing file sets the defaults.
// A file that exists but cannot be read raises EInOutError.
std::vector<std::string> LoadConfig(const std::string& fileName);

// Writes every setting into section "Configuration" of the file (created
// when missing); other sections and unknown lines stay as they are.
void SaveConfig(const std::string& fileName);

// Writes into section "Configuration" of the file only the settings whose
// value the file does not hold already (a key it lacks, or a value that
// reads back as another one), in one write through a temporary sibling.
// Lines of unchanged keys stay as they are, spelling included, and so do
// other sections and unknown lines; reading the file afterwards gives
// every setting back.
void SaveChangedConfig(const std::string& fileName);

// Writes one key, its value already in text form, into section
// "Configuration" of the program folder's VIRON.INI.
void WriteConfigValue(const std::string& key, const std::string& value);

// Every setting to its default, except the few that keep the user's choice
// (language, element display, solve colours, Foucault source palette).
void SetConfigDefaults();

// File > New: only the settings that describe how a design is analysed
// (ray sampling, analysis switches, scales and ranges, optimization values,
// values of new designs) go back to their defaults; folders, outside-program
// paths, colours and window options stay as the user set them.
void SetDesignConfigDefaults();

// The program folder's configuration file.
std::string ConfigFileName();
