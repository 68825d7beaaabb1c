// The partial-dispersion diagram: where the glasses sit, what is drawn in
// which order, and the read-out over a glass, over the plot and outside it;
// glasses that share a value.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/FormatReal.h"
#include "graphics/RecordingCanvas.h"
#include "teldesign/DoubletDsg.h"
#include "teldesign/PVDiagram.h"
#include "teldesign/TripletDsg.h"

namespace {

std::array<TLensGlass, 2> DoubletGlasses()
{
    TDoubletValues v;
    SetDoubletDefaultGlasses(v);
    return v.Glass;
}

std::array<TLensGlass, 3> TripletGlasses()
{
    TTripletValues v;
    SetTripletDefaultGlasses(v);
    return v.Glass;
}

// Gives the position of the first matching entry, or log.size() if there is none, so callers test
// for presence by comparing the result with the size.
size_t IndexOf(const std::vector<std::string>& log, const std::string& line)
{
    return static_cast<size_t>(std::find(log.begin(), log.end(), line) - log.begin());
}

TEST(PVDiagram, TheDoubletsGlassesSitOnOppositeCornersOfTheSquare)
{
    const auto glasses = DoubletGlasses();
    const TPVScale s = PVScaleOf(DoubletPVLayout, glasses);
    EXPECT_EQ(s.Vmax, 82.0662f);
    EXPECT_EQ(s.Pmin, 0.45587f);
    // The glasses span 80 pixels, from 25 to 105 across: 80 / 27.6708 is about 2.89 pixels per
    // unit of Abbe number. The quotient is formed in long double and rounded once to single, since
    // the comparison is exact.
    EXPECT_EQ(s.Sx, static_cast<float>(80 / (82.0662L - 54.3954f)));
    // High Abbe numbers on the left, high partial dispersions at the top.
    const TPoint fk52 = PVPoint(DoubletPVLayout, s, glasses[0]), kzfsn2 = PVPoint(DoubletPVLayout, s, glasses[1]);
    EXPECT_EQ(fk52, (TPoint{25, 40}));
    EXPECT_NEAR(kzfsn2.X, 105, 1);
    EXPECT_EQ(kzfsn2.Y, 120);

    RecordingCanvas canvas(138, 138);
    DrawPVDiagram(canvas, DoubletPVLayout, glasses);
    const std::vector<std::string>& log = canvas.Log;
    const std::string x2 = std::to_string(kzfsn2.X);
    // The name of the glass at the right edge moves left into the picture.
    const int nameX = 138 - canvas.TextWidth("KZFSN2") - 1;
    ASSERT_LT(nameX, kzfsn2.X);
    // Names go 20 pixels above their points and markers reach 3 pixels to each side. The
    // connecting line comes after the first marker and before the second, so the second is painted
    // over its end. Colours are logged as blue, green, red: 0x0000FF is red.
    const std::string lines[] = {"FillRect 0,0 138,138",
                                 "Rectangle 10,10 125,125",
                                 "TextOut 25,20 FK52",
                                 "TextOut " + std::to_string(nameX) + ",100 KZFSN2",
                                 "Brush 0x0000FF Solid",
                                 "FillRect 22,37 28,43",
                                 "Line 25,40 " + x2 + ",120",
                                 "Brush 0xFF0000 Solid",
                                 "FillRect " + std::to_string(kzfsn2.X - 3) + ",117 " + std::to_string(kzfsn2.X + 3) + ",123"};
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = IndexOf(log, line);
        // A missing line yields log.size(), which would pass the order check below, so it has to
        // stop the test here. Other entries may stand between the expected ones.
        ASSERT_LT(found, log.size()) << line;
        EXPECT_GE(found, at) << line;  // in this order
        at = found;
    }
}

TEST(PVDiagram, TheTripletIsATriangleOfRedBlueAndGreen)
{
    const auto glasses = TripletGlasses();
    const TPVScale s = PVScaleOf(TripletPVLayout, glasses);
    RecordingCanvas canvas(160, 160);
    DrawPVDiagram(canvas, TripletPVLayout, glasses);
    EXPECT_LT(IndexOf(canvas.Log, "Rectangle 10,10 150,150"), canvas.Log.size());
    EXPECT_LT(IndexOf(canvas.Log, "Brush 0x008000 Solid"), canvas.Log.size());
    const TPoint a = PVPoint(TripletPVLayout, s, glasses[0]), c = PVPoint(TripletPVLayout, s, glasses[2]);
    // The side from the third glass back to the first closes the triangle; with the count of three
    // below, no side is missing or drawn twice.
    EXPECT_LT(IndexOf(canvas.Log, "Line " + std::to_string(c.X) + "," + std::to_string(c.Y) + " " + std::to_string(a.X) +
                                      "," + std::to_string(a.Y)),
              canvas.Log.size());
    EXPECT_EQ(std::count_if(canvas.Log.begin(), canvas.Log.end(), [](const std::string& l) { return l.rfind("Line ", 0) == 0; }),
              3);
    // BK7 has the highest Abbe number, TIF3 the highest partial dispersion.
    EXPECT_EQ(a.X, 25);
    EXPECT_NEAR(c.Y, 40, 1);  // Singles: the top may be a pixel higher
}

