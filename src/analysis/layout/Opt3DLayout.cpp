/*
 * Draws the system by tracing real rays and projecting their surface points. DrawLayout3D prepares
 * the shared state (array system, ray sampling, turn_) and runs DrawWavelength for each active
 * wavelength. Lens and fans both go through ProjectRay, which leaves one ray's picture points in
 * projected_; DrawRay joins them to a line at once, while DrawLens collects them into one mesh per
 * surface before anything is painted. ProjectRay therefore needs ArraySys filled, turn_ set and
 * the field and pupil globals chosen beforehand. The scales it computes stay in the object for
 * DrawScale and for the cursor read-out.
 */
#include "analysis/layout/Opt3DLayout.h"

#include <algorithm>
#include <cmath>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/SpectrumLib.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "graphics/FloatFormat.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/ArraySystemSync.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/common/FieldServices.h"
#include "optics/common/KeepValue.h"
#include "optics/common/MathHelpers.h"
#include "optics/common/PlotColors.h"
#include "optics/common/SurfaceArrays.h"
#include "optics/plots/PlotFrames.h"
#include "optics/plots/PlotTexts.h"

namespace {

constexpr int OriginX = 320, OriginY = 210;
constexpr int FieldTextSize = 6;

const TColor FillColors[16] = {0x000000, 0xFF0000, 0x008000, 0x0000FF, 0x00FFFF, 0xFFFFFF, 0x808080, 0xC0C0C0,
                               0x800080, 0x808000, 0xFFFF00, 0x00FF00, 0x008080, 0x000080, 0x800000, 0xFF00FF};

const TBrushStyle FillStyles[8] = {TBrushStyle::Solid,     TBrushStyle::Clear,     TBrushStyle::Horizontal,
                                   TBrushStyle::Vertical,  TBrushStyle::FDiagonal, TBrushStyle::BDiagonal,
                                   TBrushStyle::Cross,     TBrushStyle::DiagCross};

TDsgDataObj& Design()
{
    if (!Globals.CurrentDesign) throw Exception("No current design");
    return *Globals.CurrentDesign;
}

// CheckFinite comes before the cast because converting a NaN or an infinity to int is undefined.
// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Round(double v) { return static_cast<int>(std::nearbyint(CheckFinite(v))); }

// The picture column is the turned point's x: the axial pixel P and the
// pixel D across the picture (x) turned about the vertical axis by fiy.
THomMatrix TurnAboutVerticalAxis(float fiy)
{
    // The first index is the input component (D, H, P) and the second the output, so the column is
    // D sin a + P cos a. At 0 degrees it is P alone, the side view; at 90 degrees it is D alone,
    // the view along the axis.
    const double a = DegToRad(fiy);
    THomMatrix m;
    m.Size = 4;
    m.Elements[0][0] = std::sin(a);  // D
    m.Elements[2][0] = std::cos(a);  // P
    m.Elements[1][1] = 1;            // H
    m.Elements[0][2] = std::cos(a);  // depth, not drawn
    m.Elements[2][2] = -std::sin(a);
    return m;
}

// The shading angles of the surfaces (A1) and of the rims (A2) from the
// rotation, in whole degrees.
int ShadeAngle(float fiy)
{
    // Folds the full turn into 0 .. 90, so that opposite views are shaded alike: 30 stays 30, 120
    // gives 60, 200 gives 20 and 300 gives 60. The cast drops fractions of a degree.
    const int t = static_cast<int>(fiy);
    if (fiy <= 90) return t;
    if (fiy <= 180) return 180 - t;
    if (fiy <= 270) return t - 180;
    return 360 - t;
}

int RimShadeAngle(float fiy)
{
    // The complement of ShadeAngle for whole degrees: 30 gives 60, 120 gives 30, 200 gives 70.
    // Rims are thus lightest where the surfaces have their lowest angle.
    const int t = static_cast<int>(fiy);
    if (fiy <= 90) return 90 - t;
    if (fiy <= 180) return t - 90;
    if (fiy <= 270) return 270 - t;
    return t - 270;
}

uint8_t Byte(int v) { return static_cast<uint8_t>(v & 0xFF); }  // colour channels wrap

void Line(DeviceCanvas& c, int x0, int y0, int x1, int y1)
{
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

bool IsPlane(uint8_t type) { return type == stSkippedPlane || type == stPlane; }

}  // namespace

// The lower bound of 1 matters as much as the upper one: DrawLens divides by both counts, so a
// setting of 0 must not get through.
int MeshSegments(int32_t ns) { return std::clamp<int32_t>(ns, 1, MaxMeshSegments); }
int MeshRings(int32_t nz) { return std::clamp<int32_t>(nz, 1, MaxMeshRings); }

// The index is 1-based, and one out of range takes the nearest end: 0 gives the first colour, 20
// the sixteenth.
TColor LayoutFillColor(int32_t index) { return FillColors[std::clamp(index, 1, 16) - 1]; }

void TOpt3DLayout::ProjectRay(int w)
{
    const TArraySystem& a = ArraySys;
    const int sc = a.ImageSurface();
    float sumT = 0;
    // Absolute values keep negative thicknesses from cancelling positive ones, which would shrink
    // the length and blow up the scale.
    for (int i = 1; i <= sc; ++i) sumT += static_cast<float>(std::fabs(a.SurfThickness[static_cast<size_t>(i)]));
    // At OZScale 1 the whole length takes 0.35 * 640 = 224 pixels, so a system 100 mm long is
    // drawn at 2.24 pixels per mm. Across the axis, OYScale 0.5 gives the pupil 73.5 pixels.
    // Neither scale depends on the ray, so all rays of a drawing share them.
    sz_ = static_cast<float>(Div(0.35 * Cfg.OZScale * 640, static_cast<double>(sumT)));
    sy_ = static_cast<float>(Div(0.35 * Cfg.OYScale * 420, static_cast<double>(a.GlobalEPD)));
    // The trace must run before the loop below, which reads the ray's coordinates from the
    // design's surfaces.
    TraceRealRayCurrent(w);
    const TDsgDataObj& d = Design();
    // Entry 0 stays an empty point; the users of this array start at surface 1, and the extra
    // entry lets surface numbers serve as indices.
    projected_.assign(static_cast<size_t>(sc) + 1, TPoint{});
    float zAcc = options_->O3DShift;
    for (int i = 1; i <= sc && i < d.Surfaces.Count(); ++i) {
        // The thickness is added before the surface is placed, so entry i is the gap in front of
        // surface i. Thicknesses 0, 5 and 45 put the first three vertices at 0, 5 and 50 mm, plus
        // the shift; ZCoord then adds the ray's offset from the vertex.
        zAcc += static_cast<float>(a.SurfThickness[static_cast<size_t>(i)]);
        const TSurfDataObj& s = *d.Surfaces.GetItem(i);
        const int P = Round((s.ZCoord + zAcc) * sz_);
        const int D = Round(sy_ * s.XCoord);
        const int H = Round(sy_ * s.YCoord);
        const THomVector turned = turn_->ProjectPoint(HomVector3D(D, H, P));
        // Turning about the vertical axis leaves heights alone, so H is used unturned, and it is
        // subtracted because picture rows grow downwards. With D = 0, H = 30 and P = 100 the point
        // is (420, 180) at rotation 0 and (370, 180) at 60 degrees.
        projected_[static_cast<size_t>(i)] = {Round(turned[0]) + OriginX, OriginY - H};
    }
    if (sc >= 1) surface1X_ = projected_[1].X;
}

void TOpt3DLayout::DrawRay(DeviceCanvas& c) const
{
    // Each step joins surface s to s + 1, so the loop stops one short of the last: the range 1 ..
    // 5 gives four lines, and a range of one surface gives none. The limit also keeps s + 1 inside
    // projected_.
    const int last = std::min<int>(Globals.LastSurface, static_cast<int>(projected_.size()) - 1);
    for (int s = std::max(Globals.FirstSurface, 1); s < last; ++s) {
        const TPoint a = projected_[static_cast<size_t>(s)], b = projected_[static_cast<size_t>(s) + 1];
        Line(c, a.X, a.Y, b.X, b.Y);
    }
}

// Draws one line of rays through the pupil at the given angle, from the edge inwards and then out
// to the opposite edge by negative radii. The caller must have set the field point and the pen
// colour.
void TOpt3DLayout::DrawFan(DeviceCanvas& c, int w, float angle)
{
    TRaySampling& rs = RaySampling;
    const float epd = ArraySys.GlobalEPD;
    // Nr counts the steps on half the pupil. With a pupil of 20, Nr = 5 and CO = 4, the step is 2
    // and the radii are 10, 8, 6, 4, 2 and then -2 to -10.
    const float step = static_cast<float>(Div(0.5 * epd, static_cast<double>(Cfg.Nr)));
    const float co = static_cast<float>(Cfg.CO) / 2;
    rs.PupilRadius = 0.5f * epd;
    rs.PupilAngle = angle;
    // The test comes after the drawing, so each half draws at least one ray even when CO exceeds
    // the pupil.
    do {
        ProjectRay(w);
        DrawRay(c);
        rs.PupilRadius -= step;
    } while (rs.PupilRadius >= co);
    rs.PupilRadius = -co;
    do {
        ProjectRay(w);
        DrawRay(c);
        rs.PupilRadius -= step;
    } while (rs.PupilRadius >= -epd / 2);
}

// Builds the meshes of all surfaces first and paints them afterwards. It overwrites the field and
// pupil globals, so the fans must set their own field point again after it.
void TOpt3DLayout::DrawLens(DeviceCanvas& c, int w)
{
    TRaySampling& rs = RaySampling;
    SetFramePenBrush(c, Cfg.LWFrColor, Cfg.LWBkColor, BlackBkgrMode());
    rs.FieldX = 0;  // the beam of the largest field along y
    rs.FieldY = static_cast<float>(Design().GetMaxActiveFieldY());
    const int rings = MeshRings(Cfg.Nz), segments = MeshSegments(Cfg.Ns);
    // Ring 0 lies on the pupil edge and the last ring at its centre: a pupil of 20 with 10 rings
    // gives radii 10, 9 .. 0.
    rs.PupilRadiusStep = ArraySys.GlobalEPD / 2 / static_cast<float>(rings);
    // Whole degrees per segment: 36 segments make 10 degrees for the full section and 5 for the
    // half one.
    const int ti = (options_->O3DDrawSection == 0 ? 360 : 180) / segments;

    // Each traced ray gives the mesh point of every surface: the rings and
    // angles are the same for all of them.
    const int sc = ArraySys.ImageSurface();
    std::vector<TMesh> meshes(static_cast<size_t>(sc) + 1);
    for (TMesh& m : meshes) {
        m.Segments = segments;
        // Both ends of each direction are stored, hence the + 1: 10 rings and 36 segments need 11
        // * 37 = 407 points, which is also the number of rays traced per wavelength.
        m.Points.resize(static_cast<size_t>((rings + 1) * (segments + 1)));
    }
    rs.PupilRadius = 0.5f * ArraySys.GlobalEPD;
    for (int r = 0; r <= rings; ++r) {
        rs.PupilAngle = 0;
        for (int k = 0; k <= segments; ++k) {
            ProjectRay(w);
            for (int s = 1; s <= sc; ++s)
                meshes[static_cast<size_t>(s)].Points[static_cast<size_t>(r * (segments + 1) + k)] =
                    projected_[static_cast<size_t>(s)];
            rs.PupilAngle += static_cast<float>(ti);
        }
        rs.PupilRadius -= rs.PupilRadiusStep;
    }
    // The limits keep s within the meshes that were filled, whatever range the globals hold.
    const int first = std::max(Globals.FirstSurface, 1), last = std::min(Globals.LastSurface, sc);
    // Going backwards lets the surfaces with lower numbers paint over those behind them where
    // filled areas overlap.
    for (int s = last; s >= first; --s) DrawSurface(c, meshes, s, rings);
}

void TOpt3DLayout::DrawSurface(DeviceCanvas& c, const std::vector<TMesh>& meshes, int s, int rings) const
{
    const TMesh& mesh = meshes[static_cast<size_t>(s)];
    const int ns = mesh.Segments;
    // A plane is drawn as its outline alone, the outermost ring of the mesh.
    if (IsPlane(ArraySys.SurfType[static_cast<size_t>(s)])) {
        for (int k = 1; k <= ns; ++k) Line(c, mesh.At(0, k - 1).X, mesh.At(0, k - 1).Y, mesh.At(0, k).X, mesh.At(0, k).Y);
    } else {
        const uint8_t layout = Cfg.OptLayout3D;
        c.Brush.Style = FillStyles[std::clamp(Cfg.FillStyleIx, 1, 8) - 1];
        if (layout != 2) c.Brush.Color = LayoutFillColor(Cfg.FillColorIx);
        const int a1 = ShadeAngle(Cfg.Fiy);
        for (int r = 1; r <= rings; ++r) {
            // Runs from 1 / rings at the edge to 1 at the centre, so the shaded model changes its
            // colour ring by ring.
            const double t = static_cast<double>(r) / rings;
            for (int k = 1; k <= ns; ++k) {
                // The first corner is repeated at the end because a polyline does not close
                // itself.
                const std::vector<TPoint> quad{mesh.At(r - 1, k - 1), mesh.At(r - 1, k), mesh.At(r, k),
                                               mesh.At(r, k - 1), mesh.At(r - 1, k - 1)};
                if (layout == 0) {
                    c.Polyline(quad);
                    continue;
                }
                if (layout == 2) {
                    // The rotation shifts the green channel: at 30 degrees the two blended colours
                    // are (125, 155, 255) and (165, 195, 255).
                    c.Pen.Color = c.Brush.Color =
                        BlendColors(RGB(125, Byte(125 + a1), 255), RGB(165, Byte(165 + a1), 255), t);
                }
                c.Polygon(quad);
            }
        }
    }
    // A rim joins this surface to the one before it, so it needs a predecessor inside the drawn
    // range and a glass entry other than air.
    if (s <= Globals.FirstSurface || SameText(ArraySys.SurfGlass[static_cast<size_t>(s)], "AIR")) return;
    const TMesh& before = meshes[static_cast<size_t>(s) - 1];
    const int a2 = RimShadeAngle(Cfg.Fiy);
    for (int k = 1; k <= ns; ++k) {
        const std::vector<TPoint> quad{before.At(0, k - 1), mesh.At(0, k - 1), mesh.At(0, k), before.At(0, k),
                                       before.At(0, k - 1)};
        if (Cfg.OptLayout3D == 0) {
            c.Polyline(quad);
            continue;
        }
        // At rotation 0 the rim angle is 90, and 165 + 90 = 255 gives white, the top of the
        // channel.
        if (Cfg.OptLayout3D == 2) c.Pen.Color = c.Brush.Color = RGB(Byte(165 + a2), Byte(165 + a2), 255);
        c.Polygon(quad);
    }
}

void TOpt3DLayout::DrawWavelength(DeviceCanvas& c, int w)
{
    // The order decides what covers what: in front views the lens goes first and the rays lie over
    // it, otherwise the lens is painted over the rays. Exactly 90 and 270 count as not front.
    const bool front = Cfg.Fiy < 90 || Cfg.Fiy > 270;
    if (Cfg.ShowLens && front) DrawLens(c, w);
    if (Cfg.ShowRays) {
        TDsgDataObj& d = Design();
        for (int f = 0; f < d.Fields.Count(); ++f) {
            if (!d.Fields.GetItem(f)->Active) continue;
            c.Pen.Color = GetFieldColor(f, d);
            // Needed for each field before its fans, since the field globals still hold the
            // previous field or the beam of DrawLens.
            SetFieldPoint(f, d);
            switch (options_->O3DRayFan) {
            case 0:
                DrawFan(c, w, 90);
                DrawFan(c, w, 0);
                break;
            case 1: DrawFan(c, w, 90); break;
            case 2: DrawFan(c, w, 0); break;
            case 3:
                for (int a = 0; a < 360; a += 60) DrawFan(c, w, static_cast<float>(a));
                break;
            default: break;
            }
        }
    }
    if (Cfg.ShowLens && !front) DrawLens(c, w);
}

void TOpt3DLayout::DrawScale(DeviceCanvas& c) const
{
    SetFramePenBrush(c, Cfg.ScaleColor, Cfg.LWBkColor, BlackBkgrMode());
    Line(c, 500, 350, 550, 350);
    Line(c, 500, 300, 500, 350);
    Line(c, 500, 350, 525, 325);
    SetTextFontBrush(c, Cfg.LWFtColor, Cfg.LWBkColor, BlackBkgrMode());
    c.TextOut(475, 325, FormatReal(4, 1, 50 / sy_));
    // The arms are 50 pixels long, so the labels are 50 divided by the scale: at 2.24 pixels per
    // mm the text is 22.3.
    c.TextOut(510, 355, FormatReal(5, 1, 50 / sz_));
    c.TextOut(490, 350, "O");
    c.TextOut(530, 320, "X");
    c.TextOut(490, 300, "Y");
    c.TextOut(555, 355, "Z [mm]");
}

void TOpt3DLayout::DrawAxis(DeviceCanvas& c) const
{
    const TColor color = ColorForBkgr(Cfg.AxesColor, Cfg.BlackBkgr);
    c.Pen.Color = color;
    // A dash-dot pattern with a period of 20 pixels: a dot at x and a dash from x + 5 to x + 15,
    // in the row of height 0.
    for (int x = 0; x < 640; x += 20) {
        c.SetPixel(x, OriginY, color);
        Line(c, x + 5, OriginY, x + 15, OriginY);
    }
}

void TOpt3DLayout::DrawLayout3D(DeviceCanvas& c)
{
    SaveCanvasColors(c);
    DrawLayoutFrame(c);
    TRaySampling& rs = RaySampling;
    // The keepers must be made before RayPattern and the sampling values change, as they hold what
    // is put back when the function ends.
    const TKeepValue<uint8_t> keepPattern(Cfg.RayPattern);
    const TKeepValue<float> keepRadius(rs.PupilRadius), keepAngle(rs.PupilAngle), keepStep(rs.PupilRadiusStep);
    const TKeepValue<float> keepFieldX(rs.FieldX), keepFieldY(rs.FieldY);
    Cfg.RayPattern = 0;
    TPantoGraph turn(c);
    turn.SetProjection(0);
    turn.SetTransform(TurnAboutVerticalAxis(Cfg.Fiy));
    // Points at a local object, so it is valid only during this call and is cleared below, also
    // after a caught exception.
    turn_ = &turn;
    try {
        TDsgDataObj& d = Design();
        // Must come before any ray: ProjectRay takes the thicknesses and the pupil from the array
        // system.
        FillArraySystem(d);
        for (int w = 0; w < d.Wavelengths.Count(); ++w)
            if (d.Wavelengths.GetItem(w)->Active) DrawWavelength(c, w);
        // An exception in the loop above skips both the scale and the axis.
        if (Cfg.ShowScale) DrawScale(c);
        if (Cfg.ShowOptAxis) DrawAxis(c);
    } catch (const Exception&) {
        // An empty system, a zero pupil or length, or a lost ray: the
        // layout keeps what was drawn.
    }
    turn_ = nullptr;
    RestoreCanvasColors(c);
}

void TOpt3DLayout::DrawPlot(DeviceCanvas& c, const std::string& baseCaption)
{
    DrawGraphHeader(c, baseCaption);
    const TDsgDataObj& d = Design();
    if (d.Fields.Count() > 1) {
        // Counts active fields only, so inactive ones leave no gap: the texts stand at rows 275,
        // 285 and so on.
        int k = 0;
        const TCanvasFont kept = c.Font;
        // Small enough to end before the layout area.
        c.Font.Name = SmallFontName;
        c.Font.Size = FieldTextSize;
        for (int f = 0; f < d.Fields.Count(); ++f) {
            const TFLDDataObj& field = *d.Fields.GetItem(f);
            if (!field.Active) continue;
            c.Font.Color = GetFieldColor(f, d);
            c.TextOut(12, 275 + 10 * k, "FLD: " + field.GetFieldText());
            ++k;
        }
        c.Font = kept;
    }
    DrawLayoutFrame(c);
    DrawLayout3D(c);
}

// ---- cursor read-out ----

bool InLayoutArea(int x, int y)
{
    return x >= LWLeft + 1 && x < LWLeft + LWWidth - 1 && y > LWTop + 1 && y < LWTop + LWHeight - 1;
}

TRect LayoutRulerSpan() { return {LWLeft + 1, LWTop + 1, LWLeft + LWWidth - 1, LWTop + LWHeight - 1}; }

std::optional<std::string> TOpt3DLayout::Readout(int x, int y, const std::string& numberedCaption) const
{
    if (!IsCenteredSystem()) return std::nullopt;
    if (!InLayoutArea(x, y)) return numberedCaption;
    // The zero tests guard the divisions below before a first drawing has set the scales. At
    // another rotation a column mixes depth with axial position, so no Z can be read from it.
    if (Cfg.Fiy != 0 || sz_ == 0 || sy_ == 0) return std::nullopt;
    // With surface 1 at column 320 and 2.24 pixels per mm, a pointer at column 432 reads Z =
    // 50.00.
    return numberedCaption + "    " + "Location Z=" + FloatToStrFixed((x - surface1X_) / sz_, 4, 2) + "  [mm]" +
           "   " + (Cfg.DrwPlane == 1 ? "Hight X=" : "Hight Y=") + FloatToStrFixed((OriginY - y) / sy_, 4, 2) +
           "  [mm]";
}
