#pragma once
// The colour interpolation dialog of the fields and wavelengths editors
// (and of the configuration window): a start and an end colour, red and
// yellow when it opens.
#include "app/forms/ui/FixedDialog.h"
#include "base/Color.h"

class TColorCombo;

class TFrmInterpolateColorsDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmInterpolateColorsDlg(QWidget* parent = nullptr);

    TColorCombo* ComboStartColor() const { return comboStartColor_; }
    TColorCombo* ComboEndColor() const { return comboEndColor_; }

    // True on OK, with the two colours chosen.
    static bool ExecuteInterpolateColorsDlg(TColor& startColor, TColor& endColor);

private:
    TColorCombo* comboStartColor_;
    TColorCombo* comboEndColor_;
};
