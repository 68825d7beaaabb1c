#pragma once
// The one "Save current file?" question, asked before a command replaces or
// drops the current design (New, Open, Close, a dropped or recent file, the
// explorer, the wizard, exit). It is asked only when the option ShowModifyDlg
// is on, a file is named and the design has unsaved changes
// (Globals.DesignModified: editors set it, loading and saving clear it).
#include <functional>

// Yes saves through SaveCurrentFile (the command goes on only when that
// succeeded), No goes on without saving, Cancel stops the command.
// Returns true when the command may go on.
bool QuerySaveModifiedDesign(bool fileNamed, const std::function<bool()>& saveCurrentFile);
