/*
 * Checks that TranslateForm replaces references such as "@10:Sample" by the text stored under that
 * id, for many kinds of Qt component. TSampleForm builds a dialog with good references, plain
 * texts and missing ids, and the fixture supplies the string table they are looked up in.
 * FormComponents is tested for which objects the walk covers and in what order, as error messages
 * quote a component's position in it. The last test covers TextToKeySequence, which turns shortcut
 * names into Qt key sequences.
 */
#include "app/forms/ui/TranslateForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include "app/forms/ui/ShortCutKeys.h"
#include "base/Exceptions.h"
#include "support/ScriptedUiServices.h"
#include "support/StringTables.h"

namespace {

// Texts by id. An "@" inside a text divides the caption from a shortcut: 22 gives "&Save" and
// Ctrl+S. Id 24 holds a marker that must come out as an empty text, and 29 has a shortcut part
// without a key. Id 999 must stay out of this map, because the sample form uses it as the missing
// one.
const std::map<int, std::string> FormTexts = {
    {10, "Sample Window"}, {11, "&Label"},    {12, "&Button"},       {13, "Check"},
    {14, "Group"},         {15, "Edit text"}, {16, "Item one"},      {17, "Item two"},
    {18, "Tab one"},       {19, "Column A"},  {20, "Node"},          {21, "Line one"},
    {22, "&Save@Ctrl+S"},  {23, "Hint text"}, {24, "#emptystring#"}, {25, "Delete@Ctrl+Del"},
    {26, "Toolbar name"},  {27, "&File"},     {28, "Row one"},       {29, "Bad@Ctrl+"},
};

// Passes the form as the last constructor argument, where these Qt widgets take their parent, so
// the form owns the new widget. The object name is what error messages show.
template <class W, class... Args>
W* Add(QWidget* form, const char* name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., form);
    w->setObjectName(name);
    return w;
}

// The menu is made the parent as well, because addAction alone shows an action without owning it.
// Taking a QWidget lets the same helper serve menus and toolbars.
QAction* AddAction(QWidget* menu, const char* name, const char* text)
{
    auto* a = new QAction(text, menu);
    a->setObjectName(name);
    menu->addAction(a);
    return a;
}

