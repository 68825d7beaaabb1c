// The aberration curve windows and the report dialogs as widgets, on the
// shipped Cooke triplet and double Gauss: each of the six windows opened
// from the Analysis menu agrees with the engine window on the same design
// (its curves and its picture, pixel for pixel), its keys and Black
// Background act through the widget, the hidden copies; the one dialog
// widget of the six curve dialogs (their controls by row, the unit change,
// scale by maximum, OK, Cancel, Save, Load and Restore); the report dialogs
// and the commands that run them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "analysis/aberr/AstigmFC.h"
#include "analysis/aberr/ChromaticAberr.h"
#include "analysis/aberr/FieldAberr.h"
#include "analysis/aberr/LongitudinalAberr.h"
#include "analysis/aberr/ui/AberrCurveDlgs.h"
#include "analysis/aberr/ui/AberrReportDlgs.h"
#include "analysis/aberr/ui/AberrWindows.h"
#include "analysis/frame/FrameTestHost.h"
#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/TextViewer.h"
#include "app/ui/UiTestKeys.h"
#include "config/SettingsFileNames.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "platform/RasterCanvas.h"

namespace {

using namespace framewidget;
namespace fs = std::filesystem;

// The return type is the base pointer, not W's own, so every instantiation has the one signature
// that TCurveWindowCase::Make can hold. The host is passed by reference and has to outlive the
// window.
template <class W>
std::unique_ptr<TAberrWindow> Engine(TFrameHost& host)
{
    return std::make_unique<W>(host);
}

// One curve window: its Analysis menu item, its form and caption, the
// engine window it hosts and its copy routine, if it has one.
struct TCurveWindowCase {
    // Object name of the menu's QAction, looked up with findChild; it has to match exactly, since
    // the callers use the result without a null check.
    const char* Item;
    // Object name of the form. With "Dlg" appended it is also the name of the settings dialog,
    // which the menu test relies on.
    const char* Form;
    // The whole title, compared exactly, with its leading blank where there is one and the window
    // number at the end.
    const char* Caption;
    // Builds a second window without a widget, to compare with the one the form hosts.
    std::unique_ptr<TAberrWindow> (*Make)(TFrameHost&);
    // Null for a window with no copy routine; the copy test skips such a row.
    void (*Copy)();
};

// The captions end in 1, so a test that walks this table has to close each window before it opens
// the next.
const TCurveWindowCase CurveWindows[] = {
    {"MiSphAberr", "FrmSphAberr", " Spherical Aberration 1", &Engine<TSphAberr>, &CopySphAberrToClipboard},
    {"MiComa", "FrmComa", " Meridional Coma 1", &Engine<TComa>, &CopyComaToClipboard},
    {"MiAstigmFC", "FrmAstigmFC", "Astigmatism and Field Curvature 1", &Engine<TAstigmFC>, &CopyAstigmFCToClipboard},
    {"MiDistortion", "FrmDistortion", " Distortion 1", &Engine<TDistortion>, nullptr},
    {"MiChrAberr", "FrmChrAberr", " Chromatic Aberration 1", &Engine<TChrAberr>, nullptr},
    {"MiSphChrAberr", "FrmSphChrAberr", " Spherochromatic Aberration 1", &Engine<TSphChrAberr>,
     &CopySphChrAberrToClipboard},
};

// Fixture for all the tests here. They work on the main window's live design and on the shared
// Cfg, Selection and Globals, so each test sets the fields its expectations depend on before it
// opens a window or dialog.
class AberrWidgets : public FrameWidgetTest {
protected:
    // A reference to the live design, not a copy: what a test sets through it is what the windows
    // and dialogs work on next.
    TDsgDataObj& Design() { return main_->CurrentDesign(); }
    // Opens a copy in the program folder, so the shipped example itself is not the open file.
    // Overwriting is allowed because copy_file otherwise fails when the target exists.
    void OpenShipped(const char* name)
    {
        const std::string file = GetProgramFolder() + name;
        fs::copy_file(ShippedExample(name), file, fs::copy_options::overwrite_existing);
        main_->OpenDesign(file);
        Settle();
    }
    // Every wavelength for the windows that take a list, the last one for
    // the astigmatism window.
    void ChooseWavelengths()
    {
        for (int slot : {SphAberrSlot, ComaSlot, DistortionSlot, SphChrAberrSlot})
            Selection.AnalysisWL[static_cast<size_t>(slot)] = SelectAll;
        // The selection holds the ID of a wavelength, not its place in the list, so the last index
        // (2 of three) is turned into an ID first. The design needs at least one wavelength.
        const int32_t last = Design().Wavelengths.Count() - 1;
        Selection.AnalysisWL[AstigmFCSlot] = Design().Wavelengths.GetItem(last)->ID;
    }
    // Opens a window without its settings dialog and returns the newest analysis form, or null if
    // there is none. Close earlier windows first: if the item opened nothing, the last of them
    // would be returned as if it were new.
    TFrmAnalysis* OpenFromMenu(const char* item)
    {
        Cfg.ShowDlg = false;
        main_->findChild<QAction*>(item)->trigger();
        Settle();
        return AnalysisWindows().empty() ? nullptr : AnalysisWindows().back();
    }
};

// The cast is unchecked, so pass only forms that host one of the aberration curve windows.
TAberrWindow& Aberr(TFrmAnalysis* form) { return static_cast<TAberrWindow&>(form->Window()); }

// The picture the engine window paints on a white bitmap of the widget's format.
QImage EnginePicture(TAberrWindow& w)
{
    // Size and format follow the widget's image, because the pictures are compared whole. The fill
    // is needed: a new QImage holds undefined pixels, and those the plot leaves alone would differ
    // from run to run.
    QImage picture(640, 420, QImage::Format_RGB32);
    picture.fill(Qt::white);
    RasterCanvas canvas(picture);
    w.DrawPlot(canvas);
    return picture;
}

// Both windows compute from the same design and selections, so samples and pixels are compared for
// exact equality, without a tolerance. The printed table sums up each window for the reader of the
// log.
TEST_F(AberrWidgets, EachWindowThroughTheWidgetAgreesWithTheEngineWindow)
{
    for (const char* design : {"CookeTriplet.dsg", "DoubleGauss.dsg"}) {
        OpenShipped(design);
        ChooseWavelengths();
        std::printf("%s\n  %-34s %7s %8s %16s %9s\n", design, "window", "curves", "samples", "max |value|", "picture");
        for (const TCurveWindowCase& c : CurveWindows) {
            SCOPED_TRACE(std::string(design) + " " + c.Item);
            // Read before the window opens, so that a focus shifted by the computation and left in
            // the global design would show.
            const double bfl = Design().GetBFL();
            TFrmAnalysis* form = OpenFromMenu(c.Item);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->objectName(), c.Form);
            EXPECT_EQ(form->windowTitle(), c.Caption);
            EXPECT_EQ(form->Image()->size(), QSize(640, 420));
            EXPECT_EQ(Design().GetBFL(), bfl) << "computed on a copy";

            TFrameTestHost host;
            const std::unique_ptr<TAberrWindow> engine = c.Make(host);
            const QImage expected = EnginePicture(*engine);
            const TCurveSet& shown = Aberr(form).Results();
            const TCurveSet& computed = engine->Results();
            // The sizes are asserted, not just expected, because the loops below index both sets
            // with the same counters.
            ASSERT_EQ(shown.Curves.size(), computed.Curves.size());
            ASSERT_FALSE(shown.Curves.empty());
            size_t samples = 0;
            double largest = 0;
            for (size_t i = 0; i < shown.Curves.size(); ++i) {
                const auto& a = shown.Curves[i].Samples;
                const auto& b = computed.Curves[i].Samples;
                ASSERT_EQ(a.size(), b.size());
                for (size_t k = 0; k < a.size(); ++k) {
                    EXPECT_EQ(a[k].Arg, b[k].Arg) << i << " " << k;
                    EXPECT_EQ(a[k].Value, b[k].Value) << i << " " << k;
                    EXPECT_EQ(a[k].Valid, b[k].Valid) << i << " " << k;
                    // Invalid samples are compared above but do not count for the maximum, whose
                    // check below would otherwise pass on a value that stands for no ray result.
                    if (a[k].Valid) largest = std::max(largest, std::abs(double(a[k].Value)));
                }
                samples += a.size();
            }
            // Two sets of zeros would agree as well; this makes sure the comparison had real
            // curves to work on.
            EXPECT_GT(largest, 0) << "a design with aberrations";
            // Kept in a variable because the table row below prints the same result.
            const bool same = form->Image()->Picture() == expected;
            EXPECT_TRUE(same) << "the widget shows the engine's picture";
            std::printf("  %-34s %7zu %8zu %16.9f %9s\n", c.Caption, shown.Curves.size(), samples, largest,
                        same ? "same" : "DIFFERS");

            // Show as Text gives the engine window's text.
            Item(form, "MiShowAsText")->trigger();
            auto* text = FindFormByClass<TFrmTextViewer>();
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->MemoView()->toPlainText().isEmpty());
            // Closes the curve window and the text viewer, so the next case gets number 1 in its
            // caption and the search by class cannot find the old viewer.
            main_->MiCloseAllClick();
            Settle();
        }
    }
}

