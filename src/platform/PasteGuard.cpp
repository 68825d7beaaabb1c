/*
 * Recognises a keyboard or middle-button paste into an editable text box while the clipboard
 * concerned offers no format. IsPasteOfNothing first settles which gesture the event is and which
 * clipboard it reads, then checks the receiver and finally the clipboard's contents. It only
 * answers; dropping the event is left to the caller.
 */
#include "platform/PasteGuard.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The memo a widget types into (key presses) or its viewport (mouse).
bool EditableMemo(QObject* object)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(object))
        return plain->textInteractionFlags() & Qt::TextEditable;
    if (auto* rich = qobject_cast<QTextEdit*>(object)) return rich->textInteractionFlags() & Qt::TextEditable;
    return false;
}

bool ViewportOfEditableMemo(QObject* object)
{
    // Mouse events reach the scroll area's viewport, not the memo itself, so the memo is looked up
    // as the receiver's parent.
    auto* area = object ? qobject_cast<QAbstractScrollArea*>(object->parent()) : nullptr;
    return area && area->viewport() == object && EditableMemo(area);
}

bool HoldsNothing(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return !data || data->formats().isEmpty();
}

}  // namespace

bool IsPasteOfNothing(QObject* receiver, QEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Shift+Insert pastes the selection where the system has one.
        const bool selection = key->key() == Qt::Key_Insert &&
                               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               clipboard->supportsSelection();
        // The selection chord is told apart from the platform's ordinary paste keys because it
        // reads another clipboard.
        if (!selection && !key->matches(QKeySequence::Paste)) return false;
        return EditableMemo(receiver) && HoldsNothing(selection ? QClipboard::Selection : QClipboard::Clipboard);
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt pastes when the middle button is released, so the press is let through.
        return mouse->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
               ViewportOfEditableMemo(receiver) && HoldsNothing(QClipboard::Selection);
    }
    return false;
}
