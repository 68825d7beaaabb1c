// The surface editor and its dialogs as they come on screen, on the
// shipped double Gauss. With VIRON_SCREENSHOTS set to a folder, each window
// is saved there as a picture (run under xvfb-run with a window manager to
// look at them as a desktop shows them).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <filesystem>

#include "app/DataModule.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/EditorFixture.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/editors/ui/PickGlassDlg.h"
#include "app/editors/ui/SolveDlg.h"
#include "app/editors/ui/SurfaceDlg.h"
#include "app/editors/ui/Surfaces.h"
#include "app/editors/ui/UserApertureDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"

using namespace editorfixture;

namespace {

// Each test starts from a real main window with the double Gauss opened in it. The design returned
// by Design() belongs to that window, so a dialog given this reference sees what a test has
// changed in it beforehand.
class SurfaceEditorWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareProgramFolder();
        file_ = CopyExample("DoubleGauss.dsg");
        main_ = std::make_unique<TFrmMain>();
        DM().DMCreate();
        main_->showNormal();
        // The size is set before the design is opened because the editor takes its width from the
        // main window: 1500 here should give an editor 1490 wide.
        main_->setGeometry(40, 40, 1500, 700);
        main_->OpenDesign(file_);
        // The editor is not constructed here but looked up among the program's forms once the
        // design is open. The fixture just borrows the pointer, so it must not be used after main_
        // is gone.
        editor_ = FindFormByClass<TFrmSurfaces>();
        ASSERT_NE(editor_, nullptr);
        // One round may not be enough, since handling a show or layout event can post further
        // ones, and the tests read sizes and take pictures straight away.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    void TearDown() override
    {
        main_.reset();
        // Globals outlives the fixture, so a flag left set by one test would still be set when the
        // next one starts.
        Globals.DesignModified = false;
    }
    TDsgDataObj& Design() { return main_->CurrentDesign(); }

    std::string file_;
    std::unique_ptr<TFrmMain> main_;
    TFrmSurfaces* editor_ = nullptr;
};

TEST_F(SurfaceEditorWindows, TheEditorWithTheDoubleGauss)
{
    const int n = Design().GetSurfaceCount();
    TxpGrid& grid = *editor_->Grid();
    // One record per surface lets the surface index found below double as the record number for
    // ReadCellValue.
    EXPECT_EQ(grid.RecordCount(), n);
    EXPECT_EQ(grid.View().FooterText(srfType), "Total " + std::to_string(n) + " Surfaces");
    EXPECT_EQ(editor_->width(), main_->width() - 10);
    const QHeaderView* header = grid.Table()->horizontalHeader();
    // The srf constants serve both as grid columns and as header sections. Qt takes logical
    // sections here, so the checks do not depend on the order of the columns on screen.
    EXPECT_FALSE(header->isSectionHidden(srfRadius));
    EXPECT_TRUE(header->isSectionHidden(srfStop));
    EXPECT_TRUE(header->isSectionHidden(srfCurvature));
    EXPECT_EQ(header->sectionSize(srfComment), 155);
    // A lens surface in the lens colour, the stop's caption.
    int stop = -1;
    for (int i = 0; i < n; ++i)
        if (Design().Surfaces.GetItem(i)->Stop) stop = i;
    // Rejects two cases at once: -1, when no surface carries the stop flag, and 0, the first
    // surface. With several flags the loop would keep the last one.
    ASSERT_GT(stop, 0);
    EXPECT_NE(GridValueText(grid.ReadCellValue(srfSurface, stop)).find("STOP"), std::string::npos);
    grid.SetFocusedRecord(3);
    Shoot(*editor_, "surface-editor-doublegauss.png");

    // The description below the table, and the pop-up menu.
    editor_->findChild<QAction*>("MiShowDescr")->trigger();
    // The trigger flips the panel but is expected to leave Cfg.ShowDescription at the old state,
    // so the two must differ here.
    EXPECT_NE(editor_->PnBottom()->isVisible(), Cfg.ShowDescription);
    // If the panel was shown at the start, the first trigger has hidden it; a second one brings it
    // back so that the picture contains the description.
    if (!editor_->PnBottom()->isVisible()) editor_->findChild<QAction*>("MiShowDescr")->trigger();
    Shoot(*editor_, "surface-editor-description.png");

    // The Edit menu with its captions and short cuts.
    QMenu* edit = editor_->menuBar()->findChild<QMenu*>("MiEditMenu");
    ASSERT_NE(edit, nullptr);
    // popup() returns at once, where exec() would block the test in the menu's own event loop. It
    // takes screen coordinates, hence the mapping.
    edit->popup(editor_->mapToGlobal(QPoint(10, 20)));
    Shoot(*edit, "surface-editor-edit-menu.png");
    edit->close();
}

