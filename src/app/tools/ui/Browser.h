#pragma once
// The browser window: a web view with a tool bar, an address box, page
// source and printing. It shows http, https and file pages itself; links
// that want a window of their own go to the desktop's browser, and a page is
// saved only under a file name the user chooses.
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>

class QComboBox;
class QPrinter;
class QWebEngineDownloadRequest;
class QWebEngineNewWindowRequest;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

class TFrmBrowser : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmBrowser(QWidget* parent = nullptr);
    ~TFrmBrowser() override;

    QComboBox* ComboUrl() const { return comboUrl_; }
    QWebEngineView* WebBrowser() const { return webBrowser_; }
    const QString& LastStatusText() const { return lastStatusText_; }

    // Goes to the address box's text and keeps it in the box's list.
    void Navigate();
    void BackClick();
    void ForwardClick();
    void StopClick();
    void RefreshClick();
    void HomeClick();
    void PrintClick();
    void MiSaveAsClick();
    void MiSourceClick();
    void MiCloseClick() { close(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildToolbar();
    void BuildAddressBox(QWidget* parent);
    void NavigateComplete();
    void CommandStateChange();
    void StatusTextChange(const QString& text);
    void NewWindow(QWebEngineNewWindowRequest& request);
    void DownloadRequested(QWebEngineDownloadRequest* download);
    void AddToHistory(const QString& url);
    void CaptionFromTitle();

    QWebEngineProfile* profile_ = nullptr;
    QWebEnginePage* page_ = nullptr;
    QWebEngineView* webBrowser_ = nullptr;
    QComboBox* comboUrl_ = nullptr;
    QString lastStatusText_;
    std::unique_ptr<QPrinter> printer_;  // lives until the page is printed
    bool shown_ = false;
};

// Opens a new browser window on Url (http, https or file; a bare host name
// is taken as a web address) and returns at once.
TFrmBrowser* ShowBrowser(const std::string& url);
