// Wavefront error versus focus, field and wavelength as the windows show
// them: through focus a paraboloid against pure defocus (its smallest error
// at the paraxial focus), across the spectrum a singlet whose window gives
// the sweep's numbers with its smallest error where its paraxial focus
// meets the image plane; the three data, their scales and limit lines, the
// keys, and the notes of sweeps with nothing to show.
#include "analysis/wavefront/WavefrontVersus.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/frame/FrameTexts.h"
#include "analysis/spot/SpotWindowFixture.h"
#include "analysis/wavefront/WavefrontVersusDlg.h"
#include "base/FormatReal.h"
#include "optics/DesignFixtures.h"
#include "optics/WavefrontStats.h"
#include "optics/common/FocusServices.h"

namespace {

constexpr double Lambda = 0.00055;  // mm, the mirrors' wavelength

class WavefrontVersus : public SpotWindowTest {
protected:
    void SetUp() override
    {
        SpotWindowTest::SetUp();
        Cfg.ddmax = 0.1f;
        Cfg.WFFDensity = Cfg.WFFLDDensity = Cfg.WFWLDensity = 0;  // ten steps
        Cfg.WFFScale = Cfg.WFFLDScale = Cfg.WFWLScale = 0;
        Cfg.WFFData = Cfg.WFFLDData = Cfg.WFWLData = 0;
        Cfg.ShowDlg = false;  // the windows choose their fields and wavelengths
    }

    // The design made the current one; its loading may have set the
    // analyses' choices, the windows here choose every field and wavelength.
    TDsgDataObj& UseAll(std::unique_ptr<TDsgDataObj> design)
    {
        TDsgDataObj& d = Use(std::move(design));
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
        return d;
    }

    static size_t Smallest(const std::vector<TVersusValue>& points)
    {
        size_t best = 0;
        for (size_t k = 1; k < points.size(); ++k)
            if (points[k].V[0] < points[best].V[0]) best = k;
        return best;
    }
};

// Pure defocus of a paraboloid of f = 800 mm and 100 mm aperture (rim slope
// u = 1/16): at dz from the focus W(rho) = dz u^2 rho^2 / 2, a = |dz| u^2 /
// (2 lambda) waves from the centre to the rim. Over a uniform pupil
// RMS = a sqrt(1/12) = |dz| u^2 / (4 sqrt 3 lambda) (NA = u); the statistics
// sample six rings of equal area, rho^2 = k / 6, which gives a sqrt(35/432),
// 1.4 % less. The smallest error lies at the paraxial focus, the middle
// sample; the Strehl ratio follows the RMS.
TEST_F(WavefrontVersus, AParaboloidThroughFocusIsPureDefocus)
{
    const double f = 800, u = 50 / f;
    UseAll(MirrorDesign(2 * f, -1, f, 100));
    auto w = Open<TWFvsFocus>();
    const TVersusResult& r = w->Result();
    ASSERT_EQ(r.Curves.size(), 1u);
    ASSERT_EQ(r.X.size(), 11u);
    EXPECT_EQ(w->Note(), "");
    const std::vector<TVersusValue>& points = r.Curves[0].Points;
    for (size_t k = 0; k < points.size(); ++k) {
        SCOPED_TRACE("defocus " + std::to_string(r.X[k]));
        const double a = std::fabs(r.X[k]) * u * u / (2 * Lambda);
        EXPECT_NEAR(r.X[k], -0.1 + 0.02 * static_cast<double>(k), 1e-7);
        ASSERT_TRUE(points[k].Valid);
        EXPECT_NEAR(points[k].V[0], a * std::sqrt(35.0 / 432), 1e-2 * a + 1e-9);
        EXPECT_LE(points[k].V[0], a / (2 * std::sqrt(3.0)) + 1e-9) << "never above the uniform pupil's RMS";
        EXPECT_NEAR(points[k].V[2], StrehlFromRms(points[k].V[0]), 1e-15);
    }
    EXPECT_EQ(Smallest(points), 5u);
    EXPECT_LT(points[5].V[0], 1e-9);
    // The automatic scale is the largest OPD, at least a wave; the limit
    // line stands at 0.072 waves of it.
    EXPECT_EQ(w->FullScale(), 1);
    EXPECT_DOUBLE_EQ(w->Ky(), 420);
    EXPECT_DOUBLE_EQ(w->LimitValue(), 0.072);
    EXPECT_EQ(w->PlotTitle(), "RMS Wavefront Error vs. Focus");
    EXPECT_EQ(w->ColumnLabel(), "RMS Wavefront Error [waves]");
    EXPECT_EQ(w->Design().GetBFL(), global->GetBFL()) << "the drawing puts the copy's focus back";
}

// The three data of the data setting, each with its limit line; the
// window's values are the sweep's.
TEST_F(WavefrontVersus, TheDataSettingChoosesRmsPtvOrStrehl)
{
    UseAll(ShippedDesign("CookeTriplet.dsg"));
    const struct {
        uint8_t Data;
        const char* Title;
        const char* Unit;
        double Limit;
    } cases[] = {{0, "RMS Wavefront Error", "[waves]", 0.072},
                 {1, "PTV Wavefront Error", "[waves]", 0.072},
                 {2, "Strehl Ratio", "[r.u.]", 0.8}};
    TVersusResult want;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        Cfg.WFFData = c.Data;
        auto w = Open<TWFvsFocus>();
        if (want.Curves.empty()) {
            TDsgDataObj copy;
            copy.Assign(w->Design());
            want = RunVersusSweep(copy, {.Axis = TVersusAxis::Focus, .Quantity = TVersusQuantity::Wavefront,
                                         .Steps = 10, .From = -Cfg.ddmax, .To = Cfg.ddmax});
        }
        EXPECT_EQ(w->Units().DataName, c.Title);
        EXPECT_EQ(w->Units().UnitText, c.Unit);
        EXPECT_DOUBLE_EQ(w->LimitValue(), c.Limit);
        ASSERT_EQ(w->Result().Curves.size(), 3u);
        for (size_t f = 0; f < 3; ++f)
            for (size_t k = 0; k < 11; ++k)
                EXPECT_EQ(w->Result().Curves[f].Points[k].V[c.Data], want.Curves[f].Points[k].V[c.Data]);
    }
}

