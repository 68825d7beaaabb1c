/*
 * Drives shown grids with keys, clicks, menu items and cell editors, and checks what ends up in
 * the records and which events fire. ShowGrid() loads, fills and shows a grid; Edit() opens a
 * cell's editor, LineOf() finds its line and Press() sends a key. A changed text passes through
 * OnValidate into the data and then to OnValueChanged. Answers are queued in TestUi() before the
 * step that opens a dialog, and TestUi().Calls tells which dialogs ran. Most checks follow a
 * processEvents(), because editors close and layouts settle in the event loop.
 */
#include "app/controls/ui/xpGrid.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <optional>

#include "app/controls/GridFixture.h"
#include "app/controls/ui/xpGridModel.h"
#include "app/controls/ui/xpGridParts.h"
#include "app/controls/xpGridExport.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "support/ModalStandIn.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

using namespace gridfixture;

namespace {

// The fixture's columns and rows in a shown grid; init adds to the columns.
void ShowGrid(TxpGrid& g, std::function<void(TGridView&)> init = {})
{
    // The grid keeps this callback after ShowGrid() has returned, so init is captured by value. It
    // runs after AddColumns() and can therefore change columns that already exist.
    g.OnInitColumns = [init](TxpGrid& x) {
        AddColumns(x.View());
        if (init) init(x.View());
    };
    g.Loaded();
    Fill(g.View().Data());
    g.resize(800, 300);
    g.show();
    // Lets the show and resize events through, so that tests can rely on real cell rectangles and
    // header positions.
    QApplication::processEvents();
}

// Each test gets a fresh shown grid with the print, export and settings menus. HasFilterPopup
// stays off, so the filter test makes its own grid.
class xpGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The switches are set before ShowGrid(), as Loaded() is called in there.
        grid.HasPrintPopup = grid.HasExportPopup = grid.HasSettingsPopup = true;
        grid.SetHasColumnsBtn(TColumnsBtnType::btBottomLeft);
        ShowGrid(grid);
    }

    QTableView* T() { return grid.Table(); }
    QModelIndex At(int row, int column) { return T()->model()->index(row, column); }
    QMenu* Menu(const char* name) { return grid.findChild<QMenu*>(name); }
    QAction* Item(QMenu* m, const char* name) { return m ? m->findChild<QAction*>(name) : nullptr; }

    // Opens the cell's editor as a click on the focused cell would.
    QWidget* Edit(int row, int column)
    {
        // The cell must be the current one before edit() is called, as it is after a user's first
        // click. An editor that the table does not know as the cell's index widget is looked up by
        // its object name below the viewport; null comes back if there is neither.
        T()->setCurrentIndex(At(row, column));
        T()->edit(At(row, column));
        QApplication::processEvents();
        return T()->indexWidget(At(row, column)) ? T()->indexWidget(At(row, column))
                                                  : T()->viewport()->findChild<QWidget*>("CellEditor");
    }

    static QLineEdit* LineOf(QWidget* editor)
    {
        // An editor made of a line and buttons hands its focus to the line, which is found through
        // the focus proxy. A plain line edit is returned as it is; null or another kind of editor
        // gives null, which the callers can test for.
        return qobject_cast<QLineEdit*>(editor && editor->focusProxy() ? editor->focusProxy() : editor);
    }

    static void Press(QWidget* w, int key, const QString& text = {})
    {
        // Sent straight to the widget and handled before the call returns, whether or not the
        // widget has the focus. No key release follows.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }

    // Declared before the grid and so built before it and destroyed after it.
    TxpGridStyles styles;
    TxpGrid grid;
};

