/*
 * Pins the preview's number handling with tables: the zoom steps of the buttons, the reading of a
 * typed zoom, the page read-out and the start position of the picture.
 */
#include "report/PrintPreviewModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(PrintPreviewModel, ZoomButtonsStepByFiveUpTo200AndDownTo25)
{
    struct TCase {
        int Zoom, In, Out;
    };
    // The limit acts on the zoom before the step: 198 may go up to 203, and the next step brings
    // 203 back to 200. Likewise 27 goes down to 22, then 22 returns to 25.
    const TCase cases[] = {
        {198, 203, 193}, {203, 200, 198}, {200, 200, 195}, {500, 200, 495},
        {27, 32, 22},    {22, 27, 25},    {25, 30, 25},    {1, 6, 25},
        {100, 105, 95},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ZoomedIn(c.Zoom), c.In) << c.Zoom;
        EXPECT_EQ(ZoomedOut(c.Zoom), c.Out) << c.Zoom;
    }
    // The runs the buttons make from the edge values.
    EXPECT_EQ(ZoomedIn(ZoomedIn(198)), 200);
    EXPECT_EQ(ZoomedOut(ZoomedOut(27)), 25);
}

TEST(PrintPreviewModel, ATypedZoomIsAWholeDecimalNumberOrNothing)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"150", 150},         {"75", 75},          {"0", 0},       {"-20", -20},
        {"150%", std::nullopt}, {"1.5", std::nullopt}, {"", std::nullopt}, {" 150", std::nullopt},
        {"150 ", std::nullopt}, {"Whole Page", std::nullopt}, {"9999999999", std::nullopt},
    };
    for (const auto& [text, zoom] : cases) EXPECT_EQ(TypedZoom(text), zoom) << '"' << text << '"';
}

TEST(PrintPreviewModel, PageReadoutAndTheStartingOrigin)
{
    EXPECT_EQ(PageReadout(1, 1), "1 of 1");
    EXPECT_EQ(PageReadout(2, 12), "2 of 12");
    EXPECT_EQ(PageReadout(0, 0), "0 of 0");
    // The preview moves this shared origin.
    EXPECT_EQ(PreviewImageOrigin.X, 500);
    EXPECT_EQ(PreviewImageOrigin.Y, 500);
}
