// The stroke font where plots write it smallest: the information block of
// a plotter picture at its default size, where ENPD, FOCL, BFL and FN are
// written in size 6 on a window of 1000 x 100 world units that covers 71 %
// by 21 % of 512 x 385 pixels: a cell of about 2.2 x 4.8 pixels. There
// every glyph leaves ink, and the glyphs that must not be taken for one
// another differ, wherever the text puts a glyph on the pixel grid.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "analysis/frame/FrameState.h"
#include "analysis/frame/PlotterLayout.h"
#include "platform/RasterCanvas.h"

namespace {

constexpr double InfoTextSize = 6;  // DrawInfoBlockBase's size
constexpr int Phases = 4;           // positions per pixel, each way

using TGlyphPixels = std::vector<bool>;

// Each character drawn at the same place of a fresh picture, shifted by a
// fraction of a pixel; the pixels around its cell.
class SmallestText {
public:
    explicit SmallestText(const std::string& chars) : chars_(chars) {}

    TGlyphPixels Draw(char ch, int phaseX, int phaseY) const
    {
        QImage image(DefaultPictureSize.Width, DefaultPictureSize.Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        RasterCanvas canvas(image);
        TPlotterViews views = BeginPlotterPicture(canvas, TWindowDescriptor{}, false, false);
        TPantoGraph& info = views.Info;
        // One pixel in world units, from the block's mapping.
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        info.WorldToDevice(HomVector2D(0, 0), x0, y0);
        info.WorldToDevice(HomVector2D(100, 50), x1, y1);
        const double pixelX = 100.0 / (x1 - x0), pixelY = 50.0 / (y1 - y0);
        const double x = 300 + pixelX * phaseX / Phases, y = 40 + pixelY * phaseY / Phases;
        info.StrokeText(std::string(1, ch), clBlack, x, y, InfoTextSize, 0);
        // The cell and a pixel around it, rows counted from the top.
        int left = 0, bottom = 0;
        info.WorldToDevice(HomVector2D(300, 40), left, bottom);
        const int row0 = canvas.Height() - 1 - bottom;
        TGlyphPixels pixels;
        for (int row = row0 - 7; row <= row0 + 2; ++row)
            for (int col = left - 2; col <= left + 5; ++col) pixels.push_back(image.pixel(col, row) != QColor(Qt::white).rgb());
        return pixels;
    }

private:
    std::string chars_;
};

int Distance(const TGlyphPixels& a, const TGlyphPixels& b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += a[i] != b[i];
    return d;
}

// The fewest pixels by which two glyphs differ over all positions.
int LeastDistance(const SmallestText& text, char a, char b)
{
    int least = 1 << 30;
    for (int py = 0; py < Phases; ++py)
        for (int px = 0; px < Phases; ++px) least = std::min(least, Distance(text.Draw(a, px, py), text.Draw(b, px, py)));
    return least;
}

const std::string Glyphs = "!#()*+,-./0123456789:;<>?ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]_";
const std::string Digits = "0123456789";

TEST(StrokeFontLegibility, EveryGlyphLeavesInkAtTheSmallestSize)
{
    const SmallestText text(Glyphs);
    const TGlyphPixels blank = text.Draw(' ', 0, 0);
    for (char ch : Glyphs)
        for (int py = 0; py < Phases; ++py)
            for (int px = 0; px < Phases; ++px) EXPECT_GT(Distance(text.Draw(ch, px, py), blank), 0) << ch << px << py;
}

TEST(StrokeFontLegibility, DigitsDifferPairwiseByTwoPixels)
{
    const SmallestText text(Digits);
    for (size_t i = 0; i < Digits.size(); ++i)
        for (size_t j = i + 1; j < Digits.size(); ++j)
            EXPECT_GE(LeastDistance(text, Digits[i], Digits[j]), 2) << Digits[i] << " and " << Digits[j];
}

TEST(StrokeFontLegibility, OAndDDiffer)
{
    const SmallestText text("OD");
    EXPECT_GE(LeastDistance(text, 'O', 'D'), 1);
}

}  // namespace
