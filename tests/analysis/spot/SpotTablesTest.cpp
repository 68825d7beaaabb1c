// The through-focus and the matrix spot diagrams on the Cooke triplet:
// each cell's rays are those the spot kernel draws with the design's image
// plane at that column's focus (through focus, every ray traced once for
// the five planes) or at the design's focus (matrix), the fields' radii are
// the kernels', the cells stand on the cell matrix; the keys, the read-out,
// and the design copy's focus after a drawing.
#include <gtest/gtest.h>

#include <set>

#include "analysis/frame/FrameTexts.h"
#include "analysis/spot/MatrixSD.h"
#include "analysis/spot/MultiSD.h"
#include "analysis/spot/SpotTableDlg.h"
#include "analysis/spot/SpotWindowFixture.h"
#include "base/FormatReal.h"
#include "optics/ActiveLoops.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/plots/SpotDiagram.h"

namespace {

class SpotTables : public SpotWindowTest {
protected:
    void SetUp() override
    {
        SpotWindowTest::SetUp();
        Use(ShippedDesign("CookeTriplet.dsg"));
        // Rays as pixels, so that each can be found in the picture.
        Cfg.MSDUseSymbols = Cfg.XSDUseSymbols = false;
        Cfg.ddmax = 0.1f;
    }

    // The pixels the spot kernel draws into the window's cells: for each
    // cell (wavelength wl at column c of the row of field f), at the focus
    // bfl(c) of the design copy.
    template <class Cell>
    std::multiset<std::string> KernelPixels(const TSpotTableWindow& w, Cell cell)
    {
        TDsgDataObj d;
        d.Assign(*global);
        RecordingCanvas canvas(512, 385);
        TPantoGraph plot = PlotterPlotView(canvas, w.Descriptor());
        const double f0 = d.GetBFL();
        cell(d, [&](int32_t field, int32_t wl, int column, int row, double bfl) {
            d.SetBFL(bfl);
            SetFieldPoint(field, d);
            const TPoint c = w.Matrix().Centre(column, row);
            DrawSpotDiagram(plot, d, field, wl, c.X, c.Y, w.Scale().Q, 0, Cfg.MSDColorBy);
            d.SetBFL(f0);
        });
        std::multiset<std::string> pixels;
        for (const std::string& line : canvas.Log)
            if (line.rfind("Pixel ", 0) == 0) pixels.insert(line);
        return pixels;
    }
};

TEST_F(SpotTables, ThroughFocusCellsAreTheSpotKernelsAtEachFocus)
{
    for (const uint8_t pattern : {0, 1, 2}) {
        SCOPED_TRACE(static_cast<int>(pattern));
        Cfg.RayPattern = pattern;
        auto w = Open<TMultiSD>();
        const double f0 = global->GetBFL();
        ASSERT_EQ(w->ColumnFoci().size(), 5u);
        for (int c = 1; c <= 5; ++c) EXPECT_DOUBLE_EQ(w->ColumnFoci()[static_cast<size_t>(c - 1)], f0 + (c - 3) * 0.05f);
        const auto kernel = KernelPixels(*w, [&](TDsgDataObj& d, auto draw) {
            ForActiveWavelengths(d, [&](int32_t wl) {
                int row = 0;
                ForActiveFields(d, [&](int32_t field) {
                    ++row;
                    for (int c = 1; c <= 5; ++c) draw(field, wl, c, row, w->ColumnFoci()[static_cast<size_t>(c - 1)]);
                });
            });
        });
        EXPECT_FALSE(kernel.empty());
        EXPECT_EQ(Pixels(), kernel);
        EXPECT_EQ(w->Design().GetBFL(), f0);  // the copy's focus is where it was
    }
}

// The radii of the information block are the kernels' at the design's
// focus, means over the active wavelengths; the scale and the cells follow
// the active field count.
TEST_F(SpotTables, TheRadiiAndScaleAreTheKernels)
{
    auto w = Open<TMultiSD>();
    TDsgDataObj d;
    d.Assign(*global);
    ASSERT_EQ(w->RowValues().size(), 3u);
    for (int32_t f = 0; f < 3; ++f) {
        const TDetailSDCellValues& v = w->RowValues()[static_cast<size_t>(f)];
        EXPECT_EQ(v.RmsText, FormatReal(5, 3, 1000 * CalcRmsSpotRadiusAtField(f, Cfg.RayPattern, d))) << f;
        EXPECT_EQ(v.GeomText, FormatReal(5, 3, 1000 * MaxSpotDeviationForField(f, d))) << f;
    }
    const double s = 1000 * GetSpotPlotScale(d, 1);
    EXPECT_DOUBLE_EQ(w->Scale().P, s);
    EXPECT_DOUBLE_EQ(w->Scale().Q, 100 * 1.0 / (s / 1000));  // 100 f per scale length, f = 1 for three fields
    EXPECT_EQ(w->Matrix().Rows, 3);
    EXPECT_EQ(w->Matrix().A, 70);
    EXPECT_EQ(w->Matrix().Centre(3, 2), (TPoint{320, 210}));
}

// A range of 0 draws the design's own spot in all five columns.
TEST_F(SpotTables, NoRangeDrawsTheSameSpotInEveryColumn)
{
    Cfg.ddmax = 0;
    Selection.AnalysisFLD[MultiSDSlot] = global->Fields.GetItem(2)->ID;
    Selection.AnalysisWL[MultiSDSlot] = global->Wavelengths.GetItem(1)->ID;
    auto w = Open<TMultiSD>();
    const double f0 = global->GetBFL();
    for (const double bfl : w->ColumnFoci()) EXPECT_EQ(bfl, f0);
    const auto kernel = KernelPixels(*w, [&](TDsgDataObj&, auto draw) {
        for (int c = 1; c <= 5; ++c) draw(2, 1, c, 1, f0);
    });
    EXPECT_EQ(Pixels(), kernel);
}

// Right and Left change the range by 0.05 mm; Left never takes it to 0.
TEST_F(SpotTables, TheRangeKeysKeepARange)
{
    auto w = Open<TMultiSD>();
    w->KeyDown(TPlotKey::Left);
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.05f);
    w->KeyDown(TPlotKey::Left);
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.05f);
    w->KeyDown(TPlotKey::Right);
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.1f);
    Cfg.MSDUseSymbols = false;
    w->KeyDown(TPlotKey::Home);
    EXPECT_TRUE(Cfg.MSDUseSymbols);  // where the dialog's Restore turns them off
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.1f);
    w->KeyDown(TPlotKey::Back);
    EXPECT_EQ(Cfg.MSDScaleUnit, 1);
}

