// The main window's looks: status bar and hints, background picture, title
// bar, blue line, and the apply items of the view settings.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <filesystem>

#include "app/DataModule.h"
#include "app/forms/ui/MenuUtils.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "app/ui/BackgroundImage.h"
#include "app/ui/FrmMain.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "platform/CanvasText.h"
#include "platform/Cp1252.h"

void TFrmMain::BuildStatusBar()
{
    statusBar()->setObjectName("StatusBar");
    SetHint(statusBar(), "Status bar");
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto* panel = new QLabel(statusBar());
        panel->setObjectName(QString("StatusPanel%1").arg(i));
        statusBar()->addWidget(panel);
        panels_[static_cast<size_t>(i)] = panel;
    }
    InitSysData();
}

void TFrmMain::ShowBackgroundImage()
{
    imgBkgr_->setVisible(Cfg.ShowBkgr);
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
    for (int i = 0; i < StatusPanelCount; ++i) {
        QLabel* panel = panels_[static_cast<size_t>(i)];
        panel->setFixedWidth(widths[static_cast<size_t>(i)]);
        panel->setVisible(widths[static_cast<size_t>(i)] > 0);
    }
}

void TFrmMain::ShowHint(const QString& hint)
{
    InitSysData();
    const auto texts = StatusPanelTexts(ToCp1252(hint), *currentDesign_);
    for (int i = 0; i < StatusPanelCount; ++i) {
        QLabel* panel = panels_[static_cast<size_t>(i)];
        panel->setText(FromCp1252(texts[static_cast<size_t>(i)]));
        // A design value longer than its panel widens the panel instead of
        // losing its last digits.
        if (i > 0 && panel->isVisibleTo(this) && panel->sizeHint().width() > panel->width())
            panel->setFixedWidth(panel->sizeHint().width());
    }
}

void TFrmMain::MiSetTitlebarClick()
{
    // The caption bar goes; the blue line then moves the window. A new
    // frame needs the window shown again, which is no show of the program.
    if (windowFlags().testFlag(Qt::FramelessWindowHint) == !Cfg.ShowTitlebar) return;
    const bool visible = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, !Cfg.ShowTitlebar);
    if (!visible) return;
    reshowingFrame_ = true;
    show();
    reshowingFrame_ = false;
}

void TFrmMain::MiSetStatusbarClick() { statusBar()->setVisible(Cfg.ShowStatusbar); }

void TFrmMain::SetToolbarLine()
{
    QPalette pal = toolbarLine_->palette();
    pal.setColor(QPalette::Window, ToQColor(Cfg.ToolbarLineColor));
    toolbarLine_->setPalette(pal);
    toolbarLine_->setVisible(Cfg.ShowToolbarLine);
}

void TFrmMain::MiRemoveLineHints()
{
    for (QAction* menu : menuBar()->actions()) ClearSeparatorHints(menu, true);
}

void TFrmMain::MiSetRowColorsClick() { ApplyRowColors(DM().GridStyles); }

void TFrmMain::MiSetSolveColorsClick() { ApplySolveColors(DM().GridStyles); }
