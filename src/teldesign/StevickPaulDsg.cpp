/*
 * Computes a telescope of three tilted mirrors and a fold flat, and builds its design by way of
 * the global array system. SolveStevickPaul fills the values from D1, F1, dR and the half field
 * angle, FillStevickPaulArrays writes them with their signs to ArraySys, and
 * BuildStevickPaulDesign turns those entries into surfaces. The build takes its geometry from the
 * arrays and only title data from the values, so the three have to run in this order.
 */
#include "teldesign/StevickPaulDsg.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/ArraySystem.h"
#include "core/DsgDataObj.h"
#include "optics/common/FocusServices.h"
#include "optics/common/MathHelpers.h"

namespace {

// Upper ends of the diameter bands and their constants.
struct TTiltBand {
    double MaxD1;
    float t0;
};
// The bands must stay in ascending order, because the first one whose upper end is not exceeded is
// taken.
constexpr TTiltBand TiltBands[] = {{100, 37.0f}, {150, 36.3f}, {200, 35.7f}, {250, 35.3f}, {300, 34.7f}};

// One entry of the arrays.
struct TArrayEntry {
    double Height, Radius, Conic, Tilt, Thickness, Index;
};

// The arrays hold the squared eccentricity, so 0 is a sphere and the primary's 1, a parabola,
// counts as a conic.
uint8_t ShapeOf(double conic) { return conic != 0 ? stConic : stSpherical; }

TSurfDataObj& AddSurface(TDsgDataObj& design)
{
    design.Surfaces.Add(std::make_unique<TSurfDataObj>());
    return *design.Surfaces.GetItem(design.Surfaces.Count() - 1);
}

TSurfDataObj& AddCoordinateBreak(TDsgDataObj& design, double tilt)
{
    TSurfDataObj& s = AddSurface(design);
    s.SurfaceType = surfCoordBreak;
    s.TiltX = tilt;
    return s;
}

}  // namespace

// An upper end belongs to its own band: 150 gives 36.3, while 150.1 gives 35.7. Above 300 there is
// no constant.
std::optional<float> StevickPaulTiltConstant(double D1)
{
    for (const TTiltBand& band : TiltBands)
        if (D1 <= band.MaxD1) return band.t0;
    return std::nullopt;
}

// Reads D1, F1 and dR, with w in degrees, and overwrites the rest; each line uses results of the
// lines above it. For F1 = 1800 and dR = 0.5 it gives R1 = 3600, R2 = R3 = 1800, D12 = 900, D23 =
// 1800 and D34 = 900.
void SolveStevickPaul(TStevickPaulValues& v, double w)
{
    v.E1 = 1;
    v.E2 = 0;
    v.E3 = 0;
    v.L = TanRad(DegToRad(w)) * 2 * v.F1;
    v.A = Div(v.F1, v.D1);
    v.R1 = 2 * v.F1;
    v.R2 = v.dR * v.R1;
    v.F2 = v.R2 / 2;
    v.R3 = v.dR * v.R1;
    v.F3 = v.R3 / 2;
    v.D2 = v.D1 * v.dR + 2 * v.L * (1 - v.dR);
    v.D3 = v.D1 * v.dR + 2 * v.L * (3 - v.dR);
    v.c = Div((v.dR + 1) * 0.5, v.dR);
    // Beyond the last band the t0 already in v is kept, so it has to be set before the call for
    // such diameters.
    if (const std::optional<float> t0 = StevickPaulTiltConstant(v.D1)) v.t0 = *t0;
    // With D1 = 150, F1 = 1800 and dR = 0.5, A is 12, t0 is 36.3 and c is 1.5, so Tx1 = 3.025, Tx2
    // = 4.5375, Tx3 = 1.5125, Tx4 = 43.4875 and Tx5 = 6.05 degrees.
    v.Tx1 = Div(v.t0, v.A);
    v.Tx2 = v.c * v.Tx1;
    v.Tx3 = v.Tx2 - v.Tx1;
    v.Tx4 = 45 - v.Tx3;
    v.Tx5 = 4 * v.Tx3;
    v.D12 = v.F1 - v.F2;
    v.D23 = v.R3;
    v.D34 = v.F3;
    v.BWD = 0;
    v.Dx1 = 0;
    // A mirror turns the beam by twice its tilt, hence 2 Tx1 over the separation D12. With Tx1 =
    // 3.025 degrees and D12 = 900 the offset is about 94.9.
    v.Dx2 = std::sin(DegToRad(2 * v.Tx1)) * v.D12;
    v.Dx3 = 2 * v.Dx2;
    v.Dx4 = v.Dx3 - 0.5 * v.Dx2;
}

