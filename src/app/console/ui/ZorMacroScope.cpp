/*
 * Makes the widgets that macros ask for, turns their Qt signals and events into calls of macro
 * handlers, and frees them when they are no longer needed. Each widget, made or adopted, gets a
 * TZorWidgetState that holds its kind, its handlers, its wrapper object and a Freed mark. Signals
 * and filtered events go through Fire, which looks up the handler in that state and refuses one
 * that can no longer run. Freeing marks the states at once but deletes the widget later, so code
 * that walks made_ must check both for a null pointer and for Freed.
 */
#include "app/console/ui/ZorMacroScope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/console/ui/ZorAlign.h"
#include "app/console/ui/ZorFormWidget.h"
#include "app/console/ui/ZorHostObjects.h"
#include "app/console/ui/ZorPictures.h"
#include "base/SameText.h"
#include "platform/Cp1252.h"

namespace {

// The classes macros create, with the size a new one has.
struct TKindRow {
    const char* Class;
    TZorKind Kind;
    int Width;
    // For a form, Width and Height are the client area, so the window with its frame is larger;
    // for the others they are the whole widget.
    int Height;
};

constexpr TKindRow Kinds[] = {
    {"TForm", TZorKind::Form, 320, 240},           {"TEdit", TZorKind::Edit, 121, 21},
    {"TMemo", TZorKind::Memo, 185, 89},            {"TLabel", TZorKind::Label, 32, 13},
    {"TButton", TZorKind::Button, 75, 25},         {"TCheckBox", TZorKind::CheckBox, 97, 17},
    {"TRadioButton", TZorKind::RadioButton, 113, 17}, {"TListBox", TZorKind::ListBox, 121, 97},
    {"TComboBox", TZorKind::ComboBox, 145, 21},    {"TPanel", TZorKind::Panel, 185, 41},
    {"TGroupBox", TZorKind::GroupBox, 185, 105},   {"TImage", TZorKind::Image, 105, 105},
    {"TPaintBox", TZorKind::PaintBox, 105, 105},
};

// Gives null for a class that has no row, which NewComponent turns into an error. ConsoleForm has
// no row, so a macro cannot create a second console window.
const TKindRow* KindOf(const TZorClass* cls)
{
    for (const TKindRow& row : Kinds)
        if (SameText(row.Class, cls->Name)) return &row;
    return nullptr;
}

QWidget* MakeWidget(const TZorRegistry& registry, TZorKind kind, QWidget* owner)
{
    switch (kind) {
    case TZorKind::Form: return new TZorFormWidget(owner ? owner->window() : nullptr);
    case TZorKind::Edit: return new QLineEdit(owner);
    case TZorKind::Memo: return new QPlainTextEdit(owner);
    case TZorKind::Label: return new QLabel(owner);
    case TZorKind::Button: return new QPushButton(owner);
    case TZorKind::CheckBox: return new QCheckBox(owner);
    case TZorKind::RadioButton: return new QRadioButton(owner);
    case TZorKind::ListBox: return new QListWidget(owner);
    case TZorKind::ComboBox: {
        auto* combo = new QComboBox(owner);
        // Being editable gives the combo box the line edit that Watch connects to without a check.
        // With NoInsert, text confirmed by Enter is not added to the items.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    case TZorKind::Panel: return new TZorPanelWidget(owner);
    case TZorKind::GroupBox: return new QGroupBox(owner);
    case TZorKind::Image: return new TZorImageWidget(registry, owner);
    case TZorKind::PaintBox: return new TZorPaintBoxWidget(registry, owner);
    case TZorKind::ConsoleForm: break;
    }
    return nullptr;
}

}  // namespace

TZorMacroScope::TZorMacroScope(const TZorRegistry& registry) : registry_(registry) {}

TZorMacroScope::~TZorMacroScope() { FreeAll(); }

TZorPtr<TZorObject> TZorMacroScope::NewComponent(const TZorClass* cls, TZorObject* owner)
{
    const TKindRow* row = KindOf(cls);
    // ZorCannotCreate must not return, as row is dereferenced below.
    if (!row) ZorCannotCreate(cls);
    // An owner that is a control keeps the new one (hidden) until a parent
    // is given; freeing the owner frees it.
    auto* holder = dynamic_cast<TZorHasWidget*>(owner);
    QWidget* ownerWidget = holder ? holder->HostWidget() : nullptr;
    const TZorWidgetState* o = TZorWidgetState::Of(ownerWidget);
    // With no usable owner the widget is made without a Qt parent, and made_ is then what leads to
    // its release.
    if (!o || o->Freed) ownerWidget = nullptr;
    QWidget* w = MakeWidget(registry_, row->Kind, ownerWidget);
    new TZorWidgetState(w, cls, row->Kind, this, false);
    if (auto* form = qobject_cast<TZorFormWidget*>(w)) {
        form->SetClientSize(row->Width, row->Height);
    } else {
        w->resize(row->Width, row->Height);
        // A child hidden explicitly stays hidden when Qt shows its owner.
        w->hide();
    }
    Watch(w, row->Kind);
    made_.emplace_back(w);
    return WrapperOf(w);
}

TZorPtr<TZorObject> TZorMacroScope::NewBitmap(const TZorClass* cls)
{
    return TZorPtr<TZorObject>(new TZorQtBitmap(cls, registry_));
}

// An adopted widget gets a state but no entry in made_, so RunEnded, FreeAll and FormsOpen pass it
// by. The console window is not watched either.
void TZorMacroScope::Adopt(QWidget* widget, const char* className, TZorKind kind)
{
    auto* state = new TZorWidgetState(widget, registry_.FindClass(className), kind, this, true);
    state->HasParent = true;
    if (kind != TZorKind::ConsoleForm) Watch(widget, kind);
}

void TZorMacroScope::Watch(QWidget* w, TZorKind kind)
{
    w->installEventFilter(this);
    // Qt delivers the mouse events of a scroll area to its viewport, so the filter is needed there
    // too; ControlOf leads back to the control.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) area->viewport()->installEventFilter(this);
    const QPointer<QWidget> p(w);
    auto fire = [this, p](TZorEvent e) {
        if (p) Fire(p, e);
    };
    switch (kind) {
    // textChanged also comes when code sets the text, so a macro that assigns the text of its own
    // edit sets off OnChange.
    case TZorKind::Edit: connect(static_cast<QLineEdit*>(w), &QLineEdit::textChanged, this, [fire] { fire(TZorEvent::OnChange); }); break;
    case TZorKind::Memo: connect(static_cast<QPlainTextEdit*>(w), &QPlainTextEdit::textChanged, this, [fire] { fire(TZorEvent::OnChange); }); break;
    case TZorKind::Button:
        connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, p] {
            if (p) ButtonClicked(p);
        });
        break;
    // A box's OnClick follows its check mark, whoever changes it.
    case TZorKind::CheckBox: connect(static_cast<QCheckBox*>(w), &QCheckBox::toggled, this, [fire] { fire(TZorEvent::OnClick); }); break;
    case TZorKind::RadioButton:
        // Switching from one radio button to another toggles both; the test keeps the one going
        // off from firing.
        connect(static_cast<QRadioButton*>(w), &QRadioButton::toggled, this, [fire](bool on) {
            if (on) fire(TZorEvent::OnClick);
        });
        break;
    case TZorKind::ListBox:
        connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, this, [fire] { fire(TZorEvent::OnClick); });
        break;
    case TZorKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(w);
        // Unlike textChanged, activated and textEdited come from the user's actions alone, so an
        // item or text set by code fires nothing here.
        connect(combo, &QComboBox::activated, this, [fire] {
            fire(TZorEvent::OnChange);
            fire(TZorEvent::OnClick);
        });
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [fire] { fire(TZorEvent::OnChange); });
        // Typed keys reach the inner line edit, not the combo box, so OnKeyPress needs the filter
        // here.
        combo->lineEdit()->installEventFilter(this);
        break;
    }
    default: break;
    }
}

