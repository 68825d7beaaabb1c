// The captions and small texts of the analysis windows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "analysis/frame/FrameTexts.h"
#include "base/Exceptions.h"
#include "core/CoreGlobals.h"

namespace {

TEST(FrameTexts, FixedPointValuesOfTheReadouts)
{
    struct TCase {
        double X;
        int Precision, Digits;
        const char* Text;
    };
    const TCase cases[] = {
        {1.23456, 4, 2, "1.23"},   {-1.23456, 4, 2, "-1.23"}, {123.456, 4, 2, "123.50"},
        {1234.5, 4, 1, "1235.0"},  {12345.6, 4, 1, "1.235E4"}, {0, 4, 1, "0.0"},
        {0.00123456, 4, 4, "0.0012"}, {5.5, 4, 0, "6"},       {99999, 4, 2, "1E5"},
    };
    for (const TCase& c : cases) EXPECT_EQ(FloatToStrFixed(c.X, c.Precision, c.Digits), c.Text) << c.X;
    EXPECT_THROW(FloatToStrFixed(std::numeric_limits<double>::infinity(), 4, 2), EConvertError);
}

TEST(FrameTexts, Captions)
{
    EXPECT_EQ(NumberedCaption(" Detail Spot Diagram", "2"), " Detail Spot Diagram 2");
    const std::string values[] = {"dX=1.0 [mc]", "dY=-2.5 [mc]"};
    EXPECT_EQ(ReadoutCaption(" Detail Spot Diagram 1", values), " Detail Spot Diagram 1    dX=1.0 [mc]   dY=-2.5 [mc]");
    EXPECT_EQ(ReadoutCaption("A", values, "   ", "  "), "A   dX=1.0 [mc]  dY=-2.5 [mc]");
    Globals.Progress = 0.42f;
    EXPECT_EQ(ProgressCaption(), " Wait computing... 42 % done");
    EXPECT_EQ(ProgressCaption(" Done"), " Wait computing... 42 % Done");
    EXPECT_EQ(DefocusCaption(" Spots 1", -0.1), " Spots 1     Defocus:  -0.10 [mm]");
}

TEST(FrameTexts, TheSignatureDateInLocalTime)
{
    const char* tz = std::getenv("TZ");
    const std::string kept = tz ? tz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // Sunday, 20 December 2026, 13:05:09 UTC.
    const auto t = std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours(13) +
                   std::chrono::minutes(5) + std::chrono::seconds(9);
    EXPECT_EQ(PlotDateTimeText(t), "Sun 12/20/2026 13:05:09");
    if (tz) setenv("TZ", kept.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
