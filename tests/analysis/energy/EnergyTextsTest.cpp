// The shared pieces of the energy windows' texts: CSV numbers, the CSV
// title, the end of a text view and the rows of a thinned report table.
#include <gtest/gtest.h>

#include "analysis/energy/EnergyTexts.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

// Checks the text helpers that the energy windows share. Numbers keep up to 15 significant digits
// and take the exponent form from 1E15 up and below 0.00001. The title and closing lines draw on
// Globals and Cfg, so those are set before the calls, while the rows of a report table follow from
// the arguments alone.
TEST(EnergyTexts, CsvNumbersInTheGeneralForm)
{
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0, "0"},
        {5, "5"},
        {-2.5, "-2.5"},
        {0.1f, "0.100000001490116"},
        {1.0 / 3, "0.333333333333333"},
        {100.0 * 2 / 3, "66.6666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {2.5e20, "2.5E20"},
        {0.00001, "0.00001"},
        {0.000015, "0.000015"},
        {1.5e-6, "1.5E-6"},
        {-3e-9, "-3E-9"},
        {9.9999999999999999, "10"},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvNumber(c.Value), c.Text) << c.Text;
}

TEST(EnergyTexts, TitleLineAndTextViewEnd)
{
    Globals.DesignTitle = "Cooke Triplet 50 mm f/5";
    Globals.DsgFileName = "CookeTriplet.dsg";
    EXPECT_EQ(CsvTitleLine(), "Cooke Triplet 50 mm f/5, File: [CookeTriplet.dsg]");
    std::vector<std::string> lines = {"a"};
    AddTextViewEnd(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", ""}));
    // With the stamp on, the call adds two lines to the two already there, and the date and file
    // come last.
    Cfg.StampDateTime = true;
    AddTextViewEnd(lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].rfind("Date: ", 0), 0u);
    EXPECT_NE(lines[3].find(" File: CookeTriplet.dsg"), std::string::npos);
    EXPECT_EQ(JoinTextLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(EnergyTexts, ReportTablesListElevenRowsForEveryDensity)
{
    Globals.NumPlotPoints = 3;  // another window's curve
    for (int32_t n = 10; n <= 100; n += 10) {
        // The step n / 10 gives eleven rows for each density: n = 30 lists samples 1, 4, 7 and so
        // on up to 31.
        const std::vector<TListedRow> rows = ListedCurveRows(n, n / 10);
        ASSERT_EQ(rows.size(), 11u) << n;
        for (size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].Row, static_cast<int32_t>(r) + 1) << n;
            EXPECT_EQ(rows[r].Sample, 1 + static_cast<int32_t>(r) * (n / 10)) << n;
        }
    }
    // The helper must leave the shared point count alone, as it belongs to another window.
    EXPECT_EQ(Globals.NumPlotPoints, 3);
}

}  // namespace
