// Shapes that reach far outside the picture: the raster canvas works out
// only the part it can paint, and that part must be pixel for pixel what a
// picture large enough for the whole shape shows.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/RasterCanvas.h"

namespace {

constexpr TColor Red = 0x0000FF;
constexpr int SmallW = 24, SmallH = 16;
constexpr int Offset = 200;  // a multiple of 8: the hatch patterns line up

using TDraw = std::function<void(DeviceCanvas&, int dx, int dy)>;

QImage WhiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Prepare(DeviceCanvas& canvas, TPenStyle style, int width)
{
    canvas.Pen.Style = style;
    canvas.Pen.Width = width;
    canvas.Brush.Color = Red;
}

// The shape drawn on a small picture, and on a large one shifted so that
// the whole shape lies inside it, must agree on the small picture's pixels.
void ExpectSameAsOnALargePicture(const TDraw& draw, TPenStyle style, int width, const std::string& what)
{
    QImage small = WhiteImage(SmallW, SmallH);
    QImage large = WhiteImage(2 * Offset + SmallW, 2 * Offset + SmallH);
    RasterCanvas smallCanvas(small), largeCanvas(large);
    Prepare(smallCanvas, style, width);
    Prepare(largeCanvas, style, width);
    draw(smallCanvas, 0, 0);
    draw(largeCanvas, Offset, Offset);
    int differences = 0;
    for (int y = 0; y < SmallH; ++y)
        for (int x = 0; x < SmallW; ++x)
            if (smallCanvas.Pixel(x, y) != largeCanvas.Pixel(x + Offset, y + Offset)) ++differences;
    EXPECT_EQ(differences, 0) << what;
}

// A fixed sequence of coordinates from -190 to 209.
class TCoords {
public:
    int Next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % 400) - 190;
    }

private:
    uint64_t state_ = 12345;
};

using Rows = std::vector<std::string>;

Rows Picture(const RasterCanvas& canvas)
{
    Rows rows;
    for (int y = 0; y < canvas.Height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.Width(); ++x) {
            const TColor c = canvas.Pixel(x, y);
            row += c == clWhite ? ' ' : c == clBlack ? '#' : c == Red ? 'r' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(RasterFarShapes, PartlyVisibleShapesMatchTheWholeShape)
{
    struct TPen {
        TPenStyle Style;
        int Width;
    };
    const TPen pens[] = {{TPenStyle::Solid, 1}, {TPenStyle::Dot, 1},        {TPenStyle::DashDot, 1},
                         {TPenStyle::Solid, 3}, {TPenStyle::DashDotDot, 1}, {TPenStyle::Solid, 2}};
    TCoords c;
    for (int round = 0; round < 40; ++round)
        for (const TPen& pen : pens) {
            const int x0 = c.Next(), y0 = c.Next(), x1 = c.Next(), y1 = c.Next(), x2 = c.Next(), y2 = c.Next();
            const std::string at = " round " + std::to_string(round) + " width " + std::to_string(pen.Width) +
                                   " style " + std::to_string(static_cast<int>(pen.Style));
            ExpectSameAsOnALargePicture(
                [&](DeviceCanvas& k, int dx, int dy) {
                    k.MoveTo(x0 + dx, y0 + dy);
                    k.LineTo(x1 + dx, y1 + dy);
                    k.LineTo(x2 + dx, y2 + dy);  // joined: the dash pattern goes on
                },
                pen.Style, pen.Width, "polyline" + at);
            ExpectSameAsOnALargePicture(
                [&](DeviceCanvas& k, int dx, int dy) { k.Rectangle(x0 + dx, y0 + dy, x1 / 4 + dx, y1 / 4 + dy); },
                pen.Style, pen.Width, "rectangle" + at);
            ExpectSameAsOnALargePicture(
                [&](DeviceCanvas& k, int dx, int dy) {
                    k.Polygon({{x0 + dx, y0 + dy}, {x1 + dx, y1 + dy}, {x2 / 4 + dx, y2 / 4 + dy}});
                },
                pen.Style, pen.Width, "polygon" + at);
            ExpectSameAsOnALargePicture(
                [&](DeviceCanvas& k, int dx, int dy) { k.Ellipse(x0 + dx, y0 + dy, x1 / 3 + dx, y1 / 3 + dy); },
                pen.Style, pen.Width, "ellipse" + at);
        }
}

TEST(RasterFarShapes, EndsFarOutsideThePicture)
{
    QImage image = WhiteImage(12, 8);
    RasterCanvas canvas(image);
    canvas.Brush.Color = Red;
    // A diagonal whose steps overflow 32-bit sums: the pixels with x = y + 3.
    canvas.MoveTo(-999999997, -1000000000);
    canvas.LineTo(1000000003, 1000000000);
    // A dotted line from far left keeps the phase it has from its start:
    // 601 pixels before x = 0, so x = 0 is the second pixel of a dot.
    canvas.Pen.Style = TPenStyle::Dot;
    canvas.MoveTo(-601, 7);
    canvas.LineTo(1000000000, 7);
    EXPECT_EQ(Picture(canvas), (Rows{
                                   "   #        ",
                                   "    #       ",
                                   "     #      ",
                                   "      #     ",
                                   "       #    ",
                                   "        #   ",
                                   "         #  ",
                                   "##rrr###rrr#",
                               }));

    // A rectangle and an ellipse a thousand million pixels across.
    image = WhiteImage(12, 8);
    RasterCanvas shapes(image);
    shapes.Brush.Color = Red;
    shapes.Rectangle(-1000000000, -1000000000, 5, 4);
    shapes.Ellipse(-1000000000, 6, 1000000000, 2000000006);
    shapes.Brush.Color = clBlack;
    shapes.FillRect({8, -2000000000, 2000000000, 2});
    EXPECT_EQ(Picture(shapes), (Rows{
                                   "rrrr#   ####",
                                   "rrrr#   ####",
                                   "rrrr#       ",
                                   "#####       ",
                                   "            ",
                                   "            ",
                                   "############",
                                   "rrrrrrrrrrrr",
                               }));
}
