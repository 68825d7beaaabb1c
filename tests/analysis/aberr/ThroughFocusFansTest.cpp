// The through-focus ray and wavefront fans: on a defocused paraboloid the
// fans of each focus column against the closed form of the defocus there,
// the picture against the fan kernels at the columns' foci, the matrix,
// the scales, the keys, the read-out and the notes of designs with
// nothing to draw.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "analysis/aberr/FanFixtures.h"
#include "analysis/aberr/ThroughFocusFansDlg.h"
#include "analysis/aberr/ThroughFocusRA.h"
#include "analysis/wavefront/ThroughFocusWF.h"
#include "analysis/wavefront/ThroughFocusWFDlg.h"
#include "graphics/FloatFormat.h"
#include "optics/OptFixtures.h"
#include "optics/SpotStats.h"
#include "optics/WavefrontStats.h"
#include "optics/sweeps/ThroughFocus.h"

namespace {

template <class Window>
class ThroughFocusWindow : public FanWindowTest<Window> {
protected:
    void SetUp() override
    {
        Cfg.ddmax = 0.1f;
        Cfg.TRAScale = Cfg.SRAScale = Cfg.TWFScale = Cfg.SWFScale = 0;
        Cfg.TRAScaleUnit = Cfg.SRAScaleUnit = 0;
        Cfg.TRADensity = Cfg.SRADensity = Cfg.TWFDensity = Cfg.SWFDensity = 1;  // 20 steps
    }
    void OpenParaboloid(double defocus, int slot)
    {
        auto d = ParaboloidDesign(defocus);
        CompleteDesignOptics(*d);
        this->Open(std::move(d), slot);
    }

