// The browser window on a real web view, with pages of the test's own
// folder: address box, caption, history, source, printing, and what a page
// may not do by itself (open windows, name files).
#include "app/tools/ui/Browser.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/ProductInfo.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/TextViewer.h"
#include "app/tools/ui/ToolWindowsFixture.h"

namespace {

// Waits for the web engine, which works in processes of its own.
template <class Done>
bool WaitFor(const Done& done)
{
    // The clock has to be started before the loop reads it. A condition that never comes true
    // costs the full 30 seconds, after which the caller gets false.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is asked once more, so one that came true in the last round still counts even
    // if the time has run out.
    return done();
}

bool Called(const std::string& call)
{
    for (const std::string& c : TestUi().Calls)
        if (c == call) return true;
    return false;
}

// Writes its pages into the fixture's folder before any window opens and loads them through file
// addresses, so these tests need no network.
class Browser : public ToolWindowsFixture {
protected:
    void SetUp() override
    {
        ToolWindowsFixture::SetUp();
        // The link with the id "get" carries the download attribute. The download test clicks it
        // by script, so the id and the file name data.txt have to stay in step with that test.
        Page("first.html",
             "<html><head><title>First page</title></head><body><a href='second.html'>next</a>"
             "<a id='get' download href='data.txt'>data</a></body></html>");
        Page("second.html", "<html><head><title>Second page</title></head><body>two</body></html>");
        Page("data.txt", "data");
    }
    void TearDown() override
    {
        // The browser and source windows a test opened are deleted here, before the base class
        // takes down the main window. The main window itself is skipped because main_ owns it.
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        ToolWindowsFixture::TearDown();
    }
    void Page(const std::string& name, const std::string& html) { std::ofstream(folder_ + name) << html; }
    std::string Url(const std::string& name) const { return "file://" + folder_ + name; }
    TFrmBrowser* Open(const std::string& name)
    {
        // The caption is plain "Browser" until a page with a title is there, so the prefix with
        // the dash tells that the page has arrived. EXPECT is used because ASSERT cannot leave a
        // function that returns a value.
        TFrmBrowser* browser = ShowBrowser(Url(name));
        EXPECT_TRUE(WaitFor([browser] { return browser->windowTitle().startsWith("Browser - "); })) << name;
        return browser;
    }
    static bool Enabled(TFrmBrowser* browser, const char* item)
    {
        // The item is looked up by its object name, which has to exist in the window.
        return browser->findChild<QAction*>(item)->isEnabled();
    }
};

TEST_F(Browser, ShowsThePageAndGoesBackAndForward)
{
    TFrmBrowser* browser = Open("first.html");
    EXPECT_EQ(browser->windowTitle(), "Browser - First page");
    EXPECT_TRUE(browser->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(browser->ComboUrl()->itemText(0).toStdString(), Url("first.html"));
    // One page alone gives no history to go back to.
    EXPECT_FALSE(Enabled(browser, "TbBack"));
    EXPECT_FALSE(Enabled(browser, "TbBookmark"));

    // Changing the text loads nothing by itself; Navigate reads the box and starts the load.
    browser->ComboUrl()->setEditText(QString::fromStdString(Url("second.html")));
    browser->Navigate();
    ASSERT_TRUE(WaitFor([browser] { return browser->windowTitle() == "Browser - Second page"; }));
    EXPECT_EQ(browser->ComboUrl()->count(), 2) << "the address box keeps both";
    // The title and the state of the history buttons may arrive at different moments, so each gets
    // its own wait.
    EXPECT_TRUE(WaitFor([browser] { return Enabled(browser, "TbBack"); }));
    browser->BackClick();
    ASSERT_TRUE(WaitFor([browser] { return browser->windowTitle() == "Browser - First page"; }));
    EXPECT_TRUE(WaitFor([browser] { return Enabled(browser, "TbForward"); }));
    // Going back also puts the earlier address into the box again, not just the page into the
    // view.
    EXPECT_EQ(browser->ComboUrl()->currentText().toStdString(), Url("first.html"));
}

TEST_F(Browser, OnlyWebAndFileAddressesAreShown)
{
    TFrmBrowser* browser = Open("first.html");
    for (const char* address : {"ftp://example.org/", "javascript:alert(1)"}) {
        // Cleared in each round, so that the comparison below sees the message of this address
        // alone.
        TestUi().Calls.clear();
        browser->ComboUrl()->setEditText(address);
        browser->Navigate();
        EXPECT_EQ(Messages(), TLog{std::string("MessageBox Error [ Error] Cannot show ") + address +
                                   ": only http, https and file addresses are shown!"});
    }
    // A refused address is not added to the list: the one entry is still the page from Open.
    EXPECT_EQ(browser->ComboUrl()->count(), 1);

    // A window the page asks for goes to the desktop's browser, and only
    // for those addresses.
    browser->WebBrowser()->page()->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    // The ftp window is asked for first. Once the https call has been recorded, the ftp request
    // has had its turn, so its absence below means it was refused and not merely late.
    browser->WebBrowser()->page()->runJavaScript("window.open('ftp://example.org/x'); window.open('https://example.org/y');");
    EXPECT_TRUE(WaitFor([] { return Called("ShellOpen https://example.org/y"); }));
    EXPECT_FALSE(Called("ShellOpen ftp://example.org/x"));
}

TEST_F(Browser, SourceSaveAndDownloadsAskTheUser)
{
    TFrmBrowser* browser = Open("first.html");
    browser->MiSourceClick();
    TFrmTextViewer* source = nullptr;
    // The page's source is delivered later, so the viewer does not exist yet when the click
    // returns. The condition stores the form it finds in source as a side effect.
    ASSERT_TRUE(WaitFor([&source] { return (source = FindFormByClass<TFrmTextViewer>()) != nullptr; }));
    EXPECT_EQ(source->windowTitle(), "Browser - First page 1");
    EXPECT_NE(source->MemoView()->toPlainText().indexOf("<title>First page</title>"), -1);

    // Save As proposes the page's title and saves where the user says.
    const std::string saved = folder_ + "kept page.html";
    // The answer has to be in place before the click, because the dialog takes it while the click
    // is being handled.
    TestUi().FileNames = {saved};
    browser->MiSaveAsClick();
    ASSERT_FALSE(TestUi().FileDialogs.empty());
    EXPECT_EQ(TestUi().FileDialogs.back().Title, "Save As");
    // The proposal is built from the title "First page" and not from the file's own name,
    // first.html.
    EXPECT_EQ(TestUi().FileDialogs.back().FileName, "First page.html");
    EXPECT_TRUE(TestUi().FileDialogs.back().OverwritePrompt);
    // The web engine writes the file in the background. Waiting for its text, and not just for the
    // file, avoids reading it half written.
    EXPECT_TRUE(WaitFor([&saved] { return ReadBytes(saved).find("First page") != std::string::npos; }));

    // A download the page starts asks for its file; cancelled, nothing is written.
    TestUi().FileDialogs.clear();
    browser->WebBrowser()->page()->runJavaScript("document.getElementById('get').click();");
    ASSERT_TRUE(WaitFor([] { return !TestUi().FileDialogs.empty(); }));
    // Here the proposed name comes from the link's target, not from the page title.
    EXPECT_EQ(TestUi().FileDialogs.back().FileName, "data.txt");

    // Printing asks for the printer first.
    TestUi().Calls.clear();
    browser->PrintClick();
    // The whole call list is compared, so a printer dialog that is not accepted must be followed
    // by no further call.
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal PrintDialog"});
}

// Options > Browser and the Help toolbar's Browser button each open a
// browser window on the home page. The tests' web engine reaches no web
// address (the test main's proxy): the page fails to load.
TEST_F(Browser, TheBrowserCommandAndButtonOpenAWindowOnTheHomePage)
{
    // value(0) gives a null pointer for an empty toolbar, which the next check reports, where an
    // index access would not be allowed.
    QAction* button = main_->findChild<QToolBar*>("ToolbarHelp")->actions().value(0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Browser");
    // Both windows stay open, so the second round has to tell its new window from the first;
    // windows already seen are left out of the search.
    std::vector<TFrmBrowser*> opened;
    for (QAction* command : {main_->findChild<QAction*>("MiBrowser"), button}) {
        command->trigger();
        TFrmBrowser* browser = nullptr;
        for (QWidget* form : ApplicationForms())
            if (auto* b = qobject_cast<TFrmBrowser*>(form);
                b && std::find(opened.begin(), opened.end(), b) == opened.end())
                browser = b;
        ASSERT_NE(browser, nullptr) << command->objectName().toStdString();
        opened.push_back(browser);
        EXPECT_TRUE(browser->isVisible());
        EXPECT_EQ(browser->ComboUrl()->itemText(0).toStdString(), MakerHomePage);
        // Three states are needed: no value while loading, then true or false. The flag is shared
        // because the connection lives as long as the page and so outlasts this round of the loop.
        auto loaded = std::make_shared<std::optional<bool>>();
        QObject::connect(browser->WebBrowser()->page(), &QWebEnginePage::loadFinished,
                         [loaded](bool ok) { *loaded = ok; });
        ASSERT_TRUE(WaitFor([loaded] { return loaded->has_value(); }));
        EXPECT_FALSE(**loaded);
    }
    // A home page that fails to load raises no message box.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Browser, ClosingAsksWhenTheCloseQuestionIsOn)
{
    // An empty address opens the window without a page, so the caption has no title part.
    TFrmBrowser* browser = ShowBrowser("");
    EXPECT_EQ(browser->windowTitle(), "Browser");
    Cfg.ShowCloseQueryDlg = true;
    // No answer is scripted here, and without a Yes the window has to stay.
    browser->close();
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(Messages(), TLog{"MessageBox YesNo [ Confirmation] Close window?"});
    QPointer<TFrmBrowser> gone = browser;
    TestUi().MessageResults = {mrYes};
    browser->close();
    // The closed window is deleted through a posted event, which has to be delivered by hand
    // before the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

}  // namespace
