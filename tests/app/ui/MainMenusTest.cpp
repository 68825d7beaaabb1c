// The main window's command table: the menus built from it, the design
// commands' enabling, every handler, the shared shortcuts, the analysis and
// selection roads, the View and Options items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/MainCommands.h"
#include "app/forms/ui/MenuPainter.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "app/tools/ui/DsgExplorer.h"
#include "app/tools/ui/SendEmailDlg.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "report/ui/PDFViewer.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

using TLog = std::vector<std::string>;

// Exact line the scripted UI services record for the unfinished-part box. Tests compare whole log
// entries, so the blank after the opening bracket and the text after the closing one both count.
const std::string UnfinishedBox = std::string("MessageBox Info [ Information] ") + UnfinishedPartText;

// Gives each test a main window of its own, with no design opened yet. Cfg, Globals and the object
// behind TestUi() are shared by the whole process, so whatever a test changes there has to be put
// back by TearDown or by the test itself.
class MainMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the window is constructed, so the directory is already in place for
        // anything the constructor reads. This overload throws when the name exists, so the
        // program folder must not hold a GlassCat from an earlier test. The paths are joined by
        // plain concatenation, which relies on both folder strings ending in a separator.
        std::filesystem::create_directory_symlink(TestDataDir() + "../../data/GlassCat", GetProgramFolder() + "GlassCat");
        main_ = std::make_unique<TFrmMain>();
    }
    void TearDown() override
    {
        // The window goes while the test's settings are still in force; restoring Cfg first would
        // let its destructor run under other settings than the window was used with.
        // DesignModified is cleared last so that the next test does not start with a design marked
        // as changed.
        main_.reset();
        Cfg = saved_;
        Globals.DesignModified = false;
    }
    // The Cooke triplet of the examples as the current design.
    void OpenExample()
    {
        // The design is copied into the program folder and opened there, so saving it cannot touch
        // the example data. copy_file throws if cooke.dsg is already present, which limits a test
        // to one call. The final Reset drops what opening recorded, and the tests then count only
        // the calls of their own commands.
        const std::string file = GetProgramFolder() + "cooke.dsg";
        std::filesystem::copy_file(TestDataDir() + "../../data/Examples/CookeTriplet.dsg", file);
        main_->OpenDesign(file);
        TestUi().Reset();
    }
    // Looks the action up by object name, whether it is enabled, hidden or neither. Most callers
    // use the result without a null check, so a name given here has to exist in the menus.
    QAction* Item(const char* name) const { return FindMenuItem(main_.get(), name); }
    std::string IniText() const
    {
        // Reads the file afresh on each call, so a test sees what is on disk at that moment.
        // Binary mode leaves the line ends as written, and a file that cannot be opened gives an
        // empty string, which makes the searches for a key fail.
        std::ifstream in(GetProgramFolder() + "VIRON.INI", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every item of the window's menus and pop-up menus, depth first.
    std::vector<QAction*> AllItems() const
    {
        // The list is a snapshot of pointers to actions the menus own. Triggering a command that
        // adds or removes Window menu entries does not change it, and an entry deleted in the
        // meantime would leave a dangling pointer behind.
        std::vector<QAction*> items;
        // A named std::function because the lambda has to call itself; it captures itself by
        // reference, which is fine as it is used only inside this method.
        const std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& list) {
            for (QAction* a : list) {
                if (a->isSeparator()) continue;
                // The action that opens a submenu is not collected itself, only the leaves below
                // it, so an empty submenu adds nothing.
                if (a->menu())
                    walk(a->menu()->actions());
                else
                    items.push_back(a);
            }
        };
        walk(main_->menuBar()->actions());
        for (QMenu* popup : {main_->PopupMenuGraph(), main_->PopupMenuText(), main_->PopupMenuTray(),
                             main_->PopupMenuTI()})
            walk(popup->actions());
        return items;
    }

    // Copied when the fixture object is constructed, which is before SetUp, so it holds the
    // settings from before the window was made.
    TConfig saved_ = Cfg;
    std::unique_ptr<TFrmMain> main_;
};

