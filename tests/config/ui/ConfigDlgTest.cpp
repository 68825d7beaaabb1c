// The configuration window: every control shows its key and gives it back,
// OK writes the keys the file does not hold and nothing else, Cancel leaves
// memory and disk as they were, and the pages' rules. With VIRON_SCREENSHOTS
// set, the window's pages are saved there as pictures.
#include "config/ui/ConfigDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>
#include <set>

#include "app/controls/ui/ColorCombo.h"
#include "app/controls/ui/RowTabs.h"
#include "app/forms/ui/InterpolateColorsDlg.h"
#include "app/ui/UiTestKeys.h"
#include "base/IniValues.h"
#include "base/ProgramFolder.h"
#include "config/ConfigFile.h"
#include "config/ConfigGraphic.h"
#include "config/SettingAccess.h"
#include "config/ConfigDlgLogic.h"
#include "config/ConfigTemplates.h"
#include "config/SettingsRecords.h"
#include "config/ui/ConfigPreview.h"
#include "config/ui/SettingBinder.h"
#include "core/DsgDataObj.h"
#include "platform/QtUiServices.h"
#include "platform/RasterCanvas.h"
#include "core/CoreGlobals.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

namespace fs = std::filesystem;

// Hands out a reference into the global SettingsRecs, so a test that assigns through it changes
// the very record the open window works on. Nothing here copies it; RecordValues below takes a
// snapshot where one is needed.
TConfigDlgRec& Rec() { return SettingsRecs.Analysis.ConfigDlg; }

// Every setting in its file text, to compare two states of the program.
std::vector<std::string> SettingTexts(const TConfig& cfg = Cfg)
{
    // The texts come in the order of the key table, so two results can be compared as a whole or
    // position by position. The default argument reads the live Cfg at the time of each call.
    std::vector<std::string> texts;
    for (const TSettingKey& key : SettingKeys()) texts.push_back(std::string(key.Key) + "=" + SettingText(cfg, key));
    return texts;
}

// The values carry no field names and stand in the order of WorkRecordFields, so a result is only
// good for comparing with another one taken by this function.
std::vector<uint32_t> RecordValues()
{
    std::vector<uint32_t> values;
    for (const TWorkField& f : WorkRecordFields()) values.push_back(WorkValue(Rec(), f));
    return values;
}

class ConfigDlgTest : public ::testing::Test {
protected:
    // Cfg is global and outlives a test, so each test starts from the defaults. The folder is
    // created after the reset because its path is read from Cfg; a folder that already exists is
    // no error.
    void SetUp() override
    {
        SetConfigDefaults();
        fs::create_directories(Cfg.ConfigPath);
    }

    // The window as ExecuteConfigDlg fills it.
    std::unique_ptr<TFrmConfigDlg> Open()
    {
        auto dlg = std::make_unique<TFrmConfigDlg>();
        // The order matters: the controls and the work record are both filled from Cfg before the
        // preview is drawn, so the first picture shows the current settings. No modal loop runs
        // here, so a test that wants the controls' values in Cfg calls ControlsToSettings itself
        // or clicks a button that stores them.
        dlg->SettingsToControls();
        SettingsToWorkRecord(Cfg, Rec());
        dlg->UpdatePreview();
        dlg->FillTemplateList();
        return dlg;
    }

    // Runs ExecuteConfigDlg; Act works on the window while it is open, then
    // the window closes with Result.
    bool Execute(const std::function<void(TFrmConfigDlg&)>& act, int result)
    {
        // The hook is called with whichever modal dialog opens, including one that the window
        // opens itself, so the cast lets act run for the configuration window alone.
        TestUi().OnModal = [&](TModalDialog& dialog) {
            if (auto* dlg = dynamic_cast<TFrmConfigDlg*>(&dialog)) act(*dlg);
        };
        // Queued before the call because ExecuteConfigDlg returns only after the window has
        // closed. The click inside act runs the button's handler, while this value is the answer
        // of the modal call, so a test passes a button and a result that belong together.
        TestUi().ModalResults.push_back(result);
        return ExecuteConfigDlg();
    }

    // Qt ignores click() on a disabled button, so a click that has no effect can also mean that
    // the button was disabled.
    static void Click(TFrmConfigDlg& dlg, const char* button) { dlg.Control<QAbstractButton>(button)->click(); }
    // The search goes through all levels of the tree and needs exactly one node with this text. A
    // failed ASSERT leaves only this helper, not the test that called it, so the test then goes on
    // with the page it had.
    static void Select(TFrmConfigDlg& dlg, const char* node)
    {
        auto* tree = dlg.Control<QTreeWidget>("TvSettings");
        const auto found = tree->findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        tree->setCurrentItem(found[0]);
    }
};

// Controls that edit a value without a key of the table: the history length
// lives in memory only, the status-bar lists hold seven keys, the template
// list names files.
const std::set<QString> NotBound = {"EdMaxItems", "ListBoxShow", "ListBoxHide", "ListBoxTmpl"};

// Every control that edits a value, each once (the edit inside a spin box
// belongs to the spin box).
QList<QWidget*> ValueControls(const QWidget& form)
{
    // findChildren walks the whole widget tree, so controls on pages that are not in front are
    // found too. A new kind of value control has to be added to the condition below, or the
    // round-trip test will not notice that it lacks a key.
    QList<QWidget*> controls;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const bool edits = qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QListWidget*>(w) ||
                           (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()));
        if (edits) controls.append(w);
    }
    return controls;
}

