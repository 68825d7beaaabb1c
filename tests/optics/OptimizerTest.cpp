#include "optics/Optimizer.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/MeritFunctions.h"
#include "optics/OptFixtures.h"
#include "optics/OptVariables.h"
#include "optics/Paraxial.h"

namespace {

class Optimizer : public OptToolsTest {};

TEST_F(Optimizer, VariableListTakesRadiiThenConicsThenDistances)
{
    TDsgDataObj& d = Current(CookeDesign());
    d.Surfaces.GetItem(3)->Conic = -0.25;
    OnlyDistanceVariable(d, 7);
    ArraySys.VarThickness[2] = 1;
    ArraySys.VarConic[3] = 1;
    ArraySys.VarRadius[5] = 1;
    ArraySys.VarRadius[1] = 1;
    ArraySys.VarRadius[2] = 2;  // only 1 selects
    BuildVariableList();
    const TOptToolsState& o = OptTools;
    ASSERT_EQ(o.OptVarCount, 5);
    const char* names[] = {"", "r[1]", "r[5]", "e[3]", "d[2]", "d[7]"};
    const double values[] = {0, 22.01359, 79.68360, 0.25, 3.25896, 42.20778};
    const uint8_t kinds[] = {0, varRadius, varRadius, varConic, varThickness, varThickness};
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(o.OptVarNames[i], names[i]);
        EXPECT_DOUBLE_EQ(o.OptVarValues[i], values[i]) << i;
        EXPECT_EQ(o.OptVarKind[i], kinds[i]) << i;
    }
}

TEST_F(Optimizer, APlaneRadiusVariableStartsAtOneMillion)
{
    TDsgDataObj& d = Current(PlateDesign());
    FillArraySystem(d);
    ClearFlags();
    ArraySys.VarRadius[1] = 1;
    ArraySys.VarRadius[3] = 1;  // the image surface stays plane
    BuildVariableList();
    EXPECT_EQ(OptTools.OptVarValues[1], 1.0E6);
    EXPECT_EQ(ArraySys.SurfRadius[1], 1.0E6);
    EXPECT_EQ(OptTools.OptVarValues[2], 0);
    EXPECT_EQ(ArraySys.SurfRadius[3], 0);
    ApplyVariables(d);
    EXPECT_EQ(d.Surfaces.GetItem(1)->Radius, 1.0E6);
}

TEST_F(Optimizer, FindMinimumIndexKeepsTheFirstOfEqualValues)
{
    const struct {
        std::vector<double> Values;
        int32_t Index;
        double Best;
    } cases[] = {
        {{0, -2, -3, -3}, 2, -3},  // a tie: the earlier variable
        {{0, 1, 2, 0.5}, 0, 0},    // no decrease predicted: no variable
        {{0, -1, -1}, 1, -1},
    };
    for (const auto& c : cases) {
        int32_t index = -1;
        EXPECT_EQ(FindMinimumIndex(c.Values, static_cast<int32_t>(c.Values.size()) - 1, index), c.Best);
        EXPECT_EQ(index, c.Index);
    }
}

TEST_F(Optimizer, ArrayBackFocusChangesOnlyTheImageDistance)
{
    // A thick singlet, by the thick-lens formulas
    // 1/f = (n - 1)(1/R1 - 1/R2 + (n - 1) t / (n R1 R2)), BFL = f (1 - (n - 1) t / (n R1)).
    const double R1 = 50, R2 = -50, t = 5, n = 1.5;
    const double f = 1 / ((n - 1) * (1 / R1 - 1 / R2 + (n - 1) * t / (n * R1 * R2)));
    const double bfl = f * (1 - (n - 1) * t / (n * R1));
    // A WLp the design has no wavelength for takes its primary wavelength,
    // not the index row an earlier three-wavelength system left behind.
    FillArraySystem(*DesignOf({{0, 0, {1, 1, 1}}, {50, 5, {1.5, 1.6, 1.7}}, {-50, 30, {1, 1, 1}}, {0, 0, {1, 1, 1}}},
                              {0.5, 0.55, 0.6}, 10));
    for (int32_t wlp : {1, 3, 0}) {
        TDsgDataObj& d = Current(DesignOf({{0, 0, {1}}, {R1, t, {n}}, {R2, 30, {1}}, {0, 0, {1}}}, {0.55}, 10));
        FillArraySystem(d);
        const TArraySystem before = ArraySys;
        Cfg.WLp = wlp;
        UpdateArrayBFL(d);
        EXPECT_NEAR(ArraySys.SurfThickness[3], bfl, 1e-4) << wlp;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ArraySys.SurfThickness[i], before.SurfThickness[i]) << i;
        EXPECT_EQ(ArraySys.SurfHeight[1], before.SurfHeight[1]);
    }
}

