// The astigmatism and field curvature window: a spherical mirror with its
// stop at the centre of curvature (no astigmatism: both shells on the
// sphere of radius R / 2 about the centre) and with the stop on the mirror
// (Coddington: the sagittal shell flat, the tangential one at
// R / 2 cos^2 w), as tables of field angles; searches that do not converge
// (a gap, "n/a"); the global design's focus and the merit kind as they
// were; the picture's curves, legend and table; text and CSV; read-out,
// keys and the descriptor row.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/AstigmFC.h"
#include "analysis/frame/FrameTexts.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "optics/common/MathHelpers.h"
#include "optics/plots/CurveGrid.h"
#include "support/ScriptedUiServices.h"
#include "graphics/RecordingCanvas.h"

namespace {

using C = TFrameCommand;

class AstigmFC : public AberrWindowTest<TAstigmFC> {
protected:
    void Open(std::unique_ptr<TDsgDataObj> design) { AberrWindowTest::Open(std::move(design), AstigmFCSlot); }
};

constexpr double R = 1000;  // mm; F/50 with EPD 10: the spherical aberration is a few microns

TEST_F(AstigmFC, AMirrorStoppedAtItsCentreHasNoAstigmatism)
{
    Open(StopAtCentreMirror(R, 10, 10));
    ASSERT_EQ(w->Results().Curves.size(), 3u);
    // The three foci on axis: the best foci of the spherical aberration.
    const double axis = Curve(2).Samples[0].Value;
    std::vector<double> closed;
    for (int k = 0; k < 11; ++k) closed.push_back(axis - R / 2 * (1 - std::cos(DegToRad(k))));
    for (size_t c = 0; c < 3; ++c) {
        PrintCurveTable(c == 0 ? "Stop at the centre: RMS x focus" : c == 1 ? "RMS y focus" : "RMS radius focus",
                        "w [deg]", Curve(c), closed);
        for (size_t k = 0; k < 11; ++k) {
            SCOPED_TRACE(std::to_string(c) + " " + std::to_string(k));
            EXPECT_TRUE(Curve(c).Samples[k].Valid);
            EXPECT_FLOAT_EQ(Curve(c).Samples[k].Arg, static_cast<float>(k));
            EXPECT_NEAR(Curve(c).Samples[k].Value, closed[k], 2e-4);
        }
    }
}

TEST_F(AstigmFC, AMirrorStoppedOnItselfFollowsCoddington)
{
    auto mirror = SphericalMirror(R, 2);
    AddField(*mirror, 10);
    Open(std::move(mirror));
    const double axis = Curve(2).Samples[0].Value;
    // Coddington for the chief ray at incidence w on the mirror: the
    // sagittal focus R / (2 cos w) along it lies R / 2 behind the mirror,
    // the tangential one R cos w / 2 along it, R cos^2 w / 2 behind.
    std::vector<double> sagittal, tangential;
    for (int k = 0; k < 11; ++k) {
        const double s = std::sin(DegToRad(k));
        sagittal.push_back(axis);
        tangential.push_back(axis + R / 2 * s * s);
    }
    PrintCurveTable("Stop on the mirror: RMS x focus against the sagittal shell", "w [deg]", Curve(0), sagittal);
    PrintCurveTable("RMS y focus against the tangential shell", "w [deg]", Curve(1), tangential);
    for (size_t k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Curve(0).Samples[k].Value, sagittal[k], 2e-4);
        // The merit samples the pupil angle 0 twice (0 and 360 degrees), which
        // pulls the RMS y focus towards that ray's comatic intercept: a bias
        // of the coma (w D^2) over the ray's slope (D), 1.6 microns per degree
        // at this aperture.
        EXPECT_NEAR(Curve(1).Samples[k].Value, tangential[k], 2e-4 + 1.8e-3 * static_cast<double>(k));
        EXPECT_LT(Curve(1).Samples[k].Value, tangential[k] + 2e-4);
    }
    // The focus that minimises the spot radius lies between the two shells.
    for (size_t k = 1; k < 11; ++k) {
        EXPECT_GT(Curve(2).Samples[k].Value, Curve(0).Samples[k].Value) << k;
        EXPECT_LT(Curve(2).Samples[k].Value, Curve(1).Samples[k].Value) << k;
    }
}

