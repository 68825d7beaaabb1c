// The ray aberration fans window on a defocused paraboloid and the Cooke
// triplet: the fans' pupil points against the closed form and the real-ray
// trace, the picture against the samples, the scales in their three units,
// the keys, the read-out and the cases of no and of too many fields.
#include "analysis/aberr/RayFan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/aberr/FanFixtures.h"
#include "analysis/aberr/RayFanDlg.h"
#include "analysis/frame/FrameTexts.h"
#include "optics/PupilTracer.h"
#include "optics/SpotStats.h"

namespace {

class RayFanWindow : public FanWindowTest<TFansRA> {
protected:
    void OpenParaboloid(double defocus)
    {
        auto d = ParaboloidDesign(defocus);
        CompleteDesignOptics(*d);
        Open(std::move(d), FansRASlot);
    }
    void OpenCooke() { Open(ShippedDesign("CookeTriplet.dsg"), FansRASlot); }
};

// On the axis the defocused paraboloid's ray lands h defocus / (f - h^2/4f)
// from the chief ray, in the tangential and the sagittal section alike:
// linear in h but for the sag's term, 1 % (h^2 / 4f^2) at the rim of f/2.5.
TEST_F(RayFanWindow, TheParaboloidsFansAreItsClosedForm)
{
    const double defocus = 0.5;
    OpenParaboloid(defocus);
    TDsgDataObj d;
    d.Assign(w->Design());
    const std::vector<double> h = FanPupilHeights(ParabolaEPD, 20);  // density 1: 20 steps
    for (const TFanKind kind : {TFanKind::TangentialRay, TFanKind::SagittalRay}) {
        const std::vector<TFanSample> fan = SampleFan(kind, 0, d, Cfg.FRADensity);
        ASSERT_EQ(fan.size(), 21u);
        for (size_t i = 0; i < fan.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "point " << i);
            const double chiefMinusRay = kind == TFanKind::TangentialRay ? fan[i].dY : fan[i].dX;
            const double across = kind == TFanKind::TangentialRay ? fan[i].dX : fan[i].dY;
            const double linear = h[i] * defocus / ParabolaFocus;
            EXPECT_EQ(fan[i].R, h[i]);
            EXPECT_NEAR(chiefMinusRay, ParaboloidOffset(h[i], defocus), 1e-12);
            EXPECT_NEAR(chiefMinusRay, linear, 0.0102 * std::fabs(linear));
            EXPECT_NEAR(across, 0, 1e-12);
        }
    }
    // The automatic scale: twice the rim offset in microns, half of it on
    // the axis of half-length 121.
    const double rim = ParaboloidOffset(ParabolaEPD / 2, defocus);
    EXPECT_NEAR(w->FullScale(), 2000 * rim, 1e-9);
    EXPECT_NEAR(w->HalfScale(), rim, 1e-12);
    EXPECT_NEAR(w->AberrScale(), 121 / rim, 1e-9);
    EXPECT_DOUBLE_EQ(w->PupilScale(), 88 * 2.75 / ParabolaEPD);
    EXPECT_EQ(ExpectFansDrawn(TFanKind::TangentialRay, TFanKind::SagittalRay, Cfg.FRADensity), 2u * 20);
}

// Each pupil point of every fan is the real ray of that pupil point against
// the chief ray, traced apart through the batch tracer.
TEST_F(RayFanWindow, TheCookeTripletsFansAreItsRealRays)
{
    Cfg.FRADensity = 0;
    OpenCooke();
    TDsgDataObj d;
    d.Assign(w->Design());
    ASSERT_EQ(d.GetActiveFieldCount(), 3);
    ASSERT_EQ(d.GetActiveWavelengthCount(), 3);
    const std::vector<double> h = FanPupilHeights(d.EPD, 10);
    double largest = 0;
    for (int32_t field = 0; field < 3; ++field) {
        SetFieldPoint(field, d);
        for (int32_t wl = 0; wl < 3; ++wl) {
            for (const float angle : {0.0f, 90.0f}) {
                const bool tangential = angle == 0;
                SCOPED_TRACE(testing::Message() << "field " << field << " wavelength " << wl << " angle " << angle);
                const std::vector<TFanSample> fan =
                    SampleFan(tangential ? TFanKind::TangentialRay : TFanKind::SagittalRay, wl, d, 0);
                TPupilTracer tracer(d, wl);
                tracer.Queue(TPupilSample{});
                for (const double r : h) {
                    TPupilSample s;
                    s.Radius = static_cast<float>(r);
                    s.Angle = angle;
                    tracer.Queue(s);
                }
                const std::vector<TImageRay>& rays = tracer.TraceQueued();
                ASSERT_EQ(fan.size(), h.size());
                for (size_t i = 0; i < h.size(); ++i) {
                    const TImageRay& ray = rays[i + 1];
                    EXPECT_EQ(fan[i].R, h[i]);
                    EXPECT_NEAR(fan[i].dY, rays[0].Y - ray.Y, 1e-12) << i;
                    EXPECT_NEAR(fan[i].dX, rays[0].X - ray.X, 1e-12) << i;
                    largest = std::max(largest, std::fabs(tangential ? fan[i].dY : fan[i].dX));
                }
            }
        }
    }
    // A real triplet: tens of microns of aberration, not a flat line.
    EXPECT_GT(largest, 0.005);
    EXPECT_NEAR(w->FullScale(), 1000 * GetSpotPlotScale(d, 1), 1e-9);
    EXPECT_GT(ExpectFansDrawn(TFanKind::TangentialRay, TFanKind::SagittalRay, 0), 100u);
}

