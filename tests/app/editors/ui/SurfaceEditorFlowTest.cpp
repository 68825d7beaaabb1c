// The surface editor on the main window, run as a user would: a design is
// opened, cells are typed, menu items and buttons clicked, and the dialogs
// answered by the scripted UiServices.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "app/DataModule.h"
#include "app/controls/ui/NumEdit.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/PickGlassDlg.h"
#include "app/editors/ui/SolveDlg.h"
#include "app/editors/ui/SurfaceDlg.h"
#include "app/editors/ui/Surfaces.h"
#include "app/editors/ui/UserApertureDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/formats/GlassCatalogFile.h"
#include "support/ModalStandIn.h"

using namespace editorfixture;

namespace {

// Drives the surface editor of an opened triplet through its cells, menu items, buttons and posted
// messages, then compares the design, the table and the main window's status bar. Modal dialogs
// are answered by a handler that must be in TestUi().OnModal before the action that opens them;
// message boxes and other calls are recorded in TestUi().Calls. That record is emptied on opening
// a design, and again within a test where only later boxes count. Several tests also hold the
// design's focal length against ParaxialEfl, to show that an edit reached the calculation and not
// just the table.
class SurfaceEditorFlow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Open("CookeTriplet.dsg");
    }

    void Open(const char* example)
    {
        // A copy is opened, so a test can change the design without touching the shipped example.
        main_->OpenDesign(CopyExample(example));
        editor_ = FindFormByClass<TFrmSurfaces>();
        // A fatal failure during SetUp keeps the test body from running, so the tests need not
        // check editor_ again.
        ASSERT_NE(editor_, nullptr);
        QApplication::processEvents();
        // Cleared last, after the pending events, so that calls made while opening do not count in
        // a test.
        TestUi().Calls.clear();
    }

    // Counts from the object surface at 0, so the index is also the surface number in titles and
    // messages: S(3) is "surface 3".
    TSurfDataObj& S(int i) { return *Design().Surfaces.GetItem(i); }
    TxpGrid& Grid() { return *editor_->Grid(); }
    QTableView* T() { return Grid().Table(); }
    // Takes the row first, while Cell below takes the column first and then the record.
    QModelIndex At(int row, int column) { return T()->model()->index(row, column); }
    QAction* Item(const char* name) { return editor_->findChild<QAction*>(name); }
    std::string Cell(int column, int record) { return GridValueText(Grid().ReadCellValue(column, record)); }

    // Types Text into a cell's editor and presses Enter.
    void TypeIntoCell(int row, int column, const QString& text)
    {
        T()->setFocus();
        T()->setCurrentIndex(At(row, column));
        // The cell's editor is a widget that exists only while editing, so it is opened here and
        // the events are run before it is looked up.
        T()->edit(At(row, column));
        QApplication::processEvents();
        QWidget* editor = T()->indexWidget(At(row, column));
        // A cell editor that is not registered as the index widget is found by its object name
        // among the viewport's children.
        if (!editor) editor = T()->viewport()->findChild<QWidget*>("CellEditor");
        ASSERT_NE(editor, nullptr);
        // The editor may be a composite that passes its focus to an inner line edit. The keys must
        // go to that one; a plain line edit has no proxy and is used itself.
        auto* line = qobject_cast<QLineEdit*>(editor->focusProxy() ? editor->focusProxy() : editor);
        ASSERT_NE(line, nullptr);
        // Typed key by key, as the cell sees a user's keys.
        line->selectAll();
        // The old text is selected, so the first key replaces it. The key code can stay 0 because
        // a line edit inserts the text of the event.
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(line, &key);
        }
        // Return commits the cell, and the events run afterwards let any work posted by the commit
        // finish before the caller checks the design.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(line, &enter);
        QApplication::processEvents();
    }

    // The dialog the next modal run shows, answered by Answer.
    template <class Dialog>
    void OnDialog(std::function<int(Dialog&)> answer)
    {
        // Replaces the handler set before and stays until the next one or TearDown, so it answers
        // every modal run in between. A dialog of another class fails the test. Whatever the
        // answer captures by reference must outlive the action that opens the dialog.
        TestUi().OnModal = [answer](TModalDialog& d) {
            auto* dialog = dynamic_cast<Dialog*>(&d);
            ASSERT_NE(dialog, nullptr) << d.DialogName();
            // Put at the front, ahead of results already queued for later dialogs.
            TestUi().ModalResults.push_front(answer(*dialog));
        };
    }

    // Looked up among the application's forms by Open, and set again by the test that deletes the
    // editor.
    TFrmSurfaces* editor_ = nullptr;
};