// A value for a key that differs from its current one and that its control can show.
void SetOddValue(QWidget* control, const TSettingKey& key, int i)
{
    // The colour combo is asked for before the general combo box, so that a colour key gets a
    // colour and not a list position. With i = 7 a colour becomes 0x00012307 and a text "/odd/7/",
    // with i = 35 a colour becomes 0xFF000004. A list of three entries standing at 2 wraps to 0,
    // and a spin box gets its maximum less i % 7, which stays near the upper end of its range.
    if (qobject_cast<QCheckBox*>(control))
        SetBoolSetting(Cfg, key, !BoolSetting(Cfg, key));
    else if (qobject_cast<TColorCombo*>(control))
        SetColourSetting(Cfg, key, i % 5 == 0 ? 0xFF000000u + i % 31 : 0x00012300u + i);
    else if (auto* list = qobject_cast<QComboBox*>(control))
        SetIntSetting(Cfg, key, (IntSetting(Cfg, key) + 1) % list->count());
    else if (auto* spin = qobject_cast<QSpinBox*>(control))
        SetIntSetting(Cfg, key, spin->maximum() - i % 7);
    else
        SetTextSetting(Cfg, key, "/odd/" + std::to_string(i) + "/");
}

TEST_F(ConfigDlgTest, EveryControlShowsItsKeyAndGivesItBack)
{
    auto dlg = Open();
    // Collects the keys met so far; a failed insert means that two controls edit the same key, and
    // the one read last would silently win.
    std::set<std::string> keys;
    int i = 0;
    for (QWidget* control : ValueControls(*dlg)) {
        const std::string name = control->objectName().toStdString();
        // The exceptions are checked as well: a control in NotBound that gains a key fails here
        // until it is taken off that list.
        if (NotBound.count(control->objectName())) {
            EXPECT_TRUE(BoundKey(control).isEmpty()) << name;
            continue;
        }
        const std::string key = BoundKey(control).toStdString();
        ASSERT_FALSE(key.empty()) << name << " shows no key";
        const TSettingKey* entry = FindSettingKey(key);
        ASSERT_NE(entry, nullptr) << name << ": " << key;
        EXPECT_TRUE(keys.insert(entry->Key).second) << key << " has two controls";
        // Only Cfg changes here. The controls still show the old values until SettingsToControls
        // runs below, so the limits read from them are those of the freshly opened window.
        SetOddValue(control, *entry, ++i);
    }
    // The status items have no control of their own, so their keys join the set by hand. With
    // seven of them, 117 of the 124 keys belong to single controls; a new bound control changes
    // the total.
    for (const TStatusItem& item : StatusItems()) EXPECT_TRUE(keys.insert(item.Key).second) << item.Key;
    EXPECT_EQ(keys.size(), 124u);

    // The same number of items and keys, with the status items each
    // alternately on and off.
    for (size_t k = 0; k < StatusItems().size(); ++k)
        SetBoolSetting(Cfg, *FindSettingKey(StatusItems()[k].Key), k % 2 == 0);
    // Taken after the last change to Cfg, so it holds what the controls are about to be given.
    const std::vector<std::string> odd = SettingTexts();
    dlg->SettingsToControls();
    SettingsToWorkRecord(Cfg, Rec());
    // Putting the defaults back wipes the odd values from Cfg, so whatever matches afterwards must
    // have come out of the window. Without this step a control that gives nothing back would still
    // pass.
    SetConfigDefaults();
    dlg->ControlsToSettings();

    const std::vector<std::string> back = SettingTexts();
    for (size_t k = 0; k < odd.size(); ++k) {
        const std::string key = odd[k].substr(0, odd[k].find('='));
        // Keys without a control are passed over, since the window is not expected to bring them
        // back after the reset. Both lists follow the key table, so position k means the same key
        // in each.
        if (keys.count(key)) {
            EXPECT_EQ(back[k], odd[k]);
        }
    }
}

TEST_F(ConfigDlgTest, OkWritesOnlyTheKeysTheFileDoesNotHoldAndKeepsEverythingElse)
{
    SaveConfig(ConfigFileName());
    // The saved text is wrapped in things the settings do not cover: another section, a comment
    // line, an unknown key and a history section. OK has to leave all of them byte for byte.
    const std::string before = "[Toolbar]\r\nMainToolbar=773,0,0,-1\r\n; a note\r\n" +
                               ReadFileText(ConfigFileName()) + "Unknown=kept\r\n[History Files]\r\n1=/a/b.dsg\r\n";
    std::string text = before;
    // The line keeps its meaning but changes its spelling, so it shows that OK compares values and
    // not texts. The 16 characters are the 12 of "ShowHints=-1" plus a line end on both sides,
    // which also keep the search from matching inside a longer key.
    text.replace(text.find("\r\nShowHints=-1\r\n"), 16, "\r\nSHOWHINTS=True\r\n");
    WriteFileText(ConfigFileName(), text);
    // Memory has to agree with the edited file before the window opens; then the sound check box
    // is the only difference that OK can find.
    LoadConfig(ConfigFileName());

    EXPECT_TRUE(Execute(
        [](TFrmConfigDlg& dlg) {
            dlg.Control<QCheckBox>("CbEnableSound")->click();
            Click(dlg, "BtOk");
        },
        mrOk));
    EXPECT_TRUE(Cfg.EnableSound);
    std::string expected = text;
    // The expected file is the edited text with this one line replaced: 13 characters and two line
    // ends make 17. Comparing the complete text also catches moved, repeated or reformatted lines.
    expected.replace(expected.find("\r\nEnableSound=0\r\n"), 17, "\r\nEnableSound=-1\r\n");
    EXPECT_EQ(ReadFileText(ConfigFileName()), expected);
}

