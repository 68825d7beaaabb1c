// What the main window offers the other windows (TMainServices): the
// Window menu with its entries, Cascade and Close All, the menu style and
// check marks, the picture and text services and the text pop-up menu.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <fstream>

#include "app/DataModule.h"
#include "app/PictureList.h"
#include "app/ProductInfo.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MenuPainter.h"
#include "app/forms/ui/MenuTable.h"
#include "app/ui/FrmMain.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "core/Def.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/PictureFiles.h"
#include "platform/QtUiServices.h"

namespace {

const TMenuRow<TFrmMain> PopupMenuTextTable[] = {
    {0, "MiPrintText", "&Print", "", piPrint, &TFrmMain::MiPrintTextClick},
    {0, "MiSaveTextAs", "Save Text &As...", "", piSaveText, &TFrmMain::MiSaveTextAsClick},
    {0, "MiCopyTextToClipBrd", "&Copy to Clipboard", "", piCopy, &TFrmMain::MiCopyTextToClipBrdClick},
    {0, "MiPasteTextFromClipBrd", "Paste from Clipboard", "", piPaste, &TFrmMain::MiPasteTextFromClipBrdClick},
    {0, "LnText", "-"},
    {0, "MiEmailText", "&Email Text to...", "", piEmail, &TFrmMain::MiEmailTextClick},
};

// The lines of a text as the program writes text files: CR LF, 1252.
std::vector<std::string> TextLines(const QString& text)
{
    std::vector<std::string> lines;
    for (const QString& line : text.split('\n')) lines.push_back(ToCp1252(line));
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

void WriteLines(const std::string& fileName, const std::vector<std::string>& lines)
{
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
    out.close();
    if (!out) throw EInOutError("Cannot write file \"" + fileName + "\"");
}

// The mail of the e-mail commands: to the maker, with one attachment.
TMailRequest MailWith(const std::string& attachment)
{
    return {MakerSupportAddress, ProductMailSubject,
            std::string(MakerMailGreeting) + "\r\n\r\n\r\nbest regards\r\n\r\n\r\n", {attachment}};
}

}  // namespace

QAction* TFrmMain::AddWindowMenuItem(QWidget* window, const QString& caption)
{
    auto* item = new QAction(caption.trimmed(), miWindow_);
    item->setCheckable(true);
    QAction* before = miWindow_->actions().value(3, nullptr);
    miWindow_->insertAction(before, item);
    // FocusIt: this window's item is the only one checked.
    connect(item, &QAction::triggered, window, [this, window, item] {
        for (QAction* other : miWindow_->actions())
            if (other->isCheckable()) SetMenuCheckMark(other, other == item);
        BringFormToFront(window);
    });
    connect(window, &QObject::destroyed, item, &QObject::deleteLater);
    ApplyMenuStyle();
    return item;
}

void TFrmMain::MiCascadeClick() { CascadeAllWindows(); }

void TFrmMain::MiCloseAllClick()
{
    CloseAllChildWindows();
    const QList<QAction*> items = miWindow_->actions();
    for (int i = 3; i < items.size(); ++i) delete items[i];
}

void TFrmMain::CloseChildWindows() { CloseAllChildWindows(); }

namespace {

// The menus of the window itself (its bar's menus with their submenus and
// its pop-up menus), not those of the windows it owns.
QList<QMenu*> OwnMenus(QWidget* window)
{
    QList<QMenu*> own;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QObject* p = menu->parent();
        while (p && p != window) {
            const auto* w = qobject_cast<QWidget*>(p);
            if (w && w->isWindow() && !qobject_cast<const QMenu*>(w)) break;
            p = p->parent();
        }
        if (p == window) own << menu;
    }
    return own;
}

}  // namespace

void TFrmMain::ApplyMenuStyle()
{
    for (QMenu* menu : OwnMenus(this)) {
        if (Cfg.ShowGradientMenu)
            drawModule_->Attach(menu);
        else
            drawModule_->Detach(menu);
    }
}

void TFrmMain::MiSetGradientMenuClick()
{
    // Under the painter a checked item shows its check through picture 112.
    for (QMenu* menu : OwnMenus(this))
        for (QAction* item : menu->actions())
            if (item->isCheckable() && item->isChecked())
                item->setIcon(Cfg.ShowGradientMenu ? ProgramPicture(piCheckMark) : QIcon());
    ApplyMenuStyle();
}

void TFrmMain::SetMenuCheckMark(QAction* item, bool checked)
{
    item->setCheckable(true);
    item->setChecked(checked);
    item->setIcon(checked ? ProgramPicture(piCheckMark) : QIcon());
}

void TFrmMain::SaveGraphicAs(const QImage& picture)
{
    static const char* const DefaultExts[] = {"pdf", "bmp", "tif", "emf", "jpg", "gif"};
    TFileDialogRequest& dialog = DM().SaveImgDlg;
    if (!TDM::ExecuteSave(dialog)) return;
    // The chosen filter decides the format, whatever the typed extension.
    const int kind = dialog.FilterIndex - 1;
    if (kind < 0 || kind >= PictureKindCount) return;
    dialog.DefaultExt = DefaultExts[kind];
    SavePictureFile(FromQImage(picture), kind, dialog.FileName);
}

void TFrmMain::PrintImage(const QImage& picture) { Ui().PrintPicture(FromQImage(picture), ProductTitle); }

void TFrmMain::PrintText(const QString& text) { Ui().PrintText(TextLines(text), ProductTitle); }

void TFrmMain::SaveMemoAs(const QPlainTextEdit& memo)
{
    TFileDialogRequest& dialog = DM().SaveTextDlg;
    if (TDM::ExecuteSave(dialog)) WriteLines(dialog.FileName, TextLines(memo.toPlainText()));
}

void TFrmMain::BuildPopupMenuText()
{
    popupMenuText_ = new QMenu(this);
    popupMenuText_->setObjectName("PopupMenuText");
    for (const TMenuItemDef& item : MenuDefsOf(this, PopupMenuTextTable)) AddMenuItem(popupMenuText_, item);
}

void TFrmMain::PopupTextMenu(QWidget* window, const QPoint& globalPos)
{
    popupWindow_ = window;
    popupMenuText_->popup(globalPos);
}

QPlainTextEdit* TFrmMain::PopupMemo() const
{
    QWidget* window = popupWindow_ ? popupWindow_.data() : QApplication::activeWindow();
    return window ? window->findChild<QPlainTextEdit*>() : nullptr;
}

void TFrmMain::MiPrintTextClick()
{
    if (QPlainTextEdit* memo = PopupMemo()) PrintText(memo->toPlainText());
}

void TFrmMain::MiSaveTextAsClick()
{
    if (QPlainTextEdit* memo = PopupMemo()) SaveMemoAs(*memo);
}

void TFrmMain::MiCopyTextToClipBrdClick()
{
    if (QPlainTextEdit* memo = PopupMemo()) {
        memo->selectAll();
        Ui().SetClipboardText(ToCp1252(memo->toPlainText()));
    }
}

void TFrmMain::MiPasteTextFromClipBrdClick()
{
    QPlainTextEdit* memo = PopupMemo();
    if (memo && !memo->isReadOnly()) memo->insertPlainText(FromCp1252(Ui().ClipboardText()));
}

void TFrmMain::MiEmailTextClick()
{
    QPlainTextEdit* memo = PopupMemo();
    if (!memo) return;
    const std::string attachment = GetProgramFolder() + TempDir + "mail.txt";
    WriteLines(attachment, TextLines(memo->toPlainText()));
    std::string error;
    if (!DM().SendMail(MailWith(attachment), error)) ShowError(error);
}
