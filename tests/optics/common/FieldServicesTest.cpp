/*
 * Checks how a field point reaches RaySampling, how the default field and wavelength lists are
 * built, and how the selection slots of the analysis windows are reset from those lists.
 * SetFieldPoint copies a record's angles, and SetFieldAngle then replaces X, Y, both or neither,
 * as Cfg.AnalysedField says. The slot resets read the IDs and Active flags of the lists, so the
 * lists must be complete before a reset runs.
 */
#include "core/FieldDefaults.h"
#include "optics/common/FieldServices.h"

#include <gtest/gtest.h>

#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/KeptGlobals.h"
#include "optics/RaySampling.h"

namespace {

using FieldServices = TKeptGlobalsTest;

TEST_F(FieldServices, FieldPointOfARecordAndFromOneAngle)
{
    TDsgDataObj d;
    d.NewDefault();
    d.Fields.GetItem(0)->XField = 1.5;
    d.Fields.GetItem(0)->YField = -2;
    SetFieldPoint(0, d);
    EXPECT_EQ(RaySampling.FieldX, 1.5f);
    EXPECT_EQ(RaySampling.FieldY, -2);
    const struct {
        uint8_t Analysed;
        float X, Y;
    } rows[] = {{0, 7, 0}, {1, 0, 7}, {2, 7, 7}, {3, 1.5f, -2}};
    for (const auto& r : rows) {
        // The record's point is restored on each pass, so that the last row shows SetFieldAngle
        // leaving 1.5 and -2 alone, not values from the row before.
        SetFieldPoint(0, d);
        Cfg.AnalysedField = r.Analysed;
        SetFieldAngle(7);
        EXPECT_EQ(RaySampling.FieldX, r.X) << int(r.Analysed);
        EXPECT_EQ(RaySampling.FieldY, r.Y) << int(r.Analysed);
    }
}

TEST_F(FieldServices, DefaultFieldsEvenlySpaced)
{
    TDsgDataObj d;
    d.NewDefault();
    // Four fields from 0 to 0.45 have three gaps, hence steps of 0.45 / 3 = 0.15.
    SetDefaultFields(4, d, 0, 0.45);
    ASSERT_EQ(d.Fields.Count(), 4);
    const uint32_t colors[] = {Cfg.FLD1Color, Cfg.FLD2Color, Cfg.FLD3Color, Cfg.FLD4Color};
    for (int i = 0; i < 4; ++i) {
        const TFLDDataObj& f = *d.Fields.GetItem(i);
        EXPECT_EQ(f.ID, i + 1);
        EXPECT_EQ(f.XField, 0);
        EXPECT_NEAR(f.YField, 0.15 * i, 1e-15);
        EXPECT_EQ(f.Active, 1);
        EXPECT_EQ(f.Used, 1);
        EXPECT_EQ(f.Color, colors[i]);
    }
    EXPECT_EQ(Selection.AnalysisFLD[0], SelectAll);
    EXPECT_EQ(Selection.AnalysisFLD[5], 4);  // the last active field
    // The single field lands on the axis, not at the 3 passed for both limits.
    SetDefaultFields(1, d, 3, 3);            // one field has no spacing
    ASSERT_EQ(d.Fields.Count(), 1);
    EXPECT_EQ(d.Fields.GetItem(0)->YField, 0);
}

TEST_F(FieldServices, DefaultWavelengthSets)
{
    TDsgDataObj d;
    d.NewDefault();
    SetDefaultWavelengths(1, d);
    ASSERT_EQ(d.Wavelengths.Count(), 3);
    const double visual[] = {0.48613, 0.54607, 0.65627};
    for (int i = 0; i < 3; ++i) {
        const TWLDataObj& w = *d.Wavelengths.GetItem(i);
        EXPECT_NEAR(w.Value, visual[i], 1e-15);
        EXPECT_EQ(w.ID, i + 1);
        EXPECT_EQ(w.Used, 1);
        EXPECT_EQ(w.Primary, i == 1 ? 1 : 0);
    }
    // PrimaryWL counts from 1 like the IDs, while GetItem counts from 0: the primary line at index
    // 1 gives 2.
    EXPECT_EQ(d.PrimaryWL, 2);
    EXPECT_NE(d.Wavelengths.GetItem(0)->Color, d.Wavelengths.GetItem(2)->Color);  // spectral colours

    SetDefaultWavelengths(0, d);
    ASSERT_EQ(d.Wavelengths.Count(), 1);
    EXPECT_EQ(d.Wavelengths.GetItem(0)->Primary, 1);
    EXPECT_EQ(d.Wavelengths.GetItem(0)->Color, DefaultWLColor);
    EXPECT_EQ(d.PrimaryWL, 1);

    SetDefaultWavelengths(2, d);
    EXPECT_EQ(d.Wavelengths.Count(), 3);
    // An unknown set number still clears the list; the three wavelengths of set 2 do not survive.
    SetDefaultWavelengths(7, d);
    EXPECT_EQ(d.Wavelengths.Count(), 0);
}

TEST_F(FieldServices, WindowSlotsFollowTheirAnalysis)
{
    TDsgDataObj d;
    d.NewDefault();
    SetDefaultWavelengths(1, d);
    d.Wavelengths.GetItem(2)->Active = 0;  // the last active one is now ID 2
    d.Fields.GetItem(0)->ID = 1;
    // The value -5 marks slots that a reset does not write, so a slot still holding it afterwards
    // was left alone.
    Selection.AnalysisWL.fill(-5);
    Selection.AnalysisFLD.fill(-5);
    ResetWindowWavelengths(d);
    ResetWindowFields(d);
    // A slot may get "all", the ID of the last active record, or nothing, separately for each
    // list: 5 follows the last of both, 13 takes all wavelengths but the last field, 28 the
    // reverse, and 8 is untouched.
    const struct {
        size_t Slot;
        int32_t WL, FLD;
    } rows[] = {{0, SelectAll, SelectAll}, {5, 2, 1},           {8, -5, -5},
                {13, SelectAll, 1},        {22, SelectAll, -5}, {23, -5, SelectAll},
                {25, SelectAll, -5},       {26, -5, SelectAll}, {28, 2, SelectAll},
                {32, SelectAll, 1},        {39, 2, SelectAll},  {45, SelectAll, SelectAll}};
    for (const auto& r : rows) {
        EXPECT_EQ(Selection.AnalysisWL[r.Slot], r.WL) << r.Slot;
        EXPECT_EQ(Selection.AnalysisFLD[r.Slot], r.FLD) << r.Slot;
    }
    // Without an active wavelength the "last" slots get 0.
    for (int i = 0; i < 3; ++i) d.Wavelengths.GetItem(i)->Active = 0;
    ResetWindowWavelengths(d);
    EXPECT_EQ(Selection.AnalysisWL[5], 0);
}

}  // namespace
