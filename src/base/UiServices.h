#pragma once
// The one seam between the engine and everything outside it: message boxes,
// common dialogs, modal runs (the print preview among them), clipboard,
// sound, processes, the shell, mail, the clock, the message pump and the
// program's resources. The program installs the Qt
// implementation; tests install a scripted double; without either, a console
// fallback answers every question with its safe default.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "base/FontDef.h"
#include "base/PixelImage.h"

// Modal results, with the numbers callers compare against.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

enum class TMsgBoxKind {
    Info,            // " Information", OK
    Error,           // " Error", OK
    YesNo,           // " Confirmation", Yes / No
    YesNoCancel,     // " Confirmation", Yes / No / Cancel
    SearchOrCancel,  // " Confirmation", Search (1) / Cancel (2)
    OkCancel,        // plain OK / Cancel box (the debug logger's box)
    Plain,           // the framework's plain box: OK only, no picture, the program's title
};

struct TMsgBoxRequest {
    TMsgBoxKind Kind = TMsgBoxKind::Info;
    std::string Caption;  // empty: the kind's default caption
    std::string Text;
};

// File dialogs take and give back the fields the callers set (VCL style
// filter "Text|*.txt|All|*.*", 1-based filter index).
struct TFileDialogRequest {
    std::string Title;
    std::string Filter;
    std::string DefaultExt;
    std::string FileName;
    std::string InitialDir;
    int FilterIndex = 1;
    bool AllowMultiSelect = false;
    bool OverwritePrompt = false;        // a save dialog asks before it names an existing file
    std::vector<std::string> FileNames;  // filled on OK when multi-select is on
};

// Recipient texts hold one address or several, one a line (or separated by
// "," or ";").
struct TMailRequest {
    std::string To;
    std::string Subject;
    std::string Body;
    std::vector<std::string> Attachments;
    std::string Cc;
    std::string Bcc;
    bool ShowProgram = true;  // the user finishes the mail in the mail program
};

// A dialog that can be run modally. Widgets implement it; the engine only
// sees the name (for scripted answers) and the run.
class TModalDialog {
public:
    virtual ~TModalDialog() = default;
    virtual std::string DialogName() const = 0;
    // Before every run: the dialog takes the window it is called from as
    // its owner and stands in front of it and of the stay-on-top windows.
    virtual void TakeOwner() {}
    virtual int ExecModal() = 0;
};

class UiServices {
public:
    virtual ~UiServices() = default;

    // Modal message box; returns the modal result of the pressed button.
    virtual int MessageBox(const TMsgBoxRequest& request) = 0;

    // Common dialogs: true on OK, with the request's fields updated.
    virtual bool OpenFileDialog(TFileDialogRequest& request) = 0;
    virtual bool SaveFileDialog(TFileDialogRequest& request) = 0;
    virtual bool SelectFolderDialog(const std::string& title, std::string& folder) = 0;
    virtual bool ColorDialog(uint32_t& color) = 0;  // 0x00BBGGRR
    virtual bool FontDialog(TFontDef& font) = 0;
    virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;

    // Runs a dialog modally (its owner taken first) and returns its modal
    // result.
    virtual int RunModal(TModalDialog& dialog) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardPicture(const TPixelImage& picture) = 0;
    // The clipboard's picture; empty when it holds none.
    virtual TPixelImage ClipboardImage() = 0;

    // Drag sources: start a copy drag of a text or a picture.
    virtual bool DragText(const std::string& text) = 0;
    virtual bool DragPicture(const TPixelImage& picture) = 0;

    // Plays a sound file asynchronously (a new sound cuts off the last one).
    virtual void PlaySoundFile(const std::string& path) = 0;
    virtual void Beep() = 0;

    // Minimises every window of the program, or shows them again.
    virtual void MinimizeApplication(bool minimized) = 0;

    // Starts an executable directly with an argument list (never a shell).
    virtual bool StartProcess(const std::string& program, const std::vector<std::string>& args,
                              std::string& error) = 0;
    // Opens a file or URL with the desktop's default handler.
    virtual bool ShellOpen(const std::string& target, std::string& error) = 0;
    virtual bool SendMail(const TMailRequest& mail, std::string& error) = 0;

    // Milliseconds since some fixed start; wraps like a 32-bit tick count.
    virtual uint32_t TickCount() = 0;
    virtual std::chrono::system_clock::time_point Now() = 0;

    // Lets pending events run (long computations call this between steps).
    virtual void ProcessMessages() = 0;

    // The debugger output channel of the debug logger.
    virtual void DebugOutput(const std::string& line) = 0;

    // A resource built into the program (the language table "STRINGS"):
    // false when the program has none of that name; raises when it cannot
    // be read.
    virtual bool ProgramResource(const std::string& name, std::string& data) = 0;
};

// The installed services (the console fallback until something is installed).
UiServices& Ui();

// Installs services (nullptr restores the fallback); returns the previous ones.
UiServices* InstallUiServices(UiServices* services);
