// The main window's looks: status bar and hints, background picture, title
// bar, blue line, the View menu and the apply items of the view settings.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <filesystem>

#include "app/DataModule.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/MenuUtils.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "app/ui/BackgroundImage.h"
#include "app/ui/FrmMain.h"
#include "app/ui/StatusPanelBar.h"
#include "base/IniValues.h"
#include "config/ConfigFile.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "platform/CanvasText.h"
#include "platform/Cp1252.h"

// Creates the panel row before InitSysData, which sets the widths through statusPanels_;
// StatusPanel and ShowHint need the row as well.
void TFrmMain::BuildStatusBar()
{
    statusBar()->setObjectName("StatusBar");
    SetHint(statusBar(), "Status bar");
    statusBar()->setProperty("HelpContext", 7120);
    statusPanels_ = new TStatusPanelBar(statusBar());
    // Stretch 1 gives the row the bar's free width, which the row then shares out among its
    // panels.
    statusBar()->addWidget(statusPanels_, 1);
    InitSysData();
}

QLabel* TFrmMain::StatusPanel(int index) const { return statusPanels_->Panel(index); }

void TFrmMain::ShowBackgroundImage()
{
    imgBkgr_->setVisible(Cfg.ShowBkgr);
    // With an error code the file test answers false for a bad path instead of throwing, so a
    // missing picture just clears the background.
    std::error_code ec;
    if (Cfg.ShowBkgr && !Cfg.BkgrPath.empty() && std::filesystem::is_regular_file(Cfg.BkgrPath, ec))
        imgBkgr_->LoadPicture(QString::fromStdString(Cfg.BkgrPath));
    else
        imgBkgr_->ClearPicture();
    imgBkgr_->SetTiled(Cfg.TileBkgr);
}

void TFrmMain::InitSysData()
{
    const auto widths = StatusPanelWidths();
    for (int i = 0; i < StatusPanelCount; ++i) statusPanels_->SetPanelWidth(i, widths[static_cast<size_t>(i)]);
}

void TFrmMain::ShowHint(const QString& hint)
{
    // Back to the option widths first: otherwise a panel widened for an earlier long value would
    // stay wide.
    InitSysData();
    const auto texts = StatusPanelTexts(ToCp1252(hint), *currentDesign_);
    for (int i = 0; i < StatusPanelCount; ++i) {
        QLabel* panel = StatusPanel(i);
        panel->setText(FromCp1252(texts[static_cast<size_t>(i)]));
        // A design value longer than its panel widens the panel instead of
        // losing its last digits.
        const int wanted = statusPanels_->PanelWidth(i);
        // Panel 0, the hint, is never widened here, and a panel of width 0 stays hidden. A panel
        // set to 60 whose text needs 74 gets 74 until the next call resets it.
        if (i > 0 && wanted > 0 && panel->sizeHint().width() > wanted)
            statusPanels_->SetPanelWidth(i, panel->sizeHint().width());
    }
}

// Passes the text now in panel 0 back in as the hint, so the panels are refilled from
// currentDesign_ without a new hint.
void TFrmMain::UpdateStatusPanels() { ShowHint(StatusPanel(0)->text()); }

void TFrmMain::MiSetTitlebarClick()
{
    // The caption bar goes; the blue line then moves the window. A new
    // frame needs the window shown again, which is no show of the program;
    // it keeps its state (maximised stays maximised), place and size.
    if (windowFlags().testFlag(Qt::FramelessWindowHint) == !Cfg.ShowTitlebar) return;
    // Visibility, state and place are read before the flag changes, because setWindowFlag hides a
    // shown window.
    const bool visible = isVisible();
    const Qt::WindowStates state = windowState();
    // For a maximised or full-screen window geometry() is the large rectangle; normalGeometry() is
    // the one it goes back to when restored.
    const QRect normal = state & (Qt::WindowMaximized | Qt::WindowFullScreen) ? normalGeometry() : geometry();
    setWindowFlag(Qt::FramelessWindowHint, !Cfg.ShowTitlebar);
    // A hidden window only takes the new flag and must not be brought up by a settings change.
    if (!visible) return;
    reshowingFrame_ = true;
    // The normal rectangle goes in before the state, so that a maximised window still has it to
    // return to.
    if (normal.isValid()) setGeometry(normal);
    setWindowState(state);
    show();
    reshowingFrame_ = false;
}

