#include "mirrortest/MirrorSamples.h"

#include <cmath>

#include "graphics/GraphicsPrimitivesLibrary.h"

namespace {

constexpr int HalfGrid = 150;  // samples on each side of the centre

bool Finite(const TTestMirror& m)
{
    return std::isfinite(m.D1) && std::isfinite(m.F1) && std::isfinite(m.E1) && std::isfinite(m.CO);
}

}  // namespace

double TTestMirror::R() const { return 2 * std::abs(F1); }

std::string TestMirrorProblem(const TTestMirror& m)
{
    if (!Finite(m)) return "The mirror data are no numbers";
    if (m.D1 <= 0) return "The mirror diameter must be positive";
    if (m.F1 == 0) return "The focal length must not be 0";
    // The sphere's zones meet at a centre behind its edge: none past a hemisphere.
    if (m.E1 == 0 && m.D1 >= 4 * std::abs(m.F1)) return "The sphere is deeper than a hemisphere";
    // A strongly oblate mirror's edge zone would have its centre at or behind the mirror.
    if (ZonalCentre(m, m.H() * m.H()) <= 0) return "The eccentricity leaves the edge without a centre of curvature";
    return {};
}

double ZonalCentre(const TTestMirror& m, double r2)
{
    const double r = m.R();
    if (m.E1 == 0) return r + (r - std::sqrt(r * r - m.H() * m.H()));
    const double e = m.Source == 0 ? m.E1 : m.E1 / 2;
    return r + e * r2 / r;
}

void ForEachMirrorSample(const TTestMirror& m, double dF, const std::function<void(const TMirrorSample&)>& visit)
{
    const double h = m.H(), r = m.R(), hole = m.CO / 2;
    TMirrorSample s;
    for (int i = -HalfGrid; i <= HalfGrid; ++i) {
        // From the index, so that the outermost samples lie on the edge itself.
        s.U = i * m.D1 / (2 * HalfGrid);
        for (int j = -HalfGrid; j <= HalfGrid; ++j) {
            s.V = j * m.D1 / (2 * HalfGrid);
            s.R2 = s.U * s.U + s.V * s.V;
            const double radius = std::sqrt(s.R2);
            if (radius > h || radius < hole) continue;
            s.Z = ZonalCentre(m, s.R2);
            s.W = r + dF - s.Z;
            visit(s);
        }
    }
}

void DrawMirrorSamples(TPantoGraph& plot, const TTestMirror& m, const TPatternPlace& at, double dF, double yScale,
                       const TSampleColor& color)
{
    const double s = at.Size / m.D1;
    ForEachMirrorSample(m, dF, [&](const TMirrorSample& sample) {
        if (const std::optional<TColor> c = color(sample))
            plot.FillSquare(*c, std::nearbyint(at.X0 + s * sample.U), std::nearbyint(at.Y0 + yScale * s * sample.V), 2);
    });
}

void DrawEmptyDisc(TPantoGraph& plot, const TPatternPlace& at, const std::string& problem, TColor color)
{
    plot.Circle(color, at.X0, at.Y0, at.Size / 2);
    plot.StrokeText(problem, color, at.X0 - at.Size / 2, at.Y0 - at.Size / 2 - 15, 6, 0);
}
