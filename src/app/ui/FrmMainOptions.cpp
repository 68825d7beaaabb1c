// The Options and Help menus, View Report of the Report menu, the main
// window's own pop-up menu and the tray icon with its menu.
#include <QMenu>
#include <QSystemTrayIcon>
#include <filesystem>

#include "app/DataModule.h"
#include "app/ProductInfo.h"
#include "app/ShellOpen.h"
#include "app/forms/ui/MenuTable.h"
#include "app/tools/EmailRecord.h"
#include "app/tools/ui/Browser.h"
#include "app/tools/ui/SendEmailDlg.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/FrmMain.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "config/ConfigFile.h"
#include "config/ui/ConfigDlg.h"
#include "core/Def.h"
#include "platform/Cp1252.h"
#include "report/ui/PDFViewer.h"

void TFrmMain::MiLanguageClick(int tag)
{
    Cfg.Language = static_cast<uint8_t>(tag);
    MiSetLanguageClick();
    // The window's texts stay: the language takes effect at the next start.
    WriteConfigValue("Language", std::to_string(tag));
}

void TFrmMain::MiSetLanguageClick()
{
    // The items stand in the order of their tags.
    QMenu* menu = findChild<QMenu*>("MiLanguageMenu");
    const QList<QAction*> items = menu->actions();
    menu->setDefaultAction(Cfg.Language < items.size() ? items[Cfg.Language] : nullptr);
}

void TFrmMain::MiHelpClick() { ShowInfo("VIRON has no viewer for its help file VIRON.HLP."); }

namespace {

std::string TutorialFile(const char* name) { return GetProgramFolder() + name; }

void ShowTutorialMissing(const std::string& file) { ShowError("Cannot find tutorial file " + ToCp1252(QString::fromStdString(file)) + " !"); }

}  // namespace

void TFrmMain::MiPDFViewClick()
{
    TFileDialogRequest& dialog = PrepareDialog(DM().OpenTextDlg, "Open Adobe PDF File", "Adobe PDF File *.PDF|*.PDF",
                                               GetProgramFolder() + ReportDir, "", 1);
    if (TDM::ExecuteOpen(dialog)) ShowPDFViewer(dialog.FileName);
}

void TFrmMain::MiPDFTutorialClick()
{
    const std::string file = TutorialFile("TUTORIAL.PDF");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
        ShowPDFViewer(file);
    else
        ShowTutorialMissing(file);
}

void TFrmMain::MiDocTutorialClick()
{
    // Only a missing file is told; the desktop reports its own failures.
    const std::string file = TutorialFile("TUTORIAL.DOC");
    if (ShellExecuteTarget(file, {}) == ShellFileNotFound) ShowTutorialMissing(file);
}

void TFrmMain::MiAboutClick() { ShowAboutBox(); }

void TFrmMain::MiHomePageClick() { OpenWebAddress(MakerHomePage); }

void TFrmMain::MiEmailClick() { MailToMaker(""); }

void TFrmMain::MiBrowserClick() { ShowBrowser(MakerHomePage); }

void TFrmMain::MiSendEmailClick() { SendMailOf({}); }

void TFrmMain::MailToMaker(const std::string& attachment)
{
    TMailRequest mail;
    mail.To = MakerSupportAddress;
    mail.Subject = ProductMailSubject;
    mail.Body = std::string(MakerMailGreeting) + "\r\n\r\n\r\nbest regards\r\n\r\n\r\n";
    if (!attachment.empty()) mail.Attachments.push_back(attachment);
    SendMailOf(mail);
}

// The e-mail dialog on the mail; what the user sends goes to the desktop's
// mail program.
void TFrmMain::SendMailOf(const TMailRequest& mail)
{
    TEmailRecord record{mail.To, mail.Cc, mail.Bcc, mail.Subject, mail.Body, AttachmentText(mail.Attachments),
                        mail.ShowProgram};
    if (ExecuteSendEmailDlg(record)) SendEmail(record);
}

void TFrmMain::MiSendToTrayClick() { showMinimized(); }

void TFrmMain::CreateTrayIcon()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    trayIcon_ = new QSystemTrayIcon(windowIcon(), this);
    trayIcon_->setObjectName("TrayIcon");
    trayIcon_->setToolTip(FromCp1252(ProductTitle));
    trayIcon_->setContextMenu(popupMenuTI_);
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick) TrayIconDblClick();
    });
    trayIcon_->show();
}

void TFrmMain::TrayIconDblClick()
{
    RestoredFromTray = true;
    if (isHidden()) {
        showNormal();
        activateWindow();
    }
}

void TFrmMain::MiTIExitClick()
{
    // A window waiting in the tray is hidden, and closing a hidden window
    // does not end the event loop: it comes back first, then closes.
    TrayIconDblClick();
    close();
}

void TFrmMain::MiConfigClick()
{
    if (!ExecuteConfigDlg()) return;
    EnableDesignCommands(true);
    ShowBackgroundImage();
    MiSetSolveColorsClick();
    MiSetRowColorsClick();
}

void TFrmMain::MiPopupConfigClick()
{
    if (ExecuteConfigDlg()) EnableDesignCommands(true);
}
