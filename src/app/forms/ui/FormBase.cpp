/*
 * Adds focus movement by Enter and a common finishing pass to main-window style forms. Enter
 * reaches FormKeyPress in one of two ways, chosen by keyPreview_: through keyPressEvent when it
 * arrives at the form itself, or through an event filter on the application, which sees it before
 * the form's controls do. Loaded() needs the finished form because it works on the actions and the
 * menu bar it finds there.
 */
#include "app/forms/ui/FormBase.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "app/PictureList.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MenuUtils.h"
#include "app/forms/ui/TranslateForm.h"
#include "base/DebugLog.h"

namespace {

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TFrmBase::TFrmBase(QWidget* parent, const char* className) : QMainWindow(parent), className_(className)
{
    DebugLog("FormBase \"" + className_ + "\" - constructing [0x" + AddressText(this) + "]", 0);
    setObjectName("FrmBase");
    setWindowTitle("FormBase");
    resize(300, 150);
}

TFrmBase::~TFrmBase()
{
    if (keyPreview_) qApp->removeEventFilter(this);
    DebugLog("FormBase \"" + className_ + "\" - destructed [0x" + AddressText(this) + "]", 0);
}

void TFrmBase::Loaded()
{
    TranslateForm(this, true);
    const QIcon check = ProgramPicture(piBaseCheckMark);
    for (QAction* item : findChildren<QAction*>()) {
        // Items that open a submenu keep their own icon; a plain item loses whatever icon it had
        // when it is unchecked.
        if (item->isSeparator() || item->menu()) continue;
        item->setIcon(item->isChecked() ? check : QIcon());
    }
    if (QMenuBar* bar = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        for (QAction* menu : bar->actions()) ClearSeparatorHints(menu, true);
}

void TFrmBase::SetKeyPreview(bool on)
{
    if (on == keyPreview_) return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TFrmBase::FormKeyPress(int key)
{
    if (!IsEnter(key)) return false;
    focusNextChild();
    return true;
}

void TFrmBase::keyPressEvent(QKeyEvent* event)
{
    // Without key preview, only the keys that reach the form itself: not
    // those a control of the form had and passed on.
    const QWidget* focus = focusWidget();
    const bool fromControl = focus && focus != this;
    if (!keyPreview_ && !fromControl && FormKeyPress(event->key())) return;
    QMainWindow::keyPressEvent(event);
}

bool TFrmBase::eventFilter(QObject* watched, QEvent* event)
{
    // The application filter sees events of the whole program, so only widgets inside this form
    // count; isAncestorOf stops at window borders, which leaves Enter in a dialog owned by the
    // form alone.
    if (keyPreview_ && event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        isAncestorOf(static_cast<QWidget*>(watched)) &&
        FormKeyPress(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QMainWindow::eventFilter(watched, event);
}
