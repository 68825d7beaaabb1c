/*
 * Shows web pages in a window of its own, with a menu, a tool bar and an address box. Addresses
 * from the box, the Go and Home buttons and the first show all run through Navigate, which checks
 * them and loads the page. The page's signals then lead back to the window: they set the caption,
 * the address text, the status line and the state of the buttons. Downloads and new windows asked
 * for by a page are decided here too, the first by a save dialog, the second by the desktop's
 * browser.
 */
#include "app/tools/ui/Browser.h"

#include <unistd.h>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "app/DataModule.h"
#include "app/PictureList.h"
#include "app/ProductInfo.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/TextViewer.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "app/tools/BrowserRules.h"
#include "base/Messages.h"
#include "base/UiServices.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/DialogOwner.h"

namespace {

// Outer 754 x 580 less the frame.
constexpr int ClientWidth = 746;
constexpr int ClientHeight = 546;
// Limits the rows visible in the opened list, not the number of addresses kept.
constexpr int HistoryRows = 10;

const TMenuRow<TFrmBrowser> MenuTable[] = {
    {0, "MiFile", "File"},
    {1, "MiSaveAs", "Save &As...", "", piSaveAs, &TFrmBrowser::MiSaveAsClick},
    {1, "LnFile", "-"},
    {1, "MiClose", "&Close", "", piExit, &TFrmBrowser::MiCloseClick},
    {0, "MiView", "View"},
    {1, "MiSource", "&Source...", "", piSaveText, &TFrmBrowser::MiSourceClick},
};

// The tool bar; Bookmark keeps its place but has nothing to do.
const TMenuRow<TFrmBrowser> ToolbarTable[] = {
    {0, "TbClose", "Close", "", piExit, &TFrmBrowser::MiCloseClick},
    {0, "TbBack", "Back", "", piBack, &TFrmBrowser::BackClick},
    {0, "TbForward", "Forward", "", piForward, &TFrmBrowser::ForwardClick},
    {0, "LnToolbar1", "-"},
    {0, "TbStop", "Stop", "", piStop, &TFrmBrowser::StopClick},
    {0, "TbRefresh", "Refresh", "", piRefresh, &TFrmBrowser::RefreshClick},
    {0, "TbHome", "Home", "", piHome, &TFrmBrowser::HomeClick},
    {0, "LnToolbar2", "-"},
    {0, "TbBookmark", "Bookmark", "", piBookmark},
    {0, "TbPrint", "Print", "", piPrint, &TFrmBrowser::PrintClick},
};

// Pages go only to addresses the window may show; the others are refused.
class TBrowserPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    // Covers the moves that do not start in Navigate, such as links followed in the page. The
    // about and data schemes are allowed here although IsBrowserUrl does not know them, so a page
    // can be blank or carry its content in its address; typed into the box, they are refused by
    // Navigate.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        const QString scheme = url.scheme().toLower();
        return IsBrowserUrl(url.toString().toStdString()) || scheme == "about" || scheme == "data";
    }
};

// The printer prompt, run like every modal dialog of the program.
class TPrintPrompt : public TModalDialog {
public:
    TPrintPrompt(QPrinter& printer, QWidget* parent) : dialog_(&printer, parent) {}
    std::string DialogName() const override { return "PrintDialog"; }
    void TakeOwner() override { OwnModalDialog(dialog_, dialog_.parentWidget() ? dialog_.parentWidget() : DialogOwner()); }
    // Translates Qt's result into the program's own, because PrintClick compares what RunModal
    // returns with mrOk.
    int ExecModal() override { return dialog_.exec() == QDialog::Accepted ? mrOk : mrCancel; }

private:
    QPrintDialog dialog_;
};

// Qt completes what the user typed: a bare host name gets the http scheme, and an absolute path
// becomes a file address.
QUrl UrlOf(const QString& text) { return QUrl::fromUserInput(text.trimmed()); }

