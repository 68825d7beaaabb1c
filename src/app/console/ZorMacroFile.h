#pragma once
// The macro console's file handling, apart from its widgets: the macro's
// file name and modified flag, the template of a new macro, the caption,
// the recent macros, New / Open / Save / Save As with the overwrite
// question, and the question before unsaved changes are given up.
#include <string>
#include <vector>

#include "app/HistoryFiles.h"

inline constexpr const char* ZorConsoleCaption = "VIRON Programming Language Compiler";
inline constexpr const char* ZorHistorySection = "History Macros";
inline constexpr int ZorHistoryMenuPosition = 7;  // after the fixed items of the File menu
inline constexpr const char* ZorOpenTitle = "Open ZOR";
inline constexpr const char* ZorSaveTitle = "Save ZOR As";
inline constexpr const char* ZorDefaultExt = "zor";
inline constexpr const char* ZorFileFilter = "ZOR File *.zor|*.zor|All Files (*.*)|*.*";
inline constexpr const char* ZorNotSavedQuestion = "File is not saved, save now?";
// Closing the console while a form of a macro is open.
inline constexpr const char* ZorCloseMacroFormsQuestion = "Stop the macro and close its windows?";

// The text of a new macro: "Program Test;", "Begin", "End.".
std::vector<std::string> ZorMacroTemplate();
// The caret read-out of the status bar from the 0-based line and column.
std::string ZorCaretText(int line, int column);
// The folder of the macros: "Macros/" below the program folder. The file
// dialogs start there and included files may come from there.
std::string ZorMacroFolder();

// What the file commands need of the console window.
class TZorConsoleView {
public:
    virtual ~TZorConsoleView() = default;
    // The editor's lines (Windows-1252).
    virtual std::vector<std::string> EditorLines() const = 0;
    virtual void SetEditorLines(const std::vector<std::string>& lines) = 0;
    virtual void ClearOutput() = 0;
    virtual void ShowCaption(const std::string& caption) = 0;
    // The recent macros of the File menu, from History().
    virtual void ShowRecentFiles() = 0;
    // The overwrite question: 0 overwrite, 1 new version, anything else saves nothing.
    virtual int AskOverwrite() = 0;
};

class TZorMacroFile {
public:
    explicit TZorMacroFile(TZorConsoleView& view) : view_(view) {}

    // Window creation: the recent macros from the program's INI file, the
    // template in the editor, no file name, not modified.
    void Start();

    const std::string& FileName() const { return fileName_; }
    bool Modified() const { return modified_; }
    // Every change of the editor text.
    void EditorChanged() { modified_ = true; }
    // "VIRON Programming Language Compiler", and " - [name]" with a file.
    std::string Caption() const;
    THistoryFiles& History() { return history_; }

    // The commands; New and Open ask the unsaved-changes question first.
    void New();
    void Open();
    void OpenRecent(const std::string& fileName);
    // True when the macro is saved (Save without a file name is Save As).
    bool Save();
    bool SaveAs();

    // When the macro is modified: "File is not saved, save now?" Yes saves
    // and goes on only when that saved; No goes on; Cancel stops.
    bool QuerySaveChanges();

    // Loads a macro file into the editor; false (after a message) when it
    // cannot be read.
    bool Load(const std::string& fileName);

private:
    bool SaveTo(const std::string& fileName);
    void SetFileName(const std::string& fileName);

    TZorConsoleView& view_;
    THistoryFiles history_;
    std::string fileName_;
    bool modified_ = false;
};
