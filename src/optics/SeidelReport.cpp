/*
 * Computes third-order aberrations by scaling the array-based system to focal length 1, tracing
 * two normalised paraxial rays and multiplying the resulting sums by the real focal length,
 * F-number and field angle. BuildSeidelReport fills the arrays, sets a field and calls
 * RunSeidelPass for a wavelength; the pass returns its focal length and sums, which the line
 * writers turn into text. The passes work on the shared arrays, and TScaledColumnsKept undoes the
 * scaling after a pass, so the next one starts from the true dimensions again.
 */
#include "optics/SeidelReport.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "optics/ArrayParaxial.h"
#include "optics/ArraySystemSync.h"
#include "optics/RaySampling.h"
#include "optics/ReportLines.h"
#include "optics/common/FieldServices.h"
#include "optics/common/MathHelpers.h"

namespace {

// The columns a pass scales, put back on every way out of it.
class TScaledColumnsKept {
public:
    // Copies whole columns, so the object must be created before the first value is scaled.
    TScaledColumnsKept()
        : radius_(ArraySys.SurfRadius), thickness_(ArraySys.SurfThickness), height_(ArraySys.SurfHeight),
          square_{ArraySys.SurfParam[1], ArraySys.SurfParam[2]}
    {
    }
    ~TScaledColumnsKept()
    {
        ArraySys.SurfRadius = radius_;
        ArraySys.SurfThickness = thickness_;
        ArraySys.SurfHeight = height_;
        ArraySys.SurfParam[1] = square_[0];
        ArraySys.SurfParam[2] = square_[1];
    }
    // A copy would write the saved columns back a second time, at the end of its own lifetime, so
    // copying is ruled out.
    TScaledColumnsKept(const TScaledColumnsKept&) = delete;
    TScaledColumnsKept& operator=(const TScaledColumnsKept&) = delete;

private:
    TArraySystem::Column radius_, thickness_, height_;
    // Parameters 1 and 2 are the ones saved. If ArraySquareTermParameter could name another one,
    // that column would have to be kept here too, or its scaling would outlast the pass.
    TArraySystem::Column square_[2];  // the parameters that hold r^2 terms
};

// A divisor of 0 gives 0 (the image radii only).
double RadiusOrZero(double f, double divisor) { return divisor == 0 ? 0 : -f / divisor; }

struct TAberrationRow {
    const char* LeftLabel;
    double Longitudinal;
    const char* RightLabel;
    double Transverse;
};

void AddSeidelLines(TReportLines& lines, const TSeidelSums& s, double F, double N, double w, const std::string& wavelength)
{
    // These expand to M = 3 S3 + S4 and Sg = S3 + S4, with Md as their mean: S3 0.2 and S4 0.6
    // give M 1.2, Sg 0.8 and Md 1.0.
    const double Md = 2 * s.S3 + s.S4, M = s.S3 + Md, Sg = Md - s.S3;
    const double w2 = w * w, N2 = N * N;
    // The left and right halves are separate lists printed side by side, so a row does not always
    // pair the same aberration. w is in radians and N is F over the pupil diameter. With S1 0.02,
    // F 100 and N 5 the spherical aberration is -0.01 longitudinally and, divided by N once more,
    // -0.002 transversely.
    const TAberrationRow rows[] = {
        {"Spherical aberration", Div(-(s.S1 * F), 8 * N2), " Spherical aberration  ", Div(-(s.S1 * F), 8 * N2 * N)},
        {"Coma                ", Div(3 * w * s.S2 * F, 4 * N), " Length of coma        ", Div(3 * w * s.S2 * F, 8 * N2)},
        {"Meridian astigmatism", -(w2 * M * F) / 2, " Width  of coma        ", Div(w * s.S2 * F, 4 * N2)},
        {"Sagittal astigmatism", -(w2 * Sg * F) / 2, " Meridian astigmatism  ", Div(-(w2 * M * F), 2 * N)},
        {"Astigmatism         ", -(w2 * s.S3 * F) / 2, " Sagittal astigmatism  ", Div(-(w2 * Sg * F), 2 * N)},
        {"Curvature of field  ", -(w2 * Md * F) / 2, " Astigmatism           ", Div(w2 * M * F, N)},
        {"Radii of Tan. Focus ", RadiusOrZero(F, M), " Curvature of field    ", Div(-(w2 * s.S3 * F), 4 * N)},
        {"Radii of Sag. Focus ", RadiusOrZero(F, Sg), " Distortion            ", w2 * w * s.S5 * F / 2},
    };
    const auto c = [](double x) { return FormatReal(12, 8, x); };
    // The printed symbols do not follow the field names: SIII and SIV show the derived M and Sg,
    // while S3 appears as SIIIa and S4 as SP.
    lines.insert(lines.end(), {
        "Seidel Coefficients                     Wavelength WL = " + wavelength + " nm",
        "-------------------",
        "Coefficient for spherical aberration    SI    = " + c(s.S1),
        "Coefficient for coma                    SII   = " + c(s.S2),
        "Coefficient for meridional aberration   SIII  = " + c(M),
        "Coefficient for sagittal aberration     SIV   = " + c(Sg),
        "Coefficient for astigmatism             SIIIa = " + c(s.S3),
        "Coefficient for image field curvature   SIVa  = " + c(Md),
        "Coefficient for distortion              SV    = " + c(s.S5),
        "Coefficient for Petzval curvature       SP    = " + c(s.S4),
        "",
        "Seidel Longitudinal Aberrations         Seidel Transverse Aberrations",
        "-------------------------------         -----------------------------",
    });
    for (const TAberrationRow& r : rows)
        lines.push_back(r.LeftLabel + FormatReal(14, 8, r.Longitudinal) + "     " + r.RightLabel + c(r.Transverse));
    lines.push_back("Mean Image Radii    " + FormatReal(14, 8, RadiusOrZero(F, Md)));
}

// F must come from the same pass as the sums, and w is in radians. GlobalEPD can be read directly
// because a pass does not scale it.
void AddChromaticLines(TReportLines& lines, const TChromaticSums& s, double F, double w)
{
    const double epd = ArraySys.GlobalEPD;
    const auto c = [](double x) { return FormatReal(12, 8, x); };
    lines.insert(lines.end(), {
        "",
        "Seidel Chromatic Coefficients",
        "-----------------------------",
        "Coefficient for longitudinal chromatic aberration  SIchr  = " + c(s.C1),
        "Coefficient for transverse chromatic aberration    SIIchr = " + c(s.C2),
        "Coefficient for longitudinal second color          SIsc   = " + c(s.C3),
        "Coefficient for transverse   second color          SIIsc  = " + c(s.C4),
        "",
        "Seidel Chromatic Aberrations",
        "-----------------------------",
        "Longitudinal chromatic aberration " + c(epd * s.C1),
        "Transverse   chromatic aberration " + c(w * F * s.C2),
        "Longitudinal second color         " + c(epd * s.C3),
        "Transverse   second color         " + c(w * F * s.C4),
    });
}

void AddFieldHeader(TReportLines& lines)
{
    lines.insert(lines.end(), {
        Globals.DesignTitle,
        "",
        "Half Field Angle   w    = " + FormatReal(8, 2, Globals.AnalysedFieldAngle) + "\xB0",
        "Diameter           Diam = " + FormatReal(8, 2, ArraySys.GlobalEPD),
        "Focallength        F    = " + FormatReal(8, 2, ArraySys.GlobalEFL),
        "",
    });
}

}  // namespace

