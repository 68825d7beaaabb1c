/*
 * Turns a designer's quantities into report lines and joins them into one text at the very end.
 * Table rows and section rows both go through FormatReportRow, so their values stand in the same
 * column. Sections reach BuildReportText already formatted and are inserted as they are. The
 * mirror and camera row functions fix symbols, wording and decimals, which leaves the numbers to
 * the caller.
 */
#include "teldesign/DesignerReport.h"

#include <ctime>

#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"

namespace {

// Together 66 characters, where the value column starts.
constexpr size_t SymbolWidth = 13, CharacteristicWidth = 53;

// Blanks behind up to width characters.
std::string PadTo(std::string text, size_t width)
{
    // The size in bytes is the printed width, as Windows-1252 takes one byte per character:
    // "E1\xB2" counts 3 and gets 10 blanks. The test also keeps the unsigned subtraction from
    // wrapping; a longer text is not cut but pushes the value to the right.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// "12/20/2026 13:05:09": the date and the time of the closing line, local.
std::string DateTimeText(std::chrono::system_clock::time_point now)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    // Takes 19 characters and the terminating zero, well within the 32 of the buffer.
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace

const char* const ReportRule = "____________________________________________________________________________";

std::string FormatReportRow(const TReportRow& row)
{
    // A row with a Text ignores its Value and Decimals, so glass rows can pass 0 for both.
    return PadTo(row.Symbol, SymbolWidth) + PadTo(row.Characteristic, CharacteristicWidth) +
           (row.Text.empty() ? FormatReal(10, row.Decimals, row.Value) : PadLeft10(row.Text));
}

TReportLines ReportSection(const std::string& title, const std::vector<TReportRow>& rows)
{
    // The two blank lines come with the section itself, so sections can be appended one after
    // another without separators.
    TReportLines lines{"", "", title, ReportRule};
    for (const TReportRow& row : rows) lines.push_back(FormatReportRow(row));
    return lines;
}

TReportLines SeidelSection(double s1, double s2, double s3)
{
    return ReportSection("Seidel Aberration Coefficients",
                         {{"SI", "Coefficient for Spherical Aberration", s1, 5},
                          {"SII", "Coefficient for Meridional Coma", s2, 5},
                          {"SIII", "Coefficient for Astigmatism", s3, 5}});
}

std::string BuildReportText(const TDsgDataObj& design, const TDesignerReport& report,
                            std::chrono::system_clock::time_point now)
{
    TReportLines lines{report.Title.empty() ? design.Title : report.Title, "", "Symbol                        Characteristic                       Dimension",
                       ReportRule, ""};
    for (const TReportRow& row : report.Rows) lines.push_back(FormatReportRow(row));
    lines.insert(lines.end(), {ReportRule, "", std::string(33, ' ') + "*** All Dimensions are in " + report.Units + " [mm]!"});
    // An empty section list adds nothing here, and the blank line before the description still
    // follows.
    lines.insert(lines.end(), report.Sections.begin(), report.Sections.end());
    lines.push_back("");
    lines.insert(lines.end(), design.Description.begin(), design.Description.end());
    lines.push_back("");
    lines.push_back(std::string(ProductTitle) + std::string(33, ' ') + DateTimeText(now));
    return JoinReportLines(lines);
}

std::vector<TReportRow> PrimaryMirrorRows(const TPrimaryMirrorRows& m)
{
    // E1 is printed as it comes, so the caller passes the square and not the eccentricity.
    return {{"D1", "Diameter of the Primary Mirror", m.D1, 2},
            {"F1", "Focal Length of the Primary Mirror", m.F1, 2},
            {"A1", "Focal Ratio of the Primary Mirror", m.A1, 2},
            {"R1", "Radius of Curvature of the Primary Mirror", m.R1, 2},
            {"X1", "Sagitta of the Primary Mirror", m.X1, 4},
            {"E1\xB2", "Eccentricity at Square of the Primary Mirror", m.E1, 3},
            {"L1", "Linear Field Diameter of the Primary Mirror", m.L1, 2}};
}

std::vector<TReportRow> SecondaryMirrorRows(const TSecondaryMirrorRows& m)
{
    // The two sagittas belong to different diameters of the same mirror, X2a to D2a and X2w to
    // D2w.
    return {{"D2a", "Axial Beam Diameter of the Secondary Mirror", m.D2a, 2},
            {"D2w", "Clear Aperture Diameter of the Secondary Mirror", m.D2w, 2},
            {"F2", "Focal Length of the Secondary Mirror", m.F2, 2},
            {"R2", "Radius of Curvature of the Secondary Mirror", m.R2, 2},
            {"X2a", "Sagitta of the Secondary Mirror [D2a]", m.X2a, 4},
            {"X2w", "Sagitta of the Secondary Mirror [D2w]", m.X2w, 4},
            {"E2\xB2", "Eccentricity at Square of the Secondary Mirror", m.E2, 3}};
}

std::vector<TReportRow> CameraSystemRows(const TDsgDataObj& design, double w)
{
    // A half angle w of 0.5 prints as 1.00.
    return {{"A", "System Focal Ratio", design.FNumber, 2},
            {"F", "System Focal Length", design.EFL, 2},
            {"2w", "Unvignetted Field Angle in Degrees [\xB0]", 2.0 * w, 2}};
}
