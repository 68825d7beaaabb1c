/*
 * Holds the parts of the configuration dialog that need no window: status item lookup, ray counts,
 * colour ranges and path checks. The functions keep no state and work only from their arguments,
 * the constant Items table and the base helpers.
 */
#include "config/ConfigDlgLogic.h"

#include <algorithm>
#include <filesystem>

#include "base/ExecutableFile.h"
#include "base/ProgramFolder.h"
#include "base/SpectrumLib.h"

namespace {

// The leading digit is the key that StatusItemOf searches by, so it must stay unique and a single
// character.
constexpr TStatusItem Items[] = {
    {"1. Hints - Sensitivity Context", "ShowHints"}, {"2. EPD  - Entrance Pupil Diameter", "ShowSysEPD"},
    {"3. EFL   - Effective Focal Length", "ShowSysEFL"}, {"4. FN     - F Number #", "ShowSysFN"},
    {"5. BFL   - Back Focal Length", "ShowSysBFL"},      {"6. SYSL - System Length", "ShowSysLength"},
    {"7. TITL  - Design Title", "ShowSysTitle"},
};

}  // namespace

std::span<const TStatusItem> StatusItems() { return Items; }

const TStatusItem* StatusItemOf(std::string_view text)
{
    // Guards text[0] below, which needs at least one character.
    if (text.empty()) return nullptr;
    // Only the first character counts: "3" finds the EFL item just as its full text does.
    const auto it = std::find_if(std::begin(Items), std::end(Items),
                                 [&](const TStatusItem& item) { return item.Text[0] == text[0]; });
    return it == std::end(Items) ? nullptr : it;
}

int64_t TotalRays(int pattern, int rings, int arms, int density)
{
    const int64_t rd = density;
    switch (pattern) {
    case 0:
        // Widened before multiplying, so a large product does not overflow int.
        return int64_t(rings) * arms;
    case 1:
        // Density 2 gives 3 * 2 * 3 + 1 = 19.
        return 3 * rd * (rd + 1) + 1;
    case 2:
        // Density 2 gives 5 * 5 = 25.
        return (2 * rd + 1) * (2 * rd + 1);
    default:
        return 0;
    }
}

std::string TotalRaysText(int64_t total) { return "Total " + std::to_string(total) + " rays"; }

std::array<TColor, UserColorCount> InterpolatedUserColors(TColor start, TColor end)
{
    std::array<TColor, UserColorCount> colors{};
    // The fractions run from 1 / UserColorCount to 1, never 0.
    for (int i = 1; i <= UserColorCount; ++i) colors[i - 1] = BlendColors(start, end, double(i) / UserColorCount);
    return colors;
}

std::array<TColor, UserColorCount> RainbowUserColors()
{
    std::array<TColor, UserColorCount> colors{};
    for (int i = 1; i <= UserColorCount; ++i) colors[i - 1] = SpectrumColor(double(i) / UserColorCount);
    return colors;
}

std::string BrowseStartFolder(const std::string& editText)
{
    const std::string folder = FolderOfFile(editText);
    // A bare file name has no folder either and also gives the program folder.
    return folder.empty() ? GetProgramFolder() : folder;
}

std::string FolderOfFile(const std::string& fileName)
{
    const size_t slash = fileName.find_last_of('/');
    // Keeps the slash: "/a/b" gives "/a/".
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

std::string ProgramFileProblem(const std::string& programName, const std::string& fileName)
{
    // An empty result means no problem; an empty file name is accepted.
    if (fileName.empty() || IsExecutableFile(fileName)) return {};
    return "The program file of " + programName + " is not an executable file:\r" + fileName;
}
