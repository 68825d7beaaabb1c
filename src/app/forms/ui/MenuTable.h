#pragma once
// Menus built from declarative tables: one row per item with its component
// name, caption, shortcut, hint, help context, picture and handler, or a
// nested table for a submenu. Separators are rows with the caption "-".
//
// Shortcuts that several items of one window share: the framework fires
// none of them, so the first item in menu order (the window's menu bar,
// depth first) that is enabled and visible runs.
//
// A window keeps its menus as one flat table of TMenuRow (a nesting level,
// the item's texts, its picture number and a handler member); MenuDefsOf
// turns it into the nested definitions the builders take.
#include <QAction>
#include <cstddef>
#include <functional>
#include <vector>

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
    int HelpContext = 0;                   // the help topic; 0 none
    int Flags = 0;                         // TMenuFlag values
};

// Item states that differ from enabled, visible and not checkable.
enum TMenuFlag : int {
    mfHidden = 1,
    mfDisabled = 2,
    mfCheckable = 4,
    mfChecked = 8 | mfCheckable,
};

// A menu item of the tables. It runs the resolver for a shortcut that
// other items of its window share.
class TMenuAction : public QAction {
    Q_OBJECT
public:
    using QAction::QAction;

protected:
    bool event(QEvent* event) override;
};

// The item that a shortcut shared by several items of Window runs: the
// first enabled and visible item with that shortcut in menu order, or
// nullptr.
QAction* SharedShortcutTarget(QWidget* window, const QKeySequence& shortcut);

// The help topic of an item (0 when it has none).
int HelpContextOf(const QAction* item);

// A submenu row.
inline TMenuItemDef SubMenuDef(const char* name, const char* caption, std::vector<TMenuItemDef> items)
{
    return {name, caption, "", "", {}, std::move(items)};
}

// The menu item of entry, added to menu; a submenu when entry has items.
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
    int HelpContext = 0;
    int Flags = 0;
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
            def.HelpContext = row.HelpContext;
            def.Flags = row.Flags;
            if (row.Handler) def.Handler = [form, h = row.Handler] { (form->*h)(); };
            if (next < N && rows[next].Level > depth) def.Items = level(depth + 1);
            items.push_back(std::move(def));
        }
        return items;
    };
    return level(0);
}
