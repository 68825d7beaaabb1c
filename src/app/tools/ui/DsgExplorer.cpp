/*
 * Builds the explorer window out of a lazily read folder tree, a file list and a preview panel.
 * Choosing a tree item sets folder_ and refills the file list; moving to a file loads its preview,
 * and a double-click hands its path to the main services. folder_ is the state the tree and the
 * list share, and comparing against it keeps the same folder from being listed twice. The tree's
 * signals are connected before the first SetFolder, because that call relies on them.
 * ShowDesignExplorer shows the window and then calls Start, which numbers the caption and adds the
 * Window menu item that closeEvent later deletes.
 */
#include "app/tools/ui/DsgExplorer.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "app/PictureList.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace fs = std::filesystem;

namespace {

// Outer 709 x 377 less the frame.
constexpr int ClientWidth = 701;
constexpr int ClientHeight = 343;
constexpr int ToolbarHeight = 25;
constexpr int LeftWidth = 185;
constexpr int RightWidth = 310;
constexpr int ImageHeight = 191;
constexpr int TitleHeight = 30;
// Tree and list items both carry their full path under this role, so handlers never rebuild a path
// from the visible text.
constexpr int PathRole = Qt::UserRole;
// Set on a tree item once its subfolders have been read; see FillFolderItem.
constexpr int FilledRole = Qt::UserRole + 1;

// File names and folders are UTF-8.
QString QPath(const std::string& path) { return QString::fromStdString(path); }
std::string PathOf(const QTreeWidgetItem* item) { return item->data(0, PathRole).toString().toStdString(); }

// Makes the path absolute and resolves dots by text alone, without following links: "/a/b/../c/"
// becomes "/a/c/" and then "/a/c". The size test keeps the root "/" from being stripped to
// nothing. If absolute fails, the result is an empty path, which SetFolder turns into the root
// item.
std::string NormalFolder(const std::string& folder)
{
    std::error_code ec;
    std::string path = fs::absolute(folder, ec).lexically_normal().string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

QPlainTextEdit* PreviewMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    return memo;
}

}  // namespace

TFrmDsgExplorer::TFrmDsgExplorer(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      folderIcon_(ProgramPicture(piFolder)),
      folderOpenIcon_(ProgramPicture(piFolderOpen)),
      fileIcon_(ProgramPicture(piDesignFile))
{
    setObjectName(UniqueFormName("FrmDsgExplorer"));
    // The window deletes itself once a close is accepted, so pointers to it are valid only until
    // then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Design Explorer");
    SetFormFont(this);
    resize(ClientWidth, ClientHeight);

    auto* central = new QWidget(this);
    auto* box = new QVBoxLayout(central);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto* pnToolbar = new QFrame(central);
    pnToolbar->setObjectName("PnToolbar");
    pnToolbar->setFixedHeight(ToolbarHeight);
    pnToolbar->setFrameShape(QFrame::StyledPanel);
    lbFolder_ = new QLabel(pnToolbar);
    lbFolder_->setObjectName("LbFolder");
    lbFolder_->setGeometry(6, 0, 4000, ToolbarHeight);
    box->addWidget(pnToolbar);

    auto* split = new QSplitter(Qt::Horizontal, central);
    split->setObjectName("Splitter1");
    directoryListBox_ = new QTreeWidget(split);
    directoryListBox_->setObjectName("DirectoryListBox");
    directoryListBox_->setHeaderHidden(true);
    // The hidden header still governs the column's width. Sized to its contents and not stretched,
    // the column can grow wider than the tree, so deep folders are reached by scrolling sideways.
    directoryListBox_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    directoryListBox_->header()->setStretchLastSection(false);
    fileListBox_ = new QListWidget(split);
    fileListBox_->setObjectName("FileListBox");
    fileListBox_->setStatusTip(FromCp1252(DesignFileMask));
    split->addWidget(directoryListBox_);
    split->addWidget(fileListBox_);
    split->addWidget(BuildPreview());
    // The file list, at index 1, is the one pane with a stretch factor, so it takes up the extra
    // width when the window grows.
    split->setStretchFactor(1, 1);
    // The file list starts with what the sides leave: 701 - 185 - 310 = 206 pixels.
    split->setSizes({LeftWidth, ClientWidth - LeftWidth - RightWidth, RightWidth});
    box->addWidget(split, 1);
    setCentralWidget(central);

    // Filling on expansion serves the user's clicks as well as the setExpanded calls in SetFolder.
    connect(directoryListBox_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        FillFolderItem(item);
        item->setIcon(0, folderOpenIcon_);
    });
    connect(directoryListBox_, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { item->setIcon(0, folderIcon_); });
    // The item is null when the tree has no current item. A folder that is already listed is not
    // read again.
    connect(directoryListBox_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item || PathOf(item) == folder_) return;
        folder_ = PathOf(item);
        FillFileList();
    });
    connect(fileListBox_, &QListWidget::currentItemChanged, this, [this] { FileListBoxChange(); });
    connect(fileListBox_, &QListWidget::itemDoubleClicked, this,
            [this] { VironApplication::Run([this] { FileListBoxDblClick(); }); });

    // The root must be the first top-level item, since SetFolder starts its walk from
    // topLevelItem(0).
    AddFolderItem(nullptr, "/", "/");
    SetFolder(Cfg.ExamplesPath);
    CenterOnScreen(this);
}

