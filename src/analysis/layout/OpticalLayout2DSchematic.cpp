/*
 * Traces meridional rays through the surfaces in ArraySys and draws the folded beam path from the
 * heights they reach. Both public functions first refresh the derived tilt and curvature arrays,
 * which the trace reads, and then use TraceHeights, which carries one TMeridionalRay from surface
 * to surface. The drawing works in passes: ray heights give half-widths, half-widths and gaps give
 * a bounding box, the box gives the scale and start point, and the lines come last. Surfaces count
 * from 1, and the image surface is the last one.
 */
#include "analysis/layout/OpticalLayout2DSchematic.h"

#include <algorithm>
#include <cmath>

#include "base/CheckedMath.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "optics/common/MathHelpers.h"
#include "optics/common/PlotColors.h"
#include "optics/common/SurfaceArrays.h"

namespace {

// TColor holds blue in its high byte and red in its low byte, so 0xFF0000 is blue.
constexpr TColor SurfaceBlue = 0xFF0000, ImageGreen = 0x008000;

// Toroid intersections give up after this many passes and leave the ray on
// the vertex plane.
constexpr int MaxToroidPasses = 200;

const TDsgDataObj& Design()
{
    if (!Globals.CurrentDesign) throw Exception("No current design");
    return *Globals.CurrentDesign;
}

int PrimaryRow() { return Design().GetPrimaryWLIndex(); }

// A ray as a position and direction cosines K, L, M along x, y, z, in the frame of the surface
// last reached. For a reflection (mu = -1) the methods store the reflected direction reversed, so
// M stays positive on an ordinary path and a negative thickness carries the ray back.
struct TMeridionalRay {
    double x = 0, y = 0, z = 0;
    double K = 0, L = 0, M = 1;

    // Turns position and direction about the vertex in the y-z plane; x and K lie along the
    // rotation axis and stay. The new values are computed before any is stored, since each needs
    // both old ones.
    void Rotate(double s, double c)
    {
        const double z1 = z * c - y * s, y1 = y * c + z * s;
        const double l1 = L * c + M * s, m1 = M * c - L * s;
        z = z1;
        y = y1;
        L = l1;
        M = m1;
    }

    // To the vertex plane of a surface a distance d ahead.
    void ToVertexPlane(double d)
    {
        const double a = Div(z - d, M);
        y -= a * L;
        x -= a * K;
        z = 0;
    }

    // mu is the index before the surface over the index after it. Snell's law scales L and K by
    // mu, and M then follows from the unit length of the direction, L*L + K*K being 1 - M*M.
    void Plane(double d, double mu)
    {
        ToVertexPlane(d);
        L *= mu;
        K *= mu;
        M = Sqrt(mu * mu * (M * M - 1) + 1);
    }

    // Intersects in coordinates centred on the sphere, where e is the z distance from its centre,
    // so no stop at the vertex plane is needed. t is measured against the ray, hence the minus
    // signs in the transfer.
    void Sphere(double d, double R, double mu)
    {
        const double sigma = R / std::fabs(R);
        const double b = z - d, e = b - R;
        const double c = R * R - y * y - x * x - e * e;
        const double f = L * y + K * x + e * M;
        const double delta = f * f + c;
        if (delta < 0) return;  // missed: the ray is left as it was
        // The sign of R picks the intersection near the vertex. For R = 100, d = 10 and an axial
        // ray from z = 0, f is -110 and delta 10000, so t = -110 + 100 = -10 and z ends at 0; the
        // other root would give the far side of the sphere.
        const double t = f + sigma * std::sqrt(delta);
        y -= t * L;
        x -= t * K;
        z = b - t * M;
        const double cosI = std::sqrt(delta) / std::fabs(R);
        const double cosI1 = Sqrt(mu * mu * (cosI * cosI - 1) + 1);
        const double g = (cosI1 - mu * cosI) / R;
        L = mu * L - g * y;
        K = mu * K - g * x;
        M = mu * M - g * (z - R);
    }

