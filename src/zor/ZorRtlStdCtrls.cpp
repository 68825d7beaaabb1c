// Run-time library: the standard controls over the host's objects
// (zor/ZorStdCtrls.h).
#include <algorithm>

#include "base/UiServices.h"
#include "zor/ZorStdCtrls.h"

namespace {

using M = TZorMemoObj;

// Describes the standard controls to macros: edits, lists, buttons, labels, panels and images.
// Shared members sit on the TCustom classes and are inherited by the concrete ones, and their
// lambdas act on the host control behind the call. Texts, item lists, canvases and pictures are
// parts that the control keeps, so macros change their content. Constructors are added last, once
// the concrete classes exist. IntArg limits a macro's 64-bit number to the int range instead of
// letting it wrap.
int IntArg(const TZorCall& c, int i) { return static_cast<int>(std::clamp<int64_t>(c.Int(i), INT32_MIN, INT32_MAX)); }

// The start is held between 0 and the text's size because substr throws beyond the end, while a
// length that is too large is simply cut. For "hello" with start 3 and length 10 the result is
// "lo"; a negative length gives an empty string.
std::string SelectedText(const TZorMemoObj& m)
{
    const std::string text = m.Text();
    const auto from = std::min<size_t>(static_cast<size_t>(std::max(m.SelStart(), 0)), text.size());
    return text.substr(from, static_cast<size_t>(std::max(m.SelLength(), 0)));
}

void RegisterEdits(TZorRegistry& r)
{
    TZorClass& e = r.AddClass("TCustomEdit", "TWinControl");
    // Setting SelStart collapses the selection to length 0, and setting SelLength keeps the start.
    // A macro must therefore set SelStart first and SelLength second.
    e.Properties = {
        {"SelStart", "Integer", "", [](TZorCall& k) { k.ReturnInt(ZorSelf<M>(k).SelStart()); },
         [](TZorCall& k) { ZorSelf<M>(k).SetSelection(IntArg(k, 0), 0); }},
        {"SelLength", "Integer", "", [](TZorCall& k) { k.ReturnInt(ZorSelf<M>(k).SelLength()); },
         [](TZorCall& k) { ZorSelf<M>(k).SetSelection(ZorSelf<M>(k).SelStart(), IntArg(k, 0)); }},
        {"SelText", "String", "", [](TZorCall& k) { k.ReturnStr(SelectedText(ZorSelf<M>(k))); },
         [](TZorCall& k) { ZorSelf<M>(k).ReplaceSelection(k.Str(0)); }},
        {"ReadOnly", "Boolean", "", [](TZorCall& k) { k.ReturnBool(ZorSelf<M>(k).ReadOnly()); },
         [](TZorCall& k) { ZorSelf<M>(k).SetReadOnly(k.Bool(0)); }},
        {"Modified", "Boolean", "", [](TZorCall& k) { k.ReturnBool(ZorSelf<M>(k).Modified()); },
         [](TZorCall& k) { ZorSelf<M>(k).SetModified(k.Bool(0)); }},
    };
    // The members cast to the memo object even for TEdit, so one host type has to stand behind all
    // edit classes.
    e.Methods = {
        {"procedure Clear", [](TZorCall& k) { ZorSelf<M>(k).SetText(""); }},
        {"procedure SelectAll", [](TZorCall& k) { ZorSelf<M>(k).SetSelection(0, static_cast<int>(ZorSelf<M>(k).Text().size())); }},
        {"procedure ClearSelection", [](TZorCall& k) { ZorSelf<M>(k).ReplaceSelection(""); }},
        {"procedure CopyToClipboard", [](TZorCall& k) { Ui().SetClipboardText(SelectedText(ZorSelf<M>(k))); }},
        // A read-only memo keeps its text, as the edit control refuses the change.
        {"procedure CutToClipboard",
         [](TZorCall& k) {
             M& m = ZorSelf<M>(k);
             // Leaves before the clipboard is touched, so a refused cut also keeps what was on it.
             if (m.ReadOnly()) return;
             // The text is copied first, since the next step removes it from the control.
             Ui().SetClipboardText(SelectedText(m));
             m.ReplaceSelection("");
         }},
        {"procedure PasteFromClipboard",
         [](TZorCall& k) {
             M& m = ZorSelf<M>(k);
             if (!m.ReadOnly()) m.ReplaceSelection(Ui().ClipboardText());
         }},
    };
    // Registered on the base class, so TEdit and TMemo both inherit the event.
    ZorAddEvent(r, "TCustomEdit", TZorEvent::OnChange, "TNotifyEvent");
    r.AddClass("TEdit", "TCustomEdit");
    TZorClass& cm = r.AddClass("TCustomMemo", "TCustomEdit");
    cm.Properties = {
        {"Lines", "TStrings", "",
         [](TZorCall& k) {
             M& m = ZorSelf<M>(k);
             // A control may have no line list; the macro then gets an error here instead of a nil
             // object.
             if (!m.Lines) ZorThrow(TZorErrorCode::NullPointer);
             k.ReturnObj(m.Lines);
         },
         [](TZorCall& k) {
             M& m = ZorSelf<M>(k);
             auto* from = dynamic_cast<TZorStringsObj*>(k.Obj(0));
             if (!from || !m.Lines) ZorThrow(TZorErrorCode::NullPointer);
             // Copies the text into the memo's own list, so a list the macro already took from
             // Lines stays connected to the memo.
             m.Lines->SetText(from->Text());
         }},
    };
    r.AddClass("TMemo", "TCustomMemo");
}

// Finds the item list of a list box or combo box, and raises if the part is missing or is not a
// string list. The reference does not keep the list alive; the control has to do that.
TZorStringsObj& Items(const TZorCall& k)
{
    auto* items = dynamic_cast<TZorStringsObj*>(ZorSelf<TZorControlObj>(k).Part(TZorPart::Items).get());
    if (!items) ZorThrow(TZorErrorCode::NullPointer);
    return *items;
}

void RegisterLists(TZorRegistry& r)
{
    // Both list classes get the same members, and Clear reaches the items through the control's
    // part, so one lambda serves both.
    for (const char* list : {"TCustomListBox", "TCustomComboBox"}) {
        r.AddClass(list, "TWinControl").Methods = {{"procedure Clear", [](TZorCall& k) { Items(k).Clear(); }}};
        ZorAddPartProperty(r, list, "Items", "TStrings", TZorPart::Items);
        ZorAddOrdProperty(r, list, "ItemIndex", "Integer", TZorProp::ItemIndex);
    }
    // Only the combo box gets OnChange here.
    ZorAddEvent(r, "TCustomComboBox", TZorEvent::OnChange, "TNotifyEvent");
    r.AddClass("TListBox", "TCustomListBox");
    r.AddClass("TComboBox", "TCustomComboBox");
}

void RegisterButtons(TZorRegistry& r)
{
    // Declared before the button property below that uses it; the forms, registered later, use it
    // too.
    r.AddType("TModalResult = Integer");
    // The values come from the host's own constants, so a macro compares against the same numbers
    // the host uses.
    const std::pair<const char*, int> results[] = {
        {"mrNone", mrNone}, {"mrOk", mrOk},         {"mrCancel", mrCancel}, {"mrAbort", mrAbort},
        {"mrRetry", mrRetry}, {"mrIgnore", mrIgnore}, {"mrYes", mrYes},     {"mrNo", mrNo},
    };
    for (const auto& [name, value] : results) r.AddIntConstant(name, value);
    r.AddClass("TButtonControl", "TWinControl");
    r.AddClass("TButton", "TButtonControl");
    ZorAddOrdProperty(r, "TButton", "ModalResult", "TModalResult", TZorProp::ModalResult);
    ZorAddOrdProperty(r, "TButton", "Default", "Boolean", TZorProp::Default);
    ZorAddOrdProperty(r, "TButton", "Cancel", "Boolean", TZorProp::Cancel);
    // Check boxes and radio buttons share the one Checked property of the host.
    for (const char* box : {"TCheckBox", "TRadioButton"}) {
        r.AddClass(box, "TButtonControl");
        ZorAddOrdProperty(r, box, "Checked", "Boolean", TZorProp::Checked);
    }
}

// An image offers both a canvas and a picture. A paint box has no picture, only a canvas and the
// OnPaint event to draw in.
void RegisterPictures(TZorRegistry& r)
{
    r.AddClass("TImage", "TGraphicControl");
    ZorAddPartProperty(r, "TImage", "Canvas", "TCanvas", TZorPart::Canvas);
    ZorAddPartProperty(r, "TImage", "Picture", "TPicture", TZorPart::Picture);
    r.AddClass("TPaintBox", "TGraphicControl");
    ZorAddPartProperty(r, "TPaintBox", "Canvas", "TCanvas", TZorPart::Canvas);
    ZorAddEvent(r, "TPaintBox", TZorEvent::OnPaint, "TNotifyEvent");
}

}  // namespace

void ZorRegisterStdCtrls(TZorRegistry& r, TZorClassImporter* importer)
{
    RegisterEdits(r);
    RegisterLists(r);
    RegisterButtons(r);
    r.AddClass("TLabel", "TGraphicControl");
    r.AddClass("TPanel", "TCustomControl");
    r.AddClass("TGroupBox", "TCustomControl");
    RegisterPictures(r);
    // Only these concrete classes can be created by a macro; the TCustom classes and
    // TButtonControl get no constructor here. A new control has to be registered above and also
    // named in this list.
    for (const char* cls : {"TEdit", "TMemo", "TListBox", "TComboBox", "TButton", "TCheckBox", "TRadioButton", "TLabel", "TPanel",
                            "TGroupBox", "TImage", "TPaintBox"})
        ZorAddComponentConstructor(r, cls, importer);
}
