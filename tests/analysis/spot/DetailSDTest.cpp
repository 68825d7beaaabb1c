// The detail spot diagram on the Cooke triplet and a defocused paraboloid:
// its cells, texts, spots and scale against the spot kernels and the
// closed form, the notice of a design without active wavelength, its keys
// and its read-out, and its size item of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "analysis/frame/FrameTestHost.h"
#include "analysis/frame/FrameTexts.h"
#include "analysis/spot/DetailSD.h"
#include "analysis/spot/SpotFixtures.h"
#include "base/FormatReal.h"
#include "optics/ActiveLoops.h"
#include "optics/PupilTracer.h"
#include "optics/ReportValueTexts.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"

namespace {

class DetailSD : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> global;
    std::unique_ptr<CurrentDesignScope> scope;
    TFrameTestHost host;
    std::unique_ptr<TDetailSD> w;

    void Open(std::unique_ptr<TDsgDataObj> design)
    {
        global = std::move(design);
        scope = std::make_unique<CurrentDesignScope>(*global);
        ChooseAllForDetailSD();
        Cfg.DSDUseSymbols = false;  // rays as pixels, so each can be found in the picture
        w = std::make_unique<TDetailSD>(host);
        host.Window = w.get();
        w->Shown("1");
        w->Resized({512, 385}, {520, 431});
        ASSERT_EQ(host.Paints, 1);
    }

    // The canvas pixels of the picture, counted.
    std::map<std::pair<int, int>, int> DrawnPixels() const
    {
        std::map<std::pair<int, int>, int> pixels;
        for (const std::string& line : host.Canvas->Log) {
            int x = 0, y = 0;
            if (std::sscanf(line.c_str(), "Pixel %d,%d", &x, &y) == 2) ++pixels[{x, y}];
        }
        return pixels;
    }

    // Where each ray of the kernel lands in the picture: the world point
    // centre + q (ray - chief), rounded, mapped by the plot area; rays the
    // hexapolar pattern marks vignetted and points outside the plot area
    // are not drawn.
    std::map<std::pair<int, int>, int> KernelPixels()
    {
        TDsgDataObj d;
        d.Assign(*global);
        RecordingCanvas mapping(512, 385);
        const TPantoGraph plot = PlotterPlotView(mapping, w->Descriptor());
        std::map<std::pair<int, int>, int> pixels;
        int cell = 0;
        ForActiveFields(d, [&](int32_t field) {
            const TPoint c = w->Cells().Centres[static_cast<size_t>(cell++)];
            SetFieldPoint(field, d);
            ForActiveWavelengths(d, [&](int32_t wl) {
                TPupilTracer tracer(d, wl);
                tracer.Queue(TPupilSample{});
                ForEachPupilSample(Cfg.RayPattern, d.EPD / 2, [&](const TPupilSample& s) { tracer.Queue(s); });
                const std::vector<TImageRay>& rays = tracer.TraceQueued();
                for (size_t i = 1; i < rays.size(); ++i) {
                    if (Cfg.RayPattern == 1 && rays[i].Vignetted) continue;
                    const double q = w->Scale().Q;
                    const double x = std::nearbyint(c.X - q * (rays[0].X - rays[i].X));
                    const double y = std::nearbyint(c.Y - q * (rays[0].Y - rays[i].Y));
                    int dx = 0, dy = 0;
                    plot.WorldToDevice(HomVector2D(x, y), dx, dy);
                    if (dx < plot.ViewLeft() || dx > plot.ViewRight() || dy < plot.ViewBottom() || dy > plot.ViewTop())
                        continue;
                    ++pixels[{dx, plot.DeviceMaxY() - dy}];
                }
            });
        });
        return pixels;
    }
};

TEST_F(DetailSD, TheCookeTripletsCellsAgreeWithTheSpotKernels)
{
    Open(ShippedDesign("CookeTriplet.dsg"));
    ASSERT_EQ(w->CellValues().size(), 3u);
    EXPECT_DOUBLE_EQ(w->Cells().F, 1.75);
    TDsgDataObj d;
    d.Assign(*global);
    for (int32_t f = 0; f < 3; ++f) {
        const TDetailSDCellValues& v = w->CellValues()[static_cast<size_t>(f)];
        EXPECT_EQ(v.Field, f);
        EXPECT_EQ(v.FieldNumber, std::to_string(f + 1));
        EXPECT_EQ(v.RmsText, FormatReal(5, 3, 1000 * CalcRmsSpotRadiusAtField(f, Cfg.RayPattern, d))) << f;
        EXPECT_EQ(v.GeomText, FormatReal(5, 3, 1000 * MaxSpotDeviationForField(f, d))) << f;
        EXPECT_EQ(v.ObjectText, "Obj:" + d.Fields.GetItem(f)->GetFieldText());
        SetFieldPoint(f, d);
        EXPECT_EQ(v.ImageText, "Img:" + GetChiefRayImageText(d.GetPrimaryWLIndex(), d)) << f;
    }
    // The automatic scale: twice the largest deviation of the three fields, in microns.
    const double p = 1000 * GetSpotPlotScale(d, 1);
    EXPECT_DOUBLE_EQ(w->Scale().P, p);
    EXPECT_DOUBLE_EQ(w->Scale().Q, 1.75 * 100 * 1000 / p);
    EXPECT_EQ(DrawnPixels(), KernelPixels());
}

