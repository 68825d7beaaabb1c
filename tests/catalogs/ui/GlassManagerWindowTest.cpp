// The glass manager, the glass edit dialog and the light spectrum on the
// main window: the change commands off for read-only catalogs, an edit
// through the dialog saved and shown, the dialog's formula rows, and the
// spectrum's picture columns.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>

#include "app/controls/ui/NumEdit.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/forms/ui/FormRegistry.h"
#include "base/SpectrumLib.h"
#include "catalogs/GlassGrid.h"
#include "catalogs/ui/FrmGlassDlg.h"
#include "catalogs/ui/FrmGlassManager.h"
#include "catalogs/ui/FrmLightStripDlg.h"
#include "core/Settings.h"
#include "core/formats/GlassCatalogFile.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

using namespace editorfixture;
namespace fs = std::filesystem;

namespace {

// Opens the glass manager on a temporary folder with two native catalogs and one .agf file, drives
// it through its controls and named menu items, and checks the window, the grid and the saved
// file. Modal dialogs and message boxes are answered by TestUi(), so ModalResults, MessageResults
// and OnModal must be set before the command that opens one. The last two tests work on the glass
// and spectrum dialogs without going through the manager.
class GlassManagerWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Set before the manager opens, since its catalog list comes from this folder. Edits are
        // saved to disk, so the tests work on copies and leave the shipped data alone.
        Cfg.GlassCatPath = MakeTempFolder();
        for (const char* f : {"misc.gls", "schott.gls"})
            fs::copy_file(ShippedData() + "GlassCat/" + f, Cfg.GlassCatPath + f);
        WriteFileText(Cfg.GlassCatPath + "test.agf",
                      "NM AGFONE 2 517642 1.5168 64.17 0 0\r\n"
                      "CD 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0 0\r\n");
        ShowGlassManager();
        w_ = FindFormByClass<TFrmGlassManager>();
        ASSERT_NE(w_, nullptr);
        QApplication::processEvents();
        TestUi().Reset();
    }
    void TearDown() override
    {
        // main_ is owned by the base fixture and is left to its TearDown; deleting it here would
        // free it twice.
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        MainWindowFixture::TearDown();
    }
    bool On(const char* item) const { return w_->Item(item)->isEnabled(); }
    TFrmGlassManager* w_ = nullptr;
};

}  // namespace

