/*
 * Edits the readings of five series and the mirror data for one of four reductions, which differ
 * only in the binding given to the constructor. The widgets hold what is typed and logic_ holds
 * the state the commands work on. Each command therefore runs as a round trip: controls to logic,
 * the command, logic back to controls. Execute opens the logic and shows it before the modal run,
 * and accepts it only after OK. While the code itself fills the grids, showing_ keeps their change
 * signals from being taken for typing.
 */
#include "mirrortest/ui/FrmKnifeEdgeReadingsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int ClientWidth = 380, ClientHeight = 345;
// Series are numbered from 1 throughout, as are their slots in tabs_ and logic_.Series. The Mirror
// page has tab index 0, so a series' number is also its tab index.
constexpr int SeriesCount = 5;
constexpr const char* MetricMask = "0.00;-0.00";

// The rows of the "Mirror" tab: labels at x 8, edits at x 115; the lists
// and check boxes of the right column at x 195 and 292.
QRect LeftEdit(int row) { return {115, 56 + 25 * row, 70, 21}; }
QRect RightList(int row) { return {292, 56 + 25 * row, 73, 21}; }
// Labels sit 3 pixels below the top of their edit, to line up with its text: row 1 has the edit at
// 81 and the label at 84.
int RowY(int row) { return 59 + 25 * row; }

QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect at, const char* hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(at);
    // Qt makes push buttons in a dialog auto-default, so Enter could press whichever has the
    // focus; here that would start a command such as Load.
    b->setAutoDefault(false);
    SetHint(b, hint);
    return b;
}

}  // namespace

TFrmKnifeEdgeReadingsDlg::TFrmKnifeEdgeReadingsDlg(const TReductionSettings& binding, QWidget* parent)
    : TFixedDialog(binding.DialogName, "Knife-Edge Data Reading Settings", ClientWidth, ClientHeight,
                   {mrOk, mrCancel, true}, parent),
      logic_(binding)
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl");
    pages_->setGeometry(4, 4, ClientWidth - 8, ClientHeight - 46);
    auto* mirror = new QWidget;
    mirror->setObjectName("TabMirror");
    BuildMirrorTab(mirror);
    pages_->addTab(mirror, "Mirror");
    BuildGridMenu();
    for (int n = 1; n <= SeriesCount; ++n) {
        auto* page = new QWidget;
        page->setObjectName(QString("TabSerie%1").arg(n));
        BuildSerieTab(page, n);
        pages_->addTab(page, QString("Serie %1").arg(n));
    }
    // Connected after the pages are added, because adding the first page already makes it current
    // and emits this signal, which would overwrite ActiveTab during construction.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) { logic_.ActiveTab = index; });
    BuildButtons();
}

