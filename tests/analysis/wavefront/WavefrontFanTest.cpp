// The wavefront aberration fans window on a defocused paraboloid and the
// Cooke triplet: the OPD fans' pupil points against the closed form of a
// defocus and against the OPD of each pupil point traced apart, the
// picture against the samples, the automatic scale, the keys and the
// read-out.
#include "analysis/wavefront/WavefrontFan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/aberr/FanFixtures.h"
#include "analysis/frame/FrameTexts.h"
#include "analysis/wavefront/WavefrontFanDlg.h"
#include "optics/WavefrontStats.h"
#include "optics/plots/PlotHelpers.h"

namespace {

class WavefrontFanWindow : public FanWindowTest<TFansWF> {
protected:
    void OpenParaboloid(double defocus)
    {
        auto d = ParaboloidDesign(defocus);
        CompleteDesignOptics(*d);
        Open(std::move(d), FansWFSlot);
    }
};

constexpr double Lambda = 0.00055;  // mm

// A defocus of the paraboloid's image plane is a wavefront quadratic in
// the pupil coordinate, defocus h^2 / (2 f^2) in the paraxial limit, or
// (1 - cos u) defocus with the ray's angle u at the focus. The OPD of the
// fans integrates the transverse aberration along the pupil radius, which
// comes to tan^2 u / 2 in place of 1 - cos u: 3 % more at the rim of f/2.5.
TEST_F(WavefrontFanWindow, TheParaboloidsOpdFansAreAQuadraticDefocus)
{
    const double defocus = 0.1;
    OpenParaboloid(defocus);
    TDsgDataObj d;
    d.Assign(w->Design());
    const std::vector<double> h = FanPupilHeights(ParabolaEPD, 20);
    const double rimH = ParabolaEPD / 2;
    const double rimPaxial = defocus * rimH * rimH / (2 * ParabolaFocus * ParabolaFocus) / Lambda;
    for (const TFanKind kind : {TFanKind::TangentialOpd, TFanKind::SagittalOpd}) {
        const std::vector<TFanSample> fan = SampleFan(kind, 0, d, Cfg.FWFDensity);
        ASSERT_EQ(fan.size(), 21u);
        const double rim = fan.front().W;
        EXPECT_NEAR(rim, rimPaxial, 0.04 * rimPaxial);
        for (size_t i = 0; i < fan.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "point " << i << " at " << h[i]);
            const double u = std::atan(h[i] / (ParabolaFocus - h[i] * h[i] / (4 * ParabolaFocus)));
            const double exact = defocus * (1 - std::cos(u)) / Lambda;
            EXPECT_EQ(fan[i].R, h[i]);
            EXPECT_NEAR(fan[i].W, fan[fan.size() - 1 - i].W, 1e-9);  // even in h
            EXPECT_NEAR(fan[i].W, rim * (h[i] / rimH) * (h[i] / rimH), 0.01 * rim);
            EXPECT_NEAR(fan[i].W, exact, 0.04 * exact + 1e-9);
        }
    }
    // The automatic scale: the round value of the largest OPD, 3.6 waves,
    // is 5, so the axes stand for 2.5 waves and the curves run beyond them.
    EXPECT_EQ(w->FullScale(), NiceScaleValue(MaxOpdForDesign(d)));
    EXPECT_EQ(w->FullScale(), 5);
    EXPECT_EQ(w->HalfScale(), 2.5);
    EXPECT_EQ(w->AberrScale(), static_cast<float>(121 / 2.5));
    EXPECT_EQ(ExpectFansDrawn(TFanKind::TangentialOpd, TFanKind::SagittalOpd, Cfg.FWFDensity), 2u * 20);
}

