/*
 * Turns table rows into Qt menus by recursion: AddMenuItem makes a separator, a submenu or a plain
 * item, and SubMenu calls it again for each nested row. Describe stores the row's name on the
 * action, which is what FindMenuItem searches for later.
 */
#include "app/ui/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/Cp1252.h"

namespace {

QMenu* SubMenu(QWidget* parent, const TMenuItemSpec& spec)
{
    auto* sub = new QMenu(FromCp1252(spec.Caption), parent);
    // The suffix keeps menu and action apart: a row "MiFile" gives the menu "MiFileMenu" and the
    // action "MiFile".
    sub->setObjectName(QString(spec.Name) + "Menu");
    for (const TMenuItemSpec& item : spec.Items) AddMenuItem(sub, item);
    return sub;
}

void Describe(QAction* action, const TMenuItemSpec& spec)
{
    action->setObjectName(spec.Name);
    action->setStatusTip(FromCp1252(spec.Hint));
    action->setToolTip(FromCp1252(spec.Hint));
}

}  // namespace

QAction* AddMenuItem(QMenu* menu, const TMenuItemSpec& spec)
{
    QAction* action = nullptr;
    // Tested first, so a separator row's items, shortcut and handler are ignored.
    if (QString(spec.Caption) == "-") {
        action = menu->addSeparator();
    } else if (!spec.Items.empty()) {
        action = menu->addMenu(SubMenu(menu, spec));
    } else {
        action = menu->addAction(FromCp1252(spec.Caption));
        if (*spec.Shortcut) action->setShortcut(QKeySequence(spec.Shortcut));
        // With the menu as context, the connection ends when the menu is destroyed.
        if (spec.Handler) QObject::connect(action, &QAction::triggered, menu, spec.Handler);
    }
    Describe(action, spec);
    return action;
}

void BuildMenuBar(QMenuBar* bar, const std::vector<TMenuItemSpec>& menus)
{
    for (const TMenuItemSpec& spec : menus) Describe(bar->addMenu(SubMenu(bar, spec)), spec);
}

QAction* FindMenuItem(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(name);
}
