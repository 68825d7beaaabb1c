// The tool dialogs as widgets, opened from the main window's Tools and Edit
// menus on the Cooke triplet: the autofocus box, Make Focal and Scale
// System (Apply, Restore, Exit, Cancel, refused factors), the performance
// test, the Ray Trace Settings dialog with its listing, the
// initialisation settings with their record, and an outside program
// started from the tray.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>
#include <filesystem>

#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "app/controls/ui/NumEdit.h"
#include "app/dialogs/ui/AFMsgDlg.h"
#include "app/dialogs/ui/InitDlg.h"
#include "app/dialogs/ui/RayTraceDlg.h"
#include "app/dialogs/ui/ScaleDialogs.h"
#include "app/editors/ui/Surfaces.h"
#include "app/forms/ui/TextViewer.h"
#include "app/tools/ToolTestSupport.h"
#include "app/ui/UiTestKeys.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/SelectionSlots.h"
#include "core/formats/DsgFile.h"
#include "optics/Autofocus.h"
#include "optics/MeritFunctions.h"
#include "optics/RaySampling.h"
#include "optics/RayTraceReports.h"
#include "optics/common/FocusServices.h"
#include "optics/common/Selection.h"

namespace {

using namespace framewidget;
namespace fs = std::filesystem;

// The tests act through the real main window and its menus, with modal runs and message boxes
// answered by the scripted services. That way the whole path is covered: menu item, dialog,
// design, and the windows shown afterwards.
class ToolWidgets : public FrameWidgetTest {
protected:
    // Asks the main window each time, so a test sees the design as it stands now. Changes through
    // the reference reach the open design itself.
    TDsgDataObj& Design() { return main_->CurrentDesign(); }
    // The dialog's acts as the user gives them while it runs modally; the
    // scripted run ends with result.
    static void WhenShown(std::function<void(QDialog&)> acts, int result)
    {
        // The results are queued first, then the hook that acts on the dialog. The hook copies
        // acts because it runs later, from inside the modal call, and it skips anything that is
        // not a Qt dialog.
        TestUi().ModalResults = {result};
        TestUi().OnModal = [acts](TModalDialog& dialog) {
            auto* d = dynamic_cast<QDialog*>(&dialog);
            if (!d) return;
            d->show();  // the keys reach the dialog first once it is shown
            acts(*d);
        };
    }
    void SetUp() override
    {
        // The base SetUp must come first, since the editor exists only after the design was
        // opened. Hiding it lets a later check tell whether a tool showed it again.
        FrameWidgetTest::SetUp();
        // Opening the design showed the editor; the tools show it again.
        if (auto* editor = FindFormByClass<TFrmSurfaces>()) editor->hide();
    }
    void Run(const char* item) { Item(main_.get(), item)->trigger(); }
    // The merit settings' choice of the autofocus, with its Active flags.
    void ChooseForAutofocus(int32_t field, int32_t wavelength)
    {
        // The selection keeps the choice by ID, while the design carries the active flags. Both
        // are set so that they agree, as they would after OK in the merit settings.
        Selection.AnalysisFLD[AutofocusSlot] = field;
        Selection.AnalysisWL[AutofocusSlot] = wavelength;
        SelectFields(field, Design());
        SelectWavelengths(wavelength, Design());
    }
    // The design as its file text, used to compare whole designs before and after a tool.
    static std::string DesignText(const TDsgDataObj& d)
    {
        std::string text;
        GetDsgText(d, text);
        return text;
    }
    // An editor that does not exist and one that is hidden both count as not shown.
    static bool SurfaceEditorShown()
    {
        auto* editor = FindFormByClass<TFrmSurfaces>();
        return editor && editor->isVisible();
    }
    // Counts log entries equal to the whole string, so a question with another wording is not
    // counted.
    static int Count(const std::string& call) { return static_cast<int>(std::count(TestUi().Calls.begin(), TestUi().Calls.end(), call)); }
};

// Looks a control up by object name and type, and reports the name if there is none. It returns a
// value, so it cannot use an ASSERT form.
template <class T>
T* Control(QWidget& dialog, const char* name)
{
    T* control = dialog.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

QString Text(QWidget& dialog, const char* label) { return Control<QLabel>(dialog, label)->text(); }

// QAbstractButton covers push buttons, check boxes and radio buttons alike. Qt ignores click() on
// a disabled button, so such a click has no effect.
void Click(QWidget& dialog, const char* button) { Control<QAbstractButton>(dialog, button)->click(); }

// The log line of the shared close question, used to count how often it was asked.
const std::string IgnoreChanges = "MessageBox YesNo [ Confirmation] Ignore changes?";

TEST_F(ToolWidgets, AutofocusBringsTheDefocusedTripletToTheBestFocusAndTheBoxReportsIt)
{
    Cfg.MeritFunction = mkSpotRadius;
    Cfg.UpdateBFL = false;
    // The expected focus comes from an autofocus on a copy, with every field and wavelength
    // active. The open design is then moved 1.5 out of its own focus, so the tool has something to
    // correct.
    TDsgDataObj reference;
    reference.Assign(Design());
    SelectFields(SelectAll, reference);
    SelectWavelengths(SelectAll, reference);
    const float best = RunAutoFocus(reference);
    Design().SetBFL(Design().GetBFL() + 1.5);
    WhenShown(
        [&](QDialog& d) {
            // One hook serves both dialogs of the command, told apart by object name. The early
            // return keeps the merit settings away from the checks meant for the autofocus box.
            if (d.objectName() == "FrmMeritFuncDlg") {
                // The merit settings first: every field and wavelength, and Update.
                EXPECT_EQ(d.windowTitle(), "Merit function Settings - Autofocus");
                for (const char* list : {"ComboFLD", "ComboWL"}) {
                    auto* combo = Control<QComboBox>(d, list);
                    // The last entry of each list is "All". Taking it by count works for both
                    // lists whatever their length.
                    combo->setCurrentIndex(combo->count() - 1);
                }
                // UpdateBFL was set to false above, so the true found after the run must come from
                // this check box through OK.
                Control<QCheckBox>(d, "CbUpdate")->setChecked(true);
                Click(d, "BtOk");
                return;
            }
            EXPECT_EQ(d.windowTitle(), " Autofocus - Best Focus Fit");
            EXPECT_EQ(Text(d, "LbText"), "Best focus is found as");
            EXPECT_EQ(Text(d, "LbFLD"), "Full Field");
            EXPECT_EQ(Text(d, "LbWL"), "Polychromatic");
            EXPECT_EQ(Text(d, "LbBFL").toStdString(), "BFL = " + reference.GetBFLText() + " mm");
            PressKey(&d, Qt::Key_F10);
            EXPECT_EQ(d.result(), mrOk);
        },
        mrOk);
    // WhenShown queued one result, but the command runs two dialogs. This has to come after
    // WhenShown, which would otherwise overwrite it.
    TestUi().ModalResults = {mrOk, mrOk};
    Run("MiAutoFocus");
    EXPECT_EQ(TestUi().Calls, (TLog{"RunModal FrmMeritFuncDlg", "RunModal FrmAFMsgDlg"}));
    EXPECT_TRUE(Cfg.UpdateBFL);
    // The two searches start 1.5 apart, so they are expected to meet closely but not to the last
    // digit.
    EXPECT_NEAR(Design().GetBFL(), best, 2e-3);
    EXPECT_TRUE(Globals.DesignModified) << "closing asks to save the new focus";
    EXPECT_TRUE(SurfaceEditorShown());

    // Cancelled merit settings run no autofocus.
    TestUi().Reset();
    // The hook from before is still set, but the scripted result is now Cancel. The log must end
    // with the merit settings, without the autofocus box.
    TestUi().ModalResults = {mrCancel};
    Run("MiAutoFocus");
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmMeritFuncDlg"});
}

TEST_F(ToolWidgets, WithoutUpdateBflTheBoxOnlyReportsAndEscClosesWithoutAQuestion)
{
    Cfg.UpdateBFL = false;
    Cfg.ShowCloseQueryDlg = true;
    // A single field and wavelength make the box show their own texts in place of "Full Field" and
    // "Polychromatic". They are set by hand because the box is opened directly below, without the
    // merit settings.
    ChooseForAutofocus(Design().Fields.GetItem(1)->ID, Design().Wavelengths.GetItem(1)->ID);
    const double before = Design().GetBFL() + 1.5;
    Design().SetBFL(before);
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(Text(d, "LbFLD").toStdString(), Design().Fields.GetItem(1)->GetFieldText());
            EXPECT_EQ(Text(d, "LbWL").toStdString(), "WL = " + Design().Wavelengths.GetItem(1)->GetValueNmText() + " nm");
            // The design still holds the defocused value while the box shows the focus it found,
            // so the two texts must differ.
            EXPECT_NE(Text(d, "LbBFL").toStdString(), "BFL = " + Design().GetBFLText() + " mm") << "the new focus shown";
            // The close question is switched on, yet Esc closes this box at once, as the log
            // confirms after the run.
            PressKey(&d, Qt::Key_Escape);
            EXPECT_EQ(d.result(), mrCancel);
        },
        mrCancel);
    EXPECT_FALSE(ExecuteAFMsgDlg());
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmAFMsgDlg"}) << "no question";
    // An exact comparison: without UpdateBFL the design's focus is not touched, not even by
    // rounding.
    EXPECT_EQ(Design().GetBFL(), before);
    EXPECT_FALSE(Globals.DesignModified);
    EXPECT_FALSE(SurfaceEditorShown());
}

