/*
 * Connects a line edit to a TNumberEditState, which holds the value, the mask and a copy of the
 * text. Methods that use the text first copy the field into the state with TakeText, let the state
 * work, and bring the result back with ShowStateText. Leaving the field reads the text, and a beep
 * reports that this failed. The unit hint is a separate small window that goes when the focus
 * goes.
 */
#include "app/controls/ui/NumEdit.h"

#include <QKeyEvent>
#include <QLabel>

#include "app/controls/ControlsState.h"
#include "base/UiServices.h"
#include "platform/CanvasText.h"
#include "platform/Cp1252.h"

namespace {

constexpr TColor HintColor = 0xE1FFFF;  // pale yellow

}  // namespace

TNumberEdit::TNumberEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(55, 21);
}

TNumberEdit::~TNumberEdit() { HideUnitHint(); }

void TNumberEdit::TakeText() { state_.Text = ToCp1252(text()); }

void TNumberEdit::ShowStateText()
{
    const QString t = FromCp1252(state_.Text);
    // setText moves the cursor, drops the undo history and clears the modified mark, so it is left
    // out when nothing changed.
    if (t != text()) setText(t);
}

void TNumberEdit::SetValue(long double value)
{
    TakeText();
    if (state_.SetValue(value)) ShowStateText();
}

void TNumberEdit::SetDisplayFormat(const std::string& mask)
{
    TakeText();
    if (state_.SetDisplayFormat(mask)) ShowStateText();
}

void TNumberEdit::UpdateText()
{
    state_.UpdateText();
    ShowStateText();
}

void TNumberEdit::ParseText()
{
    TakeText();
    if (!state_.ParseText()) Ui().Beep();
    ShowStateText();  // the inch mark may have left the text
}

long double TNumberEdit::ReadValue()
{
    // Typing sets the modified mark and setText clears it, so a value set by code is returned
    // without reading its text again.
    if (isModified()) ParseText();
    return Value();
}

void TNumberEdit::ShowUnitHint()
{
    HideUnitHint();
    TakeText();
    const std::optional<std::string> hint = state_.UnitHint();
    if (!hint || hint->empty()) return;
    auto* label = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    label->setObjectName("UnitHint");
    label->setText(FromCp1252(*hint));
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, ToQColor(HintColor));
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
    const QSize extent = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    // The label is a window of its own although the field owns it, so its place is given in screen
    // coordinates.
    label->setGeometry(QRect(mapToGlobal(QPoint(0, height())), extent + QSize(6, 1)));
    label->setAlignment(Qt::AlignCenter);
    label->show();
    hint_ = label;
}

void TNumberEdit::HideUnitHint()
{
    if (hint_) delete hint_.data();
}

void TNumberEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_I && event->modifiers() == Qt::ControlModifier) {
        // The switch is shared by the number edits; another one looks at it when it next gets the
        // focus.
        ControlsState.UnitHints = !ControlsState.UnitHints;
        if (ControlsState.UnitHints) ShowUnitHint();
        else HideUnitHint();
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Only typed characters are filtered; editing keys and shortcuts
    // (copy, paste, select all) pass.
    const std::string typed = ToCp1252(event->text());
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Backspace is the one control character that goes through the filter with the typed
    // characters.
    if (typed.size() != 1 || shortcut || (static_cast<unsigned char>(typed[0]) < 32 && typed[0] != KeyBackspace)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    TakeText();
    int start = cursorPosition(), end = cursorPosition();
    if (hasSelectedText()) {
        start = selectionStart();
        end = selectionEnd();
    }
    const char key = state_.KeyPress(typed[0], start, end);
    // A rejected key is accepted as an event, so it does not travel on to the parent.
    if (key == 0) {
        event->accept();
        return;
    }
    if (key == typed[0]) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The state replaced the character, so the line edit gets the same key event with the new
    // text.
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), FromCp1252(std::string(1, key)));
    QLineEdit::keyPressEvent(&changed);
}

void TNumberEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    if (ControlsState.UnitHints) ShowUnitHint();
}

void TNumberEdit::focusOutEvent(QFocusEvent* event)
{
    HideUnitHint();
    TakeText();
    if (!state_.Leave()) Ui().Beep();
    ShowStateText();
    QLineEdit::focusOutEvent(event);
}