TEST_F(ConfigDlgTest, OkWithoutChangesLeavesEverySettingAndWritesAMissingFile)
{
    Cfg.GridType = 3;  // a style the hidden list does not offer
    Cfg.Language = 4;  // the hidden list keeps what it does not let the user choose
    Cfg.Nr = 9;
    // Copied after the three assignments, so the expectation includes the values that the hidden
    // lists cannot show.
    TConfig expected = Cfg;
    DeriveColourSets(expected);  // the one change: the derived sets follow the main and plot areas
    EXPECT_TRUE(Execute([](TFrmConfigDlg& dlg) { Click(dlg, "BtOk"); }, mrOk));
    EXPECT_EQ(SettingTexts(), SettingTexts(expected));
    // Memory is emptied before loading, so the second comparison rests on what OK wrote to the
    // file and not on values left in Cfg.
    Cfg = TConfig{};
    LoadConfig(ConfigFileName());
    EXPECT_EQ(SettingTexts(), SettingTexts(expected));
}

TEST_F(ConfigDlgTest, CancelLeavesMemoryAndDiskAsTheyWere)
{
    // These settings are moved off their defaults so that Restore, the colour button and the ray
    // list each make a visible change that Cancel has to take back.
    Cfg.ZEMAXPath = "/opt/zemax";
    Cfg.TextWinColor = 0x00111111;
    Cfg.RayPattern = 0;
    SaveConfig(ConfigFileName());
    WriteFileText(Cfg.ConfigPath + "look.tpl", "[Template]\r\nShowWinTitle=0\r\nWL12Color=clRed\r\nLWBkColor=clRed\r\n");
    // The record is matched to the settings before the snapshots are taken, so both start from one
    // known state.
    SettingsToWorkRecord(Cfg, Rec());
    const std::vector<std::string> settings = SettingTexts();
    const std::vector<uint32_t> record = RecordValues();
    const std::string file = ReadFileText(ConfigFileName());
    // The title is global state outside the settings; it is set here to check at the end that
    // opening and using the window leaves it alone.
    Globals.DesignTitle = "Mine";
    TestUi().Colors = {0x00ABCDEF};
    EXPECT_FALSE(Execute(
        [](TFrmConfigDlg& dlg) {
            Click(dlg, "BtRestore");
            // The checks inside the window prove that Cfg really changes while it is open. Without
            // them the comparison after Cancel would also pass if the buttons did nothing.
            EXPECT_EQ(Cfg.ZEMAXPath, "");
            Click(dlg, "BtTextWinBkgr");
            EXPECT_EQ(Cfg.TextWinColor, 0x00ABCDEFu);
            dlg.Control<QComboBox>("ComboRayDist")->setCurrentIndex(2);
            EXPECT_EQ(Cfg.RayPattern, 2);
            auto* list = dlg.Control<QListWidget>("ListBoxTmpl");
            list->setCurrentRow(0);
            Click(dlg, "BtLoadTmpl");
            // The clRed of the template file arrives as 0x0000FF, because a colour holds red in
            // its low byte.
            EXPECT_EQ(Cfg.WL12Color, 0x0000FFu);
            Click(dlg, "BtCancel");
        },
        mrCancel));
    EXPECT_EQ(SettingTexts(), settings);
    EXPECT_EQ(RecordValues(), record);
    EXPECT_EQ(Globals.DesignTitle, "Mine");
    EXPECT_EQ(ReadFileText(ConfigFileName()), file);
    // Loading a template must not touch the template file either. The list gives the name in
    // capitals and without its extension, so look.tpl appears as LOOK.
    EXPECT_EQ(TemplateNames(Cfg.ConfigPath), std::vector<std::string>{"LOOK"});
}

TEST_F(ConfigDlgTest, KeysCloseTheWindowAndCancelAsksWhenTheOptionIsOn)
{
    Cfg.ShowCloseQueryDlg = true;
    auto dlg = Open();
    dlg->show();
    // Lets Qt handle the pending show events before keys are sent to the window.
    QApplication::processEvents();
    // One answer is used per question: the first Escape gets No, the second gets Yes.
    TestUi().MessageResults = {mrNo, mrYes};
    PressKey(dlg.get(), Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());  // No keeps it open
    PressKey(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), mrCancel);
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"MessageBox YesNo [ Confirmation] Ignore changes?",
                                                         "MessageBox YesNo [ Confirmation] Ignore changes?"}));
    // The same window is shown again, and the call log is emptied so that the last check covers
    // F10 alone although the option to ask is still on.
    dlg->show();
    TestUi().Calls.clear();
    PressKey(dlg.get(), Qt::Key_F10);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), mrOk);
    EXPECT_TRUE(TestUi().Calls.empty());  // F10 never asks
}

