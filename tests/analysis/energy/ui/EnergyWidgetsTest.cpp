// The energy windows and their dialogs as widgets, opened from the main
// window's Energy Distribution items on the shipped Cooke triplet: each
// window shows what its kernel computes on the global design; each dialog
// shows the settings in its controls, stores what the user changed on OK
// (F10 too) into the settings and the global design and opens its window,
// leaves them on Cancel; the encircled energy's unit list converts the
// scale; the Ray Pattern button runs the ray distribution dialog; Save,
// Restore and Load work on the design's settings file.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <filesystem>

#include "analysis/energy/EnergyTexts.h"
#include "analysis/energy/GeomEEWindow.h"
#include "analysis/energy/GeomMTFWindows.h"
#include "analysis/energy/GeomSurfPSFWindow.h"
#include "analysis/energy/VignettingWindow.h"
#include "analysis/energy/ui/EnergyWindows.h"
#include "analysis/energy/ui/GeomEEDlg.h"
#include "analysis/energy/ui/GeomMTFDlg.h"
#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "app/controls/ui/NumEdit.h"
#include "app/ui/UiTestKeys.h"
#include "config/SettingsRecords.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"

namespace {

using namespace framewidget;
namespace fs = std::filesystem;

class EnergyWidgets : public FrameWidgetTest {
protected:
    void SetUp() override
    {
        // The base class goes first, so that the choices below stand over whatever it sets up.
        // They select every field and wavelength for each analysis.
        FrameWidgetTest::SetUp();
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
        Cfg.RayPattern = 1;
        Cfg.Rd = 6;
        Cfg.GridSize = 45;
    }

    // This is the live design that the windows and dialogs work on, so a test sees their changes
    // through it at once.
    TDsgDataObj& Design() { return main_->CurrentDesign(); }
    // The kernels get a copy so that computing the expected numbers can't disturb the design under
    // test. It is taken at the moment of the call and so includes a focus just moved by a key or a
    // dialog.
    std::unique_ptr<TDsgDataObj> Copy()
    {
        auto d = std::make_unique<TDsgDataObj>();
        d->Assign(Design());
        return d;
    }

    // The main window's item triggered; the analysis window it opened.
    TFrmAnalysis* Trigger(const char* item)
    {
        // A window counts as opened only if the list has grown. A cancelled dialog leaves it as it
        // was and the result is null, which the Cancel tests rely on. The new window is expected
        // at the end of the list.
        const size_t before = AnalysisWindows().size();
        Item(main_.get(), item)->trigger();
        Settle();
        const std::vector<TFrmAnalysis*> windows = AnalysisWindows();
        return windows.size() > before ? windows.back() : nullptr;
    }