TEST_F(xpGridTest, RecordApiThroughTheGrid)
{
    EXPECT_EQ(grid.RecordCount(), 7);
    EXPECT_EQ(T()->model()->rowCount(), 7);
    EXPECT_TRUE(T()->isColumnHidden(colID));
    EXPECT_FALSE(T()->isColumnHidden(colRadius));
    EXPECT_EQ(T()->columnWidth(colRadius), 125);
    EXPECT_EQ(At(1, colRadius).data().toString(), "   21.48138");

    // Record -1 reads the focused record.
    T()->setCurrentIndex({});
    // With no current cell there is no record for -1 to stand for, and the answer is null instead
    // of an exception.
    EXPECT_TRUE(IsNull(grid.GetCellValue(colType, -1)));
    grid.SetFocusedRecord(4);
    EXPECT_EQ(grid.FocusedRecord(), 4);
    EXPECT_EQ(grid.GetCellValue(colType, -1), TGridValue(std::string("EVENASPH")));
    EXPECT_EQ(grid.GetCellValue(colStop, -1), TGridValue(false));

    // A refill of the same rows keeps the focus.
    grid.BeginUpdate();
    grid.ClearRows();
    for (int i = 0; i < 7; ++i) {
        grid.AppendRow();
        grid.SetLastRowValue(colID, int64_t{i});
    }
    grid.EndUpdate();
    EXPECT_EQ(grid.FocusedRecord(), 4);
    EXPECT_EQ(At(4, colType).data().toString(), "");
}

TEST_F(xpGridTest, SelectedRowsAndTheirValues)
{
    T()->clearSelection();
    T()->setCurrentIndex({});
    EXPECT_FALSE(grid.HasSelectedRows());
    // The first record given takes the focus, and the values come back in the order of the call
    // (5, 2, 3), not in the order of the rows.
    grid.SelectRecords({5, 2, 3});
    EXPECT_TRUE(grid.HasSelectedRows());
    EXPECT_EQ(grid.FocusedRecord(), 5);
    EXPECT_EQ(grid.GetSelectedValues(colID), (std::vector<int>{5, 2, 3}));
    EXPECT_THROW(grid.GetSelectedValues(colComment), EConvertError);  // texts are no integers

    // A group row with the focus: no selected rows to work on.
    grid.View().SetGroupByBoxVisible(true);
    grid.View().GroupBy(colGlass);
    // Grouping puts a group row at the top, so table row 0 no longer stands for record 0.
    // FocusedRecord() answers -1 there, and code that works on selected rows has to ask
    // HasSelectedRows() first.
    T()->setCurrentIndex(At(0, colSurface));
    EXPECT_TRUE(At(0, 0).data(GridGroupRole).toBool());
    EXPECT_FALSE(grid.HasSelectedRows());
    EXPECT_EQ(grid.FocusedRecord(), -1);

    grid.ClearRows();
    EXPECT_FALSE(grid.HasSelectedRows());
}

TEST_F(xpGridTest, ColumnAtPointFindsHeaders)
{
    QHeaderView* h = T()->horizontalHeader();
    // ColumnAtPoint() takes points of the grid, not of the header, hence mapTo(). Ten pixels to
    // the right of the section's edge lie well inside the column.
    const QPoint inRadius = h->mapTo(&grid, QPoint(h->sectionViewportPosition(colRadius) + 10, h->height() / 2));
    EXPECT_EQ(grid.ColumnAtPoint(inRadius), colRadius);
    EXPECT_EQ(grid.ColumnAtPoint(QPoint(100, 200)), -1);  // a cell, not a header
}

TEST_F(xpGridTest, PopupsOfTheSwitches)
{
    QMenu* print = Menu("PrintPopup");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->defaultAction(), Item(print, "MiPrint"));
    EXPECT_EQ(Item(print, "MiPrint")->text(), "&Print");
    EXPECT_EQ(Item(print, "MiPreview")->text(), "Pre&view");
    QMenu* exp = Menu("ExportPopup");
    ASSERT_NE(exp, nullptr);
    std::vector<std::string> texts;
    for (QAction* a : exp->actions()) texts.push_back(a->text().toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"Excel", "HTML", "Text", "XML", "CSV"}));
    EXPECT_EQ(exp->defaultAction()->text(), "Excel");
    EXPECT_EQ(Menu("FilterPopup"), nullptr);  // not asked for
}