    // Puts the ray into y*y + x*x + (1 - e2)*z*z = 2*R*z, starting on the vertex plane, which
    // gives k*t*t + e*t + m = 0. An axial ray on a paraboloid (e2 = 1) has k = 0 and takes the
    // linear root: R = -200 and y = 20 give e = 400, m = 400, t = -1 and so z = -1.
    void ConicMirror(double d, double R, double e2)
    {
        ToVertexPlane(d);
        const double k = L * L + K * K + M * M * (1 - e2);
        const double e = 2 * (y * L + x * K - R * M);
        const double m = y * y + x * x;
        double t = -Div(m, e);
        if (k != 0) {
            const double delta = e * e - 4 * k * m;
            if (delta < 0) return;  // stays on the vertex plane
            // This form yields the root nearer the vertex plane and adds terms of equal sign, so a
            // small k causes no cancellation.
            t = -2 * m / (e + (e < 0 ? -1 : 1) * std::sqrt(delta));
        }
        y += t * L;
        x += t * K;
        z = t * M;
        const double v = (1 - e2) * z - R;
        const double rho = Sqrt(v * v + y * y + x * x);
        double ny = y / rho, nx = x / rho, nz = v / rho;
        if (nz * M < 0) {
            ny = -ny;
            nx = -nx;
            nz = -nz;
        }
        const double cs = ny * L + nx * K + nz * M;
        // The mirrored direction with its sign reversed, as the other shapes give it for mu = -1.
        L = 2 * cs * ny - L;
        K = 2 * cs * nx - K;
        M = 2 * cs * nz - M;
    }

    // Has no closed solution here, so it steps along the ray to the tangent plane at the current
    // point until the sag g changes by at most 1e-12. cx is the curvature along y and cy the one
    // along x; with both equal, height gives the sag of a sphere.
    void Toroid(double d, double cx, double cy, double mu)
    {
        ToVertexPlane(d);
        const auto height = [&](double& w) {
            const double r2 = y * y + x * x;
            // At the vertex q * q / r2 would be 0 / 0.
            if (r2 == 0) {
                w = 1;
                return 0.0;
            }
            const double q = cx * y * y + cy * x * x;
            w = Sqrt(1 - q * q / r2);
            return q / (w + 1);
        };
        double w = 1, g = height(w);
        double ny = 0, nx = 0, nz = 1, dn = M;
        const TMeridionalRay onPlane = *this;
        for (int pass = 0;; ++pass) {
            if (pass == MaxToroidPasses) {
                *this = onPlane;
                return;
            }
            const double previous = g;
            ny = -cx * y;
            nx = -cy * x;
            nz = w;
            dn = L * ny + K * nx + M * nz;
            const double a = Div(w * (g - z), dn);
            y += a * L;
            x += a * K;
            z += a * M;
            g = height(w);
            if (std::fabs(g - previous) <= 1e-12) break;
        }
        // The normal is not of unit length, so its square divides out here. With mu = -1 the
        // result is the reversed reflection.
        const double T = 2 * dn / (ny * ny + nx * nx + nz * nz);
        L = mu * L + T * ny;
        K = mu * K + T * nx;
        M = mu * M + T * nz;
    }
};

// (a) of a surface: into a tilted surface, then transfer and refraction
// (or reflection) by its shape code.
void TransferAndRefract(TMeridionalRay& r, int i, int row)
{
    const TArraySystem& a = ArraySys;
    const int sc = a.ImageSurface();
    const TArraySystem::Column& n = a.IndexRow(row);
    // The image surface has no medium after it, so mu = 1 keeps the direction there.
    const double mu = i < sc ? Div(n[static_cast<size_t>(i)], n[static_cast<size_t>(i) + 1]) : 1.0;
    const size_t s = static_cast<size_t>(i);
    double d = a.SurfThickness[s];
    if (a.SurfTiltX[s] != 0) {
        const double S = a.SurfSinTiltX[s], C = a.SurfCosTiltX[s];
        // In the turned frame the vertex lies at y = d * S, z = d * C; y is shifted by the first
        // part and the second stays as the distance to go. At surface 1 only the direction turns,
        // so the start height is kept as given.
        if (i != 1) {
            const double y1 = r.y * C + r.z * S, z1 = r.z * C - r.y * S;
            r.y = y1 - d * S;
            r.z = z1;
            d *= C;
        }
        const double l1 = r.L * C + r.M * S, m1 = r.M * C - r.L * S;
        r.L = l1;
        r.M = m1;
    }
    switch (a.SurfType[s]) {
    case stSkippedPlane:
    case stPlane: r.Plane(d, mu); break;
    case stSpherical: r.Sphere(d, a.SurfRadius[s], mu); break;
    case stConic: r.ConicMirror(d, a.SurfRadius[s], a.SurfConic[s]); break;
    case stToroidal: r.Toroid(d, a.SurfCurvX[s], a.SurfCurvY[s], mu); break;
    default: break;  // 10: no intersection
    }
}

// Needs current tilt and curvature arrays. x and K start at 0 and stay 0. Each height is taken
// before the second turn by the tilt, so it is measured along the surface; the two turns together
// bend the axis by twice the tilt.
std::vector<double> TraceHeights(double y0, double angleDeg, int row)
{
    const TArraySystem& a = ArraySys;
    const int sc = a.ImageSurface();
    TMeridionalRay r;
    r.L = std::sin(DegToRad(angleDeg));
    r.M = std::cos(DegToRad(angleDeg));
    r.y = y0;
    std::vector<double> heights{r.y};
    for (int i = 1; i <= sc; ++i) {
        TransferAndRefract(r, i, row);
        heights.push_back(r.y);
        r.Rotate(a.SurfSinTiltX[static_cast<size_t>(i)], a.SurfCosTiltX[static_cast<size_t>(i)]);
    }
    return heights;
}

// Checks before the cast, because converting NaN or infinity to int is undefined. Halves go to the
// even pixel in the default rounding mode, so 2.5 becomes 2.
int Px(double v) { return static_cast<int>(std::nearbyint(CheckFinite(v))); }

void Line(DeviceCanvas& c, double x0, double y0, double x1, double y1)
{
    c.MoveTo(Px(x0), Px(y0));
    c.LineTo(Px(x1), Px(y1));
}

}  // namespace

