/*
 * Runs the sensitivity and fabrication tolerancing on small designs whose merit can be worked out
 * by hand or whose lens data can be compared before and after. A test first makes a design
 * current, then marks its variables in the shared ArraySys flags and sets tolerances in Cfg and
 * limits in OptTools, since the run reads them from there. Results come back through shared state
 * as well: deviations and sensitivities in OptTools, text lines in Globals.TolReport, and status,
 * colours and buttons in the recording view.
 */
#include "optics/Tolerancing.h"

#include <cmath>
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "base/FormatReal.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/MeritFunctions.h"
#include "optics/OptFixtures.h"
#include "optics/OptVariables.h"
#include "optics/ToleranceReport.h"

namespace {

class Tolerancing : public OptToolsTest {};

// Hands out scripted values and records the bounds it was asked for.
class TScriptedRandom : public TRandomSource {
public:
    std::deque<int32_t> Values;
    std::vector<int32_t> Bounds;
    int32_t Below(int32_t n) override
    {
        Bounds.push_back(n);
        // An empty script hands out 0, and values are not checked against n, so a caller that asks
        // for a bound of 0 still gets an answer.
        const int32_t v = Values.empty() ? 0 : Values.front();
        if (!Values.empty()) Values.pop_front();
        return v;
    }
};

// The report line that starts with `head`, or "".
std::string LineStarting(const std::vector<std::string>& report, const std::string& head)
{
    for (const std::string& l : report)
        if (l.rfind(head, 0) == 0) return l;
    return "";
}

// Reads the number from fixed columns, 15 characters from offset 21. If no line matches, substr
// throws on the empty string, so a missing group fails the test instead of counting as 0.
double GroupValue(const std::string& head) { return std::stod(LineStarting(Globals.TolReport, head).substr(21, 15)); }

TEST_F(Tolerancing, RandomStepsAreHundredthsUpToTheTolerance)
{
    // With Deviation 1 a tolerance of 0.1 makes 10 hundredths, which is the bound asked for. A
    // draw v then gives (v + 1) / 100: 0 becomes 0.01, 9 becomes 0.10 and 4 becomes 0.05.
    Cfg.Deviation = 1;
    Cfg.dc = 0.1f;
    TScriptedRandom random;
    random.Values = {0, 9, 4};
    EXPECT_DOUBLE_EQ(SensitivityStep(varRadius, 7, random), 0.01);
    EXPECT_DOUBLE_EQ(SensitivityStep(varRadius, 7, random), 0.10);
    EXPECT_DOUBLE_EQ(SensitivityStep(varRadius, 7, random), 0.05);
    EXPECT_EQ(random.Bounds, (std::vector<int32_t>{10, 10, 10}));
    Cfg.dc = 0.004f;  // rounds to no hundredth at all
    // The script is used up, so the draw is 0 and the step is still one hundredth, never zero.
    EXPECT_DOUBLE_EQ(SensitivityStep(varRadius, 7, random), 0.01);
    EXPECT_EQ(random.Bounds.back(), 0);
    // Deviation 0 takes the tolerance itself without a draw. 0.25 is exact in float, so it
    // survives the widening to double.
    Cfg.Deviation = 0;
    Cfg.dd = 0.25f;
    EXPECT_DOUBLE_EQ(SensitivityStep(varThickness, 7, random), 0.25);
    // Deviation 2 returns the second argument, the 7 that the other modes ignore.
    Cfg.Deviation = 2;
    EXPECT_DOUBLE_EQ(SensitivityStep(varThickness, 7, random), 7);
}

// The Cooke triplet with the given radius variables.
TDsgDataObj& CookeWithRadii(TDsgDataObj& d, std::initializer_list<size_t> surfaces)
{
    FillArraySystem(d);
    // The flags are cleared before the wanted ones are set; the other order would lose them.
    // Callers that add more variables must do so after this function.
    ClearFlags();
    for (size_t s : surfaces) ArraySys.VarRadius[s] = 1;
    return d;
}

TEST_F(Tolerancing, TotalIsThePlainSumBelowFiveVariablesAndItsRootFromFive)
{
    // The two cases sit on either side of the switch: four variables keep the plain sum, the fifth
    // brings in the root.
    const struct {
        std::initializer_list<size_t> Surfaces;
        bool Root;
    } cases[] = {{{1, 2, 3, 4}, false}, {{1, 2, 3, 4, 5}, true}};
    for (const auto& c : cases) {
        CookeWithRadii(Current(CookeDesign()), c.Surfaces);
        TStdRandomSource random;
        TRecordingRunView view;
        EXPECT_EQ(RunSensitivityTolerancing(random, view), TRunStatus::Completed);
        // Only radii vary, so this group holds the whole sum and the total can be derived from it
        // alone.
        const double radii = GroupValue("Radii  ");
        EXPECT_GT(radii, 0);
        // The report's 8 decimals of the radii sum limit the root's check.
        EXPECT_NEAR(GroupValue("Total  "), c.Root ? std::sqrt(radii) : radii, c.Root ? 1e-6 : 2e-8);
        EXPECT_EQ(view.Readouts["LbStatusVal"], "Completed");
        EXPECT_TRUE(SameButtons(view.Buttons.back(), {true, true, false, true}));
    }
}

TEST_F(Tolerancing, SensitivityIsTheMeritChangeOfOneToleranceStep)
{
    // Image distance of the paraboloid as the one variable: no focus
    // follow-up for it, so the merit changes are the closed-form ones.
    TDsgDataObj& d = Current(ParaboloidDesign(0.5));
    OnlyDistanceVariable(d, 2);
    Cfg.Deviation = 0;
    Cfg.dd = 0.2f;
    Cfg.MeritFunction = mkSpotRadius;
    TStdRandomSource random;
    TRecordingRunView view;
    RunSensitivityTolerancing(random, view);
    // The image distance is negative behind the mirror: + moves towards focus.
    const double step = static_cast<float>(0.2);
    const double nominal = 13 * ParaboloidZoneSum(4, 0.5);
    // The merit grows with the square of the defocus. A plus step takes it from 0.5 to 0.3 and a
    // minus step to 0.7, so the merits relate as 0.09 to 0.25 to 0.49.
    const double plus = 13 * ParaboloidZoneSum(4, 0.5 - step), minus = 13 * ParaboloidZoneSum(4, 0.5 + step);
    // Sensitivities are indexed from 1 and keep their sign: here the plus step improves the merit,
    // so the entry is negative.
    EXPECT_NEAR(OptTools.TolSensitivity[1], plus - nominal, 1e-5 * nominal);
    // The group adds the square of half the difference between the plus and minus merits, not the
    // square of the one-sided change.
    EXPECT_NEAR(GroupValue("Axial Distances"), std::pow((plus - minus) / 2, 2), 1e-5 * nominal);
    EXPECT_FALSE(OptTools.ArrayBFLUpdate);  // the last variable was the image distance
    // Compared exactly, because stepping back by arithmetic could leave a rounding residue.
    EXPECT_EQ(d.GetBFL(), -100.5);
}

TEST_F(Tolerancing, ARunLeavesTheDesignAsItWas)
{
    TDsgDataObj& d = CookeWithRadii(Current(CookeDesign()), {1, 6});
    // Set after CookeWithRadii, which clears the flags.
    ArraySys.VarConic[3] = 1;
    const double bfl = d.GetBFL(), r1 = d.Surfaces.GetItem(1)->Radius;
    TStdRandomSource random;
    TRecordingRunView view;
    RunSensitivityTolerancing(random, view);
    EXPECT_TRUE(OptTools.ArrayBFLUpdate);  // focus followed for every variable
    EXPECT_EQ(d.GetBFL(), bfl);
    EXPECT_EQ(d.Surfaces.GetItem(1)->Radius, r1);
    EXPECT_EQ(d.Surfaces.GetItem(3)->Conic, 0);
    OptTools.SpotSizeLimit = 0.001f;
    RunFabricationTolerancing(view);
    EXPECT_EQ(d.GetBFL(), bfl);
    EXPECT_EQ(d.Surfaces.GetItem(1)->Radius, r1);
}

TEST_F(Tolerancing, ADesignWithoutLensSurfacesKeepsItsObjectDistance)
{
    // Object and image only: no back focal distance to give back.
    TDsgDataObj& d = Current(DesignOf({{0, 50, {1}}, {0, 0, {1}}}, {0.55}, 10));
    // Distance variable n is the thickness of surface n - 1, so 1 means the object distance held
    // in item 0.
    OnlyDistanceVariable(d, 1);
    Cfg.dd = 0.1f;
    OptTools.SpotSizeLimit = 1e6f;
    TStdRandomSource random;
    TRecordingRunView view;
    RunSensitivityTolerancing(random, view);
    EXPECT_EQ(d.Surfaces.GetItem(0)->Thickness, 50);
    RunFabricationTolerancing(view);
    EXPECT_EQ(d.Surfaces.GetItem(0)->Thickness, 50);
}

TEST_F(Tolerancing, FabricationWalksUntilTheMeritPassesTheLimit)
{
    // Merit 13 S d^2 at the defocus d (S the zone sum at unit defocus);
    // from the focus, steps of 0.1 mm until it exceeds the limit.
    TDsgDataObj& d = Current(ParaboloidDesign(0));
    OnlyDistanceVariable(d, 2);
    Cfg.dd = 0.1f;
    Cfg.MeritFunction = mkSpotRadius;
    OptTools.SpotSizeLimit = 0.01f;
    const double K = 13 * ParaboloidZoneSum(4, 1);
    const double step = static_cast<float>(0.1);
    // Finds the first step whose merit exceeds the limit. A merit equal to the limit still walks
    // on, hence the <=.
    int n = 1;
    while (K * std::pow(n * step, 2) <= OptTools.SpotSizeLimit) ++n;
    TRecordingRunView view;
    EXPECT_EQ(RunFabricationTolerancing(view), TRunStatus::Completed);
    // The merit depends on the square of the defocus, so both walks take the same number of steps
    // from the focus.
    EXPECT_NEAR(OptTools.TolNegDeviation, -n * step, 1e-9);
    EXPECT_NEAR(OptTools.TolPosDeviation, n * step, 1e-9);
    EXPECT_EQ(d.GetBFL(), -ParabolaFocus);
    const auto& r = Globals.TolReport;
    // The report ends with the minus row, the plus row and one closing line, so the minus row is
    // third from the end.
    EXPECT_EQ(r[r.size() - 3], "   d[2]   " + FormatReal(15, 8, -n * step) + " " + FormatReal(15, 8, OptTools.MeritMinus));
    EXPECT_EQ(LineStarting(r, "Fabrication"), "Fabrication Tolerancing -/+ from nominal value");
}

TEST_F(Tolerancing, AWalkThatNeverPassesTheLimitStopsAtTheStepLimit)
{
    // Behind a plate on axis the distances do not change the spot.
    TDsgDataObj& d = Current(PlateDesign());
    OnlyDistanceVariable(d, 3);
    Cfg.dd = 0.01f;
    OptTools.SpotSizeLimit = 1e6f;
    TRecordingRunView view;
    RunFabricationTolerancing(view);
    const auto& r = Globals.TolReport;
    const std::string note = "   step limit " + std::to_string(MaxFabricationSteps) + " reached";
    EXPECT_EQ(r[r.size() - 3].substr(r[r.size() - 3].size() - note.size()), note);
    EXPECT_EQ(r[r.size() - 2].substr(r[r.size() - 2].size() - note.size()), note);
    EXPECT_NEAR(OptTools.TolPosDeviation, MaxFabricationSteps * static_cast<double>(0.01f), 1e-9);
    EXPECT_EQ(d.Surfaces.GetItem(2)->Thickness, 20);
}

TEST_F(Tolerancing, TerminateEndsOnlyTheWalkUnderWay)
{
    TDsgDataObj& d = Current(PlateDesign());
    OnlyDistanceVariable(d, 3);
    Cfg.dd = 0.01f;
    OptTools.SpotSizeLimit = 1e6f;
    int pumps = 0;
    TestUi().OnProcessMessages = [&] {
        // Tests for equality so that the flag is raised once, at the fifth step of the minus walk;
        // with >= the plus walk would be stopped as well.
        if (++pumps == 5) Globals.OptTerminate = true;
    };
    TRecordingRunView view;
    EXPECT_EQ(RunFabricationTolerancing(view), TRunStatus::Terminated);
    EXPECT_NEAR(OptTools.TolNegDeviation, -5 * static_cast<double>(0.01f), 1e-9);
    // The plus walk went on to the step limit.
    EXPECT_NEAR(OptTools.TolPosDeviation, MaxFabricationSteps * static_cast<double>(0.01f), 1e-9);
    // The run lowers the flag itself, so a stop does not carry over into the next walk or run.
    EXPECT_FALSE(Globals.OptTerminate);
    EXPECT_EQ(view.Readouts["LbStatusVal"], "Terminated");
    EXPECT_EQ(view.Colors["LbStatusVal"], ReadoutRed);
    EXPECT_EQ(d.Surfaces.GetItem(2)->Thickness, 20);
}

TEST_F(Tolerancing, NoVariablesTellsTheUser)
{
    TDsgDataObj& d = Current(CookeDesign());
    FillArraySystem(d);
    ClearFlags();
    // A marker line shows which run touches the report when there are no variables: fabrication
    // leaves it alone, sensitivity still writes its heading.
    Globals.TolReport = {"earlier"};
    TestUi().Reset();
    TRecordingRunView view;
    EXPECT_EQ(RunFabricationTolerancing(view), TRunStatus::NoVariables);
    EXPECT_EQ(Globals.TolReport, std::vector<std::string>{"earlier"});
    TStdRandomSource random;
    EXPECT_EQ(RunSensitivityTolerancing(random, view), TRunStatus::NoVariables);
    EXPECT_EQ(LineStarting(Globals.TolReport, "Tolerancing Variables"), "Tolerancing Variables");
    EXPECT_EQ(LineStarting(Globals.TolReport, "Individual"), "");
    // One message from each run, counted from the Reset above; the size is asserted because the
    // next line indexes the second.
    ASSERT_EQ(TestUi().Calls.size(), 2u);
    EXPECT_NE(TestUi().Calls[1].find("No Tolerancing Variables!"), std::string::npos);
    EXPECT_TRUE(SameButtons(view.Buttons.back(), {true, true, false, false}));
}

TEST_F(Tolerancing, IndividualTableRowsHoldEachVariablesSensitivity)
{
    TDsgDataObj& d = Current(DesignOf({{0, 0, {1}}, {50, 5, {1.5}, "BK7"}, {-50, 30, {1}}, {0, 0, {1}}}, {0.55}, 10));
    FillArraySystem(d);
    ClearFlags();
    ArraySys.VarRadius[2] = 1;
    ArraySys.VarThickness[2] = 1;
    BuildVariableList();
    // Entry 0 is unused. The radius comes before the thickness in the variable list, so 1.23456
    // lands in column r, rounded to 1.2346, and -0.5 in column d.
    OptTools.TolSensitivity = {0, 1.23456, -0.5};
    Globals.TolReport.clear();
    AddIndividualSensitivityTable();
    const auto& r = Globals.TolReport;
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[0], "Individual Sensitivity Tolerancing");
    EXPECT_EQ(r[3].substr(0, 59), "Surface      h         r       e\xB2      d       Glass       ");
    // Surface 2 sits behind the glass: the medium in front of it is BK7.
    EXPECT_EQ(r[5], "    1      0.0000    0.0000  0.0000   0.0000     AIR    ");
    EXPECT_EQ(r[7], "    2      0.0000    1.2346  0.0000  -0.5000     BK7    ");
    EXPECT_EQ(r[9], "    3      0.0000    0.0000  0.0000   0.0000     AIR    ");
}

}  // namespace
