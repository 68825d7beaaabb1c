/*
 * Gives macros their objects over live Qt widgets. TZorWidget holds what controls, memos and forms
 * share; the edit, form, lines and font classes add the rest. Lasting facts such as kind,
 * handlers, visibility and parent sit in the widget's TZorWidgetState, so they outlast the
 * wrapper. The wrappers reach the widget through Widget(), which throws ObjectFreed once it is
 * gone. Changes that can shift aligned neighbours end in Realigned, and freeing is handed to the
 * macro scope.
 */
#include "app/console/ui/ZorHostObjects.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <numeric>

#include "app/console/ui/ZorAlign.h"
#include "app/console/ui/ZorFormWidget.h"
#include "app/console/ui/ZorMacroScope.h"
#include "app/console/ui/ZorPictures.h"
#include "app/console/ui/ZorWidgetState.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/CanvasText.h"
#include "platform/Cp1252.h"

namespace {

// Macros count in the memo's text with CR LF line breaks; the memo breaks
// its paragraphs by one character.
int CrLfOffset(const QString& text, int position)
{
    // One more for each line break before the position: in "ab", break, "cd" the c is at 3 in the
    // memo and at 4 for the macro.
    return position + static_cast<int>(text.left(position).count('\n'));
}

int MemoPosition(const QString& text, int offset)
{
    int position = 0;
    // The way back from CrLfOffset: offset 4 in "ab", break, "cd" gives 3. An offset between CR
    // and LF moves on to the next line's start, and one past the end stops at the end.
    for (int at = 0; position < text.size() && at < offset; ++position) at += text[position] == '\n' ? 2 : 1;
    return position;
}

QTextCursor BlockStart(QPlainTextEdit& memo, int index)
{
    // The index must be that of an existing paragraph; the callers check it first.
    return QTextCursor(memo.document()->findBlockByNumber(index));
}

int Bounds(const QWidget& w, const QRect& outer, TZorBound which)
{
    switch (which) {
    case TZorBound::Left: return outer.x();
    case TZorBound::Top: return outer.y();
    case TZorBound::Width: return outer.width();
    case TZorBound::Height: return outer.height();
    // A widget's own size leaves out the window frame. For a control on a form it equals the outer
    // size.
    case TZorBound::ClientWidth: return w.width();
    case TZorBound::ClientHeight: return w.height();
    }
    return 0;
}

// A window's bounds are its frame's; its client size is what it resizes.
void SetWindowBound(QWidget& form, TZorBound which, int value)
{
    const QRect outer = form.frameGeometry();
    // What the frame adds is taken off an outer size: with a frame of 416 around a client width of
    // 400, a Width of 300 resizes the client to 284.
    const int frameWidth = outer.width() - form.width();
    const int frameHeight = outer.height() - form.height();
    auto resize = [&](int width, int height) {
        width = std::max(width, 0);
        height = std::max(height, 0);
        // Forms go through SetClientSize because a fixed border would hold a plain resize to the
        // old size.
        if (auto* f = qobject_cast<TZorFormWidget*>(&form)) f->SetClientSize(width, height);
        else form.resize(width, height);
    };
    switch (which) {
    // For a window, move takes the place of the frame, which fits the outer position read above.
    case TZorBound::Left: form.move(value, outer.y()); break;
    case TZorBound::Top: form.move(outer.x(), value); break;
    case TZorBound::Width: resize(value - frameWidth, form.height()); break;
    case TZorBound::Height: resize(form.width(), value - frameHeight); break;
    case TZorBound::ClientWidth: resize(value, form.height()); break;
    case TZorBound::ClientHeight: resize(form.width(), value); break;
    }
}

// A pane of a splitter (the console's memos) keeps the splitter's place and
// width; its height moves the splitter.
void SetPaneBound(QSplitter& splitter, QWidget& pane, TZorBound which, int value)
{
    // Left, Top and Width are ignored without an error, as the splitter decides them.
    if (which != TZorBound::Height && which != TZorBound::ClientHeight) return;
    QList<int> sizes = splitter.sizes();
    const int index = splitter.indexOf(&pane);
    if (index < 0 || sizes.size() < 2) return;
    // The pane trades height with the one after it, or, if it is the last, with the one before.
    const int other = index + 1 < sizes.size() ? index + 1 : index - 1;
    const int both = sizes[index] + sizes[other];
    // The sum of the two stays the same: with 300 and 100, a height of 450 is cut to 400 and
    // leaves the other 0.
    sizes[index] = std::clamp(value, 0, both);
    sizes[other] = both - sizes[index];
    splitter.setSizes(sizes);
}

// TFont of a control: the widget's font and text colour.
class TZorWidgetFont : public TZorFontObj {
public:
    TZorWidgetFont(const TZorClass* cls, QWidget* widget) : TZorFontObj(cls), widget_(widget) {}

