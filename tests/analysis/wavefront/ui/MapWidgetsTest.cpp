// The wavefront-map and FFT PSF windows and dialogs as widgets: every
// dialog from its entry routine with its caption, its controls laid out
// without overlaps and wide enough for their texts, and F10 storing them;
// the PSF dialog's scale following the display grid; the Analysis menu's
// items opening every window; and, with VIRON_SCREENSHOTS naming a folder,
// pictures of every window and dialog on the Cooke triplet and the double
// Gauss for a look (their client areas: the captions are tested).
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSpinBox>
#include <cstdlib>
#include <filesystem>

#include "analysis/energy/PsfSettingsDlg.h"
#include "analysis/energy/ui/PsfDlgs.h"
#include "analysis/frame/WindowDescriptor.h"
#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "analysis/wavefront/SurfaceWFDlg.h"
#include "analysis/wavefront/WFMapDlg.h"
#include "analysis/wavefront/ui/WFMapDlgs.h"
#include "app/controls/ui/NumEdit.h"
#include "app/ui/UiTestKeys.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"

namespace {

using namespace framewidget;
namespace fs = std::filesystem;

// A window of the table, its menu item, its dialog's entry and what the
// dialog has beside the lists, focus, palette and the two check boxes.
struct TMapWindowRow {
    const char* WindowClass;
    const char* MenuItem;
    bool (*Execute)(TDsgDataObj&);
    int Slot;
    bool Defocus, Limit;
};

const TMapWindowRow MapWindows[] = {
    {"TFrmDetailWF", "MiContourWF", &ExecuteDetailWFDlg, DetailWFSlot, false, true},
    {"TFrmMultiWF", "MiMultiWF", &ExecuteMultiWFDlg, MultiWFSlot, true, false},
    {"TFrmMatrixWF", "MiMatrixWF", &ExecuteMatrixWFDlg, MatrixWFSlot, false, true},
    {"TFrmCombWF", "MiCombWF", &ExecuteCombWFDlg, CombWFSlot, false, true},
    {"TFrmSurfaceWF", "MiSurfaceWF", &ExecuteSurfaceWFDlg, SurfaceWFSlot, false, false},
    {"TFrmDetailPSF", "MiDetailPSF", &ExecuteDetailPSFDlg, DetailPSFSlot, false, false},
    {"TFrmSlicesPSF", "MiMatrixSlicesPSF", &ExecuteSlicesPSFDlg, SlicesPSFSlot, true, false},
    {"TFrmDetailSlicesPSF", "MiDetailSlicesPSF", &ExecuteDetailSlicesPSFDlg, DetailSlicesPSFSlot, true, false},
    {"TFrmMultiPSF", "MiMultiPSF", &ExecuteMultiPSFDlg, MultiPSFSlot, true, false},
    {"TFrmMatrixPSF", "MiMatrixPSF", &ExecuteMatrixPSFDlg, MatrixPSFSlot, false, false},
};

class MapWidgets : public FrameWidgetTest {
protected:
    void SetUp() override
    {
        FrameWidgetTest::SetUp();
        ResetUi();
        // Small grids: the windows draw in a moment.
        Cfg.DPSFDisplayGridSize = Cfg.XPSFDisplayGridSize = Cfg.MPSFDisplayGridSize = 64;
        Cfg.MSPSFDisplayGridSize = Cfg.DSPSFDisplayGridSize = 32;
        ChooseFirst();
    }
    TDsgDataObj& Design() { return main_->CurrentDesign(); }
    // The PSF drawings pause between their stages, which ends with the
    // clock the message loop advances: every turn is 10 ms.
    static void ResetUi()
    {
        TestUi().Reset();
        TestUi().OnProcessMessages = [] { TestUi().Tick += 10; };
    }
    // One field and one wavelength in every slot of the table.
    void ChooseFirst()
    {
        for (const TMapWindowRow& row : MapWindows) {
            Selection.AnalysisFLD[static_cast<size_t>(row.Slot)] = Design().Fields.GetItem(0)->ID;
            Selection.AnalysisWL[static_cast<size_t>(row.Slot)] = Design().Wavelengths.GetItem(0)->ID;
        }
    }
};

// No control of the settings panel covers another or leaves the panel, and
// every text fits its control (a drop-down list needs room for its arrow).
void ExpectTidyPanel(QWidget& dialog)
{
    QWidget* panel = dialog.findChild<QWidget*>("PnSettings");
    ASSERT_NE(panel, nullptr);
    std::vector<QWidget*> controls;
    for (QObject* o : panel->children())
        if (auto* c = qobject_cast<QWidget*>(o)) controls.push_back(c);
    for (QWidget* c : controls) {
        const std::string name = c->objectName().toStdString();
        EXPECT_TRUE(panel->rect().contains(c->geometry())) << name;
        if (auto* label = qobject_cast<QLabel*>(c)) EXPECT_GE(label->width(), label->sizeHint().width()) << name;
        if (auto* box = qobject_cast<QCheckBox*>(c)) EXPECT_GE(box->width(), box->sizeHint().width()) << name;
        if (auto* combo = qobject_cast<QComboBox*>(c))
            for (int k = 0; k < combo->count(); ++k)
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(k)) + 25, combo->width())
                    << name << " " << combo->itemText(k).toStdString();
        for (QWidget* other : controls)
            if (other != c) EXPECT_FALSE(c->geometry().intersects(other->geometry())) << name << " and "
                                                                                      << other->objectName().toStdString();
    }
}

