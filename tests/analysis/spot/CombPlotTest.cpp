// The combination plot on the Cooke triplet: its spot cell holds the spot
// kernel's rays at the common scale, the fans' pupil spans the cell's half
// size whatever the pupil, the field's radii are the kernels', the Airy
// band crosses both fans, and the read-out works by quarters.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/ScaleUnits.h"
#include "analysis/spot/CombPlot.h"
#include "analysis/spot/CombPlotDlg.h"
#include "analysis/spot/SpotWindowFixture.h"
#include "base/FormatReal.h"
#include "optics/ActiveLoops.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/plots/SpotDiagram.h"

namespace {

class CombPlot : public SpotWindowTest {
protected:
    void SetUp() override
    {
        SpotWindowTest::SetUp();
        Use(ShippedDesign("CookeTriplet.dsg"));
        Selection.AnalysisFLD[CombPlotSlot] = global->Fields.GetItem(2)->ID;
        Cfg.CSDUseSymbols = false;
    }

    TPoint Device(const TCombPlot& w, double x, double y) const
    {
        RecordingCanvas mapping(512, 385);
        const TPantoGraph plot = PlotterPlotView(mapping, w.Descriptor());
        int dx = 0, dy = 0;
        plot.WorldToDevice(HomVector2D(x, y), dx, dy);
        return {dx, plot.DeviceMaxY() - dy};
    }
};

TEST_F(CombPlot, TheSpotCellHoldsTheSpotKernelsRays)
{
    auto w = Open<TCombPlot>();
    TDsgDataObj d;
    d.Assign(*global);
    SelectFields(Selection.AnalysisFLD[CombPlotSlot], d);
    const double s = 1000 * GetSpotPlotScale(d, 1);
    EXPECT_DOUBLE_EQ(w->Scale().P, s);
    EXPECT_DOUBLE_EQ(w->Scale().Q, 1.75 * 100 * 1000 / s);
    EXPECT_DOUBLE_EQ(w->PupilScale() * d.EPD / 2, 87.5);  // the pupil's edge at the cells' half size
    RecordingCanvas canvas(512, 385);
    TPantoGraph plot = PlotterPlotView(canvas, w->Descriptor());
    SetFieldPoint(2, d);
    ForActiveWavelengths(d, [&](int32_t wl) {
        DrawSpotDiagram(plot, d, 2, wl, TCombPlot::SpotCentre.X, TCombPlot::SpotCentre.Y, w->Scale().Q, 0, 1);
    });
    std::multiset<std::string> kernel;
    for (const std::string& line : canvas.Log)
        if (line.rfind("Pixel ", 0) == 0) kernel.insert(line);
    EXPECT_FALSE(kernel.empty());
    EXPECT_EQ(Pixels(), kernel);
    ASSERT_EQ(w->FieldValues().size(), 1u);
    EXPECT_EQ(w->FieldValues()[0].FieldNumber, "3");
    EXPECT_EQ(w->FieldValues()[0].RmsText, FormatReal(5, 3, 1000 * CalcRmsSpotRadiusAtField(2, Cfg.RayPattern, d)));
}

// The Airy disk as "Scale as" draws two lines at +/- the Airy radius
// across each fan: horizontal in the tangential, vertical in the sagittal.
TEST_F(CombPlot, TheAiryDiskBandCrossesBothFans)
{
    Cfg.CSDSpotDgrScale = 6;
    auto w = Open<TCombPlot>();
    const int L = RoundPixel(w->Scale().Q * w->AiryRadius());
    ASSERT_GT(L, 0);
    const auto drawn = [&](TPoint a, TPoint b) {
        const std::string line = "Line " + std::to_string(a.X) + "," + std::to_string(a.Y) + " " + std::to_string(b.X) +
                                 "," + std::to_string(b.Y);
        return std::find(host.Canvas->Log.begin(), host.Canvas->Log.end(), line) != host.Canvas->Log.end();
    };
    const TPoint t = TCombPlot::TangentialCentre, g = TCombPlot::SagittalCentre;
    for (const int side : {-L, L}) {
        EXPECT_TRUE(drawn(Device(*w, t.X - 87.5, t.Y + side), Device(*w, t.X + 87.5, t.Y + side))) << side;
        EXPECT_TRUE(drawn(Device(*w, g.X + side, g.Y - 87.5), Device(*w, g.X + side, g.Y + 87.5))) << side;
    }
}

// Top left the tangential fan (pupil and dY), bottom right the sagittal
// (dX and pupil), top right the spot; the bottom-left quarter reads nothing.
TEST_F(CombPlot, TheReadoutWorksByQuarters)
{
    auto w = Open<TCombPlot>();
    const auto readout = [&](double x, double y) {
        const TPoint p = Device(*w, x, y);
        w->MouseMove(p.X, p.Y);
        return host.LastCaption();
    };
    const std::string tangential = readout(170, 320);
    EXPECT_EQ(tangential.rfind(w->NumberedCaption() + "    YP=", 0), 0u) << tangential;
    EXPECT_NE(tangential.find(" [mm]   dY="), std::string::npos);
    const std::string sagittal = readout(470, 100);
    EXPECT_EQ(sagittal.rfind(w->NumberedCaption() + "    dX=", 0), 0u) << sagittal;
    EXPECT_NE(sagittal.find("   XP="), std::string::npos);
    EXPECT_NE(readout(490, 300).find("dY="), std::string::npos);
    EXPECT_EQ(readout(100, 100), w->NumberedCaption() + "    " + "   ");
}

// The keys of the detail spot diagram, on the combination plot's settings.
TEST_F(CombPlot, TheKeysActOnItsSettings)
{
    auto w = Open<TCombPlot>();
    const double f0 = w->Design().GetBFL();
    w->KeyDown(TPlotKey::Left);
    EXPECT_DOUBLE_EQ(w->Design().GetBFL(), f0 - 0.05);
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(Cfg.CSDScale, 5);
    Cfg.CSDUseDashes = true;
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.CSDScale, 0);
    EXPECT_FALSE(Cfg.CSDUseDashes);
    EXPECT_TRUE(Cfg.CSDUseSymbols);
    // Show Cursor has no command here: the read-out is always on.
    w->Command(TFrameCommand::ShowCursor);
    EXPECT_TRUE(w->Menu().Checked("MiShowCursor"));
}

}  // namespace
