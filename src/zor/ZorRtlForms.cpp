// Run-time library: TComponent, TControl, TWinControl, TCustomEdit,
// TCustomMemo, TMemo, TCustomForm, TForm and TApplication over the host's
// objects (zor/ZorForms.h).
#include <algorithm>
#include <utility>

#include "base/UiServices.h"
#include "zor/ZorForms.h"

namespace {

// Self as the host object of its class; a host that bound an object of
// another kind gets an error, not a crash.
template <class Obj>
Obj& As(const TZorCall& c)
{
    auto* o = dynamic_cast<Obj*>(c.Self);
    if (!o) ZorThrow(TZorErrorCode::NullPointer);
    return *o;
}

int IntArg(const TZorCall& c, int i) { return static_cast<int>(std::clamp<int64_t>(c.Int(i), INT32_MIN, INT32_MAX)); }

template <class Obj>
TZorPropertyDef StrProp(const char* name, std::string (Obj::*get)() const, void (Obj::*set)(const std::string&))
{
    TZorPropertyDef p{name, "String", "", [get](TZorCall& c) { c.ReturnStr((As<Obj>(c).*get)()); }, nullptr};
    if (set) p.Set = [set](TZorCall& c) { (As<Obj>(c).*set)(c.Str(0)); };
    return p;
}

template <class Obj>
TZorPropertyDef BoolProp(const char* name, bool (Obj::*get)() const, void (Obj::*set)(bool))
{
    return {name, "Boolean", "", [get](TZorCall& c) { c.ReturnBool((As<Obj>(c).*get)()); },
            [set](TZorCall& c) { (As<Obj>(c).*set)(c.Bool(0)); }};
}

template <class Obj>
TZorMethodDef Proc(const char* decl, void (Obj::*fn)())
{
    return {decl, [fn](TZorCall& c) { (As<Obj>(c).*fn)(); }};
}

void RegisterComponent(TZorRegistry& r)
{
    TZorClass& c = r.AddClass("TComponent", "TPersistent");
    c.Properties = {
        StrProp<TZorComponentObj>("Name", &TZorComponentObj::Name, nullptr),
        {"Tag", "Integer", "", [](TZorCall& k) { k.ReturnInt(As<TZorComponentObj>(k).Tag); },
         [](TZorCall& k) { As<TZorComponentObj>(k).Tag = static_cast<int32_t>(k.Int(0)); }},
    };
}

void RegisterControl(TZorRegistry& r)
{
    using C = TZorControlObj;
    TZorClass& c = r.AddClass("TControl", "TComponent");
    const std::pair<const char*, TZorBound> bounds[] = {
        {"Left", TZorBound::Left},   {"Top", TZorBound::Top},
        {"Width", TZorBound::Width}, {"Height", TZorBound::Height},
        {"ClientWidth", TZorBound::ClientWidth}, {"ClientHeight", TZorBound::ClientHeight},
    };
    for (const auto& [name, which] : bounds)
        c.Properties.push_back({name, "Integer", "", [w = which](TZorCall& k) { k.ReturnInt(As<C>(k).Bound(w)); },
                                [w = which](TZorCall& k) { As<C>(k).SetBound(w, IntArg(k, 0)); }});
    c.Properties.push_back(BoolProp<C>("Visible", &C::Visible, &C::SetVisible));
    c.Properties.push_back(BoolProp<C>("Enabled", &C::Enabled, &C::SetEnabled));
    c.Properties.push_back(StrProp<C>("Hint", &C::Hint, &C::SetHint));
    c.Methods = {
        {"procedure Show",
         [](TZorCall& k) {
             As<C>(k).SetVisible(true);
             As<C>(k).BringToFront();
         }},
        {"procedure Hide", [](TZorCall& k) { As<C>(k).SetVisible(false); }},
        Proc<C>("procedure BringToFront", &C::BringToFront),
        Proc<C>("procedure Refresh", &C::Repaint),
        Proc<C>("procedure Repaint", &C::Repaint),
        {"procedure SetBounds(ALeft, ATop, AWidth, AHeight: Integer)",
         [](TZorCall& k) {
             C& o = As<C>(k);
             o.SetBound(TZorBound::Left, IntArg(k, 0));
             o.SetBound(TZorBound::Top, IntArg(k, 1));
             o.SetBound(TZorBound::Width, IntArg(k, 2));
             o.SetBound(TZorBound::Height, IntArg(k, 3));
         }},
    };
    TZorClass& w = r.AddClass("TWinControl", "TControl");
    w.Methods = {
        {"function Focused: Boolean", [](TZorCall& k) { k.ReturnBool(As<C>(k).Focused()); }},
        Proc<C>("procedure SetFocus", &C::SetFocus),
    };
}

std::string SelectedText(const TZorMemoObj& m)
{
    const std::string text = m.Text();
    const auto from = std::min<size_t>(static_cast<size_t>(std::max(m.SelStart(), 0)), text.size());
    return text.substr(from, static_cast<size_t>(std::max(m.SelLength(), 0)));
}

void RegisterMemo(TZorRegistry& r)
{
    using M = TZorMemoObj;
    TZorClass& e = r.AddClass("TCustomEdit", "TWinControl");
    e.Properties = {
        StrProp<M>("Text", &M::Text, &M::SetText),
        {"SelStart", "Integer", "", [](TZorCall& k) { k.ReturnInt(As<M>(k).SelStart()); },
         [](TZorCall& k) { As<M>(k).SetSelection(IntArg(k, 0), 0); }},
        {"SelLength", "Integer", "", [](TZorCall& k) { k.ReturnInt(As<M>(k).SelLength()); },
         [](TZorCall& k) { As<M>(k).SetSelection(As<M>(k).SelStart(), IntArg(k, 0)); }},
        {"SelText", "String", "", [](TZorCall& k) { k.ReturnStr(SelectedText(As<M>(k))); },
         [](TZorCall& k) { As<M>(k).ReplaceSelection(k.Str(0)); }},
        BoolProp<M>("ReadOnly", &M::ReadOnly, &M::SetReadOnly),
        BoolProp<M>("Modified", &M::Modified, &M::SetModified),
    };
    e.Methods = {
        {"procedure Clear", [](TZorCall& k) { As<M>(k).SetText(""); }},
        {"procedure SelectAll", [](TZorCall& k) { As<M>(k).SetSelection(0, static_cast<int>(As<M>(k).Text().size())); }},
        {"procedure ClearSelection", [](TZorCall& k) { As<M>(k).ReplaceSelection(""); }},
        {"procedure CopyToClipboard", [](TZorCall& k) { Ui().SetClipboardText(SelectedText(As<M>(k))); }},
        // A read-only memo keeps its text, as the edit control refuses the change.
        {"procedure CutToClipboard",
         [](TZorCall& k) {
             M& m = As<M>(k);
             if (m.ReadOnly()) return;
             Ui().SetClipboardText(SelectedText(m));
             m.ReplaceSelection("");
         }},
        {"procedure PasteFromClipboard",
         [](TZorCall& k) {
             M& m = As<M>(k);
             if (!m.ReadOnly()) m.ReplaceSelection(Ui().ClipboardText());
         }},
    };
    TZorClass& cm = r.AddClass("TCustomMemo", "TCustomEdit");
    cm.Properties = {
        {"Lines", "TStrings", "",
         [](TZorCall& k) {
             M& m = As<M>(k);
             if (!m.Lines) ZorThrow(TZorErrorCode::NullPointer);
             k.ReturnObj(m.Lines);
         },
         [](TZorCall& k) {
             M& m = As<M>(k);
             auto* from = dynamic_cast<TZorStringsObj*>(k.Obj(0));
             if (!from || !m.Lines) ZorThrow(TZorErrorCode::NullPointer);
             m.Lines->SetText(from->Text());
         }},
    };
    r.AddClass("TMemo", "TCustomMemo");
}

void RegisterForm(TZorRegistry& r)
{
    using F = TZorFormObj;
    r.AddType("TWindowState = (wsNormal, wsMinimized, wsMaximized)");
    TZorClass& f = r.AddClass("TCustomForm", "TWinControl");
    f.Properties = {
        StrProp<F>("Caption", &F::Caption, &F::SetCaption),
        {"WindowState", "TWindowState", "", [](TZorCall& k) { k.ReturnInt(As<F>(k).WindowState()); },
         [](TZorCall& k) { As<F>(k).SetWindowState(static_cast<int>(k.Int(0))); }},
    };
    f.Methods = {Proc<F>("procedure Close", &F::Close)};
    r.AddClass("TForm", "TCustomForm");
}

void RegisterApplication(TZorRegistry& r)
{
    using A = TZorApplicationObj;
    TZorClass& a = r.AddClass("TApplication", "TComponent");
    a.Properties = {
        StrProp<A>("Title", &A::Title, &A::SetTitle),
        StrProp<A>("ExeName", &A::ExeName, nullptr),
    };
    a.Methods = {
        {"procedure ProcessMessages", [](TZorCall&) { Ui().ProcessMessages(); }},
        {"function MessageBox(Text, Caption: String; Flags: Integer): Integer",
         [](TZorCall& k) { k.ReturnInt(ZorMessageBox(k.Str(0), k.Str(1), IntArg(k, 2))); }},
        {"procedure Minimize", [](TZorCall&) { Ui().MinimizeApplication(true); }},
        {"procedure Restore", [](TZorCall&) { Ui().MinimizeApplication(false); }},
        Proc<A>("procedure BringToFront", &A::BringToFront),
    };
    const std::pair<const char*, int> constants[] = {
        {"MB_OK", 0},           {"MB_OKCANCEL", 1},      {"MB_ABORTRETRYIGNORE", 2}, {"MB_YESNOCANCEL", 3},
        {"MB_YESNO", 4},        {"MB_RETRYCANCEL", 5},   {"MB_ICONERROR", 16},       {"MB_ICONQUESTION", 32},
        {"MB_ICONWARNING", 48}, {"MB_ICONINFORMATION", 64}, {"IDOK", 1},             {"IDCANCEL", 2},
        {"IDYES", 6},           {"IDNO", 7},
    };
    for (const auto& [name, value] : constants) {
        TZorValue v;
        v.I = value;
        r.AddConstant(name, "Integer", v);
    }
}

}  // namespace

int ZorMessageBox(const std::string& text, const std::string& caption, int flags)
{
    TMsgBoxRequest box;
    box.Caption = caption;
    box.Text = text;
    switch (flags & 0x0F) {
    case 0: box.Kind = (flags & 0xF0) == 16 ? TMsgBoxKind::Error : (flags & 0xF0) == 64 ? TMsgBoxKind::Info : TMsgBoxKind::Plain; break;
    case 3: box.Kind = TMsgBoxKind::YesNoCancel; break;
    case 4: box.Kind = TMsgBoxKind::YesNo; break;
    default: box.Kind = TMsgBoxKind::OkCancel; break;
    }
    return Ui().MessageBox(box);
}

void ZorRegisterForms(TZorRegistry& r)
{
    RegisterComponent(r);
    RegisterControl(r);
    RegisterMemo(r);
    RegisterForm(r);
    RegisterApplication(r);
}