void TFrmKnifeEdgeReadingsDlg::BuildMirrorTab(QWidget* page)
{
    lbFile_ = new QLabel(page);
    lbFile_->setObjectName("LbFile");
    lbFile_->setGeometry(8, 6, 350, 16);
    QFont bold = lbFile_->font();
    bold.setBold(true);
    lbFile_->setFont(bold);
    lbFile_->setStyleSheet("color: blue");

    AddLabel(page, "LbTitle", "Title", 8, 31);
    edTitle_ = new QLineEdit(page);
    edTitle_->setObjectName("EdTitle");
    edTitle_->setGeometry(45, 28, 180, 21);
    SetHint(edTitle_, "Title of the plot");
    cbTitle_ = AddCheckBox(page, "CbTitle", "Assign Design Title", {235, 28, 130, 21}, "Take the title of the design");
    // The clicked signal comes from the user alone; setChecked in LogicToControls does not raise
    // it, so showing the logic does not run the title rule again. The rule may replace the title,
    // hence the edit is refreshed from the logic.
    connect(cbTitle_, &QCheckBox::clicked, this, [this](bool checked) {
        logic_.CbTitle = checked;
        logic_.CbTitleClick();
        edTitle_->setText(FromCp1252(logic_.EdTitle));
    });

    const struct {
        const char* Name;
        const char* Label;
        const char* Mask;
        TUnitType Unit;
        TNumberEdit** Edit;
    } edits[] = {
        {"EdD1", "Mirror Diameter", MetricMask, utMetric, &edD1_},
        {"EdF1", "Mirror Focal Length", MetricMask, utMetric, &edF1_},
        {"EdE1", "Mirror Eccentricity", "0.000;-0.000", utConic, &edE1_},
        {"EdScale", logic_.Binding().ScaleLabel, MetricMask, utMetric, &edScale_},
        {"EdSrcWL", "Source WL [nm]", MetricMask, utMetric, &edSrcWL_},
        {"EdSrcZ", "Source Dist.", MetricMask, utMetric, &edSrcZ_},
    };
    for (int row = 0; row < 6; ++row) {
        // Skipping the first two letters of the edit's name gives the label's: "EdD1" becomes
        // "LbD1".
        AddLabel(page, (std::string("Lb") + (edits[row].Name + 2)).c_str(), edits[row].Label, 8, RowY(row));
        *edits[row].Edit = AddNumberEdit(page, edits[row].Name, LeftEdit(row), edits[row].Mask, edits[row].Unit, "");
    }
    // The source distance is output only: ComboSrcChange may set it, the edit shows it, and
    // ControlsToLogic does not read it back.
    edSrcZ_->setReadOnly(true);
    SetEditEnabled(edSrcZ_, false);

    AddLabel(page, "LbSrc", "Source Type", 195, RowY(0));
    comboSrc_ = AddComboList(page, "ComboSrc", RightList(0), {"Fixed", "Moved"}, "Light source fixed or moved with the knife");
    // The activated signal is raised by a user's choice and not by setCurrentIndex, so
    // LogicToControls can set the list without starting this handler.
    connect(comboSrc_, &QComboBox::activated, this, [this](int index) {
        logic_.ComboSrc = index;
        logic_.ComboSrcChange();
        edSrcZ_->SetValue(logic_.EdSrcZ);
    });
    AddLabel(page, "LbGrid", "Scale Grid Type", 195, RowY(1));
    comboGrid_ = AddComboList(page, "ComboGrid", RightList(1), {"Solid", "Dotted", "Dashed"}, "Line style of the grid");
    int row = 2;
    // Without a graph choice comboGraph_ stays null and the check boxes move up one row: they
    // start at y 106 instead of 131.
    if (logic_.Binding().GraphChoice) {
        AddLabel(page, "LbGraph", "Graphic Type", 195, RowY(row));
        comboGraph_ = AddComboList(page, "ComboGraph", RightList(row), {"Std.", "Corr."}, "Graph type");
        ++row;
    }
    cbShowGrid_ = AddCheckBox(page, "CbShowGrid", "Show Grid", {195, 56 + 25 * row, 165, 21}, "");
    cbUseSymbols_ = AddCheckBox(page, "CbUseSymbols", "Use Symbols", {195, 56 + 25 * (row + 1), 165, 21}, "");
    cbShowLimit_ = AddCheckBox(page, "CbShowLimit", "Show Diffraction Limit", {195, 56 + 25 * (row + 2), 165, 21}, "");
    QPushButton* example = Button(page, "BtExample", "Example", {8, 214, 75, 25}, "Load the example readings");
    connect(example, &QPushButton::clicked, this, [this] { Act(&TKnifeEdgeReadingsDlg::Example); });
}

void TFrmKnifeEdgeReadingsDlg::BuildSerieTab(QWidget* page, int n)
{
    TSerieControls& c = tabs_[static_cast<size_t>(n)];
    const std::string suffix = std::to_string(n);
    AddLabel(page, ("LbCaption" + suffix).c_str(), "Caption", 8, 9);
    c.Caption = new QLineEdit(page);
    c.Caption->setObjectName(QString::fromStdString("EdCaption" + suffix));
    c.Caption->setGeometry(55, 6, 220, 21);
    c.Show = AddCheckBox(page, ("CbShow" + suffix).c_str(), "Show", {290, 6, 70, 21}, "Draw the series");

    c.Grid = new QTableWidget(ShownReadingRows, 3, page);
    c.Grid->setObjectName(QString::fromStdString("grSerie" + suffix));
    c.Grid->setGeometry(8, 34, 200, 236);
    c.Grid->setHorizontalHeaderLabels({"No.", "Zone", "Knife-Edge"});
    c.Grid->verticalHeader()->hide();
    c.Grid->verticalHeader()->setDefaultSectionSize(20);
    c.Grid->setColumnWidth(0, 30);
    c.Grid->setColumnWidth(1, 70);
    c.Grid->setColumnWidth(2, 75);
    c.Grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    c.Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, so it is the viewport that maps it to the
    // screen. The five grids share one menu; a command finds its series through the active tab,
    // not through the grid that opened the menu.
    connect(c.Grid, &QTableWidget::customContextMenuRequested, this,
            [this, n](const QPoint& at) { gridMenu_->popup(tabs_[static_cast<size_t>(n)].Grid->viewport()->mapToGlobal(at)); });
    // Fires for cells set by code as well as for typed ones, which is why showing_ is tested.
    // Table rows count from 0, GridEdited counts from 1.
    connect(c.Grid, &QTableWidget::itemChanged, this, [this, n](QTableWidgetItem* item) {
        if (!showing_) GridEdited(n, item->row() + 1);
    });

    AddLabel(page, ("LbComment" + suffix).c_str(), "Comment", 215, 36);
    c.Comment = new QPlainTextEdit(page);
    c.Comment->setObjectName(QString::fromStdString("MemoComment" + suffix));
    c.Comment->setGeometry(215, 52, 145, 218);
}