TEST_F(xpGridTest, ColumnChooserAndFooterSwitch)
{
    QMenu* settings = Menu("SettingsPopup");
    ASSERT_NE(settings, nullptr);
    // Fills the menu as opening it would, without a popup on the screen. The items of the columns
    // can be found only after this.
    emit settings->aboutToShow();
    QAction* stop = Item(settings, "srfStop");
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), "Stop");
    EXPECT_FALSE(stop->isChecked());
    EXPECT_FALSE(Item(settings, "srfID")->isVisible());  // no caption: not offered
    std::vector<int> asked;
    grid.OnBeforeShowColumn = [&](int c) { asked.push_back(c); };
    stop->trigger();
    // OnBeforeShowColumn has been called with the column just chosen, once, and the column is
    // visible afterwards.
    EXPECT_EQ(asked, std::vector<int>{colStop});
    EXPECT_FALSE(T()->isColumnHidden(colStop));
    emit settings->aboutToShow();  // rebuilt each time it opens
    // Looked up again instead of read through stop, since the rebuild may have replaced the
    // actions.
    EXPECT_TRUE(Item(settings, "srfStop")->isChecked());

    // Footer off: the dummy column shows and "..." moves to the top left.
    QToolButton* dots = grid.ColumnsButton();
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->text(), "...");
    EXPECT_EQ(dots->size(), QSize(18, 18));
    // ShowGrid() asks for a height of 300, which puts the button at 280: its own 18 pixels leave 2
    // below it.
    EXPECT_EQ(dots->y(), grid.height() - 20);
    QAction* footer = Item(settings, "MiFooter");
    ASSERT_TRUE(footer->isChecked());
    footer->trigger();
    EXPECT_FALSE(grid.View().FooterVisible());
    EXPECT_FALSE(T()->isColumnHidden(colDummy));
    EXPECT_EQ(dots->geometry(), QRect(T()->verticalHeader()->width() + 5, 1, 16, 16));
    footer->trigger();
    EXPECT_TRUE(T()->isColumnHidden(colDummy));
    EXPECT_EQ(dots->y(), grid.height() - 20);
}

TEST_F(xpGridTest, ExportAsksForTheFileOnlyWhenAsked)
{
    const std::string file = MakeTempFolder() + "grid.xlsx";
    grid.ExportGrid(ekExcel, false);
    EXPECT_TRUE(TestUi().Calls.empty());
    // One queued name answers one dialog. The export before it, which did not ask, must leave the
    // list of calls empty.
    TestUi().FileNames.push_back(file);
    grid.ExportGrid(ekExcel, true);
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"SaveFileDialog [Export] Excel (*.xlsx)|*.xlsx"});
    EXPECT_TRUE(std::filesystem::exists(file));

    TestUi().Calls.clear();
    // An empty optional is the scripted Cancel; a name would be taken as the chosen file.
    TestUi().FileNames.push_back(std::nullopt);  // Cancel
    const std::string csv = MakeTempFolder() + "grid.csv";
    Item(Menu("ExportPopup"), "MiCsv")->trigger();
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"SaveFileDialog [Export] CSV (*.csv)|*.csv"});
    EXPECT_FALSE(std::filesystem::exists(csv));
}

TEST_F(xpGridTest, TextCellsValidateStoreAndReport)
{
    std::vector<int> changed;
    // The value comes by reference, so a validation can replace what is stored: the typed "0" goes
    // into the record as "INFINITY".
    grid.View().Column(colRadius).OnValidate = [](int, TGridValue& v) {
        if (GridValueText(v) == "0") v = std::string("INFINITY");
    };
    grid.View().Column(colRadius).OnValueChanged = [&](int record) { changed.push_back(record); };
    QLineEdit* line = LineOf(Edit(2, colRadius));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), " -124.10000");
    line->setText("0");
    Press(line, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid.ReadCellValue(colRadius, 2), TGridValue(std::string("INFINITY")));
    EXPECT_EQ(changed, std::vector<int>{2});

    // An unchanged value is not stored again.
    Press(LineOf(Edit(2, colRadius)), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(changed, std::vector<int>{2});
}

