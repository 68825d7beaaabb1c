#pragma once
// What the fan window tests share: a fan window opened on a design made
// the current one (choice "All" of its slot), the pupil heights of a fan
// as the kernels step them, and the lines the window's fans must have drawn
// in its picture: each fan's samples mapped by the window's scales, rounded
// to whole plot units and taken through the plot area (the lines within it).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/aberr/FanPairWindow.h"
#include "analysis/frame/FrameTestHost.h"
#include "analysis/spot/SpotFixtures.h"
#include "optics/ActiveLoops.h"
#include "optics/common/CodeTables.h"
#include "optics/common/FieldServices.h"
#include "optics/plots/RayFans.h"

// The pupil heights of a fan of n steps: +EPD/2 down to -EPD/2, each step
// taken off the last height in single precision.
inline std::vector<double> FanPupilHeights(double epd, int n)
{
    std::vector<double> h;
    float r = static_cast<float>(epd / 2);
    for (int i = 0; i <= n; ++i) {
        h.push_back(r);
        r = static_cast<float>(r - epd / n);
    }
    return h;
}

template <class Window>
class FanWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> global;
    std::unique_ptr<CurrentDesignScope> scope;
    TFrameTestHost host;
    std::unique_ptr<Window> w;

    void Open(std::unique_ptr<TDsgDataObj> design, int slot)
    {
        global = std::move(design);
        scope = std::make_unique<CurrentDesignScope>(*global);
        Selection.AnalysisFLD[static_cast<size_t>(slot)] = SelectAll;
        Selection.AnalysisWL[static_cast<size_t>(slot)] = SelectAll;
        w = std::make_unique<Window>(host);
        host.Window = w.get();
        w->Shown("1");
        w->Resized({512, 385}, {520, 431});
        ASSERT_EQ(host.Paints, 1);
    }

    // The drawn lines of the last picture.
    std::set<std::string> DrawnLines() const
    {
        std::set<std::string> lines;
        for (const std::string& line : host.Canvas->Log)
            if (line.rfind("Line ", 0) == 0) lines.insert(line);
        return lines;
    }

    // The lines of every fan the window draws: for each cell and active
    // wavelength the samples of the two kernels, as the kernels map them
    // (the aberration upwards, OPD kinds orientation 1).
    std::set<std::string> FanLines(TFanKind tangential, TFanKind sagittal, uint8_t density)
    {
        TDsgDataObj d;
        d.Assign(w->Design());
        const TPictureSize picture = w->Sizes().Picture;
        RecordingCanvas mapping(picture.Width, picture.Height);
        const TPantoGraph plot = PlotterPlotView(mapping, w->Descriptor());
        const TFanPairLayout& layout = w->Layout();
        std::set<std::string> lines;
        int cell = 0;
        ForActiveFields(d, [&](int32_t field) {
            if (cell >= layout.Cells.Count) return;
            SetFieldPoint(field, d);
            const TPoint centres[] = {layout.TangentialCentre(cell), layout.SagittalCentre(cell)};
            ++cell;
            ForActiveWavelengths(d, [&](int32_t wl) {
                for (int side = 0; side < 2; ++side) {
                    const TFanKind kind = side == 0 ? tangential : sagittal;
                    const std::vector<TFanSample> samples = SampleFan(kind, wl, d, density);
                    std::string from;
                    for (const TFanSample& s : samples) {
                        const double value = kind == TFanKind::TangentialRay ? -s.dY
                                             : kind == TFanKind::SagittalRay ? -s.dX
                                                                             : s.W;
                        const double x = std::nearbyint(centres[side].X + w->PupilScale() * s.R);
                        const double y = std::nearbyint(centres[side].Y + w->AberrScale() * value);
                        int dx = 0, dy = 0;
                        plot.WorldToDevice(HomVector2D(x, y), dx, dy);
                        // Curves beyond the plot area are cut there.
                        if (dx < plot.ViewLeft() || dx > plot.ViewRight() || dy < plot.ViewBottom() ||
                            dy > plot.ViewTop()) {
                            from.clear();
                            continue;
                        }
                        const std::string to = std::to_string(dx) + "," + std::to_string(plot.DeviceMaxY() - dy);
                        if (!from.empty() && to != from) lines.insert("Line " + from + " " + to);
                        from = to;
                    }
                }
            });
        });
        return lines;
    }

    // Every line of the fans is in the picture; the count of fan lines.
    size_t ExpectFansDrawn(TFanKind tangential, TFanKind sagittal, uint8_t density)
    {
        const std::set<std::string> drawn = DrawnLines(), fans = FanLines(tangential, sagittal, density);
        for (const std::string& line : fans) EXPECT_TRUE(drawn.count(line)) << line;
        return fans.size();
    }

    // The device pixel of plot-area world point (x, y).
    std::pair<int, int> PixelOf(double x, double y) const
    {
        const TPictureSize picture = w->Sizes().Picture;
        RecordingCanvas mapping(picture.Width, picture.Height);
        const TPantoGraph plot = PlotterPlotView(mapping, w->Descriptor());
        int dx = 0, dy = 0;
        plot.WorldToDevice(HomVector2D(x, y), dx, dy);
        return {dx, plot.DeviceMaxY() - dy};
    }

    // The world point the read-out sees at that pixel.
    std::pair<double, double> WorldAt(std::pair<int, int> pixel) const
    {
        const TPictureSize picture = w->Sizes().Picture;
        RecordingCanvas mapping(picture.Width, picture.Height);
        const TPantoGraph plot = PlotterPlotView(mapping, w->Descriptor());
        double wx = 0, wy = 0;
        EXPECT_TRUE(plot.DeviceToWorld(pixel.first, pixel.second, wx, wy));
        return {wx, wy};
    }
};
