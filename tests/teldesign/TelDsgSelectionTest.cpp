// The telescope tree's clicks, its fast-selection list and the schema
// pictures' names and messages.
#include <gtest/gtest.h>

#include "core/CoreGlobals.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/OptSchema.h"
#include "teldesign/TelDsgSelection.h"

namespace {

using B = TTreeButton;

TEST(TelDsgSelection, OpensWithOnlyTheRootsEnabledWhateverTheCode)
{
    // A code left over from an earlier design is put in place before the selection is constructed.
    // The construction must not derive any state from it, so the checks below expect the same
    // result as for an unset code.
    Globals.TelDsgType = 14;
    const TTelDsgSelection s;
    for (const TTreeButtonDef& def : TreeButtons()) {
        // A button without a parent is a root of the tree, so the expected state is read from the
        // definition table instead of being listed by hand.
        EXPECT_EQ(s.Enabled(def.Button), !def.Parent) << def.Name;
        EXPECT_FALSE(s.Highlighted(def.Button)) << def.Name;
    }
    EXPECT_FALSE(s.DesignEnabled());
    EXPECT_FALSE(s.LayoutEnabled());
    EXPECT_EQ(s.ListIndex(), -1);
}

TEST(TelDsgSelection, EveryListItemReachesItsCode)
{
    // Items do not follow the codes in order: items 5, 6 and 7 give codes 7, 8 and 6. Design and
    // Layout are separate columns because codes 7, 8 and 19 allow the first without the second.
    const struct {
        int Item, Code;
        bool Design, Layout;
    } rows[] = {{0, 1, true, true},    {1, 2, true, true},    {2, 3, true, true},    {3, 4, true, true},
                {4, 5, true, true},    {5, 7, true, false},   {6, 8, true, false},   {7, 6, true, true},
                {8, 11, true, true},   {9, 9, true, true},    {10, 10, true, true},  {11, 14, true, true},
                {12, 12, true, true},  {13, 13, true, true},  {14, 15, true, true},  {15, 16, true, true},
                {16, 17, true, true},  {17, 18, false, false}, {18, 19, true, false}};
    for (const auto& row : rows) {
        TTelDsgSelection s;
        // The recorded calls are cleared for each row, so the count below belongs to this one
        // choice.
        TestUi().Reset();
        s.ListChosen(row.Item);
        EXPECT_EQ(Globals.TelDsgType, row.Code) << FastSelectionItems[row.Item];
        EXPECT_EQ(s.DesignEnabled(), row.Design) << FastSelectionItems[row.Item];
        EXPECT_EQ(s.LayoutEnabled(), row.Layout) << FastSelectionItems[row.Item];
        EXPECT_EQ(s.ListIndex(), row.Item);
        // Being under development does not settle the two buttons: codes 7 and 8 show the message
        // and still enable the design, while code 18 shows it and enables neither.
        const bool underDevelopment = row.Code == 7 || row.Code == 8 || row.Code == 18;
        EXPECT_EQ(TestUi().Calls.size(), underDevelopment ? 1u : 0u) << FastSelectionItems[row.Item];
    }
}

TEST(TelDsgSelection, TheEdgeCasesOfTheTree)
{
    // One selection is carried through the whole test, so each step starts from the state the step
    // before left and the order matters.
    TTelDsgSelection s;
    // Herschelian from the list: code 18 though its button stays disabled.
    s.ListChosen(17);
    EXPECT_EQ(Globals.TelDsgType, 18);
    EXPECT_FALSE(s.Enabled(B::Herschelian));
    EXPECT_FALSE(s.Enabled(B::StevickPaul));  // TCT itself was not clicked
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox Info [ Information] This feature is under development!");
    // Cassegrain, then One Mirror: the code goes to 0, "&Design" stays on.
    s.ListChosen(1);
    EXPECT_TRUE(s.Highlighted(B::Cassegrain) && s.Highlighted(B::Classical) && s.Highlighted(B::Reflecting));
    // Clicking a branch gives up the leaf chosen under another branch: its highlight and list item
    // go, and the buttons of the new branch become available instead.
    s.Click(B::OneMirror);
    EXPECT_EQ(Globals.TelDsgType, 0);
    EXPECT_TRUE(s.DesignEnabled());
    EXPECT_EQ(s.ListIndex(), -1);
    EXPECT_FALSE(s.Highlighted(B::Cassegrain));
    EXPECT_FALSE(s.Enabled(B::Cassegrain));
    EXPECT_TRUE(s.Enabled(B::Newtonian));
    // TCT enables only the Stevick-Paul.
    s.Click(B::TCT);
    EXPECT_TRUE(s.Enabled(B::StevickPaul));
    EXPECT_FALSE(s.Enabled(B::KutterYolo));
    // Doublet: "&Design" and "&Layout" off, the code kept.
    s.ListChosen(16);  // Triplet
    // The code 17 and list item 16 come from the Triplet chosen just before. This click removes
    // its highlight but writes neither of them.
    s.Click(B::Doublet);
    EXPECT_EQ(Globals.TelDsgType, 17);
    EXPECT_FALSE(s.DesignEnabled());
    EXPECT_FALSE(s.Highlighted(B::Triplet));
    EXPECT_EQ(s.ListIndex(), 16);
    // Restore keeps the code, the list and the buttons.
    s.ListChosen(14);
    // The tree itself does go back to its opening state, so Doublet is disabled and Fraunhofer
    // loses its highlight although code 15 stays chosen.
    s.Restore();
    EXPECT_EQ(Globals.TelDsgType, 15);
    EXPECT_TRUE(s.DesignEnabled());
    EXPECT_EQ(s.ListIndex(), 14);
    EXPECT_FALSE(s.Enabled(B::Doublet));
    EXPECT_FALSE(s.Highlighted(B::Fraunhofer));
    // Kutter-Yolo leaves the list as it was.
    s.Click(B::KutterYolo);
    // Code 20 has no entry in the fast-selection table above, which ends at code 19, so there is
    // no item the list could move to.
    EXPECT_EQ(Globals.TelDsgType, 20);
    EXPECT_EQ(s.ListIndex(), 14);
}

TEST(OptSchema, PictureNamesAndMessages)
{
    // The file name is a stem, a digit for the view and PRN for a white background: code 1,
    // Nomenclature, white gives NEWTON, 2 and PRN. The ray trace has digit 1, the light shields 3.
    const struct {
        int Code;
        TSchemaView View;
        bool White;
        const char* File;
        const char* Message;
    } rows[] = {
        {1, TSchemaView::RayTrace, false, "NEWTON1.GIF", "Newtonian raytrace Gif file not found!"},
        {1, TSchemaView::Nomenclature, true, "NEWTON2PRN.GIF", "Newtonian nomenclature Gif file not found!"},
        {5, TSchemaView::LightShields, false, "CASSEGR3.GIF", "Cassegrain light shields Gif file not found!"},
        {2, TSchemaView::LightShields, true, "CASSEGR3PRN.GIF", "Cassegrain light shields Gif file not found!"},
        {3, TSchemaView::RayTrace, false, "GREGORY1.GIF", "Gregorian raytrace Gif file not found!"},
        {15, TSchemaView::Nomenclature, false, "FRAUNHOFERDBL2.GIF", "Fraunhover doublet nomenclature Gif file not found!"},
        {17, TSchemaView::RayTrace, true, "TRIPLET1PRN.GIF", "Broken Triplet raytrace Gif file not found!"},
        {13, TSchemaView::Nomenclature, false, "HOUGHTONCASS2.GIF", "Houghton Cassegrain nomenclature Gif file not found!"},
    };
    for (const auto& row : rows) {
        const std::optional<TSchemaPicture> p = SchemaPicture(row.Code, row.View, row.White);
        // An assertion, because the next lines dereference the optional.
        ASSERT_TRUE(p) << row.File;
        EXPECT_EQ(p->FileName, row.File);
        EXPECT_EQ(p->MissingMessage, row.Message);
    }
    for (int code : {0, 7, 8, 18, 19, 20}) EXPECT_FALSE(SchemaPicture(code, TSchemaView::RayTrace, false)) << code;
    // Codes 1 and 3 do have pictures for other views, so an empty result here depends on the pair
    // of code and view.
    EXPECT_FALSE(SchemaPicture(1, TSchemaView::LightShields, false));
    EXPECT_FALSE(SchemaPicture(3, TSchemaView::LightShields, false));
    for (int code : {2, 4, 5, 6}) EXPECT_TRUE(HasLightShields(code));
    EXPECT_FALSE(HasLightShields(3));
}

}  // namespace
