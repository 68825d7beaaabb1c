// The animation settings dialog on plain values: the destination rule and
// what OK stores.
#include <gtest/gtest.h>

#include "analysis/frame/AnimFocusDialog.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

// Exercises the dialog logic without a form. AnimFocusSettingsToControls fills a
// TAnimFocusControls from Globals and Cfg, ApplyDestinationRule adjusts that value in place, and
// AnimFocusControlsToSettings writes it back. Between these calls the tests set fields as a user
// would, then check the controls or the global settings.
TEST(AnimFocusDialog, TheDestinationDecidesNameTypeAndDelay)
{
    Globals.AnimName = "Animate Detail SD COOKE";
    struct TCase {
        int Dest;
        bool Name, Type, Delay;
        TEditLook NameLook, TypeLook, DelayLook;
        const char* NameText;
    };
    using L = TEditLook;
    const TCase cases[] = {
        {0, false, false, false, L::ButtonFace, L::ButtonFace, L::ButtonFace, ""},
        {1, true, true, false, L::Window, L::Window, L::ButtonFace, "Animate Detail SD COOKE"},
        {2, true, false, true, L::Window, L::ButtonFace, L::Window, "Animate Detail SD COOKE"},
    };
    for (const TCase& c : cases) {
        TAnimFocusControls k = AnimFocusSettingsToControls();
        k.EdName = "typed";
        k.ComboDest = c.Dest;
        ApplyDestinationRule(k);
        EXPECT_EQ(k.NameEnabled, c.Name) << c.Dest;
        EXPECT_EQ(k.TypeEnabled, c.Type) << c.Dest;
        EXPECT_EQ(k.DelayEnabled, c.Delay) << c.Dest;
        EXPECT_EQ(k.NameLook, c.NameLook) << c.Dest;
        EXPECT_EQ(k.TypeLook, c.TypeLook) << c.Dest;
        EXPECT_EQ(k.DelayLook, c.DelayLook) << c.Dest;
        // Destination 0 wipes the typed name, while 1 and 2 leave it alone.
        EXPECT_EQ(k.EdName, c.Dest == 0 ? "" : "typed") << c.Dest;
        // With the name emptied, a second pass refills it from Globals.AnimName for 1 and 2; for 0
        // it stays empty.
        k.EdName.clear();
        ApplyDestinationRule(k);
        EXPECT_EQ(k.EdName, c.NameText) << c.Dest;
    }
}

TEST(AnimFocusDialog, OkStoresEveryControlAndTheSequenceSwitch)
{
    TAnimFocusControls k = AnimFocusSettingsToControls();
    EXPECT_FLOAT_EQ(static_cast<float>(k.EddFmax), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(k.EddFi), 0.1f);
    EXPECT_EQ(k.ComboType, 5);
    k.ComboDest = 2;
    k.EddFmax = 0.35;
    k.EddFi = 0.05;
    // The store cuts 20000 down to 10000, the value expected in Cfg.Pause below.
    k.EdPause = 20000;  // beyond the spin edit
    k.EdAnimDelay = 120;
    k.EdName = "Spots";
    k.CbAnimBack = true;
    AnimFocusControlsToSettings(k);
    EXPECT_EQ(Globals.AnimDest, 2);
    EXPECT_TRUE(Cfg.VSaveSequence);
    EXPECT_EQ(Globals.AnimFocusRange, 0.35f);
    EXPECT_EQ(Globals.AnimFocusStep, 0.05f);
    EXPECT_EQ(Cfg.Pause, 10000);
    EXPECT_EQ(Globals.AnimDelay, 120);
    EXPECT_EQ(Globals.AnimName, "Spots");
    EXPECT_TRUE(Cfg.AnimateBack);
    // The sequence switch follows the destination on every store, so going from 2 back to 0 must
    // clear it again.
    k.ComboDest = 0;
    AnimFocusControlsToSettings(k);
    EXPECT_FALSE(Cfg.VSaveSequence);
}

TEST(AnimFocusDialog, BrowseTakesTheBaseNameOfThePicture)
{
    TAnimFocusControls k;
    // Folder and extension go, but the blank inside the name stays.
    TakeBrowsedName(k, "/home/u/Images/Spots run.gif");
    EXPECT_EQ(k.EdName, "Spots run");
}

}  // namespace
