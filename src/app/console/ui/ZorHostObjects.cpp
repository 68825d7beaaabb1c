#include "app/console/ui/ZorHostObjects.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"

namespace {

// Macros count in the memo's text with CR LF line breaks; the memo breaks
// its paragraphs by one character.
int CrLfOffset(const QString& text, int position)
{
    return position + static_cast<int>(text.left(position).count('\n'));
}

int MemoPosition(const QString& text, int offset)
{
    int position = 0;
    for (int at = 0; position < text.size() && at < offset; ++position) at += text[position] == '\n' ? 2 : 1;
    return position;
}

QTextCursor BlockStart(QPlainTextEdit& memo, int index)
{
    return QTextCursor(memo.document()->findBlockByNumber(index));
}

int Bounds(const QWidget& w, const QRect& outer, TZorBound which)
{
    switch (which) {
    case TZorBound::Left: return outer.x();
    case TZorBound::Top: return outer.y();
    case TZorBound::Width: return outer.width();
    case TZorBound::Height: return outer.height();
    case TZorBound::ClientWidth: return w.width();
    case TZorBound::ClientHeight: return w.height();
    }
    return 0;
}

}  // namespace

template <class Base, class W>
W& TZorWidget<Base, W>::Widget() const
{
    if (!widget_) ZorThrow(TZorErrorCode::ObjectFreed);
    return *widget_;
}

template <class Base, class W>
std::string TZorWidget<Base, W>::Name() const { return Widget().objectName().toStdString(); }
template <class Base, class W>
void TZorWidget<Base, W>::SetVisible(bool visible) { Widget().setVisible(visible); }
template <class Base, class W>
bool TZorWidget<Base, W>::Enabled() const { return Widget().isEnabled(); }
template <class Base, class W>
void TZorWidget<Base, W>::SetEnabled(bool enabled) { Widget().setEnabled(enabled); }
template <class Base, class W>
std::string TZorWidget<Base, W>::Hint() const { return ToCp1252(Widget().toolTip()); }
template <class Base, class W>
void TZorWidget<Base, W>::SetHint(const std::string& hint) { Widget().setToolTip(FromCp1252(hint)); }

template class TZorWidget<TZorMemoObj, QPlainTextEdit>;
template class TZorWidget<TZorFormObj, QWidget>;

TZorMemoLines::TZorMemoLines(const TZorClass* cls, QPlainTextEdit* memo) : TZorStringsObj(cls), memo_(memo) {}

QPlainTextEdit& TZorMemoLines::Memo() const
{
    if (!memo_) ZorThrow(TZorErrorCode::ObjectFreed);
    return *memo_;
}

int TZorMemoLines::Count() const
{
    const QTextDocument& doc = *Memo().document();
    if (doc.isEmpty()) return 0;
    const int blocks = doc.blockCount();
    return doc.lastBlock().text().isEmpty() ? blocks - 1 : blocks;
}

std::string TZorMemoLines::Get(int index) const
{
    CheckIndex(index, Count());
    return ToCp1252(Memo().document()->findBlockByNumber(index).text());
}

void TZorMemoLines::Put(int index, const std::string& s)
{
    CheckIndex(index, Count());
    QTextCursor cursor = BlockStart(Memo(), index);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(MemoText(s));
}

