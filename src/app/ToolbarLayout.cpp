/*
 * Converts between the text values of the toolbar section and TToolbarPlace records. Reading
 * passes each value through ParseToolbarValue, writing through FormatToolbarValue. Both rely on
 * the order position, row, dock, visible, so a change to one needs the same change in the other.
 */
#include "app/ToolbarLayout.h"

#include "base/DebugLog.h"
#include "base/Exceptions.h"
#include "base/IniValues.h"
#include "base/TextHelpers.h"
#include "config/IniFile.h"

TToolbarValueTexts SplitToolbarValue(const std::string& value)
{
    const std::vector<std::string> fields = SplitToList(value, ",");
    const auto field = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    return {field(0), field(1), field(2), field(3)};
}

std::optional<TToolbarPlace> ParseToolbarValue(const std::string& value)
{
    // SplitToolbarValue fills missing fields with empty texts, so the count has to be checked
    // here. Fields after the fourth are ignored.
    if (SplitToList(value, ",").size() < 4) return std::nullopt;
    const TToolbarValueTexts texts = SplitToolbarValue(value);
    try {
        // "773,0,0,-1" gives position 773, row 0, dock 0 and visible.
        return TToolbarPlace{IniTextToInt(texts.DockPos), IniTextToInt(texts.DockRow), IniTextToInt(texts.Dock),
                             IniTextToBool(texts.Visible)};
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::string FormatToolbarValue(const TToolbarPlace& place)
{
    return std::to_string(place.Pos) + "," + std::to_string(place.Row) + "," + std::to_string(place.Dock) + "," +
           BoolToIniText(place.Visible);
}

TToolbarLayout ReadToolbarLayout(const std::string& iniFileName)
{
    TToolbarLayout layout;
    for (const auto& [key, value] : TIniFile(iniFileName).ReadSection(ToolbarSection)) {
        if (const std::optional<TToolbarPlace> place = ParseToolbarValue(value))
            layout.emplace_back(key, *place);
        else
            DebugLog("Toolbar layout: the value \"" + value + "\" of " + key + " does not read", 1);
    }
    return layout;
}

void WriteToolbarLayout(const std::string& iniFileName, const TToolbarLayout& layout)
{
    TIniFile ini(iniFileName);
    for (const auto& [name, place] : layout) ini.WriteString(ToolbarSection, name, FormatToolbarValue(place));
    ini.UpdateFile();
}