TEST_F(DetailSD, ADefocusedParaboloidHasTheClosedFormsRadiiAndScale)
{
    const double defocus = 0.5;
    auto design = ParaboloidDesign(defocus);
    CompleteDesignOptics(*design);
    Open(std::move(design));
    ASSERT_EQ(w->CellValues().size(), 1u);
    // Hexapolar rings k = 1 .. 6 of 6k rays at the pupil heights k R / 6
    // (singles, as the pattern holds them); the chief ray counts as a ray.
    const double R = ParabolaEPD / 2;
    double sum = 0;
    int rays = 1;
    for (int k = 1; k <= 6; ++k) {
        const double o = ParaboloidOffset(static_cast<float>(k * R / 6), defocus);
        sum += 6 * k * o * o;
        rays += 6 * k;
    }
    const double rms = std::sqrt(sum / rays), geom = ParaboloidOffset(R, defocus);
    const TDetailSDCellValues& v = w->CellValues()[0];
    EXPECT_EQ(v.RmsText, FormatReal(5, 3, 1000 * rms));
    EXPECT_EQ(v.GeomText, FormatReal(5, 3, 1000 * geom));
    EXPECT_NEAR(w->Scale().P, 2000 * geom, 1e-9);
    EXPECT_NEAR(w->Scale().Q, 3.75 * 100 * 1000 / (2000 * geom), 1e-6);
    EXPECT_DOUBLE_EQ(w->Cells().R(), 187.5);
    EXPECT_EQ(w->Cells().Centres.front(), (TPoint{320, 210}));
    EXPECT_EQ(DrawnPixels(), KernelPixels());
}

TEST_F(DetailSD, AScaleOfTheSettingIsTakenAsItStands)
{
    Cfg.DSDScale = 20;
    Open(ShippedDesign("CookeTriplet.dsg"));
    EXPECT_DOUBLE_EQ(w->Scale().P, 20);
    EXPECT_DOUBLE_EQ(w->Scale().Q, 100 * 1.75 / 0.02);
    EXPECT_EQ(DrawnPixels(), KernelPixels());
}

TEST_F(DetailSD, WithoutAnActiveWavelengthItDrawsANoticeAndNoCells)
{
    auto design = ParaboloidDesign(0.5);
    Open(std::move(design));
    Selection.AnalysisWL[DetailSDSlot] = 77;  // no wavelength has that ID
    w->Redraw();
    EXPECT_TRUE(w->CellValues().empty());
    EXPECT_TRUE(DrawnPixels().empty());
    EXPECT_EQ(global->GetActiveWavelengthCount(), 1);  // only the window's copy changed
}

TEST_F(DetailSD, KeysChangeTheSettingsAndTheCopysFocus)
{
    auto design = ParaboloidDesign(0.5);
    CompleteDesignOptics(*design);
    Open(std::move(design));
    const double bfl = global->GetBFL();
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(Cfg.DSDScale, 5.0f);  // from automatic in microns
    w->KeyDown(TPlotKey::Down);
    EXPECT_EQ(Cfg.DSDScale, 10.0f);
    const float start = Cfg.DSDScale;
    for (int i = 0; i < 3; ++i) w->KeyDown(TPlotKey::Back);
    EXPECT_EQ(Cfg.DSDScaleUnit, 0);
    EXPECT_NEAR(Cfg.DSDScale, start, 1e-4);
    w->KeyDown(TPlotKey::Right);
    EXPECT_NEAR(w->Design().GetBFL(), bfl + 0.05, 1e-12);
    EXPECT_EQ(global->GetBFL(), bfl);
    w->KeyDown(TPlotKey::Space);
    EXPECT_EQ(Cfg.RayPattern, 2);
    w->KeyDown(TPlotKey::Insert);
    EXPECT_TRUE(Cfg.Vignetting);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.DSDScale, 0.0f);
    EXPECT_EQ(Cfg.RayPattern, 0);
    EXPECT_FALSE(Cfg.Vignetting);
    EXPECT_TRUE(Cfg.DSDUseSymbols);
    EXPECT_EQ(host.Paints, 1 + 9);
}

TEST_F(DetailSD, TheReadoutGivesTheDeviationFromTheCellsCentre)
{
    Open(ParaboloidDesign(0.5));
    RecordingCanvas mapping(512, 385);
    const TPantoGraph plot = PlotterPlotView(mapping, w->Descriptor());
    int x = 0, y = 0;
    plot.WorldToDevice(HomVector2D(320 + 60, 210 - 30), x, y);
    const int row = plot.DeviceMaxY() - y;
    double wx = 0, wy = 0;
    ASSERT_TRUE(plot.DeviceToWorld(x, row, wx, wy));
    w->MouseMove(x, row);
    const double q = w->Scale().Q;
    EXPECT_EQ(host.LastCaption(), " Detail Spot Diagram 1    dX=" + FloatToStrFixed((wx - 320) / q * 1000, 4, 1) +
                                      " [mc]   dY=" + FloatToStrFixed((wy - 210) / q * 1000, 4, 1) + " [mc]");
    w->MouseMove(2, 2);  // outside the plot area
    EXPECT_EQ(host.LastCaption(), " Detail Spot Diagram 1");
}

TEST_F(DetailSD, ItsSizeItemOf1024x768)
{
    Open(ParaboloidDesign(0.5));
    w->Command(TFrameCommand::Size1024x768);
    EXPECT_EQ(host.PaintSizes.back(), (TPictureSize{1026, 786}));
    EXPECT_EQ(w->Sizes().Window, (TPictureSize{1041, 836}));
}

}  // namespace
