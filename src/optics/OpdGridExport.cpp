/*
 * Writes the OPD of the current design as text grids, one file per active field and wavelength.
 * ExportOpdGrids fills ArraySys and fixes one reference radius for the whole export, then sets
 * each field point before it loops over the wavelengths. GridText traces a square grid clipped to
 * the pupil circle and returns the finished text. It takes the pupil size from ArraySys, so the
 * arrays have to be filled first.
 */
#include "optics/OpdGridExport.h"

#include <cmath>
#include <filesystem>
#include <numbers>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/WholeFile.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/ArraySystemSync.h"
#include "optics/ReportLines.h"
#include "optics/WavefrontStats.h"
#include "optics/common/FieldServices.h"

namespace {

// Folder parts of the design's name are dropped (either separator), so the
// files always go to the data folder.
std::string DesignBaseName()
{
    // The separators are searched by hand because std::filesystem does not split at a backslash on
    // POSIX systems. stem() then drops just the last extension, so a.b.dsg gives a.b.
    const std::string& name = Globals.DsgFileName;
    const size_t sep = name.find_last_of("/\\:");
    return std::filesystem::path(sep == std::string::npos ? name : name.substr(sep + 1)).stem().string();
}

std::string GridText(TDsgDataObj& d, int32_t w, double reference)
{
    const double epd = ArraySys.GlobalEPD, R = epd / 2;
    const int32_t size = std::max<int32_t>(Cfg.OPDGridSize, 1), half = size / 2;
    TReportLines lines = {d.Wavelengths.GetItem(w)->GetValueNmText() + " + " + FormatReal(6, 2, epd)};
    // An odd size gives an uneven index range that still spans the pupil: size 5 has half 2, so i
    // runs from -2 to 3 and x from -R to R.
    for (int32_t i = -half; i <= size - half; ++i) {
        const double x = -R + (i + half) * epd / size;
        for (int32_t j = -half; j <= size - half; ++j) {
            const double y = -R + (j + half) * epd / size;
            const double r = std::sqrt(x * x + y * y);
            if (r > R) continue;
            const double a = std::atan2(x, y) * 180 / std::numbers::pi;
            const float opd = static_cast<float>(CalcPointOPD(w, d, d.Wavelengths.GetItem(w)->GetValueMm(), reference, r, a));
            if (opd != 0) lines.push_back(" " + FormatReal(5, 0, i) + ",  " + FormatReal(5, 0, j) + ",  " + FormatReal(15, 8, opd));
        }
    }
    return JoinReportLines(lines);
}

}  // namespace

std::string OpdGridFileName(int32_t FieldIndex, int32_t WLIndex, bool SeveralFields)
{
    return Cfg.DataPath + DesignBaseName() + (SeveralFields ? "F" + std::to_string(FieldIndex) : "") + "W" +
           std::to_string(WLIndex) + ".OPD";
}

void ExportOpdGrids()
{
    TDsgDataObj& d = *Globals.CurrentDesign;
    FillArraySystem(d);
    const TFieldPointKept kept;
    const double reference = OpdReferenceRadius(d);
    const bool severalFields = d.GetActiveFieldCount() > 1;
    ForActiveFields(d, [&](int32_t f) {
        SetFieldPoint(f, d);
        ForActiveWavelengths(d, [&](int32_t w) {
            const std::string name = OpdGridFileName(f, w, severalFields);
            // The grid is complete before the file is written, so a failing trace leaves an
            // existing file of this name as it was.
            if (WriteWholeFile(name, GridText(d, w, reference)) != TWholeFileResult::Written)
                throw EInOutError("Cannot create file \"" + name + "\"");
        });
    });
}