    // The lines the window's fans of every cell must have left in its
    // picture: the kernel's samples at each column's focus drawn round the
    // cell's centre with the window's scales.
    std::set<std::string> CellLines()
    {
        Window& w = *this->w;
        TDsgDataObj d;
        d.Assign(w.Design());
        const TPictureSize picture = w.Sizes().Picture;
        RecordingCanvas canvas(picture.Width, picture.Height);
        TPantoGraph plot = PlotterPlotView(canvas, w.Descriptor());
        const TThroughFocusFanSettings& s = w.FanSettings();
        const bool pupilAlongX = s.Kind == TFanKind::TangentialRay || s.Kind == TFanKind::SagittalOpd;
        const double sx = pupilAlongX ? w.PupilScale() : w.AberrScale();
        const double sy = pupilAlongX ? w.AberrScale() : w.PupilScale();
        int row = 0;
        ForActiveFields(d, [&](int32_t field) {
            ++row;
            SetFieldPoint(field, d);
            ForActiveWavelengths(d, [&](int32_t wl) {
                const auto fans = FanAtFoci(d, s.Kind, wl, Cfg.*s.Density, w.ColumnFoci());
                for (int c = 1; c <= FocusColumns; ++c) {
                    const TPoint p = w.Matrix().Centre(c, row);
                    DrawFanSamples(plot, s.Kind, 0, wl, p.X, p.Y, sx, sy, d, fans[static_cast<size_t>(c - 1)], false);
                }
            });
        });
        std::set<std::string> lines;
        for (const std::string& line : canvas.Log)
            if (line.rfind("Line ", 0) == 0) lines.insert(line);
        return lines;
    }
    void ExpectCellsDrawn()
    {
        const std::set<std::string> drawn = this->DrawnLines(), cells = CellLines();
        EXPECT_GT(cells.size(), 50u);
        for (const std::string& line : cells) EXPECT_TRUE(drawn.count(line)) << line;
    }
};

using TangRAWindow = ThroughFocusWindow<TTangRA>;
using SagRAWindow = ThroughFocusWindow<TSagRA>;
using TangWFWindow = ThroughFocusWindow<TTangWF>;
using SagWFWindow = ThroughFocusWindow<TSagWF>;

// The paraboloid's image plane 0.05 mm beyond its focus: the five columns
// stand at the back focal distances -d .. +d round it, and in column c the
// ray at pupil height h lands h dz / (f - h^2 / 4f) from the chief ray, dz
// the defocus of that column (the design's thickness is -(f + dz)).
TEST_F(TangRAWindow, EveryColumnIsTheParaboloidsDefocusThere)
{
    const double defocus = 0.05;
    OpenParaboloid(defocus, TangRASlot);
    const std::vector<double>& foci = w->ColumnFoci();
    ASSERT_EQ(foci.size(), 5u);
    const double f0 = -(ParabolaFocus + defocus);
    for (int c = 1; c <= 5; ++c) EXPECT_NEAR(foci[static_cast<size_t>(c - 1)], f0 + (c - 3) * 0.05, 1e-7) << c;
    EXPECT_NEAR(w->Design().GetBFL(), f0, 1e-6) << "the copy keeps its focus";

    TDsgDataObj d;
    d.Assign(w->Design());
    SetFieldPoint(0, d);
    const std::vector<double> h = FanPupilHeights(ParabolaEPD, 20);
    for (const TFanKind kind : {TFanKind::TangentialRay, TFanKind::SagittalRay}) {
        const auto fans = FanAtFoci(d, kind, 0, 1, foci);
        for (size_t c = 0; c < 5; ++c) {
            const double dz = -foci[c] - ParabolaFocus;
            ASSERT_EQ(fans[c].size(), 21u);
            for (size_t i = 0; i < 21; ++i) {
                SCOPED_TRACE(testing::Message() << "column " << c + 1 << " point " << i);
                const double value = kind == TFanKind::TangentialRay ? fans[c][i].dY : fans[c][i].dX;
                EXPECT_EQ(fans[c][i].R, h[i]);
                EXPECT_NEAR(value, ParaboloidOffset(h[i], dz), 1e-9);
            }
        }
    }
    // One field: one row of cells 100 units wide at y 210; the automatic
    // scale twice the largest spot deviation in microns.
    EXPECT_EQ(w->Matrix().Rows, 1);
    EXPECT_EQ(w->Matrix().Centre(3, 1).Y, 210);
    EXPECT_DOUBLE_EQ(w->Matrix().H(), 50);
    const double s = GetSpotPlotScale(w->Design(), 1);
    EXPECT_NEAR(w->FullScale(), 1000 * s, 1e-9);
    EXPECT_NEAR(w->HalfScale() * w->AberrScale(), 50, 1e-9);
    EXPECT_DOUBLE_EQ(w->PupilScale(), 100 / ParabolaEPD);
    ExpectCellsDrawn();
}

TEST_F(SagRAWindow, TheSagittalCellsAreTheKernelsAtTheColumnFoci)
{
    OpenParaboloid(0.05, SagRASlot);
    ExpectCellsDrawn();
}

// The OPD of the defocused paraboloid in each column: a defocus of the
// column's dz, rho^2 dz u^2 / 2 to the order of u^2 (u = h / f), less than
// the sphere's exact (1 - cos u) dz by up to 5 % at the rim.
TEST_F(TangWFWindow, TheWavefrontCellsAreTheDefocusOfTheirColumns)
{
    const double defocus = 0.05, lambda = 0.00055;
    OpenParaboloid(defocus, TangWFSlot);
    TDsgDataObj d;
    d.Assign(w->Design());
    SetFieldPoint(0, d);
    const auto fans = FanAtFoci(d, TFanKind::TangentialOpd, 0, 1, w->ColumnFoci());
    for (size_t c = 0; c < 5; ++c) {
        const double dz = -w->ColumnFoci()[c] - ParabolaFocus;
        for (const TFanSample& s : fans[c]) {
            const double u = s.R / ParabolaFocus, want = std::fabs(dz) * u * u / 2 / lambda;
            EXPECT_NEAR(std::fabs(s.W), want, 0.06 * want + 1e-6) << "column " << c + 1 << " h " << s.R;
        }
    }
    // The automatic scale: the largest OPD, at least a wave.
    EXPECT_DOUBLE_EQ(w->FullScale(), std::max(1.0, MaxOpdOverFields(w->Design())));
    EXPECT_NEAR(w->HalfScale() * w->AberrScale(), 50, 1e-9);
    ExpectCellsDrawn();
}

TEST_F(SagWFWindow, TheSagittalWavefrontCellsOfTheCookeTriplet)
{
    Open(ShippedDesign("CookeTriplet.dsg"), SagWFSlot);
    EXPECT_EQ(w->Matrix().Rows, 3);
    EXPECT_DOUBLE_EQ(w->Matrix().F, 1);
    ExpectCellsDrawn();
}

// Keys: the range steps by 0.05 mm and stays above 0 (it is shared with
// the versus plots, whose axis it spans); the scale keys by unit; Home
// resets range, scale, unit, frame, limit and dashes but not the grid.
TEST_F(TangRAWindow, KeysStepTheRangeAndTheScale)
{
    OpenParaboloid(0.05, TangRASlot);
    w->KeyDown(TPlotKey::Right);
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.15f);
    for (int i = 0; i < 5; ++i) w->KeyDown(TPlotKey::Left);
    EXPECT_GT(Cfg.ddmax, 0);
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.05f);
    Cfg.TRAScale = 3;
    w->KeyDown(TPlotKey::Up);
    EXPECT_FLOAT_EQ(Cfg.TRAScale, 5) << "Up in microns at 3 gives 5";
    w->KeyDown(TPlotKey::Down);
    EXPECT_FLOAT_EQ(Cfg.TRAScale, 10);
    Cfg.TRAScaleUnit = 1;
    Cfg.TRAScale = 0.005f;
    w->KeyDown(TPlotKey::Up);
    EXPECT_FLOAT_EQ(Cfg.TRAScale, 0.01f);
    w->KeyDown(TPlotKey::Insert);
    EXPECT_TRUE(Cfg.TRAShowLimit);
    w->KeyDown(TPlotKey::End);
    EXPECT_TRUE(Cfg.TRAUseDashes);
    Cfg.TRAShowGrid = true;
    w->KeyDown(TPlotKey::Home);
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.1f);
    EXPECT_EQ(Cfg.TRAScale, 0);
    EXPECT_EQ(Cfg.TRAScaleUnit, 0);
    EXPECT_FALSE(Cfg.TRAShowLimit);
    EXPECT_FALSE(Cfg.TRAUseDashes);
    EXPECT_TRUE(Cfg.TRAShowGrid) << "Home leaves the grid";
}

