/*
 * Turns single-ray traces into text: listings of a ray surface by surface, and tables of its image
 * deviation or path difference over the pupil. The public functions set the field point for an
 * active field and pass a growing line list to the helpers, which trace and then read the result
 * back from the surface records or the array columns. Tracing and reading share this global state,
 * so their order matters. The sampling globals are put back on return, and Text is assigned last,
 * so an exception leaves it unchanged.
 */
#include "optics/RayTraceReports.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/ArrayParaxial.h"
#include "optics/ArraySystemSync.h"
#include "optics/RayPatterns.h"
#include "optics/RayTrace.h"
#include "optics/ReportLines.h"
#include "optics/ReportValueTexts.h"
#include "optics/WavefrontStats.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/common/MathHelpers.h"

namespace {

// Dereferences the pointer without a check, so a current design must be set before a report is
// built.
TDsgDataObj& Current() { return *Globals.CurrentDesign; }

std::string F(int width, int decimals, double x) { return FormatReal(width, decimals, x); }

std::string WavelengthText(const TDsgDataObj& d, int32_t w) { return d.Wavelengths.GetItem(w)->GetValueNmText(); }

std::string ActiveFieldText()
{
    // Stays empty when no field is active, because GetActiveFieldText then leaves its argument
    // alone.
    std::string text;
    GetActiveFieldText(Current(), text);
    return text;
}

// The pupil point, the pattern kind and the values the reports leave in the
// sampling globals, put back on every way out.
class TSamplingKept {
private:
    TFieldPointKept field_;
    TKeepValue<float> radius_{RaySampling.PupilRadius}, angle_{RaySampling.PupilAngle};
    TKeepValue<double> x_{RaySampling.PupilX}, y_{RaySampling.PupilY};
    // The ray-aberration table stores a new chief-ray image point for a field and wavelength, so
    // this point is kept as well.
    TKeepValue<double> chiefX_{RaySampling.ChiefImageX}, chiefY_{RaySampling.ChiefImageY};
    TKeepValue<double> dx_{RaySampling.RayDX}, dy_{RaySampling.RayDY};
};

// One traced ray: every surface's point and direction cosines.
void AddRealRayBlock(TReportLines& lines, TDsgDataObj& d, int32_t w)
{
    lines.push_back("Wavelength WL = " + WavelengthText(d, w) + " nm");
    lines.push_back("");
    // The trace writes into the records of d that the loop below reads, so it must run first and
    // on the same design. If it raises, no rows of this block are added and the exception ends the
    // report.
    TraceSkewRay(w, d);
    lines.push_back("Surface    X-coord       Y-coord       Z-coord      X-cosine      Y-cosine      Z-cosine");
    lines.push_back(std::string(88, '-'));
    // Surface 0 is listed too, whereas the paraxial tables start at 1.
    for (int n = 0; n < d.Surfaces.Count(); ++n) {
        const TSurfDataObj& s = *d.Surfaces.GetItem(n);
        lines.push_back("   " + std::to_string(n) + "  " + F(12, 8, s.XCoord) + "  " + F(12, 8, s.YCoord) + "  " +
                        F(12, 8, s.ZCoord) + "  " + F(12, 8, s.XCosine) + "  " + F(12, 8, s.YCosine) + "  " +
                        F(12, 8, s.ZCosine));
    }
    lines.push_back("");
}

// Rows i = 1 .. SurfaceCount of two array columns.
void AddColumnRows(TReportLines& lines, const TArraySystem::Column& angle, const TArraySystem::Column& height)
{
    // The image surface is the last row, so both columns need at least ImageSurface() + 1 entries.
    for (size_t i = 1; i <= static_cast<size_t>(ArraySys.ImageSurface()); ++i)
        lines.push_back("    " + std::to_string(i) + "    " + F(12, 8, angle[i]) + "    " + F(12, 8, height[i]));
}

void AddApertureRayTable(TReportLines& lines, int32_t w)
{
    TArraySystem& a = ArraySys;
    // The marginal ray enters at the rim of the pupil, at height 10 for a GlobalEPD of 20. The
    // trace derives the later heights from this entry, so it must be set first. RayTraceReport
    // puts the column back afterwards.
    a.SurfHeight[1] = a.GlobalEPD / 2;
    TraceArrayParaxialRays(w);
    const double efl = ArrayFocalLengths(w).EFL;
    lines.insert(lines.end(), {"", "Wavelength          WL  =   " + WavelengthText(Current(), w) + " nm", "",
                               "Focal Length        F   = " + F(10, 4, efl),
                               "Back Focal Length   BFL = " + F(10, 4, Current().GetBFL()), "",
                               "Surface      Alpha             h    ", std::string(36, '-')});
    AddColumnRows(lines, a.SurfMarginalAngle, a.SurfHeight);
}

void AddPrincipalRayTable(TReportLines& lines, int32_t w)
{
    TArraySystem& a = ArraySys;
    // A slope of 0 would stay 0 up to the image and make the divisions below fail, so a tiny angle
    // takes its place. The paraxial trace is linear, so the ratios do not depend on how small it
    // is. The global itself is changed and keeps the new value.
    if (Globals.PrincipalRayAngle == 0) Globals.PrincipalRayAngle = 1e-6f;
    a.SurfChiefAngle[1] = std::tan(DegToRad(Globals.PrincipalRayAngle));
    TraceArrayParaxialRays(w);
    const size_t last = static_cast<size_t>(ArraySys.ImageSurface());
    if (last < 2) throw EZeroDivide();  // no surface between object and image: no exit pupil
    // Entrance slope over image-side slope: 0.1 and 0.125 give Bop 0.8, and a GlobalEPD of 10 then
    // gives Dep 8. Lep divides the ray height at the last surface before the image by the same
    // slope, so a height of 2 gives 16.
    const float bop = static_cast<float>(Div(a.SurfChiefAngle[1], a.SurfChiefAngle[last]));
    const float lep = static_cast<float>(Div(a.SurfRayY[last - 1], a.SurfChiefAngle[last]));
    const float dep = bop * a.GlobalEPD;
    // "\xDF" is the German sharp s of the single-byte code page.
    lines.insert(lines.end(), {"", "Wavelength           WL  = " + WavelengthText(Current(), w) + " nm", "",
                               "Exit Pupil Length    Lep = " + F(10, 4, lep),
                               "Exit Pupil Diameter  Dep = " + F(10, 4, dep),
                               "Linear Magnification Bop = " + F(10, 4, bop), "", "Surface        \xDF               y    ",
                               std::string(36, '-')});
    AddColumnRows(lines, a.SurfChiefAngle, a.SurfRayY);
}

const char* const RayKindNames[] = {" Aperture Ray", " Principal Ray", " Meridional Ray", " Sagittal Ray", " Skew Ray"};

// Kinds of 5 and above give an empty name instead of reading past the array.
std::string RayKindName(uint8_t kind) { return kind < 5 ? RayKindNames[kind] : ""; }

// The rows of the ray-aberration table: a sample's ray against the chief ray.
class TAberrationRows {
public:
    TAberrationRows(TReportLines& lines, int32_t w) : lines_(lines), w_(w) {}

