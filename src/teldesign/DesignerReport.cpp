#include "teldesign/DesignerReport.h"

#include <ctime>

#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"

namespace {

constexpr size_t SymbolWidth = 13, CharacteristicWidth = 53;

// Blanks behind up to width characters.
std::string PadTo(std::string text, size_t width)
{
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
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace

const char* const ReportRule = "____________________________________________________________________________";

std::string FormatReportRow(const TReportRow& row)
{
    return PadTo(row.Symbol, SymbolWidth) + PadTo(row.Characteristic, CharacteristicWidth) +
           (row.Text.empty() ? FormatReal(10, row.Decimals, row.Value) : PadLeft10(row.Text));
}

std::vector<TReportRow> CassegrainReportRows(const TCassegrainRowValues& v)
{
    return {{"D1", "Diameter of the Primary Mirror", v.D1, 2},
            {"F1", "Focal Length of the Primary Mirror", v.F1, 2},
            {"A1", "Focal Ratio of the Primary Mirror", v.A1, 2},
            {"R1", "Radius of Curvature of the Primary Mirror", v.R1, 2},
            {"X1", "Sagitta of the Primary Mirror", v.X1, 4},
            {"E1\xB2", "Eccentricity at Square of the Primary Mirror", v.E1, 3},
            {"L1", "Linear Field Diameter of the Primary Mirror", v.L1, 2},
            {"D2a", "Axial Beam Diameter of the Secondary Mirror", v.D2a, 2},
            {"D2w", "Clear Aperture Diameter of the Secondary Mirror", v.D2w, 2},
            {"F2", "Focal Length of the Secondary Mirror", v.F2, 2},
            {"R2", "Radius of Curvature of the Secondary Mirror", v.R2, 2},
            {"X2a", "Sagitta of the Secondary Mirror [D2a]", v.X2a, 4},
            {"X2w", "Sagitta of the Secondary Mirror [D2w]", v.X2w, 4},
            {"E2\xB2", "Eccentricity at Square of the Secondary Mirror", v.E2, 3},
            {"D3", "Minimum Diameter of Hole in the Primary Mirror", v.D3, 2},
            {"Dm", "Mirror Separation", v.Dm, 2},
            {"BWD", "Back Working Distance", v.BWD, 2},
            {"BFL", "Back Focal Length", v.BFL, 2},
            {"ODS", "Object Distance of the Secondary Mirror", v.ODS, 2},
            {"Eab", "Central Obstruction [D2a/D1] in [%]", v.Eab, 2},
            {"E2w", "Central Obstruction [D2w/D1] in [%]", v.E2w, 2},
            {"F", "Effective Focal Length of the System", v.F, 2},
            {"A", "Effective Focal Ratio of the System", v.A, 2},
            {"L", "Linear Field Diameter of the System", v.L, 2},
            {"q", "Central Obstruction Ratio", v.q, 2},
            {"\xDF", "Reciprocal Magnification of the Secondary Mirror", v.beta, 2},
            {"m", "Magnification of the Secondary Mirror", v.m, 2},
            {"2w", "Unvignetted Field Angle in Degrees [\xB0]", 2.0 * v.w, 2}};
}

TReportLines ReportSection(const std::string& title, const std::vector<TReportRow>& rows)
{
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
    lines.insert(lines.end(), {ReportRule, "", "                                 *** All Dimensions are in Millimeters [mm]!"});
    lines.insert(lines.end(), report.Sections.begin(), report.Sections.end());
    lines.push_back("");
    lines.insert(lines.end(), design.Description.begin(), design.Description.end());
    lines.push_back("");
    lines.push_back(std::string(ProductTitle) + std::string(33, ' ') + DateTimeText(now));
    return JoinReportLines(lines);
}
