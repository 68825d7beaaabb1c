#pragma once
// The animation settings dialog of the through-focus animations: the
// defocus range and step, the pause between frames, the destination
// (screen, file sequence or GIF animation) with its file name, picture
// type and GIF delay, on the animation settings.
#include "analysis/frame/AnimFocusDialog.h"
#include "app/forms/ui/FixedDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TNumberEdit;

class TFrmAnimFocusDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmAnimFocusDlg(QWidget* parent = nullptr);

    // The controls' values (read back on OK and on every change).
    const TAnimFocusControls& Controls() const { return c_; }

    // ComboDest or ComboType changed: the destination rule.
    void ComboDestChange();
    void BtBrowseClick();

    void done(int result) override;

private:
    void ShowControls();
    void ReadControls();

    TAnimFocusControls c_;
    TNumberEdit* eddFmax_;
    TNumberEdit* eddFi_;
    QSpinBox* edPause_;
    QSpinBox* edAnimDelay_;
    QComboBox* comboDest_;
    QComboBox* comboType_;
    QLineEdit* edName_;
    QWidget* btBrowse_;
    QCheckBox* cbAnimBack_;
    QLabel* lbName_;
    QLabel* lbType_;
    QLabel* lbAnimDelay_;
};

// Shows the dialog on the animation settings; on OK stores the controls
// into them and returns true.
bool ExecuteAnimFocusDlg();
