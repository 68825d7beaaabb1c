// The fields, wavelengths, general and notes dialogs and the design wizard
// run from the main window as a user runs them: menu items, buttons, typed
// cells and keys, every dialog answered through the scripted UiServices.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>

#include "app/DataModule.h"
#include "app/MainCaption.h"
#include "app/controls/ui/ColorCombo.h"
#include "app/controls/ui/NumEdit.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/DsgWizard.h"
#include "app/editors/ui/FieldsAutoDlg.h"
#include "app/editors/ui/FieldsDlg.h"
#include "app/editors/ui/GeneralDlg.h"
#include "app/forms/ui/InterpolateColorsDlg.h"
#include "app/editors/ui/NotesDlg.h"
#include "app/editors/ui/Surfaces.h"
#include "app/editors/ui/WLAutoDlg.h"
#include "app/editors/ui/WLListDlg.h"
#include "app/editors/ui/WavelengthsDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "base/SpectrumLib.h"
#include "core/CoreGlobals.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "support/ModalStandIn.h"

using namespace editorfixture;

namespace {

// Keys typed into a widget one by one, as a user types them.
void Type(QWidget* widget, const QString& text)
{
    widget->setFocus();
    // The key code is 0 and the character travels as the event's text, which is what text boxes
    // insert. sendEvent delivers at once, so the widget's text can be checked as soon as this
    // returns.
    for (QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &key);
    }
}

void Press(QWidget* widget, int key)
{
    // This event carries no text, so it suits command keys such as F10, Esc and Return, not
    // characters.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// A text typed into a cell of a grid: the cell's editor opens, takes the
// keys, and is left open (OK must store it).
void TypeIntoCell(TxpGrid& grid, int record, int column, const QString& text)
{
    QTableView* t = grid.Table();
    // The record number is turned into a table row first; the column number is used as it is.
    const QModelIndex at = t->model()->index(grid.View().RowOfRecord(record), column);
    t->setFocus();
    t->setCurrentIndex(at);
    t->edit(at);
    QApplication::processEvents();
    QWidget* editor = t->indexWidget(at);
    // A failed ASSERT leaves only this function. The calling test goes on, with the cell
    // untouched.
    ASSERT_NE(editor, nullptr);
    // The text box may be the editor itself, the widget the editor passes its focus to, or the
    // line edit inside a combo box. The combo is looked at last and overrides the first finding.
    auto* line = qobject_cast<QLineEdit*>(editor->focusProxy() ? editor->focusProxy() : editor);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) line = combo->lineEdit();
    ASSERT_NE(line, nullptr);
    // With everything selected the first key replaces the old text; otherwise the new text would
    // be mixed into it.
    line->selectAll();
    Type(line, text);
}

// The column comes before the record here, while TypeIntoCell takes the record first. Both are
// plain ints, so a swap compiles without complaint.
std::string Cell(const TxpGrid& grid, int column, int record)
{
    return GridValueText(grid.ReadCellValue(column, record));
}

class DesignDialogsFlow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // A copy of the example is opened, so the tests can change the design and its file without
        // touching the original.
        main_->OpenDesign(CopyExample("CookeTriplet.dsg"));
        QApplication::processEvents();
        // Events queued by the opening have run by now. Clearing the flag and the recorded calls
        // afterwards makes later checks speak only of what the test itself did.
        Globals.DesignModified = false;
        TestUi().Calls.clear();
    }

    // Finds a menu item by its object name and gives null when there is none.
    QAction* Item(const char* name) { return main_->findChild<QAction*>(name); }
    TFrmSurfaces* SurfaceEditor() { return FindFormByClass<TFrmSurfaces>(); }
    std::vector<double> FieldYs()
    {
        std::vector<double> ys;
        // Only the Y values are collected; changes to X need a check of their own.
        for (int i = 0; i < Design().Fields.Count(); ++i) ys.push_back(Design().Fields.GetItem(i)->YField);
        return ys;
    }
};

TEST_F(DesignDialogsFlow, TheEditMenuOpensTheDialogs)
{
    const struct {
        const char* Name;
        const char* Caption;
        const char* Shortcut;
    } items[] = {{"MiDsgWizard", "Design &Wizard...", "Alt+F4"},
                 {"MiGeneral", "&General...", "Alt+G"},
                 {"MiFields", "&Fields...", "Alt+L"},
                 {"MiWavelengths", "&Wavelengths...", "Alt+W"}};
    // No handler is registered in this test, so running a dialog only leaves its name in the
    // recorded calls, in the order of the items.
    for (const auto& i : items) {
        ASSERT_NE(Item(i.Name), nullptr) << i.Name;
        EXPECT_EQ(Item(i.Name)->text(), i.Caption);
        EXPECT_EQ(Item(i.Name)->shortcut(), QKeySequence(i.Shortcut));
        Item(i.Name)->trigger();
    }
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"RunModal FrmDsgWizardDlg", "RunModal FrmGeneralDlg",
                                                         "RunModal FrmFieldsDlg", "RunModal FrmWavelengthsDlg"}));
    // The start runs the wizard through the same command.
    TestUi().Calls.clear();
    main_->RunDesignWizard();
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"RunModal FrmDsgWizardDlg"});
}