// The outside programs are started directly: OK and Save refuse a file that
// is not an executable one, with a message, and store nothing.
TEST_F(ConfigDlgTest, AProgramPathThatIsNotAnExecutableIsRefused)
{
    // The file exists but is plain text, so the refusal comes from the check for an executable and
    // not from a missing file.
    const std::string text = GetProgramFolder() + "readme.txt";
    WriteFileText(text, "x");
    auto dlg = Open();
    dlg->Control<QLineEdit>("EdOSLO")->setText(QString::fromStdString(text));
    Click(*dlg, "BtOk");
    // A QDialog starts with result 0, so this value shows that OK did not finish the window.
    EXPECT_EQ(dlg->result(), 0);  // still open
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    EXPECT_EQ(TestUi().Calls[0], "MessageBox Error [ Error] The program file of OSLO is not an executable file:\r" + text);
    // The refusal also brings the page with the faulty path to the front, so the user sees which
    // edit is meant.
    EXPECT_EQ(dlg->Control<QTabWidget>("PgSettings")->currentWidget()->objectName(), "TsPrograms");
    EXPECT_EQ(Cfg.OSLOPath, "");

    // Browsing applies the same check as OK: the chosen text file never reaches the edit. The
    // shell that is chosen next is an executable and is taken over as it is.
    TestUi().FileNames = {text};
    Click(*dlg, "BtBrowseZEMAX");
    EXPECT_EQ(dlg->Control<QLineEdit>("EdZEMAX")->text(), "");
    TestUi().FileNames = {"/bin/sh"};
    Click(*dlg, "BtBrowseZEMAX");
    EXPECT_EQ(dlg->Control<QLineEdit>("EdZEMAX")->text(), "/bin/sh");
    EXPECT_EQ(TestUi().FileDialogs.back().Filter, "Optical Design Program *.EXE|*.EXE|All Files *|*");
    // The edit is still empty when the dialog opens, and the dialog then starts in the program
    // folder.
    EXPECT_EQ(TestUi().FileDialogs.back().InitialDir, GetProgramFolder());

    dlg->Control<QLineEdit>("EdOSLO")->setText("/bin/sh");
    Click(*dlg, "BtOk");
    EXPECT_EQ(dlg->result(), mrOk);
}

TEST_F(ConfigDlgTest, FoldersAreChosenInTheFolderDialog)
{
    auto dlg = Open();
    // Emptying the edit first makes the next dialog start in the program folder instead of the
    // examples folder.
    Click(*dlg, "BtDelExamples");
    EXPECT_EQ(dlg->Control<QLineEdit>("EdExamples")->text(), "");
    // The three answers cover a folder without a closing slash, a cancelled dialog and a folder
    // that already ends in one. The edit gets "/data/designs/" from the first, keeps it through
    // the second, and "/x/y/" gains no second slash.
    TestUi().FileNames = {"/data/designs", std::nullopt, "/x/y/"};
    Click(*dlg, "BtBrowseExamples");
    EXPECT_EQ(TestUi().Calls.back(), "SelectFolderDialog [] " + GetProgramFolder());
    EXPECT_EQ(dlg->Control<QLineEdit>("EdExamples")->text(), "/data/designs/");
    Click(*dlg, "BtBrowseExamples");  // cancelled
    // The dialog now starts from the folder the edit shows, even though nothing has been stored in
    // Cfg yet.
    EXPECT_EQ(TestUi().Calls.back(), "SelectFolderDialog [] /data/designs/");
    EXPECT_EQ(dlg->Control<QLineEdit>("EdExamples")->text(), "/data/designs/");
    Click(*dlg, "BrBrowseMacros");
    EXPECT_EQ(TestUi().Calls.back(), "SelectFolderDialog [] " + Cfg.MacrosPath);
    EXPECT_EQ(dlg->Control<QLineEdit>("EdMacros")->text(), "/x/y/");
}

TEST_F(ConfigDlgTest, StatusBarItemsMoveBetweenTheLists)
{
    auto dlg = Open();
    auto* shown = dlg->Control<QListWidget>("ListBoxShow");
    auto* hidden = dlg->Control<QListWidget>("ListBoxHide");
    ASSERT_EQ(shown->count(), 6);  // the design title is off by default
    Click(*dlg, "BtRemove");      // nothing selected: nothing moves
    EXPECT_EQ(shown->count(), 6);
    while (shown->count() > 0) {
        // A row is selected before each click because a click without a selection moves nothing,
        // and the loop would then not end.
        shown->setCurrentRow(shown->count() - 1);
        Click(*dlg, "BtRemove");
    }
    // Each button is enabled only while the list it takes from has items, so with everything
    // hidden only Add remains.
    EXPECT_FALSE(dlg->Control<QPushButton>("BtRemove")->isEnabled());
    EXPECT_TRUE(dlg->Control<QPushButton>("BtAdd")->isEnabled());
    EXPECT_EQ(hidden->item(0)->text().left(2), "1.");  // sorted by the digits
    EXPECT_EQ(hidden->item(6)->text().left(2), "7.");
    // Moving items changes only the lists; the keys follow when the controls are read back.
    dlg->ControlsToSettings();
    for (const TStatusItem& item : StatusItems()) EXPECT_FALSE(BoolSetting(Cfg, *FindSettingKey(item.Key))) << item.Key;
    // Row 6 is the item numbered 7, the design title, which was hidden from the start. Adding it
    // alone shows that one key turns on while the others, such as ShowHints, stay off.
    hidden->setCurrentRow(6);
    Click(*dlg, "BtAdd");
    dlg->ControlsToSettings();
    EXPECT_TRUE(Cfg.ShowSysTitle);
    EXPECT_FALSE(Cfg.ShowHints);
}

