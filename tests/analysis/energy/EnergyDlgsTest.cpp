// The settings dialogs of the energy windows on the global design: their
// lists and the codes behind the items, OK into the settings, the slot and
// the global design (its Active flags and focus), Cancel, the three units
// of the encircled energy, the records through the per-design settings
// file (Load writes the ray pattern at once), and Restore.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/energy/EnergyFixtures.h"
#include "analysis/energy/GeoMtf.h"
#include "analysis/energy/GeomEEDlg.h"
#include "analysis/energy/GeomMTFDlg.h"
#include "analysis/energy/GeomSurfPSFDlg.h"
#include "analysis/energy/ThroughFocusMtf.h"
#include "analysis/energy/VignettingDlg.h"
#include "config/SettingsFileNames.h"
#include "config/SettingsRecords.h"
#include "core/SelectionSlots.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

// Drives the settings dialogs of the energy windows without a screen and compares controls, Cfg,
// Selection slots and the Cooke design before and after. The fixture makes the design current,
// points the configuration at a temporary folder and selects everything in the slots, so each test
// starts from "All" and the hexapolar pattern. Run queues the modal result and lets a callback
// play the user; what the callback sets reaches settings and design on OK. Restore and Load are
// the exceptions, as they write some settings at once, even if Cancel follows. All dialogs share
// Cfg, so a test sets the values it relies on.
class TDialogWidget : public TModalDialog {
public:
    // One widget serves all the dialogs here, so the name stays the same whichever of them runs.
    std::string DialogName() const override { return "FrmGeomEEDlg"; }
    // This answer never makes a run succeed; the result that counts is the one Run puts into
    // ModalResults.
    int ExecModal() override { return mrNone; }
};

class EnergyDlgs : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> cooke = ShippedCooke();
    // Declared after cooke because it refers to the design: it is built once the design exists and
    // destroyed before the design is freed.
    CurrentDesignScope scope{*cooke};
    TDialogWidget widget;

    void SetUp() override
    {
        // The settings file that Save writes lands in this folder, and TearDown deletes the folder
        // with it.
        Cfg.ConfigPath = MakeTempFolder();
        Globals.DsgFileName = "COOKE.DSG";
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
        UsePattern(1, 5, 36, 6);
    }
    void TearDown() override { std::filesystem::remove_all(Cfg.ConfigPath); }

    // The dialog run modally, the controls set by `edit`; true on OK.
    bool Run(TSettingsDialog& dlg, int result, const std::function<void()>& edit)
    {
        TestUi().ModalResults = {result};
        // The callback holds edit by reference, which stays valid while ExecuteSettingsDialog runs
        // inside this call.
        TestUi().OnModal = [&](TModalDialog&) { edit(); };
        return ExecuteSettingsDialog(dlg, widget, nullptr);
    }
};

TEST(EnergyDlgLists, GridStylesAndSizesAndTheirCodes)
{
    // Codes and items differ only at the ends: code 0 is item 3 and code 3 is item 0, while 1 and
    // 2 map to themselves. A code outside the list, such as 7, shows item 0.
    const std::pair<uint8_t, int> styles[] = {{0, 3}, {1, 1}, {2, 2}, {3, 0}, {7, 0}};
    for (const auto& [code, item] : styles) EXPECT_EQ(GridStyleItem(code), item) << int(code);
    for (int item = 0; item < 4; ++item) EXPECT_EQ(GridStyleItem(GridStyleOfItem(item)), item);
    EXPECT_EQ(GridStyleOfItem(0), 3);  // "None": no grid
    EXPECT_EQ(GridStyleOfItem(3), 0);  // "Solid"
    // Listed sizes run from 15 in steps of 10. Sizes that are not in the list, 20 between two
    // items and 60 beyond the last, fall back to item 0.
    for (const auto& [size, item] : {std::pair{15, 0}, {25, 1}, {35, 2}, {45, 3}, {20, 0}, {60, 0}})
        EXPECT_EQ(GridSize15Item(size), item) << size;
    // Item 2 is 15 + 2 * 10 = 35; an item past the end, such as 9, gives the last size, 45.
    EXPECT_EQ(GridSizeOfItem15(2), 35);
    EXPECT_EQ(GridSizeOfItem15(9), 45);
}

