#pragma once
// Two well-known lenses with published data, shared by the trace tests and
// the trace benchmarks: a Cooke triplet and an F/2 double Gauss. Object at
// infinity, the object surface first, the image surface last.
#include <cmath>
#include <memory>
#include <vector>

#include "core/DsgDataObj.h"

struct TLensRow {
    double Radius;     // 0: flat
    double Thickness;  // to the next surface
    double Index;      // of the medium after the surface
};

struct TReferenceLens {
    const char* Name;
    double EPD;
    double WavelengthUm;
    int StopSurface;
    std::vector<TLensRow> Rows;  // object surface .. image surface
};

// SK16 of Hikari at wavelength l (um): polynomial dispersion formula,
// coefficients from glass/hikari/SK16.yml of the refractiveindex database.
inline double HikariSK16(double l)
{
    const double l2 = l * l;
    return std::sqrt(2.592001 - 0.01540969 * l2 + 0.0102268 / l2 + 0.001581559 / (l2 * l2) -
                     0.0001877149 / (l2 * l2 * l2) + 1.012515e-05 / (l2 * l2 * l2 * l2));
}

// F2 of Schott at wavelength l (um): Sellmeier formula, coefficients from
// glass/schott/F2.yml of the refractiveindex database.
inline double SchottF2(double l)
{
    const double l2 = l * l;
    return std::sqrt(1 + 1.34533359 * l2 / (l2 - 0.00997743871) + 0.209073176 * l2 / (l2 - 0.0470450767) +
                     0.937357162 * l2 / (l2 - 111.886764));
}

inline TReferenceLens CookeTriplet()
{
    const double l = 0.55, sk16 = HikariSK16(l), f2 = SchottF2(l);
    return {"cooke",
            10,
            l,
            4,
            {{0, 0, 1},
             {22.01359, 3.25896, sk16},
             {-435.76044, 6.00755, 1},
             {-22.21328, 0.99997, f2},
             {20.29192, 4.75041, 1},
             {79.68360, 2.95208, sk16},
             {-18.39533, 42.20778, 1},
             {0, 0, 1}}};
}

// The F/2 double Gauss of the CODE V listing ag_dblgauss.lis: radii,
// thicknesses and the listed indices at 587.6 nm; the image plane sits at
// the listing's image distance (61.487536 - 0.400269 behind surface 11).
inline TReferenceLens DoubleGauss()
{
    const double nssk2 = 1.622292, nsk2 = 1.607379, f5 = 1.603417, nsk16 = 1.620408;
    return {"dblgauss",
            50,
            0.5876,
            6,
            {{0, 0, 1},
             {56.20238, 8.75, nssk2},
             {152.28580, 0.5, 1},
             {37.68262, 12.5, nsk2},
             {0, 3.8, f5},
             {24.23130, 16.369445, 1},
             {0, 13.747957, 1},
             {-28.37731, 3.8, f5},
             {0, 11.0, nsk16},
             {-37.92546, 0.5, 1},
             {177.41176, 7.0, nsk16},
             {-79.41143, 61.487536 - 0.400269, 1},
             {0, 0, 1}}};
}

// The lens as a design with one wavelength and one on-axis field; the
// indices are set directly in wavelength slot 0.
inline std::unique_ptr<TDsgDataObj> DesignOf(const TReferenceLens& lens)
{
    auto d = std::make_unique<TDsgDataObj>();
    auto wl = std::make_unique<TWLDataObj>();
    wl->ID = 1;
    wl->Value = lens.WavelengthUm;
    wl->Primary = 1;
    d->Wavelengths.Add(std::move(wl));
    d->PrimaryWL = 1;
    auto field = std::make_unique<TFLDDataObj>();
    field->ID = 1;
    d->Fields.Add(std::move(field));
    for (size_t i = 0; i < lens.Rows.size(); ++i) {
        auto s = std::make_unique<TSurfDataObj>();
        s->ID = static_cast<int32_t>(i);
        s->Radius = lens.Rows[i].Radius;
        s->Thickness = lens.Rows[i].Thickness;
        s->SetNidx(0, lens.Rows[i].Index);
        s->Stop = static_cast<int>(i) == lens.StopSurface ? 1 : 0;
        d->Surfaces.Add(std::move(s));
    }
    d->ApertureKind = apertureEPD;
    d->ApertureValue = d->EPD = lens.EPD;
    d->Valid = 1;
    return d;
}