// Radii and the image distance of the Cooke triplet, its first radius
// perturbed by 1 mm.
TDsgDataObj& PerturbedCooke(TDsgDataObj& d)
{
    d.Surfaces.GetItem(1)->Radius += 1;
    FillArraySystem(d);
    ClearFlags();
    for (size_t s : {1, 3, 6}) ArraySys.VarRadius[s] = 1;
    ArraySys.VarThickness[7] = 1;
    return d;
}

TEST_F(Optimizer, ARunImprovesAPerturbedCookeTripletAndWritesItBack)
{
    TDsgDataObj& d = Current(CookeDesign());
    PerturbedCooke(d);
    Cfg.MeritFunction = mkSpotRadius;
    Cfg.Iteration = 2;
    const float start = CalcMerit(d);
    TRecordingRunView view;
    const TRunStatus status = RunOptimization(view);
    const float end = CalcMerit(d);
    EXPECT_LT(end, 0.5 * start);
    // The design holds what the arrays hold.
    const TArraySystem result = ArraySys;
    FillArraySystem(d);
    for (size_t s = 1; s <= 7; ++s) {
        EXPECT_EQ(ArraySys.SurfRadius[s], result.SurfRadius[s]) << s;
        EXPECT_EQ(ArraySys.SurfThickness[s], result.SurfThickness[s]) << s;
    }
    EXPECT_NE(d.Surfaces.GetItem(1)->Radius, 23.01359);
    // The read-outs and the report's closing lines.
    EXPECT_EQ(view.Readouts["LbStatusVal"], status == TRunStatus::Completed ? "Completed" : "Terminated");
    EXPECT_TRUE(SameButtons(view.Buttons.back(), {true, true, false, true}));
    EXPECT_EQ(view.Passes, OptTools.OptIteration);
    const auto& r = Globals.OptReport;
    ASSERT_GT(r.size(), 8u);
    EXPECT_EQ(r[r.size() - 6].substr(0, 17), "Iterations       ");
    EXPECT_EQ(r[r.size() - 3], status == TRunStatus::Completed ? "Status             Complete" : "Status            Terminate");
    EXPECT_EQ(r.back(), "Execution Time  00:00:00");
}

TEST_F(Optimizer, PassLimitsMakeOneMorePassThanTheyName)
{
    const struct {
        uint8_t Iteration;
        int32_t Passes;
    } cases[] = {{0, 2}, {1, 6}, {2, 11}};
    for (const auto& c : cases) {
        TDsgDataObj& d = Current(CookeDesign());
        PerturbedCooke(d);
        d.Surfaces.GetItem(5)->Radius += 3;
        ArraySys.VarRadius[5] = 1;
        ArraySys.VarThickness[2] = 1;
        ArraySys.VarThickness[4] = 1;
        Cfg.Iteration = c.Iteration;
        TRecordingRunView view;
        const TRunStatus status = RunOptimization(view);
        EXPECT_EQ(status, TRunStatus::Terminated);
        EXPECT_EQ(OptTools.OptIteration, c.Passes) << int(c.Iteration);
        EXPECT_EQ(view.Colors["LbStatusVal"], ReadoutRed);
    }
}