TEST_F(SurfaceEditorFlow, OpeningADesignShowsTheEditorBelowTheMainWindow)
{
    EXPECT_TRUE(editor_->isVisible());
    EXPECT_EQ(editor_->objectName(), "FrmSurfaces");
    EXPECT_EQ(editor_->windowTitle(), "Surface Editor");
    EXPECT_EQ(editor_->pos(), main_->pos() + QPoint(5, 100));
    // Handled directly instead of posted, so the caption can be checked without running the event
    // loop.
    editor_->HandleMessage(TFrmSurfaces::WM_ShowForm);
    EXPECT_EQ(Grid().View().LevelCaption, "Surfaces - Cooke Triplet 50 mm f/5");
    EXPECT_EQ(Grid().RecordCount(), 8);
    EXPECT_EQ(main_->StatusPanel(2)->text().toStdString(), "EFL:" + Design().GetEFLText());
    EXPECT_EQ(editor_->PnBottom()->isVisible(), Cfg.ShowDescription);
    EXPECT_EQ(editor_->MemoDescr()->toPlainText().toStdString(),
              "Cooke triplet of SK16 and F2, stop at the rear face of the negative lens.");
    // Nothing has been changed yet, so neither undo item has anything to take back.
    EXPECT_FALSE(Item("MiUndoSurface")->isEnabled());
    EXPECT_FALSE(Item("MiUndoEx")->isEnabled());
    EXPECT_EQ(Item("MiDelSurface")->shortcut(), QKeySequence("Ctrl+Del"));
    EXPECT_EQ(Item("MiInsertSurfaceBefore")->text(), "Insert Surface  &before");
    EXPECT_EQ(Item("MiSettingsEx")->statusTip(), "Surfaces settings dialog");
    EXPECT_EQ(editor_->PopupMenuSRF()->actions().size(), 15);
    // The posted messages keep their numbers.
    EXPECT_EQ(TFrmSurfaces::WM_ShowForm, 0x0444);
    EXPECT_EQ(TFrmSurfaces::WM_StoreAndFill, 0x0445);

    // The main window's Edit > Surfaces shows the same window again, where
    // and as wide as the user left it; so does every command that shows it.
    const QPoint moved = editor_->pos() + QPoint(40, 30);
    // Moved off its default place and given another width, so that a command which placed the
    // window anew would be noticed.
    editor_->move(moved);
    editor_->resize(500, editor_->height());
    editor_->close();
    EXPECT_FALSE(editor_->isVisible());
    main_->findChild<QAction*>("MiSurfaces")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(editor_->isVisible());
    EXPECT_EQ(FindFormByClass<TFrmSurfaces>(), editor_);
    EXPECT_EQ(editor_->pos(), moved);
    EXPECT_EQ(editor_->width(), 500);
    main_->OpenDesign(CopyExample("Singlet.dsg"));
    QApplication::processEvents();
    EXPECT_EQ(editor_->pos(), moved) << "a new design does not move it";

    // A new editor is as wide as the main window less 10 pixels.
    delete editor_;
    // The pointer dangles after the delete, so it is replaced at once by the newly made window.
    editor_ = ShowSurfaceEditor();
    QApplication::processEvents();
    EXPECT_EQ(editor_->width(), main_->width() - 10);
    // The default place again: the position chosen by the user belonged to the deleted window and
    // is not carried over to a new one.
    EXPECT_EQ(editor_->pos(), main_->pos() + QPoint(5, 100));
}