// The keys of the wavefront plots: Up lowers the scale in steps of 0.15
// down to 0.15, Down raises it, Space alternates RMS and PTV (the Strehl
// ratio goes to RMS), Left and Right move the copy's focus by 0.01 mm.
TEST_F(WavefrontVersus, KeysStepTheScaleTheDataAndTheFocus)
{
    UseAll(ShippedDesign("CookeTriplet.dsg"));
    auto w = Open<TWFvsFocus>();
    const double focus = w->Design().GetBFL();
    w->KeyDown(TPlotKey::Up);
    EXPECT_FLOAT_EQ(Cfg.WFFScale, 0.15f) << "from automatic";
    w->KeyDown(TPlotKey::Down);
    w->KeyDown(TPlotKey::Down);
    EXPECT_FLOAT_EQ(Cfg.WFFScale, 0.45f);
    w->KeyDown(TPlotKey::Up);
    EXPECT_FLOAT_EQ(Cfg.WFFScale, 0.3f);
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 0}, {2, 0}}) {
        Cfg.WFFData = static_cast<uint8_t>(from);
        w->KeyDown(TPlotKey::Space);
        EXPECT_EQ(Cfg.WFFData, to) << from;
    }
    w->KeyDown(TPlotKey::Right);
    EXPECT_NEAR(w->Design().GetBFL(), focus + 0.01, 1e-6);
    w->KeyDown(TPlotKey::Left);
    w->KeyDown(TPlotKey::Left);
    EXPECT_NEAR(w->Design().GetBFL(), focus - 0.01, 1e-6);
    Cfg.WFFScale = 0.3f;
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.WFFScale, 0);
    EXPECT_FALSE(Cfg.WFFShowLimit);
}