TZorPtr<TZorObject> TZorMacroScope::WrapperOf(QWidget* widget)
{
    TZorWidgetState* s = TZorWidgetState::Of(widget);
    if (!s) return {};
    // The same object is handed out again while it is live, so Sender and the object the macro got
    // from NewComponent are one and the same.
    if (s->Wrapper && !s->Wrapper->Freed) return TZorPtr<TZorObject>(s->Wrapper);
    TZorObject* o = nullptr;
    switch (s->Kind) {
    case TZorKind::Form:
    case TZorKind::ConsoleForm: o = new TZorForm(registry_, widget); break;
    case TZorKind::Edit: o = new TZorEdit(registry_, static_cast<QLineEdit*>(widget)); break;
    case TZorKind::Memo: o = new TZorMemo(registry_, static_cast<QPlainTextEdit*>(widget)); break;
    default: o = new TZorControl(registry_, widget); break;
    }
    s->Wrapper = o;
    return TZorPtr<TZorObject>(o);
}

void TZorMacroScope::Fire(QWidget* widget, TZorEvent event, TZorValue* extra)
{
    TZorWidgetState* s = TZorWidgetState::Of(widget);
    if (!s) return;
    // A copy of the slot, so the call below does not depend on the slot, which the running macro
    // may assign anew.
    const TZorPtr<TZorHandlerObj> handler = s->Handlers[static_cast<size_t>(event)];
    if (!handler) return;
    if (s->Freed || !handler->Live()) {
        // Said once: the handler goes, and the event does nothing from now on.
        s->Handlers[static_cast<size_t>(event)].reset();
        return Refuse(*s, event, s->Freed ? "the object has been freed" : "its macro has ended");
    }
    TZorValue sender;
    sender.P = TZorPtr<TZorHeap>(WrapperOf(widget).get());
    // extra is passed by address, so what the handler writes to its second argument is there for
    // the caller afterwards; FireKey relies on this.
    TZorValue* args[] = {&sender, extra};
    // A handler that failed ends the run: no modal form may hold it.
    if (ZorFireEvent(*handler, args, extra ? 2 : 1) == TZorFireResult::Failed) EndModalLoops();
}

