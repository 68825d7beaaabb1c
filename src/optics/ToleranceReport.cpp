/*
 * Formats the results of the tolerancing runs, either as lines appended to Globals.TolReport or as
 * read-outs in the run's window. The numbers come mostly from the shared OptTools state, which the
 * runs overwrite for each variable or step, so each function must be called while the values it
 * shows are still current. Variables are numbered from 1, and the individual table maps that flat
 * list back to surfaces.
 */
#include "optics/ToleranceReport.h"

#include <algorithm>
#include <string>

#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "optics/OptReportTexts.h"
#include "optics/OptToolsState.h"
#include "optics/SystemSummaryTexts.h"
#include "optics/Tolerancing.h"

namespace {

std::vector<std::string>& Report() { return Globals.TolReport; }

// Eight characters wide, like FormatReal(8, 4, ...), so rows with and without a variable line up.
const std::string NoSensitivity = "  0.0000";

// The sensitivity column of one variable kind; `next` walks the list.
std::string SensitivityColumn(const std::array<int32_t, MaxArraySurfaces>& flags, size_t s, size_t& next)
{
    // Only a flag of exactly 1 uses up a list entry, the same test as in FlagCount; if the two
    // differed, the later columns would show other variables' values. A list that is too short
    // gives 0.
    if (flags[s] != 1) return NoSensitivity;
    const std::vector<double>& t = OptTools.TolSensitivity;
    return FormatReal(8, 4, next < t.size() ? t[next++] : 0.0);
}

size_t FlagCount(const std::array<int32_t, MaxArraySurfaces>& flags, int32_t last)
{
    // Counts surfaces 1 to last and skips element 0. last must stay below MaxArraySurfaces, or the
    // range would run past the array.
    return static_cast<size_t>(std::count(flags.begin() + 1, flags.begin() + last + 1, 1));
}

std::string StepLimitNote(bool reached)
{
    return reached ? "   step limit " + std::to_string(MaxFabricationSteps) + " reached" : "";
}

}  // namespace

void AddIndividualSensitivityTable()
{
    std::vector<std::string>& r = Report();
    const TArraySystem& a = ArraySys;
    r.push_back("Individual Sensitivity Tolerancing");
    r.push_back("");
    std::string head, index, dashes;
    GetWavelengthHeaderLine(head);
    GetIndexHeaderText(index);
    GetTableDashLine(dashes);
    r.push_back(head);
    r.push_back("Surface      h         r       e\xB2      d       Glass       " + index);
    r.push_back(dashes);
    const int32_t last = std::clamp<int32_t>(a.SurfaceCount, 0, MaxArraySurfaces - 1);
    // The list holds all radii, then all conics, then all distances.
    size_t radius = 1;
    // Each kind starts where the one before it ends. With two radii and one conic, the radii are
    // entries 1 and 2, the conic is 3 and the distances start at 4. A change of order in
    // BuildVariableList has to be repeated here.
    size_t conic = radius + FlagCount(a.VarRadius, last);
    size_t distance = conic + FlagCount(a.VarConic, last);
    for (size_t s = 1; s <= static_cast<size_t>(last); ++s) {
        const std::string rCol = SensitivityColumn(a.VarRadius, s, radius);
        const std::string eCol = SensitivityColumn(a.VarConic, s, conic);
        const std::string dCol = SensitivityColumn(a.VarThickness, s, distance);
        // The height column is the constant zero text, since no semi-diameter sensitivity is
        // looked up.
        r.push_back(FormatReal(5, 0, static_cast<double>(s)) + "    " + NoSensitivity + "  " + rCol + eCol + " " +
                    dCol + "     " + PadRight(a.SurfGlass[s], 6));
        r.push_back("");
    }
    r.push_back("");
}