void TZorMemoLines::Insert(int index, const std::string& s)
{
    const int count = Count();
    CheckIndex(index, count + 1);
    QPlainTextEdit& memo = Memo();
    if (index < count) {
        BlockStart(memo, index).insertText(MemoText(s) + '\n');
        return;
    }
    // A new last line: into the empty last paragraph, or after the last line.
    QTextCursor cursor(memo.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(memo.document()->lastBlock().text().isEmpty() ? MemoText(s) : '\n' + MemoText(s));
}

void TZorMemoLines::Delete(int index)
{
    CheckIndex(index, Count());
    QPlainTextEdit& memo = Memo();
    const QTextBlock block = memo.document()->findBlockByNumber(index);
    QTextCursor cursor(memo.document());
    if (block.next().isValid()) {
        cursor.setPosition(block.position());
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
        // The last paragraph goes with the line break before it.
        cursor.setPosition(index > 0 ? block.position() - 1 : block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void TZorMemoLines::Clear() { Memo().clear(); }

TZorMemo::TZorMemo(const TZorRegistry& registry, QPlainTextEdit* memo)
    : TZorWidget(registry.FindClass("TMemo"), memo)
{
    Lines = TZorPtr<TZorStringsObj>(new TZorMemoLines(registry.FindClass("TStrings"), memo));
}

int TZorMemo::Bound(TZorBound which) const { return Bounds(Widget(), Widget().geometry(), which); }
bool TZorMemo::Visible() const { return !Widget().isHidden(); }
void TZorMemo::BringToFront() { Widget().raise(); }
bool TZorMemo::Focused() const { return Widget().hasFocus(); }
void TZorMemo::SetFocus() { Widget().setFocus(); }
void TZorMemo::Repaint() { Widget().viewport()->repaint(); }
std::string TZorMemo::Text() const
{
    std::string text = ToCp1252(Widget().toPlainText());
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
void TZorMemo::SetText(const std::string& text) { Widget().setPlainText(MemoText(text)); }

int TZorMemo::SelStart() const
{
    const QTextCursor cursor = Widget().textCursor();
    return CrLfOffset(Widget().toPlainText(), cursor.selectionStart());
}

int TZorMemo::SelLength() const
{
    const QTextCursor cursor = Widget().textCursor();
    const QString text = Widget().toPlainText();
    return CrLfOffset(text, cursor.selectionEnd()) - CrLfOffset(text, cursor.selectionStart());
}

void TZorMemo::SetSelection(int start, int length)
{
    QPlainTextEdit& memo = Widget();
    const QString text = memo.toPlainText();
    const int from = MemoPosition(text, std::max(start, 0));
    const int to = MemoPosition(text, std::max(start, 0) + std::max(length, 0));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

void TZorMemo::ReplaceSelection(const std::string& text) { Widget().textCursor().insertText(MemoText(text)); }
bool TZorMemo::ReadOnly() const { return Widget().isReadOnly(); }
void TZorMemo::SetReadOnly(bool readOnly) { Widget().setReadOnly(readOnly); }
bool TZorMemo::Modified() const { return Widget().document()->isModified(); }
void TZorMemo::SetModified(bool modified) { Widget().document()->setModified(modified); }

TZorForm::TZorForm(const TZorRegistry& registry, QWidget* form) : TZorWidget(registry.FindClass("TForm"), form) {}

int TZorForm::Bound(TZorBound which) const { return Bounds(Widget(), Widget().frameGeometry(), which); }

void TZorForm::SetBound(TZorBound which, int value)
{
    QWidget& form = Widget();
    const QRect outer = form.frameGeometry();
    const int frameWidth = outer.width() - form.width();
    const int frameHeight = outer.height() - form.height();
    switch (which) {
    case TZorBound::Left: form.move(value, outer.y()); break;
    case TZorBound::Top: form.move(outer.x(), value); break;
    case TZorBound::Width: form.resize(std::max(value - frameWidth, 0), form.height()); break;
    case TZorBound::Height: form.resize(form.width(), std::max(value - frameHeight, 0)); break;
    case TZorBound::ClientWidth: form.resize(std::max(value, 0), form.height()); break;
    case TZorBound::ClientHeight: form.resize(form.width(), std::max(value, 0)); break;
    }
}

bool TZorForm::Visible() const { return Widget().isVisible(); }
void TZorForm::BringToFront() { BringFormToFront(&Widget()); }
bool TZorForm::Focused() const { return Widget().isActiveWindow(); }
void TZorForm::SetFocus() { Widget().activateWindow(); }
void TZorForm::Repaint() { Widget().repaint(); }
std::string TZorForm::Caption() const { return ToCp1252(Widget().windowTitle()); }
void TZorForm::SetCaption(const std::string& caption) { Widget().setWindowTitle(FromCp1252(caption)); }

int TZorForm::WindowState() const
{
    const QWidget& form = Widget();
    return form.isMinimized() ? wsMinimized : form.isMaximized() ? wsMaximized : wsNormal;
}

void TZorForm::SetWindowState(int state)
{
    QWidget& form = Widget();
    if (state == wsMinimized) form.showMinimized();
    else if (state == wsMaximized) form.showMaximized();
    else form.showNormal();
}

void TZorForm::Close() { Widget().close(); }

TZorApplication::TZorApplication(const TZorRegistry& registry) : TZorApplicationObj(registry.FindClass("TApplication"))
{
}

// The program's title is the application name (not the display name, which
// Qt would append to every caption).
std::string TZorApplication::Title() const { return ToCp1252(QApplication::applicationName()); }
void TZorApplication::SetTitle(const std::string& title) { QApplication::setApplicationName(FromCp1252(title)); }
std::string TZorApplication::ExeName() const { return QApplication::applicationFilePath().toStdString(); }

void TZorApplication::BringToFront()
{
    if (QWidget* main = FindMainForm()) BringFormToFront(main);
}
