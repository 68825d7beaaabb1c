#pragma once
// The one picture of the simulated mirror tests (Foucault, Ronchi, Mosby,
// Terebizh) on the analysis frame: the five plotter areas, one pattern in
// the middle of the picture area or seven through focus, the mirror's data
// in the information block and the date block. It keeps no results and no
// design copy: every drawing reads the shared mirror-test settings.
//
// A test is a class derived from it: its mirror and mode (Inputs), one
// pattern at a place and plane (DrawPattern, usually DrawMirrorSamples with
// the test's state of a sample), the right column of its information block
// (DrawTestInfo), its keys and a row of the frame's window table. Mirror
// data a test cannot simulate draw an empty disc with the reason.
//
// The through-focus drawing lets the message loop run after each pattern:
// the frame keeps every command that arrives meanwhile for after the
// drawing, and a close asked for meanwhile ends the drawing after the
// pattern under way (the window then closes).
#include <string>

#include "analysis/frame/AnalysisWindow.h"
#include "analysis/frame/PlotterLayout.h"
#include "mirrortest/MirrorSamples.h"

// Centres of the seven through-focus patterns (diameter 100): the row
// inside focus, the centre of curvature, the row outside.
inline constexpr int ThroughPatterns = 7;
inline constexpr double ThroughSize = 100, SingleSize = 250;
inline constexpr double SingleX = 320, SingleY = 210;

// The plane of through-focus pattern k (0 .. 6) for the largest shift
// dFmax: -dFmax, -2/3 dFmax, ... 0 ... dFmax, stepped by repeated addition.
float ThroughShift(int k, float dFmax);
TPatternPlace ThroughPlace(int k);

class TMirrorTestWindow : public TAnalysisWindow {
public:
    using TAnalysisWindow::TAnalysisWindow;

    void DrawPlot(DeviceCanvas& canvas) final;

    // What the last drawing could not draw (the empty disc's text); empty
    // when it drew the pattern(s).
    const std::string& Problem() const { return problem_; }

    // The test's inputs at a drawing.
    struct TInputs {
        TTestMirror Mirror;
        uint8_t Mode = 0;  // 0 one pattern at Shift, 1 seven through focus
        float Shift = 0;   // the knife's or grating's plane from the centre of curvature
        float MaxShift = 0;
        std::string Title;     // the mirror's title in the information block
        const char* Name = ""; // the title strip's text
        double NameX = 100;
    };

protected:
    virtual TInputs Inputs() const = 0;
    // Why this test cannot draw the mirror; TestMirrorProblem by default.
    virtual std::string InputProblem(const TInputs& in) const { return TestMirrorProblem(in.Mirror); }
    virtual void DrawPattern(TPantoGraph& plot, const TInputs& in, const TPatternPlace& at, double shift) = 0;
    // The information block's left column: the title and the mirror's data.
    virtual void DrawMirrorInfo(TPantoGraph& info, const TInputs& in) const;
    // The information block's right column (x 350) in the mode of the drawing.
    virtual void DrawTestInfo(TPantoGraph& info, const TInputs& in) = 0;
    // The shift setting the through-focus drawing leaves at 0.
    virtual void ClearShift() = 0;

    // The pointer over a pattern: its millimetres on the mirror.
    std::optional<std::string> Readout(int x, int y) override;

private:
    void DrawThrough(TPlotterViews& v, const TInputs& in);
    // The colour of the texts and outlines the picture area draws over its background.
    TColor Ink() const;

    std::string problem_;
    bool drawingThrough_ = false;
};

// The location text of a single pattern by the sign of its shift.
const char* ShiftLocationText(double shift);
