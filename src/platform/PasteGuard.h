#pragma once
// Qt 6.4's text boxes take the first format of what they paste without
// asking whether there is one: an empty clipboard on X11 (a mime data
// without formats) crashes every Ctrl+V, Shift+Insert and middle click
// into an editable memo. The application drops such a paste of nothing
// before the memo sees it; pastes of text, or of anything else the memo
// declines (a picture), go on as Qt has them.
class QObject;
class QEvent;

// True for a paste into an editable memo (QPlainTextEdit, QTextEdit) from
// a clipboard that holds no format at all.
bool IsPasteOfNothing(QObject* receiver, QEvent* event);