void FillStevickPaulArrays(const TStevickPaulValues& v)
{
    TArraySystem& a = ArraySys;
    // Primary, secondary, tertiary, fold flat, image; the index is that of
    // the medium in front, turning its sign at each mirror.
    const TArrayEntry entries[StevickPaulSurfaces] = {
        {v.D1 / 2, -v.R1, v.E1, v.Tx1, 0, 1},       {v.D2 / 2, -v.R2, v.E2, -v.Tx2, -v.D12, -1},
        {v.D3 / 2, -v.R3, v.E3, -v.Tx3, v.D23, 1},  {0, 0, 0, -v.Tx4, -v.D34, -1},
        {v.L / 2, 0, 0, -v.Tx5, v.BWD, 1},
    };
    // The arrays are used from entry 1 on, the local table from 0. Entries past the last one keep
    // old values, and SurfaceCount marks the end.
    for (size_t i = 1; i <= StevickPaulSurfaces; ++i) {
        const TArrayEntry& e = entries[i - 1];
        a.SurfHeight[i] = e.Height;
        a.SurfRadius[i] = e.Radius;
        a.SurfConic[i] = e.Conic;
        a.SurfTiltX[i] = e.Tilt;
        a.SurfThickness[i] = e.Thickness;
        a.SurfIndex[0][i] = e.Index;
        a.SurfGlass[i] = "AIR";
        a.SurfType[i] = i <= 3 ? ShapeOf(e.Conic) : stPlane;
    }
    a.SurfaceCount = StevickPaulSurfaces;
    a.GlobalEPD = static_cast<float>(v.D1);
}

// Rebuilds everything behind surface 0 from the arrays, so earlier changes to those surfaces are
// lost. With all five tilts nonzero the list ends up with 15 surfaces: the object, three for each
// mirror and the fold, and two for the image.
void DesignFromArrayEntries(TDsgDataObj& design)
{
    const TArraySystem& a = ArraySys;
    const int count = a.ImageSurface();
    TSurfaceObj& list = design.Surfaces;
    while (list.Count() > 1) list.Delete(list.Count() - 1);
    if (list.Count() == 0) list.Add(std::make_unique<TSurfDataObj>());
    for (int i = 1; i <= count; ++i) {
        const size_t e = static_cast<size_t>(i);
        const double tilt = a.SurfTiltX[e];
        // The same tilt is applied before and after the surface, so the axis turns by twice the
        // tilt and follows the reflected beam: 3.025 degrees on the primary turns it by 6.05.
        if (tilt != 0) AddCoordinateBreak(design, tilt);
        TSurfDataObj& s = AddSurface(design);
        s.Radius = a.SurfRadius[e];
        // The design wants the conic constant, the negated squared eccentricity: 1 becomes -1.
        // Zero is handled apart because negating it would give -0.0.
        s.Conic = a.SurfConic[e] == 0 ? 0.0 : -a.SurfConic[e];
        s.SemiDiameter = a.SurfHeight[e];
        // Nothing follows the image, so it gets no closing break and no thickness, and entry e + 1
        // is not read for it.
        if (i == count) break;
        s.Stop = i == 1 ? 1 : 0;
        // A change of the index's sign between two entries means that the light turns back at this
        // surface.
        if ((a.SurfIndex[0][e] < 0) != (a.SurfIndex[0][e + 1] < 0)) s.Glass = MirrorGlass;
        TSurfDataObj& last = tilt != 0 ? AddCoordinateBreak(design, tilt) : s;
        // An entry's thickness is the distance in front of it, a surface's the distance behind it,
        // hence e + 1. It goes on the closing break so that the distance runs along the turned
        // axis.
        last.Thickness = a.SurfThickness[e + 1];
    }
    design.UpdateRefractiveIndices();
    list.Renumber();
}