TEST_F(DesignDialogsFlow, FieldsTypedIntoTheEditorReachTheDesignOnOk)
{
    // Closed first, so that its being visible at the end can only come from OK in the fields
    // dialog.
    SurfaceEditor()->close();
    // The handler has to be registered before the menu item is triggered: it runs in place of the
    // user while the dialog is up, and what it returns is the dialog's answer.
    On<TFrmFieldsDlg>([](TFrmFieldsDlg& dlg) {
        EXPECT_EQ(dlg.Grid()->View().LevelCaption, "Fields of Cooke Triplet 50 mm f/5");
        EXPECT_EQ(dlg.EdZo()->text(), "INFINITY");
        EXPECT_FALSE(dlg.EdZo()->isEnabled());
        EXPECT_EQ(dlg.Grid()->View().Column(fldYField).Caption, "Y-Field [deg]");
        // A field given as an angle goes with an object at infinity, so the location is locked. An
        // object height needs a finite distance, so the box opens, starting from 0.00.
        dlg.ComboFieldTypeChange(fieldObjectHeight);
        EXPECT_TRUE(dlg.EdZo()->isEnabled());
        EXPECT_EQ(dlg.EdZo()->text(), "0.00");
        EXPECT_EQ(dlg.Grid()->View().Column(fldYField).Caption, "Y-Field [mm]");
        // The dialog is put on screen so that the key sent below can really close it and isVisible
        // can tell.
        dlg.show();
        // Letters do not reach the object location; a comma is a point.
        dlg.EdZo()->clear();
        Type(dlg.EdZo(), "1x000,5");
        EXPECT_EQ(dlg.EdZo()->text(), "1000.5");
        // A cell typed and left open, then F10.
        TypeIntoCell(*dlg.Grid(), 2, fldYField, "12.5");
        // The key goes to the table while the cell's editor is still open, so OK has to store the
        // 12.5 before it closes the dialog.
        Press(dlg.Grid()->Table(), Qt::Key_F10);
        EXPECT_EQ(dlg.result(), mrOk);
        EXPECT_FALSE(dlg.isVisible());
        return mrOk;
    });
    Item("MiFields")->trigger();
    EXPECT_EQ(Design().FieldType, fieldObjectHeight);
    // The object location is kept as the thickness of surface 0, the distance from the object to
    // the next surface.
    EXPECT_EQ(Design().Surfaces.GetItem(0)->Thickness, 1000.5);
    EXPECT_EQ(FieldYs(), (std::vector<double>{0, 14, 12.5}));
    EXPECT_TRUE(Globals.DesignModified);
    EXPECT_TRUE(SurfaceEditor()->isVisible());
}

TEST_F(DesignDialogsFlow, CancellingTheFieldsEditorLeavesTheDesignAsItWas)
{
    const std::vector<double> ys = FieldYs();
    // This handler and the next wait for dialogs that are opened from inside the fields dialog, by
    // its button and its menu item.
    On<TFrmFieldsAutoDlg>([](TFrmFieldsAutoDlg& dlg) {
        EXPECT_EQ(dlg.Edit(3)->text(), "0.45");
        EXPECT_EQ(dlg.UnitLabel(0)->text(), "[deg]");
        EXPECT_EQ(dlg.EdFLDNumber()->value(), 3);
        EXPECT_TRUE(dlg.CbClearFields()->isChecked());
        dlg.EdFLDNumber()->setValue(6);
        return mrOk;
    });
    On<TFrmInterpolateColorsDlg>([](TFrmInterpolateColorsDlg& dlg) {
        EXPECT_EQ(dlg.ComboStartColor()->CurrentColor(), RGB(255, 0, 0));
        EXPECT_EQ(dlg.ComboEndColor()->CurrentColor(), RGB(255, 255, 0));
        return mrOk;
    });
    On<TFrmFieldsDlg>([](TFrmFieldsDlg& dlg) {
        dlg.findChild<QPushButton*>("BtAuto")->click();
        // The count is 6 and not 3 + 6 because the box for clearing the old fields was left
        // checked. The last field stays at 0.45 whatever the number.
        EXPECT_EQ(dlg.Grid()->RecordCount(), 6);
        EXPECT_EQ(Cell(*dlg.Grid(), fldYField, 5), "0.45");
        dlg.findChild<QAction*>("MiInterpolateColors")->trigger();
        EXPECT_EQ(dlg.Editor().Working.Fields.GetItem(0)->Color, RGB(255, 0, 0));
        dlg.findChild<QPushButton*>("BtAdd")->click();
        EXPECT_EQ(dlg.Grid()->RecordCount(), 7);
        dlg.ComboFieldTypeChange(fieldObjectHeight);
        // A cell left open at Cancel must not find its way into the design either.
        TypeIntoCell(*dlg.Grid(), 1, fldXField, "3");
        return mrCancel;
    });
    Item("MiFields")->trigger();
    // Generated rows, colours, field type and object location were all changed in the dialog's
    // working copy only, so the design shows none of them.
    EXPECT_EQ(FieldYs(), ys);
    EXPECT_EQ(Design().FieldType, fieldAngle);
    EXPECT_EQ(Design().Surfaces.GetItem(0)->Thickness, 0.0);
    EXPECT_EQ(Design().Fields.GetItem(0)->Color, 0xFF0000u);
    EXPECT_FALSE(Globals.DesignModified);
}