// Follows one window through a chain of states: first holds the curves at the original focus,
// shifted those after the Right key. Each later step is told apart by which of the two sets the
// window shows.
TEST_F(AberrWidgets, KeysBlackBackgroundAndTheDialogThroughTheComaWindow)
{
    ChooseWavelengths();
    TFrmAnalysis* form = OpenFromMenu("MiComa");
    ASSERT_NE(form, nullptr);
    // A copy, since the window's own results are replaced when it computes again.
    const TCurveSet first = Aberr(form).Results();
    const double bfl = Design().GetBFL();

    // Right moves the global design's focus and computes anew.
    form->activateWindow();
    PressKey(form, Qt::Key_Right);
    Settle();
    EXPECT_NEAR(Design().GetBFL(), bfl + 0.05, 1e-9);
    ASSERT_FALSE(Aberr(form).Results().Curves.empty());
    EXPECT_NE(Aberr(form).Results().Curves[0].Samples.back().Value, first.Curves[0].Samples.back().Value);

    // Black Background paints the stored curves: a focus moved meanwhile does not show.
    const TCurveSet shifted = Aberr(form).Results();
    // Puts the focus back behind the window's back: design and stored curves now disagree, which
    // is what lets the next check tell a repaint from a new computation.
    Design().SetBFL(bfl);
    Item(form, "MiBlackBkgr")->trigger();
    EXPECT_TRUE(Cfg.BlackBkgr);
    EXPECT_EQ(Aberr(form).Results().Curves[0].Samples.back().Value, shifted.Curves[0].Samples.back().Value);
    // The mask drops the top byte, the alpha of a 32-bit pixel, and leaves the colour.
    EXPECT_EQ(form->Image()->Picture().pixel(5, 5) & 0xFFFFFF, 0u) << "the header black";
    // Update does compute, and as the focus is back at its first value the curves equal the first
    // ones exactly.
    Item(form, "MiUpdate")->trigger();
    EXPECT_EQ(Aberr(form).Results().Curves[0].Samples.back().Value, first.Curves[0].Samples.back().Value);

    // Double-click: the coma dialog; on OK the window computes with its values.
    WhenShown(
        [](QDialog& d) {
            Control<QCheckBox>(d, "CbUseDashes")->setChecked(true);
            d.show();
            PressKey(&d, Qt::Key_F10);
        },
        mrOk);
    SendMouse(form->Image(), QEvent::MouseButtonDblClick, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(TestUi().Calls.back(), "RunModal FrmComaDlg");
    EXPECT_TRUE(Cfg.UseDashes);

    // The read-out over the curve box.
    SendMouse(form->Image(), QEvent::MouseMove, {470, 100}, Qt::NoButton, Qt::NoButton);
    // Only the start of the title is checked: x 470 is where the aberration reads zero, while the
    // pupil value after "w=" is left open.
    EXPECT_TRUE(form->windowTitle().startsWith(" Meridional Coma 1    LA=0.0000  [mm]   w=")) << form->windowTitle().toStdString();
}

// Four of the six windows have a copy routine. The log is reset before each, so the single
// expected entry also shows that the routine opened no dialog.
TEST_F(AberrWidgets, TheCopyRoutinesDrawAWholePictureWithoutAWindow)
{
    ChooseWavelengths();
    for (const TCurveWindowCase& c : CurveWindows) {
        if (!c.Copy) continue;
        TestUi().Reset();
        c.Copy();
        EXPECT_EQ(TestUi().Calls, TLog{"SetClipboardPicture 640x420"}) << c.Item;
        int drawn = 0;
        // Counts the pixels that are not white, alpha masked off. The picture has 640 x 420 =
        // 268800 of them, so the 20000 asked for below are about 7 percent.
        for (uint32_t pixel : TestUi().ClipboardPicture.Pixels) drawn += (pixel & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(drawn, 20000) << c.Item << ": header, plot and report";
        EXPECT_TRUE(AnalysisWindows().empty());
        // The three fixed entries of the Window menu; the first open window would be the fourth.
        EXPECT_EQ(WindowMenuItems().size(), 3u);
    }
}

// One curve dialog: its form, caption, size and controls.
struct TCurveDialogCase {
    // A reference to the form description, which is also what ExecuteAberrCurveDlg takes and where
    // the test finds the Cfg fields for scale and unit.
    const TAberrCurveForm& Form;
    const char* Name;
    const char* Caption;
    // The height alone varies; the width of 455 is common to the six.
    int Height;
    // Whether the dialog has the focus edit, the wavelength list and the unit list. A control the
    // dialog lacks must be absent, not just hidden or disabled. Units has to agree with the form's
    // Scale.Unit being set, because the test uses both.
    bool BFL, Wavelengths, Units;
    const char* MaxAberr;
    int WavelengthItems;  // on the Cooke triplet: three, and "All" where the list has it
};

// The chromatic dialog has neither focus nor wavelength control and is 23 pixels lower (134
// against 157). A missing focus edit alone does not change the height, as the spherical dialogs
// show. Astigmatism offers 3 wavelengths, without "All".
const TCurveDialogCase CurveDialogs[] = {
    {SphAberrForm, "FrmSphAberrDlg", "Spherical Aberration Settings", 157, false, true, true,
     "Scale by max. Aberration", 4},
    {ComaForm, "FrmComaDlg", "Meridional Coma Settings", 157, true, true, true, "Scale by max. Aberration", 4},
    {AstigmFCForm, "FrmAstigmFCDlg", "Astigmatism and Field Curvature Settings", 157, true, true, true,
     "Scale by maximal Aberration", 3},
    {DistortionForm, "FrmDistortionDlg", "Distortion Settings", 157, true, true, false, "Scale by max. Aberration", 4},
    {SphChrAberrForm, "FrmSphChrAberrDlg", "Spherochromatic Aberration Settings", 157, false, true, true,
     "Scale by max. Aberration", 4},
    {ChrAberrForm, "FrmChrAberrDlg", "Longitudinal Chromatic Aberration Settings", 134, false, false, true,
     "Scale by max. Aberration", 0},
};

// Each case starts from known settings, changes them in the dialog, accepts with F10 and then
// reads Cfg and the design. The callback runs inside ExecuteAberrCurveDlg, so the locals it
// captures by reference are still alive.
TEST_F(AberrWidgets, TheSixCurveDialogsShowTheirControlsAndF10StoresThem)
{
    ChooseWavelengths();
    // Turned on so that a question on closing would appear in the log; the check after the dialog
    // expects the RunModal entry alone.
    Cfg.ShowCloseQueryDlg = true;
    for (const TCurveDialogCase& c : CurveDialogs) {
        SCOPED_TRACE(c.Name);
        // Scale and Unit are pointers to members of Cfg, so one loop can reach the fields of each
        // dialog. Unit is null for distortion, whose scale has no unit, and has to be tested
        // before use.
        const TAberrScale& scale = c.Form.Logic.Scale;
        Cfg.*scale.Scale = 2.5f;
        if (scale.Unit) Cfg.*scale.Unit = UnitMillimetres;
        Cfg.UseMaxAberr = true;
        Cfg.UseDashes = false;
        Cfg.ShowTable = true;
        const double bfl = Design().GetBFL();
        TestUi().Reset();
        WhenShown(
            [&](QDialog& d) {
                EXPECT_EQ(d.objectName(), c.Name);
                EXPECT_EQ(d.windowTitle(), c.Caption);
                EXPECT_EQ(d.size(), QSize(455, c.Height));
                EXPECT_EQ(d.findChild<TNumberEdit*>("EdBFL") != nullptr, c.BFL);
                EXPECT_EQ(d.findChild<QComboBox*>("ComboWL") != nullptr, c.Wavelengths);
                EXPECT_EQ(d.findChild<QComboBox*>("ComboUnits") != nullptr, c.Units);
                QCheckBox* max = Control<QCheckBox>(d, "CbMaxAberr");
                EXPECT_EQ(max->text(), c.MaxAberr);
                TNumberEdit* edScale = Control<TNumberEdit>(d, "EdScale");
                EXPECT_DOUBLE_EQ(double(edScale->Value()), 2.5);
                EXPECT_FALSE(edScale->isEnabled()) << "scaled by the largest aberration";
                EXPECT_FALSE(Control<QLabel>(d, "LbScale")->isEnabled());
                // Scaling by the maximum locks the scale edit; the click frees it, and also
                // accounts for UseMaxAberr being false after OK.
                max->click();
                EXPECT_TRUE(edScale->isEnabled());
                if (c.BFL) EXPECT_DOUBLE_EQ(double(Control<TNumberEdit>(d, "EdBFL")->Value()), bfl);
                if (c.Wavelengths) {
                    QComboBox* list = Control<QComboBox>(d, "ComboWL");
                    EXPECT_EQ(list->count(), c.WavelengthItems);
                    // The first entry is a single wavelength, not "All", hence the one active
                    // wavelength expected after OK.
                    list->setCurrentIndex(0);
                }
                if (c.Units) {
                    // 2.5 mm are 2500 microns; the unit is stored on OK.
                    Control<QComboBox>(d, "ComboUnits")->setCurrentIndex(0);
                    // Qt's activated signal comes with a user's choice, not with setCurrentIndex,
                    // so the handler is called here directly.
                    static_cast<TFrmAberrCurveDlg&>(d).ComboUnitsChange(0);
                    EXPECT_DOUBLE_EQ(double(edScale->Value()), 2500);
                }
                Control<QCheckBox>(d, "CbShowTable")->setChecked(false);
                d.show();
                PressKey(&d, Qt::Key_F10);
                EXPECT_EQ(d.result(), mrOk);
            },
            mrOk);
        ASSERT_TRUE(ExecuteAberrCurveDlg(c.Form));
        EXPECT_EQ(TestUi().Calls, TLog{std::string("RunModal ") + c.Name}) << "F10 asks nothing";
        EXPECT_FALSE(Cfg.UseMaxAberr);
        EXPECT_FALSE(Cfg.ShowTable);
        // With a unit the converted 2500 microns are stored; distortion keeps its 2.5.
        EXPECT_FLOAT_EQ(Cfg.*scale.Scale, scale.Unit ? 2500.f : 2.5f);
        if (scale.Unit) EXPECT_EQ(Cfg.*scale.Unit, UnitMicrons);
        EXPECT_EQ(Design().GetBFL(), bfl) << "a back focal distance shown, not typed, keeps all its digits";
        if (c.Wavelengths) EXPECT_EQ(Design().GetActiveWavelengthCount(), 1);
        // OK left one wavelength active; all are switched on again so that the next dialog starts
        // from the full set.
        for (int32_t i = 0; i < Design().Wavelengths.Count(); ++i) Design().Wavelengths.GetItem(i)->Active = true;
    }
}

// Three sets of values are kept apart: what is typed, what Save writes to the file, and Cfg with
// the design. Save, Restore and Load move values between the controls and the file or the
// defaults; Cfg and the design keep theirs, as the checks after Cancel show.
TEST_F(AberrWidgets, CancelSaveLoadAndRestoreOfACurveDialog)
{
    const std::string file = SettingsFileName(TSettingsFileKind::Analysis);
    // Must hold at the start: Load is disabled only as long as the file is missing.
    ASSERT_FALSE(fs::exists(file));
    Cfg.ComaScale = 0.2f;
    Cfg.ComaScaleUnit = UnitMillimetres;
    Cfg.ShowCloseQueryDlg = true;
    const double bfl = Design().GetBFL();
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmAberrCurveDlg&>(d);
            TNumberEdit* edScale = Control<TNumberEdit>(d, "EdScale");
            TNumberEdit* edBFL = Control<TNumberEdit>(d, "EdBFL");
            EXPECT_FALSE(dialog.BtLoad()->isEnabled()) << "no settings file yet";
            edScale->SetValue(0.35);
            edBFL->SetValue(bfl + 1);
            Control<QCheckBox>(d, "CbUseDashes")->setChecked(true);
            dialog.BtSaveClick();
            EXPECT_TRUE(fs::exists(file));
            EXPECT_TRUE(dialog.BtLoad()->isEnabled());
            // Restore comes between Save and Load so that the controls hold other values;
            // otherwise Load could do nothing and still pass. The focus goes back to the design's
            // own, which typing had not changed.
            dialog.BtRestoreClick();
            EXPECT_EQ(edScale->text(), "1.000");
            EXPECT_DOUBLE_EQ(double(edBFL->Value()), bfl);
            EXPECT_FALSE(Control<QCheckBox>(d, "CbUseDashes")->isChecked());
            EXPECT_TRUE(Control<QCheckBox>(d, "CbMaxAberr")->isChecked());
            EXPECT_FALSE(edScale->isEnabled());
            dialog.BtLoadClick();
            EXPECT_EQ(edScale->text(), "0.350");
            EXPECT_NEAR(double(edBFL->Value()), bfl + 1, 1e-4) << "stored as a Single";
            EXPECT_TRUE(Control<QCheckBox>(d, "CbUseDashes")->isChecked());
            // Esc asks; No keeps the dialog, Yes cancels.
            TestUi().MessageResults = {mrNo};
            d.show();
            PressKey(&d, Qt::Key_Escape);
            EXPECT_NE(d.result(), mrCancel);
            TestUi().MessageResults = {mrYes};
            PressKey(&d, Qt::Key_Escape);
            EXPECT_EQ(d.result(), mrCancel);
        },
        mrCancel);
    EXPECT_FALSE(ExecuteAberrCurveDlg(ComaForm));
    EXPECT_FLOAT_EQ(Cfg.ComaScale, 0.2f) << "Cancel stores nothing";
    EXPECT_FALSE(Cfg.UseDashes);
    EXPECT_EQ(Design().GetBFL(), bfl);
}

