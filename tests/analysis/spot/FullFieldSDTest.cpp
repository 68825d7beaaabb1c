// The full-field spot diagram on the centred Cooke triplet and on the same
// lens with its image plane tilted by a coordinate break: the five spots
// are the spot kernel's rays of their field points, drawn where the
// thumbnail kernel draws them; the centred lens's spots mirror each other,
// the tilted one's do not. Then the scale, the marker texts, the read-out,
// the half-field and focus keys, and the comparison circles that follow
// the cursor and leave no trail.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/spot/FullFieldSD.h"
#include "analysis/spot/SpotWindowFixture.h"
#include "base/FormatReal.h"
#include "core/ArraySystem.h"
#include "optics/ActiveLoops.h"
#include "optics/SpotStats.h"
#include "optics/common/KeepValue.h"
#include "optics/plots/SpotThumbnail.h"

namespace {

class FullFieldSD : public SpotWindowTest {
protected:
    void SetUp() override
    {
        SpotWindowTest::SetUp();
        Cfg.UseSymbols = false;
        Cfg.FFSDScale = 200;
        Cfg.FFSDScaleUnit = 0;
        Cfg.XSDSpotDgrScale = 0;
        Globals.AnalysedFieldAngle = 10;
    }

    // The Cooke triplet with a coordinate break between its last lens
    // surface and the image, tilting the image plane about x.
    std::unique_ptr<TDsgDataObj> TiltedCooke(double tilt)
    {
        auto d = ShippedDesign("CookeTriplet.dsg");
        const int n = d->Surfaces.Count();
        auto cb = std::make_unique<TSurfDataObj>();
        cb->SurfaceType = surfCoordBreak;
        cb->TiltX = tilt;
        cb->Thickness = d->GetBFL();
        cb->Nidx = d->Surfaces.GetItem(n - 2)->Nidx;
        d->Surfaces.GetItem(n - 2)->Thickness = 0;
        d->Surfaces.Insert(n - 1, std::move(cb));
        return d;
    }

    // The points of each spot as the pixels the thumbnail kernel draws
    // round the spot's centre.
    std::multiset<std::string> KernelPixels(const TFullFieldSD& w)
    {
        RecordingCanvas canvas(640, 420);
        const TKeepValue<int32_t> x(Globals.Thumbnail.PlotOrgX), y(Globals.Thumbnail.PlotOrgY);
        const TFieldPointKept kept;
        for (const TFullFieldSD::TFieldSpot& s : w.Spots()) {
            Globals.Thumbnail.PlotOrgX = s.Centre.X;
            Globals.Thumbnail.PlotOrgY = s.Centre.Y;
            RaySampling.FieldX = static_cast<float>(s.FieldX);
            RaySampling.FieldY = static_cast<float>(s.FieldY);
            ForActiveWavelengths(*global, [&](int32_t wl) { DrawSpotRays(canvas, wl, *global, w.PixelsPerMm()); });
        }
        std::multiset<std::string> pixels;
        for (const std::string& line : canvas.Log)
            if (line.rfind("Pixel ", 0) == 0) pixels.insert(line);
        return pixels;
    }

    // Whether spot b is spot a mirrored in x (mirrorX) or in y.
    static bool Mirrored(const TFullFieldSD::TFieldSpot& a, const TFullFieldSD::TFieldSpot& b, bool mirrorX)
    {
        std::multiset<std::pair<long, long>> pa, pb;
        const auto key = [](double v) { return std::lround(v * 1e9); };
        for (const auto& s : a.Spots)
            for (const TSpotPoint& p : s.Points) pa.insert({key(mirrorX ? -p.dX : p.dX), key(mirrorX ? p.dY : -p.dY)});
        for (const auto& s : b.Spots)
            for (const TSpotPoint& p : s.Points) pb.insert({key(p.dX), key(p.dY)});
        return pa == pb;
    }
};

TEST_F(FullFieldSD, TheSpotsOfACentredLensAreTheKernelsAndMirrorEachOther)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    auto w = Open<TFullFieldSD>();
    EXPECT_DOUBLE_EQ(w->PixelsPerMm(), 500);  // 200 microns over 100 pixels
    const std::array<std::pair<double, double>, 5> fields{{{0, 0}, {0, 10}, {0, -10}, {-10, 0}, {10, 0}}};
    const std::array<TPoint, 5> centres{{{463, 223}, {463, 123}, {463, 323}, {363, 223}, {563, 223}}};
    for (size_t k = 0; k < 5; ++k) {
        const TFullFieldSD::TFieldSpot& s = w->Spots()[k];
        EXPECT_EQ(std::make_pair(s.FieldX, s.FieldY), fields[k]);
        EXPECT_EQ(s.Centre, centres[k]);
        EXPECT_EQ(s.Spots.size(), 3u);
    }
    EXPECT_EQ(Pixels(), KernelPixels(*w));
    EXPECT_TRUE(Mirrored(w->Spots()[1], w->Spots()[2], false));
    EXPECT_TRUE(Mirrored(w->Spots()[3], w->Spots()[4], true));
}

