/*
 * Keeps the macro's file name and modified flag in step with the editor, which it reaches through
 * the view. Start has to run before the commands, since it sets up the history and the first text.
 * Reading a macro goes through Load and writing through SaveTo, and a new file name is taken over
 * only after these have succeeded.
 */
#include "app/console/ZorMacroFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/DataModule.h"
#include "app/MainCaption.h"
#include "app/UniqueFileName.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/Settings.h"
#include "core/formats/CodeScanner.h"
#include "core/formats/TextDecoding.h"

namespace {

// Ends each line with CR LF, the last one too, so a list of two lines gives two line ends and an
// empty list gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

bool FileExists(const std::string& fileName)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(fileName, ec);
}

// The shared dialogs serve other windows too: each run gets the macro
// settings again.
TFileDialogRequest& MacroDialog(TFileDialogRequest& dialog, const char* title)
{
    PrepareDialog(dialog, title, ZorFileFilter, ZorMacroFolder(), ZorDefaultExt, 1);
    // The dialog object is shared, so a name left from its last use would otherwise be offered for
    // the macro.
    dialog.FileName.clear();
    return dialog;
}

}  // namespace

std::vector<std::string> ZorMacroTemplate() { return {"Program Test;", "Begin", "End."}; }

std::string ZorCaretText(int line, int column)
{
    char text[40];
    std::snprintf(text, sizeof text, "     %d : %d", line, column);
    return text;
}

std::string ZorMacroFolder() { return GetProgramFolder() + MacrosDir; }

void TZorMacroFile::Start()
{
    history_.Section = ZorHistorySection;
    history_.IniFileName = GetProgramFolder() + IniFileName;
    history_.MustExist = Cfg.FileMustExists;
    history_.MaxFiles = Globals.MaxHistoryFiles;
    // Needs the fields set above, and has to come before the view shows the list.
    history_.Load();
    view_.ShowRecentFiles();
    view_.SetEditorLines(ZorMacroTemplate());
    // The template is the program's text, not a change of the user.
    modified_ = false;
    SetFileName("");
}

std::string TZorMacroFile::Caption() const
{
    return fileName_.empty() ? ZorConsoleCaption
                             : std::string(ZorConsoleCaption) + " - [" + BareFileName(fileName_) + "]";
}

void TZorMacroFile::SetFileName(const std::string& fileName)
{
    fileName_ = fileName;
    view_.ShowCaption(Caption());
}

void TZorMacroFile::New()
{
    if (!QuerySaveChanges()) return;
    view_.SetEditorLines(ZorMacroTemplate());
    // Cleared after the editor is filled, because the console reports that filling as a change
    // through EditorChanged.
    modified_ = false;
    view_.ClearOutput();
    SetFileName("");
}

void TZorMacroFile::Open()
{
    // Asked before the dialog opens, so Cancel leaves the macro without a file having been chosen.
    if (!QuerySaveChanges()) return;
    TFileDialogRequest& dialog = MacroDialog(DM().OpenDlg, ZorOpenTitle);
    if (TDM::ExecuteOpen(dialog)) Load(dialog.FileName);
}

void TZorMacroFile::OpenRecent(const std::string& fileName)
{
    if (Load(fileName)) return;
    // A macro that went is dropped from the list (when its file must exist).
    history_.Rebuild();
    view_.ShowRecentFiles();
}

bool TZorMacroFile::Load(const std::string& fileName)
{
    std::vector<std::string> lines;
    // The lines go into a local list first, so a file that cannot be read leaves the editor, the
    // file name and the modified flag as they were.
    if (!FileExists(fileName) || !LoadDecodedTextLines(fileName, lines)) {
        ShowError("Cannot open file \"" + fileName + "\"");
        return false;
    }
    view_.SetEditorLines(lines);
    modified_ = false;
    view_.ClearOutput();
    history_.Add(fileName);
    // Comes after Add, so that the menu already lists this macro.
    view_.ShowRecentFiles();
    SetFileName(fileName);
    return true;
}

bool TZorMacroFile::Save()
{
    if (fileName_.empty()) return SaveAs();
    return SaveTo(fileName_);
}

bool TZorMacroFile::SaveAs()
{
    TFileDialogRequest& dialog = MacroDialog(DM().SaveDlg, ZorSaveTitle);
    if (!TDM::ExecuteSave(dialog)) return false;
    std::string name = dialog.FileName;
    if (FileExists(name) && Cfg.ShowUniqueNameDlg) {
        switch (view_.AskOverwrite()) {
        case 0: break;
        // The name chosen in the dialog is the base for the new version, so the existing file is
        // kept.
        case 1: name = MakeUniqueFileName(name, Cfg.MakeUniqueNameByDate, Cfg.MakeUniqueNameByTime); break;
        default: return false;  // the macro keeps the name it had
        }
    }
    // SaveTo has shown the error by then. The name is set only after a successful write, so a
    // failed Save As leaves the macro with its old file.
    if (!SaveTo(name)) return false;
    SetFileName(name);
    return true;
}

bool TZorMacroFile::SaveTo(const std::string& fileName)
{
    try {
        SaveTextToFile(fileName, JoinLines(view_.EditorLines()));
    } catch (const Exception& e) {
        ShowError(e.what());
        return false;
    }
    // Reached only when the write did not throw, so after a failure the macro still counts as
    // modified.
    modified_ = false;
    return true;
}

bool TZorMacroFile::QuerySaveChanges()
{
    if (!modified_) return true;
    switch (AskYesNoCancel(ZorNotSavedQuestion)) {
    // A Save As that the user cancels returns false, which also stops the command that asked.
    case mrYes: return Save() && !modified_;
    case mrNo: return true;
    default: return false;
    }
}