TEST_F(SurfaceEditorFlow, ARadiusTypedInTheTableMovesTheFocalLengthAndTheStatusBar)
{
    const double before = Design().EFL;
    TypeIntoCell(1, srfRadius, "24");
    EXPECT_EQ(S(1).Radius, 24.0);
    EXPECT_NE(Design().EFL, before);
    // The tolerance is relative: a focal length of 50 allows a difference of 5e-8. It needs a
    // positive focal length, as this lens has.
    EXPECT_NEAR(Design().EFL, ParaxialEfl(Design()), 1e-9 * Design().EFL);
    EXPECT_EQ(main_->StatusPanel(2)->text().toStdString(), "EFL:" + Design().GetEFLText());
    EXPECT_TRUE(Globals.DesignModified);
    // The curvature column follows the radius: 1/24 = 0.041666..., rounded to eight decimals.
    EXPECT_EQ(Cell(srfCurvature, 1), "  0.04166667");

    // Upper-case cells: "infinity" becomes INFINITY, a flat surface.
    TypeIntoCell(5, srfRadius, "infinity");
    // A flat surface is held as radius 0, not as a floating-point infinity.
    EXPECT_EQ(S(5).Radius, 0.0);
    // Text in a number cell: a message, and the design as it was.
    TestUi().Calls.clear();
    TypeIntoCell(3, srfThickness, "abc");
    // The message quotes the text as the cell held it, in upper case, though "abc" was typed.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] \"ABC\" is not a number!"});
    EXPECT_EQ(S(3).Thickness, 0.99997);
}

// The message of a refused cell runs the event loop while the table is
// storing the cell on its way to the next row; typing goes on afterwards.
TEST_F(SurfaceEditorFlow, AMessageOfACellLeftWithTheArrowKeys)
{
    // Lets the message box run events while it is up; a box answered at once would not test the
    // table being re-entered in the middle of a store.
    TestUi().OnDialogShown = RunLikeAModalWindow;
    QApplication::setActiveWindow(editor_);
    T()->setFocus();
    T()->setCurrentIndex(At(3, srfThickness));
    T()->edit(At(3, srfThickness));
    // A QPointer turns null when its widget is destroyed, so the check further down can tell that
    // the cell's editor is really gone and not just hidden.
    QPointer<QWidget> cell = T()->indexWidget(At(3, srfThickness));
    ASSERT_TRUE(cell);
    auto* line = qobject_cast<QLineEdit*>(cell->focusProxy());
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->setText("ABC");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(line, &down);
    QApplication::processEvents();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] \"ABC\" is not a number!"});
    EXPECT_EQ(S(3).Thickness, 0.99997);
    // The refused text is dropped, but the move is not: the focus still arrives on the next row.
    EXPECT_EQ(Grid().FocusedRecord(), 4);
    EXPECT_TRUE(cell.isNull());
    TypeIntoCell(4, srfThickness, "6");
    EXPECT_EQ(S(4).Thickness, 6.0);
}

TEST_F(SurfaceEditorFlow, AThicknessTheTraceCannotCarryIsRefusedAtTheCell)
{
    const double efl = Design().EFL;
    // A valid double, so it passes as a number and is stopped by the range check of ±1E+10. The
    // old value must then still be in the design and back in the cell, with the design not marked
    // as modified.
    TypeIntoCell(3, srfThickness, "1e308");
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "MessageBox Error [ Error] Thickness of surface 3 must lie between -1E+10 and 1E+10!"});
    EXPECT_EQ(S(3).Thickness, 0.99997);
    EXPECT_EQ(Cell(srfThickness, 3), " 0.99997");
    EXPECT_EQ(Design().EFL, efl);
    EXPECT_FALSE(Globals.DesignModified);
}

