// Run-time library: TComponent, TControl, TWinControl, TGraphicControl and
// TCustomControl over the host's objects (zor/ZorControls.h), and the
// helpers the standard controls and forms share.
#include <algorithm>
#include <utility>

#include "zor/ZorControls.h"
#include "zor/ZorGraphics.h"
#include "zor/ZorImporter.h"
#include "zor/ZorStrings.h"

// Publishes the component and control classes to the script registry as tables of names, script
// types and native callbacks. A callback finds its object with ZorSelf, converts the arguments
// held in the TZorCall and forwards to a member of that object. The bodies directly below raise a
// host error, so a control that lacks a property, part, parent or event answers with a message
// instead of a silent default. ZorRegisterControls adds the shared types first, then the classes
// from the base downwards. The ZorAdd helpers look a class up by name, so that class must be
// registered before they are called.
void TZorComponentObj::SetName(const std::string&) { ZorNotAvailable("Name"); }

int64_t TZorControlObj::Ord(TZorProp) const { ZorNotAvailable("this property"); }
void TZorControlObj::SetOrd(TZorProp, int64_t) { ZorNotAvailable("this property"); }
TZorPtr<TZorObject> TZorControlObj::Parent() const { ZorNotAvailable("Parent"); }
void TZorControlObj::SetParent(TZorObject*) { ZorNotAvailable("Parent"); }
TZorPtr<TZorObject> TZorControlObj::Part(TZorPart) { ZorNotAvailable("this property"); }
TZorPtr<TZorHandlerObj> TZorControlObj::Handler(TZorEvent) const { ZorNotAvailable("this event"); }
void TZorControlObj::SetHandler(TZorEvent, TZorPtr<TZorHandlerObj>) { ZorNotAvailable("this event"); }

// Value-returning members such as Ord and Parent end in this call with no return statement, so it
// must leave by exception on each path. ZorNotAvailable("Parent") raises "The object has no
// Parent".
void ZorNotAvailable(const char* member)
{
    ZorThrow(TZorErrorCode::HostError, std::string("The object has no ") + member);
}

const char* ZorEventName(TZorEvent event)
{
    // Indexed by the numeric value of TZorEvent, so the order here must follow the enumeration.
    // ZorAddEvent also uses these texts as the script property names. If ZorEventCount grows
    // without a new text, the extra slot is a null pointer.
    static constexpr const char* names[ZorEventCount] = {"OnClick", "OnDblClick", "OnChange", "OnKeyPress",
                                                         "OnPaint", "OnClose",    "OnShow"};
    return names[static_cast<int>(event)];
}