// The table's items in the built menus: each with its name, caption,
// shortcut, hint, help topic and state, in the table's order.
void ExpectMenuFromTable(const QList<QAction*>& actions, const std::vector<TMenuItemDef>& defs, const std::string& path)
{
    // k only moves forward through the built menu, which checks order as well as presence. With a
    // table of A, C and a menu of A, B, C, the search for C steps over the extra B and passes;
    // with a table of C, A it runs to the end looking for A and fails. Extra actions are therefore
    // allowed, such as windows listed at run time.
    size_t k = 0;
    for (const TMenuItemDef& def : defs) {
        while (k < static_cast<size_t>(actions.size()) && actions[static_cast<qsizetype>(k)]->objectName() != def.Name) ++k;
        // ASSERT returns from this call only. In a nested call the submenu is given up while the
        // caller goes on with its next item, so one missing entry does not hide faults in the
        // other menus.
        ASSERT_LT(k, static_cast<size_t>(actions.size())) << path << def.Name << " is missing or out of order";
        const QAction* a = actions[static_cast<qsizetype>(k)];
        const std::string where = path + def.Name;
        // A caption of a single dash marks a separator in the table. The remaining checks are
        // skipped for it, since text, shortcut and help topic mean nothing there.
        if (std::string(def.Caption) == "-") {
            EXPECT_TRUE(a->isSeparator()) << where;
            EXPECT_TRUE(a->statusTip().isEmpty()) << where << ": separators carry no hint";
            continue;
        }
        EXPECT_EQ(ToCp1252(a->text()), def.Caption) << where;
        // The table's shortcut goes through QKeySequence too, so both sides are compared in Qt's
        // portable spelling and not in the way the table happens to write the keys.
        EXPECT_EQ(a->shortcut().toString().toStdString(), QKeySequence(def.Shortcut).toString().toStdString()) << where;
        EXPECT_EQ(ToCp1252(a->statusTip()), def.Hint) << where;
        EXPECT_EQ(HelpContextOf(a), def.HelpContext) << where;
        EXPECT_EQ(a->isVisible(), !(def.Flags & mfHidden)) << where;
        // Recursion follows the table and not the menu: a submenu that the table gives no items is
        // not looked into. The path grows with each level, so a failure names the whole way down
        // to the item.
        if (!def.Items.empty()) {
            ASSERT_NE(a->menu(), nullptr) << where;
            ExpectMenuFromTable(a->menu()->actions(), def.Items, where + " > ");
        }
    }
}

TEST_F(MainMenus, EveryItemOfTheTableIsInItsMenu)
{
    ExpectMenuFromTable(main_->menuBar()->actions(), main_->MenuDefinitions("MainMenu"), "");
    for (const char* popup : {"PopupMenuGraph", "PopupMenuText", "PopupMenuTray", "PopupMenuTI", "PopupMenuShowDlg"}) {
        // Found by object name among the window's children, so the name in the table and the
        // QMenu's object name have to stay the same.
        auto* menu = main_->findChild<QMenu*>(popup);
        ASSERT_NE(menu, nullptr) << popup;
        ExpectMenuFromTable(menu->actions(), main_->MenuDefinitions(popup), std::string(popup) + " > ");
    }
}

