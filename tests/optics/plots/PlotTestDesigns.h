#pragma once
// Designs of the plot tests: a paraboloid whose on-axis image is perfect
// at its focus, and the Cooke triplet at three wavelengths with fields.
// Both come with their focal length (and the values made from it).
#include <memory>

#include "base/Color.h"
#include "core/DsgDataObj.h"
#include "optics/Paraxial.h"
#include "optics/ReferenceLenses.h"

inline constexpr double ParaboloidFocal = 100;

// A concave paraboloid of focal length 100 (EPD 50) with its image plane
// defocus behind the focus, at two wavelengths of 550 nm (a mirror: the
// same indices); wavelength 1 is red, wavelength 2 black.
inline std::unique_ptr<TDsgDataObj> Paraboloid(double defocus)
{
    auto d = DesignOf({"paraboloid",
                       50,
                       0.55,
                       1,
                       {{0, 0, 1}, {-2 * ParaboloidFocal, -ParaboloidFocal - defocus, -1}, {0, 0, -1}}});
    d->Surfaces.GetItem(1)->Conic = -1;
    auto wl = std::make_unique<TWLDataObj>();
    wl->ID = 2;
    wl->Value = 0.55;
    wl->Color = clBlack;
    d->Wavelengths.Add(std::move(wl));
    for (int s = 0; s < d->Surfaces.Count(); ++s)
        d->Surfaces.GetItem(s)->SetNidx(1, d->Surfaces.GetItem(s)->GetNidx(0));
    d->Wavelengths.GetItem(0)->Color = 0x0000FF;
    CalcFocalLengths(0, *d, false);
    return d;
}

// The Cooke triplet of the reference lenses at F, d and C (486.1, 587.6
// and 656.3 nm; d primary) with the indices of its glasses at each, and
// the fields 0, 10 and 14 degrees.
inline std::unique_ptr<TDsgDataObj> CookeTripletFdC()
{
    const TReferenceLens lens = CookeTriplet();
    auto d = DesignOf(lens);
    const double waves[] = {0.4861, 0.5876, 0.6563};
    const uint32_t colours[] = {0xFF0000, 0x00A000, 0x0000FF};
    d->Wavelengths.Clear();
    for (int w = 0; w < 3; ++w) {
        auto wl = std::make_unique<TWLDataObj>();
        wl->ID = w + 1;
        wl->Value = waves[w];
        wl->Color = colours[w];
        d->Wavelengths.Add(std::move(wl));
        const double sk16 = HikariSK16(waves[w]), f2 = SchottF2(waves[w]);
        const double indices[] = {1, sk16, 1, f2, 1, sk16, 1, 1};
        for (int s = 0; s < d->Surfaces.Count(); ++s) d->Surfaces.GetItem(s)->SetNidx(w, indices[s]);
    }
    d->PrimaryWL = 2;
    d->Wavelengths.GetItem(1)->Primary = 1;
    d->Fields.Clear();
    const double angles[] = {0, 10, 14};
    const uint32_t fieldColours[] = {0xFF0000, 0x00A000, 0x0000FF};
    for (int f = 0; f < 3; ++f) {
        auto field = std::make_unique<TFLDDataObj>();
        field->ID = f + 1;
        field->YField = angles[f];
        field->Color = fieldColours[f];
        d->Fields.Add(std::move(field));
    }
    CalcFocalLengths(1, *d, false);
    return d;
}