// An unnamed widget is reported by its class, as in "of TButton not run: the object has been
// freed". Without a Report callback nothing is said.
void TZorMacroScope::Refuse(const TZorWidgetState& s, TZorEvent event, const char* reason)
{
    const QString name = s.Widget()->objectName();
    const std::string who = name.isEmpty() ? s.Class->Name : name.toStdString();
    if (Report) Report(std::string("[Runtime Error] : ") + ZorEventName(event) + " of " + who + " not run: " + reason);
}

void TZorMacroScope::RunEnded()
{
    // From here on FormHidden frees a form as soon as it is hidden, since no macro is running that
    // could show it again.
    running_ = false;
    // What no one can show again goes: hidden forms, controls on nothing.
    for (const QPointer<QWidget>& w : made_) {
        const TZorWidgetState* s = TZorWidgetState::Of(w);
        if (!s || s->Freed) continue;
        // A control that sits on a parent is left alone, as it goes with that parent.
        if (w->isWindow() ? !w->isVisible() : !w->parentWidget()) FreeWidget(w);
    }
    // Widgets freed in the loop above still exist, because their deletion is deferred, so their
    // entries stay until a later call; this drops those already gone.
    std::erase_if(made_, [](const QPointer<QWidget>& w) { return !w; });
}

void TZorMacroScope::EndModalLoops()
{
    for (const QPointer<QWidget>& w : made_)
        if (auto* form = qobject_cast<TZorFormWidget*>(w.data())) form->EndModal();
}

bool TZorMacroScope::FormsOpen() const
{
    for (const QPointer<QWidget>& w : made_) {
        const TZorWidgetState* s = TZorWidgetState::Of(w);
        if (s && !s->Freed && w->isWindow() && w->isVisible()) return true;
    }
    return false;
}

// Frees the topmost widgets; a control on a parent is deleted by Qt together with that parent.
void TZorMacroScope::FreeAll()
{
    for (const QPointer<QWidget>& w : made_) {
        const TZorWidgetState* s = TZorWidgetState::Of(w);
        if (s && !s->Freed && (w->isWindow() || !w->parentWidget())) FreeWidget(w);
    }
}

void TZorMacroScope::FreeWidget(QWidget* w)
{
    if (!w) return;
    // Marking comes first, so an event set off by ending the modal loop or by hiding is refused by
    // Fire instead of reaching a handler.
    for (TZorWidgetState* s : w->findChildren<TZorWidgetState*>()) s->Freed = true;
    if (auto* form = qobject_cast<TZorFormWidget*>(w)) form->EndModal();
    QWidget* parent = w->isWindow() ? nullptr : w->parentWidget();
    w->hide();
    // Done after the hide, so that the parent is realigned with this control already out of sight.
    // A window has no place in a parent's layout and skips this.
    if (parent) ZorRealign(parent);
    // Later: the widget may be in the middle of its own event.
    w->deleteLater();
}

void TZorMacroScope::FormHidden(QWidget* form)
{
    if (!running_) FreeWidget(form);
}