TEST_F(GlassManagerWindow, ChangeCommandsOnlyForOneNativeCatalog)
{
    EXPECT_EQ(w_->windowTitle(), " Glass Manager 1");
    EXPECT_EQ(w_->ComboCatalog()->count(), 3);  // misc.gls, schott.gls, All Catalogs
    EXPECT_EQ(w_->Grid()->RecordCount(), w_->Manager().Set.Count());
    Shoot(*w_, "glass_manager.png");
    struct TCase {
        const char* What;
        int Filter, Catalog;
        bool Change;
    };
    // Catalog is an index into the list the filter leaves: 0 is misc.gls under filter 0 but
    // test.agf under filter 1, so the loop sets the filter first. The last case returns to a
    // native catalog to show that the commands come back on.
    const TCase cases[] = {
        {"native catalog", 0, 0, true},
        {"All Catalogs", 0, 2, false},
        {"agf catalog", 1, 0, false},
        {"native again", 0, 1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        w_->ComboFilter()->setCurrentIndex(c.Filter);
        w_->ComboCatalog()->setCurrentIndex(c.Catalog);
        for (const char* item : {"MiEditGlass", "MiAddGlass", "MiDeleteGlass"}) {
            EXPECT_EQ(On(item), c.Change) << item;
            EXPECT_EQ(w_->Button(item == std::string("MiEditGlass")   ? "BtEdit"
                                 : item == std::string("MiAddGlass") ? "BtAdd"
                                                                       : "BtDelete")
                          ->isEnabled(),
                      c.Change);
        }
        // Export stays on: a read-only catalog is written out in the native format.
        EXPECT_TRUE(On("MiExportCatalog"));
        EXPECT_TRUE(On("MiGlassReport"));
        EXPECT_EQ(w_->Grid()->RecordCount(), w_->Manager().Set.Count());
    }
    // Paste needs a copied glass as well.
    EXPECT_FALSE(On("MiPasteGlass"));
    // The loop ended on schott.gls, where changes are allowed, so only the lack of a copied glass
    // kept Paste off.
    w_->Grid()->SelectRecords({0});
    w_->Item("MiCopyGlass")->trigger();
    EXPECT_TRUE(On("MiPasteGlass"));
    // The glass is still copied, so Paste goes off because of the read-only catalog alone.
    w_->ComboFilter()->setCurrentIndex(1);
    EXPECT_FALSE(On("MiPasteGlass"));
    // A drop clears the catalog selection: read-only.
    w_->ComboFilter()->setCurrentIndex(0);
    // Picked from the list, this same misc.gls allowed changes; the way it is opened turns them
    // off, not its format.
    w_->LoadDroppedCatalogs({Cfg.GlassCatPath + "misc.gls"}, true);
    EXPECT_FALSE(On("MiAddGlass"));
    EXPECT_EQ(w_->Grid()->RecordCount(), w_->Manager().Set.Count());
}

TEST_F(GlassManagerWindow, AnEditThroughTheDialogIsSavedAndShown)
{
    w_->ComboCatalog()->setCurrentIndex(0);  // misc.gls
    w_->Grid()->SelectRecords({1});
    const int id = static_cast<int>(GridValueToInt(w_->Grid()->GetCellValue(glsID, -1)));
    TestUi().ModalResults = {mrOk};
    // Runs while the dialog is open, before mrOk is acted on, so its values are saved like typed
    // ones.
    TestUi().OnModal = [](TModalDialog& d) {
        auto& dlg = dynamic_cast<TFrmGlassDlg&>(d);
        EXPECT_EQ(dlg.windowTitle().endsWith(" Glass Settings"), true);
        EXPECT_TRUE(dlg.windowTitle().startsWith("Edit "));
        dlg.NameEdit()->setText("RENAMED");
        // CoeffEdit counts from 0 and GetCoeff from 1, so this value is read back below as
        // GetCoeff(1).
        dlg.CoeffEdit(0)->SetValue(0.5);
    };
    w_->Item("MiEditGlass")->trigger();
    TGlassObj back;
    // A fresh object read from disk proves that the edit reached the file and not only the
    // manager's memory.
    LoadCatalog(back, Cfg.GlassCatPath + "misc.gls");
    ASSERT_GT(back.Count(), 1);
    EXPECT_EQ(back.GetItem(1)->Name, "RENAMED");
    EXPECT_DOUBLE_EQ(back.GetItem(1)->GetCoeff(1), 0.5);
    EXPECT_EQ(std::get<std::string>(w_->Grid()->ReadCellValue(glsGlass, 1)), "RENAMED");
    (void)id;

    // Delete of the selected glass asks with its ID.
    w_->Grid()->SelectRecords({1});
    TestUi().Reset();
    TestUi().MessageResults = {7};
    w_->Item("MiDeleteGlass")->trigger();
    ASSERT_FALSE(TestUi().Calls.empty());
    // \xBA is a single byte, the ordinal sign in Latin-1. The space after it also ends the escape,
    // which would take in any hex digits that followed.
    EXPECT_EQ(TestUi().Calls.front(), "MessageBox YesNo [ Confirmation] Delete Glass N\xBA " +
                                          std::to_string(w_->Manager().Set.GetItem(1)->ID) + "?");
}

TEST_F(GlassManagerWindow, EditDialogFormulaRows)
{
    TGLSDataObj fresh;
    TFrmGlassDlg dlg(false, fresh);
    EXPECT_EQ(dlg.windowTitle(), "New Glass Settings");
    EXPECT_EQ(dlg.ComboFormula()->currentIndex(), -1);
    const auto shown = [&] {
        std::vector<std::string> labels;
        // isHidden() tells which labels were hidden themselves; isVisible() would be false for all
        // of them, as the dialog is not shown.
        for (int i = 0; i < 6; ++i)
            if (!dlg.CoeffLabel(i)->isHidden()) labels.push_back(dlg.CoeffLabel(i)->text().toStdString());
        return labels;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"A0", "A1", "A2"}));
    dlg.ComboFormula()->setCurrentIndex(4);
    EXPECT_EQ(shown(), (std::vector<std::string>{"n0", "A", "B"}));
    dlg.ComboFormula()->setCurrentIndex(9);
    EXPECT_EQ(shown(), (std::vector<std::string>{"WL1", "WL2", "WL3", "N1", "N2", "N3"}));

    // OK without "Calc Nd, Vd" keeps Nd and Vd; Calc gives them from the formula.
    TGLSDataObj bk7;
    bk7.Name = "BK7";
    bk7.FormulaCode = 2;
    // Each pair is a Sellmeier term's strength and its pole in square micrometres. At 0.58756 the
    // squared wavelength is 0.34523 and the terms give 1.0580 + 0.2461 - 0.0034 = 1.3007; the root
    // of 1 + 1.3007 is 1.5168, the Nd expected after Calc.
    const double c[] = {1.03961212, 0.00600069867, 0.231792344, 0.0200179144, 1.01046945, 103.560653};
    for (int i = 0; i < 6; ++i) bk7.SetCoeff(i + 1, c[i]);
    // Values these coefficients cannot give, so an unwanted recalculation would show at once.
    bk7.Nd = 1.2;
    bk7.Vd = 3.4;
    bk7.Transmission = {"1#  0.400000#  0.980000# 10.000000#"};
    TestUi().ModalResults = {mrOk};
    TGLSDataObj kept;
    kept.Assign(bk7);
    ASSERT_TRUE(TFrmGlassDlg::ExecuteGlassDlg(true, kept));
    EXPECT_EQ(kept.Nd, 1.2);
    EXPECT_EQ(kept.Vd, 3.4);
    TestUi().ModalResults = {mrOk};
    TestUi().OnModal = [](TModalDialog& d) { dynamic_cast<TFrmGlassDlg&>(d).BtCalcNdVdClick(); };
    ASSERT_TRUE(TFrmGlassDlg::ExecuteGlassDlg(true, kept));
    EXPECT_NEAR(kept.Nd, 1.5168, 5e-5);
    EXPECT_NEAR(kept.Vd, 64.17, 0.01);

    TFrmGlassDlg shot(true, kept);
    EXPECT_EQ(shot.windowTitle(), "Edit BK7 Glass Settings");
    ASSERT_EQ(shot.TransmissionList()->topLevelItemCount(), 1);
    EXPECT_EQ(shot.TransmissionList()->topLevelItem(0)->text(1), "0.400000");
    shot.BtCalcNdVdClick();
    shot.show();
    Shoot(shot, "glass_edit_dialog.png");
}

