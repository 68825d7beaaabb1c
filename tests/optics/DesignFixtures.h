#pragma once
// Designs for the kernel and report tests, built in code: rows of radius,
// thickness and the indices after the surface per wavelength, set directly
// (no glass lookup), plus the F/2 double Gauss of the CODE V listing at its
// three wavelengths. CurrentDesignScope makes a design the current one for
// the length of a test.
#include <memory>
#include <string>
#include <vector>

#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "optics/ReferenceLenses.h"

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

// The double Gauss at 486.1, 587.6 and 656.3 nm (short wavelength first),
// with the indices of the listing's "REFRACTIVE INDICES" table, primary
// 587.6 nm, the stop on surface 6, the image at the paraxial focus and the
// listing's three field angles 0, 10 and 14 degrees.
inline std::unique_ptr<TDsgDataObj> DoubleGaussDesign()
{
    struct TGlassIndices {
        double Mid, Short, Long;
    };
    const TGlassIndices glasses[] = {{1.622292, 1.630455, 1.618769},
                                     {1.607379, 1.614860, 1.604134},
                                     {1.603417, 1.614617, 1.598744},
                                     {1.620408, 1.627559, 1.617271}};
    std::vector<TDesignRow> rows;
    for (const TLensRow& r : DoubleGauss().Rows) {
        TDesignRow row{r.Radius, r.Thickness, {1, 1, 1}};
        for (const TGlassIndices& g : glasses)
            if (g.Mid == r.Index) row = {r.Radius, r.Thickness, {g.Short, g.Mid, g.Long}, "G" + std::to_string(g.Mid)};
        rows.push_back(row);
    }
    rows.front().Thickness = InfiniteThickness;
    auto d = DesignOf(rows, {0.4861, 0.5876, 0.6563}, 50, 6);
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

class CurrentDesignScope {
public:
    explicit CurrentDesignScope(TDsgDataObj& d) : kept_(Globals.CurrentDesign) { Globals.CurrentDesign = &d; }
    ~CurrentDesignScope() { Globals.CurrentDesign = kept_; }
    CurrentDesignScope(const CurrentDesignScope&) = delete;
    CurrentDesignScope& operator=(const CurrentDesignScope&) = delete;

private:
    TDsgDataObj* kept_;
};