void TFrmKnifeEdgeReadingsDlg::BuildGridMenu()
{
    gridMenu_ = new QMenu(this);
    gridMenu_->setObjectName("PopupMenuGrid");
    const struct {
        const char* Name;
        const char* Caption;
        void (TKnifeEdgeReadingsDlg::*Command)();
    } items[] = {
        {"MiDeleteRow", "&Delete Row", nullptr},
        {"MiInsertRowAfter", "Insert Row &After", nullptr},
        {"MiInsertRowBefore", "Insert Row &Before", nullptr},
        {"MiCopySerie", "C&opy Serie", &TKnifeEdgeReadingsDlg::CopySerie},
        {"MiPasteSerie", "&Paste Serie", &TKnifeEdgeReadingsDlg::PasteSerie},
        {"MiClearSerie", "&Clear Serie", &TKnifeEdgeReadingsDlg::ClearSerie},
        {"MiClearAllSeries", "Clear All &Series", &TKnifeEdgeReadingsDlg::ClearAllSeries},
    };
    for (const auto& item : items) {
        QAction* a = gridMenu_->addAction(item.Caption);
        a->setObjectName(item.Name);
        // A null command marks an item that is shown but disabled.
        if (!item.Command) {
            a->setEnabled(false);
            continue;
        }
        if (item.Command == &TKnifeEdgeReadingsDlg::CopySerie) {
            // Nothing changes: the grid keeps its selection.
            connect(a, &QAction::triggered, this, [this] {
                // Hands the logic the current cells, active tab and selection before the copy.
                ControlsToLogic();
                logic_.CopySerie();
            });
            continue;
        }
        // The pointer is captured by value, since the items array is gone by the time the menu is
        // used.
        connect(a, &QAction::triggered, this, [this, command = item.Command] { Act(command); });
    }
}

void TFrmKnifeEdgeReadingsDlg::BuildButtons()
{
    const int y = ClientHeight - 35;
    QPushButton* load = Button(this, "BtLoad", "&Load", {6, y, 58, 25}, "Load knife-edge readings from a file");
    connect(load, &QPushButton::clicked, this, [this] { Act(&TKnifeEdgeReadingsDlg::Load); });
    QPushButton* save = Button(this, "BtSave", "&Save", {68, y, 58, 25}, "Save knife-edge readings to a file");
    connect(save, &QPushButton::clicked, this, [this] { Act(&TKnifeEdgeReadingsDlg::Save); });
    QPushButton* restore = Button(this, "BtRestore", "&Restore", {130, y, 58, 25}, "Set default dialog settings");
    connect(restore, &QPushButton::clicked, this, [this] { Act(&TKnifeEdgeReadingsDlg::Restore); });
    AddButton(this, "BtOk", "&OK", {192, y, 58, 25}, mrOk, "Press Ok button to store data");
    AddButton(this, "BtCancel", "&Cancel", {254, y, 58, 25}, mrCancel, "Press Cancel to exit without data storage");
    QPushButton* help = Button(this, "BtHelp", "Help", {316, y, 58, 25}, "Show help about dialog settings");
    help->setEnabled(false);  // the program has no help viewer
}

