/*
 * Shows, runs and closes the forms of macros. A modal run starts in RunModal, which resets the
 * flags, shows the form and hands it to the user-interface service; ExecModal is the loop that
 * waits. TryEndModal and EndModal end the run by setting ended_ and quitting that loop, the first
 * after asking OnClose, the second without. Hiding or freeing a modal form is left to RunModal,
 * after the loop has returned.
 */
#include "app/console/ui/ZorFormWidget.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "app/console/ui/ZorMacroScope.h"
#include "app/console/ui/ZorWidgetState.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "zor/ZorForms.h"

namespace {

enum : int { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum : int { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

bool FixedBorder(int style) { return style == bsSingle || style == bsDialog || style == bsToolWindow; }

void CenterOn(QWidget* window, const QWidget* on)
{
    const QRect frame = window->frameGeometry();
    // A window of 200 by 100 on a centre of 500, 400 lands at 400, 350.
    window->move(on->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

}  // namespace

TZorFormWidget::TZorFormWidget(QWidget* owner) : QDialog(owner)
{
    SetFormFont(this);
    ApplyBorderStyle();
}

void TZorFormWidget::ApplyBorderStyle()
{
    Qt::WindowFlags flags = Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    switch (borderStyle_) {
    case bsNone: flags = Qt::Window | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint; break;
    case bsDialog: flags |= Qt::Dialog; break;
    case bsToolWindow:
    case bsSizeToolWin: flags |= Qt::Tool; break;
    default: flags |= Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint; break;
    }
    // Qt hides a shown window when its flags change, so SetBorderStyle has to show it again.
    setWindowFlags(flags);
    // A fixed style pins the present size with equal limits; the other styles must lift them, or
    // an earlier fixed style would still hold the form.
    if (FixedBorder(borderStyle_)) setFixedSize(size());
    else setMinimumSize(0, 0), setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TZorFormWidget::SetBorderStyle(int style)
{
    borderStyle_ = std::clamp(style, static_cast<int>(bsNone), static_cast<int>(bsSizeToolWin));
    // A hidden form only stores the style; ShowForm applies it before showing.
    if (!isVisible()) return;
    ApplyBorderStyle();
    show();
}

void TZorFormWidget::SetClientSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (FixedBorder(borderStyle_)) setFixedSize(width, height);
    else resize(width, height);
}

void TZorFormWidget::PlaceByPosition()
{
    QWidget* on = nullptr;
    if (Position == poMainFormCenter) on = FindMainForm();
    if (Position == poOwnerFormCenter && parentWidget()) on = parentWidget()->window();
    // Positions below poScreenCenter leave the form where it is. Centring on a main form or owner
    // that is not there falls back to the screen.
    if (on) CenterOn(this, on);
    else if (Position >= poScreenCenter) CenterOnScreen(this);
}

void TZorFormWidget::ShowForm()
{
    if (!isVisible()) ApplyBorderStyle();
    // Only the first showing places the form, so one that was moved and hidden comes back where it
    // was.
    if (!placed_) {
        placed_ = true;
        PlaceByPosition();
    }
    show();
    raise();
    activateWindow();
}

int TZorFormWidget::RunModal()
{
    if (isVisible()) ZorThrow(TZorErrorCode::HostError, "Cannot make a visible window modal");
    // The events of the run may delete the form. After the run no member may be touched until this
    // pointer has been checked.
    const QPointer<TZorFormWidget> self(this);
    modalResult_ = 0;
    modal_ = true;
    ended_ = false;
    freeAfterModal_ = false;
    // Shown before the run, so what drives it (keys, a test) finds it shown.
    ShowForm();
    const int ran = Ui().RunModal(*this);
    if (!self) return mrCancel;
    modal_ = false;
    loop_ = nullptr;
    // The form's own result wins; the service's answer counts only when none was set.
    const int result = modalResult_ ? modalResult_ : ran;
    modalResult_ = result;
    hide();
    if (TZorWidgetState* s = TZorWidgetState::Of(this); s && s->Scope) {
        if (freeAfterModal_) s->Scope->FreeWidget(this);
        else s->Scope->FormHidden(this);
    }
    return result;
}

std::string TZorFormWidget::DialogName() const
{
    return objectName().isEmpty() ? std::string("TForm") : objectName().toStdString();
}

int TZorFormWidget::ExecModal()
{
    const QPointer<TZorFormWidget> self(this);
    QEventLoop loop;
    loop_ = &loop;
    // A result set in OnShow can end the run before this loop exists. Waiting then would never
    // end, as the quit has already been passed over.
    if (!ended_) loop.exec();
    if (!self) return mrCancel;
    // The loop lives on this stack, so the pointer to it must not outlast the call.
    loop_ = nullptr;
    return modalResult_ ? modalResult_ : mrCancel;
}

void TZorFormWidget::SetModalResult(int result)
{
    modalResult_ = result;
    // During a button's OnClick the result is only stored; ButtonClicked tries the close once the
    // handler is done.
    if (!inButtonClick_) TryEndModal();
}

void TZorFormWidget::ButtonClicked(QWidget* button)
{
    const TZorWidgetState* s = TZorWidgetState::Of(button);
    TZorWidgetState* mine = TZorWidgetState::Of(this);
    // Set before OnClick, so the handler can see the result, or set it to 0 to keep the form open.
    if (s && s->ModalResult) modalResult_ = s->ModalResult;
    inButtonClick_ = true;
    if (mine && mine->Scope) mine->Scope->Fire(button, TZorEvent::OnClick);
    inButtonClick_ = false;
    TryEndModal();
}

int TZorFormWidget::AskClose()
{
    TZorValue action;
    // The handler changes the action in place; with no handler caHide stands.
    action.I = caHide;
    if (TZorWidgetState* s = TZorWidgetState::Of(this); s && s->Scope) s->Scope->Fire(this, TZorEvent::OnClose, &action);
    return static_cast<int>(std::clamp<int64_t>(action.I, caNone, caMinimize));
}

void TZorFormWidget::TryEndModal()
{
    if (!modal_ || ended_ || !modalResult_) return;
    const int action = AskClose();
    if (action == caNone) {
        // With the result back at zero the form runs on, and a later result asks OnClose afresh.
        modalResult_ = 0;
        return;
    }
    // Only caFree is remembered: caMinimize ends a modal run just as caHide does.
    freeAfterModal_ = action == caFree;
    ended_ = true;
    if (loop_) loop_->quit();
}

void TZorFormWidget::EndModal()
{
    if (!modal_) return;
    if (!modalResult_) modalResult_ = mrCancel;
    ended_ = true;
    if (loop_) loop_->quit();
}

void TZorFormWidget::CloseForm()
{
    if (modal_) {
        // TryEndModal does nothing on a zero result, so a plain close needs mrCancel first.
        // OnClose can still refuse it.
        if (!modalResult_) modalResult_ = mrCancel;
        TryEndModal();
        return;
    }
    if (!isVisible()) return;
    TZorWidgetState* s = TZorWidgetState::Of(this);
    switch (AskClose()) {
    case caNone: return;
    case caMinimize: showMinimized(); return;
    case caFree:
        if (s && s->Scope) s->Scope->FreeWidget(this);
        return;
    default:
        hide();
        if (s && s->Scope) s->Scope->FormHidden(this);
    }
}

void TZorFormWidget::closeEvent(QCloseEvent* event)
{
    // The form hides or goes by itself, as OnClose decides.
    event->ignore();
    CloseForm();
}

QAbstractButton* TZorFormWidget::FindButton(bool cancel) const
{
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        const TZorWidgetState* s = TZorWidgetState::Of(b);
        if (s && (cancel ? s->Cancel : s->Default) && b->isVisible() && b->isEnabled()) return b;
    }
    return nullptr;
}

void TZorFormWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // Only push buttons count as focused here; Enter on a check box goes to the default
        // button.
        QAbstractButton* button = key == Qt::Key_Escape ? FindButton(true) : focused ? focused : FindButton(false);
        if (button) button->click();
        // Both keys stop here even with no button to press, so QDialog's own Esc, which rejects
        // the dialog, is not reached.
        return;
    }
    QWidget::keyPressEvent(event);
}

void TZorFormWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs inside the show call, in a modal run thus before ExecModal makes its loop. A visible
    // form that changes its border style gets OnShow again.
    if (TZorWidgetState* s = TZorWidgetState::Of(this); s && s->Scope) s->Scope->Fire(this, TZorEvent::OnShow);
}