    TCanvasFont Value() const override
    {
        const QWidget& w = Widget();
        const QFont f = w.font();
        TCanvasFont v;
        v.Name = ToCp1252(f.family());
        // A font set in pixels has no point size, so it is worked out at 96 dots per inch: 16
        // pixels give 12 points.
        v.Size = f.pointSize() > 0 ? f.pointSize() : std::max(1, f.pixelSize() * 72 / 96);
        v.Bold = f.bold();
        v.Italic = f.italic();
        v.Underline = f.underline();
        v.StrikeOut = f.strikeOut();
        v.Color = ArgbToColor(w.palette().color(w.foregroundRole()).rgb());
        return v;
    }

    void SetValue(const TCanvasFont& v) override
    {
        QWidget& w = Widget();
        // Starting from the present font keeps the settings that TCanvasFont does not carry.
        QFont f = w.font();
        f.setFamily(FromCp1252(v.Name));
        // Qt accepts only point sizes above zero.
        f.setPointSize(std::max(v.Size, 1));
        f.setBold(v.Bold);
        f.setItalic(v.Italic);
        f.setUnderline(v.Underline);
        f.setStrikeOut(v.StrikeOut);
        w.setFont(f);
        QPalette p = w.palette();
        const QColor color = ToQColor(v.Color);
        // Widgets draw their text in different roles: labels in WindowText, edits in Text, buttons
        // in ButtonText. Setting all three makes the colour work whatever the kind.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, color);
        w.setPalette(p);
        // Labels take the size of their text.
        if (const TZorWidgetState* s = TZorWidgetState::Of(&w); s && s->Kind == TZorKind::Label) w.adjustSize();
    }

private:
    QWidget& Widget() const
    {
        // The font object can be held by a macro after its control has gone, so the widget is
        // checked at each use.
        const TZorWidgetState* s = TZorWidgetState::Of(widget_);
        if (!widget_ || (s && s->Freed)) ZorThrow(TZorErrorCode::ObjectFreed);
        return *widget_;
    }
    QPointer<QWidget> widget_;
};

}  // namespace

// The widget must already have its state, since the base object is built from the class stored
// there.
template <class Base>
TZorWidget<Base>::TZorWidget(const TZorRegistry& registry, QWidget* widget)
    : Base(TZorWidgetState::Of(widget)->Class), registry_(registry), widget_(widget)
{
}

template <class Base>
TZorWidget<Base>::~TZorWidget()
{
    // The state's link back is cleared only if it still points to this wrapper; one that has since
    // been set to another object stays.
    if (TZorWidgetState* s = TZorWidgetState::Of(widget_); s && s->Wrapper == static_cast<TZorObject*>(this))
        s->Wrapper = nullptr;
}

template <class Base>
QWidget& TZorWidget<Base>::Widget() const
{
    // Stricter than the checks of the font and the lines: a widget without a state counts as freed
    // too. State() relies on this and follows the pointer without a test.
    const TZorWidgetState* s = TZorWidgetState::Of(widget_);
    if (!widget_ || !s || s->Freed) ZorThrow(TZorErrorCode::ObjectFreed);
    return *widget_;
}

template <class Base>
TZorWidgetState& TZorWidget<Base>::State() const
{
    return *TZorWidgetState::Of(&Widget());
}

template <class Base>
std::string TZorWidget<Base>::Name() const { return Widget().objectName().toStdString(); }

template <class Base>
void TZorWidget<Base>::SetName(const std::string& name)
{
    // Own marks the console's widgets, which a macro may use but not rename, move to another
    // parent or free.
    if (State().Own) ZorThrow(TZorErrorCode::HostError, "The console's own controls keep their names");
    Widget().setObjectName(QString::fromStdString(name));
}

