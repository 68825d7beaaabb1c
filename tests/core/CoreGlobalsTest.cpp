/*
 * Pins down the values that freshly built global records, selection slots and the array system
 * hold. Each test builds its own object instead of reading the program's live one, so the order of
 * tests cannot change the result. A changed default has to be changed here too.
 */
#include "core/CoreGlobals.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ArraySystem.h"
#include "core/SelectionSlots.h"

// What the program starts with before any window or tool has run.
TEST(CoreGlobals, StartState)
{
    // Binding the reference to a member of the temporary keeps the whole TCoreGlobals alive until
    // the test ends.
    const TLensSearchRec& s = TCoreGlobals().LensSearch;
    EXPECT_EQ((std::array<int, 3>{s.Flag1, s.Flag2, s.Flag3}), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ((std::array<int32_t, 4>{s.Int1, s.Int2, s.Catalog, s.Int4}), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(s.Text1.empty() && s.Text2.empty());
    EXPECT_EQ(std::vector<float>(std::begin(s.Criteria), std::end(s.Criteria)),
              (std::vector<float>{100, 50, 100, 1000, 50, 100}));

    const TCoreGlobals fresh;
    EXPECT_EQ(fresh.CurrentDesign, nullptr);
    EXPECT_TRUE(fresh.DsgFileName.empty());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(fresh.Series[static_cast<size_t>(i)].Description.empty());
        EXPECT_EQ(fresh.Series[static_cast<size_t>(i)].Show, 0);
    }
    EXPECT_TRUE(fresh.LogList.empty() && fresh.OptReport.empty() && fresh.TolReport.empty());

    const TSelectionSlots slots;
    for (size_t i = 0; i <= 45; ++i) {
        EXPECT_EQ(slots.AnalysisWL[i], 0);
        EXPECT_EQ(slots.AnalysisFLD[i], 0);
    }
}

TEST(CoreGlobals, ArraySystemIsEmptyUntilAToolFillsIt)
{
    const auto fresh = std::make_unique<TArraySystem>();  // 8 MB: not on the stack
    const TArraySystem& a = *fresh;
    EXPECT_EQ(a.SurfaceCount, 0);
    // The first, a middle and the last element stand for the whole arrays, whose last valid index
    // is MaxArraySurfaces - 1.
    for (size_t i : {size_t(0), size_t(500), size_t(MaxArraySurfaces - 1)}) {
        EXPECT_EQ(a.SurfRadius[i], 0);
        EXPECT_EQ(a.SurfType[i], 0);
        EXPECT_TRUE(a.SurfGlass[i].empty());
        EXPECT_EQ(a.SurfIndex[MaxArrayWavelengths - 1][i], 0);
    }
    EXPECT_EQ(a.GlobalEPD, 0);
}