TEST_F(ToolWidgets, MakeFocalTo100ExitKeepsItCancelGivesTheDesignBack)
{
    const std::string opened = DesignText(Design());
    const double efl = Design().EFL;
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Make Focal");
            // The field shows the focal length with two decimals, so the expected text is
            // formatted the same way.
            EXPECT_EQ(Control<TNumberEdit>(d, "EdF")->text(), QString::number(efl, 'f', 2));
            EXPECT_FALSE(Control<QAbstractButton>(d, "BtRestore")->isEnabled());
            EXPECT_EQ(Control<QAbstractButton>(d, "BtOk")->text(), "&Exit");
            // The value is only entered here. The design changes with Apply, which also enables
            // Restore.
            Control<TNumberEdit>(d, "EdF")->SetValue(100);
            Click(d, "BtApply");
            EXPECT_TRUE(Control<QAbstractButton>(d, "BtRestore")->isEnabled());
            EXPECT_EQ(Control<TNumberEdit>(d, "EdF")->text(), "100.00");
            PressKey(&d, Qt::Key_F10);
            EXPECT_EQ(d.result(), mrOk);
        },
        mrOk);
    Run("MiMakeFocal");
    TDsgDataObj check;
    check.Assign(Design());
    // The optics are worked out again on a copy, so the focal length of 100 is confirmed from the
    // scaled surfaces and not from a number left by the dialog.
    CompleteDesignOptics(check);
    EXPECT_NEAR(check.EFL, 100, 1e-9 * 100);
    EXPECT_TRUE(Globals.DesignModified);
    EXPECT_TRUE(SurfaceEditorShown());

    // Cancel after an Apply (Yes to the question) puts back the design the
    // dialog opened with.
    const std::string scaled = DesignText(Design());
    // From here the design at focal length 100 is the starting point, and that is what Cancel must
    // return to, not the design first loaded.
    Cfg.ShowCloseQueryDlg = true;
    WhenShown(
        [&](QDialog& d) {
            Control<TNumberEdit>(d, "EdF")->SetValue(37.25);
            Click(d, "BtApply");
            EXPECT_NE(DesignText(Design()), scaled);
            // The question is answered No and then Yes in the same run. No leaves the dialog open
            // with the design at 37.25; Yes closes it and gives back the design.
            TestUi().MessageResults = {mrNo};
            Click(d, "BtCancel");
            EXPECT_NE(d.result(), mrCancel) << "No keeps it open and scaled";
            EXPECT_NE(DesignText(Design()), scaled);
            TestUi().MessageResults = {mrYes};
            PressKey(&d, Qt::Key_Escape);
            EXPECT_EQ(d.result(), mrCancel);
        },
        mrCancel);
    EXPECT_FALSE(ExecuteMakeFocalDlg());
    // The Cancel button and the Esc key each asked once.
    EXPECT_EQ(Count(IgnoreChanges), 2);
    EXPECT_EQ(DesignText(Design()), scaled);
    // Makes sure that the first Apply changed the text at all, since otherwise the comparison
    // above would prove nothing.
    EXPECT_NE(scaled, opened);
}

