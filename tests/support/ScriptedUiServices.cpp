/*
 * Stands in for the user and the desktop: dialogs return at once with answers that a test has
 * queued, and requests are recorded for the test to inspect. Dialog calls first log the request,
 * then run a hook if they have one, and only then take an answer. Plain state queries such as
 * TickCount, Now and ClipboardText leave no line in Calls. Open, save and folder dialogs and
 * InputQuery share a single answer queue, so a test must queue those answers in the order the
 * program asks.
 */
#include "support/ScriptedUiServices.h"

#include <fstream>
#include <iterator>

namespace {

// The switch has no default, which lets a compiler warn about a kind without a name; the "?" is
// reached only by a value outside the listed ones.
const char* KindName(TMsgBoxKind kind)
{
    switch (kind) {
    case TMsgBoxKind::Info: return "Info";
    case TMsgBoxKind::Error: return "Error";
    case TMsgBoxKind::YesNo: return "YesNo";
    case TMsgBoxKind::YesNoCancel: return "YesNoCancel";
    case TMsgBoxKind::SearchOrCancel: return "SearchOrCancel";
    case TMsgBoxKind::OkCancel: return "OkCancel";
    case TMsgBoxKind::Plain: return "Plain";
    }
    return "?";
}

// The answer used when a test has queued none. YesNo offers no cancel, so it gets mrNo;
// YesNoCancel, SearchOrCancel and OkCancel fall to mrCancel.
int DefaultAnswer(TMsgBoxKind kind)
{
    switch (kind) {
    case TMsgBoxKind::Info:
    case TMsgBoxKind::Error:
    case TMsgBoxKind::Plain: return mrOk;
    case TMsgBoxKind::YesNo: return mrNo;
    default: return mrCancel;
    }
}

// The files the program compiles in as its resources (src/CMakeLists.txt).
struct TResourceFile {
    const char* Name;
    const char* File;
};
// The path is a macro that has to be defined for the build. A further resource needs a row here to
// be found by ProgramResource.
const TResourceFile ResourceFiles[] = {
    {"STRINGS", VIRON_STRING_TABLE_FILE},
};

// An empty queue and a queued nullopt look the same to the caller, and both mean cancel. With
// "a.dsg" and nullopt queued, the first call gives "a.dsg", the second takes the nullopt, and
// later calls find the queue empty.
template <class T>
std::optional<T> Pop(std::deque<std::optional<T>>& q)
{
    if (q.empty()) return std::nullopt;
    auto v = q.front();
    q.pop_front();
    return v;
}

}  // namespace

// Assigning a fresh object also clears the hooks, clipboard, clock and recorded requests, and sets
// the success flags back to true. Hooks must therefore be installed after a reset.
void ScriptedUiServices::Reset()
{
    *this = ScriptedUiServices();
}

int ScriptedUiServices::MessageBox(const TMsgBoxRequest& r)
{
    Calls.push_back(std::string("MessageBox ") + KindName(r.Kind) + " [" + r.Caption + "] " + r.Text);
    if (OnDialogShown) OnDialogShown();
    // The queue is read after the hook, so OnDialogShown can still queue the answer to this very
    // box. Values are returned as queued, without a check that the box offers such a button.
    if (MessageResults.empty()) return DefaultAnswer(r.Kind);
    const int v = MessageResults.front();
    MessageResults.pop_front();
    return v;
}

std::optional<std::string> ScriptedUiServices::NextFileName() { return Pop(FileNames); }

bool ScriptedUiServices::OpenFileDialog(TFileDialogRequest& r)
{
    Calls.push_back("OpenFileDialog [" + r.Title + "] " + r.Filter);
    // Copied before the answer is written into r, so the record keeps the file name the program
    // proposed.
    FileDialogs.push_back(r);
    const auto name = NextFileName();
    if (!name) return false;
    r.FileName = *name;
    r.FileNames = {*name};
    return true;
}

bool ScriptedUiServices::SaveFileDialog(TFileDialogRequest& r)
{
    Calls.push_back("SaveFileDialog [" + r.Title + "] " + r.Filter);
    FileDialogs.push_back(r);
    const auto name = NextFileName();
    if (!name) return false;
    r.FileName = *name;
    r.FileNames = {*name};
    return true;
}

bool ScriptedUiServices::SelectFolderDialog(const std::string& title, std::string& folder)
{
    Calls.push_back("SelectFolderDialog [" + title + "] " + folder);
    const auto name = NextFileName();
    // On cancel the caller's folder keeps its value, as do the request, colour, font and text in
    // the other dialogs.
    if (!name) return false;
    folder = *name;
    return true;
}

bool ScriptedUiServices::ColorDialog(uint32_t& color)
{
    Calls.push_back("ColorDialog");
    // The starting colour has to be saved here because an accepted answer overwrites it below.
    ColorPresets.push_back(color);
    if (OnDialogShown) OnDialogShown();
    const auto c = Pop(Colors);
    if (!c) return false;
    color = *c;
    return true;
}

