#pragma once
// The components and controls of macros. A host gives macros its own
// windows, and the controls macros create, by implementing these objects
// over its widgets (the console does it on Qt widgets); the engine's
// classes carry the members macros use.
//
//   TComponent    Name, Tag
//   TControl      Left, Top, Width, Height, ClientWidth, ClientHeight,
//                 Align, Visible, Enabled, Hint, Caption, Text, Font,
//                 Parent; Show, Hide, BringToFront, Refresh, Repaint,
//                 SetBounds; OnClick, OnDblClick
//   TWinControl   Focused, SetFocus; OnKeyPress
//   TGraphicControl, TCustomControl
//
// Events are the macro's own procedures with the event's parameter list
// (TNotifyEvent, TKeyPressEvent, TCloseEvent).
#include <string>

#include "zor/ZorEvents.h"
#include "zor/ZorHost.h"

class TZorClassImporter;

// TComponent: what every component has.
class TZorComponentObj : public TZorObject {
public:
    using TZorObject::TZorObject;
    virtual std::string Name() const = 0;
    // A host may keep the names of its own components.
    virtual void SetName(const std::string& name);
    int64_t Tag = 0;
};

// The outer rectangle of a control (for a window: with its frame) and the
// size of its client area.
enum class TZorBound { Left, Top, Width, Height, ClientWidth, ClientHeight };

// Properties that some kinds of control have, as ordinals.
enum class TZorProp : uint8_t { Align, ModalResult, Default, Cancel, Checked, ItemIndex, Position, BorderStyle, KeyPreview };

enum TZorAlign : int { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum class TZorEvent : uint8_t { OnClick, OnDblClick, OnChange, OnKeyPress, OnPaint, OnClose, OnShow };
inline constexpr int ZorEventCount = 7;

// "OnClick", ...
const char* ZorEventName(TZorEvent event);

// Objects a control holds: its font, its items (list and combo boxes), its
// canvas and picture (image, paint box).
enum class TZorPart : uint8_t { Font, Items, Canvas, Picture };

// TControl and TWinControl. The members that only some kinds of control
// have are errors on the others.
class TZorControlObj : public TZorComponentObj {
public:
    using TZorComponentObj::TZorComponentObj;
    virtual int Bound(TZorBound which) const = 0;
    // A control its parent lays out may keep its place, as an aligned
    // control does.
    virtual void SetBound(TZorBound which, int value) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual std::string Hint() const = 0;
    virtual void SetHint(const std::string& hint) = 0;
    virtual void BringToFront() = 0;
    virtual bool Focused() const = 0;
    virtual void SetFocus() = 0;
    virtual void Repaint() = 0;
    // Caption and Text: a window's title, a memo's text, a button's caption.
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    virtual int64_t Ord(TZorProp which) const;
    virtual void SetOrd(TZorProp which, int64_t value);
    // The parent control (nil when it has none) and a new one (nil takes
    // the control off its parent).
    virtual TZorPtr<TZorObject> Parent() const;
    virtual void SetParent(TZorObject* parent);
    virtual TZorPtr<TZorObject> Part(TZorPart which);
    virtual TZorPtr<TZorHandlerObj> Handler(TZorEvent which) const;
    virtual void SetHandler(TZorEvent which, TZorPtr<TZorHandlerObj> handler);
};

// The error of a member the host object does not have.
[[noreturn]] void ZorNotAvailable(const char* member);

// Self as the host object of its class; a host that bound an object of
// another kind gets an error, not a crash.
template <class Obj>
Obj& ZorSelf(const TZorCall& c)
{
    auto* o = dynamic_cast<Obj*>(c.Self);
    if (!o) ZorThrow(TZorErrorCode::NullPointer);
    return *o;
}

// A property of an ordinal kind, an object part or an event, on the class
// of that name.
void ZorAddOrdProperty(TZorRegistry& registry, const char* cls, const char* name, const char* type, TZorProp which);
void ZorAddPartProperty(TZorRegistry& registry, const char* cls, const char* name, const char* type, TZorPart which);
void ZorAddEvent(TZorRegistry& registry, const char* cls, TZorEvent which, const char* type);
// "constructor Create(AOwner: TComponent)" through the importer.
void ZorAddComponentConstructor(TZorRegistry& registry, const char* cls, TZorClassImporter* importer);

// TComponent, TControl, TWinControl, TGraphicControl, TCustomControl, the
// types TAlign, TNotifyEvent and TKeyPressEvent (after the graphics library:
// controls have fonts).
void ZorRegisterControls(TZorRegistry& registry);