// Both dialogs start from "All" for fields and wavelengths. The first narrows the fields to one,
// the second stores a grid size and a field angle.
TEST_F(AberrWidgets, TheSeidelDialogAndTheAberratorDialog)
{
    for (int slot : {SeidelSlot, AberratorSlot}) {
        Selection.AnalysisFLD[static_cast<size_t>(slot)] = SelectAll;
        Selection.AnalysisWL[static_cast<size_t>(slot)] = SelectAll;
    }
    WhenShown(
        [](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), " Seide Third Order Calculations");
            EXPECT_EQ(d.size(), QSize(300, 101));
            EXPECT_EQ(d.findChild<QAbstractButton*>("BtLoad"), nullptr) << "no record";
            QComboBox* fields = Control<QComboBox>(d, "ComboFLD");
            EXPECT_EQ(fields->count(), 4);
            EXPECT_EQ(fields->currentText(), "All");
            // The fields come first and "All" last: of the 4 entries, 0 to 2 are the fields and 3
            // is "All". Index 1 is therefore the second field, GetItem(1) below, with no offset.
            fields->setCurrentIndex(1);
            Control<QAbstractButton>(d, "BtOk")->click();
        },
        mrOk);
    ASSERT_TRUE(ExecuteSTOCDlg());
    EXPECT_EQ(Design().GetActiveFieldCount(), 1);
    EXPECT_EQ(Selection.AnalysisFLD[SeidelSlot], Design().Fields.GetItem(1)->ID);

    Cfg.OPDGridSize = 512;  // no item: 32 is stored
    Globals.AnalysedFieldAngle = 5;
    WhenShown(
        [](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), " Aberrator Export Settings");
            EXPECT_EQ(d.size(), QSize(300, 147));
            QComboBox* grid = Control<QComboBox>(d, "ComboSampleGrid");
            EXPECT_EQ(grid->count(), 4);
            // No entry matches 512, so nothing is selected. The callback leaves it so, and OK then
            // stores the fallback.
            EXPECT_EQ(grid->currentIndex(), -1);
            EXPECT_DOUBLE_EQ(double(Control<TNumberEdit>(d, "Edw")->Value()), 5);
            Control<TNumberEdit>(d, "Edw")->SetValue(7.5);
            d.show();
                PressKey(&d, Qt::Key_F10);
        },
        mrOk);
    ASSERT_TRUE(ExecuteAberratorExpDlg());
    EXPECT_EQ(Cfg.OPDGridSize, 32);
    EXPECT_FLOAT_EQ(Globals.AnalysedFieldAngle, 7.5f);
}