TEST(PVDiagram, TheReadoutNamesTheGlassOrGivesThePoint)
{
    const auto glasses = DoubletGlasses();
    const TPVScale s = PVScaleOf(DoubletPVLayout, glasses);
    // A marker's colour yields the glass's own values, another pixel inside the frame is converted
    // back from its position, and the frame's edges give the bare label. The point 65,80 is 40
    // pixels from both origins, half the span, so its Abbe number is 82.07 - 13.84 = 68.23.
    const struct {
        int X, Y;
        TColor Pixel;
        std::string Expected;
    } cases[] = {
        {25, 40, RGB(255, 0, 0), "FK52 Ve: 82.07, Pfe: 0.45623"},
        {105, 120, RGB(0, 0, 255), "KZFSN2 Ve: 54.40, Pfe: 0.45587"},
        {10, 60, clWhite, "Glass:"},
        {124, 60, clWhite, "Glass:"},
        {60, 124, clBlack, "Glass:"},
        {25, 120, clWhite, "Glass, Ve: 82.07, Pfe: 0.45587"},
        {65, 80, clWhite,
         "Glass, Ve: " + FormatReal(5, 2, 82.0662 - 40 / double(s.Sx)) + ", Pfe: " +
             FormatReal(6, 5, 0.45587 + 40 / double(s.Sy))},
    };
    for (const auto& c : cases) EXPECT_EQ(PVReadout(DoubletPVLayout, s, glasses, c.X, c.Y, c.Pixel), c.Expected) << c.X << "," << c.Y;
    // The triplet's read-out: four decimals of P, green is glass 3.
    const auto three = TripletGlasses();
    const TPVScale t = PVScaleOf(TripletPVLayout, three);
    // The third glass sits near y = 40, not at 80,80, so it is the pixel's colour that picks the
    // name here, not the distance to the point.
    EXPECT_EQ(PVReadout(TripletPVLayout, t, three, 80, 80, RGB(0, 128, 0)), "TIF3 Ve: 42.43, Pfe: 0.4684");
    EXPECT_EQ(PVReadout(TripletPVLayout, t, three, 149, 80, clWhite), "Glass:");
    // Seventeen characters end at the comma after the Abbe number, which leaves the dispersion out
    // of the comparison.
    EXPECT_EQ(PVReadout(TripletPVLayout, t, three, 25, 140, clWhite).substr(0, 17), "Glass, Ve: 64.36,");
}

TEST(PVDiagram, GlassesThatShareAValueSitInTheMiddle)
{
    auto glasses = DoubletGlasses();
    glasses[1].V = glasses[0].V;
    const TPVScale s = PVScaleOf(DoubletPVLayout, glasses);
    // With no spread in V there is nothing to divide by; a scale of 0 marks that case, and PVPoint
    // then uses the middle of the span, 25 + 80 / 2 = 65.
    EXPECT_EQ(s.Sx, 0);
    EXPECT_EQ(PVPoint(DoubletPVLayout, s, glasses[0]).X, 65);
    EXPECT_EQ(PVPoint(DoubletPVLayout, s, glasses[1]).X, 65);
    // With a zero scale the column no longer matters: x = 30 still reads the shared Abbe number,
    // while y = 120 gives the lowest P as usual.
    EXPECT_EQ(PVReadout(DoubletPVLayout, s, glasses, 30, 120, clWhite), "Glass, Ve: 82.07, Pfe: 0.45587");
    glasses[1].P = glasses[0].P;
    RecordingCanvas canvas(138, 138);
    // Drawing has to cope with both spreads being zero, and it returns the scale it used. Both
    // glasses then fall on the centre, 65,80.
    const TPVScale both = DrawPVDiagram(canvas, DoubletPVLayout, glasses);
    EXPECT_EQ(both.Sy, 0);
    EXPECT_EQ(PVPoint(DoubletPVLayout, both, glasses[0]), (TPoint{65, 80}));
}

}  // namespace