TEST_F(DesignDialogsFlow, AnOkTheTraceCannotTakeKeepsTheDialogOpen)
{
    // The triplet's semi-diameters follow its fields: an object close by at
    // a height no ray of the pupil passes fails them.
    TFrmFieldsDlg dlg(Design(), main_.get());
    // The dialog is made directly rather than run from the menu, so its start-up step has to be
    // called by hand before it is used.
    dlg.FormShow();
    dlg.show();
    dlg.ComboFieldTypeChange(fieldObjectHeight);
    dlg.EdZo()->clear();
    Type(dlg.EdZo(), "1");
    // The object lies 1 mm away and the field is 500 mm high, so a ray to the lens would have to
    // come down about 500 mm within 1 mm.
    TypeIntoCell(*dlg.Grid(), 2, fldYField, "500");
    // Cleared here so that the message checked below is the one OK brought up.
    TestUi().Calls.clear();
    Press(dlg.Grid()->Table(), Qt::Key_F10);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [VIRON] Invalid floating point operation"});
    // The new field type stays in the dialog: the design is not touched by an OK that failed.
    EXPECT_EQ(Design().FieldType, fieldAngle);
}

TEST_F(DesignDialogsFlow, TheEditorsKeys)
{
    // Esc asks "Ignore changes?" with the option on, and closes on Yes only.
    Cfg.ShowCloseQueryDlg = true;
    TFrmFieldsDlg dlg(Design(), main_.get());
    dlg.FormShow();
    dlg.show();
    // The question comes up while the key is being delivered, so its answer has to be waiting
    // beforehand. Nothing was edited here, and the question is asked all the same.
    TestUi().MessageResults = {mrNo};
    Press(dlg.EdZo(), Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNo [ Confirmation] Ignore changes?"});
    TestUi().MessageResults = {mrYes};
    Press(dlg.EdZo(), Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), mrCancel);

    // Enter moves from control to control; F10 is OK in the small dialogs too.
    TFrmWLAutoDlg autoDlg(TWavelengthsAutoSettings{3}, main_.get());
    autoDlg.show();
    autoDlg.EdFromWL()->setFocus();
    Press(autoDlg.EdFromWL(), Qt::Key_Return);
    // focusWidget is the dialog's own record of which child has the focus, so the check does not
    // depend on the dialog being the active window.
    EXPECT_EQ(autoDlg.focusWidget(), autoDlg.EdToWL());
    Press(autoDlg.EdToWL(), Qt::Key_F10);
    EXPECT_EQ(autoDlg.result(), mrOk);
}

TEST_F(DesignDialogsFlow, WavelengthsFromASetWithAnotherPrimary)
{
    const double efl = Design().EFL;
    On<TFrmWavelengthsDlg>([](TFrmWavelengthsDlg& dlg) {
        EXPECT_EQ(dlg.Grid()->View().LevelCaption, "Wavelengths of Cooke Triplet 50 mm f/5");
        EXPECT_EQ(dlg.ComboWLset()->currentIndex(), 4);
        // Choosing a set in the combo box changes no rows yet; the button loads it. Set 5 has five
        // lines with the third, record 2, as primary.
        dlg.ComboWLset()->setCurrentIndex(5);
        dlg.findChild<QPushButton*>("BtSelect")->click();
        EXPECT_EQ(dlg.Grid()->RecordCount(), 5);
        EXPECT_EQ(Cell(*dlg.Grid(), wlPrimary, 2), "True");
        // The Primary box of row 1, as a click sets it.
        QAbstractItemModel* m = dlg.Grid()->Table()->model();
        // Writing to the model stores the value without opening an editor. Row 0 becomes primary,
        // so record 2 has to lose its mark at once and PrimaryWL becomes 1.
        m->setData(m->index(0, wlPrimary), true, Qt::EditRole);
        EXPECT_EQ(Cell(*dlg.Grid(), wlPrimary, 2), "False");
        EXPECT_EQ(dlg.Editor().Working.PrimaryWL, 1);
        // A line chosen from the cell's list.
        TypeIntoCell(*dlg.Grid(), 4, wlValueMC, "0.70652 (r line)");
        // OK is answered with the cell of the last row still open, so its text has to be stored
        // first, and of it only the number 0.70652.
        return mrOk;
    });
    Item("MiWavelengths")->trigger();
    ASSERT_EQ(Design().Wavelengths.Count(), 5);
    EXPECT_EQ(Design().PrimaryWL, 1);
    EXPECT_EQ(Design().Wavelengths.GetItem(4)->Value, 0.70652);
    EXPECT_EQ(Design().Wavelengths.GetItem(0)->Primary, 1);
    // Indices and focal length at the new wavelengths, in the status bar too.
    EXPECT_NE(Design().EFL, efl);
    // The tolerance is relative: one part in a thousand million of the old focal length.
    EXPECT_NEAR(Design().EFL, ParaxialEfl(Design()), 1e-9 * efl);
    EXPECT_EQ(main_->StatusPanel(2)->text().toStdString(), "EFL:" + Design().GetEFLText());
    EXPECT_TRUE(Globals.DesignModified);
}