TEST_F(xpGridTest, EventsMayRefillTheGridWhileACellIsStored)
{
    // A write-back that refills the same rows, and one that adds a row.
    int refills = 0;
    // Runs while the grid is still storing the memo. The refill puts the fixture's own texts back,
    // so the test looks at the number of refills and the focus, not at the comment that was typed.
    grid.View().Column(colComment).OnValueChanged = [&](int) {
        ++refills;
        Fill(grid.View().Data());
    };
    grid.View().Column(colGlass).OnValueChanged = [&](int) {
        grid.AppendRow();
        grid.SetLastRowValue(colSurface, std::string("NEW"));
    };
    grid.View().Column(colRadius).OnValidate = [](int, TGridValue& v) {
        if (GridValueText(v) == "abort") throw EAbort("refused");
    };
    grid.View().EnterMovesToNextCell = true;

    auto* memo = qobject_cast<QPlainTextEdit*>(Edit(2, colComment));
    ASSERT_NE(memo, nullptr);
    memo->setPlainText("new comment");
    // Leaving the memo's cell stores it, and the refill happens in the middle of this move. The
    // focus must still arrive at record 3, and the memo may be stored only once.
    T()->setCurrentIndex(At(3, colComment));
    QApplication::processEvents();
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(grid.FocusedRecord(), 3);

    QLineEdit* glass = LineOf(Edit(1, colGlass));
    ASSERT_NE(glass, nullptr);
    glass->setText("BAK1");
    Press(glass, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid.RecordCount(), 8);
    EXPECT_EQ(grid.ReadCellValue(colGlass, 1), TGridValue(std::string("BAK1")));
    // The row appended by the event has to reach the table's model as well as the data: 7 rows
    // become 8 in both.
    EXPECT_EQ(T()->model()->rowCount(), 8);

    // A validation that ends the command keeps the old value, silently.
    QLineEdit* radius = LineOf(Edit(4, colRadius));
    ASSERT_NE(radius, nullptr);
    radius->setText("abort");
    Press(radius, Qt::Key_Return);
    QApplication::processEvents();
    // EAbort ends the storing without a message, so the old text stays, with its leading blanks,
    // and no dialog has been called.
    EXPECT_EQ(grid.ReadCellValue(colRadius, 4), TGridValue(std::string("   22.00000")));
    EXPECT_TRUE(TestUi().Calls.empty());
}

// A message box or dialog runs the event loop while a cell is stored or its
// editor is busy: the editor stays alive until the table and its own
// commands are done with it, and the table goes on working.
TEST_F(xpGridTest, EditorsOutliveTheMessagesAndDialogsOfTheirCells)
{
    TestUi().OnDialogShown = RunLikeAModalWindow;
    QApplication::setActiveWindow(&grid);
    // Turns null by itself when the editor is deleted, which lets the test see the editor's end
    // without touching freed memory.
    QPointer<QWidget> editor;
    std::vector<bool> aliveAfterMessage;
    auto message = [&](const char* text) {
        ShowError(text);
        // Noted after the message has closed, so the entry tells whether the editor has survived
        // the event loop that ran meanwhile.
        aliveAfterMessage.push_back(!editor.isNull());
    };
    // A refused text, left with the arrow key: the table stores it on the way.
    grid.View().Column(colRadius).OnValidate = [&](int, TGridValue& v) {
        // Other texts pass untouched, which the "30" at the end of the test needs.
        if (GridValueText(v) != "ABC") return;
        message("\"ABC\" is not a number!");
        throw EAbort("refused");
    };
    // The cell's text, then the key that leaves it.
    auto typeAndLeave = [&](int row, int column, const char* text, int key) {
        editor = Edit(row, column);
        // An ASSERT in a lambda returns from the lambda only, and needs it to return nothing. The
        // test itself would go on after a failure here.
        ASSERT_TRUE(editor);
        LineOf(editor)->setFocus();
        LineOf(editor)->setText(text);
        Press(LineOf(editor), key);
        QApplication::processEvents();
    };
    // The arrow key does two things: it tries to store "ABC", which is refused after the message,
    // and it moves on. So record 2 keeps its old text while the focus goes from 2 to 3.
    typeAndLeave(2, colRadius, "ABC", Qt::Key_Down);
    EXPECT_EQ(aliveAfterMessage, std::vector<bool>{true});
    EXPECT_EQ(grid.ReadCellValue(colRadius, 2), TGridValue(std::string(" -124.10000")));
    EXPECT_EQ(grid.FocusedRecord(), 3);
    EXPECT_TRUE(editor.isNull());  // closed by the table, deleted afterwards

    // A stored value whose event adds a row (the table lets go of its
    // editors) and then shows a message.
    grid.View().Column(colGlass).OnValueChanged = [&](int) {
        grid.AppendRow();
        message("added");
    };
    // The event appends its row before it shows the message. The table has thus already dropped
    // its editors while the one that is storing is still at work; it has to live until the message
    // is closed and be gone afterwards.
    typeAndLeave(1, colGlass, "BAK1", Qt::Key_Return);
    EXPECT_EQ(aliveAfterMessage, (std::vector<bool>{true, true}));
    EXPECT_EQ(grid.RecordCount(), 8);
    EXPECT_EQ(grid.ReadCellValue(colGlass, 1), TGridValue(std::string("BAK1")));
    EXPECT_TRUE(editor.isNull());
    // The table edits on as before.
    typeAndLeave(4, colRadius, "30", Qt::Key_Return);
    EXPECT_EQ(grid.ReadCellValue(colRadius, 4), TGridValue(std::string("30")));
}