TEST_F(SurfaceEditorFlow, EditMenuCommandsOnTheTriplet)
{
    Grid().SelectRecords({2});
    // Deleting asks for confirmation, so the answer is queued before the menu item is triggered.
    TestUi().MessageResults = {mrYes};
    Item("MiDelSurface")->trigger();
    EXPECT_EQ(Design().GetSurfaceCount(), 7);
    EXPECT_TRUE(Item("MiUndoSurface")->isEnabled());
    EXPECT_TRUE(Item("MiUndoEx")->isEnabled());
    EXPECT_EQ(main_->StatusPanel(2)->text().toStdString(), "EFL:" + Design().GetEFLText());
    Item("MiUndoEx")->trigger();
    EXPECT_EQ(Design().GetSurfaceCount(), 8);
    // Undo brings back the surface itself, with its exact radius, and not only the count of 8.
    EXPECT_EQ(S(2).Radius, -435.76044);
    EXPECT_FALSE(Item("MiUndoSurface")->isEnabled());

    Grid().SelectRecords({1});
    Item("MiCopySurfaceEx")->trigger();
    // Pasting goes in after the selected surface, so the copy of surface 1 lands at index 6.
    Grid().SelectRecords({5});
    Item("MiPasteSurface")->trigger();
    EXPECT_EQ(S(6).Radius, 22.01359);
    // The focus stays on row 5: the lens surface there goes, the copy moves up.
    Item("MiCutSurface")->trigger();
    // Eight surfaces, one pasted and one cut, make eight again.
    EXPECT_EQ(Design().GetSurfaceCount(), 8);
    EXPECT_EQ(S(5).Radius, 22.01359);
    Item("MiFlipSurface")->trigger();
    EXPECT_EQ(S(5).Radius, -22.01359);
    Item("MiAddSurface")->trigger();
    // The new surface goes in before the image, which moves from index 7 to 8 and keeps its name.
    EXPECT_EQ(Cell(srfSurface, 8), "IMAGE");
    Item("MiInsertSurfaceAfter")->trigger();
    EXPECT_EQ(Design().GetSurfaceCount(), 10);
    EXPECT_NEAR(Design().EFL, ParaxialEfl(Design()), 1e-9 * Design().EFL);

    // The side bar's Add and Delete click the menu items; refusals are boxes.
    TestUi().Calls.clear();
    Grid().SelectRecords({0});
    editor_->findChild<QAbstractButton*>("BtDelete")->click();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] Object surface cannot be deleted!"});
    editor_->findChild<QAbstractButton*>("BtAdd")->click();
    // The refused deletion left ten surfaces, and Add makes eleven.
    EXPECT_EQ(Design().GetSurfaceCount(), 11);

    // The table's own keys reach the pop-up's items.
    Grid().SelectRecords({3});
    T()->setFocus();
    TestUi().Calls.clear();
    QKeyEvent ctrlDel(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    // Sent to the table and not to the editor window, because the table has the focus when a user
    // presses the keys.
    QApplication::sendEvent(T(), &ctrlDel);
    // The degree-like sign is the single byte 0xBA, and the space after it ends the hex escape.
    // Only the question is checked here, not what follows from its answer.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNo [ Confirmation] Delete surface N\xBA 3?"});
}

TEST_F(SurfaceEditorFlow, ASolveSetInTheDialogIsApplied)
{
    OnDialog<TFrmSolveDlg>([](TFrmSolveDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Solve Radius - Surface 3");
        EXPECT_EQ(d.ComboSolveType()->count(), 4);
        d.ComboSolveTypeChange(solvePickup);
        // A pickup on surface 3 offers three surfaces, counted from 0, so index 1 chosen below is
        // surface 1.
        EXPECT_EQ(d.ComboSurface()->count(), 3);
        // Asks whether the field would be seen if the dialog were on screen, which holds even when
        // the dialog itself is not shown.
        EXPECT_TRUE(d.EdSolvePrm(0)->isVisibleTo(&d));
        EXPECT_FALSE(d.EdSolvePrm(1)->isVisibleTo(&d));
        EXPECT_EQ(d.EdSolvePrm(0)->text(), "1.00");
        EXPECT_EQ(d.width(), 185);
        d.ComboSurface()->setCurrentIndex(1);
        d.EdSolvePrm(0)->SetValue(-1.5);
        return mrOk;
    });
    Grid().View().Column(srfRadius).OnButtonClick(3, 0);
    EXPECT_EQ(S(3).RadiusSolve.SolveType, solvePickup);
    // The pickup multiplies the radius of surface 1 by the factor entered: -1.5 * 22.01359 =
    // -33.020385.
    EXPECT_DOUBLE_EQ(S(3).Radius, -1.5 * S(1).Radius);
    EXPECT_NEAR(Design().EFL, ParaxialEfl(Design()), 1e-9 * Design().EFL);
    // Cell styles are asked for by view row, so the record number is translated first. The colour
    // is compared with the data module's style and not with a fixed value.
    const auto style = Grid().View().CellStyle(Grid().View().RowOfRecord(3), srfRadius);
    EXPECT_EQ(style.TextColor, DM().GridStyles.Find("SolvePickup")->TextColor);

    // A model glass shows its vary boxes and is wider.
    OnDialog<TFrmSolveDlg>([](TFrmSolveDlg& d) {
        d.ComboSolveTypeChange(solveVariable);
        EXPECT_EQ(d.width(), 215);
        EXPECT_TRUE(d.PnVaryPrm()->isVisibleTo(&d));
        EXPECT_EQ(d.EdSolvePrm(0)->DisplayFormat(), "0.00000;-0.00000");
        d.CbVaryPrm(1)->setChecked(true);
        return mrOk;
    });
    // The glass column has two buttons: button 1 opens the solve dialog, while button 0, used in
    // the next test, opens the glass picker.
    Grid().View().Column(srfGlass).OnButtonClick(1, 1);
    EXPECT_EQ(S(1).GlassSolve.SolveType, solveVariable);
    EXPECT_EQ(S(1).GlassSolve.VaryVd, 1);
}

