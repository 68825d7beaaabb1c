#include "optics/Paraxial.h"

#include <cmath>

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

// Refraction at and transfer after surfaces 1 .. Count - 2; no transfer
// after the last of them. A refraction that fails (a zero index) is
// reported and leaves u as it was.
void TraceParaxial(int32_t w, const TDsgDataObj& d, double& h, double& u)
{
    const int last = d.Surfaces.Count() - 2;
    for (int i = 1; i <= last; ++i) {
        const TSurfDataObj& s = *d.Surfaces.GetItem(i);
        const double n0 = d.Surfaces.GetItem(i - 1)->GetNidx(w), n1 = s.GetNidx(w);
        try {
            u = Div(n0 * u + VertexCurvature(s) * h * (n1 - n0), n1);
        } catch (const EMathError&) {
            ShowError("Error: Check refractive indices!");
        }
        if (i < last) h -= u * s.Thickness;
    }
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

}  // namespace

void CalcFocalLengths(int32_t WLIndex, TDsgDataObj& Design, bool SetBFL)
{
    // The focal lengths do not depend on the height; a design whose EPD is
    // not known yet (an F-number aperture before its first focal length)
    // is traced at height 1.
    const double h0 = Design.EPD != 0 ? Design.EPD / 2 : 1.0;
    double h = h0, u = 0;
    TraceParaxial(WLIndex, Design, h, u);
    double efl = 0, bfl = 0;
    if (!TryDiv(h0, u, efl) || !TryDiv(h, u, bfl)) return;  // afocal
    efl = std::fabs(efl);
    try {
        DebugLog("\r\nEFL: " + FormatRealDefault(efl) + "\r\n" + "BFL: " + FormatRealDefault(bfl), 0);
        if (SetBFL) Design.SetBFL(bfl);
        Design.UpdateAperture(efl);
        Design.SetEFL(efl);
    } catch (const Exception&) {
        // a design of one surface has no back focal distance to set
    }
}

void CalcExitPupil(int32_t WLIndex, TDsgDataObj& Design, float FieldAngle)
{
    const double u0 = std::tan(DegToRad(FieldAngle));
    double h = 0, u = u0;
    TraceParaxial(WLIndex, Design, h, u);
    double ratio = 0, dist = 0;
    if (TryDiv(u0, u, ratio)) Design.PupilSlopeRatio = ratio;
    if (TryDiv(h, u, dist)) Design.ExitPupilDistance = dist - Design.GetBFL();
    Design.ExitPupilDiameter = Design.PupilSlopeRatio * Design.EPD;
}