// The colour cell's "Custom..." runs the colour dialog over the shown
// dialog: Esc keeps the colour, a colour chosen is the wavelength's.
TEST_F(DesignDialogsFlow, ACustomColourOfAWavelength)
{
    // Read before the dialog runs and captured by value, as the colour that a cancelled choice has
    // to leave in the cell.
    const TColor before = Design().Wavelengths.GetItem(1)->Color;
    On<TFrmWavelengthsDlg>([before](TFrmWavelengthsDlg& dlg) {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        // The colour dialog is a real window opened over this one. The hook handles it as it
        // appears, and is taken away again below so that it does not act on later dialogs.
        TestUi().OnDialogShown = RunLikeAModalWindow;
        QTableView* t = dlg.Grid()->Table();
        // The empty answer stands for Esc, the second one for a chosen colour. Esc goes first,
        // while the cell still has its old colour.
        for (const std::optional<uint32_t> answer : {std::optional<uint32_t>{}, std::optional<uint32_t>{0x123456u}}) {
            const QModelIndex at = t->model()->index(1, wlColor);
            t->setFocus();
            t->setCurrentIndex(at);
            t->edit(at);
            // Choosing an entry may close the editor and destroy the combo box; a QPointer then
            // turns null instead of dangling.
            QPointer<QComboBox> combo = qobject_cast<QComboBox*>(t->indexWidget(at));
            EXPECT_TRUE(combo);
            // The fatal ASSERT macros need a function returning void, and this handler returns the
            // dialog's answer, so a missing editor is handled with a check and a cancel.
            if (!combo) return mrCancel;
            combo->setFocus();
            TestUi().Colors.push_back(answer);
            // "Custom..." is the last entry. Setting the index from code does not send activated,
            // which Qt keeps for a user's choice, so the signal is emitted by hand.
            combo->setCurrentIndex(combo->count() - 1);
            emit combo->activated(combo->count() - 1);
            QApplication::processEvents();
            // The cell holds colours as 64-bit integers, so the expected value is built with that
            // type.
            EXPECT_EQ(dlg.Grid()->ReadCellValue(wlColor, 1), TGridValue(int64_t{answer ? *answer : before}));
        }
        TestUi().OnDialogShown = nullptr;
        return mrOk;
    });
    Item("MiWavelengths")->trigger();
    EXPECT_EQ(Design().Wavelengths.GetItem(1)->Color, 0x123456u);
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

// Ctrl+V and Shift+Insert into the two description boxes with an empty
// clipboard (what X11 hands over when no program holds one) do nothing; a
// text on the clipboard is pasted. (In the surface editor Shift+Insert is
// the window's Insert Surface after, as its menu has it.)
TEST_F(DesignDialogsFlow, PastesIntoTheDescriptions)
{
    using TKey = std::pair<int, Qt::KeyboardModifiers>;
    const TKey ctrlV{Qt::Key_V, Qt::ControlModifier}, shiftInsert{Qt::Key_Insert, Qt::ShiftModifier};
    auto paste = [](QPlainTextEdit* memo, const char* clipboard, const std::vector<TKey>& keys) {
        // A null pointer asks for an empty clipboard, made from a QMimeData without any format.
        // The clipboard takes ownership of that object.
        if (clipboard)
            QGuiApplication::clipboard()->setText(clipboard);
        else
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
        // The box has the focus, so the keys are its own.
        QApplication::setActiveWindow(memo->window());
        memo->setFocus();
        // Emptied before the keys, so that the text returned is just what they pasted.
        memo->clear();
        for (const auto& [key, modifiers] : keys) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QApplication::sendEvent(memo, &press);
        }
        return memo->toPlainText().toStdString();
    };
    QPlainTextEdit* surfaces = SurfaceEditor()->MemoDescr();
    // The panel around the description is shown first, since a hidden box cannot take the focus.
    SurfaceEditor()->PnBottom()->show();
    EXPECT_EQ(paste(surfaces, nullptr, {ctrlV}), "");
    EXPECT_EQ(paste(surfaces, "lens", {ctrlV}), "lens");
    On<TFrmGeneralDlg>([&](TFrmGeneralDlg& dlg) {
        auto* memo = dlg.findChild<QPlainTextEdit*>("MemoDescr");
        EXPECT_NE(memo, nullptr);
        if (!memo) return mrCancel;
        dlg.show();
        // The box sits on one of the tabs; its page has to be in front before the box can have the
        // focus.
        dlg.findChild<QTabWidget*>()->setCurrentWidget(memo->parentWidget());
        EXPECT_EQ(paste(memo, nullptr, {ctrlV, shiftInsert}), "");
        // Both keys paste once, and the second goes in after the first, so the text appears twice.
        EXPECT_EQ(paste(memo, "doublet", {ctrlV, shiftInsert}), "doubletdoublet");
        return mrCancel;
    });
    Item("MiGeneral")->trigger();
    // Still the triplet's 8 surfaces: Shift+Insert in the dialog did not reach the command that
    // inserts one.
    EXPECT_EQ(Design().GetSurfaceCount(), 8);
    QGuiApplication::clipboard()->clear();
}

