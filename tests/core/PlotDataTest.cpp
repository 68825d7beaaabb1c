/*
 * Checks the plot containers, where a plot owns curves and a curve owns points, each handed over
 * as a unique_ptr. The tests cover the order of the points, the colour and tag a curve takes over
 * with each point, the text of index errors, and the order in which the nested objects are
 * destroyed, read from the debug log.
 */
#include "core/PlotData.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/DebugLog.h"
#include "support/ScriptedUiServices.h"

namespace {

std::unique_ptr<TPointObj> Point(double x, double y)
{
    auto p = std::make_unique<TPointObj>();
    p->X = x;
    p->Y = y;
    return p;
}

// The logged messages without their time stamps.
std::vector<std::string> LoggedMessages()
{
    std::vector<std::string> out;
    // Cuts each line behind its first ": ", so the comparison does not depend on the time.
    for (const auto& line : TestUi().DebugLines) out.push_back(line.substr(line.find(": ") + 2));
    return out;
}

}  // namespace

TEST(PlotData, NewPointIsAtTheOrigin)
{
    TPointObj p;
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    p.X = 3;
    p.Y = 4;
    p.Clear();
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
}

TEST(PlotData, CurveKeepsPointOrderAndTheLastColourAndTag)
{
    TCurveObj curve;
    EXPECT_EQ(curve.AddPoint(Point(1, 10), 5, 2), 0);
    EXPECT_EQ(curve.Color, 5u);
    EXPECT_EQ(curve.Tag, 2);
    EXPECT_EQ(curve.AddPoint(Point(3, 30), 0, 0), 1);
    EXPECT_EQ(curve.Color, 0u);
    EXPECT_EQ(curve.Tag, 0);
    // Inserting X = 2 at index 1 moves X = 3 up; with X = 4 appended, item i has X = i + 1.
    curve.InsertPoint(1, Point(2, 20), 7, 9);
    curve.InsertPoint(3, Point(4, 40), 7, 9);  // at Count: appends
    ASSERT_EQ(curve.Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(curve.GetItem(i)->X, i + 1);
    EXPECT_EQ(curve.Tag, 9);
    EXPECT_THROW(curve.InsertPoint(6, Point(0, 0), 1, 1), EListError);
}

TEST(PlotData, BadIndicesRaiseWithTheClassName)
{
    TCurveObj curve;
    TPlotObj plot;
    const struct {
        std::function<void()> Get;
        const char* Message;
    } cases[] = {
        {[&] { curve.GetItem(0); }, "TCurveObj GetItem: Index out of bounds 0"},
        {[&] { curve.GetItem(-1); }, "TCurveObj GetItem: Index out of bounds -1"},
        {[&] { plot.GetItem(0); }, "TPlotObj GetItem: Index out of bounds 0"},
    };
    for (const auto& c : cases) {
        try {
            c.Get();
            // Reached only if no exception came. ADD_FAILURE does not leave the test, so the
            // remaining cases still run.
            ADD_FAILURE() << c.Message;
        } catch (const EDataClass& e) {
            EXPECT_EQ(e.Message, c.Message);
        }
    }
}

TEST(PlotData, ClearAndFreeingLogEveryObjectInsideOut)
{
    auto plot = std::make_unique<TPlotObj>();
    for (int c = 0; c < 2; ++c) {
        auto curve = std::make_unique<TCurveObj>();
        for (int p = 0; p < 3; ++p) curve->AddPoint(Point(p, c), 0, 0);
        plot->AddCurve(std::move(curve));
    }
    EXPECT_EQ(plot->Count(), 2);
    // Y holds the number of the curve and X that of the point, so this shows that the right curve
    // was reached.
    EXPECT_EQ(plot->GetItem(1)->GetItem(2)->Y, 1);

    // Logging is on only while the plot is freed; otherwise the temporary objects of the set-up
    // would add lines of their own.
    DebugLogState = {dfDebugger, 0};
    plot.reset();
    DebugLogState = {};
    const std::string point = "DataClass \"TPointObj\" - destructed";
    const std::string curve = "DataClass \"TCurveObj\" - destructed";
    // Three points come before their curve, twice, and the plot comes last: 2 * 4 + 1 = 9 lines.
    EXPECT_EQ(LoggedMessages(), (std::vector<std::string>{point, point, point, curve, point, point, point, curve,
                                                          "DataClass \"TPlotObj\" - destructed"}));

    TPlotObj again;
    again.AddCurve(std::make_unique<TCurveObj>());
    again.Clear();
    EXPECT_EQ(again.Count(), 0);
    // Index 0 again shows that a cleared plot can be filled from the start.
    EXPECT_EQ(again.AddCurve(std::make_unique<TCurveObj>()), 0);
}
