#include "analysis/layout/OpticalLayout2DSchematic.h"

#include <gtest/gtest.h>

#include "analysis/layout/LayoutFixtures.h"
#include "core/ArraySystem.h"
#include "optics/ArraySystemSync.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"

namespace {

// The example as the current design and in the arrays.
std::unique_ptr<TDsgDataObj> CurrentExample(const char* file)
{
    auto d = LoadExample(file);
    Globals.CurrentDesign = d.get();
    FillArraySystem(*d);
    return d;
}

// The schematic's own meridional trace meets the surfaces where the real
// trace does, for spheres (the Cooke triplet) and a conic mirror (the
// Newtonian's paraboloid).
TEST(OpticalLayout2DSchematic, MeridionalTraceAgreesWithTheRealTrace)
{
    for (const char* file : {"CookeTriplet.dsg", "Newtonian.dsg", "Cassegrain.dsg"}) {
        SCOPED_TRACE(file);
        auto d = CurrentExample(file);
        const int wl = d->GetPrimaryWLIndex();
        for (const double y0 : {0.5 * d->EPD, -0.3 * d->EPD}) {
            const std::vector<double> heights = SchematicRayHeights(y0, 0);
            ASSERT_EQ(heights.size(), static_cast<size_t>(ArraySys.SurfaceCount) + 1);
            Cfg.RayPattern = 0;
            RaySampling.PupilRadius = static_cast<float>(y0);
            RaySampling.PupilAngle = 0;
            SetFieldPoint(0, *d);
            TraceRealRay(wl, *d);
            for (int i = 1; i <= ArraySys.SurfaceCount; ++i)
                EXPECT_NEAR(heights[static_cast<size_t>(i)], d->Surfaces.GetItem(i)->YCoord, 1e-6) << "surface " << i;
        }
    }
}

// The schematic suits all-mirror systems, whose index changes its sign at
// every surface: the Cassegrain without its entrance plane, the primary
// being surface 1.
TEST(OpticalLayout2DSchematic, AnUnfoldedTwoMirrorSystemIsDrawnAsVerticalSurfaceLines)
{
    auto d = LoadExample("Cassegrain.dsg");
    d->Surfaces.Delete(1);
    d->SetStopSurface(1);
    Globals.CurrentDesign = d.get();
    FillArraySystem(*d);
    RecordingCanvas canvas(400, 300);
    DrawOpticalLayout2D(canvas, *d, 25, 400, 300);
    const std::vector<TColoredSegment> lines = LoggedLines(canvas.Log);
    ASSERT_EQ(lines.size(), 4u * 3);  // per surface: two beam edges, the surface and its end pixel
    for (int i = 0; i < 3; ++i) {
        const TColoredSegment& surface = lines[static_cast<size_t>(4 * i + 2)];
        EXPECT_EQ(surface.S.A.X, surface.S.B.X) << i;  // vertical
        EXPECT_LT(surface.S.A.Y, surface.S.B.Y) << i;
        EXPECT_EQ(surface.Color, i < 2 ? 0xFF0000u : 0x008000u);  // blue, the image green
        const TColoredSegment& end = lines[static_cast<size_t>(4 * i + 3)];
        EXPECT_EQ(end.S.B.Y, surface.S.B.Y + 1);
    }
    // The lead-in runs right to the primary, the beam back left to the
    // secondary and right again through the primary to the image.
    const int primary = lines[2].S.A.X, secondary = lines[6].S.A.X, image = lines[10].S.A.X;
    EXPECT_GT(primary, lines[0].S.A.X);
    EXPECT_LT(secondary, primary);
    EXPECT_GT(image, primary);
    EXPECT_EQ(lines[0].Color, GetWavelengthColor(0, *d, false));
    // Centred in the area below the margin.
    for (const TColoredSegment& l : lines)
        for (const TPoint p : {l.S.A, l.S.B}) {
            EXPECT_GE(p.X, 0);
            EXPECT_LE(p.X, 400);
            EXPECT_GE(p.Y, 25);
            EXPECT_LE(p.Y, 300);
        }
    // The lead-in's direction is not written into the arrays.
    EXPECT_EQ(ArraySys.SurfIndex[0][0], ArraySys.SurfIndex[0][1]);
}

}  // namespace
