#pragma once
// The animation settings of the 3D layout's rotation: pause between
// frames, rotation step, destination (screen, file sequence or GIF) with
// its name, picture type and GIF delay, and Animate Back. The destination
// rule is the focus animation's.
#include "analysis/frame/AnimFocusDialog.h"
#include "analysis/frame/ui/AnimDestination.h"
#include "analysis/layout/Layout3DAnimation.h"
#include "app/forms/ui/FixedDialog.h"

class QSpinBox;

class TFrmAnimLayoutDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmAnimLayoutDlg(int32_t rotStep, QWidget* parent = nullptr);

    const TAnimFocusControls& Controls() const { return c_; }
    int32_t RotStep() const { return rotStep_; }

    // ComboDest or ComboType changed: the destination rule.
    void ComboDestChange();
    void BtBrowseClick();

    void done(int result) override;

private:
    void ShowControls();
    void ReadControls();

    TAnimFocusControls c_;
    int32_t rotStep_;
    QSpinBox* eddFiy_;
    TAnimDestinationControls dest_;
};

// The dialog on the animation settings, with settings.AnimName as the
// animation's name; on OK the settings and the rotation step are stored
// and settings holds them. True exactly on OK.
bool ExecuteAnimLayoutDlg(TRotationAnimationSettings& settings);