// A slow singlet focused paraxially at 587.56 nm: across its three
// wavelengths the window plots what the sweep computes, one curve for its
// one field, the smallest error at the sample nearest the design
// wavelength (486.13 + 6 x 17.014 nm), and the design keeps its list.
TEST_F(WavefrontVersus, ASingletAcrossTheSpectrumHasItsSmallestErrorAtItsFocusWavelength)
{
    const std::vector<double> wl = {0.48613, 0.58756, 0.65627};
    auto d = DesignOf({{0, 0, {1, 1, 1}}, {206.7, 4, {1, 1, 1}, "1.5168"}, {-206.7, 200, {1, 1, 1}}, {0, 0, {1, 1, 1}}},
                      wl, 2);
    d->Surfaces.GetItem(1)->GlassSolve.Prm1 = 1.5168;
    d->Surfaces.GetItem(1)->GlassSolve.Prm2 = 64.17;
    d->PrimaryWL = 2;
    d->UpdateRefractiveIndices();
    SetParaxialFocus(1, *d);
    TDsgDataObj copy;
    copy.Assign(*d);
    UseAll(std::move(d));
    auto w = Open<TWFvsWL>();
    const TVersusResult& r = w->Result();
    TVersusRequest request;
    request.Axis = TVersusAxis::Wavelength;
    request.Quantity = TVersusQuantity::Wavefront;
    request.Steps = 10;
    const TVersusResult want = RunVersusSweep(copy, request);
    ASSERT_EQ(r.Curves.size(), 1u);
    EXPECT_DOUBLE_EQ(r.From, 486.13);
    EXPECT_DOUBLE_EQ(r.To, 656.27);
    for (size_t k = 0; k < r.X.size(); ++k) EXPECT_EQ(r.Curves[0].Points[k].V[0], want.Curves[0].Points[k].V[0]);
    EXPECT_EQ(Smallest(r.Curves[0].Points), 6u);
    EXPECT_EQ(w->Design().Wavelengths.Count(), 3);
    EXPECT_EQ(w->PlotTitle(), "RMS Wavefront Error vs. Wavelength");
}

// The text table and the CSV rows of the focus plot: the values in waves,
// the table's in 15.8, the CSV's in the general form, each cell ended by
// " ; " after the heading lines.
TEST_F(WavefrontVersus, TheFocusTableAndCsvHoldTheWaves)
{
    TDsgDataObj& d = UseAll(ShippedDesign("CookeTriplet.dsg"));
    auto w = Open<TWFvsFocus>();
    const TVersusResult& r = w->Result();
    ASSERT_EQ(r.Curves.size(), 3u);
    w->Command(TFrameCommand::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, " Wavefront Error vs. Focus");
    const std::string& text = host.TextWindows[0].second;
    EXPECT_EQ(text.rfind("RMS Wavefront Error vs. Focus\r\n\r\n" + d.Title + "\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n\r\nDef.[mm]     RMS Wavefront Error [waves]\r\n\r\n"), std::string::npos);
    std::string row = FormatReal(6, 3, r.X[10]);
    for (const TVersusCurve& c : r.Curves) row += "   " + FormatReal(15, 8, c.Points[10].V[0]);
    EXPECT_NE(text.find("\r\n" + row + "\r\n"), std::string::npos);

    const std::string csv = ExportedCsv(*w);
    std::string head = "\r\nDefocus [mm];RMS Wavefront Error [waves];\r\n;";
    for (int f = 0; f < 3; ++f) head += d.Fields.GetItem(f)->GetFieldText() + ";";
    EXPECT_NE(csv.find(head + "\r\n"), std::string::npos);
    std::string csvRow = FloatToStrGeneral(r.X[10]) + " ; ";
    for (const TVersusCurve& c : r.Curves) csvRow += FloatToStrGeneral(c.Points[10].V[0]) + " ; ";
    EXPECT_NE(csv.find("\r\n" + csvRow + "\r\n"), std::string::npos);
}

// Nothing to plot: no active wavelength, or no active field, leaves a flat
// plot with a note; the drawing completes.
TEST_F(WavefrontVersus, NoActiveWavelengthOrFieldGivesANoteNotAFault)
{
    UseAll(ShippedDesign("CookeTriplet.dsg"));
    Selection.AnalysisWL[WFvsFocusSlot] = 999;  // an ID no wavelength has
    auto focus = Open<TWFvsFocus>();
    EXPECT_NE(focus->Note(), "");
    EXPECT_TRUE(focus->Result().Curves.empty() || focus->Result().Failed > 0 || focus->Note() != "");
    Selection.AnalysisWL[WFvsWLSlot] = SelectAll;
    Selection.AnalysisFLD[WFvsWLSlot] = 999;
    auto wl = Open<TWFvsWL>();
    EXPECT_NE(wl->Note(), "");
    EXPECT_TRUE(wl->Result().Curves.empty());
}

}  // namespace
