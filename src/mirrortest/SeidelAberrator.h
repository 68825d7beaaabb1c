#pragma once
// The Seidel aberrator's computation: the geometric spot of spherical
// aberration, coma, astigmatism and defocus, drawn as single pixels of
// random points of the unit pupil mapped by the transverse-aberration
// formulas; its key handling and its values. One set of values serves
// every window (see AberratorState.h).
#include <string>

class DeviceCanvas;
class TRandomSource;

struct TSeidelValues {
    double SA = 0, C = 100, A = 100, D = 0;  // as entered
    double Sx = 0, Sy = 0;                   // pixels
    double Scale = 0.25;                     // pixels per unit of the aberration sums
};

// The working coefficients of the formulas: 0.6 SA, 1.6 C, 1.2 A, 2.4 D.
struct TSeidelCoefficients {
    double SA, C, A, D;
    explicit TSeidelCoefficients(const TSeidelValues& v) : SA(0.6 * v.SA), C(1.6 * v.C), A(1.2 * v.A), D(2.4 * v.D) {}
};

inline constexpr int SeidelTries = 20000;

// The image point of pupil point (x, y), before scale and shift.
struct TSeidelPoint {
    double X, Y;
};
TSeidelPoint SeidelImagePoint(const TSeidelCoefficients& k, double x, double y);

// The spot on the whole canvas: white (black with the black background),
// the axes through the centre in blue (yellow), and of 20000 tries drawn
// uniformly from [-1, 1)^2 those inside the unit circle as black (white)
// pixels. Returns the number of points drawn.
int DrawSeidelSpot(DeviceCanvas& canvas, const TSeidelValues& values, bool showAxes, bool blackBackground,
                   TRandomSource& random);

enum class TSeidelKey { Home, Left, Right, Up, Down };
// Home: the defaults; Left / Right: defocus -10 / +10 (to -1000 / 1000 at
// the ends); Up / Down: scale +0.05 / -0.05 (to 1 / 0.01 at the ends).
void SeidelKey(TSeidelValues& values, TSeidelKey key);

// The value the "Aberr." box's item animates (0 SA, 1 C, 2 A, 3 D).
double& SeidelAnimatedValue(TSeidelValues& values, int item);

// The Key Preview text.
std::string SeidelAberratorKeyText();
