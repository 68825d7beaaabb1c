/*
 * Keeps the wizard's state as plain values which Choose resets and Next and Back move. Choose
 * looks up the memo lines in a table, so a new way to begin needs a row there as well as an enum
 * value. The functions do not check whether a button should be enabled; they only keep the step in
 * range.
 */
#include "app/editors/DsgWizardLogic.h"

#include <algorithm>

namespace {

struct TChoiceLines {
    TWizardChoice Choice;
    const char* First;
    const char* Second;
};

// The two memo lines of each choice; the last design's first line ends
// with the file's name.
const TChoiceLines ChoiceLines[] = {
    {TWizardChoice::ExistingDsg, "Browse you in samples directory and view the open design", "dialog"},
    {TWizardChoice::LastDsg, "Open last loaded design [", "and shows the surfaces spread sheet."},
    {TWizardChoice::NewDsg, "Start new design creation. Please finalize the new design by",
     "General, Fields and Wavelengths dialogs."},
    {TWizardChoice::TelDsg, "Displays the Telescope Tree dialog for selection and finally start",
     "the correspond easy telescope designer."},
    {TWizardChoice::MirrorTest, "Displays the Mirror Test Tree dialog for selection and finally start",
     "the correspond mirror testing."},
};

}  // namespace

void TDsgWizardState::Choose(TWizardChoice choice, const std::string& lastFile)
{
    Choice = choice;
    WizardStep = 1;
    FinishEnabled = true;
    // Cleared even when the same choice is made again, so NeedsNewDesign becomes true once more
    // for a new design.
    NewDesignApplied = false;
    MemoStart.clear();
    const auto it = std::find_if(std::begin(ChoiceLines), std::end(ChoiceLines),
                                 [choice](const TChoiceLines& l) { return l.Choice == choice; });
    // TWizardChoice::None has no row and leaves the memo empty.
    if (it == std::end(ChoiceLines)) return;
    // With lastFile "a.dsg" the line reads "Open last loaded design [a.dsg]"; without a name the
    // brackets are empty.
    MemoStart.push_back(choice == TWizardChoice::LastDsg ? it->First + lastFile + "]" : it->First);
    MemoStart.push_back(it->Second);
}

// At step 4 the result is min(5, 4) = 4, so a further call changes nothing.
void TDsgWizardState::Next() { WizardStep = std::min(WizardStep + 1, WizardSteps); }

void TDsgWizardState::Back() { WizardStep = std::max(WizardStep - 1, 1); }

std::string TDsgWizardState::StepText() const
{
    if (Choice != TWizardChoice::NewDsg) return "Step 1 of 1";
    return "Step " + std::to_string(WizardStep) + " of " + std::to_string(WizardSteps);
}

void TDsgWizardState::SkipClicked() { MemoStart = {"Check to skip the Design Wizard by next program start."}; }