std::vector<double> SchematicRayHeights(double y0, double angleDeg)
{
    CalcTiltSinCos();
    CalcCurvatureArrays();
    return TraceHeights(y0, angleDeg, PrimaryRow());
}

void DrawOpticalLayout2D(DeviceCanvas& canvas, const TDsgDataObj& design, int margin, int width, int height)
{
    const int row = design.GetPrimaryWLIndex();
    const double pupil = 0.5 * design.EPD;
    CalcTiltSinCos();
    CalcCurvatureArrays();
    const TArraySystem& a = ArraySys;
    const int sc = a.ImageSurface();
    const auto col = [](const TArraySystem::Column& c, int i) { return c[static_cast<size_t>(i)]; };

    // Half-widths of the on-axis beam and of the field envelope.
    const std::vector<double> up = TraceHeights(pupil, 0, row), down = TraceHeights(-pupil, 0, row);
    const std::vector<double> fieldUp = TraceHeights(pupil, SchematicFieldAngle, row);
    const std::vector<double> fieldDown = TraceHeights(-pupil, -SchematicFieldAngle, row);
    std::vector<double> B(static_cast<size_t>(sc) + 1), sinT(B.size()), cosT(B.size()), sx(B.size()), sy(B.size());
    double w = 0;
    for (int i = 1; i <= sc; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Half the difference of the two edge rays. B keeps its sign, so the drawn edges cross
        // when the beam has passed a focus, while F only gives a length.
        B[k] = (up[k] - down[k]) / 2;
        const double F = (fieldUp[k] - fieldDown[k]) / 2;
        // w sums the tilts of the earlier surfaces, each of which turned the axis by twice its
        // tilt. Tilts of 10 and -5 degrees give 10 for surface 1 and 2 * 10 - 5 = 15 for surface
        // 2.
        const double theta = DegToRad(2 * w + col(a.SurfTiltX, i));
        sinT[k] = std::sin(theta);
        cosT[k] = std::cos(theta);
        sx[k] = std::fabs(F) * sinT[k];
        sy[k] = std::fabs(F) * cosT[k];
        w += col(a.SurfTiltX, i);
    }

    // The bounding box of the folded path.
    const TArraySystem::Column& n = a.IndexRow(row);
    std::vector<double> D(static_cast<size_t>(std::max(sc, 1)), 0.0);
    // D[k] is the gap after surface k. D[0], the lead-in, stays 0 while the box is measured, so
    // surface 1 sits at the origin.
    for (int k = 1; k < sc; ++k) D[static_cast<size_t>(k)] = col(a.SurfThickness, k + 1);
    double px = 0, py = 0, u = 0;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int k = 0; k < sc; ++k) {
        const double alpha = DegToRad(2 * col(a.SurfTiltX, k) + u);
        px += D[static_cast<size_t>(k)] * n[1] * std::cos(alpha);
        py += D[static_cast<size_t>(k)] * n[1] * std::sin(alpha);
        const double hx = std::fabs(sx[static_cast<size_t>(k) + 1]), hy = std::fabs(sy[static_cast<size_t>(k) + 1]);
        xmin = std::min(xmin, px - hx);
        xmax = std::max(xmax, px + hx);
        ymin = std::min(ymin, py - hy);
        ymax = std::max(ymax, py + hy);
        u += 2 * col(a.SurfTiltX, k);
    }

    // Millimetres per pixel and the start point.
    const double scaleX = 1.5 * (xmax - xmin) / (0.95 * width);
    const double scaleY = (ymax - ymin) / (0.95 * height - margin);
    const double scale = scaleX != 0 && scaleX > scaleY ? scaleX : scaleY;
    const double x0 = (width - Div(1.5 * (xmax - xmin), scale)) / 2;
    const double y0 = margin + ((height - margin) - (ymax - ymin) / scale) / 2 - ymin / scale;
    // Long enough that the right end of the box falls on the right end of the scaled width.
    D[0] = 1.5 * (xmax - xmin) - xmax;
    // The lead-in runs against the medium before surface 1: index -1.
    const auto indexBefore = [&](int i) { return i == 1 ? -1.0 : n[static_cast<size_t>(i) - 1]; };

    double X = x0, Y = y0, Xp = x0, Yp = y0;
    // The lead-in beam is level and as high as the beam on surface 1, so its edges are drawn
    // parallel.
    double pbx = 0, pby = B[1] * cosT[1] / scale;
    u = 0;
    const TColor beam = GetWavelengthColor(row, design, false);
    for (int i = 1; i <= sc; ++i) {
        const size_t k = static_cast<size_t>(i);
        const double step = std::fabs(D[k - 1]) * indexBefore(i) / scale;
        // Subtracting makes the lead-in, with index -1, run to the right, and a gap with a
        // positive index run to the left. u holds the tilts already passed, hence the doubled
        // angle.
        X -= step * std::cos(DegToRad(2 * u));
        Y -= step * std::sin(DegToRad(2 * u));
        const double hbx = sinT[k] * B[k] / scale, hby = cosT[k] * B[k] / scale;
        canvas.Pen.Color = beam;
        Line(canvas, Xp - pbx, Yp + pby, X - hbx, Y + hby);
        Line(canvas, Xp + pbx, Yp - pby, X + hbx, Y - hby);
        canvas.Pen.Color = i < sc ? SurfaceBlue : ImageGreen;
        Line(canvas, X + sx[k] / scale, Y - sy[k] / scale, X - sx[k] / scale, Y + sy[k] / scale);
        canvas.LineTo(canvas.PenPos().X, canvas.PenPos().Y + 1);
        Xp = X;
        Yp = Y;
        pbx = hbx;
        pby = hby;
        u += col(a.SurfTiltX, i);
    }
}
