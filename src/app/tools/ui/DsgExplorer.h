#pragma once
// The design explorer: a folder tree, the design files of the chosen
// folder, and a preview of the design under the cursor (its first-order
// data, title and description). A double-click opens the design as the
// current design, after the one "Save current file?" question.
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <string>

#include "app/tools/DsgExplorerData.h"

class QAction;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

class TFrmDsgExplorer : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmDsgExplorer(QWidget* parent = nullptr);

    QTreeWidget* DirectoryListBox() const { return directoryListBox_; }
    QListWidget* FileListBox() const { return fileListBox_; }
    QPlainTextEdit* MemoTitle() const { return memoTitle_; }
    QPlainTextEdit* MemoDescr() const { return memoDescr_; }
    QLabel* LbLayout() const { return lbLayout_; }
    QLabel* LbFirstOrder() const { return lbFirstOrder_; }
    QAction* WindowMenuItem() const { return windowMenuItem_; }
    const QString& NumberedCaption() const { return numberedCaption_; }
    // The folder the file list shows.
    const std::string& Folder() const { return folder_; }

    // Numbered caption and the item in the Window menu.
    void Start();
    void FocusIt();
    // Shows the folder in the tree (opened down to it) and its design files.
    void SetFolder(const std::string& folder);
    void FileListBoxChange();
    void FileListBoxDblClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* BuildPreview();
    QTreeWidgetItem* AddFolderItem(QTreeWidgetItem* parent, const QString& name, const std::string& path);
    void FillFolderItem(QTreeWidgetItem* item);
    void FillFileList();
    void ShowPreview(const TDsgPreview& preview);

    QLabel* lbFolder_ = nullptr;
    QTreeWidget* directoryListBox_ = nullptr;
    QListWidget* fileListBox_ = nullptr;
    QLabel* lbLayout_ = nullptr;
    QLabel* lbFirstOrder_ = nullptr;
    QPlainTextEdit* memoTitle_ = nullptr;
    QPlainTextEdit* memoDescr_ = nullptr;
    QPointer<QAction> windowMenuItem_;
    QString baseCaption_;
    QString numberedCaption_;
    std::string folder_;
    const QIcon folderIcon_, folderOpenIcon_, fileIcon_;
};

// Opens a new explorer window on the designs folder and returns at once.
TFrmDsgExplorer* ShowDesignExplorer();
