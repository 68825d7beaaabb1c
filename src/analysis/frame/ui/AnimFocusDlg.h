#pragma once
// The animation settings dialog of the through-focus animations: the
// defocus range and step, the pause between frames, the destination
// (screen, file sequence or GIF animation) with its file name, picture
// type and GIF delay, on the animation settings.
#include "analysis/frame/AnimFocusDialog.h"
#include "analysis/frame/ui/AnimDestination.h"
#include "app/forms/ui/FixedDialog.h"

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
    TAnimDestinationControls dest_;
};

// Shows the dialog on the animation settings; on OK stores the controls
// into them and returns true.
bool ExecuteAnimFocusDlg();
