// The graph viewer's text of points, and the two curves it plots.
#include <gtest/gtest.h>

#include "graphics/XYGraph.h"
#include "teldesign/GraphViewer.h"

namespace {

TEST(GraphViewer, EachLineIsOnePoint)
{
    const struct {
        const char* Line;
        double X, Y;
    } cases[] = {{" 75.00# -0.0009529000", 75, -0.0009529},
                 {"1#2#3", 1, 2},         // the first "#" divides
                 {"2.5", 0, 2.5},         // no "#": x 0, the whole line is y
                 {"1.5mm#2e-3 um", 1.5, 0.002},  // a leading number counts
                 {"abc#def", 0, 0},
                 {"#", 0, 0}};
    for (const auto& c : cases) {
        const std::vector<TXYPoint> points = ParseGraphData(c.Line);
        ASSERT_EQ(points.size(), 1u) << c.Line;
        EXPECT_DOUBLE_EQ(points[0].X, c.X) << c.Line;
        EXPECT_DOUBLE_EQ(points[0].Y, c.Y) << c.Line;
    }
    EXPECT_EQ(ParseGraphData("1#1\r\n2#2\n3#3").size(), 3u);
    EXPECT_TRUE(ParseGraphData("").empty());
}

TEST(GraphViewer, TheDataInMicrometresOverAZeroLineInView)
{
    TXYGraph g;
    SetUpGraphViewerPanel(g);
    PlotGraphData(g, "-2#0.001\n0#-0.003\n4#0.002\n");
    ASSERT_EQ(g.CurveCount(), 2);
    EXPECT_EQ(g.Curve(0).Name, "");
    EXPECT_EQ(g.Curve(1).Name, "1");  // the panel makes the names unique
    ASSERT_EQ(g.Curve(1).Points.size(), 3u);
    EXPECT_DOUBLE_EQ(g.Curve(1).Points[1].Y, -3);
    EXPECT_EQ(g.Curve(0).Points[2].X, 4);
    EXPECT_EQ(g.Curve(0).Points[2].Y, 0);
    EXPECT_EQ(g.XAxis.Min(), -2);
    EXPECT_EQ(g.XAxis.Max(), 4);
    EXPECT_DOUBLE_EQ(g.YAxis.Min(), -3.25);
    EXPECT_DOUBLE_EQ(g.YAxis.Max(), 2.25);
    // Far beyond the form's ranges on both sides, and all of one value.
    TXYGraph far;
    SetUpGraphViewerPanel(far);
    PlotGraphData(far, "500#0\n600#0\n");
    EXPECT_EQ(far.XAxis.Min(), 500);
    EXPECT_EQ(far.XAxis.Max(), 600);
    EXPECT_EQ(far.YAxis.Min(), -100);
}

}  // namespace
