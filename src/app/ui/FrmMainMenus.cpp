// The main window's command table: every item of its menu bar with its
// component name, caption, shortcut, picture and handler, as data. The
// menus are built from it; handlers that are only a call of another window's
// entry routine are here too.
#include <QMenu>
#include <QMenuBar>

#include "app/PictureList.h"
#include "app/forms/ui/MenuTable.h"
#include "app/editors/ui/DsgWizard.h"
#include "app/editors/ui/FieldsDlg.h"
#include "app/editors/ui/GeneralDlg.h"
#include "app/editors/ui/Surfaces.h"
#include "app/editors/ui/WavelengthsDlg.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/CalcDlg.h"
#include "app/ui/FrmMain.h"

namespace {

using TRow = TMenuRow<TFrmMain>;

// The File menu holds 13 fixed items; the recent files follow them.
const TRow MainMenuTable[] = {
    {0, "MiFile", "&File"},
    {1, "MiNew", "&New...", "", piNew, &TFrmMain::MiNewClick},
    {1, "MiOpen", "&Open...", "F3", piOpen, &TFrmMain::MiOpenClick},
    {1, "MiAppend", "&Append...", "F4", piAppend, &TFrmMain::MiAppendClick},
    {1, "MiSave", "&Save", "F2", piSave, &TFrmMain::MiSaveClick},
    {1, "MiSaveAs", "Save &As...", "", piSaveAs, &TFrmMain::MiSaveAsClick},
    {1, "MiClose", "Close", "", piNone, &TFrmMain::MiCloseClick},
    {1, "LnFile1", "-"},
    {1, "MiImport", "Import...", "Alt+F3", piImport, &TFrmMain::MiImportClick},
    {1, "MiExport", "E&xport...", "Alt+F2", piExport, &TFrmMain::MiExportClick},
    {1, "MiExportAll", "Export Al&l", "", piExportAll, &TFrmMain::MiExportAllClick},
    {1, "LnFile2", "-"},
    {1, "MiExit", "&Exit...", "Alt+X", piExit, &TFrmMain::MiExitClick},
    {1, "N1", "-"},
    {0, "MiEdit", "&Edit"},
    {1, "MiDsgWizard", "Design &Wizard...", "Alt+F4", piNone, &TFrmMain::MiDsgWizardClick},
    {1, "MiDsgCatalog", "Design &Catalog...", "Alt+F6", piDsgCatalog, &TFrmMain::MiDsgCatalogClick},
    {1, "MiGeneral", "&General...", "Alt+G", piNone, &TFrmMain::MiGeneralClick},
    {1, "MiFields", "&Fields...", "Alt+L", piNone, &TFrmMain::MiFieldsClick},
    {1, "MiWavelengths", "&Wavelengths...", "Alt+W", piNone, &TFrmMain::MiWavelengthsClick},
    {1, "MiSurfaces", "&Surfaces...", "Alt+S", piSurfaces, &TFrmMain::MiSurfacesClick},
    {1, "MiRestoreDsg", "&Restore Design", "Alt+F10", piRestore, &TFrmMain::MiRestoreDsgClick},
    {0, "MiTools", "&Tools"},
    {1, "MiATMTools", "ATM Tools"},
    {2, "MiCalculator", "&Calculator...", "", piCalculator, &TFrmMain::MiCalculatorClick},
    {0, "MiWindow", "&Window"},
    {1, "MiCascade", "C&ascade", "", piNone, &TFrmMain::MiCascadeClick},
    {1, "MiCloseAll", "Cl&ose All", "", piNone, &TFrmMain::MiCloseAllClick},
    {1, "LnWindow", "-"},
    {0, "MiOptions", "&Options"},
    {1, "MiDebuging", "&Debuging"},
    {2, "MiDebugOff", "Debug &Off", "", piNone, &TFrmMain::MiDebugOffClick},
    {2, "MiDebugDialog", "Debug &Dialog", "", piNone, &TFrmMain::MiDebugDialogClick},
    {2, "MiDebugToFile", "Debug to &File", "", piNone, &TFrmMain::MiDebugToFileClick},
    {1, "MiClearFileHistory", "Clear File &History List", "Ctrl+F9", piNone, &TFrmMain::MiClearFileHistoryClick},
    {0, "MiHelp", "&Help"},
    {1, "MiAbout", "&About...", "Shift+F10", piAbout, &TFrmMain::MiAboutClick},
};

}  // namespace

void TFrmMain::BuildMenus()
{
    BuildMenuBar(menuBar(), MenuDefsOf(this, MainMenuTable));
    miFile_ = menuBar()->findChild<QMenu*>("MiFileMenu");
    miWindow_ = menuBar()->findChild<QMenu*>("MiWindowMenu");
    menuBar()->findChild<QMenu*>("MiDebugingMenu")->setDefaultAction(FindMenuItem(this, "MiDebugOff"));
}

void TFrmMain::MiDebugingClick(TDebugChoice choice)
{
    static const char* const Items[] = {"MiDebugOff", "MiDebugDialog", "MiDebugToFile"};
    QAction* item = FindMenuItem(this, Items[static_cast<int>(choice)]);
    menuBar()->findChild<QMenu*>("MiDebugingMenu")->setDefaultAction(item);
    DebugLogState.DebugFlags = DebugFlagsOf(choice);
}

void TFrmMain::MiCalculatorClick() { ShowCalculator(); }

void TFrmMain::MiSurfacesClick() { ShowSurfaceEditor(); }

void TFrmMain::MiDsgWizardClick() { TFrmDsgWizardDlg::ShowDesignWizard(); }

void TFrmMain::MiGeneralClick()
{
    if (TFrmGeneralDlg::ExecuteGeneralDlg()) ShowSurfaceEditor();
}

void TFrmMain::MiFieldsClick() { TFrmFieldsDlg::ExecuteFieldsDlg(CurrentDesign()); }

void TFrmMain::MiWavelengthsClick() { TFrmWavelengthsDlg::ExecuteWavelengthsDlg(CurrentDesign()); }

void TFrmMain::MiAboutClick() { ShowAboutBox(); }