TEST_F(SurfaceEditorWindows, TheSolveDialogs)
{
    // The rows shown: type, "From Surface" and Scale; type and three values with their vary boxes.
    const struct {
        // Each expected height counts 25 for the type row and 25 for each value row. Two value
        // rows give 5 + 25 + 50 + 5 + 35 = 120, three give 145.
        int Surface, Item, Type;
        QSize Size;
        const char* Picture;
    } dialogs[] = {{3, 1, solvePickup, {185, 5 + 25 + 50 + 5 + 35}, "solve-radius-pickup.png"},
                   {1, 4, solveVariable, {215, 5 + 25 + 75 + 5 + 35}, "solve-glass-model.png"}};
    for (const auto& d : dialogs) {
        TFrmSolveDlg dialog(Design(), d.Surface, d.Item, 0, main_.get());
        dialog.FormShow();
        // The type has to be chosen before the size is checked, because it decides how many rows
        // the dialog shows.
        dialog.ComboSolveTypeChange(d.Type);
        dialog.show();
        EXPECT_EQ(dialog.size(), d.Size);
        Shoot(dialog, d.Picture);
    }
}

TEST_F(SurfaceEditorWindows, TheGlassPicker)
{
    TFrmPickGlassDlg picker(main_.get());
    picker.FormShow();
    picker.ComboCatalogChange(picker.ComboCatalog()->findText("schott.gls"));
    // Rows count from 0, so row 2 is the third glass and the title below starts with "3/".
    picker.TableRowChange(2);
    picker.show();
    EXPECT_EQ(picker.size(), QSize(465, 308));
    EXPECT_GT(picker.LvGLS()->topLevelItemCount(), 100);
    EXPECT_EQ(picker.windowTitle().toStdString(), "Pick Glass 3/" + std::to_string(picker.State().Set.Count()));
    Shoot(picker, "glass-picker.png");
    picker.close();
}

TEST_F(SurfaceEditorWindows, TheSurfaceAndUserApertureDialogs)
{
    TDsgDataObj& d = Design();
    // The aperture is written into the design before the dialog is built on it, so that the second
    // tab has a circular aperture to show.
    d.Surfaces.GetItem(2)->ApertureType = aperCircular;
    d.Surfaces.GetItem(2)->AperPrm2 = 12.5;
    TFrmSurfaceDlg surface(d, 2, main_.get());
    surface.FormShow();
    surface.show();
    Shoot(surface, "surface-settings-type.png");
    surface.PgSurface()->setCurrentIndex(1);
    // isHidden() looks at the panel's own state, while isVisible() would also depend on its
    // parents being on screen.
    EXPECT_FALSE(surface.PnWidth()->isHidden());
    Shoot(surface, "surface-settings-aperture.png");
    surface.close();

    // Each string holds a running number and two values. The four points form a square standing on
    // its corner, 10 from the centre, and four strings must give four records.
    TFrmUserApertureDlg points("User Aperture Settings", {"1 10 0", "2 0 10", "3 -10 0", "4 0 -10"}, main_.get());
    points.FormShow();
    points.show();
    EXPECT_EQ(points.Grid()->RecordCount(), 4);
    Shoot(points, "user-aperture.png");
    points.close();
}

}  // namespace
