/*
 * Checks the helpers that enable, check and tidy a menu tree, on a small Edit menu built from a
 * table. The fixture adds that menu to bar_ and keeps its action in edit_, the root from which the
 * helpers start, while other items are found by object name. The last argument of a helper sets
 * its depth: false stops at the direct children, true goes on into the Layout submenu.
 */
#include "app/forms/ui/MenuUtils.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/forms/ui/MenuTable.h"

namespace {

// Edit > (Copy, -, Layout > (2D, 3D))
class MenuUtils : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both levels have a separator with a hint, so that a test can tell clearing one level
        // from clearing the whole tree.
        edit_ = AddMenuItem(&bar_, SubMenuDef("MiEdit", "&Edit",
                                               {{"MiCopy", "&Copy", "Ctrl+C", "Copy it"},
                                                {"LnEdit", "-", "", "a hint on a separator"},
                                                SubMenuDef("MiLayout", "Layout",
                                                            {{"Mi2D", "2D"},
                                                             {"LnLayout", "-", "", "another"},
                                                             {"Mi3D", "3D"}})}));
    }
    // findChild searches all levels below bar_, so items of the submenu are found too. An unknown
    // name gives null.
    QAction* Item(const char* name) { return bar_.findChild<QAction*>(name); }
    QMenu bar_;
    QAction* edit_ = nullptr;
};

TEST_F(MenuUtils, TableBuildsNamedItems)
{
    EXPECT_EQ(Item("MiCopy")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(Item("MiCopy")->statusTip(), "Copy it");
    EXPECT_TRUE(Item("LnEdit")->isSeparator());
    EXPECT_NE(Item("MiLayout")->menu(), nullptr);
}

TEST_F(MenuUtils, NotRecursiveLeavesTheGrandchildren)
{
    SetMenuEnabled(edit_, false, false);
    EXPECT_FALSE(edit_->isEnabled());
    EXPECT_FALSE(Item("MiCopy")->isEnabled());
    // Layout is a direct child and is disabled itself, but the items in its submenu keep their own
    // state.
    EXPECT_FALSE(Item("MiLayout")->isEnabled());
    EXPECT_TRUE(Item("Mi2D")->isEnabled());
    EXPECT_TRUE(Item("LnEdit")->isEnabled()) << "separators are left alone";
    SetMenuEnabled(edit_, false, true);
    EXPECT_FALSE(Item("Mi3D")->isEnabled());
    SetMenuEnabled(nullptr, false, true);  // nothing for no item
}

TEST_F(MenuUtils, CheckedTheSameWay)
{
    SetMenuChecked(edit_, true, true);
    EXPECT_TRUE(Item("MiCopy")->isChecked());
    EXPECT_TRUE(Item("Mi2D")->isChecked());
    // This separator lies between 2D and 3D, within reach of the recursive call, so it was passed
    // over on purpose.
    EXPECT_FALSE(Item("LnLayout")->isChecked());
}

TEST_F(MenuUtils, SeparatorsLoseTheirHints)
{
    ClearSeparatorHints(edit_, false);
    EXPECT_EQ(Item("LnEdit")->statusTip(), "");
    EXPECT_EQ(Item("LnLayout")->statusTip(), "another");
    EXPECT_EQ(Item("MiCopy")->statusTip(), "Copy it");
    ClearSeparatorHints(edit_, true);
    EXPECT_EQ(Item("LnLayout")->statusTip(), "");
}

}  // namespace
