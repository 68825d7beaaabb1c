// The lens manager on the main window: a small catalog listed, a design
// added to it through the entry dialog and applied back; the entry
// dialog's catalog list and "T"; the data sheet of the calculator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/editors/ui/Surfaces.h"
#include "app/forms/ui/FormRegistry.h"
#include "catalogs/LensCatalog.h"
#include "catalogs/ui/FrmLensCalc.h"
#include "catalogs/ui/FrmLensCatAddDlg.h"
#include "catalogs/ui/FrmLensManager.h"
#include "catalogs/ui/FrmLensSheet.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "core/formats/DesignCatalog.h"
#include "platform/VironApplication.h"
#include "support/ScriptedUiServices.h"

using namespace editorfixture;

namespace {

// Each test gets the Cooke triplet as the current design and a catalog folder holding one empty
// catalog, MyLens.LNS. The tests change that file through the manager or the entry dialog and then
// read it back from disk.
class LensManagerWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Cfg.LensCatPath = folder_;
        Cfg.ExamplesPath = folder_ + "Examples/";
        Cfg.GlassCatPath = ShippedData() + "GlassCat/";
        Cfg.LayoutPath = ShippedData() + "Layout/";
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on an empty
        // design.
        ASSERT_TRUE(LoadExample(Design(), "CookeTriplet.dsg"));
        // Saving an object without entries creates the empty catalog; the file has to exist before
        // a manager or dialog lists the folder.
        SaveDesignCatalog(TDsgCatObj{}, 0, folder_ + "MyLens.LNS");
        TestUi().Reset();
    }
    void TearDown() override
    {
        // Managers and sheets opened by a test go first; the main window is left to main_, which
        // owns it.
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        MainWindowFixture::TearDown();
    }

    // The entry dialog answers OK with a stock number and keyword.
    static void AnswerEntry(const char* stock)
    {
        // The script runs on the dialog in place of a user. The cast is to a reference, so another
        // dialog coming up here throws instead of being filled in wrongly. The keyword is set as
        // free text and need not be in the list.
        TestUi().OnModal = [stock](TModalDialog& d) {
            auto& dlg = dynamic_cast<TFrmLensCatAddDlg&>(d);
            dlg.EdStockNumber()->setText(stock);
            dlg.ComboKeyword()->setEditText("My own keyword");
        };
        TestUi().ModalResults = {mrOk};
    }
};

TEST_F(LensManagerWindow, ADesignAddedToACatalogReadsBackAndApplies)
{
    TFrmLensManager* m = NewLensManager();
    QApplication::processEvents();
    EXPECT_EQ(m->windowTitle().toStdString(), " Lens Manager 1");
    // The one catalog file, followed by the entry for all catalogs.
    ASSERT_EQ(m->ComboCatalog()->count(), 2);
    EXPECT_EQ(m->ComboCatalog()->itemText(1).toStdString(), "All Catalogs");
    EXPECT_EQ(m->ComboCatalog()->currentIndex(), 0);

    // A stock number with dots and a slash, to show that the catalog keeps it as typed while the
    // file name made from it later does not.
    AnswerEntry("../T-100");
    m->AddCurrentDesign();
    EXPECT_EQ(m->Grid()->RecordCount(), 1);
    EXPECT_EQ(m->Grid()->View().FooterText(lnsStockNum), "Total 1 Lenses");
    // Read from disk into a new object, so the test sees that adding wrote the file and did not
    // only fill the grid.
    TDsgCatObj readBack;
    LoadDesignCatalog(readBack, 0, folder_ + "MyLens.LNS");
    ASSERT_EQ(readBack.Count(), 1);
    EXPECT_EQ(readBack.GetItem(0)->StockNumber, "../T-100");
    EXPECT_EQ(readBack.GetItem(0)->Keyword, "My own keyword");
    EXPECT_EQ(readBack.GetItem(0)->GetSurfaceCount(), Design().GetSurfaceCount());
    Shoot(*m, "lens_manager.png");

    // Apply replaces the current design, named after catalog and stock number.
    m->Grid()->SelectRecords({0});
    TestUi().MessageResults = {mrNo};  // "Save current file?"
    m->ApplyCatalogDesign();
    // The name joins the catalog in capitals and without its extension, an underscore, and the
    // stock number with its slash turned into an underscore: "MyLens.LNS" and "../T-100" give
    // "MYLENS_.._T-100.dsg". The slash must not survive, or the name would point into another
    // folder.
    EXPECT_EQ(Design().FileName, "MYLENS_.._T-100.dsg");
    // The wavelengths and fields have to travel through the catalog along with the surfaces.
    EXPECT_EQ(Design().Wavelengths.Count(), 3);
    EXPECT_EQ(Design().Fields.Count(), 4);
    EXPECT_NE(FindFormByClass<TFrmSurfaces>(), nullptr);
}

