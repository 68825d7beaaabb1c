#pragma once
// Menus built from declarative tables: one row per item with its component
// name, caption, shortcut, hint, picture and handler, or a nested table for
// a submenu. Separators are rows with the caption "-".
//
// A window keeps its menus as one flat table of TMenuRow (a nesting level,
// the item's texts, its picture number and a handler member); MenuDefsOf
// turns it into the nested definitions the builders take.
#include <cstddef>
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
    int Picture = -1;                      // of the picture list (app/PictureList.h); -1 none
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

// One row of a window's menu table. Level 0 is a menu of the bar, 1 an item
// of it, 2 an item of a submenu and so on; a row followed by deeper rows is
// a submenu.
template <class Form>
struct TMenuRow {
    int Level;
    const char* Name;
    const char* Caption;
    const char* Shortcut = "";
    int Picture = -1;
    void (Form::*Handler)() = nullptr;
    const char* Hint = "";
};

// The nested definitions of Rows, whose handlers run on Form.
template <class Form, size_t N>
std::vector<TMenuItemDef> MenuDefsOf(Form* form, const TMenuRow<Form> (&rows)[N])
{
    size_t next = 0;
    const std::function<std::vector<TMenuItemDef>(int)> level = [&](int depth) {
        std::vector<TMenuItemDef> items;
        while (next < N && rows[next].Level == depth) {
            const TMenuRow<Form>& row = rows[next++];
            TMenuItemDef def{row.Name, row.Caption, row.Shortcut, row.Hint};
            def.Picture = row.Picture;
            if (row.Handler) def.Handler = [form, h = row.Handler] { (form->*h)(); };
            if (next < N && rows[next].Level > depth) def.Items = level(depth + 1);
            items.push_back(std::move(def));
        }
        return items;
    };
    return level(0);
}
