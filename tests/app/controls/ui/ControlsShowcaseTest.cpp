// Both controls on the surfaces of a shipped example design, laid out as
// the surface editor and its dialogs will use them. With VIRON_SCREENSHOTS
// set to a folder, the window is saved there as a picture (run under
// xvfb-run to look at it as a desktop shows it).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "app/controls/ControlsState.h"
#include "app/controls/ui/NumEdit.h"
#include "app/controls/ui/xpGrid.h"
#include "app/controls/ui/xpGridPrinter.h"
#include "base/FormatReal.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"
#include "platform/Cp1252.h"
#include "support/TestData.h"

namespace {

// Column indexes for the grid, the cell values and the table model alike. They must follow the
// order of the cols table in AddSurfaceColumns.
enum { srfDummy, srfID, srfSurface, srfType, srfComment, srfHeight, srfRadius, srfThickness, srfGlass, srfCatalog,
       srfConic, srfColor, srfHideSurf };

// Zero and anything from 1e10 up read as "INFINITY", so a flat surface stored with radius 0 shows
// an infinite radius. The test is one-sided: -2e10 is still written as a number.
std::string DistanceText(double x) { return x == 0 || x >= 1e10 ? "INFINITY" : FormatReal(8, 5, x); }

// Adds the columns from a table, then adjusts single ones by index. The adjustments have to come
// after the loop, since the columns they address exist only then.
void AddSurfaceColumns(TGridView& v)
{
    struct TCol {
        const char* Name;
        const char* Caption;
        int Width;
        bool Visible;
        TGridCellKind Kind;
        TGridValueType Type;
    };
    const TCol cols[] = {
        {"srfDummy", "", 25, false, TGridCellKind::Text, TGridValueType::String},
        {"srfID", "", 20, false, TGridCellKind::Text, TGridValueType::Integer},
        {"srfSurface", "Surface", 75, true, TGridCellKind::Text, TGridValueType::String},
        {"srfType", "Type", 100, true, TGridCellKind::ButtonText, TGridValueType::String},
        {"srfComment", "Comment", 155, true, TGridCellKind::Memo, TGridValueType::String},
        {"srfHeight", "Semi-Diameter", 125, true, TGridCellKind::ButtonText, TGridValueType::String},
        {"srfRadius", "Radius", 125, true, TGridCellKind::ButtonText, TGridValueType::String},
        {"srfThickness", "Thickness", 125, true, TGridCellKind::ButtonText, TGridValueType::String},
        {"srfGlass", "Glass", 125, true, TGridCellKind::ButtonText, TGridValueType::String},
        {"srfCatalog", "Catalog", 125, true, TGridCellKind::Text, TGridValueType::String},
        {"srfConic", "Conic", 125, true, TGridCellKind::ButtonText, TGridValueType::String},
        {"srfColor", "Color", 75, false, TGridCellKind::Color, TGridValueType::Integer},
        {"srfHideSurf", "Hide Surface", 75, false, TGridCellKind::CheckBox, TGridValueType::Boolean},
    };
    for (const TCol& c : cols) {
        TGridColumn col;
        col.Name = c.Name;
        col.Caption = c.Caption;
        col.Width = c.Width;
        col.Visible = c.Visible;
        col.Kind = c.Kind;
        col.ValueType = c.Type;
        // Upper case follows from the cell kind, so each column with a button gets it, Type and
        // Glass included, while Comment and Catalog keep their case.
        col.UpperCase = c.Kind == TGridCellKind::ButtonText;
        v.AddColumn(col);
    }
    v.Column(srfSurface).Editable = false;
    v.Column(srfSurface).ContentStyle = "RowBold";
    v.Column(srfType).ReadOnlyText = true;
    // Catalog can be neither edited nor focused; Surface above loses only its editing.
    v.Column(srfCatalog).Editable = v.Column(srfCatalog).Focusable = false;
    v.Column(srfGlass).Buttons = 2;
    v.Summaries.push_back({srfType, "Total #### Surfaces"});
    v.SetFooterVisible(true);
    v.MultiSelect = v.EnterMovesToNextCell = true;
}

// Writes one record per surface in design order, so that record i is surface i. The old rows are
// cleared first, and the new ones are appended between BeginUpdate and EndUpdate. Each
// SetLastRowValue goes to the row just appended, so AppendRow has to come first in the loop.
void FillSurfaces(TxpGrid& grid, const TDsgDataObj& d)
{
    const int n = d.Surfaces.Count();
    grid.ClearRows();
    grid.BeginUpdate();
    for (int i = 0; i < n; ++i) {
        const TSurfDataObj& s = *d.Surfaces.GetItem(i);
        grid.AppendRow();
        // The first and last surfaces get names, those between get their index: with 5 surfaces
        // the texts are OBJECT, 1, 2, 3, IMAGE. RowStyle compares these exact words.
        grid.SetLastRowValue(srfSurface, std::string(i == 0 ? "OBJECT" : i == n - 1 ? "IMAGE" : std::to_string(i)));
        grid.SetLastRowValue(srfID, int64_t{i});
        grid.SetLastRowValue(srfType, s.GetTypeName());
        grid.SetLastRowValue(srfComment, s.Comment);
        grid.SetLastRowValue(srfHeight, FormatReal(8, 5, s.SemiDiameter));
        grid.SetLastRowValue(srfRadius, DistanceText(s.Radius));
        // Only the object distance can read "INFINITY"; between later surfaces a thickness of 0 is
        // a real distance and stays a number. The last surface has nothing behind it, so its cell
        // is left unset.
        if (i == 0) grid.SetLastRowValue(srfThickness, DistanceText(s.Thickness));
        else if (i < n - 1) grid.SetLastRowValue(srfThickness, FormatReal(8, 5, s.Thickness));
        grid.SetLastRowValue(srfGlass, s.Glass);
        grid.SetLastRowValue(srfCatalog, s.Catalog);
        grid.SetLastRowValue(srfConic, FormatReal(8, 5, s.Conic));
        grid.SetLastRowValue(srfColor, int64_t{s.Color});
        grid.SetLastRowValue(srfHideSurf, false);
    }
    grid.EndUpdate();
}

// The row colours of the surface editor.
std::optional<TGridStyle> RowStyle(const TxpGrid& grid, int record)
{
    // Needs the shared styles to exist and to hold all five names below, because the results are
    // dereferenced directly.
    const TxpGridStyles* styles = SharedGridStyles();
    const std::string surface = GridValueText(grid.ReadCellValue(srfSurface, record));
    const std::string glass = GridValueText(grid.ReadCellValue(srfGlass, record));
    // The first match wins, so the surface name goes before the glass: an OBJECT row without glass
    // is "RowObject" and not "RowAirSpace". Any glass text other than "MIRROR" counts as a lens.
    const char* name = surface == "OBJECT" ? "RowObject"
                       : surface == "IMAGE" ? "RowImage"
                       : glass == "MIRROR"  ? "RowMirror"
                       : glass.empty()      ? "RowAirSpace"
                                            : "RowLens";
    return *styles->Find(name);
}

// Each edit takes three layout columns for label, field and unit: column 2 fills 6, 7 and 8. The
// layout must already belong to a window, which then becomes the parent of the widgets and deletes
// them.
TNumberEdit* AddEdit(QGridLayout* layout, int column, const char* label, const char* unit, const char* mask,
                     TUnitType type, long double value)
{
    auto* l = new QLabel(label);
    auto* e = new TNumberEdit;
    e->setObjectName(QString("Ed") + label);
    // The mask goes in before the value. SetValue leaves the text alone when the value equals the
    // stored one, so for a value of 0 it is this step that writes "0.00".
    e->SetDisplayFormat(mask);
    e->SetUnitType(type);
    e->SetValue(value);
    e->setFixedSize(80, 21);
    layout->addWidget(l, 0, column * 3);
    layout->addWidget(e, 0, column * 3 + 1);
    layout->addWidget(new QLabel(unit), 0, column * 3 + 2);
    return e;
}

TEST(ControlsShowcase, SurfacesOfTheDoubleGaussInTheGridAndNumberEdits)
{
    Cfg.GlassCatPath = TestDataDir() + "../../data/GlassCat/";
    TDsgDataObj design;
    // Everything below reads the design, so a failed load ends the test here.
    ASSERT_TRUE(LoadDesignFile(design, TestDataDir() + "../../data/Examples/DoubleGauss.dsg"));
    // Declared before the window, so it is destroyed after the window and the grid inside it.
    TxpGridStyles styles;

    QWidget window;
    window.setWindowTitle("Surface Editor");
    window.resize(965, 378);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* edits = new QGridLayout;
    layout->addLayout(edits);
    TNumberEdit* epd = AddEdit(edits, 0, "Entrance pupil", "mm", "0.00;-0.00", utMetric, design.EPD);
    TNumberEdit* efl = AddEdit(edits, 1, "Focal length", "mm", "0.000;-0.000", utMetric, design.EFL);
    const TWLDataObj& wl = *design.Wavelengths.GetItem(design.GetPrimaryWLIndex());
    TNumberEdit* wave = AddEdit(edits, 2, "Wavelength", "mc", "0.00000;-0.00000", utWL, wl.Value);
    // The three edits use layout columns 0 to 8; the empty column 9 takes the spare width and
    // keeps them together at the left.
    edits->setColumnStretch(9, 1);

    auto* grid = new TxpGrid;
    grid->HasPrintPopup = grid->HasExportPopup = grid->HasSettingsPopup = true;
    grid->SetHasColumnsBtn(TColumnsBtnType::btBottomLeft);
    // The handler is in place before Loaded, and FillSurfaces runs after both because it writes by
    // column index.
    grid->OnInitColumns = [](TxpGrid& g) { AddSurfaceColumns(g.View()); };
    grid->Loaded();
    grid->View().LevelCaption = "Surfaces - " + design.Title;
    // The column argument is ignored, so the style depends on the record alone. The captured
    // pointer stays valid because the handler belongs to the grid's own view.
    grid->View().OnGetContentStyle = [grid](int record, int) { return RowStyle(*grid, record); };
    layout->addWidget(grid, 1);
    FillSurfaces(*grid, design);

    // What the window shows agrees with the design.
    const int n = design.Surfaces.Count();
    EXPECT_EQ(grid->RecordCount(), n);
    EXPECT_EQ(grid->View().FooterText(srfType), "Total " + std::to_string(n) + " Surfaces");
    EXPECT_EQ(GridValueText(grid->ReadCellValue(srfRadius, 1)), FormatReal(8, 5, design.Surfaces.GetItem(1)->Radius));
    EXPECT_EQ(GridValueText(grid->ReadCellValue(srfGlass, 1)), "N-SSK2");
    // Width 0 gives the number without padding, and two decimals match the mask "0.00".
    EXPECT_EQ(epd->text().toStdString(), FormatReal(0, 2, design.EPD));
    EXPECT_NEAR(static_cast<double>(efl->Value()), design.EFL, 1e-12);
    EXPECT_EQ(wave->text(), "0.58760");

    window.show();
    grid->SetFocusedRecord(3);
    // The hints are switched on before the edit gets the focus, since it is the focus event that
    // brings the hint up.
    ControlsState.UnitHints = true;
    wave->setFocus();
    QApplication::processEvents();
    // setFocus delivers its event only once the window is active, which a test run cannot count
    // on. The event sent by hand shows the hint in either case: 0.5876 times 1000 is 587.600.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(wave, &in);
    QApplication::processEvents();
    ASSERT_NE(wave->UnitHintWindow(), nullptr);
    EXPECT_EQ(wave->UnitHintWindow()->text(), "nm= 587.600");

    const char* folder = std::getenv("VIRON_SCREENSHOTS");
    // Does nothing without a folder, so the checks run the same with and without pictures. The
    // argument below extends the area under the window frame for popups that hang out of it.
    auto shoot = [&](const char* name, int below = 0) {
        if (!folder) return;
        QApplication::processEvents();
        const QRect area = window.frameGeometry().adjusted(-2, -2, 2, below);
        QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        // Some platforms give no screen contents. The window then draws itself, and popups, being
        // windows of their own, are not in the picture.
        if (shot.isNull()) shot = window.grab();
        EXPECT_TRUE(shot.save(QString(folder) + "/" + name));
    };
    shoot("controls-doublegauss.png");

    // A glass cell being edited, with its two buttons.
    QTableView* table = grid->Table();
    // Row 3 of the model is record 3 only while the grid is not grouped, so this step comes before
    // the grouping.
    const QModelIndex glass = table->model()->index(3, srfGlass);
    table->setFocus();
    table->setCurrentIndex(glass);
    table->edit(glass);
    shoot("controls-editing.png");
    // Moving the current cell away closes the editor before the rows are regrouped. The Surface
    // column is not editable, so no new editor takes its place.
    table->setCurrentIndex(table->model()->index(3, srfSurface));

    // Grouped by catalog, groups open, filter buttons on.
    grid->View().SetGroupByBoxVisible(true);
    grid->View().GroupBy(srfCatalog);
    // Rows of closed groups are not in the model, so the count below needs the groups open: n
    // records plus one header row for each of two groups, which makes 15 rows for 13 surfaces.
    grid->FullExpand();
    grid->SetFilterMode(true);
    EXPECT_EQ(grid->Table()->model()->rowCount(), n + 2);
    shoot("controls-grouped.png");
    grid->View().SetGroupByBoxVisible(false);
    grid->SetFilterMode(false);

    // The column chooser of the "..." button.
    grid->PopupSettingsMenu(grid->ColumnsButton()->mapToGlobal(grid->ColumnsButton()->rect().center()));
    // The menu opens at the button at the bottom left, so 340 more pixels below the frame are
    // taken.
    shoot("controls-chooser.png", 340);
    // Closes the popup so that it does not stay open over the rest of the test.
    if (QMenu* m = grid->findChild<QMenu*>("SettingsPopup")) m->close();

    // The printed table, as the editors print it.
    if (folder) {
        // Constant texts, so the header does not change with the time of the run.
        grid->Print.HeaderRight = "12/20/2026 10:15";
        grid->Print.FooterLeft = "VIRON - optical design and analysis";
        grid->Print.FooterRight = "[DoubleGauss.dsg]";
        QPrinter printer(QPrinter::HighResolution);
        SetupGridPrinter(printer);
        // Format and file name are set before the pages are drawn, as QPrinter does not accept
        // such changes during a print job.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString(folder) + "/controls-print.pdf");
        PrintGridPages(printer, grid->View(), grid->Print, ControlsState.GridCaptions.PageNumbers);
    }
}

}  // namespace
