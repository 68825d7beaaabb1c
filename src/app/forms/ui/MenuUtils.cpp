/*
 * Applies a state to a menu item and the items below it, each function walking the branch itself
 * or through ApplyToBranch. Without recursion the walk ends at the direct children.
 */
#include "app/forms/ui/MenuUtils.h"

#include <QAction>
#include <QMenu>

namespace {

QList<QAction*> Children(QAction* item) { return item->menu() ? item->menu()->actions() : QList<QAction*>(); }

template <class Apply>
void ApplyToBranch(QAction* item, bool recursive, const Apply& apply)
{
    if (!item) return;
    apply(item);
    for (QAction* child : Children(item)) {
        if (child->isSeparator()) continue;
        // The recursive call applies to the child itself first, so each child is handled once.
        if (recursive && child->menu())
            ApplyToBranch(child, true, apply);
        else
            apply(child);
    }
}

}  // namespace

void SetMenuEnabled(QAction* item, bool enabled, bool recursive)
{
    ApplyToBranch(item, recursive, [enabled](QAction* a) { a->setEnabled(enabled); });
}

void SetMenuChecked(QAction* item, bool checked, bool recursive)
{
    ApplyToBranch(item, recursive, [checked](QAction* a) {
        // Items that open a submenu become checkable as well, and stay so when the check is
        // cleared.
        a->setCheckable(true);
        a->setChecked(checked);
    });
}

void ClearSeparatorHints(QAction* item, bool recursive)
{
    if (!item) return;
    for (QAction* child : Children(item)) {
        if (child->isSeparator()) {
            child->setStatusTip(QString());
            child->setToolTip(QString());
        }
        if (recursive && child->menu()) ClearSeparatorHints(child, true);
    }
}