// "Custom..." opens the colour dialog from the list that edits the cell;
// the dialog takes the focus from it, and the list stores what the dialog
// gave (nothing for Esc) once it is back.
TEST_F(xpGridTest, TheColourDialogOfAColourCellKeepsItsList)
{
    TestUi().OnDialogShown = RunLikeAModalWindow;
    QApplication::setActiveWindow(&grid);
    grid.View().SetColumnVisible(colColor, true);
    grid.View().Column(colColor).ImmediatePost = true;
    // Esc comes first, while the cell still holds the fixture's 0x0000FF, so an unchanged colour
    // can be told from a stored one. The second round stores 0x123456.
    for (const std::optional<uint32_t> answer : {std::optional<uint32_t>{}, std::optional<uint32_t>{0x123456u}}) {
        QPointer<QComboBox> combo = qobject_cast<QComboBox*>(Edit(1, colColor));
        ASSERT_TRUE(combo);
        combo->setFocus();
        TestUi().Colors.push_back(answer);
        combo->setCurrentIndex(combo->count() - 1);
        // QComboBox sends activated() for a choice of the user only, not for setCurrentIndex(), so
        // the test has to emit it.
        emit combo->activated(combo->count() - 1);
        QApplication::processEvents();
        // processEvents() can leave objects given to deleteLater() waiting. Their deletion is sent
        // explicitly, or the list might still exist at the next check.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(combo.isNull());
        EXPECT_EQ(grid.ReadCellValue(colColor, 1), TGridValue(int64_t{answer ? *answer : 0x0000FFu}));
    }
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"ColorDialog", "ColorDialog"}));
}

TEST_F(xpGridTest, UpperCaseCellsAndReadOnlyText)
{
    QWidget* editor = Edit(1, colGlass);
    auto* line = qobject_cast<QLineEdit*>(editor->focusProxy());
    ASSERT_NE(line, nullptr);
    grid.View().Column(colGlass).UpperCase = true;  // (the Radius column is the upper-case one of the fixture)
    QWidget* radius = Edit(1, colRadius);
    auto* r = qobject_cast<QLineEdit*>(radius->focusProxy());
    ASSERT_NE(r, nullptr);
    r->clear();
    // QLineEdit inserts the text of a key event, so key code 0 will do. Typing letter by letter
    // takes the way of real input, which setText() would go around.
    for (QChar c : QString("infinity")) Press(r, 0, QString(c));
    EXPECT_EQ(r->text(), "INFINITY");

    QWidget* type = Edit(1, colType);
    auto* t = qobject_cast<QLineEdit*>(type->focusProxy());
    ASSERT_NE(t, nullptr);
    // A read-only text still opens a line in its cell, but one that takes no typing.
    EXPECT_TRUE(t->isReadOnly());
}

TEST_F(xpGridTest, EllipsisButtonsStoreTheTextThenRunTheirCommand)
{
    std::vector<std::pair<int, int>> clicks;
    grid.View().Column(colGlass).OnButtonClick = [&](int record, int button) {
        clicks.emplace_back(record, button);
        // What a glass picker does: the focused row's Glass cell gets the name.
        grid.SetCellValue(colGlass, record, std::string("N-BK7"));
    };
    QWidget* editor = Edit(3, colGlass);
    auto* line = qobject_cast<QLineEdit*>(editor->focusProxy());
    ASSERT_NE(line, nullptr);
    line->setText("F5");
    QList<QToolButton*> buttons = editor->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[1]->text(), "...");
    buttons[1]->click();
    QApplication::processEvents();
    // The event gets the record and the button's position counted from 0: the second button of
    // record 3 gives {3, 1}.
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(grid.ReadCellValue(colGlass, 3), TGridValue(std::string("N-BK7")));
}

