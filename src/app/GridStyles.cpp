#include "app/GridStyles.h"

#include <algorithm>

#include "core/Settings.h"

namespace {

constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clSkyBlue = RGB(166, 202, 240);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGray = RGB(128, 128, 128);

constexpr const char* SansSerif = "Microsoft Sans Serif";
constexpr const char* Courier = "Courier New";

TGridStyle Back(const char* name, TColor color) { return {name, color, std::nullopt}; }
TGridStyle Text(const char* name, std::optional<TColor> color, TColor text)
{
    return {name, color, text, SansSerif, -11};
}
TGridStyle Bold(const char* name, std::optional<TColor> color = std::nullopt,
                std::optional<TColor> text = std::nullopt)
{
    return {name, color, text, SansSerif, -11, true};
}

std::vector<TGridStyle> DefaultStyles()
{
    return {
        Back("DefaultBackground", RGB(252, 252, 252)),
        Text("DefaultContent", RGB(255, 250, 236), clBlack),
        Text("DefaultContentEven", RGB(252, 252, 252), clBlack),
        Text("DefaultContentOdd", RGB(252, 252, 252), clBlack),
        Text("DefaultFilterBox", RGB(255, 250, 236), clBlack),
        Text("DefaultFooter", RGB(227, 227, 227), clBlack),
        Text("DefaultHeader", RGB(227, 227, 227), clBlack),
        Back("DefaultGroup", RGB(245, 234, 202)),
        Text("DefaultGroupByBox", clSkyBlue, clBlack),
        Text("DefaultInactive", RGB(141, 182, 231), clBlack),
        Text("DefaultIncSearch", RGB(254, 213, 71), clBlack),
        Back("DefaultIndicator", RGB(164, 196, 235)),
        Bold("DefaultPreview", RGB(255, 255, 225), clNavy),
        Text("DefaultSelection", RGB(217, 234, 247), clBlack),
        {"DefaultNewItemRow"},
        Bold("BoldContent"),
        Bold("RowBold"),
        Bold("Level2Header", RGB(204, 215, 238), clBlack),
        Back("Level2Content", RGB(204, 215, 238)),
        Back("Level2Background", RGB(204, 215, 238)),
        Back("RowLens", clAqua),
        Back("RowMirror", clSilver),
        Back("RowObject", RGB(255, 255, 128)),
        Back("RowImage", RGB(0, 128, 255)),
        Back("RowAirSpace", clWhite),
        {"RowTiltDec"},
        {"GlassBlob", std::nullopt, std::nullopt, Courier, -13},
        Text("RowInactive", RGB(230, 230, 230), clGray),
        Back("RowPrimary", RGB(215, 240, 225)),
        {"SolveNone"},
        {"SolveAuto", std::nullopt, clGreen},
        {"SolveVar", std::nullopt, clRed},
        {"SolvePickup", std::nullopt, clBlue},
        {"SolveCommon", std::nullopt, clMaroon},
        Back("RowOperand", clWhite),
    };
}

// The parts of the Default sheet; Level1, Level2 and Fixed vary it.
const char* const DefaultParts[][2] = {
    {"Background", "DefaultBackground"}, {"Content", "DefaultContent"},     {"ContentEven", "DefaultContentEven"},
    {"ContentOdd", "DefaultContentOdd"}, {"Inactive", "DefaultInactive"},   {"IncSearch", "DefaultIncSearch"},
    {"Selection", "DefaultSelection"},   {"FilterBox", "DefaultFilterBox"}, {"Footer", "DefaultFooter"},
    {"Group", "DefaultGroup"},           {"GroupByBox", "DefaultGroupByBox"}, {"Header", "DefaultHeader"},
    {"Indicator", "DefaultIndicator"},   {"NewItemRowInfoText", "DefaultNewItemRow"},
    {"Preview", "DefaultPreview"},
};

TGridStyleSheet SheetFrom(const char* name, const std::vector<std::pair<std::string, std::string>>& changes,
                          const std::vector<std::string>& dropped)
{
    TGridStyleSheet sheet{name, {}};
    for (const auto& part : DefaultParts) {
        const std::string p = part[0];
        if (std::find(dropped.begin(), dropped.end(), p) != dropped.end()) continue;
        const auto change = std::find_if(changes.begin(), changes.end(), [&](const auto& c) { return c.first == p; });
        sheet.Parts.emplace_back(p, change != changes.end() ? change->second : part[1]);
    }
    return sheet;
}

// The settings that colour the surface rows and the solve cells.
const std::pair<const char*, uint32_t TConfig::*> RowColorSettings[] = {
    {"RowAirSpace", &TConfig::RowAirSpaceColor}, {"RowLens", &TConfig::RowLensColor},
    {"RowMirror", &TConfig::RowMirrorColor},     {"RowObject", &TConfig::RowObjectColor},
    {"RowImage", &TConfig::RowImageColor},
};
const std::pair<const char*, uint32_t TConfig::*> SolveColorSettings[] = {
    {"SolveNone", &TConfig::SolveNoneColor},     {"SolveAuto", &TConfig::SolveAutoColor},
    {"SolveVar", &TConfig::SolveVarColor},       {"SolvePickup", &TConfig::SolvePickupColor},
    {"SolveCommon", &TConfig::SolveCommonColor},
};

}  // namespace

TGridStyles::TGridStyles()
    : styles_(DefaultStyles()),
      sheets_{
          SheetFrom("Default", {}, {}),
          SheetFrom("Level1", {{"Content", "DefaultContentEven"}}, {"ContentOdd"}),
          SheetFrom("Level2",
                    {{"Background", "Level2Background"}, {"Content", "Level2Content"}, {"Header", "Level2Header"}},
                    {}),
          SheetFrom("Fixed", {}, {"Content", "ContentEven", "ContentOdd"}),
      }
{
}

TGridStyle* TGridStyles::Style(const std::string& name)
{
    const auto it = std::find_if(styles_.begin(), styles_.end(), [&](const TGridStyle& s) { return s.Name == name; });
    return it == styles_.end() ? nullptr : &*it;
}

const TGridStyle* TGridStyles::Style(const std::string& name) const
{
    return const_cast<TGridStyles*>(this)->Style(name);
}

const TGridStyleSheet* TGridStyles::Sheet(const std::string& name) const
{
    const auto it =
        std::find_if(sheets_.begin(), sheets_.end(), [&](const TGridStyleSheet& s) { return s.Name == name; });
    return it == sheets_.end() ? nullptr : &*it;
}

void ApplyRowColors(TGridStyles& styles)
{
    for (const auto& [name, setting] : RowColorSettings) styles.Style(name)->Color = Cfg.*setting;
}

void ApplySolveColors(TGridStyles& styles)
{
    for (const auto& [name, setting] : SolveColorSettings) styles.Style(name)->TextColor = Cfg.*setting;
}
