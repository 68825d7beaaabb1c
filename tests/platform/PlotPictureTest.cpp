// Ray fans, OPD fans and spot diagrams of the Cooke triplet drawn on a
// screenshot-size picture, as the analysis windows lay them out, and saved
// as viron_cooke_plots.png beside the test program for a look.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <set>
#include <string>

#include "PictureTestSupport.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/KeptGlobals.h"
#include "optics/common/FieldServices.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/plots/PlotTestDesigns.h"
#include "optics/plots/RayFans.h"
#include "optics/plots/SphChrThumbnail.h"
#include "optics/plots/SpotDiagram.h"
#include "optics/plots/SpotThumbnail.h"
#include "platform/RasterCanvas.h"

namespace {

constexpr int Width = 800, Height = 600;
constexpr double Half = 70;  // half the side of a plot cell
constexpr double ColumnX[] = {90, 250, 410, 570, 730};
constexpr double RowY[] = {440, 270, 100};  // fields 3, 2, 1 from the top
constexpr TColor Grey = 0x808080;

// A plotting canvas on one cell of the picture, its world window centred
// on the cell's middle, one unit a pixel; drawing is clipped to the cell.
TPantoGraph CellPlot(DeviceCanvas& canvas, double cx, double cy)
{
    TPantoGraph plot(canvas);
    plot.SetViewport((cx - Half) / Width, (cx + Half) / Width, (cy - Half) / Height, (cy + Half) / Height);
    plot.SetWindow(-Half, Half, -Half, Half);
    plot.SetPenColor(Grey);
    const double edge = Half - 0.5;
    plot.MoveTo2D(-edge, -edge);
    plot.LineTo2D(edge, -edge);
    plot.LineTo2D(edge, edge);
    plot.LineTo2D(-edge, edge);
    plot.LineTo2D(-edge, -edge);
    plot.MoveTo2D(-Half, 0);
    plot.LineTo2D(Half, 0);
    plot.MoveTo2D(0, -Half);
    plot.LineTo2D(0, Half);
    return plot;
}

std::string Fixed(double v, const char* format)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

QImage DrawCookePlots()
{
    auto design = CookeTripletFdC();
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    RasterCanvas canvas(image);
    TPantoGraph page(canvas);
    page.SetWindow(0, Width, 0, Height);

    const double rayScale = 0.1;  // mm of aberration at the cell edge
    const double opdScale = 5;    // waves at the cell edge
    const double pupil = Half / (design->EPD / 2);
    page.StrokeText("COOKE TRIPLET F/5 - RAY FANS, OPD FANS AND SPOT DIAGRAMS", clBlack, 20, 575, 9, 0);
    const char* heads[] = {"RAY TANG.", "RAY SAG.", "OPD TANG.", "OPD SAG.", "SPOT"};
    for (int c = 0; c < 5; ++c) page.StrokeText(heads[c], clBlack, ColumnX[c] - Half, 530, 7, 0);

    for (int f = 0; f < 3; ++f) {
        const double cy = RowY[2 - f];
        SetFieldPoint(f, *design);
        page.StrokeText(Fixed(design->Fields.GetItem(f)->YField, "%.0f DEG"), clBlack, ColumnX[0] - Half + 3,
                        cy + Half - 12, 6, 0);
        TPantoGraph tra = CellPlot(canvas, ColumnX[0], cy), sra = CellPlot(canvas, ColumnX[1], cy);
        TPantoGraph topd = CellPlot(canvas, ColumnX[2], cy), sopd = CellPlot(canvas, ColumnX[3], cy);
        TPantoGraph spot = CellPlot(canvas, ColumnX[4], cy);
        for (int w = 0; w < 3; ++w) {
            DrawTangentialRayFan(tra, w, 0, 0, pupil, Half / rayScale, *design, 9, false);
            DrawSagittalRayFan(sra, w, 0, 0, pupil, Half / rayScale, *design, 9, false, 1);
            DrawTangentialOpdFan(topd, w, 0, 0, pupil, Half / opdScale, *design, 4, false, 1);
            DrawSagittalOpdFan(sopd, w, 0, 0, pupil, Half / opdScale, *design, 4, false);
            DrawSpotDiagram(spot, *design, f, w, 0, 0, Half / rayScale, 0, 1);
        }
    }
    page.StrokeText("CELL EDGE: RAY AND SPOT " + Fixed(rayScale, "%.2f") + " MM, OPD " + Fixed(opdScale, "%.0f") +
                        " WAVES.  F 486 NM BLUE, D 588 NM GREEN, C 656 NM RED",
                    clBlack, 20, 12, 6, 0);
    return image;
}

class PlotPicture : public TKeptGlobalsTest {};

// Pictures kept for a look go beside the test program, wherever it runs from.
}  // namespace

TEST_F(PlotPicture, CookeTripletFansAndSpots)
{
    const QImage picture = DrawCookePlots();
    const QString file = LookFile("viron_cooke_plots.png");
    ASSERT_TRUE(picture.save(file, "PNG"));

    QImageReader reader(file);
    const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), QSize(Width, Height));
    // Every wavelength's colour made it into the picture.
    std::set<uint32_t> colours;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) colours.insert(back.pixel(x, y) & 0xFFFFFFu);
    for (uint32_t argb : {0x0000FFu, 0x00A000u, 0xFF0000u}) EXPECT_TRUE(colours.count(argb)) << std::hex << argb;
}

// The two thumbnails of the design dialogs side by side, saved as
// viron_cooke_thumbnails.png: the spot diagram of the last field (14
// degrees) and the spherochromatism.
TEST_F(PlotPicture, CookeTripletThumbnails)
{
    auto design = CookeTripletFdC();
    Cfg.RayPattern = 1;
    Cfg.DSDScale = 0;
    Cfg.DSDScaleUnit = 0;
    QImage spot(160, 160, QImage::Format_RGB32), sphChr(160, 160, QImage::Format_RGB32);
    {
        RasterCanvas canvas(spot);
        DrawSpotThumbnail(canvas, *design, 0);
    }
    {
        RasterCanvas canvas(sphChr);
        DrawSphChrThumbnail(canvas, *design, 0);
    }
    QImage both(330, 160, QImage::Format_RGB32);
    both.fill(Qt::white);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) {
            both.setPixel(x, y, spot.pixel(x, y));
            both.setPixel(170 + x, y, sphChr.pixel(x, y));
        }
    ASSERT_TRUE(both.save(LookFile("viron_cooke_thumbnails.png"), "PNG"));
    // The plot boxes are filled in the button-face colour of the default settings.
    EXPECT_EQ(spot.pixel(30, 30) & 0xFFFFFFu, 0xF0F0F0u);
}