    // Traces one pupil sample and appends its row. ChiefImageX and ChiefImageY must already hold
    // the chief ray's image point for the same field and wavelength, as AddAberrationRows
    // arranges.
    void Add(const TPupilSample& s)
    {
        TRaySampling& rs = RaySampling;
        rs.PupilRadius = s.Radius;
        rs.PupilAngle = s.Angle;
        rs.PupilX = s.X;
        rs.PupilY = s.Y;
        TraceRealRayCurrent(w_);
        // Chief ray minus sample ray: a chief ray at 1.000 and a ray at 1.002 give -0.002.
        rs.RayDX = rs.ChiefImageX - Current().GetImageRayX();
        rs.RayDY = rs.ChiefImageY - Current().GetImageRayY();
        const TSurfDataObj& first = *Current().Surfaces.GetItem(1);
        // The first two columns show where the ray met surface 1, not the pupil point asked for. A
        // vignetted ray still gets its row, marked with "v".
        std::string row = " " + F(3, 0, ++n_) + (rs.RayVignetted ? "v" : " ") + F(15, 8, first.XCoord) +
                          F(15, 8, first.YCoord);
        // Polar samples add 15 + 8 characters and the others 6 blanks, which makes rows of 88 and
        // 71 characters, the lengths of the two dashed rules in AddAberrationRows.
        row += s.Polar ? F(15, 8, rs.PupilRadius) + F(8, 2, rs.PupilAngle) : std::string(6, ' ');
        lines_.push_back(row + F(15, 8, rs.RayDX) + F(15, 8, rs.RayDY));
    }

private:
    TReportLines& lines_;
    int32_t w_;
    int n_ = 0;
};

void AddAberrationRows(TReportLines& lines, int32_t w)
{
    const uint8_t kind = Cfg.RayPattern;
    // Pattern kinds above 2 have no table here, so the caller's wavelength line stands alone.
    if (kind > 2) return;
    // GlobalEPD and CO are diameters; R and c are the matching radii.
    const double R = ArraySys.GlobalEPD / 2.0, c = Cfg.CO / 2.0;
    if (kind == 2) {
        lines.insert(lines.end(), {"                 Entrance Pupil                       Image Plane",
                                   "    N         x[1]           y[1]                  dX             dY  ",
                                   std::string(71, '-')});
    } else {
        lines.insert(lines.end(),
                     {"                         Entrance Pupil                               Image Plane",
                      "   N          x[1]           y[1]           H1       Theta         dX             dY        ",
                      std::string(88, '-')});
    }
    // Traced once before the samples, because the rows are differences from this image point.
    TraceChiefRay(w, Current(), RaySampling.ChiefImageX, RaySampling.ChiefImageY);
    TAberrationRows rows(lines, w);
    if (kind != 0) {
        // Only the samples outside the obstruction.
        ForEachPupilSample(kind, R, [&](const TPupilSample& s) {
            // A sample exactly on the edge of the obstruction counts as outside: with CO 10 the
            // limit is 5, and the point (3, 4) is kept.
            if ((s.Polar ? s.Radius : std::hypot(s.X, s.Y)) >= c) rows.Add(s);
        });
        return;
    }
    // Arms outside, rings from the rim inwards, of equal area between the
    // obstruction and the rim (one ring at the rim when Nr is 1).
    TPupilSample s;
    // With Na 4 the arms lie at 0, 90, 180 and 270 degrees. With Na 0 the loop does not run, so
    // the division by Na is not reached.
    for (int32_t k = 0; k < Cfg.Na; ++k) {
        s.Angle = static_cast<float>(k * (360.0 / Cfg.Na));
        for (int32_t b = Cfg.Nr; b >= 1; --b) {
            // The obstructed formula divides by Nr - 1, so a single ring has to take the other
            // formula, which then gives R.
            const bool equalArea = Cfg.CO != 0 && Cfg.Nr > 1;
            // With R 10, CO 12 (c = 6) and Nr 3 the radii are 10, sqrt(68) = 8.25 and 6. Without
            // an obstruction they are 10, 8.16 and 5.77.
            s.Radius = static_cast<float>(equalArea ? std::sqrt((R * R * (b - 1) + c * c * (Cfg.Nr - b)) / (Cfg.Nr - 1))
                                                    : R * std::sqrt(static_cast<double>(b) / Cfg.Nr));
            rows.Add(s);
        }
    }
}

// The head of a field's block in the two aberration tables.
void AddFieldHead(TReportLines& lines, int32_t f, bool settings)
{
    lines.push_back(Globals.DesignTitle);
    lines.push_back("");
    if (settings) {
        lines.push_back("Vignetting                " + GetVignettingText());
        lines.push_back("Obstruction         CO  = " + GetObstructionText());
        lines.push_back("Airy Disk           AD  = " + F(10, 4, CalcAiryRadius()));
    }
    lines.push_back("Half Field Angle    w   = " + Current().Fields.GetItem(f)->GetFieldText());
    // The array keeps the gap in front of a surface under that surface's index, so the image
    // surface's entry is the back focal length.
    lines.push_back("Back Focal Length   BFL = " + F(10, 4, ArraySys.SurfThickness[static_cast<size_t>(ArraySys.ImageSurface())]));
}

void AddWaveRows(TReportLines& lines, int32_t w, double reference)
{
    lines.insert(lines.end(), {"", "Wavelength       WL  =   " + WavelengthText(Current(), w) + " nm",
                               "                              Entrance Pupil                 Image Plane",
                               "   N          x[1]           y[1]          H1       Theta        Wa  ",
                               std::string(72, '-')});
    const double R = ArraySys.GlobalEPD / 2.0, c = Cfg.CO / 2.0;
    const int32_t radii = Cfg.Nr + 1;
    // A step of 0 or less gives the one angle 0.
    const int32_t angles = Cfg.Ti > 0 ? (359 + Cfg.Ti) / Cfg.Ti : 1;
    int n = 0;
    // The count is rounded up and stops short of 360 degrees, which would repeat 0: a step of 45
    // gives 404 / 45 = 8 angles up to 315, and a step of 50 gives 8 up to 350.
    for (int32_t m = 0; m < angles; ++m) {
        const float a = static_cast<float>(m * Cfg.Ti);
        for (int32_t k = 0; k < radii; ++k) {
            // With R 10 and Nr 4 the radii are 10, 8, 6, 4 and 2; the centre is not reached.
            const float r = static_cast<float>(R * (radii - k) / radii);
            // The radii fall, so the first one not outside the obstruction ends the arm. With CO 8
            // the limit is 4 and a radius of 4 is left out, whereas the ray-aberration table keeps
            // a sample on the edge.
            if (!(r > c)) break;
            // The angle is measured from the y axis towards x: 0 degrees gives (0, r) and 90
            // degrees gives (r, 0).
            const double x = std::sin(DegToRad(a)) * r, y = std::cos(DegToRad(a)) * r;
            const float W = static_cast<float>(CalcPointOPD(w, Current(), GetWavelengthMm(w), reference, r, a));
            // Numbering starts at 0 and runs on across the angles; the ray-aberration table starts
            // at 1.
            lines.push_back(" " + F(3, 0, n++) + F(15, 8, x) + F(15, 8, y) + F(15, 8, r) + F(8, 2, a) + F(15, 8, W));
        }
    }
}

}  // namespace