TEST_F(SurfaceEditorFlow, AGlassPickedIsInTheDesignWithItsCatalogsIndex)
{
    std::string picked;
    OnDialog<TFrmPickGlassDlg>([&picked](TFrmPickGlassDlg& d) {
        const int ohara = d.ComboCatalog()->findText("ohara.gls");
        EXPECT_GE(ohara, 0);
        d.ComboCatalogChange(ohara);
        // Rows count from 0 and the title from 1, so row 10 is shown as "11/".
        d.TableRowChange(10);
        picked = d.ComboGlass()->currentText().toStdString();
        EXPECT_EQ(d.windowTitle().toStdString(), "Pick Glass 11/" + std::to_string(d.State().Set.Count()));
        EXPECT_EQ(d.LvGLS()->currentItem()->text(1).toStdString(), picked);
        return mrOk;
    });
    Grid().View().Column(srfGlass).OnButtonClick(5, 0);
    // Still empty if the dialog never ran, in which case the comparisons below would mean nothing.
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(S(5).Glass, picked);
    EXPECT_EQ(S(5).Catalog, "ohara.gls");
    EXPECT_EQ(Cell(srfGlass, 5), picked);
    EXPECT_EQ(Cell(srfCatalog, 5), "ohara.gls");
    // The catalog is read again from its file, so the indices in the design are checked at each
    // wavelength against the source and not against the dialog's own data.
    TGlassObj ohara;
    ASSERT_TRUE(LoadCatalog(ohara, folder_ + "GlassCat/ohara.gls"));
    const auto glass = ohara.FindByName(picked);
    ASSERT_EQ(glass->Found, 1);
    for (int w = 0; w < Design().Wavelengths.Count(); ++w)
        EXPECT_DOUBLE_EQ(S(5).GetNidx(w), glass->IndexAt(Design().Wavelengths.GetItem(w)->Value));
    EXPECT_NEAR(Design().EFL, ParaxialEfl(Design()), 1e-9 * Design().EFL);

    // The record variant of the telescope designers: the whole glass.
    OnDialog<TFrmPickGlassDlg>([](TFrmPickGlassDlg& d) {
        d.ComboCatalogChange(d.ComboCatalog()->findText("hoya.gls"));
        d.TableRowChange(4);
        return mrOk;
    });
    TGLSDataObj record;
    ASSERT_TRUE(TFrmPickGlassDlg::PickGlassData(Design(), record));
    EXPECT_EQ(record.Catalog, "hoya.gls");
    // Picking into a record also makes the glass known to the design, under the same catalog.
    EXPECT_EQ(Design().FindGlass(record.Name)->Catalog, "hoya.gls");
    EXPECT_NE(record.Nd, 0);

    // Pick without a table row: the dialog stays open with a message.
    TestUi().Calls.clear();
    // Built and called directly, without a modal run, so the state after a refused pick can be
    // looked at.
    TFrmPickGlassDlg dlg;
    dlg.FormShow();
    dlg.LvGLS()->setCurrentItem(nullptr);
    // The list, the row, the glass name and the stored state can each point to a glass, so all of
    // them are cleared before Pick is pressed.
    dlg.TableRowChange(-1);
    dlg.ComboGlassChange("NOTHING");
    dlg.State().TableRow = -1;
    // The refusal may leave BtPickClick by EAbort after its message. The test accepts that and
    // checks the recorded box afterwards.
    try {
        dlg.BtPickClick();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] Glass not selected!"});
    EXPECT_EQ(dlg.DataEdit(1)->text(), "");
    // Folding the table away shrinks the dialog to 146 pixels, and unfolding has to bring back the
    // full 308.
    dlg.BtTableClick(true);
    EXPECT_EQ(dlg.height(), 146);
    EXPECT_EQ(dlg.BtTable()->toolTip(), "I'm Folded");
    dlg.BtTableClick(false);
    EXPECT_EQ(dlg.height(), 308);
}

