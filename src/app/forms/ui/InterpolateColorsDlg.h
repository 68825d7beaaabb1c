#pragma once
// The dialog that asks for the two ends of a colour run (field and
// wavelength editors, configuration window).
#include "app/forms/ui/FixedDialog.h"
#include "base/Color.h"

class TColorCombo;

class TFrmInterpolateColorsDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmInterpolateColorsDlg(QWidget* parent = nullptr);

    TColorCombo* ComboStartColor() const { return comboStartColor_; }
    TColorCombo* ComboEndColor() const { return comboEndColor_; }

private:
    TColorCombo* comboStartColor_;
    TColorCombo* comboEndColor_;
};

// Shows the dialog with red and yellow preset; on OK gives the two chosen
// colours and true, on Cancel leaves both alone and gives false.
bool ExecuteInterpolateColorsDlg(TColor& startColor, TColor& endColor);
