/*
 * Checks the text blocks of system reports character by character, including padding, CR LF line
 * ends and rules of dashes. Most tests build one small lens, make it the current design and pass
 * the same string to several functions in turn; the exact comparisons hold only because each call
 * replaces the old contents. The variable table is steered through the global ArraySys, while the
 * other blocks follow the design.
 */
#include "optics/SystemSummaryTexts.h"

#include <gtest/gtest.h>

#include "core/ArraySystem.h"
#include "optics/DesignFixtures.h"

namespace {

std::unique_ptr<TDsgDataObj> ThreeWavelengthLens()
{
    return DesignOf({{0, 0, {1, 1, 1}}, {50, 5, {1.52, 1.51, 1.50}, "BK7"}, {-50, 45, {1, 1, 1}},
                     {0, 0, {1, 1, 1}}},
                    {0.4861, 0.5876, 0.6563}, 10);
}

TEST(SystemSummaryTexts, WithoutUsedWavelengthsTheHeadsAreEmpty)
{
    auto d = ThreeWavelengthLens();
    for (int i = 0; i < 3; ++i) d->Wavelengths.GetItem(i)->Used = 0;
    // The two heading functions take no design argument, so the design has to be made current
    // first. Declared after d, the scope is destroyed before the design it refers to.
    CurrentDesignScope current(*d);
    std::string text;
    GetWavelengthHeaderLine(text);
    EXPECT_EQ(text, std::string(43, ' ') + "Lambda in [nm] ");
    GetIndexHeaderText(text);
    EXPECT_EQ(text, "");
    GetTableDashLine(text);
    EXPECT_EQ(text, std::string(56, '-'));
    GetSurfaceIndicesText(1, *d, text);
    // The single blank is the start of the row, which stays even when no index follows.
    EXPECT_EQ(text, " ");
}

TEST(SystemSummaryTexts, AnUnusedWavelengthKeepsItsNumber)
{
    auto d = ThreeWavelengthLens();
    d->Wavelengths.GetItem(1)->Used = 0;
    CurrentDesignScope current(*d);
    std::string text;
    GetIndexHeaderText(text);
    EXPECT_EQ(text, "n[1]    n[3]    ");
    GetWavelengthHeaderLine(text);
    EXPECT_EQ(text, std::string(43, ' ') + "Lambda in [nm] 486.10  656.30  ");
    GetSurfaceIndicesText(1, *d, text);
    // One leading blank, then eight characters per used wavelength, the same width as a heading
    // such as "n[1]    ", so the 1.51 of wavelength 2 leaves no gap.
    EXPECT_EQ(text, "  1.52000 1.50000");
}

TEST(SystemSummaryTexts, VariableTableOfTheArrays)
{
    auto d = ThreeWavelengthLens();
    CurrentDesignScope current(*d);
    std::string text;
    // With no surfaces the table shrinks to its heading and dashes.
    ArraySys.SurfaceCount = 0;
    GetVariableTableText(*d, text);
    EXPECT_EQ(text, "\r\nSurface      h         r       e\xB2      d       Glass\r\n" + std::string(80, '-') + "\r\n");

    ArraySys.SurfaceCount = 10;
    ArraySys.AutoHeight[3] = 1;
    ArraySys.VarRadius[3] = 1;
    // A 2 here still prints Yes, just as the 1 in VarRadius does.
    ArraySys.VarThickness[3] = 2;
    ArraySys.VarConic[10] = 1;
    GetVariableTableText(*d, text);
    const std::string prefix = "\r\nSurface      h         r       e\xB2      d       Glass\r\n" + std::string(80, '-') + "\r\n";
    ASSERT_EQ(text.rfind(prefix, 0), 0u);
    EXPECT_NE(text.find("\r\n   3       Auto       Yes      No     Yes\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n   4         No        No      No      No\r\n"), std::string::npos);
    // Numbers are not padded: surface 10 shifts its row.
    EXPECT_TRUE(text.ends_with("\r\n   10         No        No     Yes      No\r\n"));
}

TEST(SystemSummaryTexts, ReportHeadsJoinTheBlocks)
{
    auto d = ThreeWavelengthLens();
    CurrentDesignScope current(*d);
    // Keeps the variables block down to its heading, since only the joining is tested.
    ArraySys.SurfaceCount = 0;
    std::string data, table, variables, head;
    GetSystemDataText(*d, data);
    GetSurfaceTableText(*d, table);
    GetVariableTableText(*d, variables);
    EXPECT_EQ(data, d->GetHeaderText());
    EXPECT_EQ(table, d->GetSurfaceTableText());
    GetOptimizationReportHeader(*d, head);
    EXPECT_EQ(head, data + "\r\n\r\nOptimization Variables\r\n" + variables + "\r\n\r\nInitial System Data\r\n" + table +
                        "\r\n\r\n");
    GetToleranceReportHeader(*d, head);
    EXPECT_EQ(head, data + "\r\n\r\nTolerancing Variables\r\n" + variables + "\r\n\r\nNominal System Data\r\n" + table +
                        "\r\n\r\n");
    d->Description = {"line one", "line two"};
    GetSystemSummaryText(*d, head);
    EXPECT_TRUE(head.ends_with(table + "\r\nline one\r\nline two\r\n\r\n"));
}

TEST(SystemSummaryTexts, SmallTexts)
{
    std::string text;
    Globals.TelGlassIndex = 1.51872;
    FormatCorrectorIndex(text);
    EXPECT_EQ(text, "1.51872");
    QuoteText("say \"hi\"", text);
    // Inner quotes are neither doubled nor escaped.
    EXPECT_EQ(text, "\"say \"hi\"\"");
    QuoteText("", text);
    EXPECT_EQ(text, "\"\"");
}

}  // namespace