template <class Base>
int TZorWidget<Base>::Bound(TZorBound which) const
{
    const QWidget& w = Widget();
    // Windows are measured with their frame, controls by their place in the parent. SetBound
    // splits the two in the same way.
    return Bounds(w, w.isWindow() ? w.frameGeometry() : w.geometry(), which);
}

template <class Base>
void TZorWidget<Base>::SetBound(TZorBound which, int value)
{
    QWidget& w = Widget();
    if (w.isWindow()) {
        SetWindowBound(w, which, value);
        // Its aligned controls follow now, not when the window system has
        // passed the new size on.
        if (ZorIsContainer(State().Kind)) ZorRealign(&w);
        return;
    }
    // A splitter lays out its panes itself, so setting the geometry directly would not last.
    if (auto* splitter = qobject_cast<QSplitter*>(w.parentWidget())) {
        SetPaneBound(*splitter, w, which, value);
        return;
    }
    QRect g = w.geometry();
    switch (which) {
    // moveLeft keeps the width, where setLeft would keep the right edge and stretch the control.
    case TZorBound::Left: g.moveLeft(value); break;
    case TZorBound::Top: g.moveTop(value); break;
    case TZorBound::Width:
    case TZorBound::ClientWidth: g.setWidth(std::max(value, 0)); break;
    case TZorBound::Height:
    case TZorBound::ClientHeight: g.setHeight(std::max(value, 0)); break;
    }
    w.setGeometry(g);
    // First the controls inside follow the new size, then the neighbours in the parent. An aligned
    // control is also put back on its edge there, so a Left or Top given to it does not last.
    if (ZorIsContainer(State().Kind)) ZorRealign(&w);
    Realigned();
}

template <class Base>
void TZorWidget<Base>::Realigned() const
{
    QWidget* parent = Widget().parentWidget();
    // A parent that is no macro container, or has no state, is left alone. This makes the call
    // harmless for a control without a parent.
    if (const TZorWidgetState* p = TZorWidgetState::Of(parent); p && ZorIsContainer(p->Kind)) ZorRealign(parent);
}

template <class Base>
bool TZorWidget<Base>::Visible() const
{
    const QWidget& w = Widget();
    const TZorWidgetState& s = State();
    // isHidden tells whether the widget itself was hidden; isVisible would also be false while the
    // console's window is not shown.
    if (s.Own) return !w.isHidden();
    // A control answers with what the macro set, even while its form is hidden or it has no parent
    // yet.
    return w.isWindow() ? w.isVisible() : s.Visible;
}

template <class Base>
void TZorWidget<Base>::SetVisible(bool visible)
{
    QWidget& w = Widget();
    TZorWidgetState& s = State();
    if (s.Own) {
        w.setVisible(visible);
        return;
    }
    if (auto* form = qobject_cast<TZorFormWidget*>(&w)) {
        if (visible) {
            form->ShowForm();
        } else if (form->Modal()) {
            // Hiding alone would leave the modal loop waiting. EndModal quits it without asking
            // OnClose, and RunModal then hides the form.
            form->EndModal();
        } else if (form->isVisible()) {
            form->hide();
            // The scope hears of the hiding only if the form was visible; hiding it twice reports
            // once.
            if (s.Scope) s.Scope->FormHidden(form);
        }
        return;
    }
    s.Visible = visible;
    // Qt would show a widget without a parent as a window of its own, so it stays hidden until
    // SetParent gives it a place.
    w.setVisible(visible && s.HasParent);
    // A hidden control gives up its strip and a shown one takes it back, so the neighbours have to
    // be placed again.
    Realigned();
}

template <class Base>
bool TZorWidget<Base>::Enabled() const { return Widget().isEnabled(); }
template <class Base>
void TZorWidget<Base>::SetEnabled(bool enabled) { Widget().setEnabled(enabled); }
template <class Base>
std::string TZorWidget<Base>::Hint() const { return ToCp1252(Widget().toolTip()); }
template <class Base>
void TZorWidget<Base>::SetHint(const std::string& hint) { Widget().setToolTip(FromCp1252(hint)); }

template <class Base>
void TZorWidget<Base>::BringToFront()
{
    QWidget& w = Widget();
    // Raising a control only changes its order among its siblings; a window goes through the
    // shared form helper.
    if (w.isWindow()) BringFormToFront(&w);
    else w.raise();
}

template <class Base>
bool TZorWidget<Base>::Focused() const
{
    const QWidget& w = Widget();
    return w.isWindow() ? w.isActiveWindow() : w.hasFocus();
}

