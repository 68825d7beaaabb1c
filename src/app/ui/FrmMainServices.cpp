// What the main window offers the other windows: the Window menu with its
// entries, Cascade and Close All.
#include <QAction>
#include <QMenu>

#include "app/forms/ui/FormRegistry.h"
#include "app/ui/FrmMain.h"

QAction* TFrmMain::AddWindowMenuItem(QWidget* window, const QString& caption)
{
    auto* item = new QAction(caption, miWindow_);
    QAction* before = miWindow_->actions().value(3, nullptr);
    miWindow_->insertAction(before, item);
    connect(item, &QAction::triggered, window, [window] { BringFormToFront(window); });
    connect(window, &QObject::destroyed, item, &QObject::deleteLater);
    return item;
}

void TFrmMain::MiCascadeClick() { CascadeAllWindows(); }

void TFrmMain::MiCloseAllClick()
{
    CloseAllChildWindows();
    const QList<QAction*> items = miWindow_->actions();
    for (int i = 3; i < items.size(); ++i) delete items[i];
}

void TFrmMain::CloseChildWindows() { CloseAllChildWindows(); }