TEST_F(xpGridTest, CheckBoxesToggleAndPostAtOnce)
{
    grid.View().SetColumnVisible(colStop, true);
    // The newly shown column needs its place in the layout before visualRect() is asked for the
    // cell.
    QApplication::processEvents();
    int posted = 0;
    grid.View().Column(colStop).OnValueChanged = [&](int) { ++posted; };
    T()->setCurrentIndex(At(2, colStop));
    Press(T(), Qt::Key_Space, " ");
    EXPECT_EQ(grid.ReadCellValue(colStop, 2), TGridValue(true));
    EXPECT_EQ(posted, 1);
    const QRect cell = T()->visualRect(At(2, colStop));
    // Item views take the mouse at their viewport, so the position is counted from there. Press
    // and release together make one click, which turns the true set by the space key back to false
    // and posts a second time.
    QMouseEvent press(QEvent::MouseButtonPress, cell.center(), T()->viewport()->mapToGlobal(cell.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, cell.center(), T()->viewport()->mapToGlobal(cell.center()),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(T()->viewport(), &press);
    QApplication::sendEvent(T()->viewport(), &release);
    EXPECT_EQ(grid.ReadCellValue(colStop, 2), TGridValue(false));
    EXPECT_EQ(posted, 2);
}

TEST_F(xpGridTest, ColourCellsOfferTheListAndCustomColours)
{
    grid.View().SetColumnVisible(colColor, true);
    grid.View().Column(colColor).ImmediatePost = true;
    // A null is the unselected state of a colour cell. It has its own text and is the first entry
    // of the list, so it stays apart from any colour number.
    grid.SetCellValue(colColor, 1, TGridValue{});
    EXPECT_EQ(At(1, colColor).data().toString(), "Color not selected");
    auto* combo = qobject_cast<QComboBox*>(Edit(1, colColor));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->itemText(0), "Color not selected");
    EXPECT_EQ(combo->itemText(combo->count() - 1), "Custom...");
    const int blue = combo->findText("Blue");
    // findText() gives -1 for a missing text, and 0 is the unselected entry; a real colour lies
    // above both.
    ASSERT_GT(blue, 0);
    combo->setCurrentIndex(blue);
    emit combo->activated(blue);
    QApplication::processEvents();
    // Blue is the highest of the three bytes in a stored colour, unlike in the usual RRGGBB
    // notation.
    EXPECT_EQ(grid.ReadCellValue(colColor, 1), TGridValue(int64_t{0xFF0000}));

    // "Custom..." asks the colour dialog; Cancel keeps the colour.
    combo = qobject_cast<QComboBox*>(Edit(1, colColor));
    ASSERT_NE(combo, nullptr);
    TestUi().Colors.push_back(0x123456u);
    combo->setCurrentIndex(combo->count() - 1);
    emit combo->activated(combo->count() - 1);
    QApplication::processEvents();
    EXPECT_EQ(grid.ReadCellValue(colColor, 1), TGridValue(int64_t{0x123456}));
    // A colour without a name in the list is shown as a hexadecimal number filled up to 8 digits.
    EXPECT_EQ(At(1, colColor).data().toString(), "$00123456");
}

TEST_F(xpGridTest, MemoCellsOpenAPopupOfTheirSize)
{
    auto* memo = qobject_cast<QPlainTextEdit*>(Edit(1, colComment));
    ASSERT_NE(memo, nullptr);
    // The height is limited by the viewport: 200 pixels of room give the full 150, while 120 would
    // give 120.
    EXPECT_EQ(memo->size(), QSize(300, std::min(150, T()->viewport()->height())));
    EXPECT_EQ(memo->toPlainText(), "front <crown> & \"flint\"");
    memo->setPlainText("two\nlines");
    T()->setFocus();  // leaving the memo stores it
    T()->setCurrentIndex(At(2, colComment));
    QApplication::processEvents();
    EXPECT_EQ(grid.ReadCellValue(colComment, 1), TGridValue(std::string("two\nlines")));
    EXPECT_EQ(At(1, colComment).data().toString(), "two\nlines");
}

TEST_F(xpGridTest, DropDownCellsListTheirItems)
{
    TGridColumn& c = grid.View().Column(colType);
    c.Kind = TGridCellKind::DropDown;
    c.ReadOnlyText = false;
    c.ImmediatePost = true;
    c.Items = {"0.48613 (F line)", "0.58756 (d line)"};
    c.DropDownRows = 12;
    // Keeps the number in front of the remark: in "0.58756 (d line)" the " (" is found at 7, so
    // the first 7 characters stay. Without a remark find() gives npos and the whole text is kept.
    c.OnValidate = [](int, TGridValue& v) { v = GridValueText(v).substr(0, GridValueText(v).find(" (")); };
    auto* combo = qobject_cast<QComboBox*>(Edit(0, colType));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->maxVisibleItems(), 12);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(grid.ReadCellValue(colType, 0), TGridValue(std::string("0.58756")));
}