TEST_F(AstigmFC, TheShellsKeepTheirNamesForAFieldInX)
{
    // The tangential section holds the field: with the field in x the
    // spread in x is least on the tangential shell, the spread in y on the
    // sagittal one. The curves keep their names and places.
    auto mirror = SphericalMirror(R, 2);
    AddField(*mirror, 10);
    Cfg.AnalysedField = 0;
    Open(std::move(mirror));
    const double axis = Curve(2).Samples[0].Value;
    for (size_t k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        const double s = std::sin(DegToRad(static_cast<double>(k)));
        EXPECT_NEAR(Curve(0).Samples[k].Value, axis, 2e-4);  // sagittal: flat
        EXPECT_NEAR(Curve(1).Samples[k].Value, axis + R / 2 * s * s, 2e-4 + 1.8e-3 * static_cast<double>(k));
    }
    EXPECT_TRUE(Logged("TextOut 115,150 Sagittal Ast"));
    EXPECT_TRUE(Logged("TextOut 115,160 Tangential Ast."));
}

TEST_F(AstigmFC, TheUsersFocusAndMeritKindStayWhileTheMessageLoopRuns)
{
    auto mirror = SphericalMirror(R, 10);
    AddField(*mirror, 5);
    mirror->SetBFL(-499);
    TDsgDataObj* design = mirror.get();
    Cfg.MeritFunction = 4;
    // While the autofocus lets the messages run, the global design keeps
    // its focus, and an Update and a close wait for the computation.
    int turns = 0;
    bool moved = false;
    TestUi().OnProcessMessages = [&] {
        ++turns;
        moved = moved || design->GetBFL() != -499;
        if (turns == 5) {
            w->Command(C::Update);
            host.CloseWindow();  // the close button
        }
    };
    std::vector<TAstigmFocusSearch> searches;
    global = std::move(mirror);
    scope = std::make_unique<CurrentDesignScope>(*global);
    Selection.AnalysisWL[AstigmFCSlot] = SelectAll;
    w = std::make_unique<TAstigmFC>(host);
    host.Window = w.get();
    w->OnFocusSearch = [&](const TAstigmFocusSearch& s) { searches.push_back(s); };
    w->Shown("1");
    TestUi().OnProcessMessages = nullptr;
    EXPECT_GT(turns, 33);
    EXPECT_FALSE(moved);
    EXPECT_EQ(global->GetBFL(), -499);
    EXPECT_EQ(Cfg.MeritFunction, 4);
    EXPECT_EQ(w->BFLText(), "-499.00");
    // The close came after the drawing; the Update waited for it and was dropped with it.
    EXPECT_EQ(host.CloseRequests, 2);
    EXPECT_TRUE(host.Closed);
    EXPECT_EQ(host.Paints, 1);
    // Every search, reported as it ended.
    ASSERT_EQ(searches.size(), 33u);
    EXPECT_EQ(searches[0].Curve, 1);
    EXPECT_EQ(searches[32].Curve, 3);
    EXPECT_FLOAT_EQ(searches[32].FieldAngle, 5);
    EXPECT_TRUE(searches[12].Converged);
    EXPECT_EQ(searches[12].Focus - -499, Curve(1).Samples[1].Value + 0.0);
    EXPECT_GE(searches[0].Outcome.Trials, 1);
    // The progress caption while it ran, the numbered caption at its end.
    EXPECT_NE(std::find(host.Captions.begin(), host.Captions.end(), " Wait computing... 100 % done"), host.Captions.end());
}

TEST_F(AstigmFC, SearchesThatFindNoFocusAreGaps)
{
    // A glass plate: the light leaves it parallel, so no focus is better
    // than another and no search has a vertex.
    auto plate = DesignOf({{0, 0, {1}}, {0, 10, {1.5}}, {0, 20, {1}}, {0, 0, {1}}}, {0.55}, 10);
    AddField(*plate, 5);
    Open(std::move(plate));
    ASSERT_EQ(w->Results().Curves.size(), 3u);
    for (const TWavelengthCurve& c : w->Results().Curves)
        for (const TCurveSample& k : c.Samples) EXPECT_FALSE(k.Valid);
    // No scale: the painting ends after the plot frame.
    EXPECT_FALSE(Logged("Rectangle 100,55 301,391"));
    const std::vector<std::string> lines = SplitToList(w->BuildTextTable(), "\r\n");
    EXPECT_EQ(lines[7], "  0.00               n/a               n/a               n/a");
    EXPECT_EQ(w->CsvLines()[5], "0 ; n/a ; n/a ; n/a");
}