// The web engine's helper processes cannot sandbox themselves under root.
void AllowWebEngineUnderRoot()
{
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// The data module's save dialog, proposing Name; the chosen path, or empty.
QString AskSaveFileName(const char* filter, const char* defaultExt, const std::string& name)
{
    // The request belongs to the data module and is used by others too, so the name and the
    // overwrite question are set on every call, after PrepareDialog.
    TFileDialogRequest& dialog = PrepareDialog(DM().SaveDlg, "Save As", filter, Cfg.DataPath, defaultExt, 1);
    dialog.FileName = name;
    dialog.OverwritePrompt = true;
    return TDM::ExecuteSave(dialog) ? QString::fromStdString(dialog.FileName) : QString();
}

}  // namespace

TFrmBrowser::TFrmBrowser(QWidget* parent) : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    // Has to come before the first web engine object of the window, since the engine reads the
    // variable when it starts. A value already set in the environment is kept.
    AllowWebEngineUnderRoot();
    // Several browser windows can be open at once, so the name is made unique.
    setObjectName(UniqueFormName("FrmBrowser"));
    // Closing the window destroys it, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Browser");
    SetFormFont(this);
    resize(ClientWidth, ClientHeight);
    menuBar()->setObjectName("MenuBrowser");
    BuildMenuBar(menuBar(), MenuDefsOf(this, MenuTable));

    BuildToolbar();
    auto* central = new QWidget(this);
    auto* box = new QVBoxLayout(central);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    BuildAddressBox(central);
    box->addWidget(comboUrl_->parentWidget());
    setCentralWidget(central);

    // A profile of the window's own, kept in memory: what one window's
    // pages download is asked for by that window.
    profile_ = new QWebEngineProfile;
    connect(profile_, &QWebEngineProfile::downloadRequested, this,
            [this](QWebEngineDownloadRequest* download) { DownloadRequested(download); });
    // The argument is the page's profile, not its parent. Neither object has an owner, which is
    // why the destructor deletes both by hand.
    page_ = new TBrowserPage(profile_);
    // Made in its place: the view is never moved to another parent.
    webBrowser_ = new QWebEngineView(central);
    webBrowser_->setObjectName("WebBrowser");
    webBrowser_->setPage(page_);
    box->addWidget(webBrowser_, 1);
    connect(page_, &QWebEnginePage::loadFinished, this, [this] { NavigateComplete(); });
    // A load and a change of address can each alter what Back, Forward and Stop may do, so both
    // refresh the buttons.
    connect(page_, &QWebEnginePage::loadStarted, this, [this] { CommandStateChange(); });
    connect(page_, &QWebEnginePage::urlChanged, this, [this] { CommandStateChange(); });
    connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& url) { StatusTextChange(url); });
    connect(page_, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { NewWindow(request); });
    statusBar()->setObjectName("StatusBar");
    // Sets the buttons for the still empty page. It needs both the tool bar and page_, so it
    // cannot move further up.
    CommandStateChange();
    CenterOnScreen(this);
}

TFrmBrowser::~TFrmBrowser()
{
    // A page goes before its profile.
    webBrowser_->setPage(nullptr);
    // The view is a child widget and lives on until the base class is destroyed; that is why it
    // lets go of the page before the page is deleted.
    delete page_;
    delete profile_;
}

void TFrmBrowser::BuildToolbar()
{
    auto* bar = addToolBar("Browser");
    bar->setObjectName("ToolbarBrowser");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The object names matter beyond this loop: CommandStateChange finds the Back, Forward and
    // Stop actions by them.
    for (const TMenuItemDef& def : MenuDefsOf(this, ToolbarTable)) {
        if (QString(def.Caption) == "-") {
            bar->addSeparator()->setObjectName(def.Name);
            continue;
        }
        QAction* item = bar->addAction(ProgramPicture(def.Picture), FromCp1252(def.Caption));
        item->setObjectName(def.Name);
        item->setToolTip(FromCp1252(def.Caption));
        item->setStatusTip(FromCp1252(def.Caption));
        // A row without a handler, such as Bookmark, stays visible but greyed.
        if (def.Handler)
            connect(item, &QAction::triggered, this, def.Handler);
        else
            item->setEnabled(false);
    }
}

