// What the main window offers the other windows (TMainServices): the
// Window menu with its entries, Cascade and Close All, the menu style and
// check marks, the enabling of the design commands, the picture and text
// services and their shared pop-up menus.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <filesystem>

#include "analysis/frame/CsvExport.h"
#include "app/DataModule.h"
#include "app/PictureList.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MenuPainter.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/MenuUtils.h"
#include "app/forms/ui/PictureControl.h"
#include "app/ui/FrmMain.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "base/SameText.h"
#include "base/TempFolder.h"
#include "core/Settings.h"
#include "optics/common/SurfaceArrays.h"
#include "platform/Cp1252.h"
#include "platform/PictureFiles.h"
#include "platform/QtUiServices.h"
#include "report/ui/PrintPreview.h"

namespace {

// The lines of a text as the program writes text files: CR LF, 1252.
std::vector<std::string> TextLines(const QString& text)
{
    std::vector<std::string> lines;
    for (const QString& line : text.split('\n')) lines.push_back(ToCp1252(line));
    // A text that ends in a line break splits into one piece more than it has lines: "a\nb\n"
    // gives a, b and an empty string, and the last is dropped here. Only one piece goes, so blank
    // lines before it stay, and an empty text gives no lines at all.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// A mail attachment: a file of the user's private temporary folder.
std::string MailAttachment(const char* name) { return UserTempFolder() + name; }

// The file Save Graphic As writes: the chosen type gives the extension, in
// place of a picture extension the name has, or after the name.
std::string PictureFileName(const std::string& chosen, int kind)
{
    const std::filesystem::path path(chosen);
    const std::string ext = path.extension().string();
    // Only a known picture extension is replaced, so a dot inside a name does no harm: plot.bmp
    // loses .bmp, while plot.v2 keeps its whole name and gets the new extension behind it.
    for (int k = 0; k < PictureKindCount; ++k)
        if (!ext.empty() && SameText(ext, PictureKindExtension(k)))
            return std::filesystem::path(chosen).replace_extension(PictureKindExtension(kind)).string();
    return chosen + PictureKindExtension(kind);
}

}  // namespace

QAction* TFrmMain::AddWindowMenuItem(QWidget* window, const QString& caption)
{
    auto* item = new QAction(caption.trimmed(), miWindow_);
    item->setCheckable(true);
    // The first three actions of the menu are its fixed entries. The new item goes before the
    // fourth, so the newest window stands first; with no fourth action the null pointer makes
    // insertAction append.
    QAction* before = miWindow_->actions().value(3, nullptr);
    miWindow_->insertAction(before, item);
    // FocusIt: this window's item is the only one checked.
    connect(item, &QAction::triggered, window, [this, window, item] {
        // The fixed entries are not checkable and are passed over, so they never receive a check
        // picture.
        for (QAction* other : miWindow_->actions())
            if (other->isCheckable()) SetMenuCheckMark(other, other == item);
        BringFormToFront(window);
    });
    // The item lives no longer than its window. If MiCloseAllClick has deleted the item before, Qt
    // has already dropped this connection.
    connect(window, &QObject::destroyed, item, &QObject::deleteLater);
    ApplyMenuStyle();
    return item;
}

void TFrmMain::MiCascadeClick() { CascadeAllWindows(); }

void TFrmMain::MiCloseAllClick()
{
    CloseAllChildWindows();
    // Read after the windows were closed, so items that have gone with them are not in the list.
    // It is a copy: deleting an action takes it out of the menu but does not shift the indexes of
    // this loop, which begins behind the three fixed entries.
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
    // findChildren also returns the menus of dialogs and other windows owned by this one. The walk
    // up the parents sorts them out: it stops at the first real window on the way. A QMenu is a
    // window to Qt as well, so menus are excepted, or each submenu would be stopped by the menu it
    // hangs in.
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
    // Without the gradient the menus show the check themselves.
    item->setCheckable(true);
    // setChecked does not emit triggered, so marking an item does not run its command.
    item->setChecked(checked);
    item->setIcon(checked && Cfg.ShowGradientMenu ? ProgramPicture(piCheckMark) : QIcon());
}

// Not for use in the triggered handler of a checkable item: Qt has turned the check before the
// signal, and this would turn it back. ToolbarItemClick passes isChecked() to SetMenuCheckMark for
// that reason.
void TFrmMain::ToggleMenuCheckMark(QAction* item) { SetMenuCheckMark(item, !item->isChecked()); }

void TFrmMain::EnableDesignCommands(bool enabled)
{
    // Whole menus are switched first and single items afterwards, because the later calls
    // overwrite the earlier ones. MiEdit, for example, is in both lists: its contents follow the
    // argument, but the entry itself ends up enabled.
    for (const char* menu : {"MiEdit", "MiCalculations", "MiAberrations", "MiSpotDiagrams", "MiWavefrontError",
                             "MiEnergyDistr", "MiDiffraction", "MiRayTrace"})
        SetMenuEnabled(FindMenuItem(this, menu), enabled, false);
    for (const auto& [item, file] : {std::pair{"MiPDFTutorial", "TUTORIAL.PDF"}, {"MiDocTutorial", "TUTORIAL.DOC"}}) {
        // With an error code is_regular_file does not throw; a file that is missing or cannot be
        // examined simply leaves its item disabled.
        std::error_code ec;
        FindMenuItem(this, item)->setEnabled(std::filesystem::is_regular_file(GetProgramFolder() + file, ec));
    }
    // The submenus stay open-able, and the file commands always run.
    for (const char* item : {"MiNew", "MiOpen", "MiAppend", "MiSave", "MiSaveAs", "MiClose", "MiImport", "MiExport",
                             "MiExportAll", "MiExit", "MiEdit", "MiDsgWizard", "MiDsgExplorer", "MiCalculations",
                             "MiAberrations", "MiSpotDiagrams", "MiWavefrontError", "MiEnergyDistr", "MiDiffraction",
                             "MiLensCalc", "MiRayTrace"})
        FindMenuItem(this, item)->setEnabled(true);
    // This state depends on HasDecentersOrTilts and not on the argument, so it must be set after
    // the menus were switched as a whole.
    FindMenuItem(this, "MiFullFieldSD")->setEnabled(HasDecentersOrTilts());
    for (const char* item : {"MiLensManager", "MiElementDrawing", "MiOpt2DLayout", "MiOpt3DLayout", "MiOptimization",
                             "MiTolerancing", "MiRemoveAllVar", "MiAutoFocus", "MiCalcFocus", "MiMakeFocal",
                             "MiScaleSystem", "MiPerformance", "MiPDFCreate"})
        FindMenuItem(this, item)->setEnabled(enabled);
    SetToolbarLine();
    statusBar()->setVisible(Cfg.ShowStatusbar);
    // Disabling is more than greying items: it also closes the child windows and empties their
    // part of the Window menu.
    if (!enabled) MiCloseAllClick();
}

void TFrmMain::PlaceLensCalcWindow(QWidget* lensCalc)
{
    // Only a maximized window is moved; one in its normal state keeps the place it has. For a main
    // window at 100, 50 with 1200 by 800 pixels the new geometry is 140, 150 with 1150 by 650.
    if (!lensCalc->isMaximized()) return;
    lensCalc->showNormal();
    lensCalc->setGeometry(x() + 40, y() + 100, width() - 50, height() - 150);
}

void TFrmMain::SaveGraphicAs(const QImage& picture)
{
    // Indexed by the picture kind, so the order must be that of the dialog's filters and there
    // must be an entry for each kind below PictureKindCount.
    static const char* const DefaultExts[] = {"pdf", "bmp", "tif", "emf", "jpg", "gif"};
    TFileDialogRequest& dialog = DM().SaveImgDlg;
    if (!TDM::ExecuteSave(dialog)) return;
    // The filter index counts from 1 and the kinds from 0: filter 3 gives kind 2, which is tif. An
    // index outside the kinds ends the command with nothing written.
    const int kind = dialog.FilterIndex - 1;
    if (kind < 0 || kind >= PictureKindCount) return;
    dialog.DefaultExt = DefaultExts[kind];
    // The chosen type decides the format and the extension; the dialog asked
    // about the name as typed, so a name that changed is asked about here.
    const std::string file = PictureFileName(dialog.FileName, kind);
    std::error_code ec;
    if (file != dialog.FileName && std::filesystem::exists(file, ec) &&
        AskYesNo("File \"" + ToCp1252(QString::fromStdString(std::filesystem::path(file).filename().string())) +
                 "\" exists! Overwrite?") != mrYes)
        return;
    SavePictureFile(FromQImage(picture), kind, file);
}

void TFrmMain::PrintImage(const QImage& picture) { PrintImagePreview(picture); }

void TFrmMain::PrintText(const QString& text) { PrintTextPreview(text); }

std::string TFrmMain::SaveMailGif(const QImage& picture)
{
    const std::string file = MailAttachment("mail.gif");
    // Kind 5 is gif, as in the extension list of SaveGraphicAs. The name is fixed, so each call
    // writes to the same path.
    SavePictureFile(FromQImage(picture), 5, file);
    return file;
}

void TFrmMain::SaveMemoAs(const QPlainTextEdit& memo)
{
    TFileDialogRequest& dialog = DM().SaveTextDlg;
    if (TDM::ExecuteSave(dialog)) WriteTextLines(dialog.FileName, TextLines(memo.toPlainText()));
}

void TFrmMain::SaveRichTextAs(const QTextEdit& richEdit)
{
    TFileDialogRequest& dialog = DM().SaveTextDlg;
    // toPlainText leaves fonts and colours behind; only the text reaches the file.
    if (TDM::ExecuteSave(dialog)) WriteTextLines(dialog.FileName, TextLines(richEdit.toPlainText()));
}

void TFrmMain::PopupGraphMenu(QWidget* window, const QPoint& globalPos)
{
    // popup returns at once, and the menu's commands run later without an argument. They find
    // their window through this member, so it must be set before the menu opens.
    popupWindow_ = window;
    popupMenuGraph_->popup(globalPos);
}

void TFrmMain::PopupTextMenu(QWidget* window, const QPoint& globalPos)
{
    popupWindow_ = window;
    popupMenuText_->popup(globalPos);
}

QWidget* TFrmMain::PopupTarget() const { return popupWindow_ ? popupWindow_.data() : QApplication::activeWindow(); }

QPlainTextEdit* TFrmMain::PopupMemo() const
{
    // The first plain text editor in the window is taken, at whatever depth. Without a window or
    // such an editor the result is null, and the text commands below then do nothing.
    QWidget* window = PopupTarget();
    return window ? window->findChild<QPlainTextEdit*>() : nullptr;
}

TPictureControl* TFrmMain::PopupPicture() const { return FirstPictureControl(PopupTarget()); }

void TFrmMain::MiPrintImageClick()
{
    if (TPictureControl* control = PopupPicture()) PrintImage(control->Picture());
}

void TFrmMain::MiSaveGraphicAsClick()
{
    if (TPictureControl* control = PopupPicture()) SaveGraphicAs(control->Picture());
}

void TFrmMain::MiCopyGrToClipbrdClick()
{
    if (TPictureControl* control = PopupPicture()) Ui().SetClipboardPicture(FromQImage(control->Picture()));
}

void TFrmMain::MiPasteGrFromClipbrdClick()
{
    TPictureControl* control = PopupPicture();
    if (!control) return;
    const TPixelImage picture = Ui().ClipboardImage();
    // A clipboard without a picture leaves the control's present picture alone.
    if (!picture.IsEmpty()) control->SetPicture(ToQImage(picture));
}

void TFrmMain::MiEmailGraphicClick()
{
    if (TPictureControl* control = PopupPicture()) MailToMaker(SaveMailGif(control->Picture()));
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
        // The selection only shows the user what was copied; the text itself is taken from the
        // whole memo.
        memo->selectAll();
        Ui().SetClipboardText(ToCp1252(memo->toPlainText()));
    }
}

void TFrmMain::MiPasteTextFromClipBrdClick()
{
    QPlainTextEdit* memo = PopupMemo();
    // insertPlainText would change a read-only memo too, so the test has to be made here.
    if (memo && !memo->isReadOnly()) memo->insertPlainText(FromCp1252(Ui().ClipboardText()));
}

void TFrmMain::MiEmailTextClick()
{
    QPlainTextEdit* memo = PopupMemo();
    if (!memo) return;
    const std::string attachment = MailAttachment("mail.txt");
    // The file must be written before the mail is prepared, since the mail carries only its path.
    WriteTextLines(attachment, TextLines(memo->toPlainText()));
    MailToMaker(attachment);
}
