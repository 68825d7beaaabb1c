// Small services of the common unit: waiting, the mirror-test series, the
// array-based system's helper columns and the thinning of listed samples.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Delay.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/common/ListedSamples.h"
#include "optics/common/MirrorSeries.h"
#include "optics/common/SurfaceArrays.h"
#include "support/ScriptedUiServices.h"

namespace {

// Counts the message passes of a Delay whose clock advances 10 ms per pass.
int PassesOfDelay(uint32_t startTick, uint32_t ms)
{
    // The clock moves only inside the message handler, so a Delay that waited without processing
    // messages would never end. The handler holds a reference to the local passes and must be
    // removed before this function returns.
    int passes = 0;
    TestUi().Tick = startTick;
    TestUi().OnProcessMessages = [&] {
        ++passes;
        TestUi().Tick += 10;
    };
    Delay(ms);
    TestUi().OnProcessMessages = nullptr;
    return passes;
}

TEST(Delay, WaitsThroughAWrappingTickCount)
{
    // At 10 ms a pass, 50 ms take five passes. In the second case the end tick wraps to 34, below
    // the start, so comparing the end tick directly with the clock would stop too early. A delay
    // of 0 still handles messages once.
    EXPECT_EQ(PassesOfDelay(1000, 50), 5);
    EXPECT_EQ(PassesOfDelay(0xFFFFFFF0u, 50), 5);  // start + ms does not fit in 32 bits
    EXPECT_EQ(PassesOfDelay(0x7FFFFFF0u, 50), 5);  // nor in a signed 32-bit sum
    EXPECT_EQ(PassesOfDelay(1000, 0), 1);
}

TEST(CursorPos, ResetMeansNoMark)
{
    // Both coordinates start at values other than -1, so the test fails if either one is left
    // unwritten.
    int32_t x = 5, y = 7;
    ResetCursorPos(x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST(MirrorSeries, ExampleFillsTwoSeriesAndTheMirrorData)
{
    // Series 4 is filled beforehand to show that loading the example also clears a series it does
    // not fill.
    Globals.Series[4].Caption = "old";
    Globals.Series[4].Zone[50] = 3;
    LoadExampleMirrorSeries();
    EXPECT_EQ(Cfg.D1, 200);
    EXPECT_EQ(Cfg.F1, 1200);
    EXPECT_EQ(Cfg.E1, 1);
    const TSerieRec& s1 = Globals.Series[1];
    EXPECT_EQ(s1.Caption, "High Edge");
    EXPECT_EQ(s1.Show, 1);
    ASSERT_EQ(s1.Description.size(), 1u);
    EXPECT_EQ(s1.Zone[1], 45);
    EXPECT_EQ(s1.Zone[5], 98);
    EXPECT_EQ(s1.Reading[5], 2.64);
    // The first series has its last filled zone at 5; a zero follows it.
    EXPECT_EQ(s1.Zone[6], 0);
    EXPECT_EQ(Globals.Series[2].Caption, "End Figuring");
    EXPECT_EQ(Globals.Series[2].Reading[1], 0.40);
    EXPECT_TRUE(SerieHasData(1));
    EXPECT_TRUE(SerieHasData(2));
    EXPECT_FALSE(SerieHasData(4));  // cleared
    EXPECT_EQ(Globals.Series[4].Caption, "");
    // Clearing at the end also keeps the example data from reaching later tests through Globals.
    ClearAllSeries();
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(SerieHasData(i));
    EXPECT_TRUE(Globals.Series[1].Description.empty());
}

// The columns these tests touch, emptied before and after (the whole
// system is far too large to copy).
class SurfaceArrays : public ::testing::Test {
protected:
    void SetUp() override { Empty(); }
    void TearDown() override { Empty(); }
    static void Empty()
    {
        // ArraySys is shared by the whole process. A test that writes a column not listed here
        // must reset it itself, or the values carry over into the next test.
        auto& a = ArraySys;
        a.SurfaceCount = 0;
        for (auto* c :
             {&a.SurfTiltX, &a.SurfTiltY, &a.SurfTiltZ, &a.SurfDecenterX, &a.SurfDecenterY, &a.SurfDecenterZ,
              &a.SurfSinTiltX, &a.SurfCosTiltX, &a.SurfRadiusX, &a.SurfRadiusY, &a.SurfCurvX, &a.SurfCurvY})
            c->fill(0);
        for (auto* c : {&a.VarRadius, &a.VarConic, &a.VarThickness, &a.AutoHeight}) c->fill(0);
        for (auto& g : a.SurfGlass) g.clear();
        a.SurfRadius.fill(0);
        a.SurfParam[8].fill(0);
        a.SurfType.fill(0);
        a.SurfIndex[0].fill(0);
    }
};

TEST_F(SurfaceArrays, TiltsCurvaturesAndCentring)
{
    auto& a = ArraySys;
    // With a count of 3, surface 0 is the object, 1 and 2 lie inside the system, and 3 is the
    // image.
    a.SurfaceCount = 3;
    a.SurfTiltX[1] = 30;
    // A stale sine: surface 2 has no tilt, so the calculation must overwrite the 5 with sin 0 = 0.
    a.SurfSinTiltX[2] = 5;
    a.SurfRadiusX[1] = 50;
    a.SurfRadiusY[2] = -25;
    CalcTiltSinCos();
    EXPECT_DOUBLE_EQ(a.SurfSinTiltX[1], 0.5);
    EXPECT_DOUBLE_EQ(a.SurfCosTiltX[1], std::sqrt(3.0) / 2);
    EXPECT_EQ(a.SurfSinTiltX[2], 0);
    EXPECT_EQ(a.SurfCosTiltX[2], 1);
    CalcCurvatureArrays();
    // Curvature is 1/radius: 1/50 = 0.02 and 1/-25 = -0.04. A radius of 0 stands for a flat
    // surface and gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(a.SurfCurvX[1], 0.02);
    EXPECT_EQ(a.SurfCurvY[1], 0);
    EXPECT_DOUBLE_EQ(a.SurfCurvY[2], -0.04);
    // Surface 1 is tilted; the object and image surfaces do not count.
    EXPECT_TRUE(HasDecentersOrTilts());
    // With the tilt gone, decenters remain on the object and image surfaces alone, and the system
    // still counts as centred. An offset of 0.1 on inner surface 2 ends that.
    a.SurfTiltX[1] = 0;
    a.SurfDecenterY[0] = 1;
    a.SurfDecenterZ[3] = 1;
    EXPECT_TRUE(IsCenteredSystem());
    a.SurfDecenterZ[2] = 0.1;
    EXPECT_FALSE(IsCenteredSystem());
}

TEST_F(SurfaceArrays, VariableFlagsAndLayoutRange)
{
    auto& a = ArraySys;
    a.SurfaceCount = 4;
    // Flags are set one entry past the last surface, so both limits show: entries 0 and 5 keep
    // theirs, while those from 1 to 4 are cleared. AutoHeight is not a variable flag and stays.
    for (size_t i = 0; i <= 5; ++i) a.VarRadius[i] = a.VarConic[i] = a.VarThickness[i] = a.AutoHeight[i] = 1;
    ClearSurfaceVariableFlags();
    EXPECT_EQ(a.VarRadius[0], 1);
    EXPECT_EQ(a.VarRadius[1], 0);
    EXPECT_EQ(a.VarConic[4], 0);
    EXPECT_EQ(a.VarThickness[5], 1);
    EXPECT_EQ(a.AutoHeight[2], 1);
    ResetLayoutSurfaceRange();
    // The layout range leaves out object and image: 1 to 4 - 1 = 3.
    EXPECT_EQ(Globals.FirstSurface, 1);
    EXPECT_EQ(Globals.LastSurface, 3);
}

TEST_F(SurfaceArrays, ClearedEntryKeepsTheIndicesOfInactiveWavelengths)
{
    auto& a = ArraySys;
    TDsgDataObj d;
    d.NewDefault();
    // The second wavelength is made inactive, so the three index columns below stand for an
    // active, an inactive and an absent wavelength.
    d.Wavelengths.Add(std::make_unique<TWLDataObj>());
    d.Wavelengths.GetItem(1)->Active = 0;
    a.SurfGlass[7] = "BK7";
    a.SurfRadius[7] = 30;
    a.SurfParam[8][7] = 1;
    a.SurfTiltZ[7] = 5;
    a.VarConic[7] = 1;
    a.SurfType[7] = stSpherical;
    a.SurfIndex[0][7] = a.SurfIndex[1][7] = a.SurfIndex[2][7] = 1.5;
    ClearSurfaceEntry(7, d);
    EXPECT_EQ(a.SurfGlass[7], "");
    EXPECT_EQ(a.SurfRadius[7], 0);
    EXPECT_EQ(a.SurfParam[8][7], 0);
    EXPECT_EQ(a.SurfTiltZ[7], 0);
    EXPECT_EQ(a.VarConic[7], 0);
    EXPECT_EQ(a.SurfType[7], stPlane);
    EXPECT_EQ(a.SurfIndex[0][7], 1.0);
    EXPECT_EQ(a.SurfIndex[1][7], 1.5);  // inactive wavelength
    EXPECT_EQ(a.SurfIndex[2][7], 1.5);  // no such wavelength
    // 1000 is the last valid entry, so 1001 is the first one refused.
    EXPECT_THROW(ClearSurfaceEntry(1001, d), EListError);
    // Empty() resets the indices of the first wavelength alone, so the other two are put back here
    // by hand.
    a.SurfIndex[1][7] = a.SurfIndex[2][7] = 0;
    a.SurfGlass[1000] = "F2";
    ClearAllSurfaceEntries(d);
    EXPECT_EQ(a.SurfGlass[1000], "");
    EXPECT_EQ(a.SurfType[0], stPlane);
}

TEST(ListedSamples, ThinningOfCurveListings)
{
    // The checks below are EXPECTs, which carry on after a failure, so the kept value is put back
    // even then.
    const int32_t kept = Globals.NumPlotPoints;
    Globals.NumPlotPoints = 20;
    // With 20 plot points the samples run from 1 to 21. Both ends are listed whatever the step,
    // and between them the multiples of 3, so sample 6 is the third row after 1 and 3.
    EXPECT_TRUE(IsListedSample(1, 3));
    EXPECT_TRUE(IsListedSample(21, 3));
    EXPECT_TRUE(IsListedSample(6, 3));
    EXPECT_FALSE(IsListedSample(7, 3));
    EXPECT_TRUE(IsListedSample(7, 0));  // a zero step lists every sample
    EXPECT_EQ(ListedRowNumber(7, 1), 7);
    EXPECT_EQ(ListedRowNumber(6, 3), 3);
    // With step 2 the even index 4 moves on to 5, while 1 and 21 stay; with step 1 nothing moves.
    EXPECT_EQ(ListedSampleIndex(4, 2), 5);
    EXPECT_EQ(ListedSampleIndex(4, 1), 4);
    EXPECT_EQ(ListedSampleIndex(21, 2), 21);
    EXPECT_EQ(ListedSampleIndex(1, 2), 1);
    Globals.NumPlotPoints = kept;
}

}  // namespace
