/*
 * Assembles the text blocks that precede the optimization and tolerancing reports. Most functions
 * replace Text with a block fetched from the design or built from its wavelengths, and
 * ReportHeader joins three such blocks under the titles it is given. The variable table is the
 * exception: it reads the global ArraySys, which must already be filled from the same design for
 * the header to be consistent.
 */
#include "optics/SystemSummaryTexts.h"


#include "base/FormatReal.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/DsgReportText.h"
#include "optics/ReportLines.h"

namespace {

// Globals.CurrentDesign must be set; it is dereferenced without a test.
const TWLObj& CurrentWavelengths() { return Globals.CurrentDesign->Wavelengths; }

// Any nonzero value counts as set. Callers pass two texts of equal length, which keeps the columns
// aligned.
std::string Flag(int32_t value, const char* set, const char* clear) { return value != 0 ? set : clear; }

std::string ReportHeader(const TDsgDataObj& design, const char* variables, const char* system)
{
    std::string table, data, surfaces;
    GetVariableTableText(design, table);
    GetSystemDataText(design, data);
    GetSurfaceTableText(design, surfaces);
    // The variable table begins with an empty line of its own, so its title needs no "" after it,
    // and neither does the system title.
    return JoinReportLines({data, "", variables, table, "", system, surfaces, ""});
}

}  // namespace

void GetWavelengthHeaderLine(std::string& Text) { Text = WavelengthHeaderLine(CurrentWavelengths()); }

void GetIndexHeaderText(std::string& Text) { Text = IndexHeaderText(CurrentWavelengths()); }

void GetTableDashLine(std::string& Text) { Text = TableDashLine(CurrentWavelengths()); }

void GetSurfaceIndicesText(int32_t SurfaceIndex, const TDsgDataObj& Design, std::string& Text)
{
    // SurfaceIndex must name an existing surface, since the item is dereferenced directly.
    Text = SurfaceIndicesText(*Design.Surfaces.GetItem(SurfaceIndex), Design.Wavelengths);
}

void GetSystemDataText(const TDsgDataObj& Design, std::string& Text) { Text = Design.GetHeaderText(); }

void GetSurfaceTableText(const TDsgDataObj& Design, std::string& Text) { Text = Design.GetSurfaceTableText(); }

void GetSystemSummaryText(const TDsgDataObj& Design, std::string& Text) { Text = Design.GetSummaryText(); }

void GetOptimizationReportHeader(const TDsgDataObj& Design, std::string& Text)
{
    Text = ReportHeader(Design, "Optimization Variables", "Initial System Data");
}

void GetToleranceReportHeader(const TDsgDataObj& Design, std::string& Text)
{
    Text = ReportHeader(Design, "Tolerancing Variables", "Nominal System Data");
}

void GetVariableTableText(const TDsgDataObj&, std::string& Text)
{
    const TArraySystem& a = ArraySys;
    std::string dashes;
    GetTableDashLine(dashes);
    // "e\xB2" is e squared in the single-byte code page.
    Text = JoinReportLines({"", "Surface      h         r       e\xB2      d       Glass", dashes});
    const int32_t last = a.ImageSurface();
    // The image surface gets a row too, because its thickness flag can mark a variable. A surface
    // 3 with only its radius variable reads No, Yes, No, No.
    for (size_t k = 1; k <= static_cast<size_t>(last); ++k)
        Text += "   " + std::to_string(k) + Flag(a.AutoHeight[k], "       Auto", "         No") +
                Flag(a.VarRadius[k], "       Yes", "        No") + Flag(a.VarConic[k], "     Yes", "      No") +
                Flag(a.VarThickness[k], "     Yes", "      No") + "\r\n";
}

void FormatCorrectorIndex(std::string& Text) { Text = FormatReal(6, 5, Globals.TelGlassIndex); }

void QuoteText(const std::string& S, std::string& Text) { Text = "\"" + S + "\""; }
