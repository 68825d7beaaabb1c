// The Ronchi settings dialog on plain values: opening from the settings,
// OK into them, Restore, and Save and Load of its record in the telescope
// settings file with the eccentricity left in its edit.
#include <gtest/gtest.h>

#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/RonchiDlg.h"
#include "support/ScriptedUiServices.h"

namespace {

TEST(RonchiDlg, OpensFromTheSettingsAndStoresIntoThemOnOk)
{
    Cfg.D1 = 150;
    Cfg.F1 = 900;
    Cfg.dL = 12;
    Cfg.RonchiSrc = 0;
    Cfg.RonchiSrcPalette = 4;
    Cfg.RonchiGridDir = 0;
    Globals.RonchiTitle = "Mine";
    TRonchiDlg d;
    d.Open();
    EXPECT_EQ(d.EdTitle, "Mine");
    EXPECT_EQ(d.EddL, 12);
    EXPECT_EQ(d.ComboSP, 4);
    EXPECT_EQ(d.ComboRG, 0);
    EXPECT_EQ(d.EdSrcZ, 1800);  // a fixed source at the centre of curvature
    d.EddL = 25;
    d.EddF = -0.5;
    d.ComboRM = 1;
    d.ComboST = 1;
    d.EdTitle = "Yours";
    d.Accept();
    EXPECT_EQ(Cfg.dL, 25);
    EXPECT_EQ(Cfg.dF, -0.5f);
    EXPECT_EQ(Cfg.RonchiMode, 1);
    EXPECT_EQ(Cfg.RonchiSrc, 1);
    EXPECT_EQ(Globals.RonchiTitle, "Yours");
    EXPECT_EQ(Globals.FoucaultTitle, "Mirror has no Title");  // each test its own title
}

TEST(RonchiDlg, RestoreGivesTheDefaults)
{
    TRonchiDlg d;
    d.Open();
    d.EddL = 40;
    d.EdD1 = 1;
    d.Restore();
    EXPECT_EQ(d.EdTitle, "Mirror has not title");
    EXPECT_EQ(d.EdD1, 200);
    EXPECT_EQ(d.EdE1, 1);
    EXPECT_EQ(d.EddL, 10);
    EXPECT_EQ(d.EddFmax, 3);
    EXPECT_EQ(d.ComboSP, 3);
    EXPECT_EQ(d.ComboST, 1);
    EXPECT_EQ(d.ComboRM, 0);
    EXPECT_EQ(d.ComboRG, 1);
}

TEST(RonchiDlg, SaveAndLoadKeepTheRecordButNotTheEccentricity)
{
    Cfg.ConfigPath = GetProgramFolder();  // the test's own folder
    TRonchiDlg d;
    d.Open();
    d.EdTitle = "Saved";
    d.EdD1 = 300;
    d.EddL = 33;
    d.EdCO = 12;
    d.ComboRG = 0;
    d.Save();
    EXPECT_TRUE(d.BtLoadEnabled);
    SettingsRecs.Telescope.Ronchigram.EddL = 1;
    TRonchiDlg again;
    again.Open();
    again.EdE1 = 0.25;
    again.Load();
    EXPECT_EQ(again.EdTitle, "Saved");
    EXPECT_EQ(again.EdD1, 300);
    EXPECT_EQ(again.EddL, 33);
    EXPECT_EQ(again.EdCO, 12);
    EXPECT_EQ(again.ComboRG, 0);
    EXPECT_EQ(again.EdE1, 0.25);  // Load leaves the edit
}

}  // namespace