TEST_F(ConfigDlgTest, CheckBoxesShowAndHideWhatFollowsThem)
{
    // Set before Open because the window looks at this setting only while it is being filled; the
    // click further down therefore does not bring the dependent box back.
    Cfg.ShowToolbar = false;
    auto dlg = Open();
    dlg->show();
    EXPECT_FALSE(dlg->Control<QCheckBox>("CbSaveToolbar")->isVisible());
    dlg->Control<QCheckBox>("CbToolbar")->click();
    EXPECT_FALSE(dlg->Control<QCheckBox>("CbSaveToolbar")->isVisible());  // only at open
    // isVisible is false for a control on any page that is not in front, so the page is chosen
    // before its controls are used; otherwise the checks for hidden controls would pass for the
    // wrong reason.
    Select(*dlg, "Interface");
    dlg->Control<QCheckBox>("CbToolbarLine")->click();
    EXPECT_FALSE(dlg->Control<QGroupBox>("GbTLColor")->isVisible());
    dlg->Control<QCheckBox>("CbStatusbar")->click();
    EXPECT_FALSE(dlg->Control<QWidget>("PnSettings")->isVisible());
    dlg->Control<QCheckBox>("CbShowBkgr")->click();
    EXPECT_TRUE(dlg->Control<QLineEdit>("EdBkgrPath")->isEnabled());

    Select(*dlg, "Files");
    auto* wizard = dlg->Control<QCheckBox>("CbWizard");
    auto* last = dlg->Control<QCheckBox>("CbLoadLastDsg");
    ASSERT_TRUE(wizard->isChecked());
    // The two start options stand in for each other: switching off the wizard switches on loading
    // the last design, and switching that off brings the wizard back, so they are not both left
    // off here.
    wizard->click();
    EXPECT_TRUE(last->isChecked());
    last->click();
    EXPECT_TRUE(wizard->isChecked());
    dlg->Control<QCheckBox>("CbUniqueNameDlg")->click();
    EXPECT_FALSE(dlg->Control<QCheckBox>("CbMakeUniqueNameByDate")->isVisible());
    dlg->Control<QCheckBox>("CbSaveHistoryFiles")->click();
    EXPECT_FALSE(dlg->Control<QGroupBox>("GbHistoryFiles")->isVisible());

    Select(*dlg, "Surfaces");
    dlg->Control<QCheckBox>("CbUseSolveColors")->click();
    EXPECT_FALSE(dlg->Control<QGroupBox>("GbSolves")->isVisible());
    // The neighbouring group is still visible, which shows that the page is in front and that only
    // the solve colours were hidden.
    EXPECT_TRUE(dlg->Control<QGroupBox>("GbSurfaces")->isVisible());
}

TEST_F(ConfigDlgTest, TheRayTotalFollowsThePattern)
{
    auto dlg = Open();
    auto* pattern = dlg->Control<QComboBox>("ComboRayDist");
    // Reads the label anew at every call, so each check sees the text after the latest change.
    const auto total = [&] { return dlg->Control<QLabel>("LbTotalRays")->text().toStdString(); };
    pattern->setCurrentIndex(1);
    dlg->Control<QSpinBox>("EdRd")->setValue(3);
    // With Rd at 3 the same spin box gives two totals: 37, which is 1 + 6 + 12 + 18, for pattern
    // 1, and 49, which is 7 * 7, for pattern 2. Pattern 0 counts from Nr and Na instead, 1 and 3
    // giving 3, and the spin boxes a pattern does not use are disabled.
    EXPECT_EQ(total(), "Total 37 rays");
    EXPECT_FALSE(dlg->Control<QSpinBox>("EdNr")->isEnabled());
    pattern->setCurrentIndex(2);
    EXPECT_EQ(total(), "Total 49 rays");
    pattern->setCurrentIndex(0);
    dlg->Control<QSpinBox>("EdNr")->setValue(1);
    dlg->Control<QSpinBox>("EdNa")->setValue(3);
    EXPECT_EQ(total(), "Total 3 rays");
    EXPECT_FALSE(dlg->Control<QSpinBox>("EdRd")->isEnabled());
    // The pattern is in Cfg without ControlsToSettings, since the list stores its choice at once.
    EXPECT_EQ(Cfg.RayPattern, 0);
}

TEST_F(ConfigDlgTest, InterpolateAndRainbowSetAllTwelveCombos)
{
    auto dlg = Open();
    // The hook sets both end colours whatever the dialog then returns, so in the second, cancelled
    // run only the result keeps the new colours out of the window. The cast by reference throws if
    // any other dialog opens.
    TestUi().OnModal = [](TModalDialog& dialog) {
        auto& colors = dynamic_cast<TFrmInterpolateColorsDlg&>(dialog);
        colors.ComboStartColor()->Select(0x000000);
        colors.ComboEndColor()->Select(0xFFFFFF);
    };
    TestUi().ModalResults = {mrOk, mrCancel};
    Click(*dlg, "BtInterpolateWL");
    // The colours count from 0 and the combos from 1, hence the i - 1 below and the index 11 for
    // the twelfth combo.
    const auto expected = InterpolatedUserColors(0x000000, 0xFFFFFF);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(dlg->Control<TColorCombo>(("ComboWL" + std::to_string(i)).c_str())->CurrentColor(), expected[i - 1]);
    Click(*dlg, "BtInterpolateFLD");  // cancelled: nothing changes
    EXPECT_EQ(dlg->Control<TColorCombo>("ComboFLD1")->CurrentColor(), Cfg.FLD1Color);
    Click(*dlg, "BtRainbowFLD");
    EXPECT_EQ(dlg->Control<TColorCombo>("ComboFLD12")->CurrentColor(), RainbowUserColors()[11]);
    EXPECT_EQ(Cfg.FLD12Color, 0x00FFFFu);  // the setting follows on OK only
    dlg->ControlsToSettings();
    EXPECT_EQ(Cfg.FLD12Color, RainbowUserColors()[11]);
    EXPECT_EQ(Cfg.WL1Color, expected[0]);
}