// Only the colour of the font can be scripted; its other properties come back unchanged.
// OnDialogShown is not run here.
bool ScriptedUiServices::FontDialog(TFontDef& font)
{
    Calls.push_back("FontDialog");
    FontColorPresets.push_back(font.Color);
    const auto c = Pop(FontColors);
    if (!c) return false;
    font.Color = *c;
    return true;
}

bool ScriptedUiServices::InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    Calls.push_back("InputQuery [" + caption + "] " + prompt);
    // The typed text comes from the file name queue, so an unanswered query takes a name meant for
    // a later file dialog.
    const auto v = NextFileName();
    if (!v) return false;
    value = *v;
    return true;
}

int ScriptedUiServices::RunModal(TModalDialog& dialog)
{
    Calls.push_back("RunModal " + dialog.DialogName());
    // As the program's run does: the dialog's owner first.
    dialog.TakeOwner();
    // The hook can work on the dialog as a user would and may also push the result, since
    // ModalResults is looked at afterwards.
    if (OnModal) OnModal(dialog);
    if (ModalResults.empty()) return mrCancel;
    const int v = ModalResults.front();
    ModalResults.pop_front();
    return v;
}

void ScriptedUiServices::SetClipboardText(const std::string& text)
{
    Calls.push_back("SetClipboardText");
    Clipboard = text;
}

std::string ScriptedUiServices::ClipboardText() { return Clipboard; }

TPixelImage ScriptedUiServices::ClipboardImage() { return ClipboardPicture; }

void ScriptedUiServices::SetClipboardPicture(const TPixelImage& picture)
{
    Calls.push_back("SetClipboardPicture " + std::to_string(picture.Width) + "x" + std::to_string(picture.Height));
    ClipboardPicture = picture;
}

bool ScriptedUiServices::DragText(const std::string& text)
{
    Calls.push_back("DragText " + text);
    return true;
}

bool ScriptedUiServices::DragPicture(const TPixelImage& picture)
{
    Calls.push_back("DragPicture " + std::to_string(picture.Width) + "x" + std::to_string(picture.Height));
    return true;
}

void ScriptedUiServices::PlaySoundFile(const std::string& path) { Calls.push_back("PlaySoundFile " + path); }

void ScriptedUiServices::Beep() { Calls.push_back("Beep"); }

void ScriptedUiServices::MinimizeApplication(bool minimized)
{
    Calls.push_back(std::string("MinimizeApplication ") + (minimized ? "1" : "0"));
}

bool ScriptedUiServices::StartProcess(const std::string& program, const std::vector<std::string>& args,
                                      std::string& error)
{
    std::string line = "StartProcess " + program;
    for (const auto& a : args) line += " [" + a + "]";
    Calls.push_back(line);
    // A start that is set to fail is recorded too, so Started lists attempts. The error text is
    // written only on failure.
    Started.push_back({program, args});
    if (!StartProcessSucceeds) error = "Cannot start " + program;
    return StartProcessSucceeds;
}

bool ScriptedUiServices::ShellOpen(const std::string& target, std::string& error)
{
    Calls.push_back("ShellOpen " + target);
    if (!ShellOpenSucceeds) error = "Cannot open " + target;
    return ShellOpenSucceeds;
}

bool ScriptedUiServices::SendMail(const TMailRequest& mail, std::string&)
{
    Calls.push_back("SendMail " + mail.To + " [" + mail.Subject + "]");
    Mails.push_back(mail);
    return true;
}

uint32_t ScriptedUiServices::TickCount() { return Tick; }

// Returns the time before the step. With Clock at 0 s and a step of 1 s, three calls give 0, 1 and
// 2 s; with the default zero step time stands still.
std::chrono::system_clock::time_point ScriptedUiServices::Now()
{
    const auto now = Clock;
    Clock += ClockStep;
    return now;
}

void ScriptedUiServices::ProcessMessages()
{
    if (OnProcessMessages) OnProcessMessages();
}

void ScriptedUiServices::DebugOutput(const std::string& line) { DebugLines.push_back(line); }

bool ScriptedUiServices::ProgramResource(const std::string& name, std::string& data)
{
    // The hook replaces the file lookup entirely: its false means not found, with no fallback to
    // the table.
    if (OnProgramResource) return OnProgramResource(name, data);
    for (const TResourceFile& r : ResourceFiles) {
        if (name != r.Name) continue;
        // Binary mode keeps the bytes as they are in the file. An unknown name or a file that
        // cannot be opened returns false and leaves data untouched.
        std::ifstream f(r.File, std::ios::binary);
        if (!f) return false;
        data.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        return true;
    }
    return false;
}
