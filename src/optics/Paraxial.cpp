#include "optics/Paraxial.h"

#include <cmath>
#include <limits>

#include "base/CheckedMath.h"
#include "base/DebugLog.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "core/DsgDataObj.h"
#include "optics/common/MathHelpers.h"
#include "optics/trace/TraceModel.h"

namespace {

// The paraxial curvature, with an asphere's or toroid's term in r^2.
double VertexCurvature(const TSurfDataObj& s)
{
    const int k = SquareTermParameter(s.SurfaceType);
    return VertexCurvatureOf(s.SurfaceType, s.Radius, k > 0 ? s.Prm[k] : 0.0);
}

// Refraction at and transfer after surfaces 1 .. last; no transfer after
// the last of them. A refraction that fails (a zero index) calls failed()
// and leaves u as it was.
template <class Failed>
void TraceParaxial(int32_t w, const TDsgDataObj& d, int last, double& h, double& u, Failed&& failed)
{
    for (int i = 1; i <= last; ++i) {
        const TSurfDataObj& s = *d.Surfaces.GetItem(i);
        const double n0 = d.Surfaces.GetItem(i - 1)->GetNidx(w), n1 = s.GetNidx(w);
        try {
            u = Div(n0 * u + VertexCurvature(s) * h * (n1 - n0), n1);
        } catch (const EMathError&) {
            failed();
        }
        if (i < last) h -= u * s.Thickness;
    }
}

// Over the surfaces between object and image, each failed refraction
// reported.
void TraceReported(int32_t w, const TDsgDataObj& d, double& h, double& u)
{
    TraceParaxial(w, d, d.Surfaces.Count() - 2, h, u, [] { ShowError("Error: Check refractive indices!"); });
}

// a / b, or false when that is no finite number.
bool TryDiv(double a, double b, double& q)
{
    try {
        q = Div(a, b);
        return true;
    } catch (const EMathError&) {
        return false;
    }
}

double EntrancePupilDistance(int32_t w, const TDsgDataObj& d)
{
    const int stop = StopSurfaceOf(d);
    if (stop <= 1 || stop >= d.Surfaces.Count() - 1) return 0;
    // Two rays from surface 1 to the stop: the principal ray of slope u
    // starts at height u z to cross the axis z behind surface 1, so it
    // crosses the axis at the stop when z = -(height of the second ray) /
    // (height of the first).
    bool traced = true;
    const auto failed = [&traced] { traced = false; };
    double h1 = 1, u1 = 0, h2 = 0, u2 = 1;
    TraceParaxial(w, d, stop - 1, h1, u1, failed);
    TraceParaxial(w, d, stop - 1, h2, u2, failed);
    const double t = d.Surfaces.GetItem(stop - 1)->Thickness;
    h1 -= u1 * t;
    h2 -= u2 * t;
    const double z = -h2 / h1;
    return traced && std::isfinite(z) ? z : 0.0;
}

}  // namespace

int StopSurfaceOf(const TDsgDataObj& Design)
{
    for (int i = 1; i < Design.Surfaces.Count(); ++i)
        if (Design.Surfaces.GetItem(i)->Stop != 0) return i;
    return 0;
}

bool HasFiniteObject(const TDsgDataObj& Design)
{
    if (Design.FieldType == fieldObjectHeight) return true;
    if (Design.Surfaces.Count() == 0) return false;
    const double t0 = Design.Surfaces.GetItem(0)->Thickness;
    return t0 != 0 && std::fabs(t0) < InfiniteThickness;
}

TEntrancePupil CalcEntrancePupil(int32_t WLIndex, const TDsgDataObj& Design)
{
    TEntrancePupil p;
    p.Diameter = Design.EPD;
    if (Design.Surfaces.Count() == 0) return p;
    p.Distance = EntrancePupilDistance(WLIndex, Design);
    if (Design.ApertureKind == apertureNA && HasFiniteObject(Design)) {
        const TSurfDataObj& object = *Design.Surfaces.GetItem(0);
        const double L = std::fabs(object.Thickness + p.Distance), n = std::fabs(object.GetNidx(WLIndex));
        const double sine = n != 0 ? Design.ApertureValue / n : 0.0;
        // Keep EPD where the aperture gives no cone (no object distance, no
        // index, a value of 0 or beyond what object space can hold).
        if (L > 0 && sine > 0 && sine < 1) p.Diameter = 2 * L * std::tan(std::asin(sine));
    }
    return p;
}

double ParaxialImageHeight(int32_t WLIndex, const TDsgDataObj& Design, double h, double u)
{
    const int last = Design.Surfaces.Count() - 2;
    if (last < 1) return h;
    TraceParaxial(WLIndex, Design, last, h, u, [&h] { h = std::numeric_limits<double>::quiet_NaN(); });
    return h - u * Design.Surfaces.GetItem(last)->Thickness;
}

void CalcFocalLengths(int32_t WLIndex, TDsgDataObj& Design, bool SetBFL)
{
    // The focal lengths do not depend on the height; a design whose EPD is
    // not known yet (an F-number aperture before its first focal length)
    // is traced at height 1.
    const double h0 = Design.EPD != 0 ? Design.EPD / 2 : 1.0;
    double h = h0, u = 0;
    TraceReported(WLIndex, Design, h, u);
    double efl = 0, bfl = 0;
    if (!TryDiv(h0, u, efl) || !TryDiv(h, u, bfl)) return;  // afocal
    efl = std::fabs(efl);
    try {
        DebugLog("\r\nEFL: " + FormatRealDefault(efl) + "\r\n" + "BFL: " + FormatRealDefault(bfl), 0);
        if (SetBFL) Design.SetBFL(bfl);
        Design.UpdateAperture(efl);
        Design.SetEFL(efl);
        // A numerical aperture of a finite object is a cone from the object
        // point, which the pupil at its distance cuts.
        if (Design.ApertureKind == apertureNA && Design.ApertureValue != 0 && HasFiniteObject(Design))
            Design.EPD = CalcEntrancePupil(Design.GetPrimaryWLIndex(), Design).Diameter;
    } catch (const Exception&) {
        // a design of one surface has no back focal distance to set
    }
}

void CalcExitPupil(int32_t WLIndex, TDsgDataObj& Design, float FieldAngle)
{
    const double u0 = std::tan(DegToRad(FieldAngle));
    // The principal ray crosses the axis in the entrance pupil; without an
    // inner stop that is surface 1, and the ray starts on its vertex.
    const double z = CalcEntrancePupil(Design.GetPrimaryWLIndex(), Design).Distance;
    double h = z == 0 ? 0.0 : u0 * z, u = u0;
    TraceReported(WLIndex, Design, h, u);
    double ratio = 0, dist = 0;
    if (TryDiv(u0, u, ratio)) Design.PupilSlopeRatio = ratio;
    if (TryDiv(h, u, dist)) Design.ExitPupilDistance = dist - Design.GetBFL();
    Design.ExitPupilDiameter = Design.PupilSlopeRatio * Design.EPD;
}