TEST_F(ConfigDlgTest, TheLanguageStaysEnglish)
{
    auto dlg = Open();
    auto* language = dlg->Control<QComboBox>("ComboLanguage");
    // The window is never shown in this test, so isVisible would be false for every control;
    // isVisibleTo tells whether the list itself is hidden within its window.
    EXPECT_FALSE(language->isVisibleTo(dlg.get()));
    language->setCurrentIndex(3);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it to run the handler, which shows the message and puts the list back on its first
    // entry.
    emit language->activated(3);
    EXPECT_EQ(language->currentIndex(), 0);
    EXPECT_EQ(Cfg.Language, 0);
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"MessageBox Info [ Information] Currently only English supported"});
}

TEST_F(ConfigDlgTest, TheTreeChoosesThePageAndItsTitle)
{
    auto dlg = Open();
    Select(*dlg, "Graphic");
    EXPECT_EQ(dlg->Control<QTabWidget>("PgSettings")->currentWidget()->objectName(), "TsGraphic");
    EXPECT_EQ(dlg->Control<QLabel>("PnTitle")->text(), " Graphic");
    EXPECT_FALSE(dlg->Control<QLabel>("Img")->pixmap().isNull());
    EXPECT_EQ(dlg->windowTitle(), "Configuration Settings");
    EXPECT_EQ(dlg->size(), QSize(758, 415));
}

// The nine nodes in their two levels, each showing its own page under its
// own title, the pages in the tree's order.
TEST_F(ConfigDlgTest, EveryNodeOfTheTreeShowsItsOwnPage)
{
    auto dlg = Open();
    auto* tree = dlg->Control<QTreeWidget>("TvSettings");
    auto* pages = dlg->Control<QTabWidget>("PgSettings");
    const std::vector<std::pair<std::string, int>> nodes = {
        {"Interface", 1}, {"Programs", 2},    {"Folders", 2},     {"Files", 2},   {"Graphic", 2},
        {"Surfaces", 2},  {"Fields", 2},      {"Wavelengths", 2}, {"Analysis", 1}};
    std::vector<std::pair<std::string, int>> shown;
    // The iterator visits a parent before its children, in the order they appear. The number of
    // nodes seen so far, less one, is therefore the page index expected for the current node.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* node = *it;
        tree->setCurrentItem(node);
        const std::string text = node->text(0).toStdString();
        shown.emplace_back(text, node->parent() ? 2 : 1);
        SCOPED_TRACE(text);
        // Ties three names together: the node text, the tab text and the page's object name, which
        // is the node text after "Ts". Renaming one means renaming the others.
        EXPECT_EQ(pages->currentWidget()->objectName().toStdString(), "Ts" + text);
        EXPECT_EQ(pages->tabText(pages->currentIndex()).toStdString(), text);
        EXPECT_EQ(pages->currentIndex(), static_cast<int>(shown.size()) - 1);
        EXPECT_EQ(dlg->Control<QLabel>("PnTitle")->text().toStdString(), " " + text);
        EXPECT_FALSE(dlg->Control<QLabel>("Img")->pixmap().isNull());
    }
    EXPECT_EQ(shown, nodes);
    EXPECT_EQ(pages->count(), 9);
    // The two colour pages hold their own lists.
    EXPECT_NE(pages->widget(6)->findChild<QGroupBox*>("GbFLD"), nullptr);
    EXPECT_NE(pages->widget(7)->findChild<QGroupBox*>("GbWL"), nullptr);
}

TEST_F(ConfigDlgTest, LoadAndRestoreShowTheirSettingsAndSaveAsksBeforeOverwriting)
{
    const std::string other = GetProgramFolder() + "other.ini";
    // Only two keys are given, so the file also serves as a short text to compare with after the
    // refused save.
    WriteFileText(other, "[Configuration]\r\nShowDlg=-1\r\nMWBkColor=clRed\r\n");
    auto dlg = Open();
    TestUi().FileNames = {other};
    Click(*dlg, "BtLoad");
    EXPECT_EQ(TestUi().FileDialogs.back().Title, "Open Configuration");
    EXPECT_EQ(TestUi().FileDialogs.back().Filter, "VIRON Configuration File *.ini|*.ini");
    // Loading shows its colour in the combo and in the work record at once, without OK.
    EXPECT_EQ(dlg->Control<TColorCombo>("ComboMainWinBkgr")->CurrentColor(), 0x0000FFu);
    EXPECT_EQ(Rec().MWBkColor, 0x0000FFu);
    Click(*dlg, "BtRestore");
    EXPECT_EQ(dlg->Control<TColorCombo>("ComboMainWinBkgr")->CurrentColor(), 0x00FFE9D2u);

    dlg->Control<QCheckBox>("CbModifyDlg")->click();
    TestUi().FileNames = {other, other};
    // Both saves name an existing file: the first question is answered with No, the second with
    // Yes.
    TestUi().MessageResults = {mrNo, mrYes};
    Click(*dlg, "BtSave");
    EXPECT_EQ(TestUi().FileDialogs.back().Title, "Save Configuration as...");
    EXPECT_EQ(TestUi().FileDialogs.back().FileName, "VIRON.INI");
    // After No the check box is still only a change in the window: neither Cfg nor the file has
    // taken it. After Yes both have, and the restored background replaces the clRed that the file
    // held.
    EXPECT_FALSE(Cfg.ShowModifyDlg);
    EXPECT_EQ(ReadFileText(other), "[Configuration]\r\nShowDlg=-1\r\nMWBkColor=clRed\r\n");
    Click(*dlg, "BtSave");
    EXPECT_TRUE(Cfg.ShowModifyDlg);
    EXPECT_NE(ReadFileText(other).find("\r\nShowModifyDlg=-1\r\n"), std::string::npos);
    EXPECT_NE(ReadFileText(other).find("\r\nMWBkColor=$00FFE9D2\r\n"), std::string::npos);
}

