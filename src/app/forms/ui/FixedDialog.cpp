/*
 * Gives modal dialogs one closing path and a first look at the keyboard. Buttons, previewed keys
 * and reject() end in done(), which keeps the dialog open when a Cancel question is not answered
 * with Yes. On being shown, the dialog puts itself as event filter on itself and its child
 * widgets; from then on key presses pass PreviewKey before their receiver, and marked buttons are
 * heard when they lose the focus.
 */
#include "app/forms/ui/FixedDialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

#include "app/Sounds.h"
#include "base/Messages.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/DialogOwner.h"

namespace {
constexpr const char* WhooshProperty = "vironWhooshOnFocusLoss";
}

TFixedDialog::TFixedDialog(const char* componentName, const char* caption, int clientWidth, int clientHeight,
                           TKeys keys, QWidget* parent)
    : QDialog(parent), keys_(keys)
{
    setObjectName(componentName);
    setWindowTitle(FromCp1252(caption));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientWidth, clientHeight);
}

std::string TFixedDialog::DialogName() const { return objectName().toStdString(); }

void TFixedDialog::TakeOwner() { OwnModalDialog(*this); }

int TFixedDialog::ExecModal() { return exec(); }

void TFixedDialog::done(int result)
{
    // Returning before QDialog::done leaves the modal loop running and the dialog on screen.
    if (result == mrCancel && closeQuery_ && Cfg.ShowCloseQueryDlg && AskYesNo(closeQuery_) != mrYes) return;
    QDialog::done(result);
}

// QDialog calls this for its own Esc handling and for the close box; passing mrCancel rather than
// Qt's Rejected (0) lets the Cancel question apply there too.
void TFixedDialog::reject() { done(mrCancel); }

QAbstractButton* TFixedDialog::AddButton(QWidget* parent, const char* name, const char* caption, QRect geometry,
                                         int modalResult, const char* hint, std::function<void()> beforeClose)
{
    auto* button = new QPushButton(FromCp1252(caption), parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // With auto-default left on, QDialog would let Enter in another control click a button.
    button->setAutoDefault(false);
    SetHint(button, hint);
    connect(button, &QPushButton::clicked, this, [this, modalResult, beforeClose] {
        // Runs even when done() then refuses the Cancel.
        if (beforeClose) beforeClose();
        done(modalResult);
    });
    return button;
}

void TFixedDialog::PlayWhooshOnFocusLoss(QAbstractButton* button) { button->setProperty(WhooshProperty, true); }

bool TFixedDialog::PreviewKey(int key)
{
    if (key == Qt::Key_F10 && keys_.F10Result) {
        done(*keys_.F10Result);
        return true;
    }
    if (key == Qt::Key_Escape && keys_.EscResult) {
        done(*keys_.EscResult);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter presses the button that has the focus, elsewhere it may move on.
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
            button->click();
            return true;
        }
        if (keys_.EnterMovesFocus) {
            focusNextChild();
            return true;
        }
    }
    // An unhandled press that climbs to a parent widget passes the filter again, so an override
    // may see one key twice.
    return false;
}

bool TFixedDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) return PreviewKey(static_cast<QKeyEvent*>(event)->key());
    if (event->type() == QEvent::FocusOut && watched->property(WhooshProperty).toBool()) PlayWhooshSound();
    return QDialog::eventFilter(watched, event);
}

void TFixedDialog::WatchTree(QWidget* widget)
{
    widget->installEventFilter(this);
    // findChildren goes down through all levels; children added later are watched only after the
    // next show.
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

void TFixedDialog::showEvent(QShowEvent* event)
{
    // Installing twice is harmless: Qt keeps one filter per object.
    WatchTree(this);
    CenterOnScreen(this);
    QDialog::showEvent(event);
}