// Each spot's RMS radius, as the window's rays give it, is the spot
// kernel's at that field point and wavelength.
TEST_F(FullFieldSD, TheTiltedLensesSpotsAreTheKernelsAndLopsided)
{
    Use(TiltedCooke(2));
    auto w = Open<TFullFieldSD>();
    EXPECT_EQ(Pixels(), KernelPixels(*w));
    EXPECT_FALSE(Mirrored(w->Spots()[1], w->Spots()[2], false));
    EXPECT_TRUE(Mirrored(w->Spots()[3], w->Spots()[4], true));  // the tilt is about x
    const TFieldPointKept kept;
    for (const TFullFieldSD::TFieldSpot& s : w->Spots()) {
        RaySampling.FieldX = static_cast<float>(s.FieldX);
        RaySampling.FieldY = static_cast<float>(s.FieldY);
        for (const TFullFieldSD::TWavelengthSpot& spot : s.Spots) {
            double sx = 0, sy = 0, s2 = 0;
            int n = 0;
            for (const TSpotPoint& p : spot.Points) {
                if (p.Vignetted) continue;
                sx += p.dX;
                sy += p.dY;
                s2 += p.dX * p.dX + p.dY * p.dY;
                ++n;
            }
            const double rms = std::sqrt(s2 / n - (sy / n) * (sy / n));
            EXPECT_NEAR(rms, CalcSpotRms(spot.Wavelength, *global).R, 1e-7 * rms) << s.FieldY << " " << spot.Wavelength;
        }
    }
}

// The marker 0 is a scale bar of 50 pixels: 100 micrometres at 200 for
// 100 pixels; the report names what the marker stands for.
TEST_F(FullFieldSD, TheScaleBarAndTheReportTellTheScale)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    auto w = Open<TFullFieldSD>();
    const auto has = [&](const std::string& line) {
        return std::find(host.Canvas->Log.begin(), host.Canvas->Log.end(), line) != host.Canvas->Log.end();
    };
    EXPECT_TRUE(has("TextOut 330,365  100.0 mc"));
    const std::vector<TReportLine> report = w->ReportLines();
    ASSERT_EQ(report.size(), 4u);
    EXPECT_EQ(report[1].Label, "Scale Width");
    EXPECT_EQ(report[1].Value, "100.0 mc");
    EXPECT_EQ(report[2].Value, "10.00\xB0");
    EXPECT_EQ(report[3].Value, "42.21");
    // The Airy disk in Airy-disk units is the design's own, whatever the
    // array-based system holds (nothing, for a design read from a file).
    ArraySys.GlobalEPD = 0;
    Cfg.FFSDScaleUnit = 2;
    Cfg.FFSDScale = 10;
    Cfg.XSDSpotDgrScale = 6;
    w->Command(TFrameCommand::Update);
    EXPECT_DOUBLE_EQ(w->PixelsPerMm(), 100 / (global->GetAiryDiameter() * 10));
    EXPECT_EQ(w->ReportLines()[1].Label, "Airy Diameter");
    EXPECT_EQ(w->ReportLines()[1].Value, FormatReal(6, 4, global->GetAiryDiameter()) + " mm");
    // A scale of 0 spans the spots: twice their largest ray deviation.
    Cfg.FFSDScale = 0;
    Cfg.FFSDScaleUnit = 0;
    w->Command(TFrameCommand::Update);
    double largest = 0;
    for (const auto& s : w->Spots())
        for (const auto& spot : s.Spots)
            for (const TSpotPoint& p : spot.Points)
                if (!p.Vignetted) largest = std::max({largest, std::fabs(p.dX), std::fabs(p.dY)});
    EXPECT_DOUBLE_EQ(w->ScaleValue(), 1000 * SpotPlotScaleOf(largest, 1));
}

TEST_F(FullFieldSD, TheReadoutMeasuresFromTheSpotUnderTheCursor)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    auto w = Open<TFullFieldSD>();
    w->MouseMove(463, 223);
    EXPECT_EQ(host.LastCaption(), w->NumberedCaption() + "    dX=0.0  [mc]   dY=0.0  [mc]");
    w->MouseMove(470, 200);
    EXPECT_EQ(host.LastCaption(), w->NumberedCaption() + "    dX=14.0  [mc]   dY=46.0  [mc]");
    w->MouseMove(570, 130);  // the right spot's column, the top spot's row
    EXPECT_EQ(host.LastCaption(), w->NumberedCaption() + "    dX=14.0  [mc]   dY=-14.0  [mc]");
    w->MouseMove(200, 200);  // the report panel
    EXPECT_EQ(host.LastCaption(), w->NumberedCaption());
}