TColourRows ColourRowsOf(const TDsgDataObj& d)
{
    const int n = d.Wavelengths.Count();
    if (n < 3) return {};
    std::vector<int32_t> rows(static_cast<size_t>(n));
    std::iota(rows.begin(), rows.end(), 0);
    const auto value = [&d](int32_t row) { return d.Wavelengths.GetItem(row)->Value; };
    // Sorts row numbers, not records, so the design's list keeps its order; equal values stay in
    // list order. Values 656, 486 and 588 give the rows 1, 2, 0, hence Short 1, Middle 2 and Long
    // 0.
    std::stable_sort(rows.begin(), rows.end(), [&](int32_t a, int32_t b) { return value(a) < value(b); });
    // An even count takes the lower of the two middle rows: four wavelengths give index 3 / 2 = 1.
    TColourRows c{rows.front(), rows[static_cast<size_t>(n - 1) / 2], rows.back()};
    const int32_t primary = d.GetPrimaryWLIndex();
    // Both comparisons are strict, so a primary wavelength equal to the shortest or longest value
    // does not become the middle one. With 486, 550, 588 and 656 and the primary at 588, Middle
    // moves from row 1 to row 2.
    if (value(c.Short) < value(primary) && value(primary) < value(c.Long)) c.Middle = primary;
    return c;
}