TEST_F(AstigmFC, ThePictureHasThreeCurvesAndItsOwnTable)
{
    Cfg.UseDashes = true;
    Cfg.AstFCScaleUnit = 0;
    Open(StopAtCentreMirror(R, 10, 10));
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Curve(static_cast<size_t>(c - 1)).Color, GetCurveColor(c));
    for (const char* text : {"TextOut 115,90 Aberration Type", "TextOut 215,90 Longitudinal", "TextOut 115,100 Wavelength",
                             "TextOut 215,100 550.00 nm", "TextOut 115,110 Back Focal Length", "TextOut 215,110 -500.00",
                             "TextOut 115,150 Sagittal Ast", "TextOut 115,160 Tangential Ast.",
                             "TextOut 115,170 Field Curvature", "TextOut 115,190 w [deg]", "TextOut 160,190 Sag",
                             "TextOut 200,190 Tan", "TextOut 240,190 FC", "TextOut 115,205  0.00",
                             "TextOut 115,305 10.00"})
        EXPECT_TRUE(Logged(text)) << text;
    EXPECT_TRUE(Logged("TextOut 150,305 " + FormatReal(8, 2, Curve(0).Samples[10].Value * 1000.0)));
    EXPECT_TRUE(Logged("TextOut 230,305 " + FormatReal(8, 2, Curve(2).Samples[10].Value * 1000.0)));
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(Logged("Line 215," + std::to_string(145 + 10 * c) + " 240," + std::to_string(145 + 10 * c)));
    EXPECT_TRUE(Logged("Pen " + ColorText(GetCurveColor(2)) + " Dash 1 Copy"));
    EXPECT_TRUE(Logged("Pen " + ColorText(GetCurveColor(3)) + " Dot 1 Copy"));
    // No wavelength legend in the plot area.
    EXPECT_FALSE(Logged("TextOut 315,65 550.00 nm"));
    EXPECT_EQ(Count("Line "), 5u + 3u * 10u + 3u);
    EXPECT_DOUBLE_EQ(w->Scales().Y, 25);

    Cfg.ShowTable = false;
    Update();
    EXPECT_TRUE(Logged("TextOut 115,110 Back Focal Length"));
    EXPECT_FALSE(Logged("TextOut 115,150 Sagittal Ast"));
    EXPECT_FALSE(Logged("TextOut 115,190 w [deg]"));
}

TEST_F(AstigmFC, TextViewAndCsvFile)
{
    Cfg.StampDateTime = true;
    Open(StopAtCentreMirror(R, 10, 10));
    w->Command(C::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, "Astigmatism and Field Curvature");
    const std::vector<std::string> lines = SplitToList(host.TextWindows[0].second, "\r\n");
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Astigmatism and Field Curvature Data");
    EXPECT_EQ(lines[1], "Mirror, stop at its centre");
    EXPECT_EQ(lines[3], "Back Focal Length   BFL = -500.00");
    EXPECT_EQ(lines[4], "Wavelength          WL  = 550.00 nm");
    EXPECT_EQ(lines[6], "Field [deg]      Sag               Tang           Field Curv.");
    std::string row = " 10.00";
    for (size_t c = 0; c < 3; ++c) row += "   " + FormatReal(15, 8, Curve(c).Samples[10].Value);
    EXPECT_EQ(lines[17], row);
    EXPECT_EQ(lines[18], "");
    EXPECT_EQ(lines[19].rfind("Date: ", 0), 0u);
    const std::vector<std::string> csv = w->CsvLines();
    ASSERT_EQ(csv.size(), 16u);
    EXPECT_EQ(csv[0], "Mirror, stop at its centre, File: [TEST.DSG]");
    EXPECT_EQ(csv[2], "Wavelength 550.00 nm");
    EXPECT_EQ(csv[3], "Field [deg] ; Sag ; Tang ; FC");
    EXPECT_EQ(csv[4], "");
    EXPECT_EQ(csv[15], "10 ; " + FloatToStrGeneral(Curve(0).Samples[10].Value) + " ; " +
                           FloatToStrGeneral(Curve(1).Samples[10].Value) + " ; " + FloatToStrGeneral(Curve(2).Samples[10].Value));
}

TEST_F(AstigmFC, ReadOutAndKeys)
{
    Cfg.UseMaxAberr = false;
    Cfg.AstFCScale = 1;
    Cfg.AstFCScaleUnit = 1;
    Open(StopAtCentreMirror(R, 10, 10));
    w->MouseMove(525, 225);
    EXPECT_EQ(host.LastCaption(), "Astigmatism and Field Curvature 1    LA=0.5000  [mm]   w=5.00 [deg]");
    w->KeyDown(TPlotKey::Up);
    EXPECT_FLOAT_EQ(Cfg.AstFCScale, 0.95f);
    w->KeyDown(TPlotKey::Down);
    EXPECT_FLOAT_EQ(Cfg.AstFCScale, 1);
    w->KeyDown(TPlotKey::Left);
    EXPECT_DOUBLE_EQ(global->GetBFL(), -500.05);
    EXPECT_EQ(w->BFLText(), "-500.05");
    w->KeyDown(TPlotKey::Back);
    EXPECT_FLOAT_EQ(Cfg.AstFCScale, 1000);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.AstFCScaleUnit, 1);
}

}  // namespace
