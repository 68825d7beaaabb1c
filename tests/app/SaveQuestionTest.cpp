/*
 * Checks the question about saving before a design is given up. QuerySaveModifiedDesign returns
 * true if the caller may go on, and it calls the given save function only after Yes. Ask wraps it
 * and counts the saves.
 */
#include "app/SaveQuestion.h"

#include <gtest/gtest.h>

#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

namespace {

class SaveQuestion : public ::testing::Test {
protected:
    void TearDown() override
    {
        Cfg = saved_;
        // The flag is global and would make later tests ask.
        Globals.DesignModified = false;
    }
    bool Ask(bool fileNamed, bool saveWorks = true)
    {
        saves_ = 0;
        return QuerySaveModifiedDesign(fileNamed, [&] {
            ++saves_;
            return saveWorks;
        });
    }
    TConfig saved_ = Cfg;
    int saves_ = 0;
};

TEST_F(SaveQuestion, AskedForUnsavedChangesAndWithTheOptionWhileAFileIsNamed)
{
    // Asked is true if the design is modified, or if the option is on and a file is named. The
    // option alone is not enough: true, false, false asks nothing.
    struct TCase {
        bool Option, Named, Modified, Asked;
    };
    const TCase cases[] = {
        {false, true, true, true},   {false, false, true, true},  {true, false, true, true},
        {true, true, false, true},   {false, true, false, false}, {true, false, false, false},
        {false, false, false, false},
    };
    for (const TCase c : cases) {
        Cfg.ShowModifyDlg = c.Option;
        Globals.DesignModified = c.Modified;
        TestUi().Calls.clear();
        // No lets the caller go on without saving, so Ask is true whether or not the question came
        // up.
        TestUi().MessageResults = {mrNo};
        EXPECT_TRUE(Ask(c.Named));
        EXPECT_EQ(TestUi().Calls.size(), c.Asked ? 1u : 0u) << c.Option << c.Named << c.Modified;
    }
}

TEST_F(SaveQuestion, AnswersDecide)
{
    Cfg.ShowModifyDlg = true;
    Globals.DesignModified = true;
    struct TCase {
        int Answer;
        bool SaveWorks;
        bool GoesOn;
        int Saves;
    };
    // Yes with a failed save must stop the caller, or the changes would be lost. Cancel stops it
    // without trying to save.
    const TCase cases[] = {
        {mrYes, true, true, 1}, {mrYes, false, false, 1}, {mrNo, true, true, 0}, {mrCancel, true, false, 0},
    };
    for (const auto& c : cases) {
        TestUi().MessageResults = {c.Answer};
        TestUi().Calls.clear();
        EXPECT_EQ(Ask(true, c.SaveWorks), c.GoesOn) << c.Answer;
        EXPECT_EQ(saves_, c.Saves);
        EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"MessageBox YesNoCancel [ Confirmation] Save current file?"});
    }
}

}  // namespace