TEST_F(EnergyDlgs, TheEncircledEnergyDialogOnTheGlobalDesign)
{
    Cfg.GeomEEScale = 5;
    Cfg.GeomEEScaleUnit = eeAiryDisks;
    Cfg.GridSize = 45;
    Cfg.GridType = 0;
    TGeomEEDlg dlg;
    dlg.Open();
    EXPECT_FALSE(dlg.HasDesignCopy());
    EXPECT_EQ(dlg.LbRayDistr, "Hexapolar");
    // Three wavelengths of the design and the "All" entry, which comes last.
    ASSERT_EQ(dlg.ComboWL.Count(), 4);
    EXPECT_EQ(dlg.ComboWL.Index, 3);  // "All"
    ASSERT_EQ(dlg.ComboFLD.Count(), 3);  // no "All"
    EXPECT_EQ(dlg.ComboGridSize, 0);  // 45 shows "20x20"
    EXPECT_EQ(dlg.Options.ComboGridType, 3);  // "Solid"
    EXPECT_EQ(dlg.EdScale.Mask, "0.00;-0.00");
    EXPECT_DOUBLE_EQ(dlg.EdBFL, cooke->GetBFL());

    // The radius is in millimetres, so a scale of 5 Airy disks is 5 * airy mm and 5 * airy * 1000
    // micrometres. Both expected values below start from it.
    const double airy = cooke->GetAiryRadius();
    ASSERT_TRUE(Run(dlg, mrOk, [&] {
        dlg.UnitsChanged(eeMicrons);
        EXPECT_NEAR(dlg.EdScale.Value, 5 * airy * 1000, 1e-9);
        EXPECT_EQ(dlg.EdScale.Mask, "0.00;-0.00");  // the format it opened with
        dlg.UnitsChanged(eeMillimetres);
        EXPECT_NEAR(dlg.EdScale.Value, 5 * airy, 1e-12);
        EXPECT_EQ(Cfg.GeomEEScaleUnit, eeAiryDisks);  // changes on OK only
        dlg.ComboFLD.Index = 1;
        dlg.ComboWL.Index = 0;
        // This dialog has its own size list: item 3 is stored as 80, where the list starting at 15
        // would give 45.
        dlg.ComboGridSize = 3;
        dlg.ComboData = 1;
        // Item 0 is "None", so OK has to store code 3 and not the item's index.
        dlg.Options.ComboGridType = 0;
        dlg.EdBFL = 42.5;
        dlg.Options.CbUseVign = dlg.Options.CbUseDashes = true;
        dlg.Options.CbShowTable = false;
    }));
    EXPECT_EQ(Cfg.GeomEEScaleUnit, eeMillimetres);
    // The setting is a float, so the expected product is narrowed before the comparison.
    EXPECT_FLOAT_EQ(Cfg.GeomEEScale, static_cast<float>(5 * airy));
    EXPECT_EQ(Cfg.GridSize, 80);
    EXPECT_EQ(Cfg.Energy, 1);
    EXPECT_EQ(Cfg.GridType, 3);
    EXPECT_TRUE(Cfg.Vignetting && Cfg.UseDashes && !Cfg.ShowTable);
    EXPECT_DOUBLE_EQ(cooke->GetBFL(), 42.5);
    // The slots store the ID of the chosen field or wavelength, not its index in the combo box.
    EXPECT_EQ(Selection.AnalysisFLD[EncircledEnergySlot], cooke->Fields.GetItem(1)->ID);
    EXPECT_EQ(Selection.AnalysisWL[EncircledEnergySlot], cooke->Wavelengths.GetItem(0)->ID);
    // OK also moves the choice into the design: field 1 alone stays active, and one wavelength of
    // the three.
    EXPECT_EQ(cooke->GetActiveFieldCount(), 1);
    EXPECT_EQ(cooke->Fields.GetItem(1)->Active, 1);
    EXPECT_EQ(cooke->GetActiveWavelengthCount(), 1);
}

