/*
 * Scatters random pupil points through the Seidel terms to draw a spot diagram, and changes the
 * values behind it by key or animation. The drawing takes its coefficients from the values once,
 * then maps each accepted pupil point to an image point and a pixel.
 */
#include "mirrortest/SeidelAberrator.h"

#include <cmath>
#include <numbers>

#include "analysis/frame/KeyTable.h"
#include "graphics/DeviceCanvas.h"
#include "optics/RandomSource.h"

// With SA 1, the other terms 0 and x = y = 0.5, rho2 is 0.5, so X is about 0.707 and Y is 1. A
// enters Y alone and so stretches the spot only vertically.
TSeidelPoint SeidelImagePoint(const TSeidelCoefficients& k, double x, double y)
{
    const double rho2 = x * x + y * y;
    // The spherical term of X carries cos(pi/4), that of Y does not.
    return {std::cos(std::numbers::pi / 4) * 4 * k.SA * x * rho2 + 2 * k.C * x * y + k.D * x,
            4 * k.SA * y * rho2 + k.C * (x * x + 3 * y * y) + 2 * k.A * y + k.D * y};
}

int DrawSeidelSpot(DeviceCanvas& canvas, const TSeidelValues& values, bool showAxes, bool blackBackground,
                   TRandomSource& random)
{
    const int w = canvas.Width(), h = canvas.Height();
    canvas.Brush = {blackBackground ? clBlack : clWhite, TBrushStyle::Solid};
    canvas.FillRect({0, 0, w, h});
    const int cx = w / 2, cy = h / 2;
    if (showAxes) {
        canvas.Pen = {blackBackground ? RGB(255, 255, 0) : RGB(0, 0, 255)};
        canvas.MoveTo(cx, 0);
        canvas.LineTo(cx, h);
        canvas.MoveTo(0, cy);
        canvas.LineTo(w, cy);
    }
    const TColor dot = blackBackground ? clWhite : clBlack;
    const TSeidelCoefficients k(values);
    int points = 0;
    for (int i = 0; i < SeidelTries; ++i) {
        const double x = 2 * random.Fraction() - 1;
        const double y = 2 * random.Fraction() - 1;
        // Points outside the unit circle are dropped, not moved inward, which keeps the pupil
        // evenly filled; about pi / 4 of the tries remain.
        if (x * x + y * y > 1) continue;
        const TSeidelPoint p = SeidelImagePoint(k, x, y);
        canvas.SetPixel(cx + static_cast<int>(std::nearbyint(values.Scale * p.X + values.Sx)),
                        cy - static_cast<int>(std::nearbyint(values.Scale * p.Y + values.Sy)), dot);
        ++points;
    }
    return points;
}

void SeidelKey(TSeidelValues& v, TSeidelKey key)
{
    switch (key) {
    // Resets the whole set, including the values no other key here changes.
    case TSeidelKey::Home: v = TSeidelValues(); break;
    case TSeidelKey::Left: v.D = v.D <= -1000 ? -1000 : v.D - 10; break;
    case TSeidelKey::Right: v.D = v.D >= 1000 ? 1000 : v.D + 10; break;
    case TSeidelKey::Up: v.Scale = v.Scale >= 1 ? 1.0 : v.Scale + 0.05; break;
    case TSeidelKey::Down: v.Scale = v.Scale <= 0.01 ? 0.01 : v.Scale - 0.05; break;
    }
}

// The reference lets the caller write straight into v; any item but 1, 2 or 3 selects SA.
double& SeidelAnimatedValue(TSeidelValues& v, int item)
{
    switch (item) {
    case 1: return v.C;
    case 2: return v.A;
    case 3: return v.D;
    default: return v.SA;
    }
}

std::string SeidelAberratorKeyText()
{
    static constexpr TKeyLine Keys[] = {
        {"Escape", "Close window"},   {"Home", "Restore default"},  {"Up", "Scale up"},
        {"Down", "Scale down"},       {"Right", "Increase defocus"}, {"Left", "Decrease defocus"},
        {"Space Bar", "Axes on/off"},
    };
    return BuildKeyTable(Keys);
}