TEST_F(ToolWidgets, ScaleSystemByTwoDoublesEveryLengthRestoreGivesItBack)
{
    const std::string opened = DesignText(Design());
    // These lengths are read as numbers before scaling, because Design() refers to the object that
    // Apply changes.
    const double epd = Design().EPD, t1 = Design().Surfaces.GetItem(1)->Thickness;
    const double sd2 = Design().Surfaces.GetItem(2)->SemiDiameter;
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Scale System Settings");
            auto* factor = Control<TNumberEdit>(d, "EdFactor");
            auto* bar = Control<QScrollBar>(d, "SbFactor");
            EXPECT_EQ(factor->text(), "1.000");
            EXPECT_EQ(bar->value(), 1000);
            EXPECT_EQ(bar->maximum(), 100000);
            // Moving the bar sends its own signal: 2500 / 1000 shows as 2.500, with the design
            // text unchanged until Apply.
            bar->setValue(2500);
            EXPECT_EQ(factor->text(), "2.500") << "the bar shows the factor";
            EXPECT_EQ(DesignText(Design()), opened) << "and changes nothing yet";
            factor->SetValue(2);
            Click(d, "BtApply");
            EXPECT_EQ(bar->value(), 2000);
            EXPECT_EQ(Design().EPD, 2 * epd);
            EXPECT_EQ(Design().Surfaces.GetItem(1)->Thickness, 2 * t1);
            EXPECT_EQ(Design().Surfaces.GetItem(2)->SemiDiameter, 2 * sd2);
            Click(d, "BtRestore");
            EXPECT_EQ(DesignText(Design()), opened);
            EXPECT_FALSE(Control<QAbstractButton>(d, "BtRestore")->isEnabled());
            // The factor field still holds 2 after Restore. This Apply starts from the restored
            // design, so the end result is twice the original and not four times.
            Click(d, "BtApply");
            Click(d, "BtOk");
            EXPECT_EQ(d.result(), mrOk);
        },
        mrOk);
    Run("MiScaleSystem");
    EXPECT_EQ(Design().EPD, 2 * epd);
    EXPECT_EQ(Cfg.ScaleFactor, 2.0f);
}