    // The dialog's acts when it runs modally, and those of the ray
    // distribution dialog it opens (which gets the first of the results).
    static void WhenShown(std::function<void(QDialog&)> acts, std::deque<int> results,
                          std::function<void(QDialog&)> rayDistr = {})
    {
        TestUi().ModalResults = std::move(results);
        // Both functions are captured by value because the hook is called later, from within
        // Trigger, when this call has returned. It stays in place until another call replaces it,
        // so a test that opens several dialogs sets it before each one.
        TestUi().OnModal = [acts, rayDistr](TModalDialog& dialog) {
            // The ray distribution dialog opens while the settings dialog is still running, so the
            // name decides whose acts to run. It isn't shown here; its acts do that themselves.
            if (dialog.DialogName() == "FrmRayDistrDlg") {
                if (auto* d = dynamic_cast<QDialog*>(&dialog); d && rayDistr) rayDistr(*d);
            } else if (auto* d = dynamic_cast<QDialog*>(&dialog)) {
                d->show();  // the keys reach a shown dialog
                acts(*d);
            }
        };
    }
};

// A control that is not found is a test failure, reported by its name. A test that expects a
// control to be absent has to call findChild itself.
template <class T>
T* Control(QWidget& dialog, const char* name)
{
    T* control = dialog.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

template <class W>
W& WindowOf(TFrmAnalysis* form)
{
    // The cast is to a reference, so a window of another type throws and fails the test instead of
    // giving a null pointer.
    return dynamic_cast<W&>(form->Window());
}

TEST_F(EnergyWidgets, EachItemOpensItsWindowWithTheKernelsNumbers)
{
    // Without dialogs each item opens its window straight from the current settings.
    Cfg.ShowDlg = false;
    TFrmAnalysis* vign = Trigger("MiVignetting");
    ASSERT_NE(vign, nullptr);
    EXPECT_EQ(vign->windowTitle(), " Vignetting 1");
    EXPECT_EQ(WindowOf<TVignettingWindow>(vign).BuildTextTable(), VignettingText(ComputeVignetting(*Copy())));

    TFrmAnalysis* ee = Trigger("MiGeomEE");
    ASSERT_NE(ee, nullptr);
    EXPECT_EQ(ee->windowTitle(), " Encircled Energy 1");
    auto& eeWindow = WindowOf<TGeomEEWindow>(ee);
    ASSERT_EQ(eeWindow.Results().Curves.size(), 9u) << "three fields of three wavelengths";
    // The Airy radius is taken from the window, so both sides use the same one and the comparison
    // is about the curves alone.
    EXPECT_EQ(eeWindow.CsvLines(), EncircledEnergyCsvLines(ComputeEncircledEnergy(*Copy(), eeWindow.AiryRadius())));

    TFrmAnalysis* psf = Trigger("MiGeomSurfacePSF");
    ASSERT_NE(psf, nullptr);
    EXPECT_EQ(psf->windowTitle(), " Geometrical PSF 1");
    auto& psfWindow = WindowOf<TGeomSurfPSFWindow>(psf);
    const TSurfacePsf kernel = ComputeSurfacePsf(*Copy(), psfWindow.AiryRadius());
    ASSERT_EQ(psfWindow.Results().Surfaces.size(), kernel.Surfaces.size());
    for (size_t i = 0; i < kernel.Surfaces.size(); ++i)
        EXPECT_EQ(psfWindow.Results().Surfaces[i].Heights, kernel.Surfaces[i].Heights) << i;

    TFrmAnalysis* mtf = Trigger("MiGeomMTF");
    ASSERT_NE(mtf, nullptr);
    EXPECT_EQ(mtf->windowTitle(), " Geometrical MTF 1");
    // This kernel can return nothing, so the test stops here if it does; reading the empty
    // optional below would be undefined.
    const std::optional<TGeomMtf> mtfKernel = ComputeGeomMtf(*Copy());
    ASSERT_TRUE(mtfKernel);
    EXPECT_EQ(WindowOf<TGeomMTFWindow>(mtf).CsvLines(), GeomMtfCsvLines(*mtfKernel));

    TFrmAnalysis* tf = Trigger("MiGeomTFMTF");
    ASSERT_NE(tf, nullptr);
    EXPECT_EQ(tf->windowTitle(), " Geometrical TF MTF 1");
    const std::optional<TThroughFocusMtf> tfKernel = ComputeThroughFocusMtf(*Copy());
    ASSERT_TRUE(tfKernel);
    EXPECT_EQ(WindowOf<TGeomTFMTFWindow>(tf).CsvLines(), ThroughFocusMtfCsvLines(*tfKernel));

    // The sizes are checked with all five windows open, so a later window must not have resized an
    // earlier one.
    for (TFrmAnalysis* w : {vign, ee, psf, mtf, tf})
        EXPECT_EQ(w->Image()->size(), QSize(640, 420)) << w->windowTitle().toStdString();
}

TEST_F(EnergyWidgets, TheCopyRoutinesPutTheFixedPictureOnTheClipboard)
{
    for (void (*copy)() : {&CopyGeomEEToClipboard, &CopyGeomSurfPSFToClipboard, &CopyGeomMTFToClipboard}) {
        // The log is cleared for each routine, so the expected list proves that it made this one
        // call and nothing else.
        TestUi().Reset();
        copy();
        EXPECT_EQ(TestUi().Calls, TLog{"SetClipboardPicture 640x420"});
        int drawn = 0;
        // The top byte of a pixel is masked off so that it can't make white look drawn. Of the
        // 268800 pixels more than 1000 must differ from white, which a blank picture can't reach.
        for (uint32_t pixel : TestUi().ClipboardPicture.Pixels) drawn += (pixel & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(drawn, 1000) << "the frames, curves and texts";
    }
    EXPECT_TRUE(AnalysisWindows().empty()) << "no window stays";
}

TEST_F(EnergyWidgets, KeysAndTheReadOutThroughTheWindow)
{
    Cfg.ShowDlg = false;
    Cfg.Energy = 0;
    Cfg.GeomEEScaleUnit = eeAiryDisks;
    TFrmAnalysis* ee = Trigger("MiGeomEE");
    ASSERT_NE(ee, nullptr);
    const double bfl = Design().GetBFL();
    // Space switches from Energy 0 to 1. The setting and the window's results are checked
    // separately, since the setting could change without a new computation.
    PressKey(ee, Qt::Key_Space);
    EXPECT_EQ(Cfg.Energy, 1);
    EXPECT_EQ(WindowOf<TGeomEEWindow>(ee).Results().Energy, 1) << "computed anew";
    PressKey(ee, Qt::Key_Right);
    EXPECT_NEAR(Design().GetBFL(), bfl + 0.05, 1e-12) << "the global design's focus";
    // The copy is made after the key, so it has the moved focus, and the window must have computed
    // again for the lines to agree.
    EXPECT_EQ(WindowOf<TGeomEEWindow>(ee).CsvLines(),
              EncircledEnergyCsvLines(ComputeEncircledEnergy(*Copy(), WindowOf<TGeomEEWindow>(ee).AiryRadius())));

    // In the curve area the radius and the energy, beside it the caption.
    SendMouse(ee->Image(), QEvent::MouseMove, {465, 265}, Qt::NoButton, Qt::NoButton);
    // The caption speaks of Energy Loss because Space has switched the kind of energy above.
    // Moving off the curves must take the read-out away and leave the bare title.
    const std::string caption = ee->windowTitle().toStdString();
    EXPECT_EQ(caption, " Encircled Energy 1    Radial Distance=2.50 [AD]   Energy Loss=50.00 [%]");
    SendMouse(ee->Image(), QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(ee->windowTitle(), " Encircled Energy 1");
}

TEST_F(EnergyWidgets, TheEncircledEnergyDialogStoresOnF10AndOpensItsWindow)
{
    Cfg.ShowDlg = true;
    Cfg.GeomEEScale = 5;
    Cfg.GeomEEScaleUnit = eeAiryDisks;
    Cfg.Energy = 0;
    Cfg.GridSize = 20;
    // Focus and Airy radius are read before the dialog opens, because OK writes a new focus into
    // this same design.
    const double bfl = Design().GetBFL();
    const double airy = Design().GetAiryRadius();
    // The acts have to be in place before Trigger, which runs the dialog and returns after it has
    // closed. They hold references to the locals of this test, which outlive that call.
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Geometrical Encircled Energy Settings");
            // Wide enough for the labels and list texts of both columns.
            EXPECT_EQ(d.size(), QSize(485, 240));
            EXPECT_EQ(Control<TNumberEdit>(d, "EdScale")->text(), "5.00");
            EXPECT_EQ(Control<QComboBox>(d, "ComboUnits")->currentText(), "Airy Disks  [AD]");
            QComboBox* fields = Control<QComboBox>(d, "ComboFLD");
            EXPECT_EQ(fields->count(), 3) << "the fields, no All";
            QComboBox* wavelengths = Control<QComboBox>(d, "ComboWL");
            EXPECT_EQ(wavelengths->count(), 4) << "the wavelengths and All";
            EXPECT_EQ(wavelengths->currentText(), "All");
            EXPECT_EQ(Control<QLabel>(d, "LbRayDistr")->text(), "Hexapolar");
            // The unit list keeps the scale's length: 5 Airy radii in microns.
            auto& dialog = static_cast<TFrmGeomEEDlg&>(d);
            Control<QComboBox>(d, "ComboUnits")->setCurrentIndex(eeMicrons);
            // The handler is called with the index just set, because it is what converts the
            // scale. With an Airy radius of 0.004 mm, for instance, 5 radii become 5 * 0.004 *
            // 1000 = 20 microns.
            dialog.ComboUnitsChange(eeMicrons);
            EXPECT_NEAR(Control<TNumberEdit>(d, "EdScale")->Value(), 5 * airy * 1000, 1e-9);
            EXPECT_EQ(Cfg.GeomEEScaleUnit, eeAiryDisks) << "the unit changes on OK";
            Control<TNumberEdit>(d, "EdBFL")->SetValue(bfl + 0.01);
            fields->setCurrentIndex(2);
            wavelengths->setCurrentIndex(1);
            Control<QComboBox>(d, "ComboGridSize")->setCurrentIndex(1);
            Control<QComboBox>(d, "ComboData")->setCurrentIndex(1);
            Control<QComboBox>(d, "ComboGridType")->setCurrentIndex(1);
            Control<QCheckBox>(d, "CbShowTable")->setChecked(false);
            PressKey(&d, Qt::Key_F10);
            // This is the dialog's own verdict after F10. The list passed to WhenShown is the
            // answer prepared for the modal call, so the key has to be checked here.
            EXPECT_EQ(d.result(), mrOk);
        },
        {mrOk});
    TFrmAnalysis* ee = Trigger("MiGeomEE");
    ASSERT_NE(ee, nullptr);
    EXPECT_EQ(Cfg.GeomEEScaleUnit, eeMicrons);
    EXPECT_NEAR(Cfg.GeomEEScale, 5 * airy * 1000, 1e-4);
    // The grid list belongs to the dialog: the second entry is 40 here and 25 in the surface PSF
    // dialog.
    EXPECT_EQ(Cfg.GridSize, 40);
    EXPECT_EQ(Cfg.Energy, 1);
    EXPECT_EQ(Cfg.GridType, 1) << "Dotted";
    EXPECT_FALSE(Cfg.ShowTable);
    EXPECT_NEAR(Design().GetBFL(), bfl + 0.01, 1e-9) << "into the global design";
    // The choice is stored in the design as active flags, so the three fields and three
    // wavelengths go down to one each, and the window has a single curve.
    EXPECT_EQ(Design().GetActiveFieldCount(), 1);
    EXPECT_EQ(Design().GetActiveWavelengthCount(), 1);
    const TEncircledEnergy& results = WindowOf<TGeomEEWindow>(ee).Results();
    ASSERT_EQ(results.Curves.size(), 1u) << "the field and wavelength chosen";
    EXPECT_EQ(results.Energy, 1);
    EXPECT_EQ(WindowOf<TGeomEEWindow>(ee).CsvLines(),
              EncircledEnergyCsvLines(ComputeEncircledEnergy(*Copy(), WindowOf<TGeomEEWindow>(ee).AiryRadius())));
}

TEST_F(EnergyWidgets, CancelOpensNoWindowAndLeavesTheSettings)
{
    Cfg.ShowDlg = true;
    Cfg.ShowCloseQueryDlg = false;
    Cfg.GeomMTFScale = 100;
    const double bfl = Design().GetBFL();
    for (const char* item : {"MiVignetting", "MiGeomEE", "MiGeomSurfacePSF", "MiGeomMTF", "MiGeomTFMTF"}) {
        // The prepared result is for one dialog, so it is set again for each item.
        WhenShown(
            [&](QDialog& d) {
                // The focus is changed first so that Escape has something to discard. Without that
                // the check of the focus after the loop's Trigger would prove nothing.
                Control<TNumberEdit>(d, "EdBFL")->SetValue(bfl + 1);
                PressKey(&d, Qt::Key_Escape);
                EXPECT_EQ(d.result(), mrCancel) << item;
            },
            {mrCancel});
        EXPECT_EQ(Trigger(item), nullptr) << item;
        EXPECT_DOUBLE_EQ(Design().GetBFL(), bfl) << item;
    }
}

TEST_F(EnergyWidgets, TheThroughFocusDialogsRangeAndDensity)
{
    Cfg.ShowDlg = true;
    Cfg.ddmax = 0.1f;
    Cfg.MTFFocusDensity = 0;
    Cfg.GeomTFMTFScale = 100;
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Geometrical TF MTF Settings");
            EXPECT_EQ(Control<TNumberEdit>(d, "Eddd")->text(), "0.10");
            EXPECT_EQ(Control<QComboBox>(d, "ComboWL")->count(), 3) << "no All";
            QComboBox* density = Control<QComboBox>(d, "ComboDensity");
            EXPECT_EQ(density->count(), 10);
            // The second entry is density 1, which gives 20 intervals and so the 21 positions
            // checked below.
            density->setCurrentIndex(1);
            Control<TNumberEdit>(d, "Eddd")->SetValue(0.2);
            Control<TNumberEdit>(d, "EdScale")->SetValue(50);
            Control<QComboBox>(d, "ComboGridSize")->setCurrentIndex(2);
            PressKey(&d, Qt::Key_F10);
        },
        {mrOk});
    TFrmAnalysis* tf = Trigger("MiGeomTFMTF");
    ASSERT_NE(tf, nullptr);
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.2f);
    EXPECT_EQ(Cfg.MTFFocusDensity, 1);
    EXPECT_FLOAT_EQ(Cfg.GeomTFMTFScale, 50);
    EXPECT_EQ(Cfg.GridSize, 35);
    // The ends of the sweep show that the new range reached the computation and not just the
    // settings.
    const TThroughFocusMtf& r = WindowOf<TGeomTFMTFWindow>(tf).Results();
    ASSERT_EQ(r.Defocus.size(), 21u) << "density 20";
    EXPECT_FLOAT_EQ(r.Defocus.front(), -0.2f);
    EXPECT_FLOAT_EQ(r.Defocus.back(), 0.2f);
    EXPECT_EQ(WindowOf<TGeomTFMTFWindow>(tf).CsvLines(), ThroughFocusMtfCsvLines(*ComputeThroughFocusMtf(*Copy())));
}