TEST_F(SurfaceEditorFlow, SurfaceSettingsMakeTheStopAndKeepAUserAperture)
{
    OnDialog<TFrmSurfaceDlg>([](TFrmSurfaceDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Surface 2 Settings");
        EXPECT_TRUE(d.CbSurfStop()->isEnabled());
        d.CbSurfStop()->setChecked(true);
        d.ComboApertureTypeChange(aperCircular);
        // isHidden tells what the dialog itself hid, whether or not it is on screen. A circular
        // aperture needs the panel of widths; the panel with the button for the points table
        // appears for the user obscuration below.
        EXPECT_FALSE(d.PnWidth()->isHidden());
        EXPECT_TRUE(d.PnButton()->isHidden());
        d.EdAperPrm(1)->SetValue(4.5);
        return mrOk;
    });
    Grid().SelectRecords({2});
    Item("MiSettings")->trigger();
    EXPECT_EQ(S(2).Stop, 1);
    // A design has one stop here: giving it to surface 2 takes it from surface 4, and both names
    // in the table follow.
    EXPECT_EQ(S(4).Stop, 0);
    EXPECT_EQ(S(2).ApertureType, aperCircular);
    // The dialog's fields count from 0 and the design's parameters from 1, so EdAperPrm(1) becomes
    // AperPrm2.
    EXPECT_EQ(S(2).AperPrm2, 4.5);
    EXPECT_EQ(Cell(srfSurface, 2), "2* STOP");
    EXPECT_EQ(Cell(srfSurface, 4), "4");

    // A user obscuration read from a file stays one; its points open in their table.
    S(3).ApertureType = aperUserObscuration;
    S(3).UserAperture = {"1 0.5 0.5", "2 -0.5 0.5", "3 0 -0.5"};
    // The surface was changed in the design behind the table's back, so the table is filled again
    // before a command works from it.
    editor_->FillSurfaceGrid();
    TestUi().Calls.clear();
    OnDialog<TFrmSurfaceDlg>([](TFrmSurfaceDlg& d) {
        EXPECT_FALSE(d.PnButton()->isHidden());
        // Set before BtUserClick, which opens the points table from inside this dialog. The inner
        // result is used up while that call runs, before the outer mrOk is queued.
        TestUi().OnModal = [](TModalDialog& inner) {
            auto* points = dynamic_cast<TFrmUserApertureDlg*>(&inner);
            ASSERT_NE(points, nullptr);
            EXPECT_EQ(points->windowTitle(), "User Obscuration Settings");
            EXPECT_EQ(points->Grid()->RecordCount(), 3);
            points->MiAddClick();
            TestUi().ModalResults.push_front(mrOk);
        };
        d.BtUserClick();
        return mrOk;
    });
    Grid().SelectRecords({3});
    Item("MiSettings")->trigger();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(S(3).ApertureType, aperUserObscuration);
    EXPECT_EQ(S(3).UserAperture.size(), 4u);
    // The added point takes the next number after the three read, with both coordinates 0.
    EXPECT_EQ(S(3).UserAperture.back(), "4 0.00 0.00");
}