namespace {

using C = TZorControlObj;

// Saturates instead of wrapping when a 64-bit script value does not fit an int: 3000000000 becomes
// 2147483647.
int IntArg(const TZorCall& c, int i) { return static_cast<int>(std::clamp<int64_t>(c.Int(i), INT32_MIN, INT32_MAX)); }

template <class Obj>
TZorPropertyDef StrProp(const char* name, std::string (Obj::*get)() const, void (Obj::*set)(const std::string&))
{
    // The member pointers are captured by value because the callbacks run long after this function
    // has returned. On a write, the new value arrives as argument 0.
    return {name, "String", "", [get](TZorCall& c) { c.ReturnStr((ZorSelf<Obj>(c).*get)()); },
            [set](TZorCall& c) { (ZorSelf<Obj>(c).*set)(c.Str(0)); }};
}

template <class Obj>
TZorMethodDef Proc(const char* decl, void (Obj::*fn)())
{
    // Suits methods without arguments or result; decl is the script declaration under which fn can
    // be called.
    return {decl, [fn](TZorCall& c) { (ZorSelf<Obj>(c).*fn)(); }};
}

void RegisterComponent(TZorRegistry& r)
{
    using K = TZorComponentObj;
    TZorClass& c = r.AddClass("TComponent", "TPersistent");
    // This assignment replaces the whole property list, so further TComponent properties have to
    // be added after it.
    c.Properties = {
        StrProp<K>("Name", &K::Name, &K::SetName),
        {"Tag", "Integer", "", [](TZorCall& k) { k.ReturnInt(ZorSelf<K>(k).Tag); },
         [](TZorCall& k) { ZorSelf<K>(k).Tag = static_cast<int32_t>(k.Int(0)); }},
    };
}

void RegisterControl(TZorRegistry& r)
{
    TZorClass& c = r.AddClass("TControl", "TComponent");
    const std::pair<const char*, TZorBound> bounds[] = {
        {"Left", TZorBound::Left},   {"Top", TZorBound::Top},
        {"Width", TZorBound::Width}, {"Height", TZorBound::Height},
        {"ClientWidth", TZorBound::ClientWidth}, {"ClientHeight", TZorBound::ClientHeight},
    };
    // The init-capture copies the bound into both callbacks. A structured binding cannot be
    // captured directly in C++17, and a reference would dangle once this local table is gone.
    for (const auto& [name, which] : bounds)
        c.Properties.push_back({name, "Integer", "", [w = which](TZorCall& k) { k.ReturnInt(ZorSelf<C>(k).Bound(w)); },
                                [w = which](TZorCall& k) { ZorSelf<C>(k).SetBound(w, IntArg(k, 0)); }});
    c.Properties.push_back({"Visible", "Boolean", "", [](TZorCall& k) { k.ReturnBool(ZorSelf<C>(k).Visible()); },
                            [](TZorCall& k) { ZorSelf<C>(k).SetVisible(k.Bool(0)); }});
    c.Properties.push_back({"Enabled", "Boolean", "", [](TZorCall& k) { k.ReturnBool(ZorSelf<C>(k).Enabled()); },
                            [](TZorCall& k) { ZorSelf<C>(k).SetEnabled(k.Bool(0)); }});
    c.Properties.push_back(StrProp<C>("Hint", &C::Hint, &C::SetHint));
    // Caption and Text are two script names for the same stored text, so writing one changes what
    // the other reads.
    c.Properties.push_back(StrProp<C>("Caption", &C::Text, &C::SetText));
    c.Properties.push_back(StrProp<C>("Text", &C::Text, &C::SetText));
    c.Properties.push_back({"Parent", "TWinControl", "", [](TZorCall& k) { k.ReturnObj(ZorSelf<C>(k).Parent()); },
                            [](TZorCall& k) { ZorSelf<C>(k).SetParent(k.Obj(0)); }});
    // Replaces the method list as a whole. Refresh, Repaint and Invalidate all forward to Repaint,
    // so a script sees no difference between them.
    c.Methods = {
        {"procedure Show",
         [](TZorCall& k) {
             ZorSelf<C>(k).SetVisible(true);
             ZorSelf<C>(k).BringToFront();
         }},
        {"procedure Hide", [](TZorCall& k) { ZorSelf<C>(k).SetVisible(false); }},
        Proc<C>("procedure BringToFront", &C::BringToFront),
        Proc<C>("procedure Refresh", &C::Repaint),
        Proc<C>("procedure Repaint", &C::Repaint),
        Proc<C>("procedure Invalidate", &C::Repaint),
        {"procedure SetBounds(ALeft, ATop, AWidth, AHeight: Integer)",
         [](TZorCall& k) {
             C& o = ZorSelf<C>(k);
             // The four edges are set one after another, so the control passes through
             // intermediate rectangles before the last call completes the new one.
             o.SetBound(TZorBound::Left, IntArg(k, 0));
             o.SetBound(TZorBound::Top, IntArg(k, 1));
             o.SetBound(TZorBound::Width, IntArg(k, 2));
             o.SetBound(TZorBound::Height, IntArg(k, 3));
         }},
    };
    // Focus and OnKeyPress are registered from this level down, which leaves them out of the plain
    // TControl and TGraphicControl tables.
    TZorClass& w = r.AddClass("TWinControl", "TControl");
    w.Methods = {
        {"function Focused: Boolean", [](TZorCall& k) { k.ReturnBool(ZorSelf<C>(k).Focused()); }},
        Proc<C>("procedure SetFocus", &C::SetFocus),
    };
    r.AddClass("TGraphicControl", "TControl");
    r.AddClass("TCustomControl", "TWinControl");
    // These helpers append to existing lists, so they must follow the assignment of the property
    // and method tables above.
    ZorAddOrdProperty(r, "TControl", "Align", "TAlign", TZorProp::Align);
    ZorAddPartProperty(r, "TControl", "Font", "TFont", TZorPart::Font);
    ZorAddEvent(r, "TControl", TZorEvent::OnClick, "TNotifyEvent");
    ZorAddEvent(r, "TControl", TZorEvent::OnDblClick, "TNotifyEvent");
    ZorAddEvent(r, "TWinControl", TZorEvent::OnKeyPress, "TKeyPressEvent");
}

}  // namespace

