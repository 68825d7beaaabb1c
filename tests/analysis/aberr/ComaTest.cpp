// The meridional coma window: a paraboloid off axis against the exact
// reflection of its marginal meridional rays (and the third-order coma), as
// a table of field angles; each sample against the real-ray trace of the
// pupil tracer on the Cooke triplet; the image plane where the design has
// it; samples whose rays miss (a gap, "n/a"); no field off axis; the
// picture's legend, report and table; text and CSV; read-out; keys that
// move the global design's focus; the descriptor row.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/FieldAberr.h"
#include "analysis/frame/FrameTexts.h"
#include "analysis/spot/SpotFixtures.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/common/MathHelpers.h"
#include "support/ScriptedUiServices.h"

namespace {

using C = TFrameCommand;

class Coma : public AberrWindowTest<TComa> {
protected:
    void Open(std::unique_ptr<TDsgDataObj> design) { AberrWindowTest::Open(std::move(design), ComaSlot); }
};

// Where the ray of parallel light at angle w (direction (0, s sin w, cos w))
// through the pupil point y = p of the vertex plane meets the image plane
// z = zi after the paraboloid z = y^2 / (2 rv): the exact meridional trace.
double ParaboloidImageY(double rv, double w, double s, double p, double zi)
{
    const double sy = s * std::sin(w), cz = std::cos(w);
    // (p + t sy)^2 / (2 rv) = t cz: the root nearest the vertex plane.
    const double a = sy * sy, b = 2 * p * sy - 2 * rv * cz, c = p * p;
    const double t = 2 * c / (-b - std::copysign(std::sqrt(b * b - 4 * a * c), b));
    const double y0 = p + t * sy, z0 = t * cz;
    // The unit normal (-y / rv, 1) and the reflected direction.
    const double nl = std::hypot(y0 / rv, 1.0), ny = -y0 / rv / nl, nz = 1 / nl;
    const double dn = sy * ny + cz * nz;
    const double ry = sy - 2 * dn * ny, rz = cz - 2 * dn * nz;
    return y0 + (zi - z0) * ry / rz;
}

TEST_F(Coma, AParaboloidOffAxisAgreesWithItsExactReflection)
{
    const double R = 1000, D = 50;  // f 500, F/10
    auto paraboloid = MirrorDesign(R, -1, R / 2, D);
    paraboloid->Title = "Paraboloid";
    AddField(*paraboloid, 2);
    CompleteDesignOptics(*paraboloid);
    Open(std::move(paraboloid));
    ASSERT_EQ(w->Results().Curves.size(), 1u);
    const TWavelengthCurve& c = Curve();
    // The direction of the field: the sign of the chief ray's image height.
    TDsgDataObj d;
    d.Assign(*global);
    SetFieldAngle(1);
    double xc = 0, yc = 0;
    TraceChiefRay(0, d, xc, yc);
    const double s = (yc > 0) == (ParaboloidImageY(-R, DegToRad(1), 1, 0, -R / 2) > 0) ? 1 : -1;
    std::vector<double> exact, third;
    for (const TCurveSample& k : c.Samples) {
        const double w = DegToRad(k.Arg);
        const double y1 = ParaboloidImageY(-R, w, s, D / 2, -R / 2), y2 = ParaboloidImageY(-R, w, s, -D / 2, -R / 2);
        exact.push_back((y1 + y2) / 2 - ParaboloidImageY(-R, w, s, 0, -R / 2));
        third.push_back(3 * w * D * D / (16 * R / 2));  // the third-order tangential coma
    }
    PrintCurveTable("Paraboloid R 1000 F/10, meridional coma (exact reflection)", "w [deg]", c, exact);
    PrintCurveTable("The same against the third-order coma 3 w D^2 / 16 f", "w [deg]", c, third);
    for (size_t k = 0; k < 21; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(c.Samples[k].Valid);
        EXPECT_FLOAT_EQ(c.Samples[k].Arg, 0.1f * static_cast<float>(k));
        // The marginal heights are held in single precision (about 3e-6 mm here).
        EXPECT_NEAR(c.Samples[k].Value, exact[k], 1e-5);
        EXPECT_NEAR(std::fabs(c.Samples[k].Value), third[k], 0.01 * third[k] + 1e-5);
    }
    EXPECT_EQ(c.Samples[0].Value, 0);
    EXPECT_NEAR(w->Results().MaxAberration, std::fabs(exact[20]), 1e-5);
    EXPECT_EQ(w->MaxFieldAngle(), 2);
}

TEST_F(Coma, EachSampleIsTheMarginalRaysMeanLessTheChiefRayAtTheDesignsFocus)
{
    auto cooke = ShippedDesign("CookeTriplet.dsg");
    cooke->ShiftFocusPlus(0.3);  // out of focus: the window keeps the image plane where it is
    const double bfl = cooke->GetBFL();
    Open(std::move(cooke));
    EXPECT_EQ(global->GetBFL(), bfl);
    EXPECT_EQ(w->BFLText(), global->GetBFLText());
    ASSERT_EQ(w->Results().Curves.size(), 3u);
    for (const TWavelengthCurve& c : w->Results().Curves) {
        std::vector<double> traced;
        for (const TCurveSample& k : c.Samples) {
            TDsgDataObj d;
            d.Assign(*global);
            SetFieldAngle(k.Arg);
            TPupilTracer tracer(d, c.Wavelength);
            for (const float p : {0.0f, 5.0f, -5.0f}) tracer.Queue(TPupilSample{.Polar = true, .Radius = p, .Angle = 0});
            const std::vector<TImageRay>& rays = tracer.TraceQueued();
            const float y1 = static_cast<float>(rays[1].Y), y2 = static_cast<float>(rays[2].Y);
            traced.push_back((y1 + y2) / 2 - rays[0].Y);
        }
        PrintCurveTable(("Cooke triplet, " + c.NmText + " nm, against the pupil tracer").c_str(), "w [deg]", c, traced);
        for (size_t k = 0; k < 21; ++k) {
            EXPECT_TRUE(c.Samples[k].Valid);
            EXPECT_NEAR(c.Samples[k].Value, traced[k], 1e-6) << k;
        }
    }
}

TEST_F(Coma, SamplesWhoseRaysMissTheMirrorAreGaps)
{
    // A paraboloid of F/0.3 whose rim ray misses the surface from about 13
    // degrees off axis on.
    auto fast = MirrorDesign(100, -1, 50, 180);
    AddField(*fast, 40);
    CompleteDesignOptics(*fast);
    Open(std::move(fast));
    const TWavelengthCurve& c = Curve();
    EXPECT_TRUE(c.Samples[0].Valid);
    ASSERT_FALSE(c.Samples[20].Valid);
    size_t gaps = 0;
    for (const TCurveSample& k : c.Samples) gaps += k.Valid ? 0 : 1;
    EXPECT_GT(gaps, 0u);
    EXPECT_LT(gaps, 21u);
    const std::string text = w->BuildTextTable();
    EXPECT_NE(text.find(" 40.00               n/a\r\n"), std::string::npos) << text;
    EXPECT_EQ(w->CsvLines().back(), "40 ; n/a ; ");
}

TEST_F(Coma, WithoutAFieldOffAxisThePaintingEndsAfterThePlotFrame)
{
    Open(SphericalMirror(200, 40));  // its one field on axis
    EXPECT_EQ(w->MaxFieldAngle(), 0);
    for (const TCurveSample& k : Curve().Samples) EXPECT_EQ(k.Arg, 0);
    EXPECT_TRUE(Logged("Rectangle 300,55 626,391"));
    EXPECT_FALSE(Logged("Rectangle 100,55 301,391"));
}

TEST_F(Coma, ThePictureHasItsLegendFromTheSecondLineAndItsReport)
{
    Cfg.ComaScaleUnit = 0;
    Open(ShippedDesign("CookeTriplet.dsg"));
    for (const char* text : {"TextOut 315,75 486.13 nm", "TextOut 305,85 \xBB", "TextOut 315,85 587.56 nm",
                             "TextOut 315,95 656.27 nm", "TextOut 115,90 Aberration Type", "TextOut 215,90 Lateral",
                             "TextOut 115,100 Primary WL", "TextOut 215,100 587.56 nm", "TextOut 115,120 Back Focal Length",
                             "TextOut 115,155 w [deg]", "TextOut 115,370  20.00"})
        EXPECT_TRUE(Logged(text)) << text;
    EXPECT_FALSE(Logged("TextOut 115,110 Y Half Field Angle"));
    // The sub-title and the axis title are centred: their x follows the font.
    bool subTitle = false;
    for (const std::string& l : Log()) subTitle = subTitle || l.find(",65 Max. Y Half Field Angle 20.00 [deg]") != std::string::npos;
    EXPECT_TRUE(subTitle);
    bool title = false;
    for (const std::string& l : Log()) title = title || l.find(",365 LA [mc]") != std::string::npos;
    EXPECT_TRUE(title);
    EXPECT_DOUBLE_EQ(w->Scales().Y, 250.0 / 20);
    EXPECT_EQ(Count("Line "), 5u + 3u * 20u);
}

TEST_F(Coma, TextViewAndCsvFile)
{
    auto paraboloid = MirrorDesign(1000, -1, 500, 50);
    paraboloid->Title = "Paraboloid";
    AddField(*paraboloid, 2);
    CompleteDesignOptics(*paraboloid);
    Open(std::move(paraboloid));
    w->Command(C::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, " Meridional Coma");
    const std::vector<std::string> lines = SplitToList(host.TextWindows[0].second, "\r\n");
    ASSERT_GE(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Meridional Coma Data");
    EXPECT_EQ(lines[1], "Paraboloid");
    EXPECT_EQ(lines[3], "Back Focal Length   BFL = -500.00");
    EXPECT_EQ(lines[5], "Field [deg]   550.00 nm         ");
    EXPECT_EQ(lines[6], "  0.00        0.00000000");
    EXPECT_EQ(lines[26], "  2.00   " + FormatReal(15, 8, Curve().Samples[20].Value));
    const std::vector<std::string> csv = w->CsvLines();
    ASSERT_EQ(csv.size(), 24u);
    EXPECT_EQ(csv[0], "Paraboloid, File: [TEST.DSG]");
    EXPECT_EQ(csv[2], "Field [deg] ; 550.00 nm ; ");
    EXPECT_EQ(csv[23], FloatToStrGeneral(Curve().Samples[20].Arg) + " ; " + FloatToStrGeneral(Curve().Samples[20].Value) + " ; ");
}

TEST_F(Coma, TheReadOutInTheCurveBox)
{
    Cfg.UseMaxAberr = false;
    Cfg.ComaScale = 1;
    Cfg.ComaScaleUnit = 1;
    auto paraboloid = MirrorDesign(1000, -1, 500, 50);
    AddField(*paraboloid, 2);
    Open(std::move(paraboloid));
    w->MouseMove(525, 225);  // 55 of 110 pixels per mm; 125 of 125 pixels per degree
    EXPECT_EQ(host.LastCaption(), " Meridional Coma 1    LA=0.5000  [mm]   w=1.00 [deg]");
    Cfg.ComaScaleUnit = 0;
    Cfg.ComaScale = 1000;
    w->Command(C::Update);
    w->MouseMove(415, 100);
    EXPECT_EQ(host.LastCaption(), " Meridional Coma 1    LA=-500.0  [mc]   w=2.00 [deg]");
}

TEST_F(Coma, KeysChangeTheScaleAndTheGlobalDesignsFocus)
{
    auto paraboloid = MirrorDesign(1000, -1, 500, 50);
    AddField(*paraboloid, 2);
    Open(std::move(paraboloid));
    struct TCase {
        TPlotKey Key;
        uint8_t Unit;
        float Scale, ScaleAfter;
        double FocusShift;
    };
    const TCase cases[] = {
        {TPlotKey::Up, 0, 20, 15, 0},      {TPlotKey::Up, 0, 3, 5, 0},       {TPlotKey::Up, 1, 0.2f, 0.15f, 0},
        {TPlotKey::Up, 1, 0.04f, 0.05f, 0}, {TPlotKey::Down, 0, 20, 25, 0},   {TPlotKey::Down, 1, 0.2f, 0.25f, 0},
        {TPlotKey::Right, 1, 1, 1, 0.05},  {TPlotKey::Left, 1, 1, 1, -0.05}, {TPlotKey::Back, 1, 0.2f, 200, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Key));
        Cfg.ComaScaleUnit = c.Unit;
        Cfg.ComaScale = c.Scale;
        const double bfl = global->GetBFL();
        const int paints = host.Paints;
        w->KeyDown(c.Key);
        EXPECT_EQ(host.Paints, paints + 1);
        EXPECT_FLOAT_EQ(Cfg.ComaScale, c.ScaleAfter);
        EXPECT_DOUBLE_EQ(global->GetBFL(), bfl + c.FocusShift);
    }
    // Right twice: the image plane 0.1 mm further, and the coma with it.
    global->SetBFL(-500);
    Update();
    const float atFocus = Curve().Samples[20].Value;
    w->KeyDown(TPlotKey::Right);
    w->KeyDown(TPlotKey::Right);
    EXPECT_DOUBLE_EQ(global->GetBFL(), -499.9);
    EXPECT_NE(Curve().Samples[20].Value, atFocus);
    EXPECT_EQ(w->BFLText(), "-499.90");
    TAberrCurveDlg dlg(ComaDialog);
    dlg.Open();
    EXPECT_DOUBLE_EQ(dlg.EdBFL, -499.9);
}

}  // namespace