// The wavelength and field indices come from the current design's active lists, but w also selects
// a record of Design, so the two designs need matching wavelength lists.
void RealRayListing(TDsgDataObj& Design, std::string& Text)
{
    static const char* const names[] = {"", "", "Meridional Ray", "Sagittal Ray", "Skew Ray"};
    const uint8_t kind = Globals.TraceRayKind;
    const TSamplingKept kept;
    TReportLines lines = {"Feder Raytrace " + std::string(kind < 5 ? names[kind] : ""), "", Current().Title, "",
                          "Half Field Angle w  = " + ActiveFieldText(), ""};
    ForActiveWavelengths(Current(), [&](int32_t w) {
        ForActiveFields(Current(), [&](int32_t f) {
            SetFieldPoint(f, Current());
            AddRealRayBlock(lines, Design, w);
        });
    });
    Text = JoinReportLines(lines);
}

void RayTraceReport(uint8_t Kind, std::string& Text)
{
    TDsgDataObj& d = Current();
    const TSamplingKept kept;
    const bool paraxial = Kind <= 1;
    TReportLines lines;
    if (paraxial) {
        lines = {"Paraxial Raytrace -" + RayKindName(Kind), "", Globals.DesignTitle};
    } else {
        lines = {"Real Raytrace -" + RayKindName(Kind), "", d.Title, "", "Half Field Angle     w  = " + ActiveFieldText()};
    }
    // Filled before the heights are copied, so that the copy put back at the end belongs to the
    // current design and not to an earlier fill.
    FillArraySystem(d);
    const TKeepValue<TArraySystem::Column> heights(ArraySys.SurfHeight);
    ForActiveWavelengths(d, [&](int32_t w) {
        bool first = true;
        ForActiveFields(d, [&](int32_t f) {
            // The flag is set anew for a wavelength, so a paraxial table appears once per
            // wavelength, while real rays are traced for the further fields too.
            if (paraxial && !first) return;
            first = false;
            SetFieldPoint(f, d);
            if (Kind == 0) {
                AddApertureRayTable(lines, w);
            } else if (Kind == 1) {
                AddPrincipalRayTable(lines, w);
            } else {
                AddRealRayBlock(lines, d, w);
            }
        });
    });
    Text = JoinReportLines(lines);
}

