#pragma once
// Helpers that enable, check or clean whole menu branches. A menu item is a
// QAction; it has children when it opens a submenu.
class QAction;

// Item and its direct children that are no separators; with Recursive, each
// such child with children is treated like Item. Nothing for nullptr.
void SetMenuEnabled(QAction* item, bool enabled, bool recursive);
void SetMenuChecked(QAction* item, bool checked, bool recursive);

// The separators among Item's children lose their hints; with Recursive,
// every child with children (separator or not) is treated like Item.
void ClearSeparatorHints(QAction* item, bool recursive);
