// The Foucault settings dialog on plain values: opening from the settings,
// OK into them (the obstruction always in millimetres), Restore (which
// leaves the largest transverse shift), the unit buttons, the source
// location, and Save and Load of its record in the telescope settings file
// with the eccentricity and transverse shift kept in the settings.
#include <gtest/gtest.h>

#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/FoucaultDlg.h"
#include "support/ScriptedUiServices.h"

namespace {

TEST(FoucaultDlg, OpensFromTheSettingsAndStoresIntoThemOnOk)
{
    Cfg.D1 = 150;
    Cfg.F1 = 900;
    Cfg.CO = 30;
    Cfg.FoucaultSrc = 0;
    Cfg.FoucaultSrcPalette = 4;
    Globals.FoucaultTitle = "Mine";
    TFoucaultDlg d;
    d.Open();
    EXPECT_EQ(d.EdTitle, "Mine");
    EXPECT_EQ(d.EdD1, 150);
    EXPECT_EQ(d.EdCO, 30);
    EXPECT_TRUE(d.RbMM);
    EXPECT_EQ(d.ComboSP, 4);
    EXPECT_EQ(d.EdSrcZ, 1800);  // a fixed source at the centre of curvature
    d.ComboST = 1;
    d.ComboSTChange();
    EXPECT_EQ(d.EdSrcZ, 0);
    d.EdD1 = 250;
    d.EddF = -0.5;
    d.ComboFM = 1;
    d.EdTitle = "Yours";
    d.Accept();
    EXPECT_EQ(Cfg.D1, 250);
    EXPECT_EQ(Cfg.dF, -0.5f);
    EXPECT_EQ(Cfg.FoucaultMode, 1);
    EXPECT_EQ(Cfg.FoucaultSrc, 1);
    EXPECT_EQ(Globals.FoucaultTitle, "Yours");
}

TEST(FoucaultDlg, RestoreLeavesTheLargestTransverseShift)
{
    Cfg.dXmax = 0.4f;
    TFoucaultDlg d;
    d.Open();
    d.EddXmax = 0.7;
    d.EdD1 = 1;
    d.Restore();
    EXPECT_EQ(d.EddXmax, 0.7);
    EXPECT_EQ(d.EdTitle, "Mirror has not title");
    EXPECT_EQ(d.EdD1, 200);
    EXPECT_EQ(d.EdF1, 1200);
    EXPECT_EQ(d.EddFmax, 3);
    EXPECT_EQ(d.ComboSP, 3);
    EXPECT_EQ(d.ComboST, 1);
    EXPECT_EQ(d.ComboKD, 1);
    EXPECT_EQ(d.ComboKE, 0);
    EXPECT_EQ(d.ComboFM, 0);
}

TEST(FoucaultDlg, TheObstructionInPercentIsStoredInMillimetres)
{
    ArraySys.GlobalEPD = 200;
    TFoucaultDlg d;
    d.Open();
    d.EdCO = 30;
    d.UnitClicked(true);
    EXPECT_EQ(d.EdCO, 15);
    EXPECT_TRUE(d.RbPercent);
    d.UnitClicked(true);  // checked already: nothing changes
    EXPECT_EQ(d.EdCO, 15);
    d.EdCO = 25;
    d.Accept();
    EXPECT_EQ(Cfg.CO, 50);
}

TEST(FoucaultDlg, SaveAndLoadKeepTheRecordAndTheEccentricityInTheSettings)
{
    Cfg.ConfigPath = GetProgramFolder();  // the test's own folder
    TFoucaultDlg d;
    d.Open();
    EXPECT_FALSE(d.BtLoadEnabled);
    d.EdTitle = "Saved";
    d.EdD1 = 300;
    d.EdE1 = 0.5;
    d.EddX = 0.02;
    d.EdCO = 12;
    d.ComboKE = 1;
    d.Save();
    EXPECT_TRUE(d.BtLoadEnabled);
    EXPECT_EQ(Cfg.E1, 0.5f);
    EXPECT_FLOAT_EQ(Cfg.dXke, 0.02f);
    // The file holds the numbers; the title stays in memory.
    SettingsRecs.Telescope.Foucaultgram.EdD1 = 1;
    SettingsRecs.Telescope.Foucaultgram.ComboKE = 0;
    TFoucaultDlg again;
    again.Open();
    EXPECT_TRUE(again.BtLoadEnabled);
    Cfg.E1 = 0.75f;
    again.EdE1 = 9;
    again.Load();
    EXPECT_EQ(again.EdTitle, "Saved");
    EXPECT_EQ(again.EdD1, 300);
    EXPECT_EQ(again.EdCO, 12);
    EXPECT_EQ(again.ComboKE, 1);
    EXPECT_EQ(again.EdE1, 0.75f);  // from the settings, not the record
}

}  // namespace
