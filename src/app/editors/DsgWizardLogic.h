#pragma once
// What the design wizard does, without the widgets: the way to begin that
// the user chose, the step of a new design (1 to 4: the choice, General,
// Fields, Wavelengths), the navigation buttons, the step label and the
// memo's lines.
#include <string>
#include <vector>

enum class TWizardChoice { None, ExistingDsg, LastDsg, NewDsg, TelDsg, MirrorTest };

inline constexpr int WizardSteps = 4;

class TDsgWizardState {
public:
    TWizardChoice Choice = TWizardChoice::None;
    int WizardStep = 1;
    // Finish and Close come with the first choice (Close is there before).
    bool FinishEnabled = false;
    // The lines of the first page's memo.
    std::vector<std::string> MemoStart = {"Please select..."};

    // A radio button: its choice, step 1, its two memo lines (LastFile: the
    // bare name of the newest recent file).
    void Choose(TWizardChoice choice, const std::string& lastFile = {});
    void Next();
    void Back();

    // The new design replaces the current one once the user goes on with it
    // (Next or Finish), not when the choice is made; a new choice of "Create
    // a new Design" makes another.
    bool NewDesignApplied = false;
    bool NeedsNewDesign() const { return Choice == TWizardChoice::NewDsg && !NewDesignApplied; }

    bool NextEnabled() const { return Choice == TWizardChoice::NewDsg && WizardStep < WizardSteps; }
    bool BackEnabled() const { return WizardStep > 1; }
    // "Step 2 of 4" on the way to a new design, else "Step 1 of 1".
    std::string StepText() const;

    // The skip box was clicked.
    void SkipClicked();
};

// The wizard window's component name.
inline constexpr const char* DesignWizardName = "FrmDsgWizardDlg";
