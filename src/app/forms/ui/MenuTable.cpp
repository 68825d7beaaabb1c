/*
 * Builds Qt menus from the nested item definitions and later finds their items by name or
 * shortcut. AddMenuItem and SubMenu call each other for each nesting level, and Describe then puts
 * name, hints, picture and flags on the action. A shortcut that Qt reports as ambiguous reaches
 * TMenuAction, which searches the window's menu bar and triggers the item found there.
 */
#include "app/forms/ui/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/ShortCutKeys.h"
#include "platform/Cp1252.h"

namespace {

constexpr const char* HelpContextProperty = "HelpContext";

QMenu* SubMenu(QWidget* parent, const TMenuItemDef& entry)
{
    auto* sub = new QMenu(FromCp1252(entry.Caption), parent);
    // The action that opens the submenu bears the plain name, so the menu takes a suffix: the row
    // MiOptions yields a menu MiOptionsMenu.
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
    if (entry.HelpContext) action->setProperty(HelpContextProperty, entry.HelpContext);
    if (entry.Flags & mfHidden) action->setVisible(false);
    if (entry.Flags & mfDisabled) action->setEnabled(false);
    if (entry.Flags & mfCheckable) action->setCheckable(true);
    // mfChecked is 8 | 4, so the whole mask is compared: an item with only mfCheckable gives 4,
    // not 12, and stays unchecked.
    if ((entry.Flags & mfChecked) == mfChecked) action->setChecked(true);
}

// The window whose menus hold Item: the first window up its owners that is
// no menu.
QWidget* WindowOfItem(const QAction* item)
{
    // A QMenu is a popup and so a window itself; without the exclusion the walk would end at the
    // item's own menu.
    for (QObject* p = item->parent(); p; p = p->parent())
        if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow() && !qobject_cast<QMenu*>(w)) return w;
    return nullptr;
}

QAction* FirstWithShortcut(const QList<QAction*>& items, const QKeySequence& shortcut)
{
    for (QAction* item : items) {
        // A hidden submenu is passed over with all its items.
        if (!item->isVisible()) continue;
        if (item->menu()) {
            if (QAction* found = FirstWithShortcut(item->menu()->actions(), shortcut)) return found;
        } else if (item->shortcut() == shortcut && item->isEnabled()) {
            return item;
        }
    }
    return nullptr;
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
        action = new TMenuAction(FromCp1252(entry.Caption), menu);
        menu->addAction(action);
        if (*entry.Shortcut) action->setShortcut(TextToKeySequence(entry.Shortcut));
        if (entry.Handler) QObject::connect(action, &QAction::triggered, menu, entry.Handler);
    }
    // Separators are described too, so they keep their name and hint.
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

bool TMenuAction::event(QEvent* event)
{
    // The framework runs no item for a shortcut that several share.
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        if (QAction* target = SharedShortcutTarget(WindowOfItem(this), shortcut())) target->trigger();
        // Consumed even when no target was found; QAction would not trigger an ambiguous shortcut
        // either.
        return true;
    }
    return QAction::event(event);
}

QAction* SharedShortcutTarget(QWidget* window, const QKeySequence& shortcut)
{
    // An empty sequence would match the first enabled item that has no shortcut.
    if (!window || shortcut.isEmpty()) return nullptr;
    const QMenuBar* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar ? FirstWithShortcut(bar->actions(), shortcut) : nullptr;
}

int HelpContextOf(const QAction* item) { return item->property(HelpContextProperty).toInt(); }
