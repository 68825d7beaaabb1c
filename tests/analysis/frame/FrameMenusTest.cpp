// The frame menus as data: the spot and plotter base menus, the optional
// items, the edits of a window, and the lock set.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/frame/FrameMenus.h"
#include "analysis/frame/WindowDescriptor.h"
#include "base/Exceptions.h"

namespace {

// Checks menus held as flat lists of TFrameMenuItem, in which Parent names the owning item and is
// empty for the menu bar. DescriptorMenu yields the menu of a known window, BuildFrameMenu makes
// one from a base, options and edits, and TFrameMenuState adds a lock set and answers what is
// enabled. Names collects the children of one parent in list order, so the comparisons fix the
// order of entries as well as their presence.
std::vector<std::string> Names(const TFrameMenu& m, const std::string& parent)
{
    std::vector<std::string> names;
    for (const TFrameMenuItem& i : m)
        if (i.Parent == parent) names.push_back(i.Name);
    return names;
}

// The reference points into m, so the menu must outlive it, and the name must be one that the menu
// holds.
const TFrameMenuItem& ItemOf(const TFrameMenu& m, const std::string& name)
{
    const auto it = std::find_if(m.begin(), m.end(), [&](const TFrameMenuItem& i) { return i.Name == name; });
    EXPECT_NE(it, m.end()) << name;
    return *it;
}

TEST(FrameMenus, TheDetailSpotDiagramsMenu)
{
    const TFrameMenu m = DescriptorMenu(WindowDescriptorOf("TFrmDetailSD"));
    EXPECT_EQ(Names(m, ""), (std::vector<std::string>{"MiOptions", "MiTools", "MiUpdate", "MiWindow", "MiZoom"}));
    EXPECT_EQ(Names(m, "MiOptions"),
              (std::vector<std::string>{"MiSettings", "LnOptions", "MiPrint", "MiSaveGraphicAs", "MiClipboard"}));
    EXPECT_EQ(Names(m, "MiTools"),
              (std::vector<std::string>{"MiAnimate", "MiExplorer", "LnTools", "MiKeyControl", "MiKeyPreview"}));
    EXPECT_EQ(Names(m, "MiWindow"), (std::vector<std::string>{"MiShowCursor", "LnWindow1", "MiBlackBkgr", "LnWindow2",
                                                              "MiDuplicate", "LnWindow3", "MiLock", "LnWindow4", "MiSize"}));
    EXPECT_EQ(Names(m, "MiSize"),
              (std::vector<std::string>{"MiDefault", "LnSize", "Mi640x480", "Mi800x600", "Mi1024x768", "Mi1280x1024"}));
    // Captions and hints are compared letter for letter, so a change of wording in the menus has
    // to be made here too.
    const TFrameMenuItem& settings = ItemOf(m, "MiSettings");
    EXPECT_EQ(settings.Caption, "&Settings...");
    EXPECT_EQ(settings.ShortCut, "Ctrl+I");
    EXPECT_EQ(settings.Hint, "Detail Spot Diagram settings dialog");
    EXPECT_EQ(ItemOf(m, "MiSaveGraphicAs").Caption, "&Save Graphic As...");
    EXPECT_EQ(ItemOf(m, "MiLock").Hint, "Dissable window update");
    EXPECT_EQ(ItemOf(m, "MiKeyControl").Hint, "Keyboard contol of some options if checked");
    EXPECT_TRUE(ItemOf(m, "MiKeyControl").Checked);
    EXPECT_TRUE(ItemOf(m, "MiShowCursor").Checked);
    EXPECT_EQ(ItemOf(m, "MiUnzoom").Caption, "&Unzoom");
}

TEST(FrameMenus, ThePlotterBaseMenuWithTextAndAWindowsEdits)
{
    // Adds the three entries from LnOptions2 on to MiOptions. The other options keep their
    // defaults.
    const TMenuOptions options{.TextAndCsv = true};
    // Order matters: SurfVisualItem has to be inserted before the later edit can disable it. Two
    // edits may also address one item, as with the caption and shortcut of MiSettings.
    const TMenuEdit edits[] = {
        {TMenuEdit::TKind::Caption, "MiUpdate", "&Update "},
        {TMenuEdit::TKind::Name, "MiSize", "Size1"},
        {TMenuEdit::TKind::Remove, "MiShowCursor", ""},
        {TMenuEdit::TKind::Caption, "MiSettings", "&Setings..."},
        {TMenuEdit::TKind::ShortCut, "MiSettings", "Ctrl+I"},
        {TMenuEdit::TKind::InsertAfter, "MiKeyPreview", "",
         {"SurfVisualItem", "MiTools", "3D &Visualisation...", "", "", TFrameCommand::Inert, false, true}},
        {TMenuEdit::TKind::Disable, "SurfVisualItem", ""},
        {TMenuEdit::TKind::Inert, "MiDuplicate", ""},
    };
    const TFrameMenu m = BuildFrameMenu(TBaseMenu::Plotter, options, edits);
    EXPECT_EQ(Names(m, "MiOptions"),
              (std::vector<std::string>{"MiSettings", "LnOptions", "MiPrint", "MiClipboard", "MiSaveGraphicAs",
                                        "LnOptions2", "MiShowAsText", "MiExportToExcel"}));
    // The plotter base differs from the spot menu in details: here the A carries the mnemonic, and
    // MiClipboard comes before this item.
    EXPECT_EQ(ItemOf(m, "MiSaveGraphicAs").Caption, "Save Graphic &As...");
    EXPECT_EQ(ItemOf(m, "MiSettings").Caption, "&Setings...");
    EXPECT_EQ(ItemOf(m, "MiSettings").ShortCut, "Ctrl+I");
    EXPECT_EQ(ItemOf(m, "MiUpdate").Caption, "&Update ");
    EXPECT_EQ(ItemOf(m, "MiUnzoom").Caption, "Unzoom");
    EXPECT_EQ(ItemOf(m, "MiShowAsText").ShortCut, "Ctrl+T");
    EXPECT_EQ(ItemOf(m, "MiExportToExcel").Caption, "Export to MS &Excel...");
    EXPECT_EQ(Names(m, "MiTools"), (std::vector<std::string>{"MiKeyControl", "MiKeyPreview", "SurfVisualItem"}));
    // Renaming an item must also update the Parent of its children: all six now hang under Size1
    // and none under MiSize.
    EXPECT_EQ(Names(m, "Size1").size(), 6u);
    EXPECT_TRUE(Names(m, "MiSize").empty());
    // Removing MiShowCursor takes out that item alone, so the entry that followed it now comes
    // first.
    EXPECT_EQ(Names(m, "MiWindow").front(), "LnWindow1");
    // An inert item stays in the menu and only loses its command.
    EXPECT_EQ(ItemOf(m, "MiDuplicate").Command, TFrameCommand::Inert);
    EXPECT_FALSE(ItemOf(m, "SurfVisualItem").Enabled);
    // An edit that names an absent item throws instead of being skipped. MiNone belongs to the
    // ruler menu, which these options leave out.
    EXPECT_THROW(BuildFrameMenu(TBaseMenu::Plotter, options, std::vector<TMenuEdit>{{TMenuEdit::TKind::Remove, "MiNone", ""}}),
                 Exception);
}

TEST(FrameMenus, LockDisablesItsSetWithAllUnderItAndUnlockGivesTheDesignBack)
{
    // The final false builds this item disabled, unlike in the test above, where an edit does it.
    const TMenuEdit edits[] = {
        {TMenuEdit::TKind::InsertAfter, "MiKeyPreview", "",
         {"SurfVisualItem", "MiTools", "3D &Visualisation...", "", "", TFrameCommand::Inert, false, false}},
    };
    for (const bool keepZoom : {false, true}) {
        TFrameMenuState s(BuildFrameMenu(TBaseMenu::Plotter, {}, edits), keepZoom ? LockSetKeepingZoom() : StandardLockSet());
        s.SetLocked(true);
        for (const char* off : {"MiSettings", "MiPrint", "MiKeyControl", "MiUpdate", "MiBlackBkgr", "MiDuplicate"})
            EXPECT_FALSE(s.Enabled(off)) << off;
        // The one difference checked between the two lock sets: zooming out stays possible under
        // lock only with the keeping set.
        EXPECT_EQ(s.Enabled("MiZoomOut"), keepZoom);
        // MiLock has to stay enabled, or the menu would offer no way to unlock. MiWindow is
        // therefore not locked as a whole; MiBlackBkgr and MiDuplicate under it are locked
        // individually.
        for (const char* on : {"MiShowCursor", "MiLock", "Mi640x480"}) EXPECT_TRUE(s.Enabled(on)) << on;
        // Unlocking brings back the designed state of each item rather than enabling everything,
        // which SurfVisualItem shows below.
        s.SetLocked(false);
        EXPECT_TRUE(s.Enabled("MiSettings"));
        EXPECT_TRUE(s.Enabled("MiZoomOut"));
        EXPECT_FALSE(s.Enabled("SurfVisualItem"));  // disabled as designed
    }
}

TEST(FrameMenus, TheRayPatternWindowsMenu)
{
    const TFrameMenu m = DescriptorMenu(WindowDescriptorOf("TFrmRayDistr"));
    EXPECT_EQ(Names(m, ""), (std::vector<std::string>{"MiOptions", "MiWindow", "MiRuler"}));
    EXPECT_EQ(Names(m, "MiOptions"), (std::vector<std::string>{"MiSettings", "LnOptions1", "MiPrint", "MiClipboard",
                                                               "MiSaveAs", "LnOptions2", "MiClose"}));
    EXPECT_EQ(Names(m, "MiRuler"), (std::vector<std::string>{"MiNone", "MiVertLine", "MiHorzLine", "MiBothHV"}));
    EXPECT_EQ(ItemOf(m, "MiSettings").ShortCut, "Ctrl+S");
    EXPECT_EQ(ItemOf(m, "MiBothHV").Hint, "Show ruler as cros");
    // The ruler starts switched off.
    EXPECT_TRUE(ItemOf(m, "MiNone").Checked);
}

}  // namespace
