// Every item of the main window's menu bar, chosen on the Cooke triplet of
// the examples with the settings dialogs off and every question answered
// with its cancel or no: the windows it opens, the dialogs it runs and the
// boxes it shows, as a table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "app/editors/ui/MainWindowFixture.h"
#include "app/forms/ui/FormRegistry.h"
#include "base/DebugLog.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

using namespace editorfixture;

namespace {

// Item -> what it does: its steps in order, joined by " | ", each a call of
// the scripted services (a file dialog by its title, without its filter) or
// "window <component name>" for a window it shows; "disabled" for an item
// that cannot be chosen on the design. VIRON_DUMP_MENU_OUTCOMES=1 prints the
// rows as the items behave.
const char* const Disabled = "disabled";
// Equals the empty text that Outcome returns when no call was recorded and no window appeared.
const char* const Nothing = "";  // nothing opens: the item sets an option or has no command
// Has to stand before the table: objects of one source file are constructed in the order they are
// written, and the table copies this string while it is being built.
const std::string Unfinished = "MessageBox Info [ Information] Analysis under development!";
// Keyed by the object name of the menu item. The test checks both ways, so a new visible item
// needs a row and a row needs its item. A second row with the same name would be dropped silently,
// as a map keeps one entry for a key.
const std::map<std::string, std::string> Outcomes = {
    // File
    {"MiNew", "window FrmSurfaces"},
    {"MiOpen", "OpenFileDialog [Open Design]"},
    {"MiAppend", "RunModal FrmAppendDlg"},
    {"MiSave", "RunModal FrmOverwriteExDlg"},
    {"MiSaveAs", "SaveFileDialog [Save as]"},
    {"MiClose", "window FrmSurfaces"},
    {"MiImport", "OpenFileDialog [Import Design]"},
    {"MiExport", "SaveFileDialog [Export as]"},
    {"MiExportAll",
     "MessageBox Info [ Information] ATMOS (.atm) and VOB (.os) design files cannot be written: Export All left "
     "them out."},
    {"MiExit", "RunModal FrmExitDlg"},
    {"HistoryFile1", "window FrmSurfaces"},
    // Edit
    {"MiDsgWizard", "RunModal FrmDsgWizardDlg"},
    {"MiDsgManager", "RunModal FrmDsgViewer"},
    {"MiDsgCatalog", "RunModal FrmLensCatAddDlg"},
    {"MiDsgExplorer", "window FrmDsgExplorer"},
    {"MiGeneral", "RunModal FrmGeneralDlg"},
    {"MiFields", "RunModal FrmFieldsDlg"},
    {"MiWavelengths", "RunModal FrmWavelengthsDlg"},
    {"MiSurfaces", "window FrmSurfaces"},
    {"MiMeritFunc", "window FrmMeritFunction"},
    {"MiRayDistr", "RunModal FrmRayDistrDlg"},
    {"MiRayPattern", "RunModal FrmRayDistr"},
    {"MiRestoreDsg", "window FrmSurfaces"},
    // Analysis
    {"MiOpt2DLayout", "window FrmOpt2DLayout"},
    {"MiOpt3DLayout", Unfinished},
    {"MiElementDrawing", Unfinished},
    {"MiSeidelAberr", Unfinished},
    {"MiZernikeAberr", Unfinished},
    {"MiRayAberr", "window FrmTextViewer"},
    {"MiWaveAberr", "window FrmTextViewer"},
    {"MiAberratorExp", "RunModal FrmAberratorExpDlg"},
    {"MiSphAberr", "window FrmSphAberr"},
    {"MiComa", "window FrmComa"},
    {"MiAstigmFC", "window FrmAstigmFC"},
    {"MiDistortion", "window FrmDistortion"},
    {"MiChrAberr", "window FrmChrAberr"},
    {"MiSphChrAberr", "window FrmSphChrAberr"},
    {"MiMultiSD", "window FrmMultiSD"},
    {"MiDetailSD", "window FrmDetailSD"},
    {"MiMatrixSD", "window FrmMatrixSD"},
    {"MiFullFieldSD", Disabled},
    {"MiTangRayAberr", "window FrmTangRA"},
    {"MiSagRayAberr", "window FrmSagRA"},
    {"MiCombSD", "window FrmCombPlot"},
    {"MiFansRA", "window FrmFansRA"},
    {"MiVignetting", "window FrmVignetting"},
    {"MiFootprint", Unfinished},
    {"MiSSvsFocus", "window FrmSSvsFocus"},
    {"MiSSvsField", "window FrmSSvsField"},
    {"MiSSvsWL", "window FrmSSvsWL"},
    {"MiMultiWF", "window FrmMultiWF"},
    {"MiMatrixWF", "window FrmMatrixWF"},
    {"MiContourWF", "window FrmDetailWF"},
    {"MiSurfaceWF", "window FrmSurfaceWF"},
    {"MiTangentialWF", "window FrmTangWF"},
    {"MiSagittalWF", "window FrmSagWF"},
    {"MiCombWF", "window FrmCombWF"},
    {"MiFansWF", "window FrmFansWF"},
    {"MiWFvsFocus", "window FrmWFvsFocus"},
    {"MiWFvsField", "window FrmWFvsField"},
    {"MiWFvsWL", "window FrmWFvsWL"},
    {"MiGeomSurfacePSF", "window FrmGeomSurfPSF"},
    {"MiGeomEE", "window FrmGeomEE"},
    {"MiGeomMTF", "window FrmGeomMTF"},
    {"MiGeomTFMTF", "window FrmGeomTFMTF"},
    {"MiMultiPSF", "window FrmMultiPSF"},
    {"MiMatrixPSF", "window FrmMatrixPSF"},
    {"MiDetailPSF", "window FrmDetailPSF"},
    {"MiMatrixSlicesPSF", "window FrmSlicesPSF"},
    {"MiDetailSlicesPSF", "window FrmDetailSlicesPSF"},
    {"MiSystemSummary", "window FrmSystemSummary"},
    // Tools
    {"MiLensManager", "window FrmLensManager"},
    {"MiLensCalc", "window FrmLensCalc"},
    {"MiGlassManager", "window FrmGlassManager"},
    {"MiGlassComparator", Nothing},
    {"MiGlassMap", Nothing},
    {"MiGlassCalc", Nothing},
    {"MiGlassTransmission", Nothing},
    {"MiApertureRay", "window FrmTextViewer"},
    {"MiPrincipalRay", Unfinished},
    {"MiRealRay", "RunModal FrmRayTraceDlg"},
    {"MiSpectrum", "RunModal FrmSpectrumDlg"},
    {"MiCalculator", "RunModal FrmCalcDlg"},
    {"MiMagnitude", Disabled},
    {"MiCCDFOV", Disabled},
    {"MiEyepiceFOV", Disabled},
    {"MiProjection", Disabled},
    {"MiTwoElementEyepiece", Disabled},
    {"MiThreeElementEyepiece", Disabled},
    {"MiBaffling", Disabled},
    {"MiTrussWind", Disabled},
    {"MiTelescopeTree", "RunModal FrmTelDsgDlg"},
    {"MiDoublet", "window FrmDoubletDsg"},
    {"MiTriplet", "window FrmTripletDsg"},
    {"MiNewtonian", "window FrmOneMirrorDsg"},
    {"MiCassegrain", "window FrmTwoMirrorDsg"},
    {"MiGregorian", "window FrmTwoMirrorDsg"},
    {"MiDallKirham", "window FrmTwoMirrorDsg"},
    {"MiPressmannCamichel", "window FrmTwoMirrorDsg"},
    {"MiRitcheyChretien", "window FrmTwoMirrorDsg"},
    {"MiHerschelian", Nothing},
    {"MiKutterYolo", Nothing},
    {"MiStevickPaul", "window FrmStevickPaulDsg"},
    {"MiSchmidtCamera", "window FrmSchmidtCamera"},
    {"MiMaksutovCamera", "window FrmMaksutovCamera"},
    {"MiHoughtonCamera", "window FrmHoughtonCamera"},
    {"MiSchmidtCassegrain", "window FrmSchmidtCassegr"},
    {"MiMaksutovCassegrain", "window FrmMaksutovCassegrain"},
    {"MiHoughtonCassegrain", "window FrmHoughtonCassegrain"},
    {"MiTiltedComponent", Nothing},
    {"MiMirrorTestTree", "RunModal FrmMirrorTestDlg"},
    {"MiRonchi", "window FrmRonchi"},
    {"MiFoucault", "window FrmFoucault"},
    {"MiMosbyNull", "window FrmMosby"},
    {"MiTerebizhNull", "window FrmTerebizh"},
    {"MiSinnottProfile", "window FrmSinnottMirrorProfil"},
    {"MiTexereauProfile", Disabled},
    {"MiMaksutovProfile", "window FrmMaksutovMirrorProfil"},
    {"MiMilliesLacroix", "window FrmMLGraphApproach"},
    {"MiSeidelAberrator", "window FrmSeidelAberrator"},
    {"MiWaveAberrator", "window FrmWaveAberrator"},
    {"MiMacros", "window FrmZORCompiler"},
    {"MiTolerancing", "MessageBox Info [ Information] Feature under development!"},
    {"MiOptimization", "MessageBox Info [ Information] Feature under development!"},
    {"MiRemoveAllVar", Unfinished},
    {"MiAutoFocus", "RunModal FrmMeritFuncDlg"},
    {"MiCalcFocus", "window FrmSurfaces"},
    {"MiMakeFocal", "RunModal FrmMakeFocalDlg"},
    {"MiScaleSystem", "RunModal FrmScaleSystemDlg"},
    {"MiPerformance", "RunModal FrmSpeedDlg"},
    // Report
    {"MiPDFCreate", "window FrmPDFReport"},
    {"MiPDFView", "OpenFileDialog [Open Adobe PDF File]"},
    // Window
    {"MiCascade", Nothing},
    {"MiCloseAll", Nothing},
    // View
    {"MiShowTitlebar", Nothing},
    {"MiShowToolbar", Nothing},
    {"MiShowStatusBar", Nothing},
    {"MiShowGradientMenu", Nothing},
    {"MiShowDialog", Nothing},
    {"MiTBPrograms", Nothing},
    {"MiTBLensCalc", Nothing},
    {"MiTBDsgManager", Nothing},
    {"MiTBReport", Nothing},
    {"MiTBMirrorTest", Nothing},
    {"MiTBCalculations", Nothing},
    {"MiTBSpotDiagrams", Nothing},
    {"MiTBAberrations", Nothing},
    {"MiTBWavefront", Nothing},
    {"MiTBRayFans", Nothing},
    {"MiTBRMSPlots", Nothing},
    {"MiTBIllumination", Nothing},
    {"MiTBGeomEnergy", Nothing},
    {"MiTBDiffraction", Nothing},
    {"MiTBOptimization", Nothing},
    {"MiTBOptLayout", Nothing},
    {"MiTBCatalogs", Nothing},
    {"MiTBATMTools", Nothing},
    {"MiTBSystemCalc", Nothing},
    {"MiTBFileManager", Nothing},
    {"MiTBSystemSettings", Nothing},
    {"MiTBHelp", Nothing},
    {"MiTBConfig", Nothing},
    {"MiTBShowAll", Nothing},
    // Options
    {"MiDebugOff", Nothing},
    {"MiDebugDialog", Nothing},
    {"MiDebugToFile", Nothing},
    {"MiEnglish", Nothing},
    {"MiGerman", Disabled},
    {"MiFrench", Disabled},
    {"MiSpanish", Disabled},
    {"MiItalian", Disabled},
    {"MiRussian", Disabled},
    {"MiConfig", "RunModal FrmConfigDlg"},
    {"MiClearFileHistory", "MessageBox YesNo [ Confirmation] Clear file history list?"},
    // Help
    {"MiHelpIndex", "MessageBox Info [ Information] VIRON has no viewer for its help file VIRON.HLP."},
    {"MiHelpContents", "MessageBox Info [ Information] VIRON has no viewer for its help file VIRON.HLP."},
    {"MiHelpUsing", "MessageBox Info [ Information] VIRON has no viewer for its help file VIRON.HLP."},
    {"MiPDFTutorial", Disabled},
    {"MiDocTutorial", Disabled},
    {"MiAbout", "RunModal FrmAboutDlg"},
    {"MiHomePage", "ShellOpen https://viron.example.org/"},
    {"MiEmail", "RunModal FrmSendEmailDlg"},
    {"MiBrowser", "window FrmBrowser"},  // on the home page, which the tests' web engine does not reach
};

// Runs each item in the one main window of the fixture and puts the state back between items,
// instead of building a window for each. Whatever an item can change and a later one can notice
// therefore has to be restored in StartAgain.
class MainMenuItems : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // A copy of the example, so items that write or reload the design do not touch the
        // original.
        design_ = CopyExample("CookeTriplet.dsg");
        // Taken after the base class has set up, so that the settings it chose for the tests are
        // part of what StartAgain restores.
        saved_ = Cfg;
        // Kept apart from the settings because the debug flags live in DebugLogState; restoring
        // Cfg would not bring them back after one of the debug items.
        savedDebug_ = DebugLogState.DebugFlags;
    }
    void TearDown() override
    {
        // Deletes the windows that the items left behind, before the base class ends. The main
        // window is spared because main_ owns it, and deleting it here would destroy it twice.
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        MainWindowFixture::TearDown();
    }

    // The names of the menu bar's items that a user can choose, depth
    // first; the recent files' items are made anew whenever the list
    // changes, so an item is found by its name when it is chosen.
    std::vector<std::string> MenuBarItems() const
    {
        std::vector<std::string> items;
        // A std::function, because the walk calls itself for submenus and a plain lambda has no
        // name for itself. It captures by reference and is used only inside this method.
        const std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& list) {
            for (QAction* a : list) {
                // Hidden items are left out and so need no row. Disabled ones are kept, since
                // being disabled is an outcome the table records.
                if (a->isSeparator() || !a->isVisible()) continue;
                // An action with a submenu is only a way down: its children are listed and it is
                // not.
                if (a->menu())
                    walk(a->menu()->actions());
                else
                    items.push_back(a->objectName().toStdString());
            }
        };
        walk(main_->menuBar()->actions());
        return items;
    }
    // Searches all levels below the menu bar and returns the first action of that name that opens
    // no submenu, or null if there is none. The pointer is good only until the menu is rebuilt, so
    // callers fetch it just before use.
    QAction* MenuBarItem(const std::string& name) const
    {
        for (QAction* a : main_->menuBar()->findChildren<QAction*>(QString::fromStdString(name)))
            if (!a->menu()) return a;
        return nullptr;
    }

    // The forms on the screen apart from the main window. Outcome takes this set before and after
    // an item runs, and the difference is what the item opened.
    std::set<QWidget*> VisibleForms() const
    {
        std::set<QWidget*> forms;
        for (QWidget* form : ApplicationForms())
            if (form != main_.get() && form->isVisible()) forms.insert(form);
        return forms;
    }

    // Every item starts from the design as it was opened, no other window
    // on the screen and the settings as the test began.
    void StartAgain()
    {
        // Closes what the main window itself counts as open; the loop below hides the forms that
        // remain.
        main_->MiCloseAllClick();
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) form->hide();
        Cfg = saved_;
        DebugLogState.DebugFlags = savedDebug_;
        // Dropped before the design is opened again, so that changes made by the previous item do
        // not count as unsaved work at that point.
        Globals.DesignModified = false;
        main_->OpenDesign(design_);
        // Opening a design can bring up windows of its own. They are hidden again, because a
        // window already on the screen would not count as opened: MiSurfaces yields "window
        // FrmSurfaces" only if that form was hidden before.
        for (QWidget* form : VisibleForms()) form->hide();
        // Delivers events still waiting from the steps above, so that calls they cause are
        // recorded before the reset and not after it.
        QApplication::processEvents();
        // Empties the record of calls. The clock hook is set after it, so it is in force when the
        // item runs.
        TestUi().Reset();
        // The clock moves on while a window waits (the PSF windows pause
        // between their pictures).
        TestUi().OnProcessMessages = [] { TestUi().Tick += 50; };
    }

    // Restores the starting state, triggers the item and writes down what followed as one text in
    // the form the table uses. An item that opens one dialog gives a single step; one that does
    // nothing visible gives an empty text.
    std::string Outcome(const std::string& name)
    {
        // Comes before the lookup, because opening the design can replace the recent files' items
        // and a pointer fetched earlier could be stale.
        StartAgain();
        QAction* item = MenuBarItem(name);
        // Reached when an item seen in the walk has gone since. No row has this text, so the
        // comparison in the test fails and shows it.
        if (!item) return "no such item";
        // Asked explicitly because trigger() does nothing on a disabled action: without this line
        // such an item would look the same as one that only sets an option.
        if (!item->isEnabled()) return Disabled;
        // Taken after StartAgain and right before the trigger, so that only windows shown by the
        // item count as new.
        const std::set<QWidget*> before = VisibleForms();
        item->trigger();
        // Lets queued events run, so that a window the item shows a little later is on the screen
        // when the forms are compared.
        QApplication::processEvents();
        std::vector<std::string> steps;
        // Each call is copied, since a file dialog's text is cut and the record should stay as it
        // was. The cut keeps everything up to the first closing bracket: "OpenFileDialog [Open
        // Design]" followed by a filter becomes "OpenFileDialog [Open Design]". Other calls, such
        // as message boxes, keep their full text.
        for (std::string call : TestUi().Calls) {
            // A file dialog by its title; its filter is the dialog's business.
            if (call.rfind("OpenFileDialog [", 0) == 0 || call.rfind("SaveFileDialog [", 0) == 0)
                call = call.substr(0, call.find(']') + 1);
            steps.push_back(call);
        }
        // Windows are listed after all the calls, whatever the order in which they happened. A
        // form that was visible before the trigger is not a step, even if the item brought it to
        // the front.
        for (QWidget* form : VisibleForms())
            if (!before.count(form)) steps.push_back("window " + form->objectName().toStdString());
        std::string text;
        // Puts the separator before every step except the first: the steps "RunModal A" and
        // "window B" give "RunModal A | window B". The brackets round the choice are needed, as +
        // binds tighter than the question mark.
        for (const std::string& s : steps) text += (text.empty() ? "" : " | ") + s;
        return text;
    }

    // Path of the copied example, which StartAgain opens before every item.
    std::string design_;
    // The whole settings record, copied by value, so an item that changes any option in it is
    // undone by one assignment.
    TConfig saved_;
    int32_t savedDebug_ = 0;
};

