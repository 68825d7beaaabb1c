#pragma once
// A form a macro makes (TForm.Create): a top-level window that stays on
// top like the console, shown with its position and border style, and run
// modally with a modal result. Closing asks its OnClose what to do (hide,
// free, minimise or stay); Enter presses the focused or the default
// button, Esc the cancel button.
#include <QDialog>
#include <QPointer>

#include "base/UiServices.h"

class QAbstractButton;
class QEventLoop;

class TZorFormWidget : public QDialog, public TModalDialog {
    Q_OBJECT
public:
    explicit TZorFormWidget(QWidget* owner);

    int Position = 0;  // TPosition
    bool KeyPreview = false;
    int BorderStyle() const { return borderStyle_; }
    // TFormBorderStyle; a shown form takes it at once.
    void SetBorderStyle(int style);

    // Show and Visible := True: placed by Position the first time.
    void ShowForm();
    // A new client size, also while a fixed border holds the size.
    void SetClientSize(int width, int height);
    // ShowModal: shown and run until a modal result closes it.
    int RunModal();
    bool Modal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    // A macro's ModalResult := ...: a modal form closes with it.
    void SetModalResult(int result);
    // A button's click: its modal result first, the OnClick, then the close.
    void ButtonClicked(QWidget* button);
    // Close: a modal form ends with mrCancel, another asks OnClose.
    void CloseForm();
    // Stop: the modal run ends at once, no event runs.
    void EndModal();

    // TModalDialog
    std::string DialogName() const override;
    int ExecModal() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The modal result ends a modal run unless OnClose says caNone.
    void TryEndModal();
    // OnClose with its action (caHide unless the macro changes it).
    int AskClose();
    void ApplyBorderStyle();
    void PlaceByPosition();
    // The enabled, shown button a macro made the default (or the cancel) one.
    QAbstractButton* FindButton(bool cancel) const;

    int borderStyle_ = 2;  // bsSizeable
    int modalResult_ = 0;
    bool modal_ = false;
    bool inButtonClick_ = false;
    bool freeAfterModal_ = false;
    bool ended_ = false;
    bool placed_ = false;
    QEventLoop* loop_ = nullptr;
};
