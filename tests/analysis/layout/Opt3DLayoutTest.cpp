#include "analysis/layout/Opt3DLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/layout/LayoutFixtures.h"
#include "base/FormatReal.h"
#include "core/ArraySystem.h"
#include "graphics/FloatFormat.h"
#include "optics/RaySampling.h"
#include "optics/common/PlotColors.h"
#include "support/ScriptedUiServices.h"

namespace {

constexpr int PictureWidth = 640, PictureHeight = 420;

// Only the primary wavelength is drawn: one mesh instead of three.
void ActivateOnlyWavelength(TDsgDataObj& d)
{
    for (int w = 0; w < d.Wavelengths.Count(); ++w) d.Wavelengths.GetItem(w)->Active = w == d.GetPrimaryWLIndex();
}

// The current design's 3D layout on a recording canvas.
class Layout3D : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> design;
    TLayout3DOptions options;
    RecordingCanvas canvas{PictureWidth, PictureHeight};
    TOpt3DLayout layout{options};

    void Use(const char* file)
    {
        design = LoadExample(file);
        Globals.CurrentDesign = design.get();
        Globals.FirstSurface = 1;
        Globals.LastSurface = design->Surfaces.Count() - 1;
        Cfg.Fiy = 0;
        Cfg.OYScale = 0.5f;
        Cfg.OZScale = 1;
        Cfg.ShowLens = false;
        Cfg.ShowRays = true;
        Cfg.ShowScale = false;
        Cfg.ShowOptAxis = false;
        Cfg.CO = 0;
    }

    void Draw()
    {
        layout = TOpt3DLayout(options);
        canvas.Log.clear();
        layout.DrawLayout3D(canvas);
    }

    // Lines in the colour of some active field.
    std::vector<TColoredSegment> RayLines() const
    {
        std::vector<TColoredSegment> out;
        for (const TColoredSegment& l : LoggedLines(canvas.Log))
            for (int f = 0; f < design->Fields.Count(); ++f)
                if (l.Color == GetFieldColor(f, *design)) {
                    out.push_back(l);
                    break;
                }
        return out;
    }

