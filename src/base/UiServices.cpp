/*
 * Routes every call for user interaction through one pointer, with a console implementation behind
 * it. Ui() returns the installed services, or the console object while the pointer is null. The
 * console object prints messages, declines dialogs and questions, and starts no programs, but its
 * clock is real and its clipboard keeps text.
 */
#include "base/UiServices.h"

#include <cstdio>

namespace {

// Used before the program or a test installs its services, and by command-line
// tools: prints messages to stderr and gives the safe answer to every question.
class TConsoleUiServices final : public UiServices {
public:
    int MessageBox(const TMsgBoxRequest& r) override
    {
        std::fprintf(stderr, "%s: %s\n", r.Caption.c_str(), r.Text.c_str());
        // Declining depends on the buttons: YesNo has no Cancel and gives mrNo, while the kinds
        // that fall to default all offer Cancel.
        switch (r.Kind) {
        case TMsgBoxKind::Info:
        case TMsgBoxKind::Error:
        case TMsgBoxKind::Plain: return mrOk;
        case TMsgBoxKind::YesNo: return mrNo;
        default: return mrCancel;
        }
    }
    // False means cancelled, and the request keeps the caller's values.
    bool OpenFileDialog(TFileDialogRequest&) override { return false; }
    bool SaveFileDialog(TFileDialogRequest&) override { return false; }
    bool SelectFolderDialog(const std::string&, std::string&) override { return false; }
    bool ColorDialog(uint32_t&) override { return false; }
    bool FontDialog(TFontDef&) override { return false; }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    // The dialog is not touched: neither TakeOwner nor ExecModal is called.
    int RunModal(TModalDialog&) override { return mrCancel; }
    // The text stays in this object, so a copy can be pasted within the program but does not reach
    // the desktop.
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardPicture(const TPixelImage&) override {}
    TPixelImage ClipboardImage() override { return {}; }
    bool DragText(const std::string&) override { return false; }
    bool DragPicture(const TPixelImage&) override { return false; }
    void PlaySoundFile(const std::string&) override {}
    void Beep() override {}
    void MinimizeApplication(bool) override {}
    bool StartProcess(const std::string&, const std::vector<std::string>&, std::string& error) override
    {
        error = "No user interface to start programs from";
        return false;
    }
    bool ShellOpen(const std::string&, std::string& error) override
    {
        error = "No user interface to open files from";
        return false;
    }
    bool SendMail(const TMailRequest&, std::string& error) override
    {
        error = "No user interface to send mail from";
        return false;
    }
    uint32_t TickCount() override
    {
        using namespace std::chrono;
        // The cast keeps the low 32 bits, so the count wraps after about 49.7 days. Unsigned
        // subtraction still gives the elapsed time: from 4294967290 to 4 is 10 ms.
        return static_cast<uint32_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
    void ProcessMessages() override {}
    void DebugOutput(const std::string& line) override { std::fprintf(stderr, "%s\n", line.c_str()); }
    // The resources are the Qt layer's; without it the program has none.
    bool ProgramResource(const std::string&, std::string&) override { return false; }

private:
    std::string clipboard_;
};

TConsoleUiServices ConsoleServices;
// Not owned: nothing here deletes the object, so whoever installs it must keep it alive until it
// is replaced.
UiServices* Installed = nullptr;

}  // namespace

UiServices& Ui()
{
    // Looked up on each call; a reference kept across InstallUiServices still points to the former
    // services.
    return Installed ? *Installed : ConsoleServices;
}

UiServices* InstallUiServices(UiServices* services)
{
    // Handing back the old pointer lets a caller install its services for a while and then restore
    // the former ones.
    UiServices* previous = Installed;
    Installed = services;
    return previous;
}