template <class Base>
void TZorWidget<Base>::SetFocus()
{
    QWidget& w = Widget();
    if (w.isWindow()) w.activateWindow();
    else w.setFocus();
}

template <class Base>
void TZorWidget<Base>::Repaint()
{
    QWidget& w = Widget();
    // A paint box makes its picture anew through Render. List boxes and memos draw in their
    // viewport, so repainting the outer widget would not redraw their contents.
    if (auto* box = dynamic_cast<TZorPaintBoxWidget*>(&w)) box->Render();
    else if (auto* area = qobject_cast<QAbstractScrollArea*>(&w)) area->viewport()->repaint();
    else w.repaint();
}

template <class Base>
int64_t TZorWidget<Base>::Ord(TZorProp which) const
{
    // Align is common to the wrapped kinds and is answered here; other ordinals go to the kind's
    // own KindOrd.
    return which == TZorProp::Align ? State().Align : KindOrd(which);
}

template <class Base>
void TZorWidget<Base>::SetOrd(TZorProp which, int64_t value)
{
    if (which != TZorProp::Align) {
        SetKindOrd(which, value);
        return;
    }
    TZorWidgetState& s = State();
    // The console's memos keep the places of its splitter.
    if (s.Own) return;
    // Values outside the range take the nearest alignment, so ZorRealign meets only ones it knows.
    s.Align = static_cast<int>(std::clamp<int64_t>(value, alNone, alClient));
    Realigned();
}

// The answers for kinds that do not override these. ZorNotAvailable does not return, so no value
// is needed after it.
template <class Base>
int64_t TZorWidget<Base>::KindOrd(TZorProp) const { ZorNotAvailable("this property"); }
template <class Base>
void TZorWidget<Base>::SetKindOrd(TZorProp, int64_t) { ZorNotAvailable("this property"); }
template <class Base>
TZorPtr<TZorObject> TZorWidget<Base>::KindPart(TZorPart) { ZorNotAvailable("this property"); }

template <class Base>
TZorPtr<TZorObject> TZorWidget<Base>::Parent() const
{
    const TZorWidgetState& s = State();
    if (!s.Own && !s.HasParent) return {};
    // Climbs past widgets without a state. A control put on the console may sit on its central
    // widget, and the walk goes on from there to an object macros know.
    for (QWidget* p = Widget().parentWidget(); p; p = p->parentWidget())
        if (TZorWidgetState::Of(p)) return s.Scope ? s.Scope->WrapperOf(p) : TZorPtr<TZorObject>();
    return {};
}

template <class Base>
void TZorWidget<Base>::SetParent(TZorObject* parent)
{
    QWidget& w = Widget();
    TZorWidgetState& s = State();
    if (s.Own) ZorThrow(TZorErrorCode::HostError, "The console's own controls keep their places");
    if (w.isWindow()) ZorThrow(TZorErrorCode::HostError, "A form cannot be placed on another control");
    // Taken before the move, because afterwards the former container can no longer be found from
    // the control.
    QWidget* old = s.HasParent ? w.parentWidget() : nullptr;
    QWidget* host = nullptr;
    if (parent) {
        auto* holder = dynamic_cast<TZorHasWidget*>(parent);
        QWidget* target = holder ? holder->HostWidget() : nullptr;
        const TZorWidgetState* t = TZorWidgetState::Of(target);
        // An object that holds no widget ends here as well, with the same error as a freed one.
        if (!t || t->Freed) ZorThrow(TZorErrorCode::ObjectFreed);
        if (!ZorIsContainer(t->Kind)) ZorThrow(TZorErrorCode::HostError, "Controls are placed on forms, panels and group boxes");
        // A panel cannot go on a group box that itself sits on the panel; the two would contain
        // each other.
        if (target == &w || w.isAncestorOf(target)) ZorThrow(TZorErrorCode::HostError, "A control cannot be placed on itself");
        auto* window = qobject_cast<QMainWindow*>(target);
        // A main window keeps its content in the central widget, so the control goes there and not
        // over the menus and bars.
        host = window && window->centralWidget() ? window->centralWidget() : target;
    }
    const QRect place = w.geometry();
    w.setParent(host);
    // Qt moves a widget to 0, 0 of its new parent, so the old place is put back.
    w.setGeometry(place);
    s.HasParent = host != nullptr;
    // Qt hides a widget when its parent changes, so the state the macro asked for has to be
    // applied again. Without a parent the control stays hidden.
    w.setVisible(s.Visible && s.HasParent);
    // The former container closes the gap first, then the new one makes room. This is skipped when
    // the control had no parent or sat on a widget without a state.
    if (old && TZorWidgetState::Of(old)) ZorRealign(old);
    Realigned();
}