// Returns a frame without a parent; the constructor's splitter takes ownership when the frame is
// added to it.
QWidget* TFrmDsgExplorer::BuildPreview()
{
    auto* pnRight = new QSplitter(Qt::Vertical);
    pnRight->setObjectName("Splitter3");
    pnRight->setStyleSheet("QWidget#PnImage, QPlainTextEdit { background: white; }");
    auto* image = new QFrame(pnRight);
    image->setObjectName("PnImage");
    image->setMinimumHeight(60);
    auto* imageBox = new QVBoxLayout(image);
    lbLayout_ = new QLabel("Here appear optical layout", image);
    lbLayout_->setObjectName("LbLayout");
    lbLayout_->setAlignment(Qt::AlignCenter);
    lbFirstOrder_ = new QLabel(image);
    lbFirstOrder_->setObjectName("LbFirstOrder");
    lbFirstOrder_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbFirstOrder_->setTextFormat(Qt::RichText);
    // Hidden until ShowPreview swaps it with the placeholder label above.
    lbFirstOrder_->hide();
    imageBox->addWidget(lbLayout_);
    imageBox->addWidget(lbFirstOrder_);

    auto* texts = new QWidget(pnRight);
    auto* textBox = new QVBoxLayout(texts);
    textBox->setContentsMargins(0, 0, 0, 0);
    textBox->setSpacing(1);
    memoTitle_ = PreviewMemo(texts, "MemoTitle");
    memoTitle_->setFixedHeight(TitleHeight);
    memoTitle_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoDescr_ = PreviewMemo(texts, "MemoDescr");
    memoDescr_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->addWidget(memoTitle_);
    textBox->addWidget(memoDescr_, 1);
    pnRight->addWidget(image);
    pnRight->addWidget(texts);
    // The picture gets 191 pixels and the texts the rest below the tool bar: 343 - 25 - 191 = 127.
    pnRight->setSizes({ImageHeight, ClientHeight - ToolbarHeight - ImageHeight});

    // The right panel keeps its width when the window is resized.
    auto* pnRightFrame = new QWidget;
    pnRightFrame->setObjectName("PnRight");
    auto* frameBox = new QVBoxLayout(pnRightFrame);
    frameBox->setContentsMargins(0, 0, 0, 0);
    frameBox->addWidget(pnRight);
    return pnRightFrame;
}

// A null parent makes a top-level item. The arrow is shown at first for each folder, even an empty
// one, because its contents are not known yet.
QTreeWidgetItem* TFrmDsgExplorer::AddFolderItem(QTreeWidgetItem* parent, const QString& name, const std::string& path)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(directoryListBox_);
    item->setText(0, name);
    item->setIcon(0, folderIcon_);
    item->setData(0, PathRole, QPath(path));
    // Folders are read when they are opened (a folder of thousands stays quick).
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