// A form with one component of each kind, holding references, texts that are
// none, and references whose id has no text.
struct TSampleForm {
    // The order of creation matters: the component test expects Label to come before Button.
    TSampleForm()
    {
        Form.setObjectName("FrmSample");
        Form.setWindowTitle("@10:Sample");
        Form.setToolTip("@23:Hint");
        Form.setStatusTip("@23:Hint");
        Label = Add<QLabel>(&Form, "LbLabel", "@11:Label");
        // A reference may stand without the ":" and the fallback text.
        Label->setToolTip("@23");
        ShortCutLabel = Add<QLabel>(&Form, "LbSave", "@22:Save");
        MissingLabel = Add<QLabel>(&Form, "LbMissing", "@999:Missing");
        EmptyLabel = Add<QLabel>(&Form, "LbEmpty", "@24:Not empty");
        PlainLabel = Add<QLabel>(&Form, "LbPlain", "Plain text");
        Button = Add<QPushButton>(&Form, "BtButton", "@12:Button");
        Check = Add<QCheckBox>(&Form, "CbCheck", "@13:Check");
        Group = Add<QGroupBox>(&Form, "GbGroup", "@14:Group");
        Edit = Add<QLineEdit>(&Form, "EdEdit", "@15:Edit");
        Combo = Add<QComboBox>(&Form, "ComboItems");
        Combo->addItems({"@16:One", "@17:Two", "Literal"});
        List = Add<QListWidget>(&Form, "LbxList");
        List->addItems({"@16:One", "@999:Left"});
        Tabs = Add<QTabWidget>(&Form, "PgTabs");
        Tabs->addTab(new QWidget, "@18:Tab");
        // The page widgets carry no texts; the captions belong to the tab widget, so they have to
        // be set through it.
        Tabs->addTab(new QWidget, "@999:Tab");
        Tree = Add<QTreeWidget>(&Form, "TvTree");
        Tree->setHeaderLabels({"@19:Column", "B"});
        auto* node = new QTreeWidgetItem(Tree, QStringList{"@20:Node", "@21"});
        // A child node, so that a walk over the top-level items alone would be noticed.
        new QTreeWidgetItem(node, QStringList{"@20:Child"});
        Table = Add<QTableWidget>(&Form, "GrTable", 2, 2);
        Table->setHorizontalHeaderLabels({"@19:A", "B"});
        // Just one label for two rows: the second row has no header item, and translation has to
        // cope with that.
        Table->setVerticalHeaderLabels({"@28:Row"});
        // Looks like a valid reference on purpose: it must survive untouched.
        Table->setItem(0, 0, new QTableWidgetItem("@16:Cell"));
        Model = new QStandardItemModel(1, 2, &Form);
        // A plain table view has no header items of its own, so its captions have to be changed in
        // the model.
        Model->setHorizontalHeaderLabels({"X", "@19:A"});
        View = Add<QTableView>(&Form, "GrView");
        View->setModel(Model);
        // One line of each sort: a reference, plain text, a missing id and the id with the empty
        // text. Each line is judged by itself.
        Memo = Add<QPlainTextEdit>(&Form, "MemoLines", "@21:Line\nplain\n@999:Missing\n@24");
        Rich = Add<QTextEdit>(&Form, "RichLines");
        // The bold tag lets the test see whether replacing the text loses its character format.
        Rich->setHtml("<p><b>@21:Line</b></p><p>kept</p>");
        auto* bar = Add<QMenuBar>(&Form, "MainMenu");
        Menu = bar->addMenu("@27:File");
        Menu->setObjectName("MiFileMenu");
        MiSave = AddAction(Menu, "MiSave", "@22:Save");
        MiSave->setStatusTip("@23:Hint");
        MiDelete = AddAction(Menu, "MiDelete", "@25:Delete");
        MiKeep = AddAction(Menu, "MiKeep", "@12:Button");
        // Text 12 has no shortcut part, so this F5 must remain.
        MiKeep->setShortcut(QKeySequence(Qt::Key_F5));
        MiBad = AddAction(Menu, "MiBad", "@29:Bad");
        // Text 29 has an "@" but no usable key after it, so F6 must remain even though the caption
        // changes.
        MiBad->setShortcut(QKeySequence(Qt::Key_F6));
        Toolbar = Add<QToolBar>(&Form, "ToolbarFile", "@26:Toolbar");
        // The caption is no reference but the tool tip is, so the two have to be handled
        // independently.
        TbSave = AddAction(Toolbar, "TbSave", "Save");
        TbSave->setToolTip("@23:Hint");
        // A child of the form in Qt's object tree, yet a window of its own, so the walk must stop
        // at it.
        Owned = new QDialog(&Form);
        Owned->setObjectName("FrmOwned");
        Owned->setWindowTitle("@10:Owned");
    }
    // Held by value and the root of all the pointers below, which are its children or deeper
    // descendants; destroying it frees them, so there is no destructor.
    QDialog Form;
    QLabel *Label, *ShortCutLabel, *MissingLabel, *EmptyLabel, *PlainLabel;
    QPushButton* Button;
    QCheckBox* Check;
    QGroupBox* Group;
    QLineEdit* Edit;
    QComboBox* Combo;
    QListWidget* List;
    QTabWidget* Tabs;
    QTreeWidget* Tree;
    QTableWidget* Table;
    QStandardItemModel* Model;
    QTableView* View;
    QPlainTextEdit* Memo;
    QTextEdit* Rich;
    QMenu* Menu;
    QAction *MiSave, *MiDelete, *MiKeep, *MiBad, *TbSave;
    QToolBar* Toolbar;
    QDialog* Owned;
};

class TranslateFormTest : public ::testing::Test {
protected:
    // A member, so the table is in place before the test body runs and stays until the test object
    // is destroyed.
    TStringTableScope table_{BuildStringTable(FormTexts)};
};

