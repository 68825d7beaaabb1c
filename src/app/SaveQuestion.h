#pragma once
// The one "Save current file?" question, asked before a command replaces or
// drops the current design (New, Open, Close, a dropped or recent file, the
// explorer, the wizard, exit). It is asked whenever the design has unsaved
// changes (Globals.DesignModified: editors set it, loading and saving clear
// it), so that no edit is lost without a question; with the option
// ShowModifyDlg on, also before every such command while a file is named.
#include <functional>

// Yes saves through SaveCurrentFile (the command goes on only when that
// succeeded), No goes on without saving, Cancel stops the command.
// Returns true when the command may go on.
bool QuerySaveModifiedDesign(bool fileNamed, const std::function<bool()>& saveCurrentFile);