TEST_F(ToolWidgets, ARefusedFactorShowsItsErrorAndScalesNothing)
{
    const std::string opened = DesignText(Design());
    WhenShown(
        [&](QDialog& d) {
            // The same hook is used for two commands. Make Focal gets a negative length and Scale
            // System a factor of 0, so both ways to a refused factor are tried.
            if (d.objectName() == "FrmMakeFocalDlg") {
                Control<TNumberEdit>(d, "EdF")->SetValue(-20);
            } else {
                Control<QScrollBar>(d, "SbFactor")->setValue(0);
                EXPECT_EQ(Control<TNumberEdit>(d, "EdFactor")->text(), "0.000");
            }
            Click(d, "BtApply");
            // Nothing was scaled, so there is nothing to restore. The dialog is still open after
            // the error and is closed by its Exit button.
            EXPECT_FALSE(Control<QAbstractButton>(d, "BtRestore")->isEnabled());
            Click(d, "BtOk");
        },
        mrOk);
    Run("MiMakeFocal");
    // Each modal run needs its own scripted result, while the hook stays in place for the second
    // command.
    TestUi().ModalResults = {mrOk};
    Run("MiScaleSystem");
    EXPECT_EQ(DesignText(Design()), opened);
    // The parentheses build a log of two equal entries: one error from each dialog, both with the
    // same wording.
    EXPECT_EQ(MessageBoxes(), TLog(2, "MessageBox Error [VIRON] The scale factor must be greater than 0!"));
    EXPECT_FALSE(Globals.DesignModified);
}

