#pragma once
// The autofocus result box: the autofocus runs as the box opens and its
// labels report the best focus found (app/dialogs/AFMsgDlg.h). OK and F10
// close it with OK, Esc without.
#include "app/dialogs/AFMsgDlg.h"
#include "app/forms/ui/FixedDialog.h"

class QLabel;
class TToolHost;

class TFrmAFMsgDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmAFMsgDlg(TToolHost& host, QWidget* parent = nullptr);

    TAFMsgDlg& Logic() { return logic_; }
    // The labels from the logic, after its Show.
    void ShowLabels();

private:
    TAFMsgDlg logic_;
    QLabel* lbText_;
    QLabel* lbFLD_;
    QLabel* lbWL_;
    QLabel* lbBFL_;
};

// The box on the current design for host; the second form for the main
// window's host. True when it closed with OK.
bool ExecuteAFMsgDlg(TToolHost& host);
bool ExecuteAFMsgDlg();
