/*
 * Checks the 2D layout settings as they pass between three forms: the live values in Globals and
 * Cfg, the dialog's controls, and the record kept in the settings file. Surfaces are numbers from
 * 1 in the live values and the record's first-surface field, but list positions from 0 in the
 * controls, so each passage has to shift them by one. The tests also pin the byte places of the
 * record in the file and the limits put on values that do not suit the design.
 */
#include "analysis/layout/Opt2DLayoutSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "support/TestData.h"

namespace {

constexpr int Surfaces = 8;  // the Cooke triplet: the lists hold surfaces 1 .. 7

TEST(Opt2DLayoutSettings, OpeningShowsTheSettingsAndOkStoresThem)
{
    Globals.FirstSurface = 2;
    Globals.LastSurface = 0;  // none yet: the image surface
    Cfg.Nr = 12;
    Cfg.OZScale = 0.5f;
    Cfg.OL2DColorBy = 1;
    Cfg.ShowMCRays = true;
    TOpt2DLayoutControls c;
    Opt2DLayoutSettingsToControls(c, Surfaces);
    // Surface 2 stands at position 1. The unset last surface becomes surface 7, which is position
    // 6.
    EXPECT_EQ(c.ComboFs, 1);
    EXPECT_EQ(c.ComboLs, 6);
    EXPECT_EQ(c.EdNr, 12);
    EXPECT_EQ(c.EdScale, 0.5);
    EXPECT_EQ(c.ComboColorBy, 1);
    EXPECT_TRUE(c.CbShowMCRays);

    c.ComboFs = 0;
    c.ComboLs = 5;
    c.CbShowElements = false;
    Opt2DLayoutControlsToSettings(c);
    // Position 0 goes back to surface 1, and position 5 to surface 6.
    EXPECT_EQ(Globals.FirstSurface, 1);
    EXPECT_EQ(Globals.LastSurface, 6);
    EXPECT_FALSE(Cfg.ShowElements);
}

TEST(Opt2DLayoutSettings, RecordHoldsSurfacesAsNumbersAndListsAsPositions)
{
    TOpt2DLayoutControls c;
    c.EdNr = 7;
    c.ComboFs = 2;
    c.ComboLs = 6;
    // 0.75 has an exact float form, so the plain comparison with 0.75f below holds.
    c.EdYStrech = 0.75;
    c.EdScale = 2;
    c.ComboWL = 3;
    c.ComboFLD = 1;
    c.CbSolidLens = false;
    // A reference to the global record, since saving and loading take only the file name and work
    // on that global.
    TOpt2DLayoutRec& r = SettingsRecs.Analysis.Opt2DLayout;
    Opt2DLayoutControlsToRecord(c, r);
    r.Valid = 1;
    const std::string file = MakeTempFolder() + "cooke.CFG";
    ASSERT_TRUE(SaveAnalysisSettings(file));

    // The block before the 3D layout's, at the end of the file.
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(bytes.size(), AnalysisSettingsFileSize);
    // The last 56 bytes belong to the 3D layout and the 44 before them to this record, so it
    // starts 100 bytes before the end.
    const char* block = bytes.data() + AnalysisSettingsFileSize - 56 - 44;
    int32_t first = 0;
    float stretch = 0;
    // Copied out byte by byte, as a place in a char buffer need not be aligned for an int or a
    // float.
    std::memcpy(&first, block + 4, 4);
    std::memcpy(&stretch, block + 12, 4);
    // Position 2 of the list is stored as surface number 3.
    EXPECT_EQ(first, 3);
    EXPECT_EQ(stretch, 0.75f);
    EXPECT_EQ(block[39], 0);  // Fill Lens
    EXPECT_EQ(block[40], 1);  // valid

    // Emptied first, so that the values checked below can only come from the file.
    r = {};
    ASSERT_TRUE(LoadAnalysisSettings(file));
    TOpt2DLayoutControls back;
    Opt2DLayoutRecordToControls(r, back, Surfaces);
    EXPECT_EQ(back.EdNr, 7);
    EXPECT_EQ(back.ComboFs, 2);
    EXPECT_EQ(back.ComboLs, 6);
    EXPECT_EQ(back.ComboWL, 3);
    EXPECT_EQ(back.ComboFLD, 1);
    EXPECT_FALSE(back.CbSolidLens);

    // A record of a longer design: its surfaces are kept within this one's.
    r.ComboLs = 20;
    r.EdNr = 0;
    Opt2DLayoutRecordToControls(r, back, Surfaces);
    EXPECT_EQ(back.ComboLs, 6);
    // A ray number of 0 is raised to 1, the least allowed.
    EXPECT_EQ(back.EdNr, 1);
}

TEST(Opt2DLayoutSettings, RestoreKeepsColorAndElementChoices)
{
    TOpt2DLayoutControls c;
    c.EdNr = 99;
    c.ComboLs = 1;
    c.ComboColorBy = 1;
    c.CbShowElements = false;
    c.CbShowAxis = false;
    RestoreOpt2DLayoutControls(c, Surfaces);
    // The reset values are 10 rays, surfaces 1 to 7, scale 1 and a shown axis; the two choices
    // checked last stay as the user set them.
    EXPECT_EQ(c.EdNr, 10);
    EXPECT_EQ(c.ComboFs, 0);
    EXPECT_EQ(c.ComboLs, 6);  // the image surface
    EXPECT_EQ(c.EdScale, 1);
    EXPECT_TRUE(c.CbShowAxis);
    EXPECT_EQ(c.ComboColorBy, 1);
    EXPECT_FALSE(c.CbShowElements);
}

}  // namespace
