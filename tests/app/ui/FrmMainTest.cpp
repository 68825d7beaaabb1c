/*
 * Takes a real TFrmMain through its start, its use and its shut-down, and checks the outcome in
 * titles, menus, status panels and files. Message boxes and modal dialogs go to the scripted
 * services behind TestUi(), which record them in Calls and answer from ModalResults and
 * MessageResults, so answers have to be set before the action that asks. Settings, theme and
 * command line must be in place before the window is made or shown: the constructor reads
 * VIRON.INI, and the rest of the start runs from messages handled in ShowAndStart. Cfg, Globals
 * and the application's style sheet are shared by the whole process, so the fixture puts them back
 * after each test.
 */
#include "app/ui/FrmMain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/TextViewer.h"
#include "app/DataModule.h"
#include "app/ui/BackgroundImage.h"
#include "app/ui/StatusPanelBar.h"
#include "app/ui/UiTestKeys.h"
#include "base/DebugLog.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

using TLog = std::vector<std::string>;

class FrmMainTest : public ::testing::Test {
protected:
    // Designs are read with the glass catalogs that ship with the program.
    void SetUp() override
    {
        // Throws if the link is already there, so each test needs a program folder of its own or
        // an emptied one. GetProgramFolder() has to end with a separator, as names are simply
        // appended to it.
        std::filesystem::create_directory_symlink(TestDataDir() + "../../data/GlassCat", GetProgramFolder() + "GlassCat");
    }
    void TearDown() override
    {
        // Undoes both the direct changes to Cfg in a test and what a window has read into it from
        // VIRON.INI.
        Cfg = saved_;
        // Left at true, this would bring a save question into the exit of a later test.
        Globals.DesignModified = false;
        // Without this, the next main window would open the design named by an earlier test.
        SetCommandLineParams({});
        // A style sheet belongs to the application and not to the window, so it would outlive the
        // main window that set it.
        qApp->setStyleSheet(QString());
    }
    // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
    // text is on disk before a window made on the next line reads it. The caller supplies the CR
    // LF line ends.
    void WriteIni(const std::string& text) { std::ofstream(GetProgramFolder() + "VIRON.INI") << text; }
    // Whether the shut-down wrote the toolbar layout.
    static bool ToolbarLayoutWritten()
    {
        // A missing file reads as empty text and so counts as not written.
        std::ifstream in(GetProgramFolder() + "VIRON.INI", std::ios::binary);
        // Finding the section proves the shut-down wrote it, because no test puts [Toolbar] into
        // its own VIRON.INI.
        return std::string(std::istreambuf_iterator<char>(in), {}).find("[Toolbar]") != std::string::npos;
    }
    // The main window with its commands recorded in Log.
    std::unique_ptr<TFrmMain> MakeMain()
    {
        auto main = std::make_unique<TFrmMain>();
        // Replaced after construction and before the window is shown, which is in time because the
        // wizard is started by a posted message. The lambda holds the fixture, so the window must
        // not outlive the test.
        main->Commands.ShowDesignWizard = [this] { log_.push_back("Wizard"); };
        return main;
    }
    // A design file of the test's program folder, copied from the examples.
    static std::string Example(const std::string& name)
    {
        // The name may include a folder, but that folder must exist already. The copy throws if
        // the target is there, so a name can be used once per test. The content is the same
        // example whatever the name.
        const std::string file = GetProgramFolder() + name;
        std::filesystem::copy_file(TestDataDir() + "../../data/Examples/CookeTriplet.dsg", file);
        return file;
    }
    // Shows the window and lets the posted start messages run.
    static void ShowAndStart(TFrmMain& main)
    {
        main.show();
        // Delivers the events posted to the main window itself and returns, without entering an
        // event loop. The start is therefore complete when this function returns.
        QCoreApplication::sendPostedEvents(&main);
    }
    // Copied while the fixture is constructed, which is before SetUp and the test body can change
    // a setting.
    TConfig saved_ = Cfg;
    TLog log_;
};