// Runs one command of the logic on what the widgets show now. Reading the controls first matters
// twice: the command sees unsaved typing, and the refresh afterwards does not wipe it out.
void TFrmKnifeEdgeReadingsDlg::Act(const std::function<void(TKnifeEdgeReadingsDlg&)>& command)
{
    ControlsToLogic();
    VironApplication::Run([&] {
        // A failed command (a file that does not read) leaves the logic
        // showing what it changed before it failed.
        struct TShowAfter {
            // The destructor refreshes the widgets on a normal return and also while an exception
            // leaves the lambda, so they are up to date before Run gets control back.
            TFrmKnifeEdgeReadingsDlg& Dlg;
            ~TShowAfter() { Dlg.LogicToControls(); }
        } show{*this};
        command(logic_);
    });
}

bool TFrmKnifeEdgeReadingsDlg::Execute()
{
    logic_.Open();
    LogicToControls();
    if (Ui().RunModal(*this) != mrOk) return false;
    // The logic already holds the final widget values here, because done() read them before the
    // modal run ended. On any other result Accept is skipped and the edits go with the dialog.
    logic_.Accept();
    return true;
}

void TFrmKnifeEdgeReadingsDlg::done(int result)
{
    // Must precede the base call, which ends the modal run. On Cancel the widgets are not read.
    if (result == mrOk) ControlsToLogic();
    TFixedDialog::done(result);
}

void TFrmKnifeEdgeReadingsDlg::LogicToControls()
{
    // Guards the whole refresh. Without it the first cell set would call GridEdited, and ReadGrid
    // would copy the old contents of the rows not yet filled over the new values in the logic.
    showing_ = true;
    lbFile_->setText(FromCp1252(logic_.LbFile));
    edTitle_->setText(FromCp1252(logic_.EdTitle));
    cbTitle_->setChecked(logic_.CbTitle);
    edD1_->SetValue(logic_.EdD1);
    edF1_->SetValue(logic_.EdF1);
    edE1_->SetValue(logic_.EdE1);
    edScale_->SetValue(logic_.EdScale);
    edSrcWL_->SetValue(logic_.EdSrcWL);
    edSrcZ_->SetValue(logic_.EdSrcZ);
    comboSrc_->setCurrentIndex(logic_.ComboSrc);
    comboGrid_->setCurrentIndex(logic_.ComboGrid);
    if (comboGraph_) comboGraph_->setCurrentIndex(logic_.ComboGraph);
    cbShowGrid_->setChecked(logic_.CbShowGrid);
    cbUseSymbols_->setChecked(logic_.CbUseSymbols);
    cbShowLimit_->setChecked(logic_.CbShowLimit);
    for (int n = 1; n <= SeriesCount; ++n) {
        const TSerieTab& tab = logic_.Series[static_cast<size_t>(n)];
        TSerieControls& c = tabs_[static_cast<size_t>(n)];
        c.Caption->setText(FromCp1252(tab.Caption));
        c.Show->setChecked(tab.Show);
        SetMemoLines(*c.Comment, tab.Comment);
        ShowGrid(n);
    }
    showing_ = false;
}

void TFrmKnifeEdgeReadingsDlg::ControlsToLogic()
{
    logic_.EdTitle = ToCp1252(edTitle_->text());
    logic_.CbTitle = cbTitle_->isChecked();
    logic_.EdD1 = ReadNumber(edD1_);
    logic_.EdF1 = ReadNumber(edF1_);
    logic_.EdE1 = ReadNumber(edE1_);
    logic_.EdScale = ReadNumber(edScale_);
    logic_.EdSrcWL = ReadNumber(edSrcWL_);
    logic_.ComboSrc = comboSrc_->currentIndex();
    logic_.ComboGrid = comboGrid_->currentIndex();
    // When the list does not exist the logic keeps its own graph type.
    if (comboGraph_) logic_.ComboGraph = comboGraph_->currentIndex();
    logic_.CbShowGrid = cbShowGrid_->isChecked();
    logic_.CbUseSymbols = cbUseSymbols_->isChecked();
    logic_.CbShowLimit = cbShowLimit_->isChecked();
    logic_.ActiveTab = pages_->currentIndex();
    for (int n = 1; n <= SeriesCount; ++n) {
        TSerieTab& tab = logic_.Series[static_cast<size_t>(n)];
        const TSerieControls& c = tabs_[static_cast<size_t>(n)];
        tab.Caption = ToCp1252(c.Caption->text());
        tab.Show = c.Show->isChecked();
        tab.Comment = MemoLines(*c.Comment);
        ReadGrid(n);
    }
    // On the Mirror page, tab index 0, there is no grid to ask and Selection keeps its earlier
    // value.
    if (logic_.ActiveTab >= 1) {
        const QList<QTableWidgetSelectionRange> ranges = Grid(logic_.ActiveTab)->selectedRanges();
        TCellRange& r = logic_.Selection;
        // With nothing selected the current cell stands in for a range. Qt reports -1 for both
        // indexes when there is no current cell, which the limits turn into {1, 1, 1, 1}; a
        // current cell at row 3, column 2 gives {4, 2, 4, 2}.
        if (ranges.isEmpty()) {
            const int row = std::max(Grid(logic_.ActiveTab)->currentRow(), 0);
            const int col = std::max(Grid(logic_.ActiveTab)->currentColumn(), 1);
            r = {row + 1, col, row + 1, col};
        } else {
            // Rows shift from 0-based to 1-based, but columns do not: column 0 holds the row
            // numbers, so the data columns are already 1 and 2. Selecting the top three rows
            // across all columns gives {1, 1, 3, 2}, and a selection of the number column alone
            // counts as column 1.
            const QTableWidgetSelectionRange& s = ranges.front();
            r = {s.topRow() + 1, std::max(s.leftColumn(), 1), s.bottomRow() + 1, std::max(s.rightColumn(), 1)};
        }
    }
}

