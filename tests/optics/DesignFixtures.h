#pragma once
// Designs for the kernel and report tests, built in code: rows of radius,
// thickness and the indices after the surface per wavelength, set directly
// (no glass lookup; an object at infinity has thickness 0, as the trace
// expects), plus the F/2 double Gauss of the CODE V listing at its
// three wavelengths. CurrentDesignScope makes a design the current one for
// the length of a test.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/PupilTracer.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/ReferenceLenses.h"
#include "optics/common/KeepValue.h"

struct TDesignRow {
    TDesignRow(double radius, double thickness, std::vector<double> nidx, std::string glass = "")
        : Radius(radius), Thickness(thickness), Nidx(std::move(nidx)), Glass(std::move(glass))
    {
    }
    double Radius;
    double Thickness;
    std::vector<double> Nidx;  // after the surface, per wavelength
    std::string Glass;
};

inline std::unique_ptr<TDsgDataObj> DesignOf(const std::vector<TDesignRow>& rows, const std::vector<double>& wavelengthsUm,
                                             double epd, int stop = 1)
{
    auto d = std::make_unique<TDsgDataObj>();
    for (double w : wavelengthsUm) {
        auto wl = std::make_unique<TWLDataObj>();
        wl->Value = w;
        d->Wavelengths.Add(std::move(wl));
    }
    d->Fields.Add(std::make_unique<TFLDDataObj>());
    d->PrimaryWL = 1;
    for (const TDesignRow& r : rows) {
        auto s = std::make_unique<TSurfDataObj>();
        s->Radius = r.Radius;
        s->Thickness = r.Thickness;
        s->Glass = r.Glass;
        for (size_t w = 0; w < r.Nidx.size(); ++w) s->Nidx[w] = r.Nidx[w];
        d->Surfaces.Add(std::move(s));
    }
    d->SetStopSurface(stop);
    d->ApertureKind = apertureEPD;
    d->ApertureValue = d->EPD = epd;
    return d;
}

// A reference lens at its one wavelength.
inline std::unique_ptr<TDsgDataObj> DesignOfReference(const TReferenceLens& lens)
{
    std::vector<TDesignRow> rows;
    for (const TLensRow& r : lens.Rows) rows.push_back({r.Radius, r.Thickness, {r.Index}});
    return DesignOf(rows, {lens.WavelengthUm}, lens.EPD, lens.StopSurface);
}

// A concave mirror of radius -radius (radius > 0) and conic constant K with
// the stop on it and the image plane at distance `image` in front of it.
inline std::unique_ptr<TDsgDataObj> MirrorDesign(double radius, double K, double image, double epd)
{
    auto d = DesignOf({{0, 0, {1}}, {-radius, -image, {-1}, "MIRROR"}, {0, 0, {-1}}}, {0.55}, epd);
    d->Surfaces.GetItem(1)->Conic = K;
    return d;
}

// Index of a Sellmeier glass (formula 2 of the refractive-index database):
// n^2 - 1 = sum of B l^2 / (l^2 - C), l in micrometres.
inline double SellmeierIndex(const double (&bc)[6], double l)
{
    const double l2 = l * l;
    return std::sqrt(1 + bc[0] * l2 / (l2 - bc[1]) + bc[2] * l2 / (l2 - bc[3]) + bc[4] * l2 / (l2 - bc[5]));
}