// The read-out measures from the centre of the cell under the pointer in
// the scale unit, and keeps the last cell between the cells.
TEST_F(SpotTables, TheReadoutMeasuresFromTheCellsCentre)
{
    auto w = Open<TMultiSD>();
    RecordingCanvas mapping(512, 385);
    const TPantoGraph plot = PlotterPlotView(mapping, w->Descriptor());
    int x = 0, y = 0;
    plot.WorldToDevice(HomVector2D(448, 210), x, y);
    y = plot.DeviceMaxY() - y;
    w->MouseMove(x, y);
    EXPECT_EQ(w->CurrentCentre(), (TPoint{448, 210}));
    double wx = 0, wy = 0;
    ASSERT_TRUE(plot.DeviceToWorld(x, y, wx, wy));
    EXPECT_EQ(host.LastCaption(), w->NumberedCaption() + "    dX=" + FloatToStrFixed((wx - 448) / w->Scale().Q * 1000, 4, 1) +
                                      " [mc]   dY=" + FloatToStrFixed((wy - 210) / w->Scale().Q * 1000, 4, 1) + " [mc]");
    plot.WorldToDevice(HomVector2D(512, 210), x, y);  // on a border
    w->MouseMove(x, plot.DeviceMaxY() - y);
    EXPECT_EQ(w->CurrentCentre(), (TPoint{448, 210}));
}

TEST_F(SpotTables, MatrixCellsAreTheSpotKernelsOfTheirWavelength)
{
    auto w = Open<TMatrixSD>();
    EXPECT_EQ(w->Matrix().Columns, 3);
    EXPECT_EQ(w->Matrix().W, 106);
    const double f0 = global->GetBFL();
    const auto kernel = KernelPixels(*w, [&](TDsgDataObj& d, auto draw) {
        int row = 0;
        ForActiveFields(d, [&](int32_t field) {
            ++row;
            int column = 0;
            ForActiveWavelengths(d, [&](int32_t wl) { draw(field, wl, ++column, row, f0); });
        });
    });
    EXPECT_EQ(Pixels(), kernel);
    ASSERT_EQ(w->RowValues().size(), 3u);
    TDsgDataObj d;
    d.Assign(*global);
    EXPECT_EQ(w->RowValues()[1].RmsText, FormatReal(5, 3, 1000 * CalcRmsSpotRadiusAtField(1, Cfg.RayPattern, d)));

    // Polychromatic: one column at 320 holding every wavelength of the field.
    Cfg.XSDShowPolyChr = true;
    w->Redraw();
    EXPECT_EQ(w->Matrix().Columns, 1);
    EXPECT_EQ(w->Matrix().Centre(1, 3), (TPoint{320, 70}));
    const auto poly = KernelPixels(*w, [&](TDsgDataObj& dd, auto draw) {
        int row = 0;
        ForActiveFields(dd, [&](int32_t field) {
            ++row;
            ForActiveWavelengths(dd, [&](int32_t wl) { draw(field, wl, 1, row, f0); });
        });
    });
    EXPECT_EQ(Pixels(), poly);
}

// Right and Left move the design copy's focus by 0.01 mm; End switches the
// polychromatic mode; with no active wavelength the table is empty.
TEST_F(SpotTables, MatrixKeysAndAnEmptyTable)
{
    auto w = Open<TMatrixSD>();
    const double f0 = w->Design().GetBFL();
    for (int i = 0; i < 5; ++i) w->KeyDown(TPlotKey::Right);
    EXPECT_NEAR(w->Design().GetBFL(), f0 + 0.05, 1e-12);
    w->KeyDown(TPlotKey::End);
    EXPECT_TRUE(Cfg.XSDShowPolyChr);
    w->KeyDown(TPlotKey::Home);
    EXPECT_FALSE(Cfg.XSDShowPolyChr);
    Selection.AnalysisWL[MatrixSDSlot] = 12345;
    w->Redraw();
    EXPECT_TRUE(Pixels().empty());
    EXPECT_TRUE(w->RowValues().empty());
}

// The matrix's zoom commands sit in a menu named MiRuler; it is no ruler:
// Show Cursor neither disables it nor draws anew, and Lock disables it.
TEST_F(SpotTables, TheMatrixZoomMenuIsNoRuler)
{
    auto w = Open<TMatrixSD>();
    const int paints = host.Paints;
    w->Command(TFrameCommand::ShowCursor);
    EXPECT_FALSE(w->Menu().Checked("MiShowCursor"));
    EXPECT_TRUE(w->Menu().Enabled("MiZoomIn"));
    EXPECT_EQ(host.Paints, paints);
    w->Command(TFrameCommand::ZoomIn);
    EXPECT_EQ(host.Paints, paints + 1);
    w->Command(TFrameCommand::Lock);
    EXPECT_FALSE(w->Menu().Enabled("MiZoomIn"));
}

}  // namespace