TSeidelPass RunSeidelPass(int32_t row, bool chromatic, const TColourRows& colours)
{
    TArraySystem& a = ArraySys;
    const int32_t last = a.ImageSurface();
    const TScaledColumnsKept kept;
    TSeidelPass pass;
    // The focal length has to be measured before the loop below changes the radii and thicknesses
    // it depends on.
    pass.F = last >= 2 ? ArrayFocalLengths(row).EFL : a.GlobalEFL;
    // Covers the surfaces between object and image and, through k + 1, the gap behind a surface;
    // thickness entry 1 is left as it is. With F 100 a radius of 50 becomes 0.5, a thickness of 5
    // becomes 0.05 and an r^2 coefficient of 0.001 becomes 0.1.
    for (size_t k = 1; k < static_cast<size_t>(last); ++k) {
        if (a.SurfRadius[k] != 0) a.SurfRadius[k] = Div(a.SurfRadius[k], pass.F);
        // A coefficient of r^2 is a curvature: it grows with the scale.
        if (const int p = ArraySquareTermParameter(k)) a.SurfParam[static_cast<size_t>(p)][k] *= pass.F;
        a.SurfThickness[k + 1] = Div(a.SurfThickness[k + 1], pass.F);
    }
    if (last >= 1) {
        // Unit start values keep aperture and field out of the sums; the report brings them back
        // in through N and w. They must be set before the trace, which derives the other surfaces'
        // values from them.
        a.SurfHeight[1] = 1;
        a.SurfChiefAngle[1] = -1;
        TraceArrayParaxialRays(row);
    }
    // The sums have to be taken here, after the trace and while the columns are still scaled,
    // because kept restores them when the function returns.
    pass.Seidel = SeidelSums(row);
    if (chromatic) pass.Chromatic = ChromaticSums(colours);
    return pass;
}


void BuildSeidelReport(std::string& Text)
{
    TDsgDataObj& d = *Globals.CurrentDesign;
    // Must precede the passes, which work on the arrays and not on the design.
    FillArraySystem(d);
    TArraySystem& a = ArraySys;
    const int activeWavelengths = d.GetActiveWavelengthCount();
    const int lastWavelength = d.Wavelengths.Count() - 1;
    const TColourRows colourRows = ColourRowsOf(d);
    TReportLines lines;
    for (int i = 0; i < d.Fields.Count(); ++i) {
        if (d.Fields.GetItem(i)->Active == 0) continue;
        SetFieldPoint(i, d);
        // SetFieldPoint has to run first, since FieldY is taken from the field it sets. The header
        // and w below both use this angle, in degrees; 10 degrees make w 0.1745.
        Globals.AnalysedFieldAngle = RaySampling.FieldY;
        AddFieldHeader(lines);
        const double w = DegToRad(Globals.AnalysedFieldAngle);
        for (int j = 0; j <= lastWavelength; ++j) {
            const TWLDataObj& wl = *d.Wavelengths.GetItem(j);
            if (wl.Active == 0) continue;
            const TSeidelPass pass = RunSeidelPass(j, false);
            // The focal length and F-number of this wavelength are stored in the array system and
            // are not put back afterwards. F 100 with a pupil of 20 gives N 5.
            a.GlobalEFL = static_cast<float>(pass.F);
            const double N = Div(pass.F, static_cast<double>(a.GlobalEPD));
            a.GlobalFNumber = static_cast<float>(N);
            AddSeidelLines(lines, pass.Seidel, pass.F, N, w, wl.GetValueNmText());
            if (j == lastWavelength && activeWavelengths >= 3) {
                // The colour sums divide by the indices of the middle row, so
                // they take its rays too (those of another row would mix two
                // wavelengths' first-order data into the coefficients).
                const TSeidelPass colours = RunSeidelPass(colourRows.Middle, true, colourRows);
                AddChromaticLines(lines, colours.Chromatic, colours.F, w);
            }
            lines.push_back("");
            if (activeWavelengths == 1 || j == lastWavelength) lines.push_back("All aberrations are in [mm]");
        }
    }
    // Assigned at the very end, so an arithmetic error on the way leaves the caller's text as it
    // was.
    Text = JoinReportLines(lines);
}
