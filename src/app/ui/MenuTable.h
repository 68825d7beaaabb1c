#pragma once
// Menus built from declarative tables: one row per item with its component
// name, caption, shortcut, hint and handler, or a nested table for a
// submenu. Separators are rows with the caption "-".
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

struct TMenuItemDef {
    const char* Name;
    const char* Caption;
    const char* Shortcut = "";  // in the framework's text form, e.g. "Alt+X", "Ctrl+Del"
    const char* Hint = "";
    std::function<void()> Handler = {};
    std::vector<TMenuItemDef> Items = {};  // a submenu when not empty
};

// A submenu row.
inline TMenuItemDef SubMenuDef(const char* name, const char* caption, std::vector<TMenuItemDef> items)
{
    return {name, caption, "", "", {}, std::move(items)};
}

// The menu item for Spec, added to Menu; a submenu when Spec has items.
QAction* AddMenuItem(QMenu* menu, const TMenuItemDef& entry);

// The menus of a menu bar, each a row with items.
void BuildMenuBar(QMenuBar* bar, const std::vector<TMenuItemDef>& menus);

// The item with that component name in the menus of Window, or nullptr.
QAction* FindMenuItem(QWidget* window, const char* name);
