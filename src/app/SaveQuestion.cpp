#include "app/SaveQuestion.h"

#include "app/Messages.h"
#include "app/UiServices.h"
#include "config/Settings.h"
#include "core/CoreGlobals.h"

bool QuerySaveModifiedDesign(bool fileNamed, const std::function<bool()>& saveCurrentFile)
{
    if (!Cfg.ShowModifyDlg || !fileNamed || !Globals.DesignModified) return true;
    switch (AskYesNoCancel("Save current file?")) {
    case mrYes: return saveCurrentFile();
    case mrNo: return true;
    default: return false;
    }
}
