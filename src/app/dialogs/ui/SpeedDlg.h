#pragma once
// The performance test (app/dialogs/SpeedDlg.h): Run measures the real-ray
// trace speed of the current design; Cancel closes, asking first when the
// setting ShowCloseQueryDlg is on.
#include "app/dialogs/SpeedDlg.h"
#include "app/forms/ui/FixedDialog.h"

class QCheckBox;
class QLabel;
class TToolHost;

class TFrmSpeedDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmSpeedDlg(TToolHost& host, QWidget* parent = nullptr);

    TSpeedDlg& Logic() { return logic_; }
    bool Execute();
    void BtRunClick();

    void done(int result) override;

private:
    void ShowValues();

    TSpeedDlg logic_;
    QLabel* lbSpeedVal_;
    QCheckBox* cbSymmetry_;
};

// The test on the current design for the main window; true when it closed
// with OK (F10).
bool ExecuteSpeedDlg();