TEST_F(FrmMainTest, CreationReadsTheSettingsAndMakesTheDataFolders)
{
    // Written before MakeMain, since it is the constructor that reads it.
    WriteIni("[Configuration]\r\nShowStatusBar=0\r\nShowToolbarLine=0\r\n");
    auto main = MakeMain();
    EXPECT_EQ(main->objectName(), "FrmMain");
    EXPECT_EQ(main->windowTitle(), "VIRON KX");
    // The window has not been shown, so isVisible() would be false for any child. isVisibleTo
    // tells whether the bar would appear together with the window, which is what the setting
    // decides.
    EXPECT_FALSE(main->statusBar()->isVisibleTo(main.get()));
    EXPECT_FALSE(main->ToolbarLine()->isVisibleTo(main.get()));
    for (const char* folder : {"MirrTest", "LensCalc", "Config", "Export", "Report", "Images", "Macros", "Data", "Temp"})
        EXPECT_TRUE(std::filesystem::is_directory(GetProgramFolder() + folder)) << folder;
    EXPECT_FALSE(main->RestoredFromTray);
    EXPECT_NE(Globals.CurrentDesign, nullptr);
    EXPECT_NE(Globals.Glasses, nullptr);
    // The globals point to objects that live with the main window. They must be null again
    // afterwards, so that nothing reaches a freed design or glass catalog.
    main.reset();
    EXPECT_EQ(Globals.CurrentDesign, nullptr) << "the main window frees the design";
    EXPECT_EQ(Globals.Glasses, nullptr);
}

TEST_F(FrmMainTest, LooksFirstThenTheWizard)
{
    auto main = MakeMain();
    TestUi().OnProcessMessages = nullptr;
    ShowAndStart(*main);
    // The theme box (no theme file in the program folder) comes before the wizard.
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    EXPECT_EQ(TestUi().Calls[0], "MessageBox Info [ Information] Cannot find VIRON theme!\rStart with default !");
    // No VIRON.INI was written, so the wizard comes from the default settings.
    EXPECT_EQ(log_, TLog{"Wizard"});
}

TEST_F(FrmMainTest, DesignOfTheCommandLineAndNoBoxWithATheme)
{
    // With a theme file present the start has no reason for a box, so Calls can be expected to
    // stay empty.
    std::ofstream(GetProgramFolder() + "viron.sui") << "QWidget {}";
    std::filesystem::create_directory(GetProgramFolder() + "Examples");
    Example("Examples/Cooke.dsg");
    // Both spellings must lead to the same file, and a name without a folder is found in Examples.
    // Each pass makes and destroys its own window, so the second is not helped by the first.
    for (const char* param : {"design=Cooke.dsg", "Cooke.dsg"}) {
        SetCommandLineParams({param});
        auto main = MakeMain();
        ShowAndStart(*main);
        EXPECT_TRUE(TestUi().Calls.empty()) << param;
        EXPECT_EQ(main->CurrentFile, GetProgramFolder() + "Examples/Cooke.dsg") << param;
    }
}

TEST_F(FrmMainTest, NewestRecentFileWithoutWizard)
{
    const std::string recent = Example("recent.dsg");
    // On is written as -1 and off as 0. Entry 2 names a file that does not exist, to show that it
    // is dropped from the list.
    WriteIni("[Configuration]\r\nShowWizard=0\r\nLoadLastDsgFile=-1\r\n[History Files]\r\n1=" + recent +
             "\r\n2=" + GetProgramFolder() + "gone.dsg\r\n");
    auto main = MakeMain();
    // The recent files stand at the end of the File menu, so with one file left the last action is
    // that file's.
    QAction* item = main->MiFile()->actions().back();
    EXPECT_EQ(item->text(), "&1 recent.dsg");
    EXPECT_EQ(main->HistoryFiles.Files().size(), 1u) << "missing files leave the list";
    ShowAndStart(*main);
    EXPECT_EQ(main->CurrentFile, recent);
}

TEST_F(FrmMainTest, NoDesignWithBothOptionsOff)
{
    // The wizard and the last file are two separate ways to a design at the start. With both off
    // and no command line, none is opened and the title has no file name in brackets.
    WriteIni("[Configuration]\r\nShowWizard=0\r\nLoadLastDsgFile=0\r\n");
    auto main = MakeMain();
    ShowAndStart(*main);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(main->windowTitle(), "VIRON KX");
}

