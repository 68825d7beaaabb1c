#pragma once
// A plotting canvas whose world units are device pixels: a 101 x 101
// recording canvas with the window 0..100 on the full viewport, so that the
// world point (x, y) lands on canvas pixel (x, 100 - y).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/GraphicsPrimitivesLibrary.h"
#include "graphics/RecordingCanvas.h"

class PlotCanvas : public ::testing::Test {
protected:
    RecordingCanvas canvas{101, 101};
    TPantoGraph plot{canvas};

    void SetUp() override
    {
        plot.SetWindow(0, 100, 0, 100);
        canvas.Log.clear();
    }

    // The log without its pen, brush and font lines.
    std::vector<std::string> Ops() const
    {
        std::vector<std::string> out;
        for (const std::string& line : canvas.Log)
            if (line.rfind("Pen ", 0) != 0 && line.rfind("Brush ", 0) != 0 && line.rfind("Font ", 0) != 0)
                out.push_back(line);
        return out;
    }

    // The drawn lines as world segments "x0,y0 x1,y1".
    std::vector<std::string> WorldLines() const
    {
        std::vector<std::string> out;
        for (const std::string& line : canvas.Log) {
            int x0, y0, x1, y1;
            if (std::sscanf(line.c_str(), "Line %d,%d %d,%d", &x0, &y0, &x1, &y1) != 4) continue;
            out.push_back(std::to_string(x0) + "," + std::to_string(100 - y0) + " " + std::to_string(x1) + "," +
                          std::to_string(100 - y1));
        }
        return out;
    }

    // Segments of a polyline given as world points.
    static std::vector<std::string> Segments(const std::vector<std::pair<int, int>>& points)
    {
        std::vector<std::string> out;
        for (size_t i = 1; i < points.size(); ++i)
            out.push_back(std::to_string(points[i - 1].first) + "," + std::to_string(points[i - 1].second) + " " +
                          std::to_string(points[i].first) + "," + std::to_string(points[i].second));
        return out;
    }
};

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