TEST_F(DesignDialogsFlow, TheWavelengthsAutoAndListDialogs)
{
    On<TFrmWLAutoDlg>([](TFrmWLAutoDlg& dlg) {
        EXPECT_EQ(dlg.EdFromWL()->text(), "0.380");
        EXPECT_EQ(dlg.EdToWL()->text(), "0.780");
        EXPECT_EQ(dlg.EdWLNumber()->value(), 3);
        // The old text is selected so that typing replaces the 0.380 instead of adding to it.
        dlg.EdFromWL()->selectAll();
        Type(dlg.EdFromWL(), "0.4");
        dlg.EdToWL()->selectAll();
        Type(dlg.EdToWL(), "0.8");
        dlg.EdWLNumber()->setValue(5);
        // The second entry colours by wavelength, which is why the 0.5 micrometre row below has
        // the colour of 500 nm.
        dlg.ComboColor()->setCurrentIndex(1);
        return mrOk;
    });
    const std::vector<double> before = {Design().Wavelengths.GetItem(0)->Value};
    On<TFrmWavelengthsDlg>([](TFrmWavelengthsDlg& dlg) {
        dlg.findChild<QPushButton*>("BtAuto")->click();
        const TWLObj& w = dlg.Editor().Working.Wavelengths;
        EXPECT_EQ(w.Count(), 5);
        // Five values from 0.4 to 0.8 lie 0.1 apart, so the second is 0.5, up to the rounding of
        // the sum.
        EXPECT_NEAR(w.GetItem(1)->Value, 0.5, 1e-15);
        EXPECT_EQ(w.GetItem(1)->Color, WavelengthToColor(500));
        EXPECT_EQ(dlg.Editor().Working.PrimaryWL, 3);
        return mrCancel;
    });
    Item("MiWavelengths")->trigger();
    // The five rows were in the working copy; after Cancel the design still has its three.
    EXPECT_EQ(Design().Wavelengths.Count(), 3);
    EXPECT_EQ(Design().Wavelengths.GetItem(0)->Value, before[0]);
    EXPECT_EQ(Design().PrimaryWL, 2);

    handlers_.clear();
    On<TFrmWLListDlg>([](TFrmWLListDlg& dlg) {
        EXPECT_EQ(dlg.ListBoxWL()->currentRow(), 0);
        // The seventh entry is the d line; the caller gets its number alone, in nanometres.
        dlg.ListBoxWL()->setCurrentRow(6);
        return mrOk;
    });
    std::string value;
    TFrmWLListDlg::ExecuteWLListDlg("", value);
    EXPECT_EQ(value, "587.56");
    handlers_.clear();
    On<TFrmWLListDlg>([](TFrmWLListDlg&) { return mrCancel; });
    // On Cancel the first argument comes back, so value changes from the earlier 587.56 to "x".
    TFrmWLListDlg::ExecuteWLListDlg("x", value);
    EXPECT_EQ(value, "x");
}

TEST_F(DesignDialogsFlow, GeneralSettingsAndNotes)
{
    SurfaceEditor()->close();
    On<TFrmNotesDlg>([](TFrmNotesDlg& dlg) {
        Type(dlg.EdNote(0), "a");
        Type(dlg.EdNote(2), "c");
        return mrOk;
    });
    On<TFrmGeneralDlg>([](TFrmGeneralDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), " General Settings");
        EXPECT_EQ(dlg.EdTitle()->text(), "Cooke Triplet 50 mm f/5");
        EXPECT_EQ(dlg.EdAperture()->text(), "10.00");
        // The catalog list: the shipped catalogs, the design's two checked.
        QListWidget* list = dlg.ClbGlassCat();
        EXPECT_EQ(list->count(), 9);
        for (int i = 0; i < list->count(); ++i) {
            const QString name = list->item(i)->text();
            // Both directions are checked: the two catalogs of the design are ticked and the other
            // seven are not.
            EXPECT_EQ(list->item(i)->checkState() == Qt::Checked, name == "schott.gls" || name == "hikari.gls")
                << name.toStdString();
        }
        list->findItems("misc.gls", Qt::MatchExactly).front()->setCheckState(Qt::Checked);
        dlg.EdTitle()->setText("Triplet");
        // The type is switched before the number is typed, so that the 4 is taken as an F-number
        // and not as a pupil diameter.
        dlg.ComboApertureType()->setCurrentIndex(apertureFNumber);
        dlg.EdAperture()->selectAll();
        Type(dlg.EdAperture(), "4");
        // The notes dialog opens from inside this one and is answered by the handler registered
        // above.
        dlg.findChild<QPushButton*>("BtSysNotes")->click();
        return mrOk;
    });
    Item("MiGeneral")->trigger();
    EXPECT_EQ(Design().Title, "Triplet");
    EXPECT_EQ(Design().ApertureKind, apertureFNumber);
    EXPECT_EQ(Design().FNumber, 4.0);
    // The pupil diameter follows from the F-number as focal length / 4.
    EXPECT_NEAR(Design().EPD, Design().EFL / 4, 1e-12);
    EXPECT_EQ(Design().GlassSet.Catalogs, (std::vector<std::string>{"hikari.gls", "misc.gls", "schott.gls"}));
    EXPECT_EQ(Design().Notes, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(SurfaceEditor()->isVisible());
    EXPECT_EQ(main_->StatusPanel(1)->text().toStdString(), "EPD:" + Design().GetEPDText());

    // Cancel leaves everything as it was.
    handlers_.clear();
    // Counted after the first OK, so misc.gls is already in it.
    const int glasses = Design().GlassSet.Count();
    On<TFrmGeneralDlg>([](TFrmGeneralDlg& dlg) {
        dlg.EdTitle()->setText("Other");
        // Unticks the whole catalog list. If the dialog worked on the design's own glasses, their
        // count would drop.
        dlg.CbSelectAllClick(false);
        dlg.ComboFilterChange(1);
        return mrCancel;
    });
    Item("MiGeneral")->trigger();
    EXPECT_EQ(Design().Title, "Triplet");
    EXPECT_EQ(Design().GlassSet.Count(), glasses);
}