// The graphic page: the record follows the buttons, the preview follows the record.
TEST_F(ConfigDlgTest, PlotBackgroundButtonAlsoSetsTheTextWindowSet)
{
    auto dlg = Open();
    TestUi().Colors = {0x00332211};
    Click(*dlg, "BtPlotWinBkgr");
    EXPECT_EQ(Rec().PWBkColor, 0x00332211u);
    EXPECT_EQ(Rec().TWBkColor, 0x00332211u);
    // A value is planted in the record to show that it is not what gets stored: all three text
    // window colours are derived from the plot background when the controls are read back.
    Rec().TWBkColor = 0x00999999;
    dlg->ControlsToSettings();
    for (uint32_t c : {Cfg.TWBkColor, Cfg.TDWBkColor, Cfg.LWBkColor}) EXPECT_EQ(c, 0x00332211u);
}

TEST_F(ConfigDlgTest, BorderButtonsStartFromTheRecord)
{
    auto dlg = Open();
    // Choosing from the list changes the combo but not the record, so the two now differ and the
    // preset tells which of them the button reads.
    dlg->Control<TColorCombo>("ComboCurveWinBorder")->Select(0x00ABCDEF);  // chosen from the list
    // An empty answer cancels the colour dialog, which leaves its preset as the only thing to look
    // at.
    TestUi().Colors = {std::nullopt};
    Click(*dlg, "BtCurveWinBorder");
    EXPECT_EQ(TestUi().ColorPresets.back(), Rec().CWFrColor);
    TestUi().Colors = {std::nullopt};
    Click(*dlg, "BtCurveWinBkgr");
    EXPECT_EQ(TestUi().ColorPresets.back(), Rec().CWBkColor);  // the combo's colour, the same here
}

TEST_F(ConfigDlgTest, LabelColourButtonsTakeOnlyTheColourAndPutTheRecordBack)
{
    auto dlg = Open();
    dlg->Control<TColorCombo>("ComboRulerColor")->Select(0x00ABCDEF);  // not through its button
    TestUi().FontColors = {0x00112233};
    Click(*dlg, "BtDesignerFont");
    EXPECT_EQ(TestUi().FontColorPresets.back(), Cfg.DesignerFontColor);
    EXPECT_EQ(Rec().DesignerFontColor, 0x00112233u);
    // After its dialog the label button shows the record in the controls again, so a colour that
    // was only in the combo is lost.
    EXPECT_EQ(dlg->Control<TColorCombo>("ComboRulerColor")->CurrentColor(), Rec().RulerColor);
    TestUi().FontColors = {0x00445566};
    Click(*dlg, "BtRptFont");
    EXPECT_EQ(Rec().RWFtColor, 0x00445566u);
    dlg->ControlsToSettings();
    EXPECT_EQ(Cfg.DesignerFontColor, 0x00112233u);
    EXPECT_EQ(Cfg.RWFtColor, 0x00445566u);
}

TEST_F(ConfigDlgTest, UncheckingTheWindowTitleTakesItOffThePreview)
{
    auto dlg = Open();
    // The picture is taken before the click so that it can be compared with the redrawn one; a
    // check for a picture alone would not notice an unchanged preview.
    const QImage with = dlg->Control<QLabel>("CPMainWinPanel")->pixmap().toImage();
    dlg->Control<QCheckBox>("CbWinTitle")->click();
    EXPECT_EQ(Rec().ShowWinTitle, 0);
    for (const char* panel : {"TFMainWinPanel", "DPMainWinPanel", "CPMainWinPanel"})
        EXPECT_FALSE(dlg->Control<QLabel>(panel)->pixmap().isNull()) << panel;
    EXPECT_NE(dlg->Control<QLabel>("CPMainWinPanel")->pixmap().toImage(), with);
    dlg->ControlsToSettings();
    EXPECT_FALSE(Cfg.ShowWinTitle);
}

