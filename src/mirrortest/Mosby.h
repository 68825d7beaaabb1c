#pragma once
// The Mosby null test: a grid of curved lines to print and hold between the
// eye and a concave conic mirror, dFm inside its focus and dEm from the
// eye. Seen in a perfect mirror the lines look straight: line B is the
// image of the straight line B g (g = D1 / Lm) across the mirror. Each line
// is traced from the horizontal axis outwards in steps of 0.05 micrometres
// until it leaves the grid's circle of diameter G, and mirrored into the
// four quadrants; the circle is drawn at radius 125 in the picture area.
//
// The tracing ends by itself only on a prolate mirror (E1 > 0); the number
// of passes a line can take is known beforehand (it never goes further
// than G past its start), and a pattern that would take more passes than
// the window can afford is refused, as are mirror data it cannot draw.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Color.h"
#include "mirrortest/MirrorTestWindow.h"

// The null tests' line colour: 0 blue, 1 green, 2 red, anything else black.
TColor NullTestColor(uint8_t palette);
// Space: blue, green, red, black (6), blue again; another value stays.
uint8_t NextNullTestPalette(uint8_t palette);
// The Left key of both null tests on a distance: 0.5 less, 1 when that
// would not be positive.
void DecreaseNullDistance(float& distance);
// Why a null test cannot use the mirror: no numbers among values, no
// diameter, no positive focal length; empty when it can.
std::string NullTestMirrorProblem(double d1, double f1, std::initializer_list<double> values);

// The Mosby settings at a drawing.
struct TMosbyData {
    double D1 = 0, F1 = 0, E1 = 0;
    double dFm = 0;  // the grid's distance inside the focus
    double dEm = 0;  // the eye's distance from the grid
    int32_t Lm = 0;  // grid periods across the mirror
};
TMosbyData CurrentMosbyData();

// What the drawing derives: the radius of curvature R = 2 F1, the period g
// on the mirror, the grid diameter G = dEm D1 / (dEm + R) and the scale
// k = 125 / G (world units per millimetre of the grid).
struct TMosbyGrid {
    double R = 0, Period = 0, G = 0, K = 0;
};
TMosbyGrid MosbyGrid(const TMosbyData& m);

// The step of the tracing in millimetres of the grid, and what one drawing
// may spend on it (the default pattern takes some 67,000 passes).
inline constexpr double MosbyStep = 0.00005;
inline constexpr int64_t MosbyPassBudget = 20'000'000;
// The most lines a grid may have (its dialog offers 3 to 21).
inline constexpr int32_t MosbyMaxFringes = 1000;

// Why the pattern cannot be drawn: the mirror data, a mirror that is not
// prolate (its lines would never end), no eye distance, a number of
// fringes outside 1 .. MosbyMaxFringes, or
// more passes than the budget ("Calculation does not converge"); empty
// when it can.
std::string MosbyProblem(const TMosbyData& m);

// x of the start of line B on the grid: -(B^3 E1 g^3) / R^2 - B g dFm / R.
double MosbyLineStart(const TMosbyData& m, const TMosbyGrid& grid, int b);
// Q, the square of the distance from the centre of the point at x on line
// B: -(R^2 x^3) / (B^3 E1 g^3) - (R dFm x^2) / (B^2 E1 g^2); the point's y
// is sqrt(Q - x^2).
double MosbyRadius2(const TMosbyData& m, const TMosbyGrid& grid, int b, double x);
// The most passes line B can take: one when it starts outside the grid's
// circle, else every step from its start to -G and two more.
int64_t MosbyLinePassBound(const TMosbyData& m, const TMosbyGrid& grid, int b);

// One traced step of a line in the first quadrant, in world units from the
// centre: from (PX, PY) to (X, Y).
struct TMosbySegment {
    double PX = 0, PY = 0, X = 0, Y = 0;
    bool operator==(const TMosbySegment&) const = default;
};

struct TMosbyLine {
    double StartX = 0;  // mm on the grid
    double EndX = 0;    // the x of its last pass
    int64_t Passes = 0;
    // The steps in drawing order; a step that repeats the one before it
    // would draw the same strokes again and is kept once.
    std::vector<TMosbySegment> Segments;
};

// Line B traced, at most its pass bound.
TMosbyLine TraceMosbyLine(const TMosbyData& m, const TMosbyGrid& grid, int b);

// The circle and the Lm + 1 lines around the place's centre in the colour
// (data that MosbyProblem accepts).
void DrawMosbyTest(TPantoGraph& plot, const TMosbyData& m, const TPatternPlace& at, TColor color);

class TMosby : public TMirrorTestWindow {
public:
    explicit TMosby(TFrameHost& host);

    // The grid diameter of the last drawing.
    double GridDiameter() const { return gridDiameter_; }

protected:
    TInputs Inputs() const override;
    std::string InputProblem(const TInputs& in) const override;
    void DrawPattern(TPantoGraph& plot, const TInputs& in, const TPatternPlace& at, double shift) override;
    void DrawTestInfo(TPantoGraph& info, const TInputs& in) override;
    void ClearShift() override {}
    bool HandleKey(TPlotKey key) override;

private:
    double gridDiameter_ = 0;
};

// The keys of the Mosby window on the settings; true when the picture is
// to be drawn again.
bool MosbyKey(TPlotKey key);