TEST_F(xpGridTest, EnterMovesToTheNextFocusableCell)
{
    // A grid of its own, since the column settings have to be passed to ShowGrid() and the
    // fixture's grid is already loaded.
    TxpGrid g;
    ShowGrid(g, [](TGridView& v) {
        v.EnterMovesToNextCell = true;
        v.Column(colType).Focusable = false;
    });
    QTableView* t = g.Table();
    t->setCurrentIndex(t->model()->index(1, colSurface));
    Press(t, Qt::Key_Return);
    EXPECT_EQ(t->currentIndex().column(), colComment);  // Type cannot take the focus
    // Glass is the last cell of the row that can take the focus, so Enter goes on to the first one
    // of the next row.
    t->setCurrentIndex(t->model()->index(1, colGlass));
    Press(t, Qt::Key_Return);
    EXPECT_EQ(t->currentIndex().row(), 2);  // on to the next row
    EXPECT_EQ(t->currentIndex().column(), colSurface);

    // Moving does not pass the focus through the cells it skips.
    std::vector<int> records;
    g.OnFocusedRecordChanged = [&](int, int record) { records.push_back(record); };
    // This is already the current cell after the Enter above, so setting it reports nothing. Right
    // then skips Type within record 2, and any detour through another record would show up in the
    // list.
    t->setCurrentIndex(t->model()->index(2, colSurface));
    Press(t, Qt::Key_Right);
    EXPECT_EQ(t->currentIndex().column(), colComment);
    EXPECT_TRUE(records.empty());
}