template <class Base>
TZorPtr<TZorObject> TZorWidget<Base>::Part(TZorPart which)
{
    if (which != TZorPart::Font) return KindPart(which);
    // Made on first use and kept; changes through it reach the widget at once, as it holds no copy
    // of the font.
    if (!font_) font_ = TZorPtr<TZorObject>(new TZorWidgetFont(registry_.FindClass("TFont"), &Widget()));
    return font_;
}

template <class Base>
TZorPtr<TZorHandlerObj> TZorWidget<Base>::Handler(TZorEvent which) const
{
    // The array is indexed by the event's own number, so the state needs a place for each
    // TZorEvent.
    return State().Handlers[static_cast<size_t>(which)];
}

template <class Base>
void TZorWidget<Base>::SetHandler(TZorEvent which, TZorPtr<TZorHandlerObj> handler)
{
    TZorWidgetState& s = State();
    if (s.Kind == TZorKind::ConsoleForm) ZorThrow(TZorErrorCode::HostError, std::string("The console window has no ") + ZorEventName(which));
    // An empty handler takes the former one away.
    s.Handlers[static_cast<size_t>(which)] = std::move(handler);
}

template <class Base>
void TZorWidget<Base>::Destroy()
{
    TZorWidgetState& s = State();
    // Freeing the console's own objects lets the macro's reference go, not the widget.
    if (s.Own) return;
    // The scope does the freeing, so that its own record of the widget stays right. This wrapper
    // can live on, and its calls then throw ObjectFreed.
    if (s.Scope) s.Scope->FreeWidget(&Widget());
}

// The bodies of the template are in this file, so the other files can link only to the bases named
// here. A further base needs a line of its own.
template class TZorWidget<TZorControlObj>;
template class TZorWidget<TZorMemoObj>;
template class TZorWidget<TZorFormObj>;

TZorMemoLines::TZorMemoLines(const TZorClass* cls, QPlainTextEdit* memo) : TZorStringsObj(cls), memo_(memo) {}

QPlainTextEdit& TZorMemoLines::Memo() const
{
    // Checked at each call, since a macro can hold the lines after the memo has been freed.
    const TZorWidgetState* s = TZorWidgetState::Of(memo_);
    if (!memo_ || (s && s->Freed)) ZorThrow(TZorErrorCode::ObjectFreed);
    return *memo_;
}

int TZorMemoLines::Count() const
{
    const QTextDocument& doc = *Memo().document();
    if (doc.isEmpty()) return 0;
    const int blocks = doc.blockCount();
    // An empty last paragraph is not a line: "a", break, "b" counts 2, and so does the same text
    // with a break at the end. Text that ends in a break is thus ready for the next line.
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
    // The selection stops before the line break, so the text is replaced and the lines after it
    // stay apart.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(MemoText(s));
}

