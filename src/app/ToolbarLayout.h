#pragma once
// The toolbar layout kept in section "Toolbar" of VIRON.INI: one key per
// toolbar (its component name), the value "pos,row,dock,visible" without
// blanks, e.g. ToolbarHelp=773,0,0,-1. Dock 0 is the top, 1 the left, 2 the
// right and 3 the bottom dock; visible is "-1" for shown, "0" for hidden.
#include <optional>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* ToolbarSection = "Toolbar";

enum TToolbarDock : int { tdTop = 0, tdLeft = 1, tdRight = 2, tdBottom = 3 };

struct TToolbarPlace {
    int Pos = 0;  // position in its row
    int Row = 0;  // row of its dock
    int Dock = tdTop;
    bool Visible = true;
    bool operator==(const TToolbarPlace&) const = default;
};

using TToolbarLayout = std::vector<std::pair<std::string, TToolbarPlace>>;

// The four fields of a value, split at ","; missing fields are empty.
struct TToolbarValueTexts {
    std::string DockPos, DockRow, Dock, Visible;
};
TToolbarValueTexts SplitToolbarValue(const std::string& value);

// The place a value gives; nothing when it has fewer than four fields or a
// field that does not read (numbers; the visibility as the settings' Boolean).
// A dock number outside 0 to 3 is kept: it leaves the toolbar in its dock.
std::optional<TToolbarPlace> ParseToolbarValue(const std::string& value);
std::string FormatToolbarValue(const TToolbarPlace& place);

// The places of the section, in its order; a key whose value does not read
// is left out (and named in the debug log), so that toolbar keeps the place
// it has. A file that exists but cannot be read raises EInOutError.
TToolbarLayout ReadToolbarLayout(const std::string& iniFileName);

// Writes one key per toolbar into the section, keeping the file's other keys
// and sections; raises EInOutError when the file cannot be written.
void WriteToolbarLayout(const std::string& iniFileName, const TToolbarLayout& layout);