TEST_F(TranslateFormTest, EveryKindOfComponentGetsItsTexts)
{
    TSampleForm s;
    TranslateForm(&s.Form, true);

    EXPECT_EQ(s.Form.windowTitle(), "Sample Window");
    EXPECT_EQ(s.Form.toolTip(), "Hint text");
    EXPECT_EQ(s.Form.statusTip(), "Hint text");
    EXPECT_EQ(s.Label->text(), "&Label");
    EXPECT_EQ(s.Label->toolTip(), "Hint text");
    EXPECT_EQ(s.ShortCutLabel->text(), "&Save") << "a label takes the caption only";
    EXPECT_EQ(s.MissingLabel->text(), "@999:Missing") << "a missing id leaves the reference on screen";
    // The marker "#emptystring#" must not reach the screen; it differs from a missing id, which
    // leaves the reference standing.
    EXPECT_EQ(s.EmptyLabel->text(), "");
    EXPECT_EQ(s.PlainLabel->text(), "Plain text");
    EXPECT_EQ(s.Button->text(), "&Button");
    EXPECT_EQ(s.Check->text(), "Check");
    EXPECT_EQ(s.Group->title(), "Group");
    EXPECT_EQ(s.Edit->text(), "Edit text");
    EXPECT_EQ(s.Combo->itemText(0), "Item one");
    EXPECT_EQ(s.Combo->itemText(1), "Item two");
    EXPECT_EQ(s.Combo->itemText(2), "Literal");
    EXPECT_EQ(s.List->item(0)->text(), "Item one");
    EXPECT_EQ(s.List->item(1)->text(), "@999:Left");
    EXPECT_EQ(s.Tabs->tabText(0), "Tab one");
    EXPECT_EQ(s.Tabs->tabText(1), "@999:Tab");
    EXPECT_EQ(s.Tree->headerItem()->text(0), "Column A");
    EXPECT_EQ(s.Tree->headerItem()->text(1), "B");
    EXPECT_EQ(s.Tree->topLevelItem(0)->text(0), "Node");
    EXPECT_EQ(s.Tree->topLevelItem(0)->text(1), "Line one");
    EXPECT_EQ(s.Tree->topLevelItem(0)->child(0)->text(0), "Node");
    EXPECT_EQ(s.Table->horizontalHeaderItem(0)->text(), "Column A");
    EXPECT_EQ(s.Table->verticalHeaderItem(0)->text(), "Row one");
    EXPECT_EQ(s.Table->item(0, 0)->text(), "@16:Cell") << "grid cells are data, not captions";
    EXPECT_EQ(s.Model->headerData(0, Qt::Horizontal).toString(), "X");
    EXPECT_EQ(s.Model->headerData(1, Qt::Horizontal).toString(), "Column A");
    // The last line became empty but was not removed, so the text still ends with the break before
    // it.
    EXPECT_EQ(s.Memo->toPlainText(), "Line one\nplain\n@999:Missing\n");
    EXPECT_EQ(s.Rich->toPlainText(), "Line one\nkept");
    EXPECT_TRUE(s.Rich->document()->firstBlock().begin().fragment().charFormat().font().bold())
        << "a translated line keeps its format";
    EXPECT_EQ(s.Menu->title(), "&File");
    EXPECT_EQ(s.MiSave->text(), "&Save");
    EXPECT_EQ(s.MiSave->shortcut(), QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_S)));
    EXPECT_EQ(s.MiSave->statusTip(), "Hint text");
    // Qt derives this tip from the caption and drops the ampersand, so it follows the new text
    // without being set.
    EXPECT_EQ(s.MiSave->toolTip(), "Save") << "an action without a tool tip of its own shows its new text";
    EXPECT_EQ(s.MiDelete->text(), "Delete");
    EXPECT_EQ(s.MiDelete->shortcut(), QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Delete)));
    EXPECT_EQ(s.MiKeep->shortcut(), QKeySequence(Qt::Key_F5)) << "a text without a shortcut keeps the item's";
    EXPECT_EQ(s.MiBad->text(), "Bad");
    EXPECT_EQ(s.MiBad->shortcut(), QKeySequence(Qt::Key_F6)) << "no valid shortcut after the \"@\"";
    EXPECT_EQ(s.Toolbar->windowTitle(), "Toolbar name");
    EXPECT_EQ(s.TbSave->toolTip(), "Hint text");
    EXPECT_EQ(s.Owned->windowTitle(), "@10:Owned") << "a form the form owns is a form of its own";
    // Missing ids and a bad shortcut are no errors: no message may appear.
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(TranslateFormTest, WithoutRecurseOnlyTheFormItself)
{
    TSampleForm s;
    // Without recursion the form's own title and hints change, while its label and menu item keep
    // their references.
    TranslateForm(&s.Form, false);
    EXPECT_EQ(s.Form.windowTitle(), "Sample Window");
    EXPECT_EQ(s.Form.toolTip(), "Hint text");
    EXPECT_EQ(s.Label->text(), "@11:Label");
    EXPECT_EQ(s.MiSave->text(), "@22:Save");
}