void TZorMemoLines::Insert(int index, const std::string& s)
{
    const int count = Count();
    // An index equal to the count adds a line at the end; anything beyond it is an error.
    CheckIndex(index, count + 1);
    QPlainTextEdit& memo = Memo();
    if (index < count) {
        // The added break pushes the old line down, so the new one takes its index.
        BlockStart(memo, index).insertText(MemoText(s) + '\n');
        return;
    }
    // A new last line: into the empty last paragraph, or after the last line.
    QTextCursor cursor(memo.document());
    // The two cases side by side: adding "b" to "a" writes a break and "b", while adding it to "a"
    // with a break at the end writes only "b". Both end as the same two lines.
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
        // Selecting up to the start of the next paragraph takes the line break along, so no empty
        // line is left.
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
        // The last paragraph goes with the line break before it.
        cursor.setPosition(index > 0 ? block.position() - 1 : block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void TZorMemoLines::Clear() { Memo().clear(); }

namespace {

// The two edits of TZorTextEdit: a memo counts in CR LF line breaks and
// has its lines, an edit has one line.
void AddLines(TZorMemoObj& m, const TZorRegistry& registry, QPlainTextEdit* memo)
{
    m.Lines = TZorPtr<TZorStringsObj>(new TZorMemoLines(registry.FindClass("TStrings"), memo));
}
// Does nothing, so that the constructor of TZorTextEdit can be the same for both edits; Lines
// stays as it was made.
void AddLines(TZorMemoObj&, const TZorRegistry&, QLineEdit*) {}

std::string EditText(const QPlainTextEdit& memo)
{
    const std::string text = ToCp1252(memo.toPlainText());
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // toPlainText separates paragraphs by a line feed alone, so the carriage return is added
        // here. The offsets of SelStart and SelLength count in this same text.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
std::string EditText(const QLineEdit& edit) { return ToCp1252(edit.text()); }
// Replaces the whole document, and Qt drops the undo history with it. ReplaceSelected works
// through a cursor and can be undone.
void SetEditText(QPlainTextEdit& memo, const std::string& text) { memo.setPlainText(MemoText(text)); }
void SetEditText(QLineEdit& edit, const std::string& text) { edit.setText(FromCp1252(text)); }

int SelectionStart(const QPlainTextEdit& memo) { return CrLfOffset(memo.toPlainText(), memo.textCursor().selectionStart()); }
// Without a selection Qt gives -1 as its start, so the caret's place is used.
int SelectionStart(const QLineEdit& e) { return e.hasSelectedText() ? e.selectionStart() : e.cursorPosition(); }

int SelectionLength(const QPlainTextEdit& memo)
{
    const QTextCursor cursor = memo.textCursor();
    const QString text = memo.toPlainText();
    // Both ends are converted before the subtraction, so that breaks inside the selection count
    // two: all of "a", break, "b" is 4 long.
    return CrLfOffset(text, cursor.selectionEnd()) - CrLfOffset(text, cursor.selectionStart());
}
int SelectionLength(const QLineEdit& e) { return static_cast<int>(e.selectedText().size()); }

void Select(QPlainTextEdit& memo, int start, int length)
{
    const QString text = memo.toPlainText();
    const int from = MemoPosition(text, std::max(start, 0));
    // The end is converted from its own offset, since the length also counts breaks as two. A
    // negative start or length counts as 0, and a length of 0 only places the caret.
    const int to = MemoPosition(text, std::max(start, 0) + std::max(length, 0));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(from);
    // KeepAnchor leaves the start fixed, so the caret ends up at the end of the selection.
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    // textCursor gives a copy; the memo shows the new selection only once it is handed back.
    memo.setTextCursor(cursor);
}
void Select(QLineEdit& e, int start, int length)
{
    const int size = static_cast<int>(e.text().size());
    const int from = std::clamp(start, 0, size);
    // Cut to the text: with five characters, a start of 3 and a length of 9 select the last two.
    e.setSelection(from, std::clamp(length, 0, size - from));
}

// Text typed over a selection replaces it; with none it goes in at the caret.
void ReplaceSelected(QPlainTextEdit& memo, const std::string& text) { memo.textCursor().insertText(MemoText(text)); }
void ReplaceSelected(QLineEdit& e, const std::string& text) { e.insert(FromCp1252(text)); }
bool IsModified(const QPlainTextEdit& memo) { return memo.document()->isModified(); }
bool IsModified(const QLineEdit& e) { return e.isModified(); }
// A memo keeps this flag in its document, so other users of the same document see it too.
void SetModifiedOf(QPlainTextEdit& memo, bool modified) { memo.document()->setModified(modified); }
void SetModifiedOf(QLineEdit& e, bool modified) { e.setModified(modified); }

}  // namespace

template <class W>
TZorTextEdit<W>::TZorTextEdit(const TZorRegistry& registry, W* edit) : TZorWidget(registry, edit)
{
    // Runs after the base is built, when Lines exists to be filled; the overload is chosen by the
    // type of the edit.
    AddLines(*this, registry, edit);
}

template <class W>
std::string TZorTextEdit<W>::Text() const { return EditText(Edit()); }
template <class W>
void TZorTextEdit<W>::SetText(const std::string& text) { SetEditText(Edit(), text); }
template <class W>
int TZorTextEdit<W>::SelStart() const { return SelectionStart(Edit()); }
template <class W>
int TZorTextEdit<W>::SelLength() const { return SelectionLength(Edit()); }
template <class W>
void TZorTextEdit<W>::SetSelection(int start, int length) { Select(Edit(), start, length); }
template <class W>
void TZorTextEdit<W>::ReplaceSelection(const std::string& text) { ReplaceSelected(Edit(), text); }
template <class W>
bool TZorTextEdit<W>::Modified() const { return IsModified(Edit()); }
template <class W>
void TZorTextEdit<W>::SetModified(bool modified) { SetModifiedOf(Edit(), modified); }

template class TZorTextEdit<QPlainTextEdit>;
template class TZorTextEdit<QLineEdit>;

TZorForm::TZorForm(const TZorRegistry& registry, QWidget* form) : TZorWidget(registry, form) {}

TZorFormWidget& TZorForm::Form() const
{
    // The console's window is wrapped in this class too but is no TZorFormWidget. Caption and
    // window state go through Widget() and work for both; what needs a macro's form comes through
    // here and throws for the console.
    auto* form = qobject_cast<TZorFormWidget*>(&Widget());
    if (!form) ZorThrow(TZorErrorCode::HostError, "The console window cannot do this");
    return *form;
}

std::string TZorForm::Text() const { return ToCp1252(Widget().windowTitle()); }
void TZorForm::SetText(const std::string& text) { Widget().setWindowTitle(FromCp1252(text)); }

int TZorForm::WindowState() const
{
    const QWidget& form = Widget();
    // Minimised is tested first because a Qt window can be minimised and maximised at the same
    // time.
    return form.isMinimized() ? wsMinimized : form.isMaximized() ? wsMaximized : wsNormal;
}

void TZorForm::SetWindowState(int state)
{
    QWidget& form = Widget();
    // These calls also make a hidden form visible.
    if (state == wsMinimized) form.showMinimized();
    else if (state == wsMaximized) form.showMaximized();
    else form.showNormal();
}

void TZorForm::Close()
{
    // A macro's form goes straight to CloseForm, where OnClose decides. The console gets an
    // ordinary Qt close, which its closeEvent handles.
    if (auto* form = qobject_cast<TZorFormWidget*>(&Widget())) form->CloseForm();
    else Widget().close();
}

int TZorForm::ShowModal()
{
    // Tested before Form() so that the error names the modal call and not the general case.
    if (!qobject_cast<TZorFormWidget*>(&Widget())) ZorThrow(TZorErrorCode::HostError, "The console window cannot be shown modally");
    return Form().RunModal();
}

int64_t TZorForm::KindOrd(TZorProp which) const
{
    // Fetched before the switch, so the console refuses these properties whichever one is asked
    // for.
    const TZorFormWidget& f = Form();
    switch (which) {
    case TZorProp::ModalResult: return f.ModalResult();
    case TZorProp::Position: return f.Position;
    case TZorProp::BorderStyle: return f.BorderStyle();
    case TZorProp::KeyPreview: return f.KeyPreview;
    default: ZorNotAvailable("this property");
    }
}

void TZorForm::SetKindOrd(TZorProp which, int64_t value)
{
    TZorFormWidget& f = Form();
    switch (which) {
    // On a form running modally this can end the run at once, after OnClose has agreed.
    case TZorProp::ModalResult: f.SetModalResult(static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX))); return;
    case TZorProp::Position: f.Position = static_cast<int>(value); return;
    // Stored at once; a visible form is also hidden and shown again to take the new border.
    case TZorProp::BorderStyle: f.SetBorderStyle(static_cast<int>(value)); return;
    case TZorProp::KeyPreview: f.KeyPreview = value != 0; return;
    default: ZorNotAvailable("this property");
    }
}

TZorApplication::TZorApplication(const TZorRegistry& registry) : TZorApplicationObj(registry.FindClass("TApplication"))
{
}

// The program's title is the application name (not the display name, which
// Qt would append to every caption).
std::string TZorApplication::Title() const { return ToCp1252(QApplication::applicationName()); }
void TZorApplication::SetTitle(const std::string& title) { QApplication::setApplicationName(FromCp1252(title)); }
// Qt gives the full path with forward slashes, on Windows too.
std::string TZorApplication::ExeName() const { return QApplication::applicationFilePath().toStdString(); }

void TZorApplication::BringToFront()
{
    // Without a main form this does nothing.
    if (QWidget* main = FindMainForm()) BringFormToFront(main);
}