// Cancel keeps the settings and the design, but not what Restore and the
// ray-pattern button wrote at once.
TEST_F(EnergyDlgs, CancelKeepsAllButThePatternAndUnitRestoreWrote)
{
    Cfg.GeomEEScaleUnit = eeMicrons;
    Cfg.GeomEEScale = 20;
    const double bfl = cooke->GetBFL();
    TGeomEEDlg dlg;
    EXPECT_FALSE(Run(dlg, mrCancel, [&] {
        dlg.EdBFL = 50;
        dlg.ComboWL.Index = 1;
        // Pressed after the edits, so that it has to replace the wavelength choice made just above
        // and convert nothing from the 20 micrometres in Cfg.
        dlg.Restore();
        EXPECT_EQ(dlg.EdScale.Value, 5);
        EXPECT_EQ(dlg.EdScale.Unit, eeAiryDisks);
        EXPECT_EQ(dlg.EdScale.Mask, "0.00;-0.00");
        EXPECT_EQ(dlg.LbRayDistr, "Regular Polar");
        EXPECT_EQ(dlg.ComboWL.Index, 3);  // the slot's choice again
        EXPECT_TRUE(dlg.Options.CbShowTable && !dlg.Options.CbUseVign && !dlg.Options.CbUseDashes);
        EXPECT_EQ(dlg.Options.ComboGridType, 0);
    }));
    EXPECT_EQ(cooke->GetBFL(), bfl);
    EXPECT_EQ(cooke->GetActiveWavelengthCount(), 3);
    // The scale is written on OK only, while Restore wrote its unit at once. After Cancel, Cfg
    // therefore holds the old number 20 beside the new unit, Airy disks.
    EXPECT_EQ(Cfg.GeomEEScale, 20);
    EXPECT_EQ(Cfg.GeomEEScaleUnit, eeAiryDisks);
    // Restore's pattern for this dialog: code 0, "Regular Polar", with densities 25, 72 and 25.
    // The through-focus MTF dialog restores 10, 36 and 6 instead.
    EXPECT_EQ(Cfg.RayPattern, 0);
    EXPECT_EQ(Cfg.Nr, 25);
    EXPECT_EQ(Cfg.Na, 72);
    EXPECT_EQ(Cfg.Rd, 25);
}

TEST_F(EnergyDlgs, TheVignettingDialog)
{
    Cfg.GridType = 3;  // "None" of the other dialogs: no item here
    Cfg.VignDensity = 4;
    TVignettingDlg dlg;
    dlg.Open();
    // The window sweeps the field itself, so its dialog offers no field and the combo box stays
    // empty.
    EXPECT_FALSE(dlg.HasFields());
    EXPECT_EQ(dlg.ComboFLD.Count(), 0);
    EXPECT_EQ(dlg.ComboWL.Count(), 4);
    EXPECT_EQ(dlg.ComboGridType, 0);
    EXPECT_EQ(dlg.ComboDensity, 4);
    ASSERT_TRUE(Run(dlg, mrOk, [&] {
        dlg.ComboVign = dlg.ComboPlotType = 1;
        // Item and code are the same number in this dialog: item 2 is stored as 2, without the
        // swap of 0 and 3 used elsewhere.
        dlg.ComboGridType = 2;
        dlg.ComboDensity = 9;
        dlg.ComboWL.Index = 2;
    }));
    EXPECT_EQ(Cfg.VignImage, 1);
    EXPECT_EQ(Cfg.VignPlot, 1);
    EXPECT_EQ(Cfg.GridType, 2);
    EXPECT_EQ(Cfg.VignDensity, 9);
    EXPECT_EQ(Selection.AnalysisWL[VignettingSlot], cooke->Wavelengths.GetItem(2)->ID);
    EXPECT_EQ(cooke->GetActiveFieldCount(), 3);  // the sweep's fields stay
}

