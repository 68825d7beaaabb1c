/*
 * Takes the 3D layout dialog's control values through their conversions: into the globals Cfg and
 * Globals plus an options object, into a record, and back into controls. What is stored can differ
 * from what was entered, because values are limited or wrapped on the way. Cfg and Globals are
 * shared by the whole process and are not put back here, so each test first sets the values it
 * compares.
 */
#include "analysis/layout/Opt3DLayoutSettings.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

TEST(Opt3DLayoutSettings, AngularAndRadialSegmentsAreKeptWithinTheMeshStore)
{
    // Entry and stored value side by side: 100 by 40 is cut to 72 by 32, 0 is raised to 1, and
    // blanks around 48 are accepted.
    struct Case {
        const char* ns;
        int nz;
        int32_t storedNs, storedNz;
    } const cases[] = {{"36", 10, 36, 10}, {"100", 40, 72, 32}, {" 48 ", 32, 48, 32}, {"0", 3, 1, 3}};
    for (const Case& c : cases) {
        TOpt3DLayoutControls controls;
        controls.ComboNs = c.ns;
        controls.EdNz = c.nz;
        TLayout3DOptions o;
        Opt3DLayoutControlsToSettings(controls, o);
        EXPECT_EQ(Cfg.Ns, c.storedNs) << c.ns;
        EXPECT_EQ(Cfg.Nz, c.storedNz) << c.nz;
    }
    // Out of range in the configuration file: the dialog shows what the drawing uses.
    Cfg.Ns = 500;
    Cfg.Nz = 99;
    TOpt3DLayoutControls shown;
    Opt3DLayoutSettingsToControls(shown, TLayout3DOptions{}, 8);
    EXPECT_EQ(shown.ComboNs, "72");
    EXPECT_EQ(shown.EdNz, 32);
}

TEST(Opt3DLayoutSettings, AnAngularSegmentThatIsNoNumberChangesNothing)
{
    // Known start values, different from the valid 20 and 45 entered below, so a store made before
    // the text fails to convert would show.
    Cfg.Nr = 10;
    Cfg.Fiy = 0;
    TOpt3DLayoutControls c;
    c.EdNr = 20;
    c.EdFiy = 45;
    c.ComboNs = "3x";
    TLayout3DOptions o;
    EXPECT_THROW(Opt3DLayoutControlsToSettings(c, o), EConvertError);
    EXPECT_EQ(Cfg.Nr, 10);
    EXPECT_EQ(Cfg.Fiy, 0);
}

TEST(Opt3DLayoutSettings, OkStoresEveryControl)
{
    TOpt3DLayoutControls c;
    c.EdNr = 12;
    c.EdFs = 2;
    c.EdLs = 6;
    c.EdFiy = 370;  // kept within 0 .. 360
    c.ComboRayFan = 3;
    c.ComboDrawSection = 0;
    c.ComboOptLayout = 2;
    c.CbShowLens = false;
    TLayout3DOptions o;
    Opt3DLayoutControlsToSettings(c, o);
    EXPECT_EQ(Cfg.Nr, 12);
    EXPECT_EQ(Globals.FirstSurface, 2);
    EXPECT_EQ(Globals.LastSurface, 6);
    // The angle wraps by a full turn, 370 - 360 = 10, rather than stopping at 360.
    EXPECT_EQ(Cfg.Fiy, 10);
    EXPECT_EQ(o.O3DRayFan, 3);
    EXPECT_EQ(o.O3DDrawSection, 0);
    EXPECT_EQ(Cfg.OptLayout3D, 2);
    EXPECT_FALSE(Cfg.ShowLens);

    TOpt3DLayoutControls back;
    Opt3DLayoutSettingsToControls(back, o, 8);
    EXPECT_EQ(back.EdFs, 2);
    EXPECT_EQ(back.ComboRayFan, 3);
    EXPECT_EQ(back.EdFiy, 10);
}

TEST(Opt3DLayoutSettings, RecordAndRestore)
{
    TOpt3DLayoutControls c;
    c.EdNr = 7;
    c.EdFs = 3;
    c.EdLs = 7;
    c.EdOYScale = 0.25;
    c.ComboOptLayout = 1;
    c.ComboWL = 2;
    c.ComboFLD = 3;
    c.CbShowScale = false;
    TOpt3DLayoutRec r;
    Opt3DLayoutControlsToRecord(c, r);
    TOpt3DLayoutControls back;
    // The last surface, 7, is limited to the count of 5, while the first, 3, still fits and stays.
    Opt3DLayoutRecordToControls(r, back, 5);  // a design of fewer surfaces
    EXPECT_EQ(back.EdNr, 7);
    EXPECT_EQ(back.EdFs, 3);
    EXPECT_EQ(back.EdLs, 5);
    EXPECT_EQ(back.EdOYScale, 0.25);
    EXPECT_EQ(back.ComboOptLayout, 1);
    EXPECT_EQ(back.ComboWL, 2);
    EXPECT_EQ(back.ComboFLD, 3);
    EXPECT_FALSE(back.CbShowScale);

    // Works on the controls just filled, so the earlier values must be overwritten; the last
    // surface now follows the count of 7.
    RestoreOpt3DLayoutControls(back, 7);
    EXPECT_EQ(back.EdNr, 10);
    EXPECT_EQ(back.EdLs, 7);
    EXPECT_EQ(back.ComboNs, "6");
    EXPECT_EQ(back.EdOYScale, 0.5);
    EXPECT_EQ(back.ComboOptLayout, 0);
    EXPECT_TRUE(back.CbShowScale);
}

}  // namespace