// Page Up and Down move the half field by 0.01 degree (Down from below 0
// gives 0); Right and Left the global design's focus, a change of the design.
TEST_F(FullFieldSD, TheKeysChangeTheHalfFieldAndTheGlobalFocus)
{
    TDsgDataObj& d = Use(ShippedDesign("CookeTriplet.dsg"));
    Globals.AnalysedFieldAngle = 0;
    auto w = Open<TFullFieldSD>();
    // A half field of 0: all five spots are the axis spot.
    for (size_t k = 1; k < 5; ++k) {
        ASSERT_EQ(w->Spots()[k].Spots.size(), w->Spots()[0].Spots.size());
        for (size_t j = 0; j < w->Spots()[0].Spots.size(); ++j)
            for (size_t i = 0; i < w->Spots()[0].Spots[j].Points.size(); ++i)
                EXPECT_EQ(w->Spots()[k].Spots[j].Points[i].dX, w->Spots()[0].Spots[j].Points[i].dX);
    }
    w->KeyDown(TPlotKey::PageDown);
    EXPECT_FLOAT_EQ(Globals.AnalysedFieldAngle, -0.01f);
    w->KeyDown(TPlotKey::PageDown);
    EXPECT_EQ(Globals.AnalysedFieldAngle, 0);
    w->KeyDown(TPlotKey::PageUp);
    EXPECT_FLOAT_EQ(Globals.AnalysedFieldAngle, 0.01f);
    Globals.DesignModified = false;
    const double f0 = d.GetBFL();
    w->KeyDown(TPlotKey::Right);
    EXPECT_DOUBLE_EQ(d.GetBFL(), f0 + 0.05);
    EXPECT_TRUE(Globals.DesignModified);
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.FFSDScale, 200);
    EXPECT_EQ(Cfg.RayPattern, 0);
}

// The comparison circles follow the cursor in the not-xor mode: each move
// draws them once where they were (which wipes them out) and once at the
// pointer; a new picture starts without them, and Show Cursor off wipes
// them with the ruler lines.
TEST_F(FullFieldSD, TheComparisonCirclesFollowTheCursor)
{
    Use(ShippedDesign("CookeTriplet.dsg"));
    auto w = Open<TFullFieldSD>();
    EXPECT_TRUE(w->Menu().Has("MiShowVisualLimit"));
    w->ItemClicked("MiShowPhotoLimit");
    EXPECT_TRUE(w->Menu().Checked("MiShowPhotoLimit"));
    const int r = static_cast<int>(std::lround(0.0125 * w->PixelsPerMm()));
    const auto ellipses = [&] {
        std::vector<std::string> e;
        for (const std::string& line : host.Canvas->Log)
            if (line.rfind("Ellipse ", 0) == 0) e.push_back(line);
        return e;
    };
    const auto circle = [&](int x, int y) {
        return "Ellipse " + std::to_string(x - r) + "," + std::to_string(y - r) + " " + std::to_string(x + r) + "," +
               std::to_string(y + r);
    };
    const size_t before = ellipses().size();
    w->MouseMove(400, 200);
    w->MouseMove(420, 210);
    std::vector<std::string> drawn = ellipses();
    drawn.erase(drawn.begin(), drawn.begin() + static_cast<long>(before));
    EXPECT_EQ(drawn, (std::vector<std::string>{circle(400, 200), circle(400, 200), circle(420, 210)}));
    w->Command(TFrameCommand::RulerHorizontal);
    EXPECT_EQ(w->Ruler().Kind, TRulerKind::Horizontal);
    w->Command(TFrameCommand::ShowCursor);  // off: the circles wiped out at their place
    EXPECT_EQ(ellipses().back(), circle(420, 210));
    EXPECT_FALSE(w->Menu().Enabled("MiShowPhotoLimit"));
    EXPECT_FALSE(w->Menu().Enabled("MiRuler"));
    w->Command(TFrameCommand::ShowCursor);
    EXPECT_TRUE(w->Menu().Enabled("MiShowVisualLimit"));
    w->Command(TFrameCommand::Lock);
    EXPECT_FALSE(w->Menu().Enabled("MiShowVisualLimit"));
    EXPECT_FALSE(w->Menu().Enabled("MiShowPhotoLimit"));
    w->ItemClicked("MiShowPhotoLimit");  // disabled: nothing
    EXPECT_TRUE(w->Menu().Checked("MiShowPhotoLimit"));
}

}  // namespace