TEST_F(ToolWidgets, ThePerformanceTestShowsTheSpeedAndAsksBeforeCancel)
{
    Cfg.ShowCloseQueryDlg = true;
    // The scripted clock moves on by a fixed quarter second, so the measured speed does not depend
    // on the machine.
    TestUi().ClockStep = std::chrono::milliseconds(250);
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), " Performance Test - CookeTriplet.dsg");
            EXPECT_EQ(Text(d, "LbSpeedUnit"), "rays/per surface/per second");
            EXPECT_TRUE(Text(d, "LbSpeedVal").isEmpty());
            Control<QCheckBox>(d, "CbSymmetry")->setChecked(true);
            Click(d, "BtRun");
            // 3 wavelengths x 18,000 rays in a quarter second over the surfaces.
            const int expected = static_cast<int>(std::nearbyint(3 * 18000 / (0.25 * Design().GetSurfaceCount())));
            // With 8 surfaces this is 54,000 / (0.25 x 8) = 27,000. The surface count is read from
            // the design, so the expectation follows it.
            EXPECT_EQ(Text(d, "LbSpeedVal"), QString::number(expected));
            // Answered No the dialog stays open after Esc; answered Yes the Cancel button closes
            // it. That makes the two questions counted after the run.
            TestUi().MessageResults = {mrNo};
            PressKey(&d, Qt::Key_Escape);
            EXPECT_NE(d.result(), mrCancel);
            TestUi().MessageResults = {mrYes};
            Click(d, "BtCancel");
            EXPECT_EQ(d.result(), mrCancel);
        },
        mrCancel);
    Run("MiPerformance");
    EXPECT_EQ(Count("MessageBox YesNo [ Confirmation] Close Performance Test?"), 2);
}

TEST_F(ToolWidgets, RealRayListsTheRayChosenInTheRayTraceSettings)
{
    // Pattern 0 makes the dialog open on the polar side with the height and angle enabled.
    Cfg.RayPattern = 0;
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), " Ray Trace Settings");
            EXPECT_EQ(Control<TNumberEdit>(d, "EdH1")->text(), QString::number(Design().EPD / 2, 'f', 2));
            EXPECT_TRUE(Control<QRadioButton>(d, "RbPolar")->isChecked());
            EXPECT_FALSE(Control<TNumberEdit>(d, "EdX1")->isEnabled());
            // The buttons are switched to rectangular and back, so both directions of the enabling
            // are seen and the dialog ends on polar, where the angle counts.
            Control<QRadioButton>(d, "RbRect")->click();
            EXPECT_TRUE(Control<TNumberEdit>(d, "EdX1")->isEnabled());
            EXPECT_FALSE(Control<QSpinBox>(d, "EdTheta")->isEnabled());
            Control<QRadioButton>(d, "RbPolar")->click();
            auto* theta = Control<QSpinBox>(d, "EdTheta");
            // A spin box limits a value set in code as well: 500 becomes 180. The 90 set
            // afterwards is the angle used for the ray.
            theta->setValue(500);
            EXPECT_EQ(theta->value(), 180) << "the angle stays within 0 .. 180";
            theta->setValue(90);
            Control<TNumberEdit>(d, "EdH1")->SetValue(4);
            // Three fields and "All" make four entries. Choosing one field and one wavelength
            // leaves a single active field after OK.
            EXPECT_EQ(Control<QComboBox>(d, "ComboFLD")->count(), 4);
            Control<QComboBox>(d, "ComboFLD")->setCurrentIndex(2);
            Control<QComboBox>(d, "ComboWL")->setCurrentIndex(1);
            PressKey(&d, Qt::Key_F10);
            EXPECT_EQ(d.result(), mrOk);
        },
        mrOk);
    Run("MiRealRay");
    EXPECT_EQ(Globals.TraceRayKind, 3) << "90 degrees: sagittal";
    EXPECT_FLOAT_EQ(RaySampling.PupilRadius, 4);
    EXPECT_EQ(Design().GetActiveFieldCount(), 1);
    auto* viewer = FindFormByClass<TFrmTextViewer>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->BaseCaption(), " Real Raytrace");
    std::string listing;
    // The expected listing is built after the command, from the same design and ray settings that
    // the window's text came from.
    RealRayListing(Design(), listing);
    EXPECT_EQ(viewer->MemoView()->toPlainText(), MemoText(listing));

    // Cancel stores nothing and opens no listing.
    CloseAllChildWindows();
    // The first listing has to be gone by now, or the last check would find it and take it for a
    // new one.
    Settle();
    // With the question off, Cancel closes at once and needs no scripted answer.
    Cfg.ShowCloseQueryDlg = false;
    WhenShown(
        [](QDialog& d) {
            Control<QRadioButton>(d, "RbRect")->click();
            Click(d, "BtCancel");
            EXPECT_EQ(d.result(), mrCancel);
        },
        mrCancel);
    Run("MiRealRay");
    // The click on the rectangular button would have stored 2 on OK, so the 0 still there shows
    // that Cancel dropped it.
    EXPECT_EQ(Cfg.RayPattern, 0);
    EXPECT_EQ(FindFormByClass<TFrmTextViewer>(), nullptr);
}