// The double Gauss at 486.1, 587.6 and 656.3 nm (short wavelength first),
// primary 587.6 nm, the stop on surface 6, the image at the listing's image
// distance and the listing's three field angles 0, 10 and 14 degrees. The
// glasses are Schott's, with the coefficients of glass/schott/N-SSK2.yml,
// N-SK2.yml, F5.yml and N-SK16.yml of the refractive-index database; they
// give the listing's indices (which it prints to 6 decimals) exactly.
inline std::unique_ptr<TDsgDataObj> DoubleGaussDesign()
{
    struct TGlass {
        double Listed;  // the listing's index at 587.6 nm, which names the glass in ReferenceLenses.h
        const char* Name;
        double Coefficients[6];
    };
    static const TGlass glasses[] = {
        {1.622292, "N-SSK2", {1.4306027, 0.00823982975, 0.153150554, 0.0333736841, 1.01390904, 106.870822}},
        {1.607379, "N-SK2", {1.28189012, 0.0072719164, 0.257738258, 0.0242823527, 0.96818604, 110.377773}},
        {1.603417, "F5", {1.3104463, 0.00958633048, 0.19603426, 0.0457627627, 0.96612977, 115.011883}},
        {1.620408, "N-SK16", {1.34317774, 0.00704687339, 0.241144399, 0.0229005, 0.994317969, 92.7508526}},
    };
    const std::vector<double> wavelengths = {0.4861, 0.5876, 0.6563};
    std::vector<TDesignRow> rows;
    for (const TLensRow& r : DoubleGauss().Rows) {
        TDesignRow row{r.Radius, r.Thickness, {1, 1, 1}};
        for (const TGlass& g : glasses) {
            if (g.Listed != r.Index) continue;
            row.Glass = g.Name;
            for (size_t w = 0; w < 3; ++w) row.Nidx[w] = SellmeierIndex(g.Coefficients, wavelengths[w]);
        }
        rows.push_back(row);
    }
    auto d = DesignOf(rows, wavelengths, 50, 6);
    d->PrimaryWL = 2;
    d->Title = "Double Gauss F/2";
    d->Fields.Clear();
    for (double y : {0.0, 10.0, 14.0}) {
        auto f = std::make_unique<TFLDDataObj>();
        f->YField = y;
        d->Fields.Add(std::move(f));
    }
    return d;
}

// Only the fields and wavelengths of the given list indices are active.
inline void ActivateOnly(TDsgDataObj& d, std::initializer_list<int> fields, std::initializer_list<int> wavelengths)
{
    const auto in = [](std::initializer_list<int> list, int i) { return std::find(list.begin(), list.end(), i) != list.end(); };
    for (int i = 0; i < d.Fields.Count(); ++i) d.Fields.GetItem(i)->Active = in(fields, i);
    for (int i = 0; i < d.Wavelengths.Count(); ++i) d.Wavelengths.GetItem(i)->Active = in(wavelengths, i);
}

class CurrentDesignScope {
public:
    explicit CurrentDesignScope(TDsgDataObj& d) : kept_(Globals.CurrentDesign) { Globals.CurrentDesign = &d; }
    ~CurrentDesignScope() { Globals.CurrentDesign = kept_; }
    CurrentDesignScope(const CurrentDesignScope&) = delete;
    CurrentDesignScope& operator=(const CurrentDesignScope&) = delete;

private:
    TDsgDataObj* kept_;
};

// Puts back the sampling globals and the settings that kernels and reports
// change, so that tests run in one process do not see each other's field
// points and patterns.
class KernelTest : public ::testing::Test {
private:
    TKeepValue<float> fieldX_{RaySampling.FieldX}, fieldY_{RaySampling.FieldY};
    TKeepValue<float> angle_{RaySampling.PupilAngle}, radius_{RaySampling.PupilRadius};
    TKeepValue<double> x_{RaySampling.PupilX}, y_{RaySampling.PupilY};
    TKeepValue<uint8_t> pattern_{Cfg.RayPattern};
    TKeepValue<int32_t> nr_{Cfg.Nr}, na_{Cfg.Na}, rd_{Cfg.Rd}, ti_{Cfg.Ti}, co_{Cfg.CO};
    TKeepValue<float> analysed_{Globals.AnalysedFieldAngle}, principal_{Globals.PrincipalRayAngle};
};

// What TraceRealRay leaves in the image record for a pupil sample set into
// the sampling globals, as the trace's callers do it: the independent path
// the kernels are compared with.
inline TImageRay TraceSampleWithTraceRealRay(TDsgDataObj& d, int32_t w, const TPupilSample& s)
{
    Cfg.RayPattern = s.Polar ? 0 : 2;
    RaySampling.PupilRadius = s.Radius;
    RaySampling.PupilAngle = s.Angle;
    RaySampling.PupilX = s.X;
    RaySampling.PupilY = s.Y;
    TraceRealRay(w, d);
    const TSurfDataObj& img = *d.Surfaces.GetItem(d.Surfaces.Count() - 1);
    return {img.XCoord, img.YCoord, img.XCosine, img.YCosine, img.ZCosine, RaySampling.RayVignetted};
}
