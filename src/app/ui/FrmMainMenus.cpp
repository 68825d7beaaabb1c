// The main window's menus, built from their table, and the commands of the
// Options menu.
#include <QMenu>
#include <QMenuBar>

#include "app/forms/ui/MenuTable.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/CalcDlg.h"
#include "app/ui/FrmMain.h"

void TFrmMain::BuildMenus()
{
    // The menus of the bar that hold commands so far, in the bar's order.
    BuildMenuBar(menuBar(),
                 {
                     SubMenuDef("MiFile", "&File", {{"MiExit", "&Exit...", "Alt+X", "", [this] { close(); }}}),
                     SubMenuDef("MiTools", "&Tools",
                                 {SubMenuDef("MiATMTools", "ATM Tools",
                                              {{"MiCalculator", "&Calculator...", "", "", [] { ShowCalculator(); }}})}),
                     SubMenuDef("MiWindow", "&Window",
                                 {{"MiCascade", "C&ascade", "", "", [this] { MiCascadeClick(); }},
                                  {"MiCloseAll", "Cl&ose All", "", "", [this] { MiCloseAllClick(); }},
                                  {"LnWindow", "-"}}),
                     SubMenuDef("MiOptions", "&Options",
                                 {SubMenuDef("MiDebuging", "&Debuging",
                                              {{"MiDebugOff", "Debug &Off", "", "",
                                                [this] { MiDebugingClick(TDebugChoice::Off); }},
                                               {"MiDebugDialog", "Debug &Dialog", "", "",
                                                [this] { MiDebugingClick(TDebugChoice::Dialog); }},
                                               {"MiDebugToFile", "Debug to &File", "", "",
                                                [this] { MiDebugingClick(TDebugChoice::File); }}})}),
                     SubMenuDef("MiHelp", "&Help",
                                 {{"MiAbout", "&About...", "Shift+F10", "", [] { ShowAboutBox(); }}}),
                 });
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