TEST_F(ConfigDlgTest, TemplatesAreSavedListedLoadedAndDeleted)
{
    auto dlg = Open();
    auto* list = dlg->Control<QListWidget>("ListBoxTmpl");
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(dlg->Control<QPushButton>("BtLoadTmpl")->isEnabled());
    EXPECT_FALSE(dlg->Control<QPushButton>("BtDelTmpl")->isEnabled());

    // Written straight into the record, past the combo, so the saved file shows that a template is
    // made from the record.
    Rec().RulerColor = 0x00010203;
    TestUi().FileNames = {Cfg.ConfigPath + "Look.tpl"};
    Click(*dlg, "BtSaveTmpl");
    EXPECT_EQ(TestUi().FileDialogs.back().Filter, "Environment Template *.tpl| *.tpl");
    EXPECT_EQ(TestUi().FileDialogs.back().InitialDir, Cfg.ConfigPath);
    EXPECT_EQ(TestUi().FileDialogs.back().DefaultExt, "tpl");
    EXPECT_EQ(dlg->windowTitle(), "Save Look.tpl");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "LOOK");
    EXPECT_TRUE(dlg->Control<QPushButton>("BtLoadTmpl")->isEnabled());

    // Cleared so that the colour can only come back from the template file.
    Rec().RulerColor = 0;
    // The button is enabled as soon as the list has an entry, selected or not, so the handler has
    // to deal with a missing selection itself.
    Click(*dlg, "BtLoadTmpl");  // nothing selected
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox Error [ Error] Select template!");
    list->setCurrentRow(0);
    Click(*dlg, "BtLoadTmpl");
    EXPECT_EQ(Rec().RulerColor, 0x00010203u);
    EXPECT_EQ(dlg->Control<TColorCombo>("ComboRulerColor")->CurrentColor(), 0x00010203u);

    // A name the save dialog gives outside the folder is refused.
    TestUi().FileNames = {GetProgramFolder() + "Elsewhere.tpl"};
    Click(*dlg, "BtSaveTmpl");
    EXPECT_NE(TestUi().Calls.back().find("is no template name"), std::string::npos);
    EXPECT_FALSE(fs::exists(GetProgramFolder() + "Elsewhere.tpl"));

    list->setCurrentRow(0);
    Click(*dlg, "BtDelTmpl");
    EXPECT_EQ(list->count(), 0);
    // The list shows LOOK, but the file on disk is Look.tpl; deleting has to find it in spite of
    // the different case.
    EXPECT_FALSE(fs::exists(Cfg.ConfigPath + "Look.tpl"));
    EXPECT_FALSE(dlg->Control<QPushButton>("BtDelTmpl")->isEnabled());
}

// ---------------------------------------------------------------------------
// Screenshots of every page and of the three preview sheets.

TEST_F(ConfigDlgTest, ScreenshotsOfEveryPage)
{
    // Without this variable the test is skipped, so an ordinary run needs no screen and writes no
    // pictures.
    const char* folder = std::getenv("VIRON_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VIRON_SCREENSHOTS names no folder";
    Cfg.ZEMAXPath = "/opt/zemax/zemax";
    Cfg.BkgrPath = GetProgramFolder() + "Images/Background.jpg";
    // Two small templates and the paths above give the pages something to show instead of empty
    // lists and edits.
    WriteFileText(Cfg.ConfigPath + "Dark.tpl", "[Template]\r\nShowWinTitle=-1\r\n");
    WriteFileText(Cfg.ConfigPath + "Print.tpl", "[Template]\r\n");
    auto dlg = Open();
    dlg->show();
    // Let a window manager map and frame the window before the first picture.
    QElapsedTimer mapped;
    mapped.start();
    while (mapped.elapsed() < 500) QApplication::processEvents();
    // The window with its frame when a window manager draws one.
    const auto shoot = [&](const std::string& name) {
        QApplication::processEvents();
        // Two pixels are added on each side of the frame, so a frame of 100 by 50 at (10, 10) is
        // taken as 104 by 54 from (8, 8).
        const QRect area = dlg->frameGeometry().adjusted(-2, -2, 2, 2);
        QPixmap shot = dlg->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        // Some platforms do not let a program read the screen. The window then draws itself, which
        // gives its contents without the frame.
        if (shot.isNull()) shot = dlg->grab();
        EXPECT_TRUE(shot.save(QString(folder) + "/" + QString::fromStdString(name) + ".png"));
    };
    for (const char* node : {"Interface", "Programs", "Folders", "Files", "Graphic", "Surfaces", "Fields",
                             "Wavelengths", "Analysis"}) {
        Select(*dlg, node);
        shoot(std::string("config-") + node);
    }
    Select(*dlg, "Graphic");
    auto* graph = dlg->Control<TRowTabs>("PgGraph");
    auto* windows = dlg->Control<TRowTabs>("PgWindows");
    // The names go by tab position and serve only as file names. The loop runs to the number of
    // tabs, so this array must have at least as many entries.
    const char* subPages[] = {"Template", "Backgrounds", "Labels", "Tools", "Fonts"};
    for (int i = 0; i < graph->Count(); ++i) {
        graph->SetCurrentIndex(i);
        // The window tabs change along with the graphic pages, 0, 1, 2, 0, 1 for five pages, so
        // that each of the three previews gets into a picture.
        windows->SetCurrentIndex(i % 3);
        shoot(std::string("config-graphic-") + subPages[i]);
    }
    // The dialogs the window opens: colours to interpolate, a text colour.
    TFrmInterpolateColorsDlg colors(dlg.get());
    colors.show();
    QApplication::processEvents();
    EXPECT_TRUE(colors.grab().save(QString(folder) + "/interpolate-colors.png"));
    colors.hide();
    // Started before the font dialog opens, because that call blocks until the dialog is closed.
    // The timer fires inside the dialog's own event loop, takes the picture and closes it; without
    // that the test would wait for a user.
    QTimer::singleShot(500, [folder] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_TRUE(modal->grab().save(QString(folder) + "/font-dialog.png"));
        modal->close();
    });
    TFontDef font;
    font.Color = 0x0000FF;
    QtUiServices().FontDialog(font);

    // The preview sheets at the size of a plot picture.
    TDsgDataObj design;
    MakePreviewDesign(design);
    const char* sheets[] = {"through-focus", "detail-plot", "curve-plot"};
    for (int i = 0; i < 3; ++i) {
        QImage picture(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
        // The canvas paints into the picture, so the picture is declared first and outlives it.
        // The sheet names follow the values of TPreviewSheet from 0 to 2.
        RasterCanvas canvas(picture);
        DrawConfigPreview(canvas, static_cast<TPreviewSheet>(i), Rec(), design);
        EXPECT_TRUE(picture.save(QString(folder) + "/preview-" + sheets[i] + ".png"));
    }
}

}  // namespace
