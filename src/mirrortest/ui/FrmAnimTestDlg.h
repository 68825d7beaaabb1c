#pragma once
// The animation settings dialogs of the Foucault and Ronchi windows:
// "Foucaultgram Animation Settings" (longitudinal and transverse step and
// which of them varies) and "Ronchigram Animation Settings" (the defocus
// step), each with the pause, the GIF delay, the destination with its name
// and picture type, and Animate Back, on the animation settings.
#include "app/forms/ui/FixedDialog.h"
#include "analysis/frame/ui/AnimDestination.h"
#include "mirrortest/AnimTestDialog.h"

class QComboBox;
class TNumberEdit;

class TFrmAnimTestDlg : public TFixedDialog {
    Q_OBJECT
public:
    TFrmAnimTestDlg(TAnimatedTest test, QWidget* parent);

    const TAnimTestControls& Controls() const { return c_; }

    // ComboDest or ComboType changed: the destination rule.
    void ComboDestChange();
    void BtBrowseClick();

    void done(int result) override;

private:
    void ShowControls();
    void ReadControls();

    TAnimatedTest test_;
    TAnimTestControls c_;
    TNumberEdit* eddFi_;
    TNumberEdit* eddXi_ = nullptr;
    QComboBox* comboVary_ = nullptr;
    TAnimDestinationControls dest_;
};

// The two dialogs under their own names.
class TFrmAnimFoucaultDlg : public TFrmAnimTestDlg {
    Q_OBJECT
public:
    explicit TFrmAnimFoucaultDlg(QWidget* parent = nullptr) : TFrmAnimTestDlg(TAnimatedTest::Foucault, parent) {}
};
class TFrmAnimRonchiDlg : public TFrmAnimTestDlg {
    Q_OBJECT
public:
    explicit TFrmAnimRonchiDlg(QWidget* parent = nullptr) : TFrmAnimTestDlg(TAnimatedTest::Ronchi, parent) {}
};

// Show the dialog on the animation settings; on OK store the controls into
// them and return true.
bool ExecuteAnimFoucaultDlg();
bool ExecuteAnimRonchiDlg();