void ZorAddOrdProperty(TZorRegistry& r, const char* cls, const char* name, const char* type, TZorProp which)
{
    // The value travels as a plain integer whatever the script type is called, so an enumeration
    // reaches SetOrd as its ordinal.
    r.Class(cls).Properties.push_back({name, type, "", [which](TZorCall& k) { k.ReturnInt(ZorSelf<C>(k).Ord(which)); },
                                       [which](TZorCall& k) { ZorSelf<C>(k).SetOrd(which, k.Int(0)); }});
}

void ZorAddPartProperty(TZorRegistry& r, const char* cls, const char* name, const char* type, TZorPart which)
{
    // Setting a part takes over the value of the object given (Assign).
    TZorNativeFn set = [which](TZorCall& k) {
        // Keeps the part referenced for the whole callback, since the casts below work on its raw
        // pointer.
        TZorPtr<TZorObject> part = ZorSelf<C>(k).Part(which);
        TZorObject* from = k.Obj(0);
        // Assigning nil is an error; it does not clear the part.
        if (!from) ZorThrow(TZorErrorCode::NullPointer);
        // Source and target must be of the same kind: two fonts, two string lists, or two pictures
        // that both hold a bitmap. Contents are copied and the part object itself stays in place.
        // Anything else, including a missing target part, ends in the InvalidCast error.
        if (auto* font = dynamic_cast<TZorFontObj*>(part.get()); font && dynamic_cast<TZorFontObj*>(from))
            font->SetValue(static_cast<TZorFontObj*>(from)->Value());
        else if (auto* items = dynamic_cast<TZorStringsObj*>(part.get()); items && dynamic_cast<TZorStringsObj*>(from))
            items->SetText(static_cast<TZorStringsObj*>(from)->Text());
        else if (auto* pic = dynamic_cast<TZorPictureObj*>(part.get()); pic && pic->Bitmap && dynamic_cast<TZorPictureObj*>(from) &&
                 static_cast<TZorPictureObj*>(from)->Bitmap)
            pic->Bitmap->SetPicture(static_cast<TZorPictureObj*>(from)->Bitmap->Picture());
        else
            ZorThrow(TZorErrorCode::InvalidCast, std::string("cannot assign a ") + from->Class->Name + " to " + k.Class->Name);
    };
    // The canvas is registered without a setter because it is something to draw on and has no
    // value to take over.
    r.Class(cls).Properties.push_back(
        {name, type, "", [which](TZorCall& k) { k.ReturnObj(ZorSelf<C>(k).Part(which)); }, which == TZorPart::Canvas ? nullptr : set});
}

void ZorAddEvent(TZorRegistry& r, const char* cls, TZorEvent which, const char* type)
{
    r.Class(cls).Properties.push_back(
        {ZorEventName(which), type, "", [which](TZorCall& k) { k.Result().P = TZorPtr<TZorHeap>(ZorSelf<C>(k).Handler(which).get()); },
         [which](TZorCall& k) { ZorSelf<C>(k).SetHandler(which, ZorHandlerArg(k, 0)); }});
}

void ZorAddComponentConstructor(TZorRegistry& r, const char* cls, TZorClassImporter* importer)
{
    r.Class(cls).Methods.push_back({"constructor Create(AOwner: TComponent)", [importer](TZorCall& k) {
                                        // The importer may be null, in which case Create still
                                        // exists as a declaration but reports that the class
                                        // cannot be created. The captured raw pointer is not
                                        // owned, so the importer must outlive the registered
                                        // constructor.
                                        if (!importer) ZorCannotCreate(k.Class);
                                        k.ReturnObj(importer->NewComponent(k.Class, k.Obj(0)));
                                    }});
}

void ZorRegisterControls(TZorRegistry& r)
{
    // Pascal numbers these names from 0, so alNone is 0 and alClient is 5, the number that Ord and
    // SetOrd exchange for Align. Changing the order changes those numbers.
    r.AddType("TAlign = (alNone, alTop, alBottom, alLeft, alRight, alClient)");
    r.AddEventType("TNotifyEvent", "Sender: TObject");
    r.AddEventType("TKeyPressEvent", "Sender: TObject; var Key: Char");
    RegisterComponent(r);
    RegisterControl(r);
}
