/*
 * Checks frame numbering for animations, conversion of millimetres to pixels, and the content
 * handed to the UI services when a drag starts.
 */
#include "optics/plots/PictureServices.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "support/ScriptedUiServices.h"

using Log = std::vector<std::string>;

TEST(PictureServices, TwoDigitFrameNumbers)
{
    struct Case {
        int n;
        const char* text;
    };
    // A zero goes before any number below 10, hence "0-5"; longer numbers are not cut.
    for (const Case c : {Case{0, "00"}, Case{9, "09"}, Case{10, "10"}, Case{123, "123"}, Case{-5, "0-5"}})
        EXPECT_EQ(IntToTwoDigitStr(c.n), c.text);
    EXPECT_EQ(AnimFrameName("Foucault", 3, ", dF 0.10"), "Foucault03, dF 0.10");
}

TEST(PictureServices, MillimetresToPixels)
{
    EXPECT_EQ(MmToPixels(2.65), 10);
    EXPECT_EQ(MmToPixels(-2.65), -10);
    EXPECT_EQ(MmToPixels(0), 0);
    EXPECT_EQ(MmToPixelsInt(26.5), 100);
    // The result would not fit a 32-bit integer.
    EXPECT_THROW(MmToPixelsInt(1e12), EOverflow);
}

TEST(PictureServices, DragSources)
{
    StartMemoDrag("a\r\nb");
    StartRichEditDrag({"x", "y"});
    EXPECT_TRUE(StartImageDrag(TPixelImage(3, 2)));
    // Rich edit lines each gain a line break, the last included; memo text passes unchanged.
    EXPECT_EQ(TestUi().Calls, (Log{"DragText a\r\nb", "DragText x\r\ny\r\n", "DragPicture 3x2"}));
}
