/*
 * Builds the widths and the texts of the status panels as two arrays in the same order, so an
 * index means the same panel in both and a change of order has to be made in each.
 */
#include "app/StatusPanels.h"

#include <exception>
#include <functional>

#include "core/DsgDataObj.h"
#include "core/Settings.h"

std::array<int, StatusPanelCount> StatusPanelWidths()
{
    const auto width = [](bool on, int w) { return on ? w : 0; };
    return {width(Cfg.ShowHints, 250),    width(Cfg.ShowSysEPD, 75), width(Cfg.ShowSysEFL, 75),
            width(Cfg.ShowSysFN, 75),     width(Cfg.ShowSysBFL, 75), width(Cfg.ShowSysLength, 75),
            width(Cfg.ShowSysTitle, 250)};
}

std::array<std::string, StatusPanelCount> StatusPanelTexts(const std::string& hint, const TDsgDataObj& design)
{
    // Takes the getter as a function so that its call happens inside the try. When GetEPDText
    // throws, its panel reads just "EPD:" and the others are still filled.
    const auto value = [](const std::function<std::string()>& text) {
        try {
            return text();
        } catch (const std::exception&) {
            return std::string();
        }
    };
    return {hint,
            "EPD:" + value([&] { return design.GetEPDText(); }),
            "EFL:" + value([&] { return design.GetEFLText(); }),
            "F/#:" + value([&] { return design.GetFNumberText(); }),
            "BFL:" + value([&] { return design.GetBFLText(); }),
            "SYSL:" + value([&] { return design.GetSystemLengthText(); }),
            "TITL:" + design.Title};
}