TEST_F(EnergyWidgets, TheOtherDialogsStoreTheirLists)
{
    Cfg.ShowDlg = true;
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Vignetting Settings");
            // The plain findChild is used because Control would report the missing list as a
            // failure.
            EXPECT_EQ(d.findChild<QComboBox*>("ComboFLD"), nullptr) << "the sweep runs over the fields";
            // The tenth entry is density 9: 100 intervals, so 101 values in a row of the results.
            Control<QComboBox>(d, "ComboDensity")->setCurrentIndex(9);
            Control<QComboBox>(d, "ComboVign")->setCurrentIndex(1);
            Control<QComboBox>(d, "ComboPlotType")->setCurrentIndex(1);
            Control<QComboBox>(d, "ComboGridType")->setCurrentIndex(2);
            PressKey(&d, Qt::Key_F10);
        },
        {mrOk});
    TFrmAnalysis* vign = Trigger("MiVignetting");
    ASSERT_NE(vign, nullptr);
    EXPECT_EQ(Cfg.VignDensity, 9);
    EXPECT_EQ(Cfg.VignImage, 1);
    EXPECT_EQ(Cfg.VignPlot, 1);
    EXPECT_EQ(Cfg.GridType, 2);
    // The rows are checked before the first one is read, so an empty result fails the test instead
    // of reading past the end.
    ASSERT_FALSE(WindowOf<TVignettingWindow>(vign).Results().Rows.empty());
    EXPECT_EQ(WindowOf<TVignettingWindow>(vign).Results().Rows[0].Value.size(), 101u);

    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), " Surface Geometrical PSF Settings");
            QComboBox* rotation = Control<QComboBox>(d, "ComboRotation");
            // 0xB0 is the degree sign in Latin-1 and Unicode alike. It is added as a character of
            // its own, which keeps the test free of the source file's encoding.
            EXPECT_EQ(rotation->itemText(1), QString("90") + QChar(0xB0));
            rotation->setCurrentIndex(2);
            Control<TNumberEdit>(d, "EdADNum")->SetValue(2);
            Control<QComboBox>(d, "ComboGridSize")->setCurrentIndex(1);
            Control<QCheckBox>(d, "CbPolyChrScale")->setChecked(true);
            PressKey(&d, Qt::Key_F10);
        },
        {mrOk});
    ASSERT_NE(Trigger("MiGeomSurfacePSF"), nullptr);
    // The setting holds the angle and not the place in the list: the third entry is stored as 180.
    EXPECT_EQ(Cfg.Rotation, 180);
    EXPECT_FLOAT_EQ(Cfg.ADNum, 2);
    EXPECT_EQ(Cfg.GridSize, 25);
    EXPECT_TRUE(Cfg.PolyScaling);
}

