#include "app/forms/ui/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/ShortCutKeys.h"
#include "platform/Cp1252.h"

namespace {

QMenu* SubMenu(QWidget* parent, const TMenuItemDef& entry)
{
    auto* sub = new QMenu(FromCp1252(entry.Caption), parent);
    sub->setObjectName(QString(entry.Name) + "Menu");
    for (const TMenuItemDef& item : entry.Items) AddMenuItem(sub, item);
    return sub;
}

void Describe(QAction* action, const TMenuItemDef& entry)
{
    action->setObjectName(entry.Name);
    action->setStatusTip(FromCp1252(entry.Hint));
    action->setToolTip(FromCp1252(entry.Hint));
    if (entry.Picture >= 0) action->setIcon(ProgramPicture(entry.Picture));
}

}  // namespace

QAction* AddMenuItem(QMenu* menu, const TMenuItemDef& entry)
{
    QAction* action = nullptr;
    if (QString(entry.Caption) == "-") {
        action = menu->addSeparator();
    } else if (!entry.Items.empty()) {
        action = menu->addMenu(SubMenu(menu, entry));
    } else {
        action = menu->addAction(FromCp1252(entry.Caption));
        if (*entry.Shortcut) action->setShortcut(TextToKeySequence(entry.Shortcut));
        if (entry.Handler) QObject::connect(action, &QAction::triggered, menu, entry.Handler);
    }
    Describe(action, entry);
    return action;
}

void BuildMenuBar(QMenuBar* bar, const std::vector<TMenuItemDef>& menus)
{
    for (const TMenuItemDef& entry : menus) Describe(bar->addMenu(SubMenu(bar, entry)), entry);
}

QAction* FindMenuItem(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(name);
}