TEST_F(ToolWidgets, TheInitialisationSettingsStoreOnOkAndKeepTheirRecord)
{
    // Known starting values: grid type 0 shows as "Solid", and an offset of 0 is also what Restore
    // gives further down.
    Cfg.GridType = 0;
    Cfg.CO = 0;
    WhenShown(
        [&](QDialog& d) {
            auto& dialog = static_cast<TFrmInitDlg&>(d);
            // The arrays describe the design in hand once the dialog is open.
            const double bfl = ArraySys.SurfThickness[static_cast<size_t>(ArraySys.ImageSurface())];
            EXPECT_NEAR(bfl, Design().GetBFL(), 1e-9);
            EXPECT_EQ(d.windowTitle(), " Initialize Settings");
            // Wider than the designed 362 so that "Ray Trace by" and the lists show whole.
            EXPECT_EQ(d.size(), QSize(385, 210));
            EXPECT_EQ(Control<QComboBox>(d, "ComboGridType")->currentText(), "Solid");
            // No record has been saved yet, so there is nothing to load. The button becomes
            // enabled after Save.
            EXPECT_FALSE(dialog.BtLoad()->isEnabled());
            EXPECT_FALSE(Control<QLabel>(d, "LbPercent")->isEnabled());
            auto* co = Control<QSpinBox>(d, "EdCO");
            // The spin box holds 5000 at its upper limit of 1000. The 10 set next is the value in
            // millimetres that the rest of the test follows.
            co->setValue(5000);
            EXPECT_EQ(co->value(), 1000) << "at most 1000";
            co->setValue(10);
            // Changing the unit converts the number in the box. The percent figure is kept to be
            // compared after Load and, converted back, after OK.
            Control<QRadioButton>(d, "RbPercent")->click();
            EXPECT_TRUE(Control<QLabel>(d, "LbPercent")->isEnabled());
            EXPECT_FALSE(Control<QLabel>(d, "LbMM")->isEnabled());
            const int percent = co->value();
            EXPECT_NE(percent, 10) << "shown in percent of the aperture";
            Control<QComboBox>(d, "ComboGridType")->setCurrentIndex(0);  // None
            Control<QCheckBox>(d, "CbUseSymbols")->setChecked(true);
            // Save puts the controls into the record. Restore then changes the offset, its unit
            // and the check box, so Load has to bring back each of the three.
            dialog.BtSaveClick();
            EXPECT_TRUE(dialog.BtLoad()->isEnabled());
            EXPECT_EQ(SettingsRecs.Analysis.Init.CbUseSymbols, 1);
            // Restore sets fixed defaults and leaves the saved record alone, which the Load that
            // follows relies on.
            dialog.BtRestoreClick();
            EXPECT_EQ(co->value(), 0);
            EXPECT_FALSE(Control<QCheckBox>(d, "CbUseSymbols")->isChecked());
            EXPECT_TRUE(Control<QRadioButton>(d, "RbMM")->isChecked());
            dialog.BtLoadClick();
            EXPECT_EQ(co->value(), percent);
            EXPECT_TRUE(Control<QRadioButton>(d, "RbPercent")->isChecked());
            EXPECT_TRUE(Control<QCheckBox>(d, "CbUseSymbols")->isChecked());
            // The back focal length still shows the design's own value after Save, Restore and
            // Load.
            EXPECT_EQ(Control<TNumberEdit>(d, "EdBFL")->text(), QString::number(bfl, 'f', 2));
            Click(d, "BtOk");
            EXPECT_EQ(d.result(), mrOk);
        },
        mrOk);
    EXPECT_TRUE(ExecuteInitDlg());
    // The order of the list is not the stored number: "None" stands at index 0 but is stored as 3,
    // and "Solid" is stored as 0.
    EXPECT_EQ(Cfg.GridType, 3);
    EXPECT_TRUE(Cfg.UseSymbols);
    // The box holds whole percent, so the way from millimetres to percent and back loses the
    // fraction. A tolerance of 1 allows for that.
    EXPECT_NEAR(Cfg.CO, 10, 1) << "stored in millimetres";

    // Esc asks even with nothing changed; Cancel stores nothing.
    Cfg.ShowCloseQueryDlg = true;
    WhenShown(
        [](QDialog& d) {
            // The stored 3 belongs to index 0, so index 3 stands for another grid type, and the
            // setting would change if Cancel stored it.
            Control<QComboBox>(d, "ComboGridType")->setCurrentIndex(3);
            TestUi().MessageResults = {mrYes};
            PressKey(&d, Qt::Key_Escape);
            EXPECT_EQ(d.result(), mrCancel);
        },
        mrCancel);
    Run("MiInit");
    // The earlier run ended with OK, so the one question logged comes from Esc in this run.
    EXPECT_EQ(Count(IgnoreChanges), 1);
    EXPECT_EQ(Cfg.GridType, 3);
}