TEST_F(SurfaceEditorFlow, TheUserApertureTableImportsPoints)
{
    const std::string file = MakeTempFolder() + "points.txt";
    // The lines hold X and Y only. The import numbers them itself and replaces the point the
    // dialog was opened with, so four rows remain and not five.
    std::ofstream(file) << "0 1\n1 0\n0 -1\n-1 0\n";
    TFrmUserApertureDlg dlg("User Aperture Settings", {"1 0.5 0.5"});
    dlg.FormShow();
    TestUi().FileNames.push_back(file);
    dlg.PopupMenuUser()->findChild<QAction*>("MiImport")->trigger();
    EXPECT_EQ(TestUi().FileDialogs.back().Title, "Open [Nr,X,Y] File");
    EXPECT_EQ(TestUi().FileDialogs.back().InitialDir, Cfg.DataPath);
    EXPECT_EQ(dlg.Grid()->RecordCount(), 4);
    dlg.Grid()->SelectRecords({1});
    dlg.PopupMenuUser()->findChild<QAction*>("MiInsertRow")->trigger();
    // The new row goes in after record 1 and carries the number 2 like the row above it; the rows
    // below keep their 3 and 4.
    EXPECT_EQ(dlg.Points(), (std::vector<std::string>{"1 0 1", "2 1 0", "2 0.00 0.00", "3 0 -1", "4 -1 0"}));
}

TEST_F(SurfaceEditorFlow, SideBarReportPrintAndExport)
{
    editor_->findChild<QAbstractButton*>("BtReport")->click();
    bool report = false;
    // The report is a window of its own, so it is looked for among all open forms by the start of
    // its title.
    for (QWidget* form : ApplicationForms()) report = report || form->windowTitle().startsWith("File Data");
    EXPECT_TRUE(report);

    TestUi().Calls.clear();
    editor_->findChild<QAbstractButton*>("BtPrint")->click();
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    // A result of 0 from rfind with position 0 means that the call begins with this text; the
    // dialog's name after it is left open.
    EXPECT_EQ(TestUi().Calls[0].rfind("RunModal ", 0), 0u);
    EXPECT_EQ(Grid().Print.FooterRight, "[CookeTriplet.dsg]");
    EXPECT_FALSE(Grid().Print.PageNumbers);
    EXPECT_FALSE(Grid().Print.HeaderRight.empty());

    TestUi().Calls.clear();
    // An empty file name stands for a cancelled file dialog, so the export stops there and just
    // the dialog's settings are checked.
    TestUi().FileNames.push_back(std::nullopt);
    editor_->findChild<QAbstractButton*>("BtExport")->click();
    ASSERT_EQ(TestUi().FileDialogs.size(), 1u);
    EXPECT_EQ(TestUi().FileDialogs[0].DefaultExt, "xlsx");
}

TEST_F(SurfaceEditorFlow, LeavingTheWindowWritesTheTableBack)
{
    // A cell changed without its event, then the window loses the activation.
    Grid().SetCellValue(srfConic, 5, std::string("-0.5"));
    QApplication::setActiveWindow(editor_);
    QApplication::processEvents();
    // The editor must really have been active, or activating the main window would take nothing
    // from it and the store on leaving would not be tested.
    ASSERT_TRUE(editor_->isActiveWindow());
    QApplication::setActiveWindow(main_.get());
    QApplication::processEvents();
    EXPECT_EQ(S(5).Conic, -0.5);
    EXPECT_TRUE(Globals.DesignModified);
}

TEST_F(SurfaceEditorFlow, CloseAllLeavesTheEditorAndAnotherDesignRefillsIt)
{
    main_->MiCloseAllClick();
    EXPECT_TRUE(editor_->isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Close All spared the editor, but Escape closes it, so the next Open has to show it again as
    // well as refill it.
    QApplication::sendEvent(editor_, &esc);
    EXPECT_FALSE(editor_->isVisible());

    Open("DoubleGauss.dsg");
    EXPECT_TRUE(editor_->isVisible());
    EXPECT_EQ(Grid().RecordCount(), Design().GetSurfaceCount());
    EXPECT_EQ(Grid().View().LevelCaption, "Surfaces - " + Design().Title);
    main_->MiNewClick();
    EXPECT_EQ(Grid().RecordCount(), 3);

    // Stored and filled again by the posted message.
    Grid().SetCellValue(srfRadius, 1, std::string("50"));
    // Posted, so nothing happens until the events run. The store must come before the fill, or the
    // typed 50 would be overwritten by the design's old radius.
    editor_->PostMessage(TFrmSurfaces::WM_StoreAndFill);
    QApplication::processEvents();
    EXPECT_EQ(S(1).Radius, 50.0);
    // The cell went in as "50" and comes back with five decimals, which shows that it was filled
    // again from the stored value.
    EXPECT_EQ(Cell(srfRadius, 1), "50.00000");
}

}  // namespace
