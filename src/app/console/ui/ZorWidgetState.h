#pragma once
// What a widget that macros reach carries beside its own state: the class
// macros see it as, its kind, the wrapper macros hold, the macro's event
// handlers, its alignment and the Visible a macro gave it, and whether a
// macro has freed it. The state is a child object of the widget, so it
// goes with the widget.
#include <QObject>
#include <QPointer>
#include <array>
#include <string>

#include "zor/ZorControls.h"

class QWidget;
class TZorMacroScope;

enum class TZorKind : uint8_t {
    Form,
    ConsoleForm,  // the console window (Self)
    Edit,
    Memo,
    Label,
    Button,
    CheckBox,
    RadioButton,
    ListBox,
    ComboBox,
    Panel,
    GroupBox,
    Image,
    PaintBox,
};

class TZorWidgetState : public QObject {
    Q_OBJECT
public:
    TZorWidgetState(QWidget* widget, const TZorClass* cls, TZorKind kind, TZorMacroScope* scope, bool own);
    // The state of a widget that macros reach (nullptr for any other).
    static TZorWidgetState* Of(const QObject* widget);
    // The widget macros know that watched belongs to: itself or the
    // nearest such ancestor (an edit's viewport belongs to the memo).
    static QWidget* ControlOf(QObject* watched);

    QWidget* Widget() const;
    const TZorClass* const Class;
    const TZorKind Kind;
    const QPointer<TZorMacroScope> Scope;
    const bool Own;                   // a widget of the console, not made by a macro
    TZorObject* Wrapper = nullptr;    // the wrapper macros hold now (not owned)
    std::array<TZorPtr<TZorHandlerObj>, ZorEventCount> Handlers;
    bool Visible = true;              // what the macro set; shown when it has a parent
    bool HasParent = false;           // a parent a macro gave (an owner alone shows nothing)
    int Align = alNone;
    bool Freed = false;
    int ModalResult = 0;              // buttons
    bool Default = false;             // buttons: Enter; Cancel: Esc
    bool Cancel = false;
    std::string Caption;              // of controls that do not show it
};

// Widgets that hold others (a macro may make them a control's parent).
bool ZorIsContainer(TZorKind kind);
// Controls whose OnClick is a click of the mouse on them (buttons, boxes
// and lists have their own).
bool ZorClicksByMouse(TZorKind kind);
