/*
 * Checks the text form of a toolbar's place and the [Toolbar] section of an INI file that holds
 * one such value per toolbar. Reading parses the values and leaves out the ones it cannot
 * understand; writing changes the listed toolbars and keeps the rest of the file as it is.
 */
#include "app/ToolbarLayout.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/ProgramFolder.h"

namespace {

TEST(ToolbarLayout, ValueForms)
{
    // The third field is the dock and the fourth the visibility, where -1, True or another number
    // than 0 means shown. Numbers may be negative, but an empty field is no number.
    const struct {
        const char* Value;
        std::optional<TToolbarPlace> Place;
    } cases[] = {
        {"773,0,0,-1", TToolbarPlace{773, 0, tdTop, true}},
        {"10,2,2,0", TToolbarPlace{10, 2, tdRight, false}},
        {"-3,0,3,-1", TToolbarPlace{-3, 0, tdBottom, true}},
        {"5,1,1,True", TToolbarPlace{5, 1, tdLeft, true}},
        {"5,1,1,7", TToolbarPlace{5, 1, tdLeft, true}},     // any number but 0 shows it
        {"5,1,9,-1", TToolbarPlace{5, 1, 9, true}},        // an unknown dock is kept: it changes nothing
        {"1,2,3", std::nullopt},                           // fewer than four fields
        {"", std::nullopt},
        {"a,0,0,-1", std::nullopt},                        // a field that is no number
        {"1,,0,-1", std::nullopt},
        {"1,0,0,yes", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseToolbarValue(c.Value), c.Place) << c.Value;
    EXPECT_EQ(FormatToolbarValue({10, 2, tdRight, false}), "10,2,2,0");
    EXPECT_EQ(FormatToolbarValue({773, 0, tdTop, true}), "773,0,0,-1");
    // Splitting does not judge the value: a missing fourth field comes back as "", where
    // ParseToolbarValue refuses the same text.
    const TToolbarValueTexts texts = SplitToolbarValue("773,0,0");
    EXPECT_EQ(texts.DockPos, "773");
    EXPECT_EQ(texts.Dock, "0");
    EXPECT_EQ(texts.Visible, "");
}

TEST(ToolbarLayout, TheSectionIsReadInItsOrderAndWrittenBesideTheOtherSections)
{
    const std::string file = GetProgramFolder() + "VIRON.INI";
    std::ofstream(file, std::ios::binary) << "[Configuration]\r\nShowDlg=0\r\n[Toolbar]\r\nToolbarHelp=773,0,0,-1\r\n"
                                             "ToolbarReport=1,2\r\nToolbarRayFans=52,1,0,0\r\n[History Files]\r\n1=a.dsg\r\n";
    const TToolbarLayout layout = ReadToolbarLayout(file);
    ASSERT_EQ(layout.size(), 2u) << "the unreadable value is left out";
    EXPECT_EQ(layout[0].first, "ToolbarHelp");
    EXPECT_EQ(layout[1], (std::pair<std::string, TToolbarPlace>{"ToolbarRayFans", {52, 1, tdTop, false}}));

    // ToolbarHelp is replaced in its place and ToolbarCatalogs added at the end of the section,
    // before [History Files]. The toolbars not listed keep their lines, even ToolbarReport with
    // its unreadable value.
    WriteToolbarLayout(file, {{"ToolbarHelp", {10, 2, tdRight, false}}, {"ToolbarCatalogs", {575, 1, tdTop, true}}});
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "[Configuration]\r\nShowDlg=0\r\n[Toolbar]\r\nToolbarHelp=10,2,2,0\r\nToolbarReport=1,2\r\n"
              "ToolbarRayFans=52,1,0,0\r\nToolbarCatalogs=575,1,0,-1\r\n[History Files]\r\n1=a.dsg\r\n");
}

}  // namespace
