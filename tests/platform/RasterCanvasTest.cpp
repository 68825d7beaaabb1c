/*
 * Pins down which pixels RasterCanvas paints for lines, shapes, text and pictures, and how pen,
 * brush and clip change them. Most tests draw on a small white image and compare it with rows of
 * text, one character a pixel; larger shapes and text are checked by symmetry, bounds or chosen
 * pixels. The canvas draws straight into the fixture's image, so both show the same state. Pen,
 * brush, font and clip settings last until changed, so the order of statements within a test
 * matters.
 */
#include "platform/RasterCanvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <memory>

#include "platform/CanvasText.h"

namespace {

using Rows = std::vector<std::string>;

// TColor keeps red in the low byte and blue in the high one, the reverse of Qt's QRgb.
constexpr TColor Red = 0x0000FF;

// A small white picture; Rows() shows it as text: blank for white, # black,
// r red, ? anything else.
class Raster : public ::testing::Test {
protected:
    // Declared before the canvas that draws into it, so that the canvas is destroyed first.
    QImage image;
    std::unique_ptr<RasterCanvas> canvas;

    void SetUp() override { Reset(12, 8); }
    // Gives a blank picture of another size. The old canvas goes before its image is replaced, and
    // the new canvas starts with default settings, so a test must set its pen, brush and font
    // again.
    void Reset(int w, int h)
    {
        canvas.reset();
        image = QImage(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        canvas = std::make_unique<RasterCanvas>(image);
    }
    Rows Picture() const
    {
        Rows rows;
        for (int y = 0; y < image.height(); ++y) {
            std::string row;
            for (int x = 0; x < image.width(); ++x) {
                const TColor c = canvas->Pixel(x, y);
                row += c == clWhite ? ' ' : c == clBlack ? '#' : c == Red ? 'r' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace

TEST_F(Raster, LinesLeaveOutTheirEndPixel)
{
    canvas->MoveTo(1, 1);
    canvas->LineTo(5, 1);
    // Starts on (5, 1), the pixel the line before left out, so joined lines have no gap at the
    // corner.
    canvas->LineTo(5, 5);
    canvas->MoveTo(0, 7);
    canvas->LineTo(0, 7);  // no length, no pixel
    canvas->MoveTo(7, 1);
    // Falls 2 rows in 4 columns: x = 8 lies at y = 1.5 and stays on row 1, x = 10 lies at 2.5 and
    // stays on row 2.
    canvas->LineTo(11, 3);  // the tie at x = 8 stays on the row
    canvas->MoveTo(7, 7);
    // Rising diagonal: paints (7, 7), (8, 6) and (9, 5), and leaves out (10, 4).
    canvas->LineTo(10, 4);
    EXPECT_EQ(Picture(), (Rows{
                             "            ",
                             " ##### ##   ",
                             "     #   ## ",
                             "     #      ",
                             "     #      ",
                             "         #  ",
                             "        #   ",
                             "       #    ",
                         }));
}

TEST_F(Raster, RectangleLeavesOutTheRightColumnAndBottomRow)
{
    canvas->Brush.Color = Red;
    // Covers columns 1 to 5 and rows 1 to 4, with the red fill only inside the black outline.
    canvas->Rectangle(1, 1, 6, 5);
    canvas->Pen.Style = TPenStyle::Clear;
    // Fills columns 7 to 9 and rows 1 to 3; with a solid pen the outline would reach column 10 and
    // row 4.
    canvas->Rectangle(7, 1, 11, 5);  // a clear pen fills one pixel less
    canvas->Pen.Style = TPenStyle::Solid;
    canvas->Rectangle(10, 6, 11, 7);  // one pixel
    canvas->Rectangle(0, 7, 0, 8);    // no width, nothing
    EXPECT_EQ(Picture(), (Rows{
                             "            ",
                             " ##### rrr  ",
                             " #rrr# rrr  ",
                             " #rrr# rrr  ",
                             " #####      ",
                             "            ",
                             "          # ",
                             "            ",
                         }));
}

TEST_F(Raster, FillRectHatchesAndClip)
{
    canvas->Brush.Color = Red;
    canvas->FillRect({0, 0, 3, 2});
    canvas->Brush.Style = TBrushStyle::Cross;
    canvas->Brush.Color = clBlack;
    // The hatch is tied to the picture's origin, not to the rectangle: columns 0 and 8 are
    // painted, but no row, since 3 to 7 holds no multiple of 8.
    canvas->FillRect({0, 3, 12, 8});  // lines at x and y multiples of 8
    // The right and bottom edges are exclusive, so the full-size fill below reaches only columns 9
    // and 10 of rows 0 and 1.
    canvas->SetClipRect({9, 0, 11, 2});
    canvas->Brush.Style = TBrushStyle::Solid;
    canvas->FillRect({0, 0, 12, 8});
    EXPECT_EQ(Picture(), (Rows{
                             "rrr      ## ",
                             "rrr      ## ",
                             "            ",
                             "#       #   ",
                             "#       #   ",
                             "#       #   ",
                             "#       #   ",
                             "#       #   ",
                         }));
}

TEST_F(Raster, DashedPensAndTheirGaps)
{
    // A dot is three pixels on and three off, and a solid brush paints the gaps in its own colour.
    canvas->Pen.Style = TPenStyle::Dot;
    canvas->Brush.Color = Red;
    canvas->MoveTo(0, 0);
    canvas->LineTo(12, 0);
    // Lines joined end to start keep the pattern; a move elsewhere restarts it.
    canvas->MoveTo(0, 2);
    canvas->LineTo(4, 2);
    // The first piece stops one pixel into a gap, so this one begins with the two gap pixels that
    // remain.
    canvas->LineTo(12, 2);
    canvas->MoveTo(0, 4);
    canvas->LineTo(4, 4);
    // One pixel away from the last end point, so the pattern starts again with three black pixels
    // at x = 5.
    canvas->MoveTo(5, 4);
    canvas->LineTo(12, 4);
    canvas->Brush.Style = TBrushStyle::Clear;  // gaps left alone
    canvas->Pen.Style = TPenStyle::DashDotDot;
    canvas->MoveTo(0, 6);
    canvas->LineTo(12, 6);
    canvas->Pen.Width = 2;  // wider pens are solid
    canvas->Pen.Style = TPenStyle::Dot;
    canvas->MoveTo(0, 7);
    canvas->LineTo(5, 7);
    const Rows rows = Picture();
    EXPECT_EQ(rows[0], "###rrr###rrr");
    EXPECT_EQ(rows[2], "###rrr###rrr");
    EXPECT_EQ(rows[4], "###r ###rrr#");
    EXPECT_EQ(rows[6], "#########   ");  // 9 on, 3 off, 3 on ...: the first dot falls on x = 12
    EXPECT_EQ(rows[7], "#######     ");  // the wide pen paints round its end point too
}

TEST_F(Raster, NotXorDrawnTwiceRemovesItself)
{
    canvas->Brush.Color = Red;
    canvas->Rectangle(2, 2, 9, 7);
    canvas->SetPixel(4, 0, Red);
    // A deep copy, which later drawing on the image cannot change.
    const QImage before = image.copy();

    // Each pixel becomes not (pen xor pixel), which with a black pen inverts it, so a second pass
    // restores it. The crossing at (4, 4) is inverted twice within each pass and still comes out
    // right.
    canvas->Pen.Mode = TPenMode::NotXor;
    for (int pass = 0; pass < 2; ++pass) {
        canvas->MoveTo(0, 4);
        canvas->LineTo(12, 4);
        canvas->MoveTo(4, 0);
        canvas->LineTo(4, 8);
        if (pass == 0) {
            // A black ruler shows black on white, white on black.
            EXPECT_EQ(canvas->Pixel(0, 4), clBlack);
            EXPECT_EQ(canvas->Pixel(2, 4), clWhite);
            EXPECT_EQ(canvas->Pixel(5, 4), 0xFFFF00u);  // not (black xor red): cyan
        }
    }
    EXPECT_EQ(image, before);
}

TEST_F(Raster, SetPixelIgnoresPenAndMode)
{
    canvas->Pen.Mode = TPenMode::NotXor;
    canvas->SetPixel(3, 2, Red);
    canvas->SetPixel(-1, 2, Red);  // outside: nothing
    canvas->SetPixel(12, 2, Red);
    EXPECT_EQ(image.pixel(3, 2), qRgb(255, 0, 0));
    EXPECT_EQ(canvas->Pixel(3, 2), Red);
    // Reading outside the picture gives black, where writing there does nothing.
    EXPECT_EQ(canvas->Pixel(50, 50), clBlack);
}

TEST_F(Raster, EllipseTouchesItsRectangle)
{
    canvas->Brush.Color = Red;
    // The box is 5 x 5 pixels, columns and rows 1 to 5, and the outline touches each side along
    // its middle three pixels.
    canvas->Ellipse(1, 1, 6, 6);
    canvas->Pen.Style = TPenStyle::Clear;
    canvas->Ellipse(7, 1, 12, 6);  // clear pen: a 4 x 4 box, filled
    EXPECT_EQ(Picture(), (Rows{
                             "            ",
                             "  ###   rr  ",
                             " #rrr# rrrr ",
                             " #rrr# rrrr ",
                             " #rrr#  rr  ",
                             "  ###       ",
                             "            ",
                             "            ",
                         }));
}

TEST_F(Raster, WideEllipseIsSymmetric)
{
    Reset(40, 30);
    canvas->Pen.Width = 3;
    canvas->Brush.Color = Red;
    canvas->Ellipse(2, 3, 37, 26);
    const Rows rows = Picture();
    // The box covers columns 2 to 36 and rows 3 to 25, so its centre is (19, 14) and the mirror of
    // (x, y) is (38 - x, 28 - y). The loop limits keep the mirrored indexes inside the picture.
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 39; ++x) {
            const char c = rows[y][x];
            EXPECT_EQ(c, rows[y][38 - x]) << x << "," << y;  // about the box's centre
            EXPECT_EQ(c, rows[28 - y][x]) << x << "," << y;
            if (x < 2 || x >= 37 || y < 3 || y >= 26) {
                EXPECT_EQ(c, ' ');
            }
        }
    // The whole pen width lies inside the box: columns 2 to 4 are black and the fill starts at 5.
    // A wide rectangle differs, as its band spreads to both sides of the outline.
    EXPECT_EQ(rows[14].substr(2, 5), "###rr");
    EXPECT_EQ(rows[3][19], '#');
    EXPECT_EQ(rows[25][19], '#');
}

TEST_F(Raster, PolygonByTheEvenOddRule)
{
    canvas->Pen.Style = TPenStyle::Clear;
    canvas->Brush.Color = Red;
    // The result fits pixel centres strictly inside x + y = 6: in row 0 the centre 4.5 + 0.5 is
    // inside, while 5.5 + 0.5 falls on the edge and is left out.
    canvas->Polygon({{0, 0}, {6, 0}, {0, 6}});
    canvas->Pen.Style = TPenStyle::Solid;
    // The last point is joined to the first without being repeated. Unlike a rectangle, the
    // outline includes the far column 11 and row 5.
    canvas->Polygon({{7, 1}, {11, 1}, {11, 5}, {7, 5}});
    EXPECT_EQ(Picture(), (Rows{
                             "rrrrr       ",
                             "rrrr   #####",
                             "rrr    #rrr#",
                             "rr     #rrr#",
                             "r      #rrr#",
                             "       #####",
                             "            ",
                             "            ",
                         }));

    // A self-crossing star leaves its centre empty.
    Reset(12, 12);
    canvas->Pen.Style = TPenStyle::Clear;
    canvas->Brush.Color = Red;
    // The points are listed in the order that makes the edges cross. The centre is enclosed twice
    // and counts as outside; (6, 2) lies in the upper tip, enclosed once.
    canvas->Polygon({{6, 0}, {9, 11}, {0, 4}, {12, 4}, {3, 11}});
    EXPECT_EQ(canvas->Pixel(6, 6), clWhite);
    EXPECT_EQ(canvas->Pixel(6, 2), Red);
}

TEST_F(Raster, WidePenRectangle)
{
    Reset(12, 12);
    canvas->Pen.Width = 3;
    canvas->Brush.Style = TBrushStyle::Clear;
    // The outline columns are 2 and 9, so a pen of 3 covers 1 to 3 and 8 to 10.
    canvas->Rectangle(2, 2, 10, 10);
    const Rows rows = Picture();
    // The band is centred on the one-pixel outline (columns and rows 2 to 9).
    EXPECT_EQ(rows[0], "            ");
    EXPECT_EQ(rows[1], " ########## ");
    EXPECT_EQ(rows[5], " ###    ### ");
    EXPECT_EQ(rows[10], " ########## ");
    EXPECT_EQ(rows[11], "            ");
}

TEST_F(Raster, TextInTheFixedFont)
{
    Reset(80, 30);
    TCanvasFont font;
    font.Name = "Arial";
    // QFontInfo tells the font really used, not the one asked for, so it shows the substitution.
    EXPECT_EQ(QFontInfo(CanvasQFont(font)).family(), "DejaVu Sans");
    font.Name = "Courier New";
    EXPECT_EQ(QFontInfo(CanvasQFont(font)).family(), "DejaVu Sans Mono");

    canvas->Font.Size = 10;
    const int w = canvas->TextWidth("Hg"), h = canvas->TextHeight("Hg");
    EXPECT_GT(w, 8);
    EXPECT_GE(h, FontPixelHeight(canvas->Font));
    EXPECT_GT(canvas->TextWidth("HgHg"), w);

    // A solid brush fills the cell; the glyphs stay inside it.
    canvas->Brush.Color = Red;
    canvas->TextOut(5, 3, "Hg");
    int ink = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) {
            // The cell has its top-left corner at the point given to TextOut and the size measured
            // above, so this also ties TextWidth and TextHeight to what is painted.
            const bool inCell = x >= 5 && x < 5 + w && y >= 3 && y < 3 + h;
            const TColor c = canvas->Pixel(x, y);
            if (!inCell) EXPECT_EQ(c, clWhite) << x << "," << y;
            else EXPECT_TRUE(c == Red || c == clBlack) << x << "," << y;
            ink += c == clBlack;
        }
    EXPECT_GT(ink, 10);

    // A clear brush leaves the cell's background alone; the clip cuts the text.
    Reset(80, 30);
    canvas->Font.Size = 10;
    canvas->Brush.Style = TBrushStyle::Clear;
    canvas->SetClipRect({0, 0, 8, 30});
    // The text starts at x = 5 and the clip ends before 8, so at most columns 5 to 7 can take ink.
    canvas->TextOut(5, 3, "HHHH");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) {
            const TColor c = canvas->Pixel(x, y);
            EXPECT_TRUE(c == clWhite || (c == clBlack && x < 8)) << x << "," << y;
        }
}

TEST_F(Raster, TextWrittenUpward)
{
    Reset(40, 80);
    canvas->Font.Size = 10;
    // Counted in tenths of a degree, anticlockwise: 900 is a quarter turn, and the text runs up
    // the picture.
    canvas->Font.Escapement = 900;
    canvas->Brush.Style = TBrushStyle::Clear;
    canvas->TextOut(5, 70, "HHHH");  // the cell's top-left corner turns with it
    int left = 99, right = -1, top = 99, bottom = -1;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 40; ++x)
            if (canvas->Pixel(x, y) == clBlack) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_GT(bottom - top, 2 * (right - left));  // taller than wide
    // The turned cell extends up and to the right from (5, 70), so no ink may lie left of column 5
    // or below row 70.
    EXPECT_GE(left, 5);
    EXPECT_LE(bottom, 70);
}

TEST_F(Raster, DrawAPictureWithTransparency)
{
    TPixelImage icon(3, 2, 0xFFFF0000u);  // red
    icon.At(1, 0) = 0x00000000u;           // transparent
    icon.At(2, 1) = 0x80000000u;           // half black
    // The icon's columns land on x = 10, 11 and 12; the last is past the right edge and is
    // dropped. A transparent pixel leaves the white below it as it was.
    canvas->Draw(10, 6, icon);             // partly outside
    EXPECT_EQ(canvas->Pixel(10, 6), Red);
    EXPECT_EQ(canvas->Pixel(11, 6), clWhite);
    EXPECT_EQ(canvas->Pixel(11, 7), Red);
    EXPECT_EQ(canvas->Pixel(9, 6), clWhite);
}

TEST(RasterCanvasImage, BecomesThirtyTwoBit)
{
    QImage image(4, 3, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 255)});
    image.fill(0);
    // The constructor converts the caller's own image in place, so its format changes while the
    // indexed colour is kept as plain blue.
    RasterCanvas canvas(image);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(canvas.Pixel(1, 1), 0xFF0000u);  // blue
    EXPECT_EQ(canvas.Width(), 4);
    EXPECT_EQ(canvas.Height(), 3);
}