TEST_F(EnergyWidgets, RayPatternButtonAndTheRecordOnTheSettingsFile)
{
    Cfg.ShowDlg = true;
    Cfg.GeomMTFScale = 100;
    const std::string file = SettingsFileName(TSettingsFileKind::Analysis);
    // The file must be absent at the start, or finding it after Save would not show that Save
    // wrote it.
    ASSERT_FALSE(fs::exists(file));
    // Two results are queued: OK goes to the ray distribution dialog opened by the button, and
    // Cancel to the MTF dialog, which closes later.
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmGeomMTFDlg&>(d);
            EXPECT_EQ(d.windowTitle(), "Geometrical MTF Settings");
            // The nested dialog runs and closes inside this call, so the label can be checked on
            // the next line.
            dialog.BtRayDistrClick();
            EXPECT_EQ(Control<QLabel>(d, "LbRayDistr")->text(), "Rectangular");
            Control<TNumberEdit>(d, "EdScale")->SetValue(60);
            Control<QCheckBox>(d, "CbUseDashes")->setChecked(true);
            // Save records what the controls show, 60 and dashes on, while the settings still hold
            // 100. The record is therefore independent of OK, and Cancel at the end doesn't take
            // it back.
            dialog.BtSaveClick();
            EXPECT_TRUE(fs::exists(file));
            EXPECT_TRUE(dialog.BtLoad()->isEnabled());
            // Restore replaces the edited values with the defaults, which differ from the saved
            // ones in scale, dashes and pattern. That way the Load that follows has to bring back
            // all three from the record.
            dialog.BtRestoreClick();
            EXPECT_EQ(Control<TNumberEdit>(d, "EdScale")->text(), "100.00");
            EXPECT_FALSE(Control<QCheckBox>(d, "CbUseDashes")->isChecked());
            EXPECT_EQ(Control<QLabel>(d, "LbRayDistr")->text(), "Regular Polar");
            EXPECT_EQ(Cfg.RayPattern, 0) << "Restore sets the pattern at once";
            dialog.BtLoadClick();
            EXPECT_EQ(Control<TNumberEdit>(d, "EdScale")->text(), "60.00");
            EXPECT_TRUE(Control<QCheckBox>(d, "CbUseDashes")->isChecked());
            EXPECT_EQ(Cfg.RayPattern, 2) << "Load writes the pattern at once";
            EXPECT_EQ(Control<QLabel>(d, "LbRayDistr")->text(), "Rectangular");
        },
        {mrOk, mrCancel},
        // The ray distribution dialog's OK stores its pattern at once.
        [](QDialog& d) {
            Control<QComboBox>(d, "ComboRayDist")->setCurrentIndex(2);
            // WhenShown shows just the settings dialog, so this one has to be shown here before it
            // can take the key.
            d.show();
            PressKey(&d, Qt::Key_F10);
        });
    EXPECT_EQ(Trigger("MiGeomMTF"), nullptr) << "Cancel";
    EXPECT_EQ(Cfg.RayPattern, 2) << "Cancel keeps the pattern the buttons wrote";
    // Save and Load touched the file and the controls. The scale and the dashes go into the
    // settings on OK, so after Cancel they are as before.
    EXPECT_FLOAT_EQ(Cfg.GeomMTFScale, 100);
    EXPECT_FALSE(Cfg.UseDashes);
}

}  // namespace
