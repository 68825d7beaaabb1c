#pragma once
// The calculator tool window: one calculator editor; the value is not used
// by the program.
#include "app/forms/ui/FixedDialog.h"

class TCalcEdit;

class TFrmCalcDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmCalcDlg(QWidget* parent = nullptr);
    TCalcEdit* ComboCalculator() const { return combo_; }

private:
    TCalcEdit* combo_;
};

// True when the window closed with result 1.
bool ShowCalculator();
