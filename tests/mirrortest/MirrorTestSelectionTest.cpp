// The mirror test tree's clicks, its fast-selection list and Restore.
#include <gtest/gtest.h>

#include "core/CoreGlobals.h"
#include "mirrortest/MirrorTestSelection.h"
#include "support/ScriptedUiServices.h"

namespace {

using TLog = std::vector<std::string>;

using B = TMirrorTreeButton;

// Drives TMirrorTestSelection through button clicks, list choices and Restore, and reads back
// which buttons are enabled or highlighted, the list index and the chosen kind. The kind lives in
// Globals.MirrorTestType and outlasts the selection object, so a test sets it or makes a choice
// before checking it. Message boxes land in the log of the scripted services, which has to be
// reset before the calls whose boxes are compared.
const std::string UnderDevelopmentBox = std::string("MessageBox Info [ Information] ") + MirrorTestUnderDevelopmentText;

TEST(MirrorTestSelection, OpensWithTheBranchesOnlyAndKeepsTheLastKind)
{
    // A value that the constructor must leave alone; it is checked again at the end.
    Globals.MirrorTestType = 7;
    const TMirrorTestSelection s;
    for (const TMirrorTreeButtonDef& def : MirrorTreeButtons()) {
        // A definition without a Branch is itself a branch button. The others are leaves and start
        // disabled.
        EXPECT_EQ(s.Enabled(def.Button), !def.Branch) << def.Name;
        EXPECT_FALSE(s.Highlighted(def.Button)) << def.Name;
    }
    EXPECT_FALSE(s.TestEnabled());
    EXPECT_EQ(s.ListIndex(), -1);
    EXPECT_EQ(Globals.MirrorTestType, 7);
}

TEST(MirrorTestSelection, EveryListItemReachesItsLeafAndKind)
{
    // The rows stand in list order, which is not the order of the kinds: Millies-Lacroix at index
    // 7 is kind 9, Maksutov at index 8 is kind 8. So the kind cannot be computed from the index.
    const struct {
        const char* Item;
        B Leaf, Branch;
        int Kind;
    } rows[] = {
        {"Foucault Simulation", B::Foucault, B::Simulation, 1},
        {"Ronchi Simulation", B::Ronchi, B::Simulation, 2},
        {"Collimation Simulation", B::Collimation, B::Simulation, 3},
        {"Mosby Null Test", B::Mosby, B::NullTest, 4},
        {"Terebizh Null Test", B::Terebizh, B::NullTest, 5},
        {"Texerau Data Reduction", B::Texereau, B::DataReduction, 6},
        {"Sinnott Data Reduction", B::Sinnott, B::DataReduction, 7},
        {"Millies-Lacroix Data Reduction", B::MilliesLacroix, B::DataReduction, 9},
        {"Maksutov Data Reduction", B::Maksutov, B::DataReduction, 8},
    };
    // Stops the test before the loop could index rows of a different length.
    ASSERT_EQ(std::size(rows), MirrorTestListLeaves().size());
    for (int index = 0; index < MirrorTestListCount; ++index) {
        const auto& row = rows[index];
        SCOPED_TRACE(row.Item);
        EXPECT_STREQ(MirrorTreeButtonDef(MirrorTestListLeaves()[static_cast<size_t>(index)]).ListItem, row.Item);
        // A new object for each row, so that no highlight or open branch is left from the row
        // before.
        TMirrorTestSelection s;
        TestUi().Reset();
        s.ListChosen(index);
        EXPECT_EQ(Globals.MirrorTestType, row.Kind);
        EXPECT_EQ(s.ListIndex(), index);
        EXPECT_TRUE(s.TestEnabled());
        EXPECT_TRUE(s.Highlighted(row.Leaf) && s.Highlighted(row.Branch));
        for (const TMirrorTreeButtonDef& def : MirrorTreeButtons()) {
            if (def.Branch) {
                // Choosing a leaf from the list opens its branch as a click would: all leaves of
                // that branch are enabled, those of the others are not.
                EXPECT_EQ(s.Enabled(def.Button), def.Branch == row.Branch) << def.Name;
            }
        }
        // Kinds 3 and 6 are chosen like the rest but also raise a box; for the others the log must
        // stay empty.
        const bool underDevelopment = row.Kind == 3 || row.Kind == 6;
        EXPECT_EQ(TestUi().Calls, underDevelopment ? TLog{UnderDevelopmentBox} : TLog{});
    }
    TMirrorTestSelection s;
    TestUi().Reset();
    // The valid indices are 0 to 8, so 9 is the first one beyond the list.
    s.ListChosen(9);
    EXPECT_EQ(TestUi().Calls, TLog{"MessageBox Info [ Information] This feature is not supported !"});
}

TEST(MirrorTestSelection, BranchesClearTheChoiceAndRestoreKeepsIt)
{
    TMirrorTestSelection s;
    s.Click(B::DataReduction);
    EXPECT_EQ(Globals.MirrorTestType, 0);
    EXPECT_FALSE(s.TestEnabled());
    EXPECT_TRUE(s.Enabled(B::Sinnott) && s.Enabled(B::MilliesLacroix));
    EXPECT_FALSE(s.Enabled(B::Foucault));
    s.Click(B::Sinnott);
    s.Click(B::Maksutov);  // the sibling loses its highlight, stays enabled
    EXPECT_EQ(Globals.MirrorTestType, 8);
    EXPECT_FALSE(s.Highlighted(B::Sinnott));
    EXPECT_TRUE(s.Enabled(B::Sinnott));
    EXPECT_EQ(s.ListIndex(), 8);
    // Another branch: the kind goes to 0, the list to no item.
    s.Click(B::NullTest);
    EXPECT_EQ(Globals.MirrorTestType, 0);
    EXPECT_EQ(s.ListIndex(), -1);
    EXPECT_FALSE(s.Highlighted(B::DataReduction) || s.Highlighted(B::Maksutov));
    EXPECT_FALSE(s.Enabled(B::Maksutov));
    // Restore closes the branches; the kind and "&Test" stay.
    s.Click(B::Terebizh);
    s.Restore();
    EXPECT_EQ(Globals.MirrorTestType, 5);
    EXPECT_TRUE(s.TestEnabled());
    // The list index still follows the kept kind, although no button is highlighted any more.
    EXPECT_EQ(s.ListIndex(), 4);
    for (const TMirrorTreeButtonDef& def : MirrorTreeButtons()) {
        EXPECT_EQ(s.Enabled(def.Button), !def.Branch) << def.Name;
        EXPECT_FALSE(s.Highlighted(def.Button)) << def.Name;
    }
}

}  // namespace