TEST_F(MainMenus, TheMenusAsTheProgramHasThem)
{
    TLog bar;
    // Hidden menus are left out, so the expected list is what the user sees from left to right;
    // MiDummy is in the bar but is checked separately below.
    for (QAction* menu : main_->menuBar()->actions())
        if (menu->isVisible()) bar.push_back(ToCp1252(menu->text()));
    EXPECT_EQ(bar, (TLog{"&File", "&Edit", "&Analysis", "&Tools", "&Report", "&Window", "&View", "&Options", "&Help"}));
    EXPECT_FALSE(Item("MiDummy")->isVisible()) << "the apply items' menu is never shown";
    // Captions as the program shows them, spelling and blanks included.
    const std::pair<const char*, const char*> captions[] = {
        {"MiRayAberr", "&Ray    Aberrations..."},
        {"MiTangRayAberr", "Through Focus  &Tang. Ray Aberr...."},
        {"MiContourWF", "&Detail  Wavefront Map..."},
        {"MiMultiPSF", "&Through &Focus FFT PSF..."},
        {"MiRealRay", "&Real        Ray..."},
        {"MiSeidelAberrator", "Saidel Aberrator"},
        {"MiEyepiceFOV", "Eyepiece &FOV..."},
        {"MiTBPrograms", "Programms"},
        {"MiDebuging", "&Debuging"},
        {"MiExitVIRON", "&Exit..."},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(ToCp1252(Item(name)->text()), caption) << name;
    for (const char* hidden : {"MiInit", "MiLateralColor"}) EXPECT_FALSE(Item(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(Item("MiTexereauProfile")->isEnabled());
    for (const char* atm : {"MiMagnitude", "MiCCDFOV", "MiBaffling", "MiTrussWind"}) EXPECT_FALSE(Item(atm)->isEnabled());
    // The Window menu's fixed part and the pop-ups' default items.
    const QList<QAction*> window = main_->MiWindow()->actions();
    // Other tests build on this count: three actions mean that no window is listed, four mean one,
    // and the first open window's entry is at index 3.
    ASSERT_EQ(window.size(), 3);
    EXPECT_EQ(window[0]->objectName(), "MiCascade");
    EXPECT_EQ(window[1]->objectName(), "MiCloseAll");
    EXPECT_TRUE(window[2]->isSeparator());
    EXPECT_EQ(main_->PopupMenuTray()->defaultAction()->objectName(), "MiPopupConfig");
    EXPECT_EQ(main_->PopupMenuTI()->defaultAction()->objectName(), "MiTIRestore");
    EXPECT_EQ(main_->findChild<QMenu*>("MiLanguageMenu")->defaultAction()->objectName(), "MiEnglish");
    EXPECT_FALSE(Item("MiGerman")->isEnabled()) << "only English is offered";
}

TEST_F(MainMenus, DesignCommandsWaitForADesign)
{
    // Three groups with different rules: commands that need a design, commands that work without
    // one, and submenus that stay enabled so they can be opened even while the items inside are
    // off. A new command belongs in the first or second list according to what its handler needs.
    const char* const designCommands[] = {
        "MiDsgManager", "MiGeneral", "MiSurfaces", "MiRestoreDsg", "MiSeidelAberr", "MiRayAberr", "MiSphAberr",
        "MiDetailSD", "MiSSvsWL", "MiMultiWF", "MiWFvsWL", "MiGeomMTF", "MiDetailPSF", "MiApertureRay",
        "MiRealRay", "MiLensManager", "MiOpt2DLayout", "MiOpt3DLayout", "MiOptimization", "MiTolerancing",
        "MiAutoFocus", "MiCalcFocus", "MiPerformance", "MiPDFCreate"};
    const char* const always[] = {"MiNew", "MiOpen", "MiAppend", "MiSave", "MiExportAll", "MiExit", "MiDsgWizard",
                                  "MiDsgExplorer", "MiLensCalc", "MiGlassManager", "MiCalculator", "MiTelescopeTree",
                                  "MiMirrorTestTree", "MiMacros", "MiPDFView", "MiConfig", "MiAbout"};
    const char* const submenus[] = {"MiEdit", "MiCalculations", "MiAberrations", "MiSpotDiagrams", "MiWavefrontError",
                                    "MiEnergyDistr", "MiDiffraction", "MiRayTrace"};
    for (const char* name : designCommands) EXPECT_FALSE(Item(name)->isEnabled()) << name << " without a design";
    for (const char* name : always) EXPECT_TRUE(Item(name)->isEnabled()) << name << " without a design";
    for (const char* name : submenus) EXPECT_TRUE(Item(name)->isEnabled()) << name << " opens without a design";
    // A toolbar button is enabled as its item is.
    const QToolBar* spots = main_->findChild<QToolBar*>("ToolbarSpotDiagrams");
    EXPECT_FALSE(spots->actions()[0]->isEnabled());

    // A new, still unedited design is enough to enable the commands; nothing has to be loaded from
    // a file.
    main_->NewDesign();
    for (const char* name : designCommands) EXPECT_TRUE(Item(name)->isEnabled()) << name << " with a design";
    EXPECT_TRUE(spots->actions()[0]->isEnabled());
    EXPECT_FALSE(Item("MiFullFieldSD")->isEnabled()) << "only for tilted or decentered systems";
    EXPECT_FALSE(Item("MiTexereauProfile")->isEnabled()) << "never enabled";

    // Off again: the commands go and so do the other windows.
    auto* window = new QWidget(main_.get(), Qt::Window);
    // Stands in for an analysis window. The Qt::Window flag makes it a top-level window although
    // the main window is its parent. Switching the commands off must both close it and take its
    // entry out of the Window menu, which brings the count back to three.
    window->setObjectName("FrmDetailSD");
    main_->AddWindowMenuItem(window, "Detail Spot Diagram 1");
    window->show();
    main_->EnableDesignCommands(false);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(main_->MiWindow()->actions().size(), 3);
    EXPECT_FALSE(Item("MiDetailSD")->isEnabled());
}

TEST_F(MainMenus, EveryHandlerRunsAndUnfinishedWindowsSayTheirOneText)
{
    OpenExample();
    main_->show();
    std::set<std::string> texts;
    // Two passes, because with ShowDlg on many commands stop at their settings dialog, while with
    // it off they go straight to the window. The items are collected anew for each pass.
    for (bool showDlg : {false, true}) {
        // The windows the toolbar buttons left open go first: their Window
        // menu items would go with them in the middle of the list.
        main_->MiCloseAllClick();
        for (QAction* item : AllItems()) {
            if (!item->isEnabled()) continue;
            // Set again before each item and not once per pass, because the loop also triggers
            // MiShowDialog, which toggles this very setting.
            Cfg.ShowDlg = showDlg;
            TestUi().Reset();
            // The clock moves on while a window waits (the report window
            // pauses before it shows).
            TestUi().OnProcessMessages = [] { TestUi().Tick += 50; };
            // An exception is the only failure looked for here. What the command did is judged
            // afterwards, through the boxes collected in texts.
            EXPECT_NO_THROW(item->trigger()) << item->objectName().toStdString();
            for (const std::string& call : TestUi().Calls)
                if (call.rfind("MessageBox Info", 0) == 0) texts.insert(call);
            // Windows are closed after each item, so the next command starts with none left over
            // and the Window menu is back to its fixed part.
            main_->MiCloseAllClick();
        }
        // The buttons run after the items with no reset or closing in between, and their boxes are
        // not added to texts; only exceptions count. What they leave open is closed at the start
        // of the next pass.
        for (QToolBar* bar : main_->Toolbars())
            for (QAction* button : bar->actions()) EXPECT_NO_THROW(button->trigger()) << bar->objectName().toStdString();
    }
    // The information boxes any command shows: the one text of what is not
    // built yet, the two of the features for good, what the help says and
    // the formats Export All cannot write.
    const std::set<std::string> known = {UnfinishedBox, std::string("MessageBox Info [ Information] ") + FeatureUnderDevelopmentText,
                                         "MessageBox Info [ Information] VIRON has no viewer for its help file VIRON.HLP.",
                                         "MessageBox Info [ Information] History list is already empty!",
                                         "MessageBox Info [ Information] ATMOS (.atm) and VOB (.os) design files cannot be "
                                         "written: Export All left them out."};
    // The two checks work in opposite directions: any text outside the known set fails, and the
    // unfinished box must have come up at least once. When the last unfinished part is built, the
    // second check has to go.
    for (const std::string& text : texts) EXPECT_TRUE(known.count(text)) << text;
    EXPECT_TRUE(texts.count(UnfinishedBox));
    // The scripted services outlive this test, so the hook is taken out to keep the clock from
    // moving in later ones.
    TestUi().OnProcessMessages = nullptr;
}

TEST_F(MainMenus, UnfinishedAnalysesAndTheFeaturesForGood)
{
    OpenExample();
    for (const char* name : {"MiOpt3DLayout", "MiSeidelAberr", "MiZernikeAberr", "MiElementDrawing",
                             "MiFootprint", "MiPrincipalRay"}) {
        TestUi().Reset();
        Item(name)->trigger();
        // The whole log is compared, so a settings dialog shown before the box would fail the test
        // as well.
        EXPECT_EQ(TestUi().Calls, TLog{UnfinishedBox}) << name;
    }
    for (const char* name : {"MiOptimization", "MiTolerancing"}) {
        TestUi().Reset();
        Item(name)->trigger();
        EXPECT_EQ(TestUi().Calls, TLog{"MessageBox Info [ Information] Feature under development!"}) << name;
    }
}

TEST_F(MainMenus, TheDesignDialogsAndThe2DLayoutOpenFromTheirItems)
{
    OpenExample();
    Cfg.ShowDlg = true;
    const struct {
        const char* Item;
        const char* Call;
    } items[] = {{"MiGeneral", "RunModal FrmGeneralDlg"},
                 {"MiFields", "RunModal FrmFieldsDlg"},
                 {"MiWavelengths", "RunModal FrmWavelengthsDlg"},
                 {"MiOpt2DLayout", "RunModal FrmOpt2DLayoutDlg"}};
    for (const auto& item : items) {
        TestUi().Reset();
        // One scripted answer for the one dialog expected. Only the first recorded call is
        // compared, so whatever a command does after the cancel does not matter here.
        TestUi().ModalResults = {mrCancel};
        Item(item.Item)->trigger();
        ASSERT_FALSE(TestUi().Calls.empty()) << item.Item;
        EXPECT_EQ(TestUi().Calls.front(), item.Call) << item.Item;
    }
}

// The fan and wavefront analyses are built: each item opens its window
// (without the settings dialog when ShowDlg is off), never the box of what
// is unfinished.
TEST_F(MainMenus, TheFanAndWavefrontErrorItemsOpenTheirWindows)
{
    OpenExample();
    Cfg.ShowDlg = false;
    const std::pair<const char*, const char*> items[] = {
        {"MiTangRayAberr", "FrmTangRA"}, {"MiSagRayAberr", "FrmSagRA"},   {"MiFansRA", "FrmFansRA"},
        {"MiTangentialWF", "FrmTangWF"}, {"MiSagittalWF", "FrmSagWF"},    {"MiFansWF", "FrmFansWF"},
        {"MiWFvsFocus", "FrmWFvsFocus"}, {"MiWFvsField", "FrmWFvsField"}, {"MiWFvsWL", "FrmWFvsWL"}};
    for (const auto& [item, form] : items) {
        TestUi().Reset();
        Item(item)->trigger();
        // Lets the pending show and paint events run, so a box raised only while the window draws
        // itself would still be in the log checked next.
        QApplication::processEvents();
        EXPECT_TRUE(TestUi().Calls.empty()) << item;
        EXPECT_NE(main_->findChild<QWidget*>(form), nullptr) << item;
        main_->MiCloseAllClick();
        // Handles the events left by closing before the next item is triggered.
        QApplication::processEvents();
    }
}

TEST_F(MainMenus, TheDesignManagerExplorerAndOutsideProgramsOpenFromTheirItems)
{
    OpenExample();
    TestUi().Reset();
    Item("MiDsgManager")->trigger();
    // With no other entry in the log, opening the design manager is shown to be a single modal
    // dialog. The explorer below is an ordinary window, which is why it is looked up by its class
    // instead.
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmDsgViewer"});
    Item("MiDsgExplorer")->trigger();
    auto* explorer = FindFormByClass<TFrmDsgExplorer>();
    ASSERT_NE(explorer, nullptr);
    EXPECT_EQ(explorer->windowTitle(), "Design Explorer 1");
    // The tray starts an outside program on the current design, asking for
    // one that is not set.
    TestUi().Reset();
    Item("MiTIZEMAX")->trigger();
    // The order matters: the application is minimized before the program is looked for, and the
    // closing MinimizeApplication 0 shows that it is brought back even when nothing could be
    // started.
    EXPECT_EQ(TestUi().Calls, (TLog{"MinimizeApplication 1",
                                    "MessageBox SearchOrCancel [ Confirmation] Cannot find ZEMAX program!",
                                    "MinimizeApplication 0"}));
}

// An analysis's entry routines as the analysis road sees them.
TLog AnalysisLog;
// The fakes are passed as template arguments, so they must be plain functions and cannot capture
// anything. Their answer and their log therefore live at namespace scope, and a test has to set or
// clear them before each run.
bool DialogAnswer = false;
bool FakeDesignDlg(TDsgDataObj& design)
{
    // Logging the title shows which design the dialog was handed, and so that it is the window's
    // current one.
    AnalysisLog.push_back("dialog on " + design.Title);
    return DialogAnswer;
}
bool FakeGlobalDlg()
{
    AnalysisLog.push_back("dialog");
    return DialogAnswer;
}
void FakeShow() { AnalysisLog.push_back("window"); }

TEST_F(MainMenus, AnalysesAskForTheirSettingsOnlyWithShowSettingsDialog)
{
    main_->CurrentDesign().Title = "Cooke";
    // The three cases are the whole rule: without ShowDlg the window opens and the dialog's answer
    // plays no part; with it the dialog comes first, and the window follows only when the dialog
    // returns true.
    const struct {
        bool ShowDlg, Ok;
        TLog Log;
    } cases[] = {
        {false, false, {"window"}},
        {true, false, {"dialog"}},
        {true, true, {"dialog", "window"}},
    };
    for (const auto& c : cases) {
        Cfg.ShowDlg = c.ShowDlg;
        DialogAnswer = c.Ok;
        AnalysisLog.clear();
        main_->RunAnalysis<FakeGlobalDlg, FakeShow>();
        EXPECT_EQ(AnalysisLog, c.Log);
        AnalysisLog.clear();
        main_->RunDesignAnalysis<FakeDesignDlg, FakeShow>();
        TLog designLog = c.Log;
        // The design variant logs the title with its dialog entry. Only the first entry needs
        // changing, and only with ShowDlg on: in the first case the log is just "window" and has
        // no dialog entry to replace.
        if (c.ShowDlg) designLog[0] = "dialog on Cooke";
        EXPECT_EQ(AnalysisLog, designLog);
    }
}

// The code the fake selection dialogs leave in Globals. Zero stands for a cancelled dialog: both
// fakes then return false.
uint8_t SelectedCode = 0;
bool FakeTelescopeSelection()
{
    Globals.TelDsgType = SelectedCode;
    return SelectedCode != 0;
}
bool FakeMirrorTestSelection()
{
    Globals.MirrorTestType = SelectedCode;
    return SelectedCode != 0;
}

TEST_F(MainMenus, SelectionDialogsOpenTheChosenDesignerOrTest)
{
    // Codes 15 and 16 share one designer, so the mapping cannot be turned round to get a code from
    // an item. The null rows are codes that must yield no item.
    const std::pair<int, const char*> telescopes[] = {
        {1, "MiNewtonian"},          {2, "MiCassegrain"},          {3, "MiGregorian"},       {4, "MiDallKirham"},
        {5, "MiPressmannCamichel"},  {6, "MiRitcheyChretien"},     {9, "MiMaksutovCamera"},
        {10, "MiHoughtonCamera"},    {11, "MiSchmidtCamera"},      {12, "MiMaksutovCassegrain"},
        {13, "MiHoughtonCassegrain"}, {14, "MiSchmidtCassegrain"}, {15, "MiDoublet"},        {16, "MiDoublet"},
        {17, "MiTriplet"},           {19, "MiStevickPaul"},        {7, nullptr},            {18, nullptr},
        {0, nullptr}};
    for (const auto& [code, item] : telescopes) {
        const char* found = TFrmMain::TelescopeDesignItem(code);
        // A null on either side is turned into an empty string, so "no item" compares equal to "no
        // item" and a failure prints the code it belongs to.
        EXPECT_STREQ(found ? found : "", item ? item : "") << code;
    }
    const std::pair<int, const char*> tests[] = {
        {1, "MiFoucault"}, {2, "MiRonchi"},          {3, nullptr},           {4, "MiMosbyNull"},
        {5, "MiTerebizhNull"}, {6, "MiTexereauProfile"}, {7, "MiSinnottProfile"}, {8, "MiMaksutovProfile"},
        {9, "MiMilliesLacroix"}, {10, nullptr}};
    for (const auto& [code, item] : tests) {
        const char* found = TFrmMain::MirrorTestItem(code);
        EXPECT_STREQ(found ? found : "", item ? item : "") << code;
    }
    // A code without a designer says so (every designer is built: no code
    // says its part is unfinished); one with runs its item's command, also
    // the Texereau test, whose item is disabled.
    SelectedCode = 7;
    TestUi().Reset();
    main_->RunTelescopeTree<FakeTelescopeSelection>();
    // This text has an "is" that the box of MiOptimization and MiTolerancing lacks. They are two
    // separate messages, so neither expectation can be replaced by the other.
    EXPECT_EQ(TestUi().Calls, TLog{"MessageBox Info [ Information] Feature is under development!"});
    SelectedCode = 1;
    main_->RunTelescopeTree<FakeTelescopeSelection>();
    // The designer is found by object name among the application's forms, which keeps the test
    // free of its class. It is deleted by hand once found, so that it does not stay open for the
    // rest of the test.
    QWidget* newtonian = nullptr;
    for (QWidget* form : ApplicationForms())
        if (form->objectName() == "FrmOneMirrorDsg") newtonian = form;
    ASSERT_NE(newtonian, nullptr);
    delete newtonian;
    // The Texereau reduction opens through its disabled item, before any
    // design is open (the window needs none).
    SelectedCode = 6;
    Cfg.ShowDlg = false;
    main_->RunMirrorTestTree<FakeMirrorTestSelection>();
    QWidget* texereau = nullptr;
    for (QWidget* form : ApplicationForms())
        if (form->objectName() == "FrmTexereauMirrorProfil") texereau = form;
    ASSERT_NE(texereau, nullptr);
    delete texereau;
    SelectedCode = 3;  // collimation: no window
    TestUi().Reset();
    main_->RunMirrorTestTree<FakeMirrorTestSelection>();
    // The mirror tests answer a code without a window with another text than the telescopes do:
    // compare code 7 above, which reports a feature under development.
    EXPECT_EQ(TestUi().Calls, TLog{std::string("MessageBox Info [ Information] ") + UnknownSelectionText});
    SelectedCode = 0;  // cancelled
    TestUi().Reset();
    main_->RunMirrorTestTree<FakeMirrorTestSelection>();
    // A cancelled selection must stay silent. Code 0 has no item either, so this also shows that
    // the dialog's result is looked at before the code.
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(MainMenus, ASharedShortcutRunsTheFirstEnabledItemInMenuOrder)
{
    // Without a design the analyses are off: Ctrl+Alt+T reaches the glass
    // transmission item of the Tools menu, Ctrl+T none.
    const auto target = [&](const char* keys) {
        // A null result means that no enabled item has the shortcut; it becomes an empty string so
        // that it can be compared like a name.
        QAction* a = SharedShortcutTarget(main_.get(), QKeySequence(keys));
        return a ? a->objectName().toStdString() : std::string();
    };
    EXPECT_EQ(target("Ctrl+Alt+T"), "MiGlassTransmission");
    EXPECT_EQ(target("Ctrl+T"), "");
    EXPECT_EQ(target("Ctrl+Alt+R"), "MiRonchi");
    OpenExample();
    // With a design open the same keys reach other items. Ctrl+Alt+T went to MiGlassTransmission
    // above and now goes to MiTangentialWF, and Ctrl+Alt+R moves from MiRonchi to MiRealRay,
    // because the analyses are enabled now and come earlier in menu order. Moving a menu or an
    // item can therefore change what a key does.
    const std::pair<const char*, const char*> shared[] = {
        {"Ctrl+T", "MiTangRayAberr"},  {"Ctrl+F", "MiMultiSD"},       {"Ctrl+K", "MiLensCalc"},
        {"Ctrl+P", "MiFootprint"},     {"Ctrl+Alt+T", "MiTangentialWF"}, {"Ctrl+Alt+D", "MiContourWF"},
        {"Ctrl+Alt+W", "MiFansWF"},    {"Ctrl+Alt+R", "MiRealRay"},   {"Ctrl+Alt+U", "MiSurfaceWF"},
        {"Ctrl+Alt+M", "MiGlassMap"},
    };
    for (const auto& [keys, item] : shared) EXPECT_EQ(target(keys), item) << keys;

    // Pressed on the window, the framework finds it ambiguous and the rule
    // runs the item: the detail wavefront map's command, its dialog first.
    main_->show();
    QApplication::setActiveWindow(main_.get());
    // Qt delivers shortcuts only to the active window, so the key presses below would do nothing
    // before this has succeeded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
    // With the settings dialog on, the command leaves a modal entry in the log, which is how the
    // test sees that it ran, and that it ran once.
    Cfg.ShowDlg = true;
    TestUi().Reset();
    QTest::keyClick(main_.get(), Qt::Key_D, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmDetailWFDlg"});
    // An item no other shares runs as ever.
    TestUi().Reset();
    QTest::keyClick(main_.get(), Qt::Key_F9, Qt::ControlModifier);
    // ASSERT and not EXPECT, because the next line reads the first entry.
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    EXPECT_EQ(TestUi().Calls[0], "MessageBox YesNo [ Confirmation] Clear file history list?");
}

TEST_F(MainMenus, ViewOptionsAreWrittenAtOnce)
{
    // Ties each item to its setting and its key in the INI file. The key's spelling can differ
    // from the field's, as in ShowToolBar and ShowToolbar. The pointers go to the global Cfg, so
    // they show the value as it is after the handler has run.
    const struct {
        const char* Item;
        bool* Setting;
        const char* Key;
    } options[] = {
        {"MiShowTitlebar", &Cfg.ShowTitlebar, "ShowTitlebar"},
        {"MiShowToolbar", &Cfg.ShowToolbar, "ShowToolBar"},
        {"MiShowStatusBar", &Cfg.ShowStatusbar, "ShowStatusBar"},
        {"MiShowGradientMenu", &Cfg.ShowGradientMenu, "ShowGradientMenu"},
        {"MiShowDialog", &Cfg.ShowDlg, "ShowDlg"},
    };
    for (const auto& o : options) {
        const bool before = *o.Setting;
        EXPECT_EQ(Item(o.Item)->isChecked(), before) << o.Item;
        Item(o.Item)->trigger();
        EXPECT_EQ(*o.Setting, !before) << o.Item;
        EXPECT_EQ(Item(o.Item)->isChecked(), !before) << o.Item;
        // The INI file holds true as -1 and false as 0. A setting that was on is off after the
        // click, so "=0" is expected; one that was off gives "=-1". The file is read right after
        // each click, which proves that the write does not wait for the program's end.
        EXPECT_NE(IniText().find(std::string(o.Key) + "=" + (before ? "0" : "-1")), std::string::npos) << o.Item;
    }
    EXPECT_TRUE(main_->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The window is not shown in this test, so isVisible would be false for any child. isVisibleTo
    // asks whether the child would be visible if the window were, which is what the option
    // decides. The checks from here on also count on the bars having been on, and the dialog
    // option off, before the loop.
    EXPECT_FALSE(main_->statusBar()->isVisibleTo(main_.get()));
    for (QToolBar* bar : main_->Toolbars()) EXPECT_FALSE(bar->isVisibleTo(main_.get())) << bar->objectName().toStdString();
    EXPECT_TRUE(Item("MiTBHelp")->isChecked()) << "the toolbar keeps its own visibility";
    // Without the gradient no menu has its painter, and checked items lose
    // their check picture.
    EXPECT_FALSE(main_->DrawModule()->IsAttached(main_->PopupMenuGraph()));
    EXPECT_FALSE(main_->DrawModule()->IsAttached(main_->findChild<QMenu*>("MiViewMenu")));
    EXPECT_TRUE(Item("MiShowDialog")->isChecked());
    EXPECT_TRUE(Item("MiShowDialog")->icon().isNull());
    // A second click turns the gradient on again: the painter is attached to the menus once more
    // and the checked item gets its picture back, so the change works both ways without a restart.
    Item("MiShowGradientMenu")->trigger();
    EXPECT_TRUE(main_->DrawModule()->IsAttached(main_->PopupMenuTI()));
    EXPECT_FALSE(Item("MiShowDialog")->icon().isNull());
}

TEST_F(MainMenus, TheLanguageTakesEffectAtTheNextStart)
{
    Item("MiEnglish")->trigger();
    EXPECT_EQ(Cfg.Language, 0);
    EXPECT_NE(IniText().find("Language=0"), std::string::npos);
    // The handler is called directly because MiGerman is disabled, and triggering a disabled
    // action does nothing. The choice is stored and marked as the menu's default item, while the
    // captions stay as they are.
    main_->MiLanguageClick(1);
    EXPECT_EQ(main_->findChild<QMenu*>("MiLanguageMenu")->defaultAction()->objectName(), "MiGerman");
    EXPECT_NE(IniText().find("Language=1"), std::string::npos);
    EXPECT_EQ(ToCp1252(Item("MiOpen")->text()), "&Open...") << "the window keeps its texts";
}

TEST_F(MainMenus, HelpTutorialsHomePageAndMail)
{
    OpenExample();
    Item("MiHelpContents")->trigger();
    Item("MiHomePage")->trigger();
    // Both mails go through the e-mail dialog, the maker's one filled in.
    TestUi().ModalResults = {mrOk, mrOk};
    // Runs for both mail dialogs. A filled-in address tells the maker's mail from the empty one,
    // so only that one has its body checked. The cast to a reference throws if any other dialog
    // comes up.
    TestUi().OnModal = [](TModalDialog& dialog) {
        auto& form = dynamic_cast<TFrmSendEmailDlg&>(dialog);
        if (!form.EdTo()->text().isEmpty()) EXPECT_EQ(form.MemoBody()->toPlainText(), "Hello VIRON team,\n\n\nbest regards\n\n\n");
    };
    Item("MiEmail")->trigger();
    Item("MiSendEmail")->trigger();
    // The last entry has two blanks before the brackets because address and subject are both
    // empty; the log is compared as it stands.
    EXPECT_EQ(TestUi().Calls, (TLog{"MessageBox Info [ Information] VIRON has no viewer for its help file VIRON.HLP.",
                                    "ShellOpen https://viron.example.org/", "RunModal FrmSendEmailDlg",
                                    "SendMail support@viron.example.org [VIRON 5.260]", "RunModal FrmSendEmailDlg",
                                    "SendMail  []"}));
    TestUi().OnModal = nullptr;
    // The tutorial items are there when their files are.
    EXPECT_FALSE(Item("MiPDFTutorial")->isEnabled());
    // The temporary stream is destroyed at the end of the statement, so the file is closed before
    // anything looks for it. Creating it is not enough to enable the item: the state is worked out
    // again when EnableDesignCommands runs.
    std::ofstream(GetProgramFolder() + "TUTORIAL.PDF") << "%PDF";
    main_->EnableDesignCommands(true);
    EXPECT_TRUE(Item("MiPDFTutorial")->isEnabled());
    TestUi().Reset();
    Item("MiPDFTutorial")->trigger();
    EXPECT_TRUE(TestUi().Calls.empty());
    auto* viewer = FindFormByClass<TFrmPDFViewer>();
    ASSERT_NE(viewer, nullptr) << "the tutorial opens in the PDF viewer";
    EXPECT_EQ(viewer->windowTitle(), " Adobe Acrobat Reader 1 - [TUTORIAL.PDF]");
    viewer->close();
    TestUi().Reset();
    // Called without its menu item, since TUTORIAL.DOC was never created here. The handler checks
    // for the file itself and names the full path in its message.
    main_->MiDocTutorialClick();
    EXPECT_EQ(TestUi().Calls,
              TLog{"MessageBox Error [ Error] Cannot find tutorial file " + GetProgramFolder() + "TUTORIAL.DOC !"});
    // A desktop that cannot open the home page: the user is told where it is.
    TestUi().Reset();
    // Makes the scripted desktop refuse the address. The attempt is still logged first, and the
    // error box follows it.
    TestUi().ShellOpenSucceeds = false;
    Item("MiHomePage")->trigger();
    EXPECT_EQ(TestUi().Calls, (TLog{"ShellOpen https://viron.example.org/",
                                    "MessageBox Error [ Error] The desktop cannot open the address "
                                    "https://viron.example.org/ !"}));
}

TEST_F(MainMenus, ThePopupMenusOfTheClientAreaAndTheTray)
{
    main_->show();
    // A right click on the client area opens the window's own pop-up menu.
    QWidget* client = main_->centralWidget();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(50, 50), client->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(client, &click);
    EXPECT_TRUE(main_->PopupMenuTray()->isVisible());
    main_->PopupMenuTray()->hide();
    // Restore VIRON is there while the window waits in the tray.
    QAction* restore = Item("MiTIRestore");
    // popup returns at once, unlike exec, so the test can look at the item while the menu is open.
    // The item's state is brought up to date as the menu opens, which is why the menu is opened
    // again after the window has been hidden.
    main_->PopupMenuTI()->popup(QPoint(0, 0));
    EXPECT_FALSE(restore->isEnabled());
    main_->PopupMenuTI()->hide();
    main_->hide();
    main_->PopupMenuTI()->popup(QPoint(0, 0));
    EXPECT_TRUE(restore->isEnabled());
    main_->PopupMenuTI()->hide();
    // Works only because the last opening left the item enabled; a disabled action would ignore
    // the trigger and the window would stay hidden.
    restore->trigger();
    EXPECT_TRUE(main_->isVisible());
    EXPECT_TRUE(main_->RestoredFromTray);
}

TEST_F(MainMenus, ReportsOfTheCurrentDesignInTextWindows)
{
    OpenExample();
    for (const auto& [item, caption] : {std::pair{"MiRayAberr", " Ray Aberrations"},
                                        {"MiWaveAberr", " Wavefront Aberrations"},
                                        {"MiApertureRay", " Paraxial Raytrace - Aperture Ray"}}) {
        Item(item)->trigger();
        const QList<QAction*> windows = main_->MiWindow()->actions();
        ASSERT_EQ(windows.size(), 4) << item;
        // The captions in the table start with a blank that the menu entry does not have, so
        // substr(1) drops it. The blank added at the end makes sure that the name is complete and
        // something follows it: "Ray Aberrations " must be the start of the entry.
        EXPECT_EQ(windows[3]->text().toStdString().rfind(std::string(caption).substr(1) + " ", 0), 0u) << item;
        main_->MiCloseAllClick();
    }
    EXPECT_TRUE(TestUi().Calls.empty());
    // With Show Settings Dialog on, the tables ask for their settings first;
    // the export to Aberrator always asks.
    Cfg.ShowDlg = true;
    Item("MiRayAberr")->trigger();
    // Switched off again before the export, so its dialog in the log can only come from a command
    // that asks regardless of the setting.
    Cfg.ShowDlg = false;
    Item("MiAberratorExp")->trigger();
    EXPECT_EQ(TestUi().Calls, (TLog{"RunModal FrmAberrCalcDlg", "RunModal FrmAberratorExpDlg"}));
    EXPECT_EQ(main_->MiWindow()->actions().size(), 3) << "both cancelled";
}

TEST_F(MainMenus, TheAberrationItemsOpenTheirWindows)
{
    OpenExample();
    for (const auto& [item, window] : {std::pair{"MiSphAberr", "Spherical Aberration 1"},
                                       {"MiComa", "Meridional Coma 1"},
                                       {"MiAstigmFC", "Astigmatism and Field Curvature 1"},
                                       {"MiDistortion", "Distortion 1"},
                                       {"MiChrAberr", "Chromatic Aberration 1"},
                                       {"MiSphChrAberr", "Spherochromatic Aberration 1"}}) {
        Item(item)->trigger();
        QApplication::processEvents();  // the window takes its number when it is shown
        const QList<QAction*> windows = main_->MiWindow()->actions();
        ASSERT_EQ(windows.size(), 4) << item;
        // The full text is compared, number included: the first window of each kind gets 1.
        EXPECT_EQ(windows[3]->text(), window) << item;
        main_->MiCloseAllClick();
    }
    EXPECT_TRUE(TestUi().Calls.empty()) << "no unfinished box";
}

}  // namespace
