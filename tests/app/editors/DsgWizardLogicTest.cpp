// The design wizard without its window: the choices, the four steps of a
// new design, the navigation buttons, the step label and the memo's lines.
#include "app/editors/DsgWizardLogic.h"

#include <gtest/gtest.h>

namespace {

// Checks the wizard's state object: Choose sets the memo, the step count and the buttons, and Next
// and Back move only within those steps. A new design has four steps, the other choices one.
// NeedsNewDesign holds from choosing a new design until NewDesignApplied is set, and choosing a
// new design again brings it back.
TEST(DsgWizardLogicTest, NothingIsChosenAtFirst)
{
    const TDsgWizardState s;
    EXPECT_EQ(s.Choice, TWizardChoice::None);
    EXPECT_EQ(s.WizardStep, 1);
    EXPECT_FALSE(s.NextEnabled());
    EXPECT_FALSE(s.BackEnabled());
    EXPECT_FALSE(s.FinishEnabled);
    EXPECT_FALSE(s.NeedsNewDesign());
    EXPECT_EQ(s.StepText(), "Step 1 of 1");
    EXPECT_EQ(s.MemoStart, std::vector<std::string>{"Please select..."});
}

TEST(DsgWizardLogicTest, ANewDesignGoesThroughFourSteps)
{
    TDsgWizardState s;
    s.Choose(TWizardChoice::NewDsg);
    EXPECT_EQ(s.StepText(), "Step 1 of 4");
    EXPECT_TRUE(s.NextEnabled());
    EXPECT_FALSE(s.BackEnabled());
    EXPECT_TRUE(s.FinishEnabled);
    EXPECT_TRUE(s.NeedsNewDesign());
    EXPECT_EQ(s.MemoStart, (std::vector<std::string>{"Start new design creation. Please finalize the new design by",
                                                      "General, Fields and Wavelengths dialogs."}));
    // Set by the caller once the new design exists. Stepping back to step 1 must not clear it, or
    // the design would be created twice.
    s.NewDesignApplied = true;
    for (int step = 2; step <= 4; ++step) {
        s.Next();
        EXPECT_EQ(s.StepText(), "Step " + std::to_string(step) + " of 4");
        EXPECT_TRUE(s.BackEnabled());
    }
    EXPECT_FALSE(s.NextEnabled());
    // Next at step 4 stays there. Of the five Back calls that follow, three lead from 4 to 1 and
    // the last two do nothing.
    s.Next();
    EXPECT_EQ(s.WizardStep, 4);
    for (int i = 0; i < 5; ++i) s.Back();
    EXPECT_EQ(s.WizardStep, 1);
    EXPECT_FALSE(s.NeedsNewDesign());
    // Chosen again: step 1, and another new design on the way on.
    s.Next();
    s.Choose(TWizardChoice::NewDsg);
    EXPECT_EQ(s.WizardStep, 1);
    EXPECT_TRUE(s.NeedsNewDesign());
}

TEST(DsgWizardLogicTest, TheOtherChoicesAreOneStep)
{
    const struct {
        TWizardChoice Choice;
        std::vector<std::string> Memo;
    } cases[] = {
        {TWizardChoice::ExistingDsg, {"Browse you in samples directory and view the open design", "dialog"}},
        {TWizardChoice::LastDsg,
         {"Open last loaded design [Cassegrain.dsg]", "and shows the surfaces spread sheet."}},
        {TWizardChoice::TelDsg,
         {"Displays the Telescope Tree dialog for selection and finally start",
          "the correspond easy telescope designer."}},
        {TWizardChoice::MirrorTest,
         {"Displays the Mirror Test Tree dialog for selection and finally start", "the correspond mirror testing."}},
    };
    for (const auto& c : cases) {
        TDsgWizardState s;
        // Each case first walks a new design to step 2, so the step, the buttons and the pending
        // new design all have something to reset.
        s.Choose(TWizardChoice::NewDsg);
        s.NewDesignApplied = true;
        s.Next();
        // The file name is passed with each choice but appears only in the memo of LastDsg.
        s.Choose(c.Choice, "Cassegrain.dsg");
        EXPECT_EQ(s.WizardStep, 1);
        EXPECT_EQ(s.StepText(), "Step 1 of 1");
        EXPECT_FALSE(s.NextEnabled());
        EXPECT_FALSE(s.BackEnabled());
        EXPECT_TRUE(s.FinishEnabled);
        EXPECT_FALSE(s.NeedsNewDesign());
        EXPECT_EQ(s.MemoStart, c.Memo);
    }
    // A fresh state: the skip box has its own memo text and needs no choice beforehand.
    TDsgWizardState s;
    s.SkipClicked();
    EXPECT_EQ(s.MemoStart, std::vector<std::string>{"Check to skip the Design Wizard by next program start."});
}

}  // namespace