void TFrmBrowser::BuildAddressBox(QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName("PnUrl");
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(6, 2, 6, 2);
    auto* lbUrl = new QLabel("Url:", row);
    lbUrl->setObjectName("LbUrl");
    comboUrl_ = new QComboBox(row);
    comboUrl_->setObjectName("ComboUrl");
    comboUrl_->setEditable(true);
    // Keeps Qt from adding typed text to the list by itself; AddToHistory alone does that, after
    // the address has passed the check.
    comboUrl_->setInsertPolicy(QComboBox::NoInsert);
    comboUrl_->setMaxVisibleItems(HistoryRows);
    comboUrl_->setFrame(false);
    comboUrl_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* go = new QToolButton(row);
    go->setObjectName("BtGo");
    go->setIcon(ProgramPicture(piGoTo));
    go->setAutoRaise(true);
    SetHint(go, "Go");
    line->addWidget(lbUrl);
    line->addWidget(comboUrl_, 1);
    line->addWidget(go);
    // A choice from the list, or Enter on a text that names another item,
    // is the box's activation; Enter on any other text is the line's.
    connect(comboUrl_, &QComboBox::activated, this, [this] { Navigate(); });
    connect(comboUrl_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const int item = comboUrl_->findText(comboUrl_->currentText());
        if (item < 0 || item == comboUrl_->currentIndex()) Navigate();
    });
    connect(go, &QToolButton::clicked, this, [this] { Navigate(); });
}

void TFrmBrowser::AddToHistory(const QString& url)
{
    // An address already in the list keeps its place and is not moved to the top. The comparison
    // heeds letter case.
    if (url.isEmpty() || comboUrl_->findText(url) >= 0) return;
    comboUrl_->insertItem(0, url);
    // A change of index made in code does not raise activated, so this does not call Navigate
    // again.
    comboUrl_->setCurrentIndex(0);
}

void TFrmBrowser::Navigate()
{
    const QString text = comboUrl_->currentText().trimmed();
    if (text.isEmpty()) return;
    // The check below looks at the completed address, not at the typed text, so a bare host name
    // passes as http.
    const QUrl url = UrlOf(text);
    if (!IsBrowserUrl(url.toString().toStdString())) {
        ShowError("Cannot show " + ToCp1252(text) + ": only http, https and file addresses are shown!");
        return;
    }
    // The list keeps the text as the user typed it; the box itself changes to the page's full
    // address once the load has finished.
    AddToHistory(text);
    webBrowser_->setUrl(url);
}

void TFrmBrowser::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Just the first show loads the address that was put in the box beforehand. Showing the window
    // again must not reload the page or undo the user's moves.
    if (shown_) return;
    shown_ = true;
    if (!comboUrl_->currentText().isEmpty()) Navigate();
}

void TFrmBrowser::CaptionFromTitle() { setWindowTitle("Browser - " + page_->title()); }

// Runs at the end of a load whether it succeeded or failed, as the signal's flag is not looked at.
void TFrmBrowser::NavigateComplete()
{
    CaptionFromTitle();
    // The box's item follows the page: an edit text that names another item
    // would be taken for the user's choice of it when the box loses the focus.
    const QSignalBlocker quiet(comboUrl_);
    const QString url = page_->url().toString();
    const int item = comboUrl_->findText(url);
    if (item >= 0) comboUrl_->setCurrentIndex(item);
    // Set even when no item matches, for instance after a redirect. The new address is then shown
    // but not added to the list.
    comboUrl_->setEditText(url);
    CommandStateChange();
}

// Reads the state afresh from the page instead of tracking it, so it may be called at any time and
// in any order once page_ exists.
void TFrmBrowser::CommandStateChange()
{
    const auto enable = [this](const char* name, bool on) {
        if (auto* item = findChild<QAction*>(name)) item->setEnabled(on);
    };
    enable("TbBack", page_->history()->canGoBack());
    enable("TbForward", page_->history()->canGoForward());
    enable("TbStop", page_->isLoading());
}

void TFrmBrowser::StatusTextChange(const QString& text)
{
    // Qt reports an empty text when the pointer leaves a link, which clears the line again.
    statusBar()->showMessage(text);
    lastStatusText_ = text;
}