TEST_F(GlassManagerWindow, SpectrumPictureColumns)
{
    TFrmSpectrumDlg dlg;
    dlg.KindButton(TSpectrumKind::Emission)->setChecked(true);
    const QImage p = dlg.Picture();
    ASSERT_EQ(p.size(), QSize(SpectrumWidth, SpectrumHeight));
    int bright = 0;
    // Setting the alpha bits makes the pixel opaque, as qRgb() is, so the comparison depends on
    // colour alone.
    for (int x = 0; x < p.width(); ++x)
        if (qRgb(0, 0, 0) != (p.pixel(x, 10) | 0xFF000000u)) ++bright;
    EXPECT_EQ(bright, 7);
    EXPECT_NE(p.pixel(414, 10) | 0xFF000000u, qRgb(0, 0, 0));
    // Photo plate order: the red end at the left.
    dlg.KindButton(TSpectrumKind::Visible)->setChecked(true);
    // Column 2 stands for 380 + 400 * 2 / 600 = 381 nm, violet; mirrored, it shows column 597,
    // which is 778 nm, red.
    const QRgb leftBefore = dlg.Picture().pixel(2, 10);
    dlg.PhotoPlate()->setChecked(true);
    const QRgb left = dlg.Picture().pixel(2, 10);
    EXPECT_GT(qRed(left), qBlue(left));
    EXPECT_GT(qBlue(leftBefore), qRed(leftBefore) / 2);
    // Low raised to 6 nm below High: High follows, the interval becomes 1.
    dlg.HighEdit()->setValue(600);
    dlg.LowEdit()->setValue(594);
    EXPECT_EQ(dlg.HighEdit()->value(), 604);
    EXPECT_EQ(dlg.IntervalEdit()->value(), 1);
    dlg.PictureMouseMove({100, 10});
    EXPECT_TRUE(dlg.ColorLabel()->text().startsWith("R="));
    dlg.LowEdit()->setValue(380);
    dlg.HighEdit()->setValue(780);
    dlg.PhotoPlate()->setChecked(false);
    dlg.IntervalCheck()->setChecked(true);
    // Set after Low and High, because a change of either sets the interval anew.
    dlg.IntervalEdit()->setValue(50);
    dlg.show();
    Shoot(dlg, "spectrum.png");
}