TEST_F(Optimizer, TerminateStopsAnAutomaticRunBetweenPasses)
{
    TDsgDataObj& d = Current(CookeDesign());
    PerturbedCooke(d);
    Cfg.Iteration = 3;
    int calls = 0;
    TestUi().OnProcessMessages = [&] {
        if (++calls == 3) Globals.OptTerminate = true;
    };
    TRecordingRunView view;
    const TRunStatus status = RunOptimization(view);
    // Two pumps per pass: the third is the first of pass 2.
    EXPECT_EQ(OptTools.OptIteration, 2);
    EXPECT_EQ(status, TRunStatus::Terminated) << OptTools.OptEps;
}

TEST_F(Optimizer, NoVariablesTellsTheUserAndKeepsTheReport)
{
    TDsgDataObj& d = Current(CookeDesign());
    FillArraySystem(d);
    ClearFlags();
    Globals.OptReport = {"earlier"};
    TestUi().Reset();
    TRecordingRunView view;
    EXPECT_EQ(RunOptimization(view), TRunStatus::NoVariables);
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    EXPECT_EQ(TestUi().Calls[0].substr(TestUi().Calls[0].size() - 26), "No Optimization Variables!");
    EXPECT_EQ(Globals.OptReport, std::vector<std::string>{"earlier"});
    EXPECT_TRUE(SameButtons(view.Buttons.back(), {true, true, false, false}));
}

TEST_F(Optimizer, VariablesThatDoNotChangeTheMeritEndWithNoImprovement)
{
    // Behind a plate on axis the spot does not depend on the distances.
    TDsgDataObj& d = Current(PlateDesign());
    OnlyDistanceVariable(d, 3);
    TRecordingRunView view;
    EXPECT_EQ(RunOptimization(view), TRunStatus::NoImprovement);
    EXPECT_EQ(d.Surfaces.GetItem(2)->Thickness, 20);
    EXPECT_EQ(view.Readouts["LbStatusVal"], "No improvement");
    EXPECT_EQ(Globals.OptReport[Globals.OptReport.size() - 3], "Status            No improvement");
    // The one pass still reports its time.
    EXPECT_EQ(Globals.OptReport.back(), "Execution Time  00:00:00");
    EXPECT_EQ(view.Readouts["LbTimeVal"], "00:00:00");
}

// The paraboloid before a ball of radius 0.005 mm as its image, the image
// distance the one variable: a ray farther from the axis than that misses
// the image.
class OptimizerMisses : public Optimizer {
protected:
    TDsgDataObj& OnABall(double defocus)
    {
        auto p = ParaboloidDesign(defocus);
        p->Surfaces.GetItem(2)->Radius = 0.005;
        TDsgDataObj& d = Current(std::move(p));
        OnlyDistanceVariable(d, 2);
        Cfg.RayPattern = 1;
        return d;
    }
};

TEST_F(OptimizerMisses, StartingValuesThatLoseRaysEndTheRunWithTheError)
{
    // Out of focus the outer rays miss the ball already.
    TDsgDataObj& d = OnABall(0.5);
    TRecordingRunView view;
    EXPECT_THROW(RunOptimization(view), EMathError);
    EXPECT_EQ(d.GetBFL(), -ParabolaFocus - 0.5);
    EXPECT_EQ(Cfg.RayPattern, 1);
    EXPECT_TRUE(SameButtons(view.Buttons.back(), {true, true, false, false}));
}

TEST_F(OptimizerMisses, TrialsThatLoseRaysCountAsWorse)
{
    // In focus every ray meets the ball; both trial steps of the image
    // distance make the outer rays miss it, which no merit beats.
    TDsgDataObj& d = OnABall(0);
    TRecordingRunView view;
    EXPECT_EQ(RunOptimization(view), TRunStatus::Completed);
    EXPECT_EQ(d.GetBFL(), -ParabolaFocus);
    EXPECT_TRUE(SameButtons(view.Buttons.back(), {true, true, false, true}));
}