// Each point of every fan is the OPD of that pupil point, traced apart
// through the batch tracer.
TEST_F(WavefrontFanWindow, TheCookeTripletsFansAreTheOpdOfTheirPupilPoints)
{
    Cfg.FWFDensity = 0;
    Open(ShippedDesign("CookeTriplet.dsg"), FansWFSlot);
    TDsgDataObj d;
    d.Assign(w->Design());
    const double R = OpdReferenceRadius(d);
    const std::vector<double> h = FanPupilHeights(d.EPD, 10);
    double largest = 0;
    for (int32_t field = 0; field < 3; ++field) {
        SetFieldPoint(field, d);
        for (int32_t wl = 0; wl < 3; ++wl) {
            const double lambda = d.Wavelengths.GetItem(wl)->GetValueMm();
            for (const double angle : {0.0, 90.0}) {
                SCOPED_TRACE(testing::Message() << "field " << field << " wavelength " << wl << " angle " << angle);
                const std::vector<TFanSample> fan =
                    SampleFan(angle == 0 ? TFanKind::TangentialOpd : TFanKind::SagittalOpd, wl, d, 0);
                ASSERT_EQ(fan.size(), h.size());
                for (size_t i = 0; i < h.size(); ++i) {
                    EXPECT_EQ(fan[i].R, h[i]);
                    EXPECT_NEAR(fan[i].W, CalcPointOPD(wl, d, lambda, R, h[i], angle), 1e-9) << i;
                    largest = std::max(largest, std::fabs(fan[i].W));
                }
            }
        }
    }
    EXPECT_GT(largest, 0.2);  // a real triplet's wavefront, not a flat line
    EXPECT_EQ(w->FullScale(), NiceScaleValue(MaxOpdForDesign(d)));
    EXPECT_GT(ExpectFansDrawn(TFanKind::TangentialOpd, TFanKind::SagittalOpd, 0), 100u);
}

TEST_F(WavefrontFanWindow, AWellCorrectedDesignGetsOneWaveOfScale)
{
    OpenParaboloid(0);
    EXPECT_EQ(w->FullScale(), 1);
    EXPECT_EQ(w->HalfScale(), 0.5);
    Cfg.FWFScale = 0.25f;
    w->Redraw();
    EXPECT_EQ(w->HalfScale(), 0.125);
    EXPECT_EQ(w->AberrScale(), static_cast<float>(88 * 2.75 / 0.25));
}

TEST_F(WavefrontFanWindow, KeysResetOnlyTheWavefrontFans)
{
    OpenParaboloid(0.05);
    Cfg.FWFScale = 3;
    Cfg.FWFShowFrame = Cfg.FWFShowGrid = true;
    Cfg.FRAScale = 40;
    Cfg.FRAShowGrid = true;
    const double bfl = global->GetBFL();
    const uint8_t pattern = Cfg.RayPattern;
    for (const TPlotKey key : {TPlotKey::Up, TPlotKey::Down, TPlotKey::Back, TPlotKey::Space, TPlotKey::Insert,
                               TPlotKey::Delete})
        w->KeyDown(key);  // redraw only
    EXPECT_EQ(Cfg.FWFScale, 3.0f);
    EXPECT_EQ(Cfg.RayPattern, pattern);
    w->KeyDown(TPlotKey::Left);
    EXPECT_NEAR(w->Design().GetBFL(), bfl - 0.05, 1e-12);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.FWFScale, 0.0f);
    EXPECT_FALSE(Cfg.FWFShowFrame || Cfg.FWFShowGrid);
    EXPECT_EQ(Cfg.FRAScale, 40.0f);
    EXPECT_TRUE(Cfg.FRAShowGrid);
    EXPECT_EQ(host.Paints, 1 + 8);
}

TEST_F(WavefrontFanWindow, TheReadoutIsInWaves)
{
    OpenParaboloid(0.05);
    const auto pixel = PixelOf(458 + 30, 210 + 45);
    const auto [wx, wy] = WorldAt(pixel);
    w->MouseMove(pixel.first, pixel.second);
    EXPECT_EQ(host.LastCaption(), " Wavefront Aberrations Fans 1    XP=" +
                                      FloatToStrFixed((wx - 458) / w->PupilScale(), 4, 2) + " [mm]   Wa=" +
                                      FloatToStrFixed((wy - 210) / w->AberrScale(), 4, 4) + " [waves]");
}

}  // namespace