TEST_F(FrmMainTest, BackFromTheTrayRepeatsNoStart)
{
    auto main = MakeMain();
    // Called before the window was ever shown. The show that follows counts as a return from the
    // tray, and neither the theme box nor the wizard appears.
    main->TrayIconDblClick();
    ShowAndStart(*main);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(FrmMainTest, ExitFromTheTrayClosesAShownWindow)
{
    auto main = MakeMain();
    ShowAndStart(*main);
    log_.clear();
    main->hide();  // waiting in the tray
    // Makes the shut-down write the toolbar layout, which the last check takes as proof that the
    // full exit was run.
    Cfg.SaveToolbar = true;
    bool shownAtTheQuestion = false;
    TestUi().ModalResults = {mrOk};
    // Runs while the exit question is being answered, the one moment at which the window's
    // visibility can be seen. By the time the click handler returns, the window is closed again.
    TestUi().OnModal = [&](TModalDialog&) { shownAtTheQuestion = main->isVisible(); };
    main->MiTIExitClick();
    // The hook refers to local variables of this test and must not stay behind in the shared
    // services.
    TestUi().OnModal = nullptr;
    // Only the close of a shown main window ends the event loop.
    EXPECT_TRUE(shownAtTheQuestion);
    EXPECT_FALSE(main->isVisible());
    // Runs whatever the window posted to itself on becoming visible again; a repeated start would
    // show up in log_ here.
    QCoreApplication::sendPostedEvents(main.get());
    EXPECT_TRUE(log_.empty()) << "coming back from the tray starts nothing";
    EXPECT_TRUE(ToolbarLayoutWritten());
}

TEST_F(FrmMainTest, TitleBarOffAndOnStartsNothingAgain)
{
    auto main = MakeMain();
    ShowAndStart(*main);
    log_.clear();
    Cfg.ShowTitlebar = false;
    // The handler takes the wanted state from Cfg, so the test sets that first. Qt hides a window
    // when its flags change, which means it has to be shown again, and that second show must not
    // count as a new start.
    main->MiSetTitlebarClick();
    EXPECT_TRUE(main->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(main->isVisible());
    Cfg.ShowTitlebar = true;
    main->MiSetTitlebarClick();
    EXPECT_FALSE(main->windowFlags().testFlag(Qt::FramelessWindowHint));
    // A start message would still be waiting in the queue, so the queue is emptied before log_ is
    // checked.
    QCoreApplication::sendPostedEvents(main.get());
    EXPECT_TRUE(log_.empty()) << "no second wizard";
}

TEST_F(FrmMainTest, TitleBarOffAndOnKeepsTheWindowsStateAndPlace)
{
    auto main = MakeMain();
    ShowAndStart(*main);
    QAction* item = main->findChild<QAction*>("MiShowTitlebar");
    // The main window starts maximised, and stays so.
    ASSERT_TRUE(main->isMaximized());
    // Goes through the menu action, which switches the setting by itself. The first trigger takes
    // the title bar away and the second brings it back, hence false before true; the frameless
    // flag is the opposite of shown.
    for (bool shown : {false, true}) {
        item->trigger();
        QApplication::processEvents();
        EXPECT_EQ(main->windowFlags().testFlag(Qt::FramelessWindowHint), !shown);
        EXPECT_TRUE(main->isMaximized()) << shown;
        EXPECT_TRUE(main->isVisible()) << shown;
    }
    // A window the user placed keeps its place and size.
    main->showNormal();
    main->setGeometry(120, 80, 900, 600);
    QApplication::processEvents();
    // Read back after the events have run, since a window system may adjust the geometry asked
    // for. The later comparison is with the place the window really got.
    const QRect placed = main->geometry();
    for (bool shown : {false, true}) {
        item->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(main->isMaximized()) << shown;
        EXPECT_EQ(main->geometry(), placed) << shown;
    }
}

TEST_F(FrmMainTest, ExitQuestions)
{
    auto main = MakeMain();
    ShowAndStart(*main);
    main->SetCurrentFile(Example("lens.dsg"));
    Cfg.ShowModifyDlg = true;
    Cfg.ShowUniqueNameDlg = false;
    // Only a modified design leads to the save question after the exit dialog.
    Globals.DesignModified = true;
    // Drops what the start recorded, such as the theme box, so that the comparisons below see the
    // exit alone.
    TestUi().Calls.clear();
    log_.clear();

    // Declined: no save question.
    TestUi().ModalResults = {mrCancel};
    // close() returns false when the window refuses the close event, which is how a declined exit
    // shows.
    EXPECT_FALSE(main->close());
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmExitDlg"});

    // Cancel to "Save current file?" keeps the program running.
    TestUi().ModalResults = {mrOk};
    TestUi().MessageResults = {mrCancel};
    EXPECT_FALSE(main->close());
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox YesNoCancel [ Confirmation] Save current file?");
    EXPECT_FALSE(ToolbarLayoutWritten());

    // Yes saves, the toolbar layout is written, the window closes.
    std::filesystem::remove(main->CurrentFile);
    TestUi().ModalResults = {mrOk};
    TestUi().MessageResults = {mrYes};
    EXPECT_TRUE(main->close());
    // The file was removed just before, so its presence now proves that answering Yes saved the
    // design.
    EXPECT_TRUE(std::filesystem::exists(main->CurrentFile));
    EXPECT_TRUE(ToolbarLayoutWritten());
}

TEST_F(FrmMainTest, TheProgramEndsWithItsMainWindowWhateverElseIsOpen)
{
    auto main = MakeMain();
    ShowAndStart(*main);
    // A QPointer becomes null when its widget is deleted, so the check at the end is valid whether
    // the exit deletes the viewer or just hides it.
    QPointer<TFrmTextViewer> viewer = ShowTextViewer("Report", "a line");
    TestUi().ModalResults = {mrOk};
    // A window shown after the close (a user's click, the end of a drawing)
    // takes back Qt's own quit on the last window.
    QTimer::singleShot(0, main.get(), [&main, &viewer] {
        // Runs from a timer so that it happens inside the event loop started below; closing before
        // exec() would test something else. The locals held by reference are still there, because
        // exec() returns before the test ends.
        main->close();
        viewer->showMaximized();
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // Ends the loop with code 1 after 10 seconds. A program that keeps running thus gives a failed
    // check, as the regular end returns 0, and not a test that hangs.
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program went on without its main window";
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(viewer.isNull() || !viewer->isVisible());
}

TEST_F(FrmMainTest, EscClosesAfterTheExitQuestion)
{
    auto main = MakeMain();
    ShowAndStart(*main);
    TestUi().Calls.clear();
    TestUi().ModalResults = {mrOk};
    PressKey(main.get(), Qt::Key_Escape);
    // Handles what the key press may have left in the queue before the result is looked at.
    QCoreApplication::processEvents();
    EXPECT_FALSE(main->isVisible());
    // One question and no more: the design is unmodified, so there is nothing to save.
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmExitDlg"});
}

TEST_F(FrmMainTest, CaptionForms)
{
    auto main = MakeMain();
    Cfg.ShowTitlebarFullPath = true;
    main->SetCurrentFile("/d/Examples/cooke.dsg");
    EXPECT_EQ(main->windowTitle(), "VIRON KX - [/d/Examples/cooke.dsg]");
    Cfg.ShowTitlebarFullPath = false;
    // The literal is split after \x9F because a hex escape takes in all hex digits that follow.
    // The e of "e.dsg" is one of them and would become part of the character code.
    main->SetCurrentFile("/d/Beispiele/Linse-Gr\xC3\xB6\xC3\x9F" "e.dsg");
    EXPECT_EQ(main->windowTitle(), QString::fromUtf8("VIRON KX - [Linse-Größe.dsg]"));
    EXPECT_EQ(main->CurrentFile, "/d/Beispiele/Linse-Gr\xC3\xB6\xC3\x9F" "e.dsg") << "the full path is kept";
    EXPECT_EQ(Globals.DsgFileName, "Linse-Gr\xC3\xB6\xC3\x9F" "e.dsg");
    main->SetCurrentFile("");
    EXPECT_EQ(main->windowTitle(), "VIRON KX");
}

TEST_F(FrmMainTest, WindowMenuProtocol)
{
    auto main = MakeMain();
    auto* first = new QWidget(main.get(), Qt::Window);
    // The name must be set on the first window before the second asks for one. The base name is
    // then taken, and the second gets the suffix _1.
    first->setObjectName(UniqueFormName("FrmDetailSD"));
    auto* second = new QWidget(main.get(), Qt::Window);
    second->setObjectName(UniqueFormName("FrmDetailSD"));
    EXPECT_EQ(second->objectName(), "FrmDetailSD_1");
    // The caption's number follows the object name: FrmDetailSD gives 1 and FrmDetailSD_1 gives 2.
    main->AddWindowMenuItem(first, NumberedCaption(first, "Detail Spot Diagram"));
    main->AddWindowMenuItem(second, NumberedCaption(second, "Detail Spot Diagram"));
    QList<QAction*> items = main->MiWindow()->actions();
    // Three fixed items, which are Cascade, Close All and a separator, plus one for each of the
    // two windows. Window items therefore start at index 3.
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[3]->text(), "Detail Spot Diagram 2") << "the newest window stands first";
    EXPECT_EQ(items[4]->text(), "Detail Spot Diagram 1");

    delete second;
    // Delivers pending deleteLater() requests for all objects. Outside an event loop these are not
    // carried out by themselves, and a menu item released that way would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->MiWindow()->actions().size(), 4);

    first->show();
    main->MiCloseAllClick();
    EXPECT_FALSE(first->isVisible());
    items = main->MiWindow()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->objectName(), "MiCascade");
    EXPECT_EQ(items[1]->objectName(), "MiCloseAll");
    EXPECT_TRUE(items[2]->isSeparator());
}

TEST_F(FrmMainTest, StatusBarPanels)
{
    auto main = MakeMain();
    Cfg.ShowHints = true;
    Cfg.ShowSysEFL = false;
    Cfg.ShowSysTitle = true;
    main->ShowHint("Press Yes button to close VIRON");
    Globals.CurrentDesign->Title = "Cooke";
    // Called again because the panels take the design values when a hint is shown; changing Title
    // alone updates nothing on the screen.
    main->ShowHint("Press Yes button to close VIRON");
    EXPECT_EQ(main->StatusPanel(0)->text(), "Press Yes button to close VIRON");
    EXPECT_EQ(main->StatusPanel(6)->text(), "TITL:Cooke");
    // Panel 2 has width 0 because ShowSysEFL is off. A switched-off value takes no room, and the
    // others keep their widths.
    const int widths[] = {250, 75, 0, 75, 75, 75, 250};
    for (int i = 0; i < StatusPanelCount; ++i) EXPECT_EQ(main->StatusPanels()->PanelWidth(i), widths[i]) << i;
    // A long value widens its panel rather than losing digits.
    Globals.CurrentDesign->Title = "A very long design title that does not fit";
    main->ShowHint("");
    // The label's size hint is the room its whole text needs, so the test holds for any font.
    EXPECT_GE(main->StatusPanels()->PanelWidth(6), main->StatusPanel(6)->sizeHint().width());
    EXPECT_EQ(main->StatusPanels()->PanelWidth(1), 75);
}

TEST_F(FrmMainTest, StatusBarPanelsNeverOverlap)
{
    auto main = MakeMain();
    Cfg.ShowHints = true;
    // Switches on all optional panels, which gives the bar the most it can have to place.
    for (bool* option : {&Cfg.ShowSysEPD, &Cfg.ShowSysEFL, &Cfg.ShowSysFN, &Cfg.ShowSysBFL, &Cfg.ShowSysLength,
                         &Cfg.ShowSysTitle})
        *option = true;
    main->show();
    main->ShowHint("Press Yes button to close VIRON");
    TStatusPanelBar* bar = main->StatusPanels();
    // Wide enough for all, each panel has its width; narrower, the hint and
    // the title give way first, and the design values last.
    for (int width : {1400, 700, 420, 200}) {
        bar->resize(width, bar->height());
        // The first free x position. QRect::right() is the last pixel inside, hence the + 1 below:
        // a panel at x = 0 with width 250 has right() = 249, and the next may begin at 250.
        int right = 0;
        for (int i = 0; i < StatusPanelCount; ++i) {
            const QLabel* panel = main->StatusPanel(i);
            if (!panel->isVisibleTo(bar)) continue;
            EXPECT_GE(panel->x(), right) << width << ": panel " << i << " lies over the one before";
            right = panel->geometry().right() + 1;
        }
        EXPECT_LE(right, width) << width;
        // The full widths add up to 250 + 5 * 75 + 250 = 875. At 1400 all fit; at 700 the five
        // design values keep their 375 and the hint and title share what is left. At 420 and 200
        // only order and total width are checked.
        if (width >= 700)
            for (int i = 1; i <= 5; ++i) EXPECT_EQ(main->StatusPanel(i)->width(), 75) << width << ": panel " << i;
        if (width == 1400) EXPECT_EQ(main->StatusPanel(0)->width(), 250);
        if (width == 700) EXPECT_LT(main->StatusPanel(0)->width(), 250);
    }
}

TEST_F(FrmMainTest, HintsLeaveTheDesignPanelsShown)
{
    auto main = MakeMain();
    Cfg.ShowHints = true;
    Cfg.ShowSysEPD = true;
    Cfg.ShowSysTitle = true;
    main->show();
    QStatusTipEvent tip("It's a blue line");
    // QMainWindow by default shows a status tip as a temporary message, which covers the ordinary
    // widgets of the status bar. The window has to put the tip into panel 0 instead, or the design
    // panels would vanish behind it.
    QApplication::sendEvent(main->ToolbarLine(), &tip);
    EXPECT_EQ(main->StatusPanel(0)->text(), "It's a blue line");
    EXPECT_TRUE(main->statusBar()->currentMessage().isEmpty()) << "the hint belongs in panel 0";
    for (int i : {0, 1, 6}) EXPECT_TRUE(main->StatusPanel(i)->isVisibleTo(main.get())) << i;
}

TEST_F(FrmMainTest, HintsOfOtherWindowsReachTheStatusBar)
{
    auto main = MakeMain();
    Cfg.ShowHints = true;
    // Has no parent, so the tip cannot travel up the widget tree to the main window. It has to be
    // picked up in another way to reach the panel.
    QWidget dialog;
    auto* button = new QWidget(&dialog);
    QStatusTipEvent tip("Press Ok button to close box");
    QApplication::sendEvent(button, &tip);
    EXPECT_EQ(main->StatusPanel(0)->text(), "Press Ok button to close box");
}

TEST_F(FrmMainTest, BackgroundPicture)
{
    const std::string picture = GetProgramFolder() + "bkgr.png";
    // The content of the pixels does not matter, just that the file loads. It has to exist before
    // the window is made.
    QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(picture));
    WriteIni("[Configuration]\r\nShowBkgr=-1\r\nTileBkgr=0\r\nBkgrPath=" + picture + "\r\n");
    auto main = MakeMain();
    EXPECT_TRUE(main->ImgBkgr()->isVisibleTo(main.get()));
    EXPECT_FALSE(main->ImgBkgr()->Picture().isNull());
    EXPECT_FALSE(main->ImgBkgr()->Tiled());
    Cfg.BkgrPath = GetProgramFolder() + "missing.png";
    // A path that cannot be loaded clears the picture; the earlier one must not stay on display.
    main->ShowBackgroundImage();
    EXPECT_TRUE(main->ImgBkgr()->Picture().isNull());
}


TEST_F(FrmMainTest, DebugingChoices)
{
    auto main = MakeMain();
    auto* debuging = main->findChild<QMenu*>("MiDebugingMenu");
    ASSERT_NE(debuging, nullptr);
    // The menu marks the current choice as its default action, so that is where the choice can be
    // read.
    EXPECT_EQ(debuging->defaultAction()->objectName(), "MiDebugOff");
    main->MiDebugingClick(TDebugChoice::File);
    EXPECT_EQ(debuging->defaultAction()->objectName(), "MiDebugToFile");
    EXPECT_EQ(DebugLogState.DebugFlags, dfDebugger | dfFile);
    main->MiDebugingClick(TDebugChoice::Dialog);
    // Dialog replaces File: dfFile is gone from the flags, while dfDebugger stays for as long as
    // debugging is on.
    EXPECT_EQ(DebugLogState.DebugFlags, dfDebugger | dfDialog);
    main->MiDebugingClick(TDebugChoice::Off);
    EXPECT_EQ(DebugLogState.DebugFlags, 0);
}

TEST_F(FrmMainTest, OwnedWindowsGoBeforeTheDesign)
{
    auto main = MakeMain();
    std::vector<bool> designAlive;
    for (int i = 0; i < 3; ++i) {
        auto* window = new QWidget(main.get(), Qt::Window);
        // The signal comes while the window is being destroyed and records whether the design
        // still exists then. Left to itself, Qt deletes children in the base class destructors,
        // after the body of the main window's own destructor, so the windows have to be deleted
        // earlier than that if the design is freed there.
        QObject::connect(window, &QObject::destroyed, [&] { designAlive.push_back(Globals.CurrentDesign != nullptr); });
    }
    main.reset();
    EXPECT_EQ(designAlive, (std::vector<bool>{true, true, true})) << "each window freed once, with the design still there";
}

TEST_F(FrmMainTest, UnreadableSettingsFileIsReportedOnceWhenTheWindowIsUp)
{
    // A directory with the name of the settings file exists but cannot be read as a file, which
    // forces the read error without touching access rights.
    std::filesystem::create_directory(GetProgramFolder() + "VIRON.INI");
    auto main = MakeMain();
    EXPECT_TRUE(TestUi().Calls.empty()) << "nothing before the window shows";
    // Keeps the theme box away, so that the single call counted below is the error report.
    std::ofstream(GetProgramFolder() + "viron.sui") << "QWidget {}";
    ShowAndStart(*main);
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    // rfind with position 0 tests for a prefix. The rest of the message is left open.
    EXPECT_EQ(TestUi().Calls[0].rfind("MessageBox Error [ Error] ", 0), 0u) << TestUi().Calls[0];
    main->show();
    EXPECT_EQ(TestUi().Calls.size(), 1u);
}

TEST_F(FrmMainTest, SettingsThatTookTheirDefaultsAreNamedInOneBox)
{
    // ShowDlg and RayPattern hold text that is no valid value of their types, while ShowWizard=0
    // is read normally and keeps the wizard out of the way.
    WriteIni("[Configuration]\r\nShowWizard=0\r\nShowDlg=yes\r\nRayPattern=x\r\n");
    std::ofstream(GetProgramFolder() + "viron.sui") << "QWidget {}";
    auto main = MakeMain();
    ShowAndStart(*main);
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    // Both settings share one box, in the order of the file. \xFC is a single-byte ü, unlike the
    // UTF-8 file names in CaptionForms; the l after it is no hex digit, so this literal needs no
    // split.
    EXPECT_EQ(TestUi().Calls[0],
              "MessageBox Info [ Information] These settings of VIRON.INI could not be read and have their defaults:"
              "\rShowDlg: 'yes' ist kein g\xFCltiger boolescher Wert\rRayPattern: 'x' ist kein g\xFCltiger Integerwert");
}

TEST_F(FrmMainTest, ConstructionAndDestructionLines)
{
    // Switched on before the window exists, since the first line expected comes from its
    // constructor.
    DebugLogState = {dfDebugger, 0};
    {
        // The inner block ends the window's life here, so the destructor's lines are recorded
        // while logging is still on.
        auto main = MakeMain();
    }
    DebugLogState = {};
    TLog messages;
    for (const auto& line : TestUi().DebugLines)
        if (line.find("MainForm") != std::string::npos) messages.push_back(line.substr(line.find("] ") + 2));
    ASSERT_EQ(messages.size(), 3u);
    // The line goes on with an address that differs from run to run, so the comparison stops at
    // "[0x".
    EXPECT_EQ(messages[0].rfind("L0: MainForm \"TFrmMain\" - constructing [0x", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1], "L0: MainForm - destructor called");
    EXPECT_EQ(messages[2], "L0: MainForm - destructor finished");
}

}  // namespace