TEST_F(LensManagerWindow, ChangeCommandsNeedOneCatalogAndARow)
{
    TFrmLensManager* m = NewLensManager();
    m->ComboCatalog()->setCurrentIndex(1);  // All Catalogs
    m->ComboCatalogChange();
    // Forgets the calls made while the manager opened and changed its catalog.
    TestUi().Calls.clear();
    // As the menu runs them: the box ends the command.
    VironApplication::Run([m] { m->AddCurrentDesign(); });
    VironApplication::Run([m] { m->DeleteSelectedDesigns(); });
    m->ComboCatalog()->setCurrentIndex(0);
    // One catalog is chosen again, but no row is selected, so Apply stops with a message of its
    // own.
    VironApplication::Run([m] { m->ApplyCatalogDesign(); });
    std::vector<std::string> boxes;
    // Keeps only the recorded calls that begin with "MessageBox"; rfind with position 0 tests just
    // the beginning.
    for (const std::string& call : TestUi().Calls)
        if (call.rfind("MessageBox", 0) == 0) boxes.push_back(call);
    EXPECT_EQ(boxes, (std::vector<std::string>{"MessageBox Error [ Error] Select single lens catalog!",
                                               "MessageBox Error [ Error] Select single lens catalog!",
                                               "MessageBox Error [ Error] Design not selected!"}));
}

TEST_F(LensManagerWindow, EntryDialogListsCatalogsInLowerCaseAndTakesTheTitle)
{
    // Differs from the file MyLens.LNS in letter case and must still select it in the list.
    Design().CatalogName = "mylens.lns";
    TFrmLensCatAddDlg dlg(Design(), false, true);
    ASSERT_EQ(dlg.ComboCatalog()->count(), 1);
    EXPECT_EQ(dlg.ComboCatalog()->itemText(0).toStdString(), "mylens.lns");
    EXPECT_EQ(dlg.ComboCatalog()->currentIndex(), 0);
    EXPECT_EQ(dlg.ComboKeyword()->count(), LensKeywordCount);
    // The title button copies the design's title into the keyword box.
    dlg.BtTitleClick();
    EXPECT_EQ(dlg.ComboKeyword()->currentText().toStdString(), Design().Title);
    // StoreControls turns the lower-case entry back into the real path, which matters where file
    // names are case-sensitive.
    ASSERT_TRUE(dlg.StoreControls());
    // The file as the folder holds it.
    EXPECT_EQ(dlg.Design().CatalogName, folder_ + "MyLens.LNS");
    dlg.show();
    Shoot(dlg, "lens_catalog_add.png");
    dlg.hide();

    // Without a title the same button has nothing to copy and only shows a box.
    Design().Title.clear();
    TFrmLensCatAddDlg untitled(Design(), true, false);
    EXPECT_EQ(untitled.windowTitle().toStdString(), "Edit Design Header Settings");
    TestUi().Calls.clear();
    untitled.BtTitleClick();
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"MessageBox Info [ Information] Design has no title !"});
}

TEST_F(LensManagerWindow, DesignCatalogAppendsTheDesignToTheChosenCatalog)
{
    Globals.LensSearch.Catalog = 0;
    Design().CatalogName = "mylens.lns";
    AnswerEntry("A1");
    // The same entry dialog reached from the main window's menu, with no lens manager open. The
    // result is checked in the file, as there is no grid to look at.
    main_->MiDsgCatalogClick();
    TDsgCatObj readBack;
    LoadDesignCatalog(readBack, 0, folder_ + "MyLens.LNS");
    ASSERT_EQ(readBack.Count(), 1);
    EXPECT_EQ(readBack.GetItem(0)->StockNumber, "A1");
}

TEST_F(LensManagerWindow, SheetShowsTheCalculatorsLens)
{
    TFrmLensCalc* calc = LensCalcWindow();
    calc->ShowIt();
    QApplication::processEvents();
    calc->Edit(leD)->setText("50");
    calc->Edit(leFL)->setText("100");
    calc->Edit(leTe)->setText("2");
    // Calc comes before the sheet, so there is a calculated lens to show.
    calc->BtCalcClick();
    calc->BtSheetClick();
    auto* sheet = FindFormByClass<TFrmLensSheet>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle().toStdString(), " Lens Data Sheet 1");
    // The picture has a fixed size; the window is then made 40 pixels larger each way to leave
    // room around it.
    EXPECT_EQ(sheet->Picture().size(), QSize(1200, 800));
    // A maximised window would not keep the size given next, so it is brought to its normal state
    // first.
    sheet->showNormal();
    sheet->resize(1240, 840);
    Shoot(*sheet, "lens_sheet.png");
}

}  // namespace
