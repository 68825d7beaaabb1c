#pragma once
// The forms and the application as macros see them.
//
//   TCustomForm   WindowState, Position, BorderStyle, ModalResult,
//                 KeyPreview; Close, ShowModal; OnClose, OnShow
//   TForm
//   TApplication  Title, ExeName; ProcessMessages, MessageBox, Minimize,
//                 Restore, BringToFront
//
// Whatever needs no window (the clipboard commands, the message box, the
// event pump) is done here through Ui().
#include <string>

#include "zor/ZorStdCtrls.h"

enum TZorWindowState : int { wsNormal, wsMinimized, wsMaximized };
enum TZorCloseAction : int { caNone, caHide, caFree, caMinimize };

// TCustomForm. Close runs the window's own close (with its questions);
// ShowModal returns the modal result that closed the form.
class TZorFormObj : public TZorControlObj {
public:
    using TZorControlObj::TZorControlObj;
    virtual int WindowState() const = 0;
    virtual void SetWindowState(int state) = 0;
    virtual void Close() = 0;
    virtual int ShowModal();
};

// TApplication.
class TZorApplicationObj : public TZorComponentObj {
public:
    using TZorComponentObj::TZorComponentObj;
    std::string Name() const override { return {}; }
    virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual std::string ExeName() const = 0;
    virtual void BringToFront() = 0;
};

// TCustomForm, TForm, TApplication, the types TWindowState, TPosition,
// TFormBorderStyle, TCloseAction and TCloseEvent and the message-box
// constants (MB_OK .. MB_ICONINFORMATION, IDOK .. IDNO).
void ZorRegisterForms(TZorRegistry& registry, TZorClassImporter* importer);

// The class libraries of graphics, controls, standard controls and forms,
// in the order they build on each other.
void ZorRegisterClassLibraries(TZorRegistry& registry, TZorClassImporter* importer = nullptr);

// Application.MessageBox: the buttons of Flags (MB_OK, MB_OKCANCEL,
// MB_YESNO, MB_YESNOCANCEL; the others of the platform get OK and Cancel)
// with Caption as the box's title; returns the button's number (IDOK ..).
int ZorMessageBox(const std::string& text, const std::string& caption, int flags);
