#include "app/console/ui/ZorHostObjects.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"

namespace {

template <class W>
W& Alive(const QPointer<W>& widget)
{
    if (!widget) ZorThrow(TZorErrorCode::ObjectFreed);
    return *widget;
}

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

TZorMemoLines::TZorMemoLines(const TZorClass* cls, QPlainTextEdit* memo) : TZorStringsObj(cls), memo_(memo) {}

QPlainTextEdit& TZorMemoLines::Memo() const { return Alive(memo_); }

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
    : TZorMemoObj(registry.FindClass("TMemo")), memo_(memo)
{
    Lines = TZorPtr<TZorStringsObj>(new TZorMemoLines(registry.FindClass("TStrings"), memo));
}

QPlainTextEdit& TZorMemo::Memo() const { return Alive(memo_); }
std::string TZorMemo::Name() const { return Memo().objectName().toStdString(); }
int TZorMemo::Bound(TZorBound which) const { return Bounds(Memo(), Memo().geometry(), which); }
bool TZorMemo::Visible() const { return !Memo().isHidden(); }
void TZorMemo::SetVisible(bool visible) { Memo().setVisible(visible); }
bool TZorMemo::Enabled() const { return Memo().isEnabled(); }
void TZorMemo::SetEnabled(bool enabled) { Memo().setEnabled(enabled); }
std::string TZorMemo::Hint() const { return ToCp1252(Memo().toolTip()); }
void TZorMemo::SetHint(const std::string& hint) { Memo().setToolTip(FromCp1252(hint)); }
void TZorMemo::BringToFront() { Memo().raise(); }
bool TZorMemo::Focused() const { return Memo().hasFocus(); }
void TZorMemo::SetFocus() { Memo().setFocus(); }
void TZorMemo::Repaint() { Memo().viewport()->repaint(); }
std::string TZorMemo::Text() const
{
    std::string text = ToCp1252(Memo().toPlainText());
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
void TZorMemo::SetText(const std::string& text) { Memo().setPlainText(MemoText(text)); }

int TZorMemo::SelStart() const
{
    const QTextCursor cursor = Memo().textCursor();
    return CrLfOffset(Memo().toPlainText(), cursor.selectionStart());
}

int TZorMemo::SelLength() const
{
    const QTextCursor cursor = Memo().textCursor();
    const QString text = Memo().toPlainText();
    return CrLfOffset(text, cursor.selectionEnd()) - CrLfOffset(text, cursor.selectionStart());
}

void TZorMemo::SetSelection(int start, int length)
{
    QPlainTextEdit& memo = Memo();
    const QString text = memo.toPlainText();
    const int from = MemoPosition(text, std::max(start, 0));
    const int to = MemoPosition(text, std::max(start, 0) + std::max(length, 0));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

void TZorMemo::ReplaceSelection(const std::string& text) { Memo().textCursor().insertText(MemoText(text)); }
bool TZorMemo::ReadOnly() const { return Memo().isReadOnly(); }
void TZorMemo::SetReadOnly(bool readOnly) { Memo().setReadOnly(readOnly); }
bool TZorMemo::Modified() const { return Memo().document()->isModified(); }
void TZorMemo::SetModified(bool modified) { Memo().document()->setModified(modified); }

TZorForm::TZorForm(const TZorRegistry& registry, QWidget* form) : TZorFormObj(registry.FindClass("TForm")), form_(form)
{
}

QWidget& TZorForm::Form() const { return Alive(form_); }
std::string TZorForm::Name() const { return Form().objectName().toStdString(); }
int TZorForm::Bound(TZorBound which) const { return Bounds(Form(), Form().frameGeometry(), which); }

void TZorForm::SetBound(TZorBound which, int value)
{
    QWidget& form = Form();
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

bool TZorForm::Visible() const { return Form().isVisible(); }
void TZorForm::SetVisible(bool visible) { Form().setVisible(visible); }
bool TZorForm::Enabled() const { return Form().isEnabled(); }
void TZorForm::SetEnabled(bool enabled) { Form().setEnabled(enabled); }
std::string TZorForm::Hint() const { return ToCp1252(Form().toolTip()); }
void TZorForm::SetHint(const std::string& hint) { Form().setToolTip(FromCp1252(hint)); }
void TZorForm::BringToFront() { BringFormToFront(&Form()); }
bool TZorForm::Focused() const { return Form().isActiveWindow(); }
void TZorForm::SetFocus() { Form().activateWindow(); }
void TZorForm::Repaint() { Form().repaint(); }
std::string TZorForm::Caption() const { return ToCp1252(Form().windowTitle()); }
void TZorForm::SetCaption(const std::string& caption) { Form().setWindowTitle(FromCp1252(caption)); }

int TZorForm::WindowState() const
{
    const QWidget& form = Form();
    return form.isMinimized() ? wsMinimized : form.isMaximized() ? wsMaximized : wsNormal;
}

void TZorForm::SetWindowState(int state)
{
    QWidget& form = Form();
    if (state == wsMinimized) form.showMinimized();
    else if (state == wsMaximized) form.showMaximized();
    else form.showNormal();
}

void TZorForm::Close() { Form().close(); }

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