class DesignWizardFlow : public DesignDialogsFlow {
protected:
    // The wizard as it runs: on screen and modal (the new design's closing
    // of the other windows leaves it open).
    void OnWizard(std::function<void(TFrmDsgWizardDlg&)> steps)
    {
        On<TFrmDsgWizardDlg>([steps](TFrmDsgWizardDlg& w) {
            // Set before show, because Qt applies a change of modality only to a window that is
            // not yet visible.
            w.setWindowModality(Qt::ApplicationModal);
            w.show();
            steps(w);
            // Steps that left the wizard on screen count as a cancel; otherwise the result is the
            // one its own button set.
            const int result = w.isVisible() ? mrCancel : w.result();
            w.hide();
            return result;
        });
    }
};

TEST_F(DesignWizardFlow, FourStepsToANewDesignThatTraces)
{
    Cfg.ShowModifyDlg = true;
    // Together with the option above, the modified flag is what brings up the save question at
    // Next.
    Globals.DesignModified = true;
    Cfg.AutoFocus = true;
    // This colour and AutoFocus are given values unlike a fresh start, to tell which settings the
    // new design resets and which it leaves alone.
    Cfg.FLD1Color = RGB(1, 2, 3);
    SurfaceEditor()->close();
    On<TFrmGeneralDlg>([](TFrmGeneralDlg& dlg) {
        EXPECT_EQ(dlg.EdTitle()->text(), "Design has no title");
        dlg.EdTitle()->setText("Wizard design");
        dlg.EdAperture()->selectAll();
        Type(dlg.EdAperture(), "20");
        return mrOk;
    });
    On<TFrmFieldsDlg>([](TFrmFieldsDlg& dlg) {
        EXPECT_EQ(dlg.Grid()->RecordCount(), 4);
        EXPECT_EQ(Cell(*dlg.Grid(), fldYField, 3), "0.45");
        // Only the last of the four fields is changed, from 0.45 to 10, which gives 0, 0.15, 0.3
        // and 10 at the end.
        TypeIntoCell(*dlg.Grid(), 3, fldYField, "10");
        return mrOk;
    });
    On<TFrmWavelengthsDlg>([](TFrmWavelengthsDlg& dlg) {
        EXPECT_EQ(dlg.Grid()->RecordCount(), 1);
        // Set 2 replaces the single wavelength of the new design with three, the second being
        // primary.
        dlg.ComboWLset()->setCurrentIndex(2);
        dlg.BtSelectClick();
        return mrOk;
    });
    OnWizard([this](TFrmDsgWizardDlg& w) {
        EXPECT_EQ(w.windowTitle(), " Design Wizard");
        EXPECT_FALSE(w.CbSkip()->isChecked());
        EXPECT_FALSE(w.Button("BtFinish")->isEnabled());
        w.Radio(TWizardChoice::NewDsg)->click();
        EXPECT_EQ(w.LbStep()->text(), "Step 1 of 4");
        EXPECT_TRUE(w.Button("BtNext")->isEnabled());
        EXPECT_FALSE(w.Button("BtBack")->isEnabled());
        // The choice alone replaces nothing.
        EXPECT_EQ(Design().GetSurfaceCount(), 8);
        EXPECT_TRUE(Cfg.AutoFocus);

        // Next: the one save question, then the new design.
        TestUi().MessageResults = {mrNo};
        // The design is replaced at this step and not when the choice is clicked. No means going
        // on without saving.
        w.Button("BtNext")->click();
        EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNoCancel [ Confirmation] Save current file?"});
        EXPECT_EQ(w.LbStep()->text(), "Step 2 of 4");
        // isVisibleTo asks whether the page would show inside the wizard, apart from whether the
        // wizard itself is on screen.
        EXPECT_TRUE(w.Page(2)->isVisibleTo(&w));
        EXPECT_FALSE(w.Page(1)->isVisibleTo(&w));
        EXPECT_EQ(Design().GetSurfaceCount(), 3);
        EXPECT_EQ(Design().Fields.Count(), 4);
        // Only the settings of a design's analysis start again.
        EXPECT_FALSE(Cfg.AutoFocus);
        EXPECT_EQ(Cfg.FLD1Color, RGB(1, 2, 3));
        EXPECT_EQ(main_->CurrentFile, folder_ + "Examples/noname.dsg");
        w.findChild<QPushButton*>("BtGeneral")->click();

        // Back and on again: the same design, no second question.
        TestUi().Calls.clear();
        // The title given in the General step would be lost if going on again made another new
        // design, so it is what proves the design is the same.
        w.Button("BtBack")->click();
        w.Button("BtNext")->click();
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(Design().Title, "Wizard design");
        w.Button("BtNext")->click();
        w.findChild<QPushButton*>("BtFields")->click();
        // The wizard is open: the fields leave the surface editor closed.
        EXPECT_FALSE(SurfaceEditor()->isVisible());
        w.Button("BtNext")->click();
        EXPECT_EQ(w.LbStep()->text(), "Step 4 of 4");
        EXPECT_FALSE(w.Button("BtNext")->isEnabled());
        w.findChild<QPushButton*>("BtWavelengths")->click();
        // Finish closes the wizard, and only then is the surface editor opened.
        w.Button("BtFinish")->click();
        EXPECT_FALSE(w.isVisible());
    });
    Item("MiDsgWizard")->trigger();
    EXPECT_TRUE(SurfaceEditor()->isVisible());
    TDsgDataObj& d = Design();
    EXPECT_EQ(d.Title, "Wizard design");
    EXPECT_EQ(d.EPD, 20.0);
    EXPECT_EQ(FieldYs(), (std::vector<double>{0, 0.15, 0.3, 10}));
    ASSERT_EQ(d.Wavelengths.Count(), 3);
    EXPECT_EQ(d.PrimaryWL, 2);

    // The design traces: through the air of the new design the rays go
    // straight, the chief ray of the 10 degree field at 10 degrees, the
    // marginal ray through the pupil's edge.
    RaySampling.FieldX = 0;
    // The trace takes its ray from the global RaySampling, so field and pupil position have to be
    // complete before the call. A pupil radius of 0 is the chief ray.
    RaySampling.FieldY = 10;
    RaySampling.PupilAngle = 0;
    RaySampling.PupilRadius = 0;
    TraceRealRay(d.GetPrimaryWLIndex(), d);
    // Surface 2 is the last of the three. This is a reference, so the checks after the second
    // trace read that trace's results.
    const TSurfDataObj& image = *d.Surfaces.GetItem(2);
    EXPECT_NEAR(image.YCosine, std::sin(10 * std::numbers::pi / 180), 1e-12);
    EXPECT_NEAR(image.ZCosine, std::cos(10 * std::numbers::pi / 180), 1e-12);
    RaySampling.FieldY = 0;
    // Half of the pupil diameter of 20. From the field on the axis the ray runs parallel to it, so
    // it meets the image at the height it entered, 10; pupil angle 0 puts it along Y.
    RaySampling.PupilRadius = 10;
    TraceRealRay(d.GetPrimaryWLIndex(), d);
    EXPECT_NEAR(image.YCoord, 10, 1e-12);
    EXPECT_NEAR(image.XCoord, 0, 1e-12);
}

