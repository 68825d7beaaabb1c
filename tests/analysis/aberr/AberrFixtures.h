#pragma once
// Designs and helpers of the aberration window tests: spherical mirrors of
// any aperture and wavelength list, the zone table printed for the eye, and
// each zone's real-ray axis crossing traced by the pupil tracer (a path of
// its own, apart from the window's trace through TraceRealRay).
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "analysis/frame/CanvasCurves.h"
#include "core/DsgDataObj.h"
#include "optics/DesignFixtures.h"
#include "optics/DesignFiles.h"
#include "optics/PupilTracer.h"
#include "optics/common/FocusServices.h"

// A concave spherical mirror of radius -radius, stop on it, the image at
// its paraxial focus, at the given wavelengths.
inline std::unique_ptr<TDsgDataObj> SphericalMirror(double radius, double epd, std::vector<double> wavelengthsUm = {0.55})
{
    const std::vector<double> air(wavelengthsUm.size(), 1), back(wavelengthsUm.size(), -1);
    auto d = DesignOf({{0, 0, air}, {-radius, -radius / 2, back, "MIRROR"}, {0, 0, back}}, wavelengthsUm, epd);
    d->Title = "Spherical Mirror";
    for (int32_t i = 0; i < d->Wavelengths.Count(); ++i) d->Wavelengths.GetItem(i)->ID = i + 1;  // as a file gives them
    CompleteDesignOptics(*d);
    return d;
}

// The mirror's longitudinal aberration of the zone at height h, as back
// focal distances: the reflected ray crosses the axis R / (2 cos t) from
// the centre of curvature (sin t = h / R), the paraxial focus lies R / 2
// from it.
inline double MirrorLA(double radius, double h)
{
    const double t = std::asin(h / radius);
    return radius / (2 * std::cos(t)) - radius / 2;
}

// The axis crossing of the meridional ray at pupil height h, wavelength wl
// and the image plane at the wavelength's paraxial focus, as the back focal
// distance from that focus: the ray's image point carried along its
// direction to y = 0.
inline double TracedLA(const TDsgDataObj& design, int32_t wl, float h)
{
    TDsgDataObj d;
    d.Assign(design);
    SetParaxialFocus(wl, d);
    TPupilTracer tracer(d, wl);
    tracer.Queue(TPupilSample{.Polar = true, .Radius = h, .Angle = 0});
    const TImageRay ray = tracer.TraceQueued().front();
    return -ray.Y * ray.Cz / ray.Cy;
}

inline void PrintZoneTable(const char* title, const TWavelengthCurve& c, const std::vector<double>& expected)
{
    std::printf("%s, %s nm\n   k       H [mm]      LA window [mm]     LA expected [mm]   difference\n", title,
                c.NmText.c_str());
    for (size_t k = 0; k < c.Samples.size(); ++k)
        std::printf("  %2zu  %10.4f  %18.12f  %18.12f  %12.3e\n", k + 1, c.Samples[k].Arg, c.Samples[k].Value,
                    expected[k], c.Samples[k].Value - expected[k]);
}
