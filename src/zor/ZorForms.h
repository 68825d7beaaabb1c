#pragma once
// The standard classes of components, controls, memos, forms and the
// application, as macros see them. A host hands macros its own windows by
// implementing these objects (the macro console binds its two memos, its
// window and the application); the classes carry the members macros
// commonly use, and whatever needs no window (the clipboard commands, the
// message box, the event pump) is done here through Ui().
//
//   TComponent    Name, Tag
//   TControl      Left, Top, Width, Height, ClientWidth, ClientHeight,
//                 Visible, Enabled, Hint; Show, Hide, BringToFront,
//                 Refresh, Repaint, SetBounds
//   TWinControl   Focused, SetFocus
//   TCustomEdit   Text, SelStart, SelLength, SelText, ReadOnly, Modified;
//                 Clear, SelectAll, ClearSelection, CopyToClipboard,
//                 CutToClipboard, PasteFromClipboard
//   TCustomMemo   Lines (TStrings); TMemo
//   TCustomForm   Caption, WindowState; Close; TForm
//   TApplication  Title, ExeName; ProcessMessages, MessageBox, Minimize,
//                 Restore, BringToFront
//
// None of them can be created by a macro: a macro reaches only the objects
// its host binds.
#include <string>

#include "zor/ZorHost.h"
#include "zor/ZorStrings.h"

// TComponent: what every component has.
class TZorComponentObj : public TZorObject {
public:
    using TZorObject::TZorObject;
    virtual std::string Name() const = 0;
    int64_t Tag = 0;
};

// The outer rectangle of a control (for a window: with its frame) and the
// size of its client area.
enum class TZorBound { Left, Top, Width, Height, ClientWidth, ClientHeight };

// TControl and TWinControl.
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
};

// TCustomEdit and TCustomMemo. Text parts its lines by CR LF, and the
// selection counts in that text (a line break is two characters).
class TZorMemoObj : public TZorControlObj {
public:
    using TZorControlObj::TZorControlObj;
    TZorPtr<TZorStringsObj> Lines;  // the host's lines of the memo
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual int SelStart() const = 0;
    virtual int SelLength() const = 0;
    virtual void SetSelection(int start, int length) = 0;
    // Replaces the selection; the caret stands after the new text.
    virtual void ReplaceSelection(const std::string& text) = 0;
    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
};

enum TZorWindowState : int { wsNormal, wsMinimized, wsMaximized };

// TCustomForm. Close runs the window's own close (with its questions).
class TZorFormObj : public TZorControlObj {
public:
    using TZorControlObj::TZorControlObj;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual int WindowState() const = 0;
    virtual void SetWindowState(int state) = 0;
    virtual void Close() = 0;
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

// The classes above, the type TWindowState and the message-box constants
// (MB_OK .. MB_ICONINFORMATION, IDOK .. IDNO).
void ZorRegisterForms(TZorRegistry& registry);

// Application.MessageBox: the buttons of Flags (MB_OK, MB_OKCANCEL,
// MB_YESNO, MB_YESNOCANCEL; the others of the platform get OK and Cancel)
// with Caption as the box's title; returns the button's number (IDOK ..).
int ZorMessageBox(const std::string& text, const std::string& caption, int flags);