    size_t Count(const std::string& prefix) const
    {
        return std::count_if(canvas.Log.begin(), canvas.Log.end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
};

// A segment of the section in millimetres: axial position and height.
struct TMmSegment {
    double z0, y0, z1, y1;
    TColor Color;
};

// Every segment of a has one in b of its colour within the tolerances
// (either direction).
void ExpectAllMatched(const std::vector<TMmSegment>& a, const std::vector<TMmSegment>& b, double tz, double ty,
                      const char* what)
{
    for (const TMmSegment& s : a) {
        const bool found = std::any_of(b.begin(), b.end(), [&](const TMmSegment& o) {
            const auto near = [&](double z0, double y0, double z1, double y1) {
                return std::fabs(z0 - o.z0) <= tz && std::fabs(y0 - o.y0) <= ty && std::fabs(z1 - o.z1) <= tz &&
                       std::fabs(y1 - o.y1) <= ty;
            };
            return o.Color == s.Color && (near(s.z0, s.y0, s.z1, s.y1) || near(s.z1, s.y1, s.z0, s.y0));
        });
        EXPECT_TRUE(found) << what << ": " << s.z0 << "," << s.y0 << " " << s.z1 << "," << s.y1;
    }
}

// At rotation 0 the 3D layout is the lens section: its Y fan of Nr rays
// per half is the 2D layout's section of 2 Nr + 1 rays (the same pupil
// heights, the axial ray once more), drawn segment by segment through the
// same points of the trace.
TEST_F(Layout3D, AtRotationZeroTheCookeTripletIsTheSectionOfThe2DLayout)
{
    Use("CookeTriplet.dsg");
    options.O3DRayFan = 2;
    Cfg.Nr = 4;
    Draw();
    const double sz = layout.ScaleZ(), sy = layout.ScaleY();
    ASSERT_GT(sz, 0);
    std::vector<TMmSegment> section3D;
    for (const TColoredSegment& l : RayLines())
        section3D.push_back({(l.S.A.X - 320) / sz, (210 - l.S.A.Y) / sy, (l.S.B.X - 320) / sz, (210 - l.S.B.Y) / sy,
                             l.Color});
    const int rays = design->Fields.Count() * design->Wavelengths.Count() * 2 * (Cfg.Nr + 1);
    EXPECT_EQ(section3D.size(), static_cast<size_t>(rays) * 6);

    TPlotterPicture picture;
    Cfg.Nr = 2 * 4 + 1;
    Cfg.OZScale = 0;  // the 2D layout's automatic scale shows the whole system
    Cfg.ShowElements = false;
    Cfg.OL2DColorBy = 0;
    Cfg.ShowDlg = true;
    DrawOpt2DLayout(picture.Views(), *design);
    std::vector<TMmSegment> section2D;
    for (const TColoredSegment& l : LoggedLines(picture.Canvas.Log)) {
        double z0, y0, z1, y1;
        if (!picture.Plot.DeviceToWorld(l.S.A.X, l.S.A.Y, z0, y0) ||
            !picture.Plot.DeviceToWorld(l.S.B.X, l.S.B.Y, z1, y1))
            continue;  // the legend and texts
        section2D.push_back({z0, y0, z1, y1, l.Color});
    }
    EXPECT_EQ(section2D.size(), static_cast<size_t>(design->Fields.Count() * design->Wavelengths.Count() * 9 * 6));

    // Within a pixel of either picture.
    const double tz = 1 / sz + 1 / picture.Plot.ScaleX(), ty = 1 / sy + 1 / picture.Plot.ScaleY();
    ExpectAllMatched(section3D, section2D, tz, ty, "3D segment not in the section");
    ExpectAllMatched(section2D, section3D, tz, ty, "section segment not in the 3D layout");
}

TEST_F(Layout3D, FansOfEachKindDrawTheirMeridians)
{
    Use("CookeTriplet.dsg");
    Cfg.Nr = 4;  // pupil steps of 1.25 mm: exact, so each half fan has Nr + 1 rays
    struct Case {
        uint8_t fan;
        int meridians;
    } const cases[] = {{0, 2}, {1, 1}, {2, 1}, {3, 6}};
    const size_t perMeridian = static_cast<size_t>(3 * 3 * 2 * (Cfg.Nr + 1) * 6);
    for (const Case& c : cases) {
        options.O3DRayFan = c.fan;
        Draw();
        EXPECT_EQ(RayLines().size(), perMeridian * c.meridians) << int(c.fan);
    }
    // The X fan lies in the horizontal plane: seen from the side (rotation
    // 0) the axial field's rays run along the axis.
    options.O3DRayFan = 1;
    Cfg.Fiy = 0;
    Draw();
    for (const TColoredSegment& l : RayLines())
        if (l.Color == GetFieldColor(0, *design)) {
            EXPECT_EQ(l.S.A.Y, 210);
            EXPECT_EQ(l.S.B.Y, 210);
        }
}

TEST_F(Layout3D, TheCentralObstructionKeepsRaysOffTheAxis)
{
    Use("Cassegrain.dsg");
    Cfg.Nr = 10;
    Cfg.CO = 20;
    Draw();
    const double sy = layout.ScaleY();
    size_t axial = 0, segment = 0;
    for (const TColoredSegment& l : RayLines()) {
        if (l.Color != GetFieldColor(0, *design) || segment++ % 3 != 0) continue;  // from surface 1
        ++axial;
        EXPECT_GE(std::fabs(210 - l.S.A.Y) / sy, 10 - 1 / sy);  // surface 1 is the stop: the pupil height
    }
    // 75 .. 15 and -10 .. -70 in steps of 7.5: 9 rays on each side.
    EXPECT_EQ(axial, 18u);
}

TEST_F(Layout3D, MeshSegmentsAreClampedToTheStore)
{
    EXPECT_EQ(MeshSegments(100), MaxMeshSegments);
    EXPECT_EQ(MeshSegments(0), 1);
    EXPECT_EQ(MeshRings(40), MaxMeshRings);
    EXPECT_EQ(MeshRings(10), 10);
    Use("CookeTriplet.dsg");
    Cfg.ShowRays = false;
    Cfg.ShowLens = true;
    Cfg.OptLayout3D = 1;  // solid: one polygon per mesh cell
    Cfg.Ns = 100;
    Cfg.Nz = 40;
    ActivateOnlyWavelength(*design);
    Draw();
    // Six curved surfaces of 32 x 72 cells, and three element rims of 72.
    EXPECT_EQ(Count("Polygon "), 6u * 32 * 72 + 3 * 72);
}

TEST_F(Layout3D, AngularSegmentsThatDoNotDivideTheCircleLeaveItOpen)
{
    Use("CookeTriplet.dsg");
    Cfg.ShowRays = false;
    Cfg.ShowLens = true;
    Cfg.Fiy = 30;
    Globals.FirstSurface = Globals.LastSurface = 7;  // the image plane: its rim only
    ActivateOnlyWavelength(*design);
    struct Case {
        int ns;
        uint8_t section;
        bool closed;
    } const cases[] = {{36, 0, true}, {48, 0, false}, {36, 1, false}};
    for (const Case& c : cases) {
        Cfg.Ns = c.ns;
        options.O3DDrawSection = c.section;
        Draw();
        const std::vector<TColoredSegment> rim = LoggedLines(canvas.Log);
        ASSERT_EQ(rim.size(), static_cast<size_t>(c.ns)) << c.ns;
        EXPECT_EQ(rim.front().S.A == rim.back().S.B, c.closed) << c.ns << " " << int(c.section);
    }
}

TEST_F(Layout3D, SeenFromBehindTheLensIsDrawnAfterTheRays)
{
    Use("CookeTriplet.dsg");
    Cfg.ShowLens = true;
    Cfg.Nr = 2;
    ActivateOnlyWavelength(*design);
    for (const float fiy : {0.0f, 90.0f, 180.0f, 300.0f}) {
        Cfg.Fiy = fiy;
        Draw();
        const std::vector<TColoredSegment> lines = LoggedLines(canvas.Log);
        ASSERT_FALSE(lines.empty());
        const bool rayFirst = lines.front().Color != Cfg.LWFrColor;
        EXPECT_EQ(rayFirst, fiy >= 90 && fiy <= 270) << fiy;
    }
}

TEST_F(Layout3D, ShadedSurfacesLightenTowardsTheCentreAndTurnWithTheView)
{
    Use("CookeTriplet.dsg");
    Cfg.ShowRays = false;
    Cfg.ShowLens = true;
    Cfg.OptLayout3D = 2;
    Cfg.Ns = 12;
    Cfg.Nz = 4;
    ActivateOnlyWavelength(*design);
    const auto brush = [&](TColor c) { return std::find(canvas.Log.begin(), canvas.Log.end(), "Brush " + ColorText(c) + " Solid") != canvas.Log.end(); };
    Draw();  // rotation 0: A1 = 0, A2 = 90
    EXPECT_TRUE(brush(RGB(135, 135, 255)));  // ring 1 of 4
    EXPECT_TRUE(brush(RGB(165, 165, 255)));  // the centre ring
    EXPECT_TRUE(brush(RGB(255, 255, 255)));  // the rims
    Cfg.Fiy = 90;  // A1 = 90, A2 = 0
    Draw();
    EXPECT_TRUE(brush(RGB(165, 255, 255)));
    EXPECT_TRUE(brush(RGB(165, 165, 255)));
}

TEST_F(Layout3D, AnEmptySystemLeavesTheLayoutAreaEmptyWithoutAnError)
{
    TDsgDataObj empty;
    empty.NewDefault();
    Globals.CurrentDesign = &empty;
    Globals.FirstSurface = 1;
    Globals.LastSurface = 2;
    EXPECT_NO_THROW(layout.DrawPlot(canvas, " Optical 3D Layout"));
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{});
}

TEST_F(Layout3D, SamplingGlobalsAndPatternArePutBack)
{
    Use("CookeTriplet.dsg");
    Cfg.ShowLens = true;
    Cfg.RayPattern = 2;
    RaySampling.PupilRadius = 1.5f;
    RaySampling.PupilAngle = 30;
    RaySampling.FieldY = 3;
    RaySampling.PupilRadiusStep = 0.25f;
    Draw();
    EXPECT_EQ(Cfg.RayPattern, 2);
    EXPECT_EQ(RaySampling.PupilRadius, 1.5f);
    EXPECT_EQ(RaySampling.PupilAngle, 30);
    EXPECT_EQ(RaySampling.FieldY, 3);
    EXPECT_EQ(RaySampling.PupilRadiusStep, 0.25f);
}

TEST_F(Layout3D, FieldTextsScaleGlyphAndAxis)
{
    Use("CookeTriplet.dsg");
    Cfg.ShowScale = true;
    Cfg.ShowOptAxis = true;
    Cfg.Nr = 1;
    canvas.Log.clear();
    layout.DrawPlot(canvas, " Optical 3D Layout");
    const auto has = [&](const std::string& l) { return std::find(canvas.Log.begin(), canvas.Log.end(), l) != canvas.Log.end(); };
    EXPECT_TRUE(has("TextOut 12,275 FLD: " + design->Fields.GetItem(0)->GetFieldText()));
    EXPECT_TRUE(has("TextOut 12,295 FLD: " + design->Fields.GetItem(2)->GetFieldText()));
    EXPECT_TRUE(has("TextOut 475,325 " + FormatReal(4, 1, 50 / layout.ScaleY())));
    EXPECT_TRUE(has("TextOut 555,355 Z [mm]"));
    EXPECT_TRUE(has("Line 500,350 550,350"));
    EXPECT_TRUE(has("Line 625,210 635,210"));  // the last dash of the axis
}

TEST_F(Layout3D, CursorReadOutAtRotationZero)
{
    Use("CookeTriplet.dsg");
    Cfg.Nr = 1;
    Draw();
    const std::string caption = " Optical 3D Layout 1";
    const int x = layout.Surface1X() + 40, y = 150;
    const std::optional<std::string> text = layout.Readout(x, y, caption);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, caption + "    Location Z=" + FloatToStrFixed(40 / layout.ScaleZ(), 4, 2) + "  [mm]   Hight Y=" +
                         FloatToStrFixed(60 / layout.ScaleY(), 4, 2) + "  [mm]");
    EXPECT_EQ(layout.Readout(50, 150, caption), caption);  // outside the area
    Cfg.Fiy = 10;
    EXPECT_FALSE(layout.Readout(x, y, caption).has_value());
    Cfg.Fiy = 0;
    ArraySys.SurfTiltX[2] = 5;  // not centred: no read-out at all
    EXPECT_FALSE(layout.Readout(50, 150, caption).has_value());
}

}  // namespace
