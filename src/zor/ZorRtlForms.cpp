// Run-time library: TCustomForm, TForm and TApplication over the host's
// objects (zor/ZorForms.h), and the class libraries as one registration.
#include <algorithm>
#include <utility>

#include "base/UiServices.h"
#include "zor/ZorForms.h"
#include "zor/ZorGraphics.h"

// Binds forms and the application object to the macro language: each registration pairs a
// declaration string with a lambda that unpacks the call, acts on the host object behind it and
// hands back a result. Plain ordinal properties and events go through shared helpers instead.
// ZorRegisterClassLibraries is the way in and runs the libraries in order, with forms last.
// ShowModal has no value to return, so it relies on ZorNotAvailable not coming back.
int TZorFormObj::ShowModal() { ZorNotAvailable("ShowModal"); }

namespace {

void RegisterForm(TZorRegistry& r, TZorClassImporter* importer)
{
    using F = TZorFormObj;
    // The place of a name in its list is its number, so wsMaximized reaches SetWindowState as 2;
    // reordering a list changes what the host receives.
    for (const char* decl : {
             "TWindowState = (wsNormal, wsMinimized, wsMaximized)",
             "TPosition = (poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, "
             "poMainFormCenter, poOwnerFormCenter)",
             "TFormBorderStyle = (bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)",
             "TCloseAction = (caNone, caHide, caFree, caMinimize)",
         })
        r.AddType(decl);
    r.AddEventType("TCloseEvent", "Sender: TObject; var Action: TCloseAction");
    TZorClass& f = r.AddClass("TCustomForm", "TWinControl");
    f.Properties = {
        {"WindowState", "TWindowState", "", [](TZorCall& k) { k.ReturnInt(ZorSelf<F>(k).WindowState()); },
         [](TZorCall& k) { ZorSelf<F>(k).SetWindowState(static_cast<int>(k.Int(0))); }},
    };
    f.Methods = {
        {"procedure Close", [](TZorCall& k) { ZorSelf<F>(k).Close(); }},
        {"function ShowModal: Integer", [](TZorCall& k) { k.ReturnInt(ZorSelf<F>(k).ShowModal()); }},
    };
    ZorAddOrdProperty(r, "TCustomForm", "Position", "TPosition", TZorProp::Position);
    ZorAddOrdProperty(r, "TCustomForm", "BorderStyle", "TFormBorderStyle", TZorProp::BorderStyle);
    // TModalResult is declared with the buttons, which ZorRegisterClassLibraries registers before
    // the forms.
    ZorAddOrdProperty(r, "TCustomForm", "ModalResult", "TModalResult", TZorProp::ModalResult);
    ZorAddOrdProperty(r, "TCustomForm", "KeyPreview", "Boolean", TZorProp::KeyPreview);
    ZorAddEvent(r, "TCustomForm", TZorEvent::OnClose, "TCloseEvent");
    ZorAddEvent(r, "TCustomForm", TZorEvent::OnShow, "TNotifyEvent");
    r.AddClass("TForm", "TCustomForm");
    // TForm gets a constructor here, TCustomForm does not.
    ZorAddComponentConstructor(r, "TForm", importer);
}

void RegisterApplication(TZorRegistry& r)
{
    using A = TZorApplicationObj;
    TZorClass& a = r.AddClass("TApplication", "TComponent");
    a.Properties = {
        {"Title", "String", "", [](TZorCall& k) { k.ReturnStr(ZorSelf<A>(k).Title()); },
         [](TZorCall& k) { ZorSelf<A>(k).SetTitle(k.Str(0)); }},
        {"ExeName", "String", "", [](TZorCall& k) { k.ReturnStr(ZorSelf<A>(k).ExeName()); }, nullptr},
    };
    // MessageBox limits its flags while they are still 64 bits wide, so -1 becomes 0 and gives a
    // plain OK box instead of being cut to stray bits.
    a.Methods = {
        {"procedure ProcessMessages", [](TZorCall&) { Ui().ProcessMessages(); }},
        {"function MessageBox(Text, Caption: String; Flags: Integer): Integer",
         [](TZorCall& k) { k.ReturnInt(ZorMessageBox(k.Str(0), k.Str(1), static_cast<int>(std::clamp<int64_t>(k.Int(2), 0, 0xFFFF)))); }},
        {"procedure Minimize", [](TZorCall&) { Ui().MinimizeApplication(true); }},
        {"procedure Restore", [](TZorCall&) { Ui().MinimizeApplication(false); }},
        {"procedure BringToFront", [](TZorCall& k) { ZorSelf<A>(k).BringToFront(); }},
    };
    // The low four bits choose the buttons and the next four the icon, so MB_YESNO +
    // MB_ICONQUESTION is 36 and splits into 4 and 32. The ID values are results and overlap the
    // flags.
    const std::pair<const char*, int> constants[] = {
        {"MB_OK", 0},           {"MB_OKCANCEL", 1},      {"MB_ABORTRETRYIGNORE", 2}, {"MB_YESNOCANCEL", 3},
        {"MB_YESNO", 4},        {"MB_RETRYCANCEL", 5},   {"MB_ICONERROR", 16},       {"MB_ICONQUESTION", 32},
        {"MB_ICONWARNING", 48}, {"MB_ICONINFORMATION", 64}, {"IDOK", 1},             {"IDCANCEL", 2},
        {"IDYES", 6},           {"IDNO", 7},
    };
    for (const auto& [name, value] : constants) r.AddIntConstant(name, value);
}

}  // namespace

int ZorMessageBox(const std::string& text, const std::string& caption, int flags)
{
    TMsgBoxRequest box;
    box.Caption = caption;
    box.Text = text;
    // The icon counts only for the single OK button: 16 gives an error box, 64 an information box,
    // 48 a plain one. With 36 the buttons decide and the icon is dropped.
    switch (flags & 0x0F) {
    case 0: box.Kind = (flags & 0xF0) == 16 ? TMsgBoxKind::Error : (flags & 0xF0) == 64 ? TMsgBoxKind::Info : TMsgBoxKind::Plain; break;
    case 3: box.Kind = TMsgBoxKind::YesNoCancel; break;
    case 4: box.Kind = TMsgBoxKind::YesNo; break;
    // Button sets without a kind of their own, such as 1, 2 and 5, are shown with OK and Cancel.
    default: box.Kind = TMsgBoxKind::OkCancel; break;
    }
    return Ui().MessageBox(box);
}

void ZorRegisterForms(TZorRegistry& r, TZorClassImporter* importer)
{
    RegisterForm(r, importer);
    RegisterApplication(r);
}

void ZorRegisterClassLibraries(TZorRegistry& r, TZorClassImporter* importer)
{
    // Graphics comes first because the controls name its TCanvas and TPicture.
    ZorRegisterGraphics(r, importer);
    ZorRegisterControls(r);
    ZorRegisterStdCtrls(r, importer);
    ZorRegisterForms(r, importer);
}
