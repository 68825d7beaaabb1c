#pragma once
// Designs and helpers of the aberration window tests: spherical mirrors of
// any aperture and wavelength list, the zone table printed for the eye, and
// each zone's real-ray axis crossing traced by the pupil tracer (a path of
// its own, apart from the window's trace through TraceRealRay).
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/frame/CanvasCurves.h"
#include "analysis/frame/FrameTestHost.h"
#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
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

// The field of a design at y (degrees), appended to its list, active and used.
inline void AddField(TDsgDataObj& d, double y)
{
    auto f = std::make_unique<TFLDDataObj>();
    f->YField = y;
    f->ID = d.Fields.Count() + 1;
    d.Fields.Add(std::move(f));
}

// A concave spherical mirror of radius -radius whose stop lies at its
// centre of curvature (a plane `radius` in front of it), the image at its
// paraxial focus, with the fields 0 and maxField degrees.
inline std::unique_ptr<TDsgDataObj> StopAtCentreMirror(double radius, double epd, double maxField)
{
    auto d = DesignOf({{0, 0, {1}}, {0, radius, {1}}, {-radius, -radius / 2, {-1}, "MIRROR"}, {0, 0, {-1}}}, {0.55}, epd);
    d->Title = "Mirror, stop at its centre";
    d->Wavelengths.GetItem(0)->ID = 1;
    AddField(*d, maxField);
    CompleteDesignOptics(*d);
    return d;
}

// One of the canvas aberration windows of class W made on a design that
// becomes the current one, with the window's choice "All" where it has one.
template <class W>
class AberrWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> global;
    std::unique_ptr<CurrentDesignScope> scope;
    TFrameTestHost host;
    std::unique_ptr<W> w;

    void Open(std::unique_ptr<TDsgDataObj> design, int slot = -1)
    {
        global = std::move(design);
        scope = std::make_unique<CurrentDesignScope>(*global);
        if (slot >= 0) Selection.AnalysisWL[static_cast<size_t>(slot)] = SelectAll;
        Globals.DesignTitle = global->Title;
        Globals.DsgFileName = "TEST.DSG";
        w = std::make_unique<W>(host);
        host.Window = w.get();
        w->Shown("1");
    }
    // The window's picture again on the design as it is now.
    void Update() { w->Command(TFrameCommand::Update); }

    const TWavelengthCurve& Curve(size_t i = 0) const { return w->Results().Curves.at(i); }
    const std::vector<std::string>& Log() const { return host.Canvas->Log; }
    bool Logged(const std::string& line) const { return std::find(Log().begin(), Log().end(), line) != Log().end(); }
    size_t Count(const std::string& prefix) const
    {
        return static_cast<size_t>(std::count_if(Log().begin(), Log().end(),
                                                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
};

// A table of one curve against what it should be, for the eye.
inline void PrintCurveTable(const char* title, const char* argHead, const TWavelengthCurve& c,
                            const std::vector<double>& expected)
{
    std::printf("%s\n   k  %10s      window [mm]        expected [mm]     difference\n", title, argHead);
    for (size_t k = 0; k < c.Samples.size(); ++k)
        std::printf("  %2zu  %10.4f  %18.12f  %18.12f  %12.3e%s\n", k + 1, c.Samples[k].Arg, c.Samples[k].Value,
                    expected[k], c.Samples[k].Value - expected[k], c.Samples[k].Valid ? "" : "  (n/a)");
}