void RayAberrationTable(std::string& Text)
{
    TDsgDataObj& d = Current();
    const TSamplingKept kept;
    // The Airy radius and back focal length in the head and the pupil radius of the samples are
    // read from the array system, so it must be filled first.
    FillArraySystem(d);
    TReportLines lines;
    // Fields form the outer loop, the reverse of the ray listings, so one head serves all
    // wavelengths of a field.
    ForActiveFields(d, [&](int32_t f) {
        SetFieldPoint(f, d);
        AddFieldHead(lines, f, true);
        ForActiveWavelengths(d, [&](int32_t w) {
            lines.push_back("");
            lines.push_back("Wavelength       WL  =   " + WavelengthText(d, w) + " nm");
            AddAberrationRows(lines, w);
        });
    });
    Text = JoinReportLines(lines);
}

void WaveAberrationTable(std::string& Text)
{
    TDsgDataObj& d = Current();
    const TSamplingKept kept;
    FillArraySystem(d);
    // Computed once, so the path differences of all fields and wavelengths refer to the same
    // radius.
    const double reference = OpdReferenceRadius(d);
    TReportLines lines;
    ForActiveFields(d, [&](int32_t f) {
        SetFieldPoint(f, d);
        AddFieldHead(lines, f, false);
        ForActiveWavelengths(d, [&](int32_t w) { AddWaveRows(lines, w, reference); });
    });
    Text = JoinReportLines(lines);
}
