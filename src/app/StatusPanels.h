#pragma once
// The seven panels of the main window's status bar: the hint, then EPD,
// EFL, F/#, BFL and system length of the current design, then its title.
// A panel whose option is off gets the width 0.
#include <array>
#include <string>

class TDsgDataObj;

inline constexpr int StatusPanelCount = 7;

std::array<int, StatusPanelCount> StatusPanelWidths();

// "EPD:" + the value text and so on, no blank between label and value. A
// value the design cannot give (no surfaces yet) leaves its panel at the
// label: the texts are rebuilt on every hint, so they must never raise.
std::array<std::string, StatusPanelCount> StatusPanelTexts(const std::string& hint, const TDsgDataObj& design);