// On a macro's form the form decides what a click does; a button in another window, such as the
// console, fires OnClick directly.
void TZorMacroScope::ButtonClicked(QWidget* button)
{
    if (auto* form = qobject_cast<TZorFormWidget*>(button->window())) form->ButtonClicked(button);
    else Fire(button, TZorEvent::OnClick);
}

char TZorMacroScope::FireKey(QWidget* widget, char key)
{
    TZorValue cell;
    // The cast keeps characters above 127 positive: byte 0xE9 is stored as 233, not -23. If the
    // handler stores 0, the result is 0 and KeyPressed drops the key.
    cell.I = static_cast<unsigned char>(key);
    Fire(widget, TZorEvent::OnKeyPress, &cell);
    return static_cast<char>(cell.I & 0xFF);
}

bool TZorMacroScope::KeyPressed(QObject* watched, QKeyEvent* event)
{
    // Skips the event this method itself sends, keys without text such as arrows and Shift, and
    // Tab, which is left to Qt for moving the focus.
    if (resending_ || event->text().isEmpty() || event->text() == "\t") return false;
    QWidget* control = TZorWidgetState::ControlOf(watched);
    const TZorWidgetState* s = TZorWidgetState::Of(control);
    if (!s) return false;
    auto* form = qobject_cast<TZorFormWidget*>(control->window());
    const TZorWidgetState* f = TZorWidgetState::Of(form);
    // The test against control keeps a form that has the focus itself from getting the same key
    // twice.
    const bool preview = form && form != control && form->KeyPreview && f && f->Handlers[static_cast<size_t>(TZorEvent::OnKeyPress)];
    const bool own = static_cast<bool>(s->Handlers[static_cast<size_t>(TZorEvent::OnKeyPress)]);
    const std::string text = ToCp1252(event->text().left(1));
    if ((!preview && !own) || text.empty()) return false;
    // The form sees the key first when it previews keys; each may change
    // it, or take it (#0).
    const char key = text[0];
    // If the form's handler turns 'a' into 'b', the control's handler is given 'b', and what that
    // one leaves is what gets typed. If the form sets #0, the control's handler is not called.
    char k = key;
    if (preview) k = FireKey(form, k);
    if (k && own) k = FireKey(control, k);
    if (!k) return true;
    // The key goes on as it is now, once, past the handlers.
    const bool same = k == key;
    // An unchanged key keeps its key code, which Backspace and Enter need to work. A changed one
    // gets code 0, as the old code no longer fits the new text.
    QKeyEvent next(QEvent::KeyPress, same ? event->key() : 0, event->modifiers(),
                   same ? event->text() : FromCp1252(std::string(1, k)), event->isAutoRepeat(), event->count());
    resending_ = true;
    // sendEvent passes through this filter again before it returns, so resending_ must be set
    // around it or the handlers would run again without end. The original event is then swallowed,
    // so the key arrives once.
    QCoreApplication::sendEvent(watched, &next);
    resending_ = false;
    return true;
}

bool TZorMacroScope::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (const TZorWidgetState* s = TZorWidgetState::Of(watched); s && ZorIsContainer(s->Kind))
            ZorRealign(static_cast<QWidget*>(watched));
        break;
    case QEvent::MouseButtonPress: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
        pressed_ = TZorWidgetState::ControlOf(watched);
        const TZorWidgetState* s = TZorWidgetState::Of(pressed_);
        // Controls without a mouse of their own keep the press, so the
        // release comes back to them and not to their parent.
        if (s && ZorClicksByMouse(s->Kind) && s->Kind != TZorKind::Edit && s->Kind != TZorKind::Memo) return true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton) break;
        QWidget* control = TZorWidgetState::ControlOf(watched);
        // A click counts if the button is released over the control it was pressed on; dragging
        // off cancels it. Global coordinates are used because watched may be a viewport or another
        // inner widget.
        const bool click = control && control == pressed_ && control->rect().contains(control->mapFromGlobal(me->globalPosition().toPoint()));
        // Qt sends a double click as press, release, double click, release. The last release finds
        // pressed_ null, so OnClick fires once and not twice.
        pressed_ = nullptr;
        if (click && ZorClicksByMouse(TZorWidgetState::Of(control)->Kind)) Fire(control, TZorEvent::OnClick);
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            if (QWidget* control = TZorWidgetState::ControlOf(watched)) Fire(control, TZorEvent::OnDblClick);
        break;
    case QEvent::KeyPress: return KeyPressed(watched, static_cast<QKeyEvent*>(event));
    default: break;
    }
    return false;
}
