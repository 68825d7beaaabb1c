/*
 * Decides whether a command may drop the current design, asking the user only when needed.
 */
#include "app/SaveQuestion.h"

#include "base/Messages.h"
#include "base/UiServices.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"

bool QuerySaveModifiedDesign(bool fileNamed, const std::function<bool()>& saveCurrentFile)
{
    if (!Globals.DesignModified && !(Cfg.ShowModifyDlg && fileNamed)) return true;
    switch (AskYesNoCancel("Save current file?")) {
    case mrYes: return saveCurrentFile();
    case mrNo: return true;
    // Any answer besides Yes and No stops the command.
    default: return false;
    }
}