TEST_F(EnergyDlgs, TheSurfacePsfDialog)
{
    Cfg.GridSize = 60;
    Cfg.Rotation = 45;
    Cfg.ADNum = 2;
    TGeomSurfPSFDlg dlg;
    dlg.Open();
    EXPECT_EQ(dlg.ComboGridSize, 0);  // 60 shows "15x15"
    EXPECT_EQ(dlg.ComboRotation, 0);  // 45 counts as 0
    EXPECT_EQ(dlg.ComboWL.Count(), 4);
    EXPECT_EQ(dlg.EdADNum, 2);
    ASSERT_TRUE(Run(dlg, mrOk, [&] {
        dlg.ComboGridSize = 2;
        // Items count quarter turns, so item 3 is stored as 3 * 90 = 270 degrees.
        dlg.ComboRotation = 3;
        dlg.EdScale = 1.5;
        dlg.CbPolyChrScale = true;
    }));
    EXPECT_EQ(Cfg.GridSize, 35);
    EXPECT_EQ(Cfg.Rotation, 270);
    EXPECT_EQ(Cfg.GeomPSFScale, 1.5f);
    EXPECT_TRUE(Cfg.PolyScaling);
    // Called outside a modal run: the controls go back to their defaults, and the ray pattern goes
    // straight into Cfg.
    dlg.Restore();
    EXPECT_EQ(dlg.EdADNum, 1);
    EXPECT_EQ(dlg.EdScale, 1);
    EXPECT_EQ(dlg.ComboGridSize, 0);
    EXPECT_FALSE(dlg.CbPolyChrScale);
    EXPECT_EQ(Cfg.Nr, 25);
}

TEST_F(EnergyDlgs, TheMtfDialogsShowOneWavelengthAndTheirOwnScale)
{
    Cfg.GeomMTFScale = 80;
    Cfg.GeomTFMTFScale = 120;
    Cfg.ddmax = 0.2f;
    Cfg.MTFFocusDensity = 3;
    // The constructor flag picks the variant: true gives the through-focus dialog with its own
    // scale, slot, focus range and density.
    TGeomMTFDlg mtf(false), tf(true);
    mtf.Open();
    tf.Open();
    EXPECT_EQ(mtf.ComboWL.Count(), 3);  // no "All"
    EXPECT_EQ(mtf.ComboFLD.Count(), 3);
    EXPECT_EQ(mtf.EdScale, 80);
    EXPECT_EQ(tf.EdScale, 120);
    // 0.2 has no exact binary form, so the control's value is compared as a float; 0.5 further
    // down is exact.
    EXPECT_FLOAT_EQ(static_cast<float>(tf.Eddd), 0.2f);
    EXPECT_EQ(tf.ComboDensity, 3);
    ASSERT_TRUE(Run(tf, mrOk, [&] {
        tf.EdScale = 60;
        tf.Eddd = 0.5;
        tf.ComboDensity = 1;
        tf.ComboWL.Index = 1;
        tf.ComboFLD.Index = 2;
    }));
    EXPECT_EQ(Cfg.GeomTFMTFScale, 60);
    EXPECT_EQ(Cfg.GeomMTFScale, 80);
    EXPECT_EQ(Cfg.ddmax, 0.5f);
    EXPECT_EQ(Cfg.MTFFocusDensity, 1);
    EXPECT_EQ(Selection.AnalysisWL[ThroughFocusMtfSlot], cooke->Wavelengths.GetItem(1)->ID);
    EXPECT_EQ(Selection.AnalysisFLD[ThroughFocusMtfSlot], cooke->Fields.GetItem(2)->ID);
    // The plain MTF dialog was opened too but never confirmed, so its slot must still hold the
    // initial selection.
    EXPECT_EQ(Selection.AnalysisWL[GeomMTFSlot], SelectAll);
    tf.Restore();
    EXPECT_EQ(tf.EdScale, 100);
    EXPECT_EQ(tf.Eddd, 1);
    EXPECT_EQ(tf.ComboDensity, 0);
    EXPECT_EQ(tf.Options.ComboGridType, 0);
    EXPECT_EQ(tf.LbRayDistr, "Regular Polar");
    EXPECT_EQ(Cfg.Nr, 10);
    EXPECT_EQ(Cfg.Na, 36);
    EXPECT_EQ(Cfg.Rd, 6);
}