void TFrmMain::MiSetStatusbarClick() { statusBar()->setVisible(Cfg.ShowStatusbar); }

// Carries the settings to the check marks; ToggleViewOption goes the other way, from mark to
// setting.
void TFrmMain::ShowViewChecks()
{
    const std::pair<const char*, bool> checks[] = {{"MiShowTitlebar", Cfg.ShowTitlebar},
                                                   {"MiShowToolbar", Cfg.ShowToolbar},
                                                   {"MiShowStatusBar", Cfg.ShowStatusbar},
                                                   {"MiShowGradientMenu", Cfg.ShowGradientMenu},
                                                   {"MiShowDialog", Cfg.ShowDlg}};
    for (const auto& [item, checked] : checks) SetMenuCheckMark(FindMenuItem(this, item), checked);
}

// Takes the item's new check as the truth, stores it in the setting and writes it to the
// configuration under the key. The item must exist in the window's menus, since its action is used
// at once. Callers apply the setting afterwards, as the apply methods read Cfg.
void TFrmMain::ToggleViewOption(const char* item, bool& setting, const char* key)
{
    // A triggered item has already turned its check.
    QAction* action = FindMenuItem(this, item);
    SetMenuCheckMark(action, action->isChecked());
    setting = action->isChecked();
    WriteConfigValue(key, BoolToIniText(setting));
}

void TFrmMain::MiShowTitlebarClick()
{
    ToggleViewOption("MiShowTitlebar", Cfg.ShowTitlebar, "ShowTitlebar");
    MiSetTitlebarClick();
}

void TFrmMain::MiShowToolbarClick()
{
    ToggleViewOption("MiShowToolbar", Cfg.ShowToolbar, "ShowToolBar");
    MiSetToolbarClick();
}

void TFrmMain::MiShowStatusBarClick()
{
    ToggleViewOption("MiShowStatusBar", Cfg.ShowStatusbar, "ShowStatusBar");
    MiSetStatusbarClick();
}

void TFrmMain::MiShowGradientMenuClick()
{
    ToggleViewOption("MiShowGradientMenu", Cfg.ShowGradientMenu, "ShowGradientMenu");
    MiSetGradientMenuClick();
}

// Nothing is applied here, unlike the other toggles: only the mark, the setting and the
// configuration change.
void TFrmMain::MiShowDialogClick() { ToggleViewOption("MiShowDialog", Cfg.ShowDlg, "ShowDlg"); }

void TFrmMain::SetToolbarLine()
{
    QPalette pal = toolbarLine_->palette();
    pal.setColor(QPalette::Window, ToQColor(Cfg.ToolbarLineColor));
    toolbarLine_->setPalette(pal);
    toolbarLine_->setVisible(Cfg.ShowToolbarLine);
}

void TFrmMain::MiRemoveLineHints()
{
    // The popup menus hang outside the menu bar, so they are listed by hand; a new popup has to be
    // added here.
    for (QAction* menu : menuBar()->actions()) ClearSeparatorHints(menu, true);
    for (QMenu* popup : {popupMenuGraph_, popupMenuText_, popupMenuTray_, popupMenuTI_, popupMenuShowDlg_})
        ClearSeparatorHints(popup->menuAction(), true);
}

void TFrmMain::MiSetRowColorsClick() { ApplyRowColors(DM().GridStyles); }

void TFrmMain::MiSetSolveColorsClick() { ApplySolveColors(DM().GridStyles); }