TEST_F(TangWFWindow, TheWavefrontScaleKeysStepByAQuarterOfAWaveLess)
{
    OpenParaboloid(0.05, TangWFSlot);
    w->KeyDown(TPlotKey::Up);
    EXPECT_FLOAT_EQ(Cfg.TWFScale, 0.15f);
    Cfg.TWFScale = 0.2f;
    w->KeyDown(TPlotKey::Down);
    EXPECT_NEAR(Cfg.TWFScale, 0.05f, 1e-6);
    w->KeyDown(TPlotKey::Down);
    EXPECT_FLOAT_EQ(Cfg.TWFScale, 0.15f);
}

// The read-out turns a point of a cell back into the pupil coordinate and
// the value with the signs of the fan's drawing.
TEST_F(TangRAWindow, TheReadoutGivesPupilAndAberrationInTheCell)
{
    OpenParaboloid(0.05, TangRASlot);
    const TPoint c = w->Matrix().Centre(2, 1);
    const auto pixel = PixelOf(c.X + 20, c.Y + 10);
    const auto [wx, wy] = WorldAt(pixel);
    w->MouseMove(pixel.first, pixel.second);
    const std::string caption = host.Captions.back();
    const std::string yp = "YP=" + FloatToStrFixed((wx - c.X) / w->PupilScale(), 4, 2) + " [mm]";
    const std::string dy = "dY=" + FloatToStrFixed((wy - c.Y) * 1000 / w->AberrScale(), 4, 1) + " [mc]";
    EXPECT_EQ(caption, w->NumberedCaption() + "    " + yp + "   " + dy);
}

// Nothing to draw: the texts stand, the plot holds a note.
TEST_F(TangRAWindow, NoFieldOrWavelengthLeavesANote)
{
    Selection.AnalysisFLD[TangRASlot] = 999;
    global = ParaboloidDesign(0.05);
    CompleteDesignOptics(*global);
    scope = std::make_unique<CurrentDesignScope>(*global);
    Selection.AnalysisWL[TangRASlot] = SelectAll;
    w = std::make_unique<TTangRA>(host);
    host.Window = w.get();
    w->Shown("1");
    w->Resized({512, 385}, {520, 431});
    EXPECT_EQ(w->Note(), "No active field");
    EXPECT_EQ(w->Matrix().Rows, 0);
}

}  // namespace