// groups is indexed by variable kind and holds sums of squared half merit differences. The total
// is printed as passed: from five variables on the sensitivity run passes the root of the sum, so
// groups adding up to 0.04 appear with a total of 0.2.
void AddPeakSensitivityTable(const std::array<double, 5>& groups, double total)
{
    std::vector<std::string>& r = Report();
    const std::string gap(14, ' ');
    const auto v = [](double x) { return FormatReal(15, 8, x); };
    r.push_back("Peak Sensitivity Tolerancing");
    r.push_back("");
    r.push_back("Group of Variables       Sensitivity");
    r.push_back("");
    r.push_back("Semi-Diameters       " + v(groups[0]));
    r.push_back("Radii                " + v(groups[1]));
    r.push_back("Eccentricites        " + v(groups[2]) + gap + ActiveWavelengthLine());
    r.push_back("Axial Distances      " + v(groups[3]) + gap + ActiveFieldLine(*Globals.CurrentDesign));
    r.push_back("Refractive Indeces   " + v(groups[4]));
    r.push_back("");
    r.push_back("Total                " + v(total));
    r.push_back("");
}

// Call this after both walks of variable k and before the next variable's, because OptTools keeps
// just one deviation and merit per side. The minus deviation is already stored with its sign. A k
// outside the name list throws.
void AddFabricationRows(int32_t k, bool minusAtStepLimit, bool plusAtStepLimit)
{
    const TOptToolsState& o = OptTools;
    std::vector<std::string>& r = Report();
    r.push_back("");
    r.push_back("   " + o.OptVarNames.at(static_cast<size_t>(k)) + "   " + FormatReal(15, 8, o.TolNegDeviation) + " " +
                FormatReal(15, 8, o.MeritMinus) + StepLimitNote(minusAtStepLimit));
    r.push_back(std::string(10, ' ') + FormatReal(15, 8, o.TolPosDeviation) + " " + FormatReal(15, 8, o.MeritPlus) +
                StepLimitNote(plusAtStepLimit));
}

// The run must have stored TolSensitivity for k first; otherwise the read-out shows an earlier
// value.
void ShowSensitivityProgress(int32_t k, TOptRunView& view)
{
    const TOptToolsState& o = OptTools;
    const size_t i = static_cast<size_t>(k);
    view.SetReadout("LbActNegVar", o.OptVarNames.at(i));
    view.SetReadout("LbDevVal", FormatReal(12, 6, o.VarStep));
    view.SetReadout("LbNegVarVal", FormatReal(12, 6, o.OptVarValues.at(i)));
    view.SetReadout("LbMFnVal", FormatReal(12, 6, o.MeritMinus));
    view.SetReadout("LbMFpVal", FormatReal(12, 6, o.MeritPlus));
    view.SetReadout("LbSensVal", FormatReal(12, 6, o.TolSensitivity.at(i)));
}

void ShowFabricationMinusProgress(int32_t k, TOptRunView& view)
{
    const TOptToolsState& o = OptTools;
    const std::string& name = o.OptVarNames.at(static_cast<size_t>(k));
    view.SetReadout("LbDevVal", FormatReal(12, 6, o.VarStep));
    view.SetReadout("LbActNegVar", name + " -");
    view.SetReadout("LbActPosVar", name + " +");
    view.SetReadout("LbNegVarVal", FormatReal(15, 8, o.TolNegDeviation));
    // The plus walk of this variable has not begun, so the deviation left by the previous variable
    // is blanked.
    view.SetReadout("LbPosVarVal", "");
    view.SetReadout("LbMFnVal", FormatReal(12, 6, o.MeritMinus));
}

// Leaves the minus deviation and merit untouched, so both sides can be compared while the plus
// walk goes on.
void ShowFabricationPlusProgress(int32_t k, TOptRunView& view)
{
    const TOptToolsState& o = OptTools;
    const std::string& name = o.OptVarNames.at(static_cast<size_t>(k));
    view.SetReadout("LbActPosVar", name + " +");
    view.SetReadout("LbDevVal", FormatReal(12, 6, o.VarStep));
    view.SetReadout("LbPosVarVal", FormatReal(15, 8, o.TolPosDeviation));
    view.SetReadout("LbMFpVal", FormatReal(12, 6, o.MeritPlus));
}