// Two runs: the first converts, restores and cancels, the second accepts a percentage. The spin
// box holds whole numbers, so each conversion rounds; for an EPD of 40, 10 mm would show as 25
// percent.
TEST_F(AberrWidgets, TheAberrationCalculationDialogConvertsTheObstructionAndKeepsTheRayPattern)
{
    Cfg.CO = 10;
    Cfg.RayPattern = 1;
    const double epd = Design().EPD;
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmAberrCalcDlg&>(d);
            EXPECT_EQ(d.windowTitle(), " Aberration Calculation Settings");
            QSpinBox* co = Control<QSpinBox>(d, "EdCO");
            EXPECT_EQ(co->value(), 10);
            EXPECT_TRUE(Control<QRadioButton>(d, "RbMM")->isChecked());
            EXPECT_FALSE(Control<QLabel>(d, "LbPercent")->isEnabled());
            EXPECT_EQ(Control<QLabel>(d, "LbRayDistr")->text(), "Hexapolar");
            // In percent of the entrance pupil, and back.
            Control<QRadioButton>(d, "RbPercent")->click();
            EXPECT_EQ(co->value(), static_cast<int>(std::lround(10 / epd * 100)));
            EXPECT_TRUE(Control<QLabel>(d, "LbPercent")->isEnabled());
            EXPECT_FALSE(Control<QLabel>(d, "LbMM")->isEnabled());
            // A second conversion would change the number again: for an EPD of 40, 25 would become
            // 63.
            Control<QRadioButton>(d, "RbPercent")->click();
            EXPECT_EQ(co->value(), static_cast<int>(std::lround(10 / epd * 100))) << "checked already: no conversion";
            // Restore sets the pattern at once, which Cancel keeps.
            dialog.BtRestoreClick();
            EXPECT_EQ(co->value(), 0);
            EXPECT_TRUE(Control<QRadioButton>(d, "RbMM")->isChecked());
            EXPECT_EQ(Control<QLabel>(d, "LbRayDistr")->text(), "Regular Polar");
        },
        mrCancel);
    EXPECT_FALSE(ExecuteAberrCalcDlg());
    // Cancel drops the restored obstruction of 0 and keeps the 10, but the ray pattern is already
    // 0, having been written by Restore itself.
    EXPECT_EQ(Cfg.CO, 10);
    EXPECT_EQ(Cfg.RayPattern, 0);
    EXPECT_EQ(Cfg.Nr, 10);

    // OK in percent stores millimetres.
    WhenShown(
        [&](QDialog& d) {
            // The unit is switched before the value is set, because the switch converts whatever
            // the box holds; in the other order the 20 would be taken as millimetres.
            Control<QRadioButton>(d, "RbPercent")->click();
            Control<QSpinBox>(d, "EdCO")->setValue(20);
            Control<QCheckBox>(d, "CbVignetting")->setChecked(true);
            d.show();
                PressKey(&d, Qt::Key_F10);
        },
        mrOk);
    ASSERT_TRUE(ExecuteAberrCalcDlg());
    // The way back from percent: for an EPD of 40, 20 percent are stored as 8 mm.
    EXPECT_EQ(Cfg.CO, static_cast<int>(std::lround(20 * epd / 100)));
    EXPECT_TRUE(Cfg.Vignetting);
}

