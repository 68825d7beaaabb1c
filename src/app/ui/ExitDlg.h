#pragma once
// "Want to close VIRON?": asked by the main window before it closes.
#include "app/forms/ui/FixedDialog.h"

class TFrmExitDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmExitDlg(QWidget* parent = nullptr);
};

// True when the user chose Yes (modal result 1).
bool ConfirmExit();