TEST_F(RayFanWindow, TheScaleInEachUnit)
{
    OpenParaboloid(0.5);
    const double airy = w->AiryDiameter();
    const struct {
        float scale;
        uint8_t unit;
        double half;  // mm
    } cases[] = {
        {250, 0, 0.125},
        {0.3f, 1, 0.15f},
        {80, 2, 40 * airy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.unit));
        Cfg.FRAScale = c.scale;
        Cfg.FRAScaleUnit = c.unit;
        w->Redraw();
        EXPECT_EQ(w->FullScale(), c.scale);
        EXPECT_NEAR(w->HalfScale(), c.half, 1e-12);
        EXPECT_NEAR(w->AberrScale(), 121 / c.half, 1e-6);
        ExpectFansDrawn(TFanKind::TangentialRay, TFanKind::SagittalRay, Cfg.FRADensity);
    }
    // Automatic in Airy disks: the spot extent in Airy diameters.
    Cfg.FRAScale = 0;
    w->Redraw();
    EXPECT_NEAR(w->FullScale(), 2 * ParaboloidOffset(ParabolaEPD / 2, 0.5) / airy, 1e-9);
}

TEST_F(RayFanWindow, KeysChangeTheFanSettingsAndTheCopysFocus)
{
    OpenParaboloid(0.5);
    const double bfl = global->GetBFL();
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(Cfg.FRAScale, 5.0f);  // from automatic in microns
    w->KeyDown(TPlotKey::Down);
    EXPECT_EQ(Cfg.FRAScale, 10.0f);
    w->KeyDown(TPlotKey::Back);
    EXPECT_EQ(Cfg.FRAScaleUnit, 1);
    EXPECT_EQ(Cfg.FRAScale, 0.01f);
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(Cfg.FRAScale, 0.01f);  // not below one step
    w->KeyDown(TPlotKey::Back);
    w->KeyDown(TPlotKey::Back);
    EXPECT_EQ(Cfg.FRAScaleUnit, 0);
    EXPECT_NEAR(Cfg.FRAScale, 10, 1e-4);
    w->KeyDown(TPlotKey::Right);
    w->KeyDown(TPlotKey::Right);
    w->KeyDown(TPlotKey::Left);
    EXPECT_NEAR(w->Design().GetBFL(), bfl + 0.05, 1e-12);
    EXPECT_EQ(global->GetBFL(), bfl);
    w->KeyDown(TPlotKey::Space);
    EXPECT_EQ(Cfg.RayPattern, 2);
    Cfg.Vignetting = false;
    w->KeyDown(TPlotKey::Insert);
    w->KeyDown(TPlotKey::Delete);
    EXPECT_FALSE(Cfg.Vignetting);  // the fans do not mark vignetted rays: these keys only redraw
    Cfg.FRAShowFrame = Cfg.FRAShowGrid = true;
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.FRAScale, 0.0f);
    EXPECT_EQ(Cfg.FRAScaleUnit, 0);
    EXPECT_FALSE(Cfg.FRAShowFrame || Cfg.FRAShowGrid);
    EXPECT_TRUE(Cfg.FRAUseSymbols);
    EXPECT_EQ(Cfg.RayPattern, 0);
    w->KeyDown(TPlotKey::PageUp);  // not in the table
    EXPECT_EQ(host.Paints, 1 + 13);
}