// Here the dialogs are answered from the queued ModalResults, without a callback working their
// controls; the log shows which dialog each menu item ran.
TEST_F(AberrWidgets, TheAnalysisMenuOpensTheCurveWindowsAndRunsTheReports)
{
    // With the dialog on, Cancel opens nothing and OK the window.
    Cfg.ShowDlg = true;
    for (const TCurveWindowCase& c : CurveWindows) {
        TestUi().Reset();
        TestUi().ModalResults = {mrCancel};
        main_->findChild<QAction*>(c.Item)->trigger();
        Settle();
        EXPECT_TRUE(AnalysisWindows().empty()) << c.Item;
        // Asserted before Calls[0] is read, and exact: one dialog and nothing else.
        ASSERT_EQ(TestUi().Calls.size(), 1u);
        EXPECT_EQ(TestUi().Calls[0], std::string("RunModal ") + c.Form + "Dlg");
    }
    TestUi().Reset();
    TestUi().ModalResults = {mrOk};
    main_->findChild<QAction*>("MiDistortion")->trigger();
    Settle();
    ASSERT_EQ(AnalysisWindows().size(), 1u);
    // Index 3 follows the three fixed entries. The menu shows the caption without its leading
    // blank.
    EXPECT_EQ(WindowMenuItems()[3], "Distortion 1");
    main_->MiCloseAllClick();
    Settle();

    // The tables after their dialog; the export always asks.
    TestUi().Reset();
    TestUi().ModalResults = {mrOk};
    main_->findChild<QAction*>("MiRayAberr")->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmAberrCalcDlg"});
    auto* text = FindFormByClass<TFrmTextViewer>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->windowTitle(), " Ray Aberrations 1");
    TestUi().Reset();
    // Nothing is queued after the reset, so this dialog ends as cancelled.
    main_->findChild<QAction*>("MiWaveAberr")->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmAberrCalcDlg"}) << "Cancel: no table";
    // Turning the dialogs off spares the curve windows theirs but not the export, whose dialog
    // still appears in the log.
    Cfg.ShowDlg = false;
    TestUi().Reset();
    main_->findChild<QAction*>("MiAberratorExp")->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmAberratorExpDlg"});
}

}  // namespace