// Records the corrections the read-out shows.
class TCorrectionsView : public TRecordingRunView {
public:
    std::vector<std::string> Corrections;
    void SetReadout(const std::string& name, const std::string& text) override
    {
        if (name == "LbCorrVal") Corrections.push_back(text);
        TRecordingRunView::SetReadout(name, text);
    }
};

TEST_F(Optimizer, AChangeThatLosesRaysIsTriedAgainAtHalfItsSize)
{
    // A plano-convex lens of index 1.5 in front of an image ball of radius
    // 1 mm, 100 mm behind it: rays farther than 1 mm from the axis there
    // miss the image. Its back radius -60 leaves a blur of about 0.8 mm;
    // -50 brings the focus onto the ball. The merit, the square of the
    // blur, is far from a parabola in the radius: from -60 the parabola's
    // vertex lies near -40, where the blur of 1.2 mm misses the ball.
    const auto lens = [](double r2) {
        return DesignOf({{0, 0, {1}}, {0, 2, {1.5}}, {r2, 100, {1}}, {1, 0, {1}}}, {0.55}, 10);
    };
    Cfg.MeritFunction = mkSpotRadius;
    EXPECT_THROW(CalcMerit(*lens(-41)), EMathError);
    TDsgDataObj& d = Current(lens(-60));
    const float start = CalcMerit(d);
    FillArraySystem(d);
    ClearFlags();
    ArraySys.VarRadius[2] = 1;
    Cfg.Iteration = 2;
    TCorrectionsView view;
    EXPECT_NO_THROW(RunOptimization(view));
    EXPECT_LT(CalcMerit(d), 0.01 * start);
    EXPECT_NEAR(d.Surfaces.GetItem(2)->Radius, -50, 1);
    // The second read-out repeats the first pass at half its change.
    ASSERT_GE(view.Corrections.size(), 2u);
    EXPECT_NEAR(std::stod(view.Corrections[1]), std::stod(view.Corrections[0]) / 2, 1e-6);

    // Stopped right after that first pass, the run does not leave the
    // change it has not traced: the design keeps its last good values.
    TDsgDataObj& stopped = Current(lens(-60));
    FillArraySystem(stopped);
    ClearFlags();
    ArraySys.VarRadius[2] = 1;
    Cfg.Iteration = 3;
    TestUi().OnProcessMessages = [] { Globals.OptTerminate = true; };
    TRecordingRunView once;
    EXPECT_EQ(RunOptimization(once), TRunStatus::Terminated);
    EXPECT_EQ(OptTools.OptIteration, 1);
    EXPECT_EQ(stopped.Surfaces.GetItem(2)->Radius, -60);
    EXPECT_EQ(CalcMerit(stopped), start);
}

TEST_F(Optimizer, ProgressShowsThePreviousPass)
{
    TOptToolsState& o = OptTools;
    o.OptIteration = 3;
    o.OptVarNames = {"", "r[2]"};
    o.OptVarValues = {0, 12.3456789};
    o.OptCorrection = -0.5;
    o.MeritNominal = 0.25;
    o.PrevMerit = 0.5;
    o.OptEps = 0.125;
    TRecordingRunView view;
    ShowOptimizationProgress(1, view);
    EXPECT_EQ(view.Readouts["LbIterVal"], "3");
    EXPECT_EQ(view.Readouts["LbActVar"], "r[2]");
    EXPECT_EQ(view.Readouts["LbVarVal"], "   12.345679");
    EXPECT_EQ(view.Readouts["LbCorrVal"], " -0.50000000");
    EXPECT_EQ(view.Readouts["LbMFVal"], "  0.25000000");
    EXPECT_EQ(view.Colors["LbMFVal"], ReadoutBlue);  // the merit went down
    o.PrevMerit = 0.25;
    ShowOptimizationProgress(1, view);
    EXPECT_EQ(view.Colors["LbMFVal"], ReadoutRed);
    o.OptIteration = 0;
    TRecordingRunView before;
    ShowOptimizationProgress(1, before);
    EXPECT_TRUE(before.Readouts.empty());
}

}  // namespace
