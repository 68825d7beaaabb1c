#include "DriveServices.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "GuiDriver.h"

namespace {

bool WildMatch(const char* p, const char* s)
{
    if (!*p) return !*s;
    if (*p == '*') return WildMatch(p + 1, s) || (*s && WildMatch(p, s + 1));
    if (!*s) return false;
    const bool same = *p == '?' || std::tolower(static_cast<unsigned char>(*p)) == std::tolower(static_cast<unsigned char>(*s));
    return same && WildMatch(p + 1, s + 1);
}

std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(by, from)) != std::string::npos; from = at + 1) parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

std::string BaseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

std::vector<std::string> FilterPatterns(const std::string& filter, int index)
{
    const std::vector<std::string> parts = Split(filter, '|');
    const size_t at = 2 * static_cast<size_t>(std::max(index, 1)) - 1;
    if (at >= parts.size()) return {"*"};
    return Split(parts[at], ';');
}

bool MatchesPatterns(const std::string& fileName, const std::vector<std::string>& patterns)
{
    const std::string name = BaseName(fileName);
    return std::any_of(patterns.begin(), patterns.end(),
                       [&name](const std::string& p) { return p == "*.*" || WildMatch(p.c_str(), name.c_str()); });
}

TDriveUiServices::TDriveUiServices(const TDriveFolder& folder, TDriveRandom& random, TDriveLog& log,
                                   TGuiDriver* driver)
    : folder_(folder), random_(random), log_(log), driver_(driver)
{
}

std::string TDriveUiServices::Shown(const std::string& path) const
{
    return path.rfind(folder_.Root(), 0) == 0 ? path.substr(folder_.Root().size()) : path;
}

int TDriveUiServices::MessageBox(const TMsgBoxRequest& request)
{
    log_.Note("box: " + request.Text.substr(0, request.Text.find('\n')));
    return QtUiServices::MessageBox(request);
}

// A user picks one of the files the filter shows, now and then any file, or cancels.
bool TDriveUiServices::OpenFileDialog(TFileDialogRequest& request)
{
    std::vector<std::string> files = FilesBelow(folder_.Home());
    const std::vector<std::string> saved = FilesBelow(folder_.Saves());
    files.insert(files.end(), saved.begin(), saved.end());
    if (!random_.OneIn(4)) {
        const std::vector<std::string> patterns = FilterPatterns(request.Filter, request.FilterIndex);
        std::erase_if(files, [&patterns](const std::string& f) { return !MatchesPatterns(f, patterns); });
    }
    if (files.empty() || random_.OneIn(6)) {
        log_.Note("open dialog \"" + request.Title + "\": cancelled");
        return false;
    }
    request.FileName = random_.Pick(files);
    request.FileNames = {request.FileName};
    log_.Note("open dialog \"" + request.Title + "\": " + Shown(request.FileName));
    return true;
}

// A user overwrites a file of the saves folder or names a new one, with
// one of the filter's types, or cancels.
bool TDriveUiServices::SaveFileDialog(TFileDialogRequest& request)
{
    if (random_.OneIn(6)) {
        log_.Note("save dialog \"" + request.Title + "\": cancelled");
        return false;
    }
    const size_t filters = std::max<size_t>(Split(request.Filter, '|').size() / 2, 1);
    request.FilterIndex = 1 + static_cast<int>(random_.Below(static_cast<uint32_t>(filters)));
    const std::vector<std::string> patterns = FilterPatterns(request.Filter, request.FilterIndex);
    std::vector<std::string> existing = FilesBelow(folder_.Saves());
    std::erase_if(existing, [&patterns](const std::string& f) { return !MatchesPatterns(f, patterns); });
    if (!existing.empty() && random_.OneIn(2)) {
        request.FileName = random_.Pick(existing);
    } else {
        std::string ext = random_.Pick(patterns);
        ext = ext.find('*') == std::string::npos && ext.find('?') == std::string::npos
                  ? ""
                  : ext.substr(std::min(ext.find_last_of('*') + 1, ext.size()));
        if (ext.empty() || ext == ".*") ext = request.DefaultExt.empty() ? "" : "." + request.DefaultExt;
        request.FileName = folder_.Saves() + "file" + std::to_string(++saved_) + ext;
    }
    log_.Note("save dialog \"" + request.Title + "\": " + Shown(request.FileName));
    return true;
}

bool TDriveUiServices::SelectFolderDialog(const std::string& title, std::string& folder)
{
    if (random_.OneIn(4)) {
        log_.Note("folder dialog \"" + title + "\": cancelled");
        return false;
    }
    std::vector<std::string> folders = FoldersBelow(folder_.Home());
    folders.push_back(folder_.Saves());
    folder = random_.Pick(folders);
    log_.Note("folder dialog \"" + title + "\": " + Shown(folder));
    return true;
}

int TDriveUiServices::RunModal(TModalDialog& dialog)
{
    const std::string name = dialog.DialogName();
    // The print dialogs and previews (which print too) reach the printers.
    static const std::vector<std::string> printing = {"GridPrintDialog", "GridPrintPreview", "FrmPrintPreview",
                                                      "PrinterSetupDialog", "PrintDialog"};
    if (std::find(printing.begin(), printing.end(), name) != printing.end()) {
        log_.Note("dialog " + name + ": left out");
        return mrCancel;
    }
    log_.Note("dialog " + name);
    return QtUiServices::RunModal(dialog);
}

bool TDriveUiServices::DragText(const std::string& text)
{
    log_.Note("drag of a text");
    return QtUiServices::DragText(text);
}

bool TDriveUiServices::DragPicture(const TPixelImage& picture)
{
    log_.Note("drag of a picture");
    return QtUiServices::DragPicture(picture);
}

void TDriveUiServices::PlaySoundFile(const std::string& path) { log_.Note("sound " + BaseName(path)); }

bool TDriveUiServices::Refused(const std::string& what, std::string& error)
{
    log_.Note(what + ": refused");
    error = "A drive starts no outside program: " + what;
    return false;
}

bool TDriveUiServices::StartProcess(const std::string& program, const std::vector<std::string>&, std::string& error)
{
    return Refused("start of " + program, error);
}

bool TDriveUiServices::ShellOpen(const std::string& target, std::string& error)
{
    return Refused("open of " + target, error);
}

bool TDriveUiServices::SendMail(const TMailRequest& mail, std::string& error)
{
    return Refused("mail to " + mail.To, error);
}

void TDriveUiServices::DebugOutput(const std::string& line) { log_.Note("debug: " + line.substr(0, 200)); }

uint32_t TDriveUiServices::TickCount() { return clock_; }

// The drive's clock on a fixed day, so that dates in the files and the
// debug output replay too.
std::chrono::system_clock::time_point TDriveUiServices::Now()
{
    return std::chrono::sys_days{std::chrono::year{2025} / 1 / 1} + std::chrono::milliseconds(clock_);
}

// Each pump is a millisecond: the program's waits take as many pumps on
// every machine.
void TDriveUiServices::ProcessMessages()
{
    ++clock_;
    if (driver_) driver_->EnterPump();
    QtUiServices::ProcessMessages();
    if (driver_) {
        driver_->LeavePump();
        driver_->AfterPump();
    }
}
