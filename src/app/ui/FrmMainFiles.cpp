// The main window's file commands: the caption that names the current
// design file, the recent files of the File menu, dropped files and the
// question before the design is replaced.
#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include "app/MainCaption.h"
#include "app/SaveQuestion.h"
#include "app/ui/FrmMain.h"
#include "base/Messages.h"
#include "platform/Cp1252.h"

void TFrmMain::SetCaptionFile(const std::string& fileName)
{
    captionFile_ = fileName;
    setWindowTitle(FromCp1252(GetMainCaption(fileName)));
}

bool TFrmMain::IsFileNamed() const { return !captionFile_.empty(); }

void TFrmMain::BuildHistoryMenu()
{
    for (QAction* item : historyItems_) delete item;
    historyItems_.clear();
    HistoryFiles.Rebuild();
    const std::vector<std::string>& files = HistoryFiles.Files();
    for (size_t i = 0; i < files.size(); ++i) {
        auto* item = new QAction(FromCp1252(THistoryFiles::MenuCaption(static_cast<int>(i), files[i])), miFile_);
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

void TFrmMain::OpenDesign(const std::string& fileName)
{
    if (Commands.OpenDesign)
        Commands.OpenDesign(fileName);
    else
        ShowError("Cannot open " + fileName + ": the main window cannot open designs yet");
}

bool TFrmMain::HasRecentFiles() { return !HistoryFiles.Files().empty(); }

void TFrmMain::OpenNewestRecentFile() { HistoryFilesClickHistoryItem(HistoryFiles.Files().front()); }

bool TFrmMain::QuerySaveCurrentFile()
{
    return QuerySaveModifiedDesign(IsFileNamed(), [this] {
        if (Commands.SaveCurrentFile) return Commands.SaveCurrentFile();
        ShowError("Cannot save " + captionFile_ + ": this program does not write design files yet");
        return false;
    });
}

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
