#include "platform/DialogOwner.h"

#include <QApplication>
#include <QWidget>

#include "app/WindowList.h"

namespace {

// A pop-up menu or tool tip is no window to own a dialog: its window is.
QWidget* OwningWindow(QWidget* w)
{
    while (w && (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) && w->parentWidget())
        w = w->parentWidget()->window();
    return w;
}

}  // namespace

QWidget* DialogOwner()
{
    // A window that was closed may still count as active until another
    // is: it owns nothing, it may be deleted with what it owns.
    QWidget* active = OwningWindow(QApplication::activeWindow());
    if (active && active->isVisible()) return active;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == MainWindowName) return w;
    return nullptr;
}

void OwnModalDialog(QWidget& dialog, QWidget* owner)
{
    // The dialog's own child windows do not own it.
    if (owner && owner != &dialog && !dialog.isAncestorOf(owner) && dialog.parentWidget() != owner)
        dialog.setParent(owner, dialog.windowFlags());
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}