TEST_F(MapWidgets, EveryDialogHasItsCaptionATidyPanelAndF10StoresIt)
{
    for (const TMapWindowRow& row : MapWindows) {
        const TWindowDescriptor& d = WindowDescriptorOf(row.WindowClass);
        ResetUi();
        WhenShown(
            [&](QDialog& dialog) {
                EXPECT_EQ(dialog.objectName().toStdString(), d.FormName + "Dlg");
                EXPECT_EQ(dialog.windowTitle().toStdString(), d.DialogCaption);
                EXPECT_EQ(dialog.findChild<QWidget*>("Eddd") != nullptr, row.Defocus) << row.WindowClass;
                EXPECT_EQ(dialog.findChild<QWidget*>("CbLimit") != nullptr, row.Limit) << row.WindowClass;
                ExpectTidyPanel(dialog);
                TNumberEdit* bfl = Control<TNumberEdit>(dialog, "EdBFL");
                bfl->SetValue(Design().GetBFL() + 0.25);
                Control<QCheckBox>(dialog, "CbShowFrame")->setChecked(true);
                dialog.show();
                PressKey(&dialog, Qt::Key_F10);
                EXPECT_EQ(dialog.result(), mrOk);
            },
            mrOk);
        const double bfl = Design().GetBFL();
        ASSERT_TRUE(row.Execute(Design())) << row.WindowClass;
        EXPECT_EQ(TestUi().Calls, TLog{"RunModal " + d.FormName + "Dlg"});
        EXPECT_NEAR(Design().GetBFL(), bfl + 0.25, 1e-9) << row.WindowClass << ": the copy's focus back";
        EXPECT_TRUE(Cfg.*d.ShowFrameSetting) << row.WindowClass;
        EXPECT_EQ(Design().GetActiveFieldCount(), 1) << row.WindowClass;
    }
}

// The dialogs' own controls: the combination plot's fans, the surface
// map's grid, and the PSF dialogs' spin edit, whose largest value follows
// the display grid (32 and 64 in every dialog, the larger grids only in the
// detail dialog).
TEST_F(MapWidgets, ThePsfScaleFollowsTheDisplayGrid)
{
    Cfg.MPSFScale = 20;
    WhenShown(
        [](QDialog& d) {
            auto& dialog = static_cast<TFrmPsfDlg&>(d);
            QSpinBox* scale = Control<QSpinBox>(d, "EdScale");
            QComboBox* grid = Control<QComboBox>(d, "ComboDisplayGrid");
            EXPECT_EQ(grid->count(), 3);
            EXPECT_EQ(grid->itemText(2), "128x128");
            EXPECT_EQ(scale->maximum(), 32);
            EXPECT_EQ(scale->value(), 20);
            grid->setCurrentIndex(0);
            dialog.ComboGridChange();
            EXPECT_EQ(scale->maximum(), 32);
            grid->setCurrentIndex(1);
            dialog.ComboGridChange();
            EXPECT_EQ(scale->maximum(), 64);
            grid->setCurrentIndex(2);
            dialog.ComboGridChange();
            EXPECT_EQ(scale->maximum(), 64) << "128x128 leaves it";
            scale->setValue(50);
            d.show();
            PressKey(&d, Qt::Key_F10);
        },
        mrOk);
    ASSERT_TRUE(ExecuteMultiPSFDlg(Design()));
    EXPECT_EQ(Cfg.MPSFScale, 50);
    EXPECT_EQ(Cfg.MPSFDisplayGridSize, 128);

    WhenShown(
        [](QDialog& d) {
            auto& dialog = static_cast<TFrmPsfDlg&>(d);
            QComboBox* grid = Control<QComboBox>(d, "ComboDisplayGrid");
            EXPECT_EQ(grid->count(), 7);
            EXPECT_EQ(Control<QSpinBox>(d, "EdScale")->maximum(), 64) << "as it opens";
            grid->setCurrentIndex(4);
            dialog.ComboGridChange();
            EXPECT_EQ(Control<QSpinBox>(d, "EdScale")->maximum(), 512);
            EXPECT_EQ(Control<QLabel>(d, "LbBFL")->text(), "Back Focal Length");
        },
        mrCancel);
    EXPECT_FALSE(ExecuteDetailPSFDlg(Design()));

    Cfg.CWFDensity = 4;
    WhenShown(
        [](QDialog& d) {
            QComboBox* density = Control<QComboBox>(d, "ComboDensity");
            EXPECT_EQ(density->count(), 10);
            EXPECT_EQ(density->currentText(), "50");
            density->setCurrentIndex(9);
            Control<QCheckBox>(d, "CbShowGrid")->setChecked(true);
            Control<TNumberEdit>(d, "EdScale")->SetValue(0.5);
            d.show();
            PressKey(&d, Qt::Key_F10);
        },
        mrOk);
    ASSERT_TRUE(ExecuteCombWFDlg(Design()));
    EXPECT_EQ(Cfg.CWFDensity, 9);
    EXPECT_TRUE(Cfg.CWFShowGrid);
    EXPECT_FLOAT_EQ(Cfg.CWFScale, 0.5f);

    WhenShown(
        [](QDialog& d) {
            Control<QComboBox>(d, "ComboGridSize")->setCurrentIndex(2);
            d.show();
            PressKey(&d, Qt::Key_F10);
        },
        mrOk);
    ASSERT_TRUE(ExecuteSurfaceWFDlg(Design()));
    EXPECT_EQ(Cfg.SWFGridSize, 128);
}

