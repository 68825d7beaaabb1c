// The Mosby and Terebizh settings dialogs on plain values: opening from the
// settings (Show Grid Size unchecked), OK into them, Assign Design Title,
// Restore (the Terebizh dialog keeps the title), and Save and Load of their
// records in the telescope settings file (the numbers and check boxes;
// the titles stay in memory), Show Grid Size with them.
#include <gtest/gtest.h>

#include "base/ProgramFolder.h"
#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/NullTestDlgs.h"
#include "optics/DesignFixtures.h"
#include "support/ScriptedUiServices.h"

namespace {

// Each test fills the global Cfg and Globals, opens a dialog object and reads its edits and check
// boxes as plain fields. Open copies the settings into the fields, and the tests look for changes
// in the settings after Accept. Save and Load go through a file instead, shared by both dialogs.
// As the settings are global, a test sets the ones it checks before Open.
TEST(NullTestDlgs, TheMosbyDialogOpensFromTheSettingsAndStoresIntoThemOnOk)
{
    Cfg.D1 = 200;
    Cfg.F1 = 900;
    Cfg.E1 = 0.8f;
    Cfg.dFm = 12;
    Cfg.dEm = 30;
    Cfg.Lm = 11;
    Cfg.AssignTitle = false;
    Globals.MosbyTitle = "Mine";
    TMosbyDlg d;
    d.Open();
    EXPECT_EQ(d.EdTitle, "Mine");
    EXPECT_EQ(d.EdD1, 200);
    EXPECT_EQ(d.EdF1, 900);
    // 0.8 has no exact binary form, so this comparison allows a rounding difference; the whole
    // numbers around it are exact.
    EXPECT_FLOAT_EQ(d.EdE1, 0.8f);
    EXPECT_EQ(d.EddFm, 12);
    EXPECT_EQ(d.EddEm, 30);
    EXPECT_EQ(d.EdLm, 11);
    EXPECT_FALSE(d.CbShowSize);
    d.EdTitle = "Yours";
    d.EdD1 = 250;
    d.EddFm = 14.5;
    d.EddEm = 20;
    d.EdLm = 7;
    d.CbShowSize = true;
    // Ticked without CbTitleClick, so the typed title is not replaced and Accept stores both.
    d.CbTitle = true;
    d.Accept();
    EXPECT_EQ(Globals.MosbyTitle, "Yours");
    EXPECT_EQ(Cfg.D1, 250);
    EXPECT_EQ(Cfg.dFm, 14.5f);
    EXPECT_EQ(Cfg.dEm, 20);
    EXPECT_EQ(Cfg.Lm, 7);
    EXPECT_TRUE(Cfg.AssignTitle);
}

TEST(NullTestDlgs, TheTerebizhDialogOpensFromTheSettingsAndStoresIntoThemOnOk)
{
    Cfg.D1 = 120;
    Cfg.dFt = 18;
    Globals.TerebizhTitle = "Target";
    TTerebizhDlg d;
    d.Open();
    EXPECT_EQ(d.EdTitle, "Target");
    EXPECT_EQ(d.EdD1, 120);
    EXPECT_EQ(d.EddFt, 18);
    d.EddFt = 22.5;
    // Zero is a valid entry: it must reach Cfg.E1 as it is, not be taken for an empty edit.
    d.EdE1 = 0;
    d.EdTitle = "Other";
    d.Accept();
    EXPECT_EQ(Cfg.dFt, 22.5f);
    EXPECT_EQ(Cfg.E1, 0);
    EXPECT_EQ(Globals.TerebizhTitle, "Other");
    // Each dialog has its own title, while D1 and E1 are the same settings in both. This also
    // needs globals that start fresh, since the test above stores "Yours" here.
    EXPECT_EQ(Globals.MosbyTitle, "Mirror has no Title");
}

TEST(NullTestDlgs, AssignDesignTitleShowsTheDesignsTitleOrThePictures)
{
    std::unique_ptr<TDsgDataObj> design = MirrorDesign(2000, 0, 1000, 100);
    design->Title = "The design";
    CurrentDesignScope scope{*design};
    Globals.TerebizhTitle = "Own";
    TTerebizhDlg d;
    d.Open();
    d.CbTitle = true;
    d.CbTitleClick();
    EXPECT_EQ(d.EdTitle, "The design");
    d.CbTitle = false;
    d.CbTitleClick();
    // Nothing was accepted, so Globals still holds "Own" to go back to.
    EXPECT_EQ(d.EdTitle, "Own");
}

TEST(NullTestDlgs, RestoreGivesTheDefaultsAndTheTerebizhDialogKeepsItsTitle)
{
    TMosbyDlg m;
    m.Open();
    m.EdTitle = "Mine";
    m.CbShowSize = m.CbTitle = true;
    m.Restore();
    EXPECT_EQ(m.EdTitle, "Mirror has not title");
    EXPECT_EQ(m.EdD1, 150);
    EXPECT_EQ(m.EdF1, 500);
    EXPECT_EQ(m.EdE1, 1);
    EXPECT_EQ(m.EddFm, 15);
    EXPECT_EQ(m.EddEm, 25);
    EXPECT_EQ(m.EdLm, 9);
    EXPECT_FALSE(m.CbShowSize || m.CbTitle);
    TTerebizhDlg t;
    t.Open();
    t.EdTitle = "Mine";
    t.EddFt = 3;
    t.CbShowSize = true;
    t.Restore();
    EXPECT_EQ(t.EdTitle, "Mine");
    EXPECT_EQ(t.EddFt, 25);
    EXPECT_EQ(t.EdD1, 150);
    EXPECT_FALSE(t.CbShowSize);
}

TEST(NullTestDlgs, SaveAndLoadKeepBothRecordsWithShowGridSize)
{
    Cfg.ConfigPath = GetProgramFolder();  // the test's own folder
    TMosbyDlg m;
    m.Open();
    // Load is off until a file exists, so the folder must hold no telescope settings at the start.
    EXPECT_FALSE(m.BtLoadEnabled);
    m.EdTitle = "Saved";
    m.EdD1 = 300;
    m.EddEm = 31;
    m.EdLm = 13;
    m.CbShowSize = true;
    m.Save();
    EXPECT_TRUE(m.BtLoadEnabled);
    TTerebizhDlg t;
    t.Open();
    EXPECT_TRUE(t.BtLoadEnabled);
    t.EdE1 = 0.25;
    t.EddFt = 19;
    t.Save();  // reads the file first: the Mosby record stays
    // Empties the records in memory, so that the values checked below can come only from the file.
    SettingsRecs.Telescope.MosbyNull = {};
    SettingsRecs.Telescope.TerebizhNull = {};

    TMosbyDlg m2;
    m2.Open();
    m2.Load();
    EXPECT_EQ(m2.EdD1, 300);
    EXPECT_EQ(m2.EddEm, 31);
    EXPECT_EQ(m2.EdLm, 13);
    EXPECT_TRUE(m2.CbShowSize);
    TTerebizhDlg t2;
    t2.Open();
    t2.Load();
    EXPECT_EQ(t2.EdE1, 0.25);
    EXPECT_EQ(t2.EddFt, 19);
    // The Mosby record was saved with its box ticked; this one stays off, so the flags are kept
    // apart.
    EXPECT_FALSE(t2.CbShowSize);
    m2.Accept();
    EXPECT_EQ(Cfg.Lm, 13);
    EXPECT_EQ(Cfg.dEm, 31);
}

}  // namespace