void TFrmBrowser::NewWindow(QWebEngineNewWindowRequest& request)
{
    // Not opened here: a window of its own is the desktop browser's.
    const std::string url = request.requestedUrl().toString().toStdString();
    std::string error;
    // The request itself is left unanswered, so the engine opens no window. An address of another
    // scheme is dropped without a message; an error is shown just when the desktop could not open
    // an allowed one.
    if (IsBrowserUrl(url) && !Ui().ShellOpen(url, error)) ShowError(error);
}

void TFrmBrowser::DownloadRequested(QWebEngineDownloadRequest* download)
{
    // Saving a page also arrives as a download, started by MiSaveAsClick. Without this branch the
    // user would be asked for a file twice.
    if (download->isSavePageDownload()) {
        download->accept();  // the user has chosen its file in Save As
        return;
    }
    // With an empty extension PageFileName appends nothing, so the proposed name keeps the ending
    // it came with.
    const QString file =
        AskSaveFileName("All Files *.*|*.*", "", PageFileName(download->downloadFileName().toStdString(), ""));
    if (file.isEmpty()) {
        download->cancel();
        return;
    }
    // Qt takes the folder and the name separately, and both have to be set before accept, which
    // starts the transfer.
    download->setDownloadDirectory(QFileInfo(file).absolutePath());
    download->setDownloadFileName(QFileInfo(file).fileName());
    download->accept();
}

void TFrmBrowser::BackClick()
{
    // Takes the title of the page being left; the caption follows the new page when its load has
    // finished.
    CaptionFromTitle();
    webBrowser_->back();
}

void TFrmBrowser::ForwardClick()
{
    CaptionFromTitle();
    webBrowser_->forward();
}

void TFrmBrowser::StopClick() { webBrowser_->stop(); }

void TFrmBrowser::RefreshClick() { webBrowser_->reload(); }

void TFrmBrowser::HomeClick()
{
    // Going through the box gives the home page the same check and place in the list as a typed
    // address.
    comboUrl_->setEditText(MakerHomePage);
    Navigate();
}

void TFrmBrowser::PrintClick()
{
    if (printer_) return;  // the last page is still being printed
    auto printer = std::make_unique<QPrinter>();
    printer->setDocName(page_->title());
    TPrintPrompt prompt(*printer, this);
    if (Ui().RunModal(prompt) != mrOk) return;
    // Printing goes on after this method returns and needs the printer until printFinished, so the
    // window takes it over. Until the user has agreed it is a local, and a cancelled prompt leaves
    // printer_ empty for the next try.
    printer_ = std::move(printer);
    // Connected before print starts, so the end cannot be missed, and for one signal only, so
    // repeated prints do not pile up connections. The reset also lifts the guard at the top.
    connect(webBrowser_, &QWebEngineView::printFinished, this, [this] { printer_.reset(); },
            Qt::SingleShotConnection);
    webBrowser_->print(printer_.get());
}

void TFrmBrowser::MiSaveAsClick()
{
    if (page_->url().isEmpty()) return;
    const QString file = AskSaveFileName("Web Page *.html|*.html;*.htm|All Files *.*|*.*", "html",
                                         PageFileName(ToCp1252(page_->title()), ".html"));
    // The engine answers with a download request, which DownloadRequested accepts at once because
    // it is a save of the page.
    if (!file.isEmpty()) page_->save(file, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
}

void TFrmBrowser::MiSourceClick()
{
    const QString caption = "Browser - " + page_->title();
    // The source arrives later, when the window may already be closed and deleted. The guarded
    // pointer is then null and nothing is shown. The caption is taken now, as the page may have
    // changed by then.
    QPointer<TFrmBrowser> self(this);
    page_->toHtml([self, caption](const QString& html) {
        if (self) ShowTextViewer(ToCp1252(caption), ToCp1252(html));
    });
}

void TFrmBrowser::closeEvent(QCloseEvent* event)
{
    // A refused close leaves the window open; an accepted one also deletes it, by the attribute
    // set in the constructor.
    if (!CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    event->accept();
}

TFrmBrowser* ShowBrowser(const std::string& url)
{
    auto* browser = new TFrmBrowser(FindMainForm());
    // The address must be in the box before show, because the first showEvent loads it from there.
    // With an empty one the window opens without a page.
    browser->ComboUrl()->setEditText(FromCp1252(url));
    browser->show();
    return browser;
}