TEST_F(ToolWidgets, TheTrayStartsAProgramOnTheDesignWithTheFileAsOneArgument)
{
    const std::string exchange = UseQuotedRuntimeFolder(GetProgramFolder());
    // The path has spaces and both kinds of quotes in it. A program started through a joined
    // command line would break on these, while a program and argument list passed separately keep
    // them whole.
    Cfg.VIRONPath = MakeExecutable(GetProgramFolder() + "my \"progs\" 'x'/viron tool.sh");
    Item(main_.get(), "MiTIVIRON")->trigger();
    ASSERT_EQ(TestUi().Started.size(), 1u);
    EXPECT_EQ(TestUi().Started[0].Program, Cfg.VIRONPath);
    // The argument list has exactly one entry, the full path of the exchange file, unsplit and
    // without added quotes.
    EXPECT_EQ(TestUi().Started[0].Args, TLog{exchange + "TEMP.DSG"});
    // A search limited to position 0 tests that the file begins with the design's text, and leaves
    // open what may follow it.
    EXPECT_EQ(ReadBytes(exchange + "TEMP.DSG").rfind(DesignText(Design()), 0), 0u) << "the design written first";

    // A path that is no program is refused, and the windows come back.
    TestUi().Reset();
    // A design file stands in for a wrong setting: the path leads to data, not to a program.
    Cfg.VIRONPath = GetProgramFolder() + "CookeTriplet.dsg";
    Item(main_.get(), "MiTIVIRON")->trigger();
    EXPECT_TRUE(TestUi().Started.empty());
    ASSERT_EQ(MessageBoxes().size(), 1u);
    // Only part of the message is compared, so the path it may name does not matter. The last log
    // entry then shows that the windows were brought back after the refusal.
    EXPECT_NE(MessageBoxes()[0].find("it is not an executable file!"), std::string::npos);
    EXPECT_EQ(TestUi().Calls.back(), "MinimizeApplication 0");
}

}  // namespace
