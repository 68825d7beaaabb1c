// The main window's file commands: New, Open, Import, Append, Save, Save
// As, Export, Export All, Close, Restore, the recent files, dropped files,
// and the caption that names the current design file.
#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <filesystem>

#include "app/DataModule.h"
#include "app/DesignFileOps.h"
#include "app/MainCaption.h"
#include "app/SaveQuestion.h"
#include "app/UniqueFileName.h"
#include "app/editors/ui/Surfaces.h"
#include "app/forms/ui/TextViewer.h"
#include "app/ui/AppendDlg.h"
#include "app/ui/FrmMain.h"
#include "app/forms/ui/OverwriteDlg.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "catalogs/LensCatalog.h"
#include "catalogs/ui/FrmLensCatAddDlg.h"
#include "config/ConfigFile.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "core/Settings.h"

namespace fs = std::filesystem;

namespace {

bool FileExists(const std::string& fileName)
{
    std::error_code ec;
    return !fileName.empty() && fs::exists(fileName, ec);
}

// Names from the command line or a dialog, as the current file and the
// recent files keep them: full paths.
std::string FullPath(const std::string& fileName)
{
    std::error_code ec;
    const fs::path p = fs::absolute(fileName, ec);
    return ec ? fileName : p.lexically_normal().string();
}

// The design dialog as a file command uses it; other windows that borrow
// it set their own title, folder and filter.
TFileDialogRequest& DesignDialog(TFileDialogRequest& dialog, const char* title, const std::string& folder,
                                 const char* defaultExt, int filterIndex)
{
    return PrepareDialog(dialog, title, DesignFileFilter, folder, defaultExt, filterIndex);
}

// The outside programs whose design files have no writer here.
const std::pair<const char*, const char*> ProgramsOfFormats[] = {{AtmExt, "ATMOS"}, {OsExt, "VOB"}};

// "ATMOS (.atm) and VOB (.os) design files cannot be written: Export All
// left them out."
std::string UnwrittenFormatsText(const std::vector<std::string>& exts)
{
    std::string names;
    for (size_t i = 0; i < exts.size(); ++i) {
        if (i > 0) names += i + 1 == exts.size() ? " and " : ", ";
        std::string program;
        for (const auto& [ext, name] : ProgramsOfFormats)
            if (exts[i] == ext) program = std::string(name) + " ";
        names += program + "(" + exts[i] + ")";
    }
    return names + " design files cannot be written: Export All left them out.";
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace

void TFrmMain::SetCurrentFile(const std::string& fileName)
{
    CurrentFile = fileName;
    CurrentFileIsNewName = false;
    Globals.DsgFileName = BareFileName(fileName);
    // The title is ASCII; the file name is UTF-8, as file names are.
    setWindowTitle(QString::fromStdString(GetMainCaption(fileName)));
}

bool TFrmMain::QuerySaveCurrentFile()
{
    return QuerySaveModifiedDesign(!CurrentFile.empty(), [this] { return SaveCurrentFile(); });
}

void TFrmMain::NewDesign(bool showSurfaceEditor)
{
    MiCloseAllClick();
    currentDesign_->NewDefault();
    SetDefaultFields(4, *currentDesign_, 0, 0.45);
    SetDefaultWavelengths(0, *currentDesign_);
    // Only what describes the analysis of a design; folders, programs,
    // colours and window options stay as the user set them.
    SetDesignConfigDefaults();
    Globals.DesignModified = false;
    SetCurrentFile(Cfg.ExamplesPath + currentDesign_->FileName);
    CurrentFileIsNewName = true;
    EnableDesignCommands(true);
    if (showSurfaceEditor) ShowSurfaceEditor();
}

void TFrmMain::ApplyDesign(const TDsgDataObj& design)
{
    currentDesign_->Assign(design);
    // No file holds it yet; it is there again in its designer until that closes.
    Globals.DesignModified = false;
    SetCurrentFile(design.FilePath + design.FileName);
    CurrentFileIsNewName = true;
    ShowSurfaceEditor();
    EnableDesignCommands(true);
}

bool TFrmMain::AskAppendPosition(int surfaceCount, int& insertAt, bool& ignoreObject)
{
    return ExecuteAppendDlg(surfaceCount, insertAt, ignoreObject);
}

void TFrmMain::OpenDesign(const std::string& fileName)
{
    const std::string file = FullPath(fileName);
    if (!ReadDesignFile(*currentDesign_, file)) return;
    Globals.DesignModified = false;
    ShowSurfaceEditor();
    if (!currentDesign_->ReadLog.empty()) ShowTextViewer("Log List", JoinLines(currentDesign_->ReadLog));
    SetCurrentFile(file);
    AddToHistory(file);
    EnableDesignCommands(true);
}

void TFrmMain::AddToHistory(const std::string& fileName)
{
    try {
        HistoryFiles.Add(fileName);
    } catch (const std::exception& e) {
        ShowError(e.what());  // the list in memory has it all the same
    }
    BuildHistoryMenu();
    ApplyMenuStyle();
}

void TFrmMain::MiNewClick()
{
    if (QuerySaveCurrentFile()) NewDesign();
}

void TFrmMain::MiCloseClick()
{
    if (QuerySaveCurrentFile()) NewDesign();
}

void TFrmMain::OpenOrImport(bool import)
{
    TFileDialogRequest& dialog =
        import ? DesignDialog(DM().OpenDialog, "Import Design", Cfg.ImportPath, ZmxExt, ZemaxDesignFilter)
               : DesignDialog(DM().OpenDialog, "Open Design", Cfg.ExamplesPath, DsgExt, NativeDesignFilter);
    if (!TDM::ExecuteOpen(dialog)) return;
    if (QuerySaveCurrentFile()) OpenDesign(dialog.FileName);
}

void TFrmMain::MiOpenClick() { OpenOrImport(false); }

void TFrmMain::MiImportClick() { OpenOrImport(true); }

void TFrmMain::MiAppendClick()
{
    if (currentDesign_->GetSurfaceCount() < 3) ShowErrorAndAbort("Design not created or loaded!");
    int insertAt = 1;
    bool ignoreObject = true;
    if (!ExecuteAppendDlg(currentDesign_->GetSurfaceCount(), insertAt, ignoreObject)) return;
    // Folder, default extension and filter index stay as last used.
    TFileDialogRequest& dialog = DM().OpenDialog;
    dialog.Title = "Append Design";
    dialog.Filter = DesignFileFilter;
    if (!TDM::ExecuteOpen(dialog)) return;
    TDsgDataObj appended;
    if (!ReadDesignFile(appended, FullPath(dialog.FileName))) return;
    AppendDesignSurfaces(*currentDesign_, appended, insertAt, ignoreObject);
    Globals.DesignModified = true;
    ShowSurfaceEditor();
}

bool TFrmMain::SaveDesign(const std::string& fileName, bool updateCaption)
{
    if (!WriteDesignFile(*currentDesign_, fileName)) return false;
    if (updateCaption) {
        SetCurrentFile(fileName);
        Globals.DesignModified = false;
    }
    return true;
}

std::string TFrmMain::NameToOverwrite(const std::string& fileName)
{
    if (!FileExists(fileName) || !Cfg.ShowUniqueNameDlg) return fileName;
    switch (AskOverwriteEx()) {
    case owOverwrite: return fileName;
    case owNewVersion: return MakeUniqueFileName(fileName, Cfg.MakeUniqueNameByDate, Cfg.MakeUniqueNameByTime);
    case owAddToCatalog: MiDsgCatalogClick(); return {};
    default: return {};
    }
}

bool TFrmMain::SaveCurrentFile()
{
    // No file of its own yet: the user names one.
    if (CurrentFile.empty() || CurrentFileIsNewName) {
        if (!SaveAsOrExport(false)) return false;
    } else {
        const std::string name = NameToOverwrite(CurrentFile);
        if (name.empty() || !SaveDesign(name, true)) return false;
    }
    if (!HistoryFiles.Contains(CurrentFile)) AddToHistory(CurrentFile);
    return true;
}

void TFrmMain::MiSaveClick() { SaveCurrentFile(); }

bool TFrmMain::SaveAsOrExport(bool exporting)
{
    TFileDialogRequest& dialog =
        exporting ? DesignDialog(DM().SaveDialog, "Export as", Cfg.ExportPath, ZmxExt, ZemaxDesignFilter)
                  : DesignDialog(DM().SaveDialog, "Save as", Cfg.ExamplesPath, DsgExt, NativeDesignFilter);
    dialog.FileName = ExtractFileBaseName(currentDesign_->FileName);
    if (!TDM::ExecuteSave(dialog)) return false;
    const std::string name = NameToOverwrite(FullPath(dialog.FileName));
    return !name.empty() && SaveDesign(name, !exporting);
}

void TFrmMain::MiSaveAsClick() { SaveAsOrExport(false); }

void TFrmMain::MiExportClick() { SaveAsOrExport(true); }

void TFrmMain::MiExportAllClick()
{
    if (CurrentFile.empty()) ShowErrorAndAbort("Design not created or loaded!");
    // The same name in the export folder, with each format's extension;
    // the formats without a writer are named once, at the end.
    const std::string base = Cfg.ExportPath + BareFileName(CurrentFile);
    std::vector<std::string> unwritten;
    for (const char* ext : {OtxExt, AtmExt, ZmxExt, LenExt, SeqExt, OsExt}) {
        const std::string target = ChangeFileExt(base, ext);
        if (TDsgDataObj::CanSaveToFile(target))
            ExportDesignAs(target);
        else
            unwritten.push_back(ext);
    }
    if (!unwritten.empty()) ShowInfo(UnwrittenFormatsText(unwritten));
}

void TFrmMain::ExportDesignAs(std::string fileName)
{
    if (FileExists(fileName) &&
        AskYesNo("File \"" + BareFileName(fileName) + "\" exists! Overwrite?") != mrYes)
        fileName = MakeUniqueFileName(fileName, Cfg.MakeUniqueNameByDate, Cfg.MakeUniqueNameByTime);
    SaveDesign(fileName, false);
}

void TFrmMain::MiRestoreDsgClick()
{
    // The current file, whatever the recent files hold.
    if (!FileExists(CurrentFile)) {
        ShowError("Cannot find " + (CurrentFile.empty() ? currentDesign_->FileName : CurrentFile) + "!");
        return;
    }
    OpenDesign(CurrentFile);
}

void TFrmMain::MiDsgCatalogClick()
{
    if (ExecuteLensCatAddDlg(*currentDesign_, false, true)) AppendToCatalogFile(*currentDesign_);
}

void TFrmMain::MiClearFileHistoryClick()
{
    if (HistoryFiles.Files().empty()) {
        ShowInfo("History list is already empty!");
        return;
    }
    if (AskYesNo("Clear file history list?") != mrYes) return;
    HistoryFiles.Clear();
    BuildHistoryMenu();
    ApplyMenuStyle();
}

void TFrmMain::MiExitClick() { close(); }

void TFrmMain::BuildHistoryMenu()
{
    for (QAction* item : historyItems_) delete item;
    historyItems_.clear();
    HistoryFiles.Rebuild();
    const std::vector<std::string>& files = HistoryFiles.Files();
    for (size_t i = 0; i < files.size(); ++i) {
        // "&1 " and the bare name, which is UTF-8.
        auto* item = new QAction(QString::fromStdString(THistoryFiles::MenuCaption(static_cast<int>(i), files[i])),
                                 miFile_);
        item->setObjectName(QString("HistoryFile%1").arg(i + 1));
        item->setStatusTip(QString::fromStdString(files[i]));
        connect(item, &QAction::triggered, this, [this, file = files[i]] { HistoryFilesClickHistoryItem(file); });
        miFile_->addAction(item);
        historyItems_ << item;
    }
}

void TFrmMain::HistoryFilesClickHistoryItem(const std::string& fileName)
{
    if (QuerySaveCurrentFile()) OpenDesign(fileName);
}

void TFrmMain::DMTDrop(const std::vector<std::string>& fileNames)
{
    if (!fileNames.empty() && QuerySaveCurrentFile()) OpenDesign(fileNames.front());
}

bool TFrmMain::HasRecentFiles() { return !HistoryFiles.Files().empty(); }

void TFrmMain::OpenNewestRecentFile() { HistoryFilesClickHistoryItem(HistoryFiles.Files().front()); }

void TFrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TFrmMain::dropEvent(QDropEvent* event)
{
    std::vector<std::string> files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    event->acceptProposedAction();
    DMTDrop(files);
}
