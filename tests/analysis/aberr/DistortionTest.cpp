// The distortion window: a pinhole-like camera (a thin lens with the stop
// on it, whose chief rays go straight through) has none, in its focus and
// off it; the Cooke triplet's equals its chief-ray heights' departure from
// their paraxial heights in the same plane (f tan w at the paraxial focus),
// traced by the pupil tracer, as tables of field angles; a field in x and on the
// diagonal measured along itself; an EFL of 0; errors that reach the
// framework's box; keys, text and the read-out.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/FieldAberr.h"
#include "analysis/spot/SpotFixtures.h"
#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "optics/common/MathHelpers.h"
#include "support/ScriptedUiServices.h"

namespace {

using C = TFrameCommand;

class Distortion : public AberrWindowTest<TDistortion> {
protected:
    // A new window on a new design, at the wavelength choice given.
    void Open(std::unique_ptr<TDsgDataObj> design, int32_t choice = SelectAll)
    {
        w.reset();
        scope.reset();
        Selection.AnalysisWL[DistortionSlot] = choice;
        AberrWindowTest::Open(std::move(design));
    }
};

// A biconvex lens of no thickness with the stop on it, the image at its
// paraxial focus moved by `defocus`: every chief ray passes the lens's
// centre unbent.
std::unique_ptr<TDsgDataObj> PinholeLens(double defocus = 0)
{
    auto d = DesignOf({{0, 0, {1}}, {100, 0, {1.5}}, {-100, 100, {1}}, {0, 0, {1}}}, {0.55}, 4);
    d->Title = "Thin lens, stop on it";
    AddField(*d, 30);
    CompleteDesignOptics(*d);
    d->SetBFL(SetParaxialFocus(0, *d) + defocus);
    return d;
}

// The real chief ray's image height at field angle w (degrees, in y) in the
// design's image plane, traced by the pupil tracer.
double ChiefHeight(const TDsgDataObj& design, int32_t wl, float w)
{
    TDsgDataObj d;
    d.Assign(design);
    RaySampling.FieldX = 0;
    RaySampling.FieldY = w;
    TPupilTracer tracer(d, wl);
    tracer.Queue(TPupilSample{.Polar = true, .Radius = 0, .Angle = 0});
    return tracer.TraceQueued().front().Y;
}

TEST_F(Distortion, APinholeLikeCameraHasNoneInAnyImagePlane)
{
    // Off the focus the chief ray's height is (f + defocus) tan w: against
    // f tan w that would read defocus / f everywhere, 2 % at 2 mm.
    for (const double defocus : {0.0, 2.0, -3.0}) {
        SCOPED_TRACE(defocus);
        Open(PinholeLens(defocus));
        EXPECT_NEAR(global->EFL, 100, 1e-9);
        const TWavelengthCurve& c = Curve();
        ASSERT_EQ(c.Samples.size(), 21u);
        PrintCurveTable(("Thin lens with the stop on it, " + FormatRealDefault(defocus) + " mm off the focus: distortion [%]")
                            .c_str(),
                        "w [deg]", c, std::vector<double>(21, 0.0));
        for (size_t k = 0; k < 21; ++k) {
            EXPECT_TRUE(c.Samples[k].Valid);
            EXPECT_FLOAT_EQ(c.Samples[k].Arg, 1e-6f + 1.5f * static_cast<float>(k));
            EXPECT_NEAR(c.Samples[k].Value, 0, 1e-4) << k;
        }
    }
}

TEST_F(Distortion, TheCookeTripletsIsItsChiefRaysDepartureFromTheirParaxialHeights)
{
    // The shipped design sits at its best focus, 0.23 mm inside the paraxial
    // one. The ideal height in that plane: the chief ray of a field angle
    // w0 so small that it is paraxial, traced and scaled by tan w / tan w0.
    Open(ShippedDesign("CookeTriplet.dsg"));
    ASSERT_EQ(w->Results().Curves.size(), 3u);
    constexpr float w0 = 1e-3f;
    double largest = 0;
    for (const TWavelengthCurve& c : w->Results().Curves) {
        const double perTangent = ChiefHeight(*global, c.Wavelength, w0) / std::tan(DegToRad(w0));
        std::vector<double> expected;
        for (const TCurveSample& k : c.Samples) {
            const double ideal = perTangent * std::tan(DegToRad(k.Arg));
            expected.push_back((ChiefHeight(*global, c.Wavelength, k.Arg) - ideal) / ideal * 100);
        }
        PrintCurveTable(("Cooke triplet, " + c.NmText + " nm: distortion [%] against the chief ray's paraxial height").c_str(),
                        "w [deg]", c, expected);
        for (size_t k = 0; k < 21; ++k) {
            EXPECT_TRUE(c.Samples[k].Valid);
            EXPECT_NEAR(c.Samples[k].Value, expected[k], 1e-5 + 1e-5 * std::fabs(expected[k])) << k;
            largest = std::max(largest, std::fabs(expected[k]));
        }
        // Every wavelength's distortion vanishes on the axis.
        EXPECT_NEAR(c.Samples[0].Value, 0, 1e-5);
        EXPECT_NEAR(c.Samples[1].Value, 0, 0.01);
    }
    EXPECT_NEAR(w->Results().MaxAberration, largest, 1e-5);
    EXPECT_GT(largest, 0.05);  // a slight pincushion at 20 degrees
    EXPECT_EQ(w->MaxFieldAngle(), 20);

    // In the paraxial image plane of the primary wavelength the ideal
    // height is f tan w.
    auto atFocus = ShippedDesign("CookeTriplet.dsg");
    const int32_t primary = atFocus->GetPrimaryWLIndex();
    SetParaxialFocus(primary, *atFocus);
    const int32_t id = atFocus->Wavelengths.GetItem(primary)->ID;
    const double f = atFocus->EFL;
    Open(std::move(atFocus), id);
    const TWavelengthCurve& c = Curve();
    ASSERT_EQ(c.Wavelength, primary);
    std::vector<double> expected;
    for (const TCurveSample& k : c.Samples) {
        const double ideal = f * std::tan(DegToRad(k.Arg));
        expected.push_back((ChiefHeight(*global, primary, k.Arg) - ideal) / ideal * 100);
    }
    PrintCurveTable("Cooke triplet at its paraxial focus: distortion [%] against (h - f tan w) / f tan w", "w [deg]", c,
                    expected);
    for (size_t k = 0; k < 21; ++k) EXPECT_NEAR(c.Samples[k].Value, expected[k], 1e-5 + 1e-5 * std::fabs(expected[k])) << k;
}

TEST_F(Distortion, AFieldInXOrOnTheDiagonalIsMeasuredAlongItself)
{
    Open(PinholeLens());
    const std::vector<TCurveSample> inY = Curve().Samples;
    for (uint8_t field : {0, 2}) {
        SCOPED_TRACE(static_cast<int>(field));
        Cfg.AnalysedField = field;
        Update();
        for (size_t k = 0; k < 21; ++k) EXPECT_NEAR(Curve().Samples[k].Value, 0, 1e-4) << k;
    }
    // A lens with distortion gives the same curve in x as in y.
    Cfg.AnalysedField = 1;
    global->Surfaces.GetItem(1)->Thickness = 10;  // the stop in front of a thick lens
    CompleteDesignOptics(*global);
    Update();
    const std::vector<TCurveSample> y = Curve().Samples;
    Cfg.AnalysedField = 0;
    Update();
    for (size_t k = 0; k < 21; ++k) EXPECT_NEAR(Curve().Samples[k].Value, y[k].Value, 1e-4) << k;
    EXPECT_LT(y[20].Value, -0.1);  // barrel: the heights fall short of f tan w
    EXPECT_NE(inY[20].Value, y[20].Value);
}

TEST_F(Distortion, WithoutAFocalLengthEveryValueIsZero)
{
    auto d = PinholeLens();
    d->EFL = 0;
    Cfg.UseMaxAberr = false;
    Open(std::move(d));
    for (const TCurveSample& k : Curve().Samples) EXPECT_EQ(k.Value, 0);
}

TEST_F(Distortion, ErrorsReachTheFrameworksBox)
{
    // All values 0 and the scale by maximum: no scale.
    auto d = PinholeLens();
    d->EFL = 0;
    EXPECT_THROW(Open(std::move(d)), EZeroDivide);
    EXPECT_EQ(Cfg.RayPattern, 1);
    EXPECT_TRUE(Logged("Rectangle 300,55 626,391"));
    EXPECT_FALSE(Logged("Rectangle 100,55 301,391"));
    // No field off axis: the vertical scale has no value.
    Cfg.UseMaxAberr = false;
    global->Fields.Delete(1);
    EXPECT_THROW(Update(), EZeroDivide);
    EXPECT_EQ(host.Cursor.back(), false);
}

TEST_F(Distortion, KeysTextAndReadOut)
{
    Open(PinholeLens());
    const float cases[][2] = {{1, 0.95f}, {0.1f, 0.05f}, {0.07f, 0.05f}, {0.05f, 0.05f}};
    for (const auto& c : cases) {
        Cfg.DistScale = c[0];
        w->KeyDown(TPlotKey::Up);
        EXPECT_FLOAT_EQ(Cfg.DistScale, c[1]) << c[0];
    }
    w->KeyDown(TPlotKey::Down);
    EXPECT_FLOAT_EQ(Cfg.DistScale, 0.1f);
    const int paints = host.Paints;
    w->KeyDown(TPlotKey::Back);  // no unit to change
    EXPECT_EQ(host.Paints, paints);
    w->KeyDown(TPlotKey::Right);
    EXPECT_DOUBLE_EQ(global->GetBFL(), 100.05);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.DistScale, 1);
    EXPECT_TRUE(Cfg.UseMaxAberr);

    Cfg.UseMaxAberr = false;
    Update();
    w->MouseMove(525, 225);  // 55 of 110 pixels per percent, 125 of 250 / 30 pixels per degree
    EXPECT_EQ(host.LastCaption(), " Distortion 1    LA=0.5000  [%]   w=15.00 [deg]");
    const std::vector<std::string> lines = SplitToList(w->BuildTextTable(), "\r\n");
    EXPECT_EQ(lines[0], "Distortion Data");
    EXPECT_EQ(lines[3], "Back Focal Length   BFL = 100.05");
    EXPECT_EQ(lines[5], "Field [deg]   550.00 nm         ");
    EXPECT_EQ(w->CsvLines()[2], "Field [deg] ; 550.00 nm ; ");
    EXPECT_TRUE(Logged("TextOut 115,155 w [deg]"));
    bool head = false;
    for (const std::string& l : Log()) head = head || l.find(",155 Percent [%]") != std::string::npos;
    EXPECT_TRUE(head);
}

}  // namespace