// OK in the General step: the design dialogs start in the examples folder,
// Save As proposes the new design's name, the caption shows it and the
// design commands are on. The file is not made yet, so it does not go on
// the recent list.
TEST_F(DesignWizardFlow, OkInTheGeneralStepNamesTheNewDesign)
{
    const std::vector<std::string> recent = main_->HistoryFiles.Files();
    ASSERT_EQ(recent.size(), 1u);
    // Values that the new design would not produce, so that a folder or name left unset is
    // noticed.
    DM().OpenDialog.InitialDir = DM().SaveDialog.InitialDir = "/elsewhere/";
    DM().SaveDialog.FileName = "other.dsg";
    int answer = mrCancel;
    // The answer is captured by reference: the same handler cancels at the first click and accepts
    // at the second.
    On<TFrmGeneralDlg>([&answer](TFrmGeneralDlg&) { return answer; });
    OnWizard([&](TFrmDsgWizardDlg& w) {
        w.Radio(TWizardChoice::NewDsg)->click();
        w.Button("BtNext")->click();
        // Switched off on purpose, so that their being on later can only come from OK in the
        // General step.
        main_->EnableDesignCommands(false);
        QPushButton* general = w.findChild<QPushButton*>("BtGeneral");
        general->click();  // cancelled: nothing more
        EXPECT_EQ(DM().OpenDialog.InitialDir, "/elsewhere/");
        EXPECT_FALSE(Item("MiGeneral")->isEnabled());
        answer = mrOk;
        general->click();
        EXPECT_EQ(DM().OpenDialog.InitialDir, Cfg.ExamplesPath);
        EXPECT_EQ(DM().SaveDialog.InitialDir, Cfg.ExamplesPath);
        EXPECT_EQ(DM().SaveDialog.FileName, "noname.dsg");
        EXPECT_TRUE(Item("MiGeneral")->isEnabled());
        EXPECT_TRUE(Item("MiSurfaces")->isEnabled());
        EXPECT_EQ(main_->windowTitle().toStdString(), GetMainCaption(Cfg.ExamplesPath + "noname.dsg"));
        EXPECT_EQ(main_->CurrentFile, Cfg.ExamplesPath + "noname.dsg");
        // The global holds the bare file name, while CurrentFile has the folder in front.
        EXPECT_EQ(Globals.DsgFileName, "noname.dsg");
        EXPECT_EQ(main_->HistoryFiles.Files(), recent);
        w.Button("BtClose")->click();
    });
    Item("MiDsgWizard")->trigger();
    EXPECT_FALSE(std::filesystem::exists(Cfg.ExamplesPath + "noname.dsg"));
}

