#pragma once
// The design wizard, the program's start screen: five ways to begin (open
// an existing design, open the last one, create a new one, telescope
// design, mirror testing); a new design goes through three more steps
// that run the General, Fields and Wavelengths dialogs on it.
#include <array>

#include "app/editors/DsgWizardLogic.h"
#include "app/forms/ui/FixedDialog.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

class TFrmDsgWizardDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmDsgWizardDlg(QWidget* parent = nullptr);

    TDsgWizardState& State() { return state_; }
    QCheckBox* CbSkip() const { return cbSkip_; }
    QRadioButton* Radio(TWizardChoice choice) const;
    QPlainTextEdit* MemoStart() const { return memoStart_; }
    QWidget* Page(int step) const { return pages_.at(static_cast<size_t>(step - 1)); }
    QPushButton* Button(const char* name) const;
    QLabel* LbStep() const { return lbStep_; }
    QLabel* ImgLogo() const { return imgLogo_; }

    // Showing: the skip box from ShowWizard, the choices the main window
    // offers, the logo's hint.
    void FormShow();
    // The page of the step, the navigation buttons and the step label.
    void SetPage();

    void RadioClick(TWizardChoice choice);
    void BtNextClick();
    void BtBackClick();
    void BtGeneralClick();
    void BtFieldsClick();
    void BtWavelengthsClick();
    void BtFinishClick();
    void CbSkipClick();
    void ImgLogoClick();

    // Runs the wizard modally; true when it ended with OK, which none of its
    // controls gives.
    static bool ShowDesignWizard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* ChoicePage(QWidget* parent);
    QWidget* StepPage(QWidget* parent, int step, const char* button, const char* memo, const char* text);
    // "Save current file?" once, then the new default design; false when
    // the user cancelled.
    bool ApplyNewDesign();
    // Runs a command of the main window's menus by its component name.
    static bool RunMainCommand(const char* name);

    TDsgWizardState state_;
    QCheckBox* cbSkip_ = nullptr;
    std::array<QRadioButton*, 5> radios_{};
    QPlainTextEdit* memoStart_ = nullptr;
    std::array<QWidget*, WizardSteps> pages_{};
    QLabel* lbStep_ = nullptr;
    QLabel* imgLogo_ = nullptr;
};