TEST_F(TranslateFormTest, TheComponentsAreTheFormsTreeWithoutItsOwnedForms)
{
    TSampleForm s;
    const QList<QObject*> components = FormComponents(&s.Form);
    EXPECT_LT(components.indexOf(s.Label), components.indexOf(s.Button)) << "in creation order";
    EXPECT_TRUE(components.contains(s.Menu)) << "a pop-up menu belongs to its form";
    EXPECT_TRUE(components.contains(s.MiSave));
    // The tab widget creates its tab bar internally, so the list comes from Qt's object tree and
    // not just from what the form's code made.
    EXPECT_TRUE(components.contains(s.Tabs->tabBar()));
    EXPECT_FALSE(components.contains(s.Owned));
    EXPECT_FALSE(components.contains(&s.Form));
}

// A grid whose column captions cannot be read while Armed.
class TFailingModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    // Off during setup, because a table view may ask for headers as soon as it gets the model.
    bool Armed = false;
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (Armed) throw Exception("no header");
        return QStandardItemModel::headerData(section, o, role);
    }
};

TEST_F(TranslateFormTest, AComponentThatRaisesIsReportedAndTheWalkGoesOn)
{
    TSampleForm s;
    auto* model = new TFailingModel(1, 1, &s.Form);
    auto* grid = Add<QTableView>(&s.Form, "GrFailing");
    grid->setModel(model);
    QLabel* after = Add<QLabel>(&s.Form, "LbAfter", "@11:After");
    // Taken from the same walk before the failure is armed, so the expected message follows the
    // form if components are added to it.
    const int index = static_cast<int>(FormComponents(&s.Form).indexOf(grid));

    model->Armed = true;
    TranslateForm(&s.Form, true);
    // Disarmed at once, since Qt itself may ask for headers later and is not built to have
    // exceptions pass through it.
    model->Armed = false;

    // The class named is that of the form, QDialog, not of the failing grid; the grid is
    // identified by its index and object name. Comparing the full list also proves that one
    // failure gives one message.
    const std::vector<std::string> expected = {"MessageBox Plain [] Failed to set text for QDialog." +
                                               std::to_string(index) + " : GrFailing"};
    EXPECT_EQ(TestUi().Calls, expected);
    EXPECT_EQ(after->text(), "&Label") << "the components after it are translated";
    EXPECT_EQ(s.Label->text(), "&Label");
}

TEST(ShortCutKeysTest, FrameworkShortcutsAsKeySequences)
{
    // Modifiers alone and in pairs, then named keys. "Enter" must give Key_Return, not the
    // keypad's Key_Enter. The last two rows give an empty sequence: no text at all, and
    // "Ctrl+Delete", because the accepted name of that key is "Del".
    const struct {
        const char* Text;
        QKeySequence Keys;
    } cases[] = {
        {"Ctrl+Del", QKeyCombination(Qt::ControlModifier, Qt::Key_Delete)},
        {"Shift+Ins", QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)},
        {"Alt+F3", QKeyCombination(Qt::AltModifier, Qt::Key_F3)},
        {"Ctrl+S", QKeyCombination(Qt::ControlModifier, Qt::Key_S)},
        {"Alt+X", QKeyCombination(Qt::AltModifier, Qt::Key_X)},
        {"Shift+Ctrl+F1", QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_F1)},
        {"Shift+Alt+F1", QKeyCombination(Qt::ShiftModifier | Qt::AltModifier, Qt::Key_F1)},
        {"Ctrl+7", QKeyCombination(Qt::ControlModifier, Qt::Key_7)},
        {"F24", QKeyCombination(Qt::Key_F24)},
        {"Esc", QKeyCombination(Qt::Key_Escape)},
        {"Enter", QKeyCombination(Qt::Key_Return)},
        {"BkSp", QKeyCombination(Qt::Key_Backspace)},
        {"Tab", QKeyCombination(Qt::Key_Tab)},
        {"Space", QKeyCombination(Qt::Key_Space)},
        {"PgUp", QKeyCombination(Qt::Key_PageUp)},
        {"Ctrl+PgDn", QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown)},
        {"End", QKeyCombination(Qt::Key_End)},
        {"Home", QKeyCombination(Qt::Key_Home)},
        {"Left", QKeyCombination(Qt::Key_Left)},
        {"Up", QKeyCombination(Qt::Key_Up)},
        {"Right", QKeyCombination(Qt::Key_Right)},
        {"Down", QKeyCombination(Qt::Key_Down)},
        {"", QKeySequence()},
        {"Ctrl+Delete", QKeySequence()},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToKeySequence(c.Text), c.Keys) << c.Text;
}

}  // namespace