// Without the dialog every item opens its window, numbered, in the Window
// menu; with it, Cancel opens none.
TEST_F(MapWidgets, TheAnalysisMenuOpensEveryWindow)
{
    for (const TMapWindowRow& row : MapWindows) {
        const TWindowDescriptor& d = WindowDescriptorOf(row.WindowClass);
        Cfg.ShowDlg = false;
        ResetUi();
        main_->findChild<QAction*>(row.MenuItem)->trigger();
        Settle();
        ASSERT_EQ(AnalysisWindows().size(), 1u) << row.MenuItem;
        TFrmAnalysis* w = AnalysisWindows()[0];
        EXPECT_EQ(w->objectName().toStdString(), d.FormName);
        EXPECT_EQ(w->windowTitle().toStdString(), d.Caption + " 1");
        main_->MiCloseAllClick();
        Settle();
        Cfg.ShowDlg = true;
        ResetUi();
        TestUi().ModalResults = {mrCancel};
        main_->findChild<QAction*>(row.MenuItem)->trigger();
        Settle();
        EXPECT_EQ(TestUi().Calls, TLog{"RunModal " + d.FormName + "Dlg"});
        EXPECT_TRUE(AnalysisWindows().empty());
    }
}

// Pictures for a look: every window and dialog of the table on the Cooke
// triplet and the double Gauss, their client areas.
TEST_F(MapWidgets, Screenshots)
{
    const char* folder = std::getenv("VIRON_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VIRON_SCREENSHOTS names no folder";
    const auto wait = [](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QApplication::processEvents();
    };
    const auto shoot = [&](QWidget* w, const std::string& name) {
        wait(300);
        EXPECT_TRUE(w->grab().save(QString(folder) + "/" + QString::fromStdString(name) + ".png"));
    };
    // The shipped default grids.
    const TConfig defaults;
    for (int32_t TConfig::*grid : {&TConfig::DPSFDisplayGridSize, &TConfig::XPSFDisplayGridSize,
                                   &TConfig::MPSFDisplayGridSize, &TConfig::MSPSFDisplayGridSize,
                                   &TConfig::DSPSFDisplayGridSize})
        Cfg.*grid = defaults.*grid;
    for (const char* example : {"CookeTriplet", "DoubleGauss"}) {
        const std::string file = GetProgramFolder() + example + ".dsg";
        if (!fs::exists(file)) fs::copy_file(ShippedExample(std::string(example) + ".dsg"), file);
        main_->OpenDesign(file);
        Settle();
        for (const TMapWindowRow& row : MapWindows) {
            // The detail windows show one field (the last) and one wavelength; the others all.
            Selection.AnalysisFLD[static_cast<size_t>(row.Slot)] = SelectAll;
            Selection.AnalysisWL[static_cast<size_t>(row.Slot)] = SelectAll;
            const std::string name = std::string(example) + "-" + (row.WindowClass + 4);
            WhenShown(
                [&](QDialog& d) {
                    d.show();
                    shoot(&d, name + "-dialog");
                    PressKey(&d, Qt::Key_F10);
                },
                mrOk);
            Cfg.ShowDlg = true;
            main_->findChild<QAction*>(row.MenuItem)->trigger();
            TestUi().OnModal = nullptr;
            Settle();
            for (TFrmAnalysis* w : AnalysisWindows()) {
                w->show();
                wait(1500);
                shoot(w, name);
            }
            main_->MiCloseAllClick();
            Settle();
        }
    }
}

}  // namespace