TEST_F(RayFanWindow, TheReadoutConvertsThroughTheLastDrawing)
{
    OpenParaboloid(0.5);
    const double ps = w->PupilScale(), as = w->AberrScale();
    const std::string base = " Ray Aberrations Fans 1";
    const struct {
        double x, y;
        const char* pupil;
        const char* value;
        double fanX;
    } cases[] = {
        {182 + 40, 210 - 30, "YP=", "DY=", 182},
        {458 - 70, 210 + 60, "XP=", "DX=", 458},
    };
    for (const auto& c : cases) {
        const auto pixel = PixelOf(c.x, c.y);
        const auto [wx, wy] = WorldAt(pixel);
        w->MouseMove(pixel.first, pixel.second);
        EXPECT_EQ(host.LastCaption(), base + "    " + c.pupil + FloatToStrFixed((wx - c.fanX) / ps, 4, 2) +
                                          " [mm]   " + c.value + FloatToStrFixed((wy - 210) / as * 1000, 4, 1) +
                                          " [mc]");
    }
    Cfg.FRAScaleUnit = 2;  // the unit of the read-out is the setting's
    const auto pixel = PixelOf(182 - 20, 210 + 20);
    const auto [wx, wy] = WorldAt(pixel);
    w->MouseMove(pixel.first, pixel.second);
    EXPECT_EQ(host.LastCaption(), base + "    YP=" + FloatToStrFixed((wx - 182) / ps, 4, 2) + " [mm]   DY=" +
                                      FloatToStrFixed((wy - 210) / as / w->AiryDiameter(), 4, 1) + " [AD]");
    for (const auto& [x, y] : {std::pair{320.0, 210.0}, std::pair{182.0 + 110, 210.0}}) {
        host.Captions.clear();
        const auto p = PixelOf(x, y);
        w->MouseMove(p.first, p.second);  // the gap, and the axis beyond the square
        EXPECT_EQ(host.LastCaption(), base);
    }
    host.Captions.clear();
    w->MouseMove(2, 2);  // outside the plot area
    EXPECT_EQ(host.LastCaption(), base);
}

// The drawing lets the message loop run after each field: a close and an
// Update that come then wait for the drawing, which ends on the design it
// started with; the close follows and the Update is dropped with it.
TEST_F(RayFanWindow, ACloseAndAnUpdateDuringTheDrawingWaitForIt)
{
    OpenCooke();
    int turns = 0;
    std::vector<std::string> titles;
    TestUi().OnProcessMessages = [&] {
        titles.push_back(w->Design().Title);
        if (++turns != 1) return;
        global->Title = "Changed meanwhile";
        w->Command(TFrameCommand::Update);
        EXPECT_FALSE(w->CloseQuery(false));
        EXPECT_FALSE(host.Closed);
    };
    w->Redraw();
    TestUi().OnProcessMessages = nullptr;
    EXPECT_EQ(turns, 3);  // once after each field
    EXPECT_EQ(titles, std::vector<std::string>(3, titles.front()));
    EXPECT_NE(titles.front(), "Changed meanwhile");
    EXPECT_EQ(host.Paints, 2);
    EXPECT_TRUE(host.Closed);
}

TEST_F(RayFanWindow, WithoutActiveFieldsNoCellAndNoReadout)
{
    OpenParaboloid(0.5);
    Selection.AnalysisFLD[FansRASlot] = 77;  // no field has that ID
    w->Redraw();
    EXPECT_EQ(w->Layout().Cells.Count, 0);
    EXPECT_EQ(ExpectFansDrawn(TFanKind::TangentialRay, TFanKind::SagittalRay, Cfg.FRADensity), 0u);
    host.Captions.clear();
    const auto p = PixelOf(182, 210);
    w->MouseMove(p.first, p.second);
    EXPECT_EQ(host.LastCaption(), " Ray Aberrations Fans 1");
    EXPECT_EQ(global->GetActiveFieldCount(), 1);  // only the window's copy changed
}

TEST_F(RayFanWindow, ThirteenFieldsDrawTheFirstTwelve)
{
    auto d = ParaboloidDesign(0.5);
    d->Fields.Clear();
    for (int f = 0; f < 13; ++f) {
        auto field = std::make_unique<TFLDDataObj>();
        field->ID = f + 1;
        field->YField = 0.05f * f;
        d->Fields.Add(std::move(field));
    }
    CompleteDesignOptics(*d);
    Open(std::move(d), FansRASlot);
    EXPECT_EQ(w->Layout().Cells.Count, 12);
    EXPECT_EQ(w->Layout().R, 40);
    EXPECT_GT(ExpectFansDrawn(TFanKind::TangentialRay, TFanKind::SagittalRay, Cfg.FRADensity), 12u * 2);
}

}  // namespace
