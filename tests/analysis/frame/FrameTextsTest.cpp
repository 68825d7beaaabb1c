// The captions and small texts of the analysis windows.
#include <gtest/gtest.h>

#include <cstdlib>

#include "analysis/frame/FrameTexts.h"
#include "base/Exceptions.h"
#include "core/CoreGlobals.h"

namespace {

TEST(FrameTexts, GeneralValuesOfTheCsvFiles)
{
    struct TCase {
        double X;
        const char* Text;
    };
    // 0.1f widens to a double slightly above 0.1, and fifteen significant digits show the
    // difference. The exponent form starts below 0.00001 and at 1E15: 0.0000099 becomes 9.9E-6,
    // while 999999999999999 is still written out. Negative zero loses its sign, and the last
    // literal is already 1.0 as a double.
    const TCase cases[] = {
        {0.1f, "0.100000001490116"}, {0, "0"},           {-0.0, "0"},        {123.456, "123.456"},
        {20, "20"},                  {-0.5, "-0.5"},     {0.00001, "0.00001"}, {0.0000099, "9.9E-6"},
        {1.5e-7, "1.5E-7"},          {-2.5e-12, "-2.5E-12"}, {999999999999999, "999999999999999"},
        {1e15, "1E15"},              {2e20, "2E20"},     {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"}, {0.99999999999999999, "1"},
    };
    for (const TCase& c : cases) EXPECT_EQ(FloatToStrGeneral(c.X), c.Text) << c.X;
    EXPECT_THROW(FloatToStrGeneral(std::numeric_limits<double>::quiet_NaN()), EConvertError);
}

TEST(FrameTexts, Captions)
{
    EXPECT_EQ(NumberedCaption(" Detail Spot Diagram", "2"), " Detail Spot Diagram 2");
    const std::string values[] = {"dX=1.0 [mc]", "dY=-2.5 [mc]"};
    EXPECT_EQ(ReadoutCaption(" Detail Spot Diagram 1", values), " Detail Spot Diagram 1    dX=1.0 [mc]   dY=-2.5 [mc]");
    // The third argument goes before the first value and the fourth between values; left out, they
    // are four and three blanks.
    EXPECT_EQ(ReadoutCaption("A", values, "   ", "  "), "A   dX=1.0 [mc]  dY=-2.5 [mc]");
    // Progress is a fraction, so 0.42 reads as 42 %.
    Globals.Progress = 0.42f;
    EXPECT_EQ(ProgressCaption(), " Wait computing... 42 % done");
    EXPECT_EQ(ProgressCaption(" Done"), " Wait computing... 42 % Done");
    EXPECT_EQ(DefocusCaption(" Spots 1", -0.1), " Spots 1     Defocus:  -0.10 [mm]");
}

TEST(FrameTexts, TheSignatureDateInLocalTime)
{
    const char* tz = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string kept = tz ? tz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // Sunday, 20 December 2026, 13:05:09 UTC.
    const auto t = std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours(13) +
                   std::chrono::minutes(5) + std::chrono::seconds(9);
    EXPECT_EQ(PlotDateTimeText(t), "Sun 12/20/2026 13:05:09");
    // A variable that was unset is removed again, not left behind as an empty one, so later tests
    // see the same environment.
    if (tz) setenv("TZ", kept.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
