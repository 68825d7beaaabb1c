#pragma once
// Frame of the program's small fixed dialogs: a fixed client size, always on
// top and centred on the screen, keys seen by the form first (F10, Esc and
// Enter rules chosen per dialog), the optional question before a Cancel
// close, and the whoosh sound of buttons that lose the focus. Dialogs run
// through Ui().RunModal, so tests answer them without a modal loop.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "app/forms/ui/WidgetHelpers.h"
#include "base/UiServices.h"

class QAbstractButton;

class TFixedDialog : public QDialog, public TModalDialog {
    Q_OBJECT
public:
    struct TKeys {
        std::optional<int> F10Result;  // F10 closes with this result
        std::optional<int> EscResult;  // Esc closes with this result
        bool EnterMovesFocus = false;  // Enter off a button moves to the next control
    };

    TFixedDialog(const char* componentName, const char* caption, int clientWidth, int clientHeight,
                 TKeys keys, QWidget* parent = nullptr);

    // TModalDialog: the component name; the window it is called from owns
    // it (DialogOwner.h), and it runs modally in front of that window.
    std::string DialogName() const override;
    void TakeOwner() override;
    int ExecModal() override;

    // Closing with Cancel (2) first asks this question when ShowCloseQueryDlg
    // is on; only Yes closes.
    void SetCloseQuery(const char* question) { closeQuery_ = question; }

    // Every close goes through here (buttons, keys, the frame's close box).
    void done(int result) override;
    void reject() override;

protected:
    // A button with its modal result: clicking it runs BeforeClose, then
    // closes the dialog with that result.
    QAbstractButton* AddButton(QWidget* parent, const char* name, const char* caption, QRect geometry,
                               int modalResult, const char* hint, std::function<void()> beforeClose = {});
    void PlayWhooshOnFocusLoss(QAbstractButton* button);

    // Keys before the control with the focus sees them; true when handled.
    virtual bool PreviewKey(int key);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void WatchTree(QWidget* widget);

    TKeys keys_;
    const char* closeQuery_ = nullptr;
};