// Each dialog's record: Save writes the controls and the pattern in force
// into the file; Load gives them back and writes the pattern at once.
TEST_F(EnergyDlgs, TheRecordsRoundTripThroughTheSettingsFile)
{
    TVignettingDlg vign;
    TGeomEEDlg ee;
    TGeomSurfPSFDlg psf;
    TGeomMTFDlg mtf(false), tf(true);
    // Pairs each dialog with the valid flag of its own record, so one loop can check that Save
    // marks the right one.
    const struct {
        TEnergyDlg* Dlg;
        uint8_t* Valid;
    } dialogs[] = {{&vign, &SettingsRecs.Analysis.Vignetting.Valid},
                   {&ee, &SettingsRecs.Analysis.GeomEE.Valid},
                   {&psf, &SettingsRecs.Analysis.GeomSurfPSF.Valid},
                   {&mtf, &SettingsRecs.Analysis.GeomMTF.Valid},
                   {&tf, &SettingsRecs.Analysis.GeomTFMTF.Valid}};
    for (const auto& d : dialogs) {
        // The pattern that Save has to record. It is set anew in each round, because the previous
        // round left Cfg changed.
        UsePattern(2, 7, 40, 9);
        d.Dlg->Open();
        d.Dlg->EdBFL = 41.25;
        d.Dlg->ComboWL.Index = 1;
        if (d.Dlg->HasFields()) d.Dlg->ComboFLD.Index = 2;
        d.Dlg->Save();
        EXPECT_TRUE(d.Dlg->BtLoadEnabled);
        EXPECT_EQ(*d.Valid, 1);
        // Pattern and controls are all moved away from the saved values, so that a Load that did
        // nothing would be noticed.
        UsePattern(0, 3, 3, 3);
        d.Dlg->ComboWL.Index = 0;
        d.Dlg->ComboFLD.Index = 0;
        d.Dlg->EdBFL = 0;
        *d.Valid = 0;
        // The flag in memory was cleared just before, so the values checked next cannot depend on
        // it still being set.
        d.Dlg->Load();
        EXPECT_EQ(d.Dlg->EdBFL, 41.25);
        EXPECT_EQ(d.Dlg->ComboWL.Index, 1);
        if (d.Dlg->HasFields()) EXPECT_EQ(d.Dlg->ComboFLD.Index, 2);
        EXPECT_EQ(Cfg.RayPattern, 2);
        EXPECT_EQ(Cfg.Nr, 7);
        EXPECT_EQ(Cfg.Rd, 9);
        EXPECT_EQ(d.Dlg->LbRayDistr, "Rectangular");
    }
    // Five saves by different dialogs leave one file of the fixed size: the records share it and
    // do not lengthen it.
    ASSERT_EQ(std::filesystem::file_size(GetDsgCfgFileName()), AnalysisSettingsFileSize);

    // The encircled energy's scale comes back in its unit; the grid flag of
    // the record follows the grid style.
    ee.EdScale.Set(12.5, eeMicrons);
    // Style item 2 draws a grid, so the record's flag must become 1.
    ee.Options.ComboGridType = 2;
    ee.Save();
    EXPECT_EQ(SettingsRecs.Analysis.GeomEE.UseGrid, 1);
    // Converts the number as well as the unit, so Load has to bring back both.
    ee.UnitsChanged(eeAiryDisks);
    ee.Load();
    EXPECT_EQ(ee.EdScale.Value, 12.5);
    EXPECT_EQ(ee.EdScale.Unit, eeMicrons);
    EXPECT_EQ(ee.Options.ComboGridType, 2);
}

TEST_F(EnergyDlgs, TheRayPatternButtonRenewsTheLabel)
{
    TGeomMTFDlg dlg(false);
    dlg.Open();
    EXPECT_EQ(dlg.LbRayDistr, "Hexapolar");
    Cfg.RayPattern = 2;  // what the ray distribution dialog stored on its OK
    // The label was filled by Open and does not follow Cfg by itself; this call reads the pattern
    // again.
    dlg.RayPatternChanged();
    EXPECT_EQ(dlg.LbRayDistr, "Rectangular");
}

}  // namespace