TEST_F(DesignWizardFlow, ClosingOrCancellingLeavesTheDesignAsItWas)
{
    Cfg.ShowModifyDlg = true;
    Globals.DesignModified = true;
    Cfg.AutoFocus = true;
    OnWizard([](TFrmDsgWizardDlg& w) {
        w.Radio(TWizardChoice::NewDsg)->click();
        // Cancel in the save question: no new design, still step 1.
        TestUi().MessageResults = {mrCancel};
        // The new design is made only after the question is answered, so Cancel leaves the wizard
        // on the first step with nothing lost.
        w.Button("BtNext")->click();
        EXPECT_EQ(w.LbStep()->text(), "Step 1 of 4");
        // Finish asks as well, so it needs an answer of its own.
        TestUi().MessageResults = {mrCancel};
        w.Button("BtFinish")->click();
        EXPECT_TRUE(w.isVisible());
        w.Button("BtClose")->click();
    });
    Item("MiDsgWizard")->trigger();
    EXPECT_EQ(Design().GetSurfaceCount(), 8);
    EXPECT_EQ(Design().Title, "Cooke Triplet 50 mm f/5");
    // The analysis settings are reset together with the design, so no new design means no reset;
    // the modified flag stays on too.
    EXPECT_TRUE(Cfg.AutoFocus);
    EXPECT_TRUE(Globals.DesignModified);
}

TEST_F(DesignWizardFlow, TheOtherChoicesRunTheMainWindowsCommands)
{
    OnWizard([](TFrmDsgWizardDlg& w) {
        // Their commands are the main window's Tools items.
        EXPECT_TRUE(w.Radio(TWizardChoice::TelDsg)->isEnabled());
        EXPECT_TRUE(w.Radio(TWizardChoice::MirrorTest)->isEnabled());
        ASSERT_TRUE(w.Radio(TWizardChoice::LastDsg)->isEnabled());
        w.Radio(TWizardChoice::LastDsg)->click();
        EXPECT_EQ(w.MemoStart()->toPlainText(),
                  "Open last loaded design [CookeTriplet.dsg]\nand shows the surfaces spread sheet.");
        // This choice has nothing to step through: Next stays off and Finish carries it out.
        EXPECT_EQ(w.LbStep()->text(), "Step 1 of 1");
        EXPECT_FALSE(w.Button("BtNext")->isEnabled());
        // Picking another choice replaces the first one, so Finish opens the file dialog and not
        // the last design.
        w.Radio(TWizardChoice::ExistingDsg)->click();
        w.Button("BtFinish")->click();
    });
    Item("MiDsgWizard")->trigger();
    ASSERT_EQ(TestUi().FileDialogs.size(), 1u);
    EXPECT_EQ(TestUi().FileDialogs[0].Title, "Open Design");

    // The last design is opened again from its recent-files entry.
    handlers_.clear();
    // Changed in memory only and without setting the modified flag. The old title can come back
    // only by reading the file again.
    Design().Title = "changed";
    OnWizard([](TFrmDsgWizardDlg& w) {
        w.Radio(TWizardChoice::LastDsg)->click();
        w.Button("BtFinish")->click();
    });
    Item("MiDsgWizard")->trigger();
    EXPECT_EQ(Design().Title, "Cooke Triplet 50 mm f/5");
}

TEST_F(DesignWizardFlow, TheSkipBoxWritesTheSettingAtOnce)
{
    const auto ini = [this] {
        // The file is opened anew at each call, so the text is what is on disk at that moment. The
        // stream iterator keeps blanks and line ends.
        std::ifstream f(folder_ + "VIRON.INI");
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    OnWizard([](TFrmDsgWizardDlg& w) {
        // The box is worded the other way round from the setting: ticked means ShowWizard is
        // false, written as 0. The wizard is left with Close, so the writing does not depend on
        // Finish.
        w.CbSkip()->click();
        EXPECT_EQ(w.MemoStart()->toPlainText(), "Check to skip the Design Wizard by next program start.");
        w.Button("BtClose")->click();
    });
    Item("MiDsgWizard")->trigger();
    EXPECT_FALSE(Cfg.ShowWizard);
    EXPECT_NE(ini().find("ShowWizard=0"), std::string::npos);

    handlers_.clear();
    OnWizard([](TFrmDsgWizardDlg& w) {
        // The second run takes the state of the box from the setting that the first one stored.
        EXPECT_TRUE(w.CbSkip()->isChecked());
        w.CbSkip()->click();
        w.Button("BtClose")->click();
    });
    Item("MiDsgWizard")->trigger();
    EXPECT_TRUE(Cfg.ShowWizard);
    // A true setting is written as -1, not 1, so a search for "ShowWizard=1" would not find it.
    EXPECT_NE(ini().find("ShowWizard=-1"), std::string::npos);
}

}  // namespace
