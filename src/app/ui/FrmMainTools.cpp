// The main window as the host of its tools (app/dialogs/ToolHost.h), and
// the Tools commands that do more than run a tool's dialog.
#include <QApplication>

#include "app/dialogs/TextReports.h"
#include "app/dialogs/ui/AFMsgDlg.h"
#include "app/dialogs/ui/MeritFuncDlg.h"
#include "app/dialogs/ui/RayTraceDlg.h"
#include "app/editors/ui/Surfaces.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/TextViewer.h"
#include "app/ui/FrmMain.h"

void TFrmMain::ShowChangedDesign()
{
    Globals.DesignModified = true;
    // Under a tool's open dialog the shown editor is refilled where it
    // stands: brought forward, the stay-on-top editor would cover the dialog.
    auto* editor = FindFormByClass<TFrmSurfaces>();
    if (editor && editor->isVisible() && QApplication::activeModalWidget()) {
        editor->FillSurfaceGrid();
        UpdateStatusPanels();
        return;
    }
    ::ShowSurfaceEditor();
}

void TFrmMain::ShowTextViewer(const std::string& caption, const std::string& text)
{
    ::ShowTextViewer(caption, text);
}

void TFrmMain::SetBusyCursor(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFrmMain::MiRealRayClick()
{
    RunRealRayCommand(*this, [] { return ExecuteRayTraceDlg(); });
}

void TFrmMain::MiAutoFocusClick()
{
    if (ExecuteMeritFuncDlg("Merit function Settings - Autofocus")) ExecuteAFMsgDlg(*this);
}