void BuildStevickPaulDesign(const TStevickPaulValues& v, TDsgDataObj& design)
{
    design.Title = StevickPaulTitle;
    design.ApertureKind = apertureEPD;
    design.ApertureValue = v.D1;
    design.SetEFL(v.F1);
    design.UpdateAperture(v.F1);
    // The paraxial focus measured from the fold: the design with the image
    // on the fold gives it as its back focus.
    const size_t image = static_cast<size_t>(ArraySys.ImageSurface());
    ArraySys.SurfThickness[image] = 0;
    DesignFromArrayEntries(design);
    // The first build copied the zero distance into the design, so a second one is needed to bring
    // the focus found here into it.
    ArraySys.SurfThickness[image] = SetParaxialFocus(design.GetPrimaryWLIndex(), design);
    DesignFromArrayEntries(design);
    design.Description = {"This is " + FormatReal(5, 2, v.D1) + " mm, F/" + FormatReal(5, 2, v.A) + " " + design.Title +
                          ", designed with VIRON easy telescope designer."};
}

// The result has no sign. For a parabola, e2 = 1, the root is 1 and the depth is r^2 / (2R): R =
// 3600 and a diameter of 150 give 0.78125. A radius of 0 is a flat.
double MirrorSagitta(double R, double e2, double diameter)
{
    if (R == 0) return 0;
    const double r = diameter / 2;
    // For a sphere the root's argument turns negative once half the diameter exceeds the radius.
    return std::fabs(Div(r * r, R * (1 + Sqrt(1 - (1 - e2) * r * r / (R * R)))));
}

TDesignerReport StevickPaulReport(const TStevickPaulValues& v, double w)
{
    // The sagittas are computed here and not kept in v. The superscripts and the degree sign are
    // single bytes written as hex escapes, which swallow any hex digit that follows them directly.
    return {{{"D1", "Diameter of the Primary Mirror", v.D1, 2},
             {"D2", "Diameter of the Secondary Mirror", v.D2, 2},
             {"D3", "Diameter of the Tertiary Mirror", v.D3, 2},
             {"F1", "Focal Length of the Primary Mirror", v.F1, 2},
             {"F2", "Focal Length of the Secondary Mirror", v.F2, 2},
             {"F3", "Focal Length of the Tertiary Mirror", v.F3, 2},
             {"R1", "Radius of Curvature of the Primary Mirror", v.R1, 2},
             {"R2", "Radius of Curvature of the Secondary Mirror", v.R2, 2},
             {"R3", "Radius of Curvature of the Tertiary Mirror", v.R3, 2},
             {"X1", "Sagitta of the Primary Mirror", MirrorSagitta(v.R1, v.E1, v.D1), 2},
             {"X2", "Sagitta of the Secondary Mirror", MirrorSagitta(v.R2, v.E2, v.D2), 2},
             {"X3", "Sagitta of the Tertiary Mirror", MirrorSagitta(v.R3, v.E3, v.D3), 2},
             {"E1\xB2", "Eccentricity at Square of the Primary Mirror", v.E1, 3},
             {"E2\xB2", "Eccentricity at Square of the Secondary Mirror", v.E2, 3},
             {"E3\xB2", "Eccentricity at Square of the Tertiary Mirror", v.E3, 4},
             {"D12", "Primary to Secondary Separation", v.D12, 2},
             {"D23", "Secondary to Tertiary Separation", v.D23, 2},
             {"D34", "Tertiary to Folded Separation", v.D34, 2},
             {"BWD", "Back Working Distance", v.BWD, 2},
             {"F", "Effective Focal Length of the System", v.F1, 2},
             {"A", "Effective Focal Ratio of the System", v.A, 2},
             {"L", "Linear Field Diameter of the System", v.L, 2},
             {"dR", "Curvature Ratio", v.dR, 2},
             {"2w", "Unvignetted Field Angle in Degrees [\xB0]", 2 * w, 2}},
            {}};
}