TEST_F(MainMenuItems, EachOpensItsWindowOrDialogOrSaysItsText)
{
    // Only the presence of the variable counts; set to 0 or to an empty text, it still turns the
    // printing on.
    const bool dump = std::getenv("VIRON_DUMP_MENU_OUTCOMES") != nullptr;
    // Opens the design before the menu is walked, so that the list shows the items as they stand
    // with a design loaded, the recent files included.
    StartAgain();
    std::set<std::string> walked;
    // The names are gathered once, before any item runs. Items may rebuild parts of the menu
    // meanwhile, which does no harm to a list of strings.
    for (const std::string& name : MenuBarItems()) {
        // Adds the item's name to every failure below, which otherwise would not tell which of the
        // many items it belongs to.
        SCOPED_TRACE(name);
        // An item without a name can be neither looked up nor given a row, so the test stops here.
        ASSERT_FALSE(name.empty());
        // Two items of one name would share a row, and MenuBarItem would find the same action for
        // both, leaving the other untried.
        ASSERT_TRUE(walked.insert(name).second) << "two items of one name";
        const std::string outcome = Outcome(name);
        // Printed before the comparison, so that rows come out for new and changed items too. The
        // line has the form of a table entry but spells the outcome out, where the table may use
        // Disabled, Nothing or Unfinished.
        if (dump) std::cout << "    {\"" << name << "\", \"" << outcome << "\"},\n";
        const auto row = Outcomes.find(name);
        // A missing row is a failure but does not end the walk, so one run names all the items
        // that lack one. The continue also keeps the end iterator from being read below.
        if (row == Outcomes.end()) {
            ADD_FAILURE() << "no row for the item";
            continue;
        }
        EXPECT_EQ(outcome, row->second);
    }
    // The other direction: a row whose item was removed, renamed or hidden would otherwise stay in
    // the table unnoticed.
    for (const auto& [name, outcome] : Outcomes) EXPECT_TRUE(walked.count(name)) << name << " is in no menu";
}

}  // namespace
