#pragma once
// The rules of the configuration window that need no widgets: the
// status-bar items of the Interface page, the ray totals of the Analysis
// page, the colour rows of the Fields and Wavelengths pages, the starting
// folders of its file dialogs and the test of an outside program's file.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/Color.h"

// A status-bar item of the main window and the Boolean setting that shows it.
struct TStatusItem {
    const char* Text;
    const char* Key;
};

// The seven items; their texts begin with their digits "1." .. "7.".
std::span<const TStatusItem> StatusItems();
// The item whose text begins with the same digit as Text; nullptr for none.
const TStatusItem* StatusItemOf(std::string_view text);

// The rays of a pupil pattern: 0 regular polar (rings x arms), 1 hexapolar
// (3 Rd (Rd + 1) + 1), 2 rectangular ((2 Rd + 1) squared); 0 for any other.
int64_t TotalRays(int pattern, int rings, int arms, int density);
// "Total " + the number + " rays".
std::string TotalRaysText(int64_t total);

inline constexpr int UserColorCount = 12;
// Colour i (1 .. 12) = BlendColors(start, end, i / 12): the first one twelfth
// of the way, the last the end colour.
std::array<TColor, UserColorCount> InterpolatedUserColors(TColor start, TColor end);
// Colour i = SpectrumColor(i / 12), from about 413 nm to 780 nm.
std::array<TColor, UserColorCount> RainbowUserColors();

// Where a file or folder dialog for an edit starts: the folder part of its
// text, or the program folder when the edit is empty.
std::string BrowseStartFolder(const std::string& editText);
// The folder part of a chosen file name, with its final separator.
std::string FolderOfFile(const std::string& fileName);

// An outside program's file, as an edit holds it: empty (no program) or an
// executable file; otherwise the message that refuses it.
std::string ProgramFileProblem(const std::string& programName, const std::string& fileName);