// Reads one level of subfolders, once per item. The mark is never cleared, so folders created
// later do not appear in this window's tree.
void TFrmDsgExplorer::FillFolderItem(QTreeWidgetItem* item)
{
    if (item->data(0, FilledRole).toBool()) return;
    item->setData(0, FilledRole, true);
    const fs::path folder = PathOf(item);
    for (const std::string& name : ListSubFolders(folder.string()))
        AddFolderItem(item, QPath(name), (folder / name).string());
    // Now that the folder is known to have no subfolders, its arrow goes away.
    if (item->childCount() == 0) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

// Walks down from the root one path part at a time. For "/home/optics/lenses" it looks for "home",
// "optics" and "lenses" in turn; if "lenses" is missing, "optics" becomes the chosen folder.
void TFrmDsgExplorer::SetFolder(const std::string& folder)
{
    QTreeWidgetItem* item = directoryListBox_->topLevelItem(0);
    const fs::path target = NormalFolder(folder);
    for (const fs::path& part : target.relative_path()) {
        // The children must exist before they can be searched. The fill caused by setExpanded
        // below then returns at once.
        FillFolderItem(item);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (item->child(i)->text(0) == QPath(part.string())) next = item->child(i);
        if (!next) break;  // a folder that is not there: its nearest parent
        item->setExpanded(true);
        item = next;
    }
    item->setExpanded(true);  // its folders shown, as the file list shows its files
    // This normally raises currentItemChanged, whose handler sets folder_ and fills the list. The
    // test below covers the case where no signal came.
    directoryListBox_->setCurrentItem(item);
    directoryListBox_->scrollToItem(item);
    if (PathOf(item) != folder_) {
        folder_ = PathOf(item);
        FillFileList();
    }
}

void TFrmDsgExplorer::FillFileList()
{
    lbFolder_->setText(QPath(folder_));
    // Clearing and refilling must not run FileListBoxChange. The last preview therefore stays
    // visible until a file is chosen in the new folder.
    QSignalBlocker quiet(fileListBox_);
    fileListBox_->clear();
    for (const std::string& name : ListDesignFiles(folder_)) {
        auto* item = new QListWidgetItem(fileIcon_, QPath(name), fileListBox_);
        item->setData(PathRole, QPath((fs::path(folder_) / name).string()));
    }
}

void TFrmDsgExplorer::FileListBoxChange()
{
    const QListWidgetItem* item = fileListBox_->currentItem();
    if (!item) return;
    TDsgPreview preview;
    // A file that cannot be previewed leaves the former preview in place.
    if (LoadDesignPreview(item->data(PathRole).toString().toStdString(), preview)) ShowPreview(preview);
}

void TFrmDsgExplorer::ShowPreview(const TDsgPreview& preview)
{
    memoTitle_->setPlainText(FromCp1252(preview.Title));
    memoDescr_->setPlainText(MemoText(preview.Description));
    QString rows;
    // The label shows rich text, so names and values are escaped to keep a "<" from being read as
    // markup. Passing both to one arg call keeps a "%2" inside a name from being replaced.
    for (const auto& [name, value] : preview.FirstOrder)
        rows += QString("<tr><td>%1</td><td align=right>&nbsp;&nbsp;%2</td></tr>")
                    .arg(FromCp1252(name).toHtmlEscaped(), FromCp1252(value).toHtmlEscaped());
    lbFirstOrder_->setText("<b>First-order data</b><table>" + rows + "</table>");
    lbLayout_->hide();
    lbFirstOrder_->show();
}

void TFrmDsgExplorer::FileListBoxDblClick()
{
    const QListWidgetItem* item = fileListBox_->currentItem();
    TMainServices* main = MainServices();
    // The order matters: the save question comes up only when there is a file to open and a main
    // form to open it, and a refusal leaves the current design alone.
    if (!item || !main || !main->QuerySaveCurrentFile()) return;
    main->OpenDesign(item->data(PathRole).toString().toStdString());
    showMinimized();
}

void TFrmDsgExplorer::Start()
{
    baseCaption_ = windowTitle();
    // The leading :: is needed because the getter of the same name hides the free function.
    numberedCaption_ = ::NumberedCaption(this, baseCaption_);
    setWindowTitle(numberedCaption_);
    if (TMainServices* main = MainServices()) windowMenuItem_ = main->AddWindowMenuItem(this, numberedCaption_);
}

void TFrmDsgExplorer::FocusIt()
{
    // The pointer is null if Start found no main services or the menu item has been destroyed; the
    // window is then raised directly.
    if (windowMenuItem_)
        windowMenuItem_->trigger();
    else
        BringFormToFront(this);
}

void TFrmDsgExplorer::closeEvent(QCloseEvent* event)
{
    if (!CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    // Removed before the window goes, so that the menu keeps no entry for a deleted form. A
    // refused close returns earlier and keeps the item.
    if (windowMenuItem_) delete windowMenuItem_.data();
    event->accept();
}

void TFrmDsgExplorer::keyPressEvent(QKeyEvent* event)
{
    // Goes through closeEvent, so Escape can be refused like any other close.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QMainWindow::keyPressEvent(event);
}

TFrmDsgExplorer* ShowDesignExplorer()
{
    auto* explorer = new TFrmDsgExplorer(FindMainForm());
    explorer->show();
    explorer->Start();
    return explorer;
}