void TFrmKnifeEdgeReadingsDlg::ShowGrid(int n)
{
    // LogicToControls calls this with the guard already set, GridEdited with it clear. Restoring
    // the former value keeps the guard up for the series still to be filled in the first case and
    // lets typing through again in the second.
    const bool was = showing_;
    showing_ = true;
    QTableWidget* grid = Grid(n);
    const TSerieTab& tab = logic_.Series[static_cast<size_t>(n)];
    grid->setRowCount(logic_.GridRows(n));
    for (int row = 0; row < grid->rowCount(); ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        // Enabled alone leaves the row number visible but neither selectable nor editable.
        number->setFlags(Qt::ItemIsEnabled);
        number->setBackground(grid->palette().button());
        grid->setItem(row, 0, number);
        for (int col = 1; col <= 2; ++col) {
            // Cells counts rows from 1 and columns from 0, while the grid does the reverse because
            // of its number column: grid cell (0, 1) shows Cells[1][0]. ReadGrid uses the same
            // mapping.
            auto* cell = new QTableWidgetItem(FromCp1252(tab.Cells[static_cast<size_t>(row + 1)][static_cast<size_t>(col - 1)]));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, col, cell);
        }
    }
    showing_ = was;
}

void TFrmKnifeEdgeReadingsDlg::ReadGrid(int n)
{
    QTableWidget* grid = Grid(n);
    TSerieTab& tab = logic_.Series[static_cast<size_t>(n)];
    // Only the rows the grid shows are read; cells of the logic beyond them keep their contents.
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 1; col <= 2; ++col) {
            // A position without an item yields a null pointer and is stored as empty text.
            const QTableWidgetItem* cell = grid->item(row, col);
            tab.Cells[static_cast<size_t>(row + 1)][static_cast<size_t>(col - 1)] = cell ? ToCp1252(cell->text()) : "";
        }
}

void TFrmKnifeEdgeReadingsDlg::GridEdited(int n, int row)
{
    // A row typed into the last one the grid shows opens the next.
    ReadGrid(n);
    // The cells are stored first so that GridRows answers for the new contents. With 20 rows
    // shown, an edit in row 19 changes nothing here; one in row 20 rebuilds the grid if GridRows
    // now gives more than 20.
    if (row >= Grid(n)->rowCount() && logic_.GridRows(n) > Grid(n)->rowCount()) ShowGrid(n);
}

// Common path of the four functions below: the reduction selects the binding, and the result is
// true only when the dialog was accepted.
bool ExecuteReadingsDlg(TReduction reduction)
{
    TFrmKnifeEdgeReadingsDlg dialog(ReductionSettingsOf(reduction), FindMainForm());
    return dialog.Execute();
}

bool ExecuteMLGraphApproachDlg() { return ExecuteReadingsDlg(TReduction::MilliesLacroix); }
bool ExecuteSinnottMirrorProfilDlg() { return ExecuteReadingsDlg(TReduction::Sinnott); }
bool ExecuteMaksutovMirrorProfilDlg() { return ExecuteReadingsDlg(TReduction::Maksutov); }
bool ExecuteTexereauMirrorProfilDlg() { return ExecuteReadingsDlg(TReduction::Texereau); }