TEST_F(xpGridTest, KeysOfTheOwnPopupMenu)
{
    QMenu popup;
    QAction* copy = popup.addAction("C&opy Surface");
    copy->setShortcut(QKeySequence("Ctrl+C"));
    int copies = 0;
    QObject::connect(copy, &QAction::triggered, [&] { ++copies; });
    grid.SetPopupMenu(&popup);
    // The result tells whether the key was used: Ctrl+C matches the shortcut of a menu item and
    // triggers it, though the menu is closed. Plain C matches none and is left to the grid.
    grid.OnKeyDown = [&](QKeyEvent* e) { return grid.PopupMenuKeyDown(e); };
    QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(T(), &ctrlC);
    EXPECT_EQ(copies, 1);
    QKeyEvent plainC(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    EXPECT_FALSE(grid.PopupMenuKeyDown(&plainC));
    EXPECT_EQ(copies, 1);
}

TEST_F(xpGridTest, FocusChangesExitAndDoubleClicks)
{
    std::vector<std::pair<int, int>> moves;
    grid.OnFocusedRecordChanged = [&](int previous, int record) { moves.emplace_back(previous, record); };
    grid.SetFocusedRecord(1);
    grid.SetFocusedRecord(3);
    // Guards back(), which must not be called on an empty list. Where the first move came from is
    // left open; the last one has to be from 1 to 3.
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves.back(), std::make_pair(1, 3));

    int exits = 0;
    grid.OnExit = [&] { ++exits; };
    QLineEdit outside;
    outside.show();
    T()->setFocus();
    QApplication::processEvents();
    outside.setFocus();
    QApplication::processEvents();
    // The exit count means something only if the focus has really gone to the other window, so
    // that is made sure of first.
    ASSERT_EQ(QApplication::focusWidget(), &outside);
    EXPECT_EQ(exits, 1);

    std::vector<int> dbl;
    grid.OnDblClick = [&](int record) { dbl.push_back(record); };
    const QRect cell = T()->visualRect(At(4, colSurface));
    QMouseEvent dc(QEvent::MouseButtonDblClick, cell.center(), T()->viewport()->mapToGlobal(cell.center()),
                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(T()->viewport(), &dc);
    EXPECT_EQ(dbl, std::vector<int>{4});
}

// A grid's exit may show a box whose events free the control that lost the
// focus (its cell editor closes): a grid that hears of the change after it
// must not read that control. Freed memory is overwritten here, so such a
// read crashes.
TEST_F(xpGridTest, AGridThatHearsOfAFocusChangeLaterReadsNoControlAnEarlierExitHasFreed)
{
    QWidget window;
    auto* first = new TxpGrid(&window);
    auto* later = new TxpGrid(&window);  // made after the first: it hears of each change after it
    auto* outside = new QLineEdit(&window);
    first->setGeometry(0, 0, 400, 200);
    later->setGeometry(0, 200, 400, 200);
    outside->setGeometry(0, 400, 400, 30);
    ShowGrid(*first);
    ShowGrid(*later);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    int exits = 0, laterExits = 0;
    // Stands in for a cell editor: as a child of the viewport it counts as part of the first grid
    // when it has the focus.
    QPointer<QLineEdit> cell = new QLineEdit(first->Table()->viewport());
    first->OnExit = [&] {
        ++exits;
        // Deletes the control that is just losing the focus, while the later grid has yet to hear
        // of the same change.
        delete cell.data();
    };
    later->OnExit = [&] { ++laterExits; };
    cell->show();
    cell->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), cell.data());
    // Makes glibc fill freed blocks with a pattern, so a stale pointer read from them leads
    // nowhere. It is on for the focus change alone and switched off with 0 right after.
    mallopt(M_PERTURB, 0xa5);
    outside->setFocus();
    mallopt(M_PERTURB, 0);
    QApplication::processEvents();
    EXPECT_TRUE(cell.isNull());
    EXPECT_EQ(exits, 1);
    // The later grid never had the focus up to here, so it has nothing to leave.
    EXPECT_EQ(laterExits, 0);

    // The later grid still knows where the focus is.
    later->Table()->setFocus();
    outside->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(laterExits, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(xpGridTest, FilterAndGroupingSwitchesOfTheFilterPopup)
{
    TxpGrid g;
    g.HasFilterPopup = true;
    g.SetEnlargeColumns(true);
    ShowGrid(g);
    QMenu* menu = g.findChild<QMenu*>("FilterPopup");
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    EXPECT_FALSE(Item(menu, "MiFullExpand")->isEnabled());
    Item(menu, "MiFilterData")->trigger();
    EXPECT_TRUE(g.View().FilterMode());
    // With enlarged columns the filter mode makes each checked column 20 pixels wider, 125 to 145;
    // clearing the filters at the end brings back 125.
    EXPECT_EQ(g.Table()->columnWidth(colGlass), 145);
    Item(menu, "MiGroup")->trigger();
    // The menu brings its check marks and enabled items up to date when it opens, so the signal is
    // sent again before they are read.
    emit menu->aboutToShow();
    EXPECT_TRUE(Item(menu, "MiGroup")->isChecked());
    EXPECT_TRUE(Item(menu, "MiFullExpand")->isEnabled());
    EXPECT_TRUE(g.findChild<TxpGroupByBox*>("GroupByBox")->isVisible());

    g.View().GroupBy(colType);
    g.View().GroupBy(colGlass);
    EXPECT_EQ(g.Table()->model()->rowCount(), 2);
    Item(menu, "MiFullExpand")->trigger();
    // Both groupings are closed at first, which leaves the 2 rows of the types. Fully expanded,
    // the table has these 2, the 7 records and, as the remaining 4, the glass groups below the
    // types.
    EXPECT_EQ(g.Table()->model()->rowCount(), 13);
    EXPECT_EQ(g.Table()->columnSpan(0, 0), g.View().ColumnCount());  // a group row spans the table

    g.View().SetFilterValue(colType, TGridValue(std::string("STANDARD")));
    QApplication::processEvents();
    EXPECT_TRUE(g.findChild<TxpFilterBox*>("FilterBox")->isVisible());
    Item(menu, "MiGroup")->trigger();
    EXPECT_FALSE(g.findChild<TxpGroupByBox*>("GroupByBox")->isVisible());
    // Without group rows the table shows just the records that pass the filter: 6 of the 7 are of
    // type STANDARD.
    EXPECT_EQ(g.Table()->model()->rowCount(), 6);
    g.ClearFilters();
    EXPECT_FALSE(g.findChild<TxpFilterBox*>("FilterBox")->isVisible());
    EXPECT_EQ(g.Table()->columnWidth(colGlass), 125);
}

}  // namespace
