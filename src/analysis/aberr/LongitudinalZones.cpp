/*
 * Traces the chief ray of one wavelength, finds its paraxial focus and then searches each pupil
 * zone around that focus. The pupil position passes through the sampling globals, so the order of
 * the steps matters.
 */
#include "analysis/aberr/LongitudinalZones.h"

#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "optics/RaySampling.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FocusServices.h"
#include "optics/common/ZoneFocus.h"

TZoneFoci ZoneFociOf(TDsgDataObj& design, int32_t wl, double halfWidth, double dH)
{
    TZoneFoci z;
    TRaySampling& rs = RaySampling;
    rs.PupilAngle = 0;
    // The chief ray is traced and the first zone searched at this zero radius.
    rs.PupilRadius = 0;
    double xc = 0, yc = 0;
    TraceChiefRay(wl, design, xc, yc);
    z.ParaxialFocus = SetParaxialFocus(wl, design);
    for (TZone& zone : z.Zones) {
        zone.Height = rs.PupilRadius;
        try {
            zone.Focus = FocusZone(wl, design, yc, z.ParaxialFocus, halfWidth);
        } catch (const EMathError&) {
            zone.Focus.reset();  // the zone's ray misses a surface or is reflected totally
        }
        rs.PupilRadius = static_cast<float>(rs.PupilRadius + dH);
    }
    // Leaves the design at the paraxial focus, wherever the zone searches put it.
    design.SetBFL(z.ParaxialFocus);
    return z;
}
