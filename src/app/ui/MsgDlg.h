#pragma once
// The program's message box: one fixed form whose four buttons are shown,
// hidden and moved for each kind of box (see app/MsgBoxLayout.h).
#include <array>

#include "app/MsgBoxLayout.h"
#include "app/forms/ui/FixedDialog.h"

class QAbstractButton;
class QLabel;

class TFrmMsgDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmMsgDlg(const TMsgBoxRequest& request, QWidget* parent = nullptr);

    // Shows the box modally (with the dialog sound) and returns its result.
    static int Execute(const TMsgBoxRequest& request);

    QAbstractButton* Button(TMsgButton button) const { return buttons_[button]; }
    QLabel* MessageLabel() const { return lbMsg_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TMsgBoxKind kind_;
    std::array<QAbstractButton*, MsgButtonCount> buttons_{};
    QLabel* lbMsg_ = nullptr;
};
