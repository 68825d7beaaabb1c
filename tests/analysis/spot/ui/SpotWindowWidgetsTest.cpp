// The spot windows beside the detail spot diagram as the program opens
// them: each window's numbers through the widget equal those of the
// engine window drawn on the same design; the Analysis menu's items run
// their dialogs and windows; each dialog shows its settings and stores its
// controls on OK only.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <fstream>

#include "analysis/frame/FrameTestHost.h"
#include "analysis/frame/ui/VersusPlotDlg.h"
#include "analysis/spot/CombPlot.h"
#include "analysis/spot/FullFieldSD.h"
#include "analysis/spot/MatrixSD.h"
#include "analysis/spot/MultiSD.h"
#include "analysis/spot/SpotVersusPlot.h"
#include "analysis/spot/ui/CombPlotDlg.h"
#include "analysis/spot/ui/FullFieldSDDlg.h"
#include "analysis/spot/ui/SpotDialogFixture.h"
#include "analysis/spot/ui/SpotTableDlg.h"
#include "analysis/spot/ui/SpotVersusDlg.h"
#include "analysis/spot/ui/SpotWindows.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/TextViewer.h"
#include "app/ui/UiTestKeys.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "graphics/RecordingCanvas.h"

namespace {

using namespace framewidget;

// Shared ground for the tests below. Selecting all fields and wavelengths for each analysis slot
// gives the widget's window and the engine window the same input, whichever slot a window type
// reads.
class SpotWindowWidgets : public SpotDialogTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the selections below are the last word before a
        // test starts.
        SpotDialogTest::SetUp();
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
    }
    // Builds a window of the given type straight on the test host, with no widget around it, and
    // draws it once. The caller owns the window and keeps the host alive longer than it.
    template <class Window>
    static std::unique_ptr<Window> EngineWindow(TFrameTestHost& host)
    {
        auto w = std::make_unique<Window>(host);
        RecordingCanvas canvas(w->Descriptor().Picture.Width, w->Descriptor().Picture.Height);
        // The numbers are read from the window only after this draw, on a canvas of the picture
        // size the window itself declares.
        w->DrawPlot(canvas);
        return w;
    }
    // Calls one of the Show functions, lets the pending events run and takes the last window in
    // the list as the new one. The list must not be empty here, since back() on an empty container
    // is undefined.
    static TFrmAnalysis* Opened(void (*show)())
    {
        show();
        Settle();
        return AnalysisWindows().back();
    }
};

// OK as the user clicks it: the controls are read into the dialog's logic.
void Ok(QDialog& d) { Control<QAbstractButton>(d, "BtOk")->click(); }

// Joins field number, RMS and geometric size into one string a row, so that a single vector
// comparison covers all three and a failure prints readable rows. The comparison is of the
// formatted texts, thus to the digits shown.
std::vector<std::string> RmsTexts(const std::vector<TDetailSDCellValues>& values)
{
    std::vector<std::string> texts;
    for (const TDetailSDCellValues& v : values) texts.push_back(v.FieldNumber + " " + v.RmsText + " " + v.GeomText);
    return texts;
}

// Flattens the curves, one after another, into a single list of first values. An invalid point
// counts as -1, so a point valid in only one of the two windows shows up as a difference: curves
// (0.2, invalid) and (0.3, 0.4) give 0.2, -1, 0.3, 0.4. Where one curve ends and the next begins
// is not kept.
std::vector<double> CurveValues(const TVersusResult& r)
{
    std::vector<double> values;
    for (const TVersusCurve& c : r.Curves)
        for (const TVersusValue& p : c.Points) values.push_back(p.Valid ? p.V[0] : -1);
    return values;
}

TEST_F(SpotWindowWidgets, TheWindowsNumbersEqualTheEngineWindowsOnTheSameDesign)
{
    // Declared ahead of the blocks, the host outlives each engine window built on it.
    TFrameTestHost host;
    {
        TFrmAnalysis* form = Opened(&ShowMultiSD);
        EXPECT_EQ(form->windowTitle(), " Multi Spot Diagram 1");
        auto& w = static_cast<TMultiSD&>(form->Window());
        auto engine = EngineWindow<TMultiSD>(host);
        EXPECT_EQ(RmsTexts(w.RowValues()), RmsTexts(engine->RowValues()));
        // One row for each of the design's three fields, all of them selected by the fixture.
        EXPECT_EQ(w.RowValues().size(), 3u);
        EXPECT_EQ(w.ColumnFoci(), engine->ColumnFoci());
    }
    {
        auto& w = static_cast<TMatrixSD&>(Opened(&ShowMatrixSD)->Window());
        // The temporary engine window lives until the end of the full expression, long enough for
        // RmsTexts to copy its values.
        EXPECT_EQ(RmsTexts(w.RowValues()), RmsTexts(EngineWindow<TMatrixSD>(host)->RowValues()));
    }
    {
        auto& w = static_cast<TCombPlot&>(Opened(&ShowCombPlot)->Window());
        EXPECT_EQ(RmsTexts(w.FieldValues()), RmsTexts(EngineWindow<TCombPlot>(host)->FieldValues()));
        EXPECT_DOUBLE_EQ(w.Scale().Q, EngineWindow<TCombPlot>(host)->Scale().Q);
    }
    // The address of the Show function serves as the key: exactly one of the three comparisons
    // below matches and builds the engine window of the same kind, so the pointer is set before it
    // is used.
    for (void (*show)() : {&ShowSSvsFocus, &ShowSSvsField, &ShowSSvsWL}) {
        auto& w = static_cast<TVersusPlotWindow&>(Opened(show)->Window());
        std::unique_ptr<TVersusPlotWindow> engine;
        if (show == &ShowSSvsFocus) engine = EngineWindow<TSSvsFocus>(host);
        if (show == &ShowSSvsField) engine = EngineWindow<TSSvsField>(host);
        if (show == &ShowSSvsWL) engine = EngineWindow<TSSvsWL>(host);
        // Without this check two empty results would compare equal and the next line would prove
        // nothing.
        EXPECT_FALSE(w.Result().Curves.empty()) << w.PlotTitle();
        // Exact equality is meant, with no tolerance: the same calculation on the same design has
        // to give the same doubles.
        EXPECT_EQ(CurveValues(w.Result()), CurveValues(engine->Result())) << w.PlotTitle();
        EXPECT_DOUBLE_EQ(w.FullScale(), engine->FullScale());
    }
    // Set before either full field window is made, so that both work from the same angle.
    Globals.AnalysedFieldAngle = 10;
    {
        auto& w = static_cast<TFullFieldSD&>(Opened(&ShowFullFieldSD)->Window());
        auto engine = EngineWindow<TFullFieldSD>(host);
        for (size_t i = 0; i < w.Spots().size(); ++i) {
            // Fatal, because the inner loop indexes both lists with the same k. Only the number of
            // points in each spot is compared, not their positions.
            ASSERT_EQ(w.Spots()[i].Spots.size(), engine->Spots()[i].Spots.size()) << i;
            for (size_t k = 0; k < w.Spots()[i].Spots.size(); ++k)
                EXPECT_EQ(w.Spots()[i].Spots[k].Points.size(), engine->Spots()[i].Spots[k].Points.size());
        }
        EXPECT_DOUBLE_EQ(w.ScaleValue(), engine->ScaleValue());
    }
}

// Each menu item is run twice, first answered with Cancel and then with OK, and the dialog's name
// is read from the log of modal runs.
TEST_F(SpotWindowWidgets, TheAnalysisMenuRunsEachDialogAndItsWindow)
{
    const struct {
        const char* Item;
        const char* Dialog;
        const char* Window;
        const char* Caption;
    } rows[] = {
        {"MiMultiSD", "FrmMultiSDDlg", "FrmMultiSD", "Multi Spot Diagram 1"},
        {"MiMatrixSD", "FrmMatrixSDDlg", "FrmMatrixSD", "Matrix Spot Diagrams 1"},
        {"MiCombSD", "FrmCombPlotDlg", "FrmCombPlot", "Combination Plot 1"},
        {"MiSSvsFocus", "FrmSSvsFocusDlg", "FrmSSvsFocus", "Spot Size vs. Focus 1"},
        {"MiSSvsField", "FrmSSvsFieldDlg", "FrmSSvsField", "Spot Size vs. Field 1"},
        {"MiSSvsWL", "FrmSSvsWLDlg", "FrmSSvsWL", "Spot Size vs. Wavelength 1"},
    };
    // With this setting on, an item goes through its dialog before it opens a window.
    Cfg.ShowDlg = true;
    for (const auto& r : rows) {
        // Cancel has to come first: it expects no window at all, which would fail with the one OK
        // leaves open.
        for (int answer : {mrCancel, mrOk}) {
            // Clears the log of the previous run, so that Calls can be compared with a list of
            // exactly one entry. The answer is set after it.
            TestUi().Reset();
            TestUi().ModalResults = {answer};
            main_->findChild<QAction*>(r.Item)->trigger();
            Settle();
            EXPECT_EQ(TestUi().Calls, TLog{std::string("RunModal ") + r.Dialog}) << r.Item;
            // Fatal, as the first window is indexed after the loop.
            ASSERT_EQ(AnalysisWindows().size(), answer == mrOk ? 1u : 0u) << r.Item;
        }
        EXPECT_EQ(AnalysisWindows()[0]->objectName(), r.Window);
        // The window's entry is expected fourth in the Window menu, at index 3.
        EXPECT_EQ(WindowMenuItems()[3], r.Caption);
        // The next row again starts by expecting no window after Cancel.
        main_->MiCloseAllClick();
        Settle();
    }
}

// The first dialog is accepted and its stored values checked; the second is cancelled. What tells
// the two apart is which controls exist: the focus step Eddd in one, the polychromatic box in the
// other.
TEST_F(SpotWindowWidgets, TheThroughFocusAndMatrixDialogsShareOneWidget)
{
    Cfg.ddmax = 0.1f;
    Cfg.MSDShowGrid = false;
    const double bfl = Design().GetBFL();
    // The function is only handed over here; it runs once the Execute call below shows the dialog.
    // Its references to locals are therefore good, as that call returns within this test. The last
    // argument is the answer of the modal run.
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), " Multi Spot Diagram Settings");
            EXPECT_EQ(d.size(), QSize(445, 265));
            EXPECT_EQ(Control<TNumberEdit>(d, "Eddd")->text(), "0.10000");
            EXPECT_EQ(d.findChild<QCheckBox*>("CbShowPolyChr"), nullptr);
            // Three fields and the entry for all of them.
            EXPECT_EQ(Control<QComboBox>(d, "ComboFLD")->count(), 4);
            Control<TNumberEdit>(d, "Eddd")->SetValue(0.25);
            Control<TNumberEdit>(d, "EdBFL")->SetValue(bfl + 0.1);
            Control<QCheckBox>(d, "CbShowGrid")->setChecked(true);
            // Index 2 is a single field, which is why the design has one active field after OK.
            Control<QComboBox>(d, "ComboFLD")->setCurrentIndex(2);
            Ok(d);
        },
        mrOk);
    ASSERT_TRUE(ExecuteMultiSDDlg(Design()));
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.25f);
    EXPECT_TRUE(Cfg.MSDShowGrid);
    // The focus goes into the design passed to the Execute call, not into the settings.
    EXPECT_NEAR(Design().GetBFL(), bfl + 0.1, 1e-9);
    EXPECT_EQ(Design().GetActiveFieldCount(), 1);

    Cfg.XSDShowPolyChr = false;
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Matrix Spot Diagram Settings");
            EXPECT_EQ(d.findChild<TNumberEdit*>("Eddd"), nullptr);
            // The "&B" of the label is an accelerator of the edit, not a literal ampersand.
            auto* lbBFL = Control<QLabel>(d, "LbBFL");
            EXPECT_EQ(lbBFL->buddy(), Control<TNumberEdit>(d, "EdBFL"));
            // Microns to millimetres converts the scale edit.
            Control<TNumberEdit>(d, "EdScale")->SetValue(50);
            Control<QComboBox>(d, "ComboUnits")->setCurrentIndex(1);
            // The handler is called by hand after the index is set. 50 microns divided by 1000 are
            // 0.050 mm, shown with three decimals.
            static_cast<TFrmSpotTableDlg&>(d).ComboUnitsChange(1);
            EXPECT_EQ(Control<TNumberEdit>(d, "EdScale")->text(), "0.050");
            // The box is set opposite to the stored setting, so that a store on Cancel would be
            // noticed.
            Control<QCheckBox>(d, "CbShowPolyChr")->setChecked(true);
        },
        mrCancel);
    EXPECT_FALSE(ExecuteMatrixSDDlg(Design()));
    EXPECT_FALSE(Cfg.XSDShowPolyChr) << "Cancel stores nothing";
}

// One dialog class serves three plots. The table shows the rule of the layouts: the quantity along
// the axis has no selection list of its own, so the field dialog lacks ComboFLD and the wavelength
// dialog ComboWL, while the focus dialog has both and adds Eddd.
TEST_F(SpotWindowWidgets, TheVersusDialogsPlaceTheirControlsByTheirLayouts)
{
    const struct {
        bool (*Execute)(TDsgDataObj&);
        const char* Caption;
        std::vector<const char*> Present, Absent;
        const char* DensityLabel;
    } rows[] = {
        {&ExecuteSSvsFocusDlg, "Spot Size vs. Focus Settings", {"Eddd", "ComboFLD", "ComboWL"},
         {"ComboFieldDir", "CbShowPolyChr"}, "Focus Density"},
        {&ExecuteSSvsFieldDlg, "Spot Size vs. Field Settings", {"ComboFieldDir", "CbShowPolyChr", "ComboWL"},
         {"Eddd", "ComboFLD"}, "Field Density"},
        {&ExecuteSSvsWLDlg, "Spot Size vs. Wavelength Settings", {"ComboFLD"},
         {"Eddd", "ComboWL", "ComboFieldDir"}, "Wave Density"},
    };
    for (const auto& r : rows) {
        WhenShown(
            [&](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), r.Caption);
                // Looking for a plain QWidget by name finds a control of whatever class.
                for (const char* name : r.Present) EXPECT_NE(d.findChild<QWidget*>(name), nullptr) << name;
                for (const char* name : r.Absent) EXPECT_EQ(d.findChild<QWidget*>(name), nullptr) << name;
                EXPECT_EQ(Control<QLabel>(d, "LbDensity")->text(), r.DensityLabel);
                EXPECT_EQ(Control<QComboBox>(d, "ComboData")->itemText(2), "Y Spot Size");
                // Only the field dialog has this list, and on this design it is disabled; the
                // other two skip the check.
                if (auto* dir = d.findChild<QComboBox*>("ComboFieldDir")) EXPECT_FALSE(dir->isEnabled());
                Control<QComboBox>(d, "ComboDensity")->setCurrentIndex(4);
                Control<QComboBox>(d, "ComboData")->setCurrentIndex(1);
                // Airy disks to microns by the Airy radius of the dialog's design.
                auto& dialog = static_cast<TFrmVersusPlotDlg&>(d);
                Control<QComboBox>(d, "ComboUnits")->setCurrentIndex(2);
                // The handler receives just the new unit, so this first call makes Airy disks the
                // unit to convert from. The 2 is entered afterwards and is then a number of Airy
                // disks.
                dialog.ComboUnitsChange(2);
                Control<TNumberEdit>(d, "EdScale")->SetValue(2);
                Control<QComboBox>(d, "ComboUnits")->setCurrentIndex(0);
                dialog.ComboUnitsChange(0);
                // The radius is in millimetres, hence the factor 1000: a radius of 0.003 mm would
                // turn 2 into 6 microns.
                EXPECT_NEAR(Control<TNumberEdit>(d, "EdScale")->Value(), 2 * Design().GetAiryRadius() * 1000, 0.1);
                Ok(d);
            },
            mrOk);
        ASSERT_TRUE(r.Execute(Design())) << r.Caption;
    }
    // Every dialog was given the same choices, but each keeps them under settings of its own; a
    // sample from each of the three is checked.
    EXPECT_EQ(Cfg.SSFDensity, 4);
    EXPECT_EQ(Cfg.SSFData, 1);
    EXPECT_EQ(Cfg.SSFLDDensity, 4);
    EXPECT_EQ(Cfg.SSWLData, 1);
    EXPECT_EQ(Cfg.SSWLUnit, 0);
}

TEST_F(SpotWindowWidgets, TheCombinationAndFullFieldDialogs)
{
    Cfg.CSDDensity = 1;
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Combination Plot Settings");
            EXPECT_EQ(Control<QComboBox>(d, "ComboFLD")->count(), 3) << "no All";
            // The setting is an index into the list, not the density itself: index 1 reads "20".
            EXPECT_EQ(Control<QComboBox>(d, "ComboDensity")->currentText(), "20");
            // The box exists but is hidden. isVisibleTo asks whether it would show if the dialog
            // did, so the answer does not depend on the dialog being on screen.
            EXPECT_FALSE(Control<QCheckBox>(d, "CbUseVign")->isVisibleTo(&d));
            Control<QComboBox>(d, "ComboDensity")->setCurrentIndex(5);
            Control<QCheckBox>(d, "CbUseDashes")->setChecked(true);
            Ok(d);
        },
        mrOk);
    ASSERT_TRUE(ExecuteCombPlotDlg(Design()));
    EXPECT_EQ(Cfg.CSDDensity, 5);
    EXPECT_TRUE(Cfg.CSDUseDashes);

    // Differs from the 12.5 entered below, so both the reading of the angle and its storing are
    // proved.
    Globals.AnalysedFieldAngle = 5;
    const double bfl = Design().GetBFL();
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), " Full Field Spot Diagram Settings");
            EXPECT_EQ(Control<TNumberEdit>(d, "EdW")->Value(), 5);
            EXPECT_EQ(Control<QComboBox>(d, "ComboScaleAs")->itemText(7), "Photo Limit");
            Control<TNumberEdit>(d, "EdW")->SetValue(12.5);
            Control<TNumberEdit>(d, "EdBFL")->SetValue(bfl - 0.2);
            Ok(d);
        },
        mrOk);
    ASSERT_TRUE(ExecuteFullFieldSDDlg(Design()));
    EXPECT_FLOAT_EQ(Globals.AnalysedFieldAngle, 12.5f);
    EXPECT_NEAR(Design().GetBFL(), bfl - 0.2, 1e-9) << "the global design's focus, which it has no copy of";
}

// For each dialog the order is enter, Save, Restore, Load. Restore in between moves the scale away
// from the entered 12, so that finding 12 again can only come from the record.
TEST_F(SpotWindowWidgets, SaveRestoreAndLoadMoveTheControlsOfTheNewDialogs)
{
    const struct {
        bool (*Execute)(TDsgDataObj&);
        const char* Edit;  // an edit the record holds
        // The text after Restore, which also fixes the number of decimals each dialog shows.
        const char* RestoredScale;
        int RestoredUnit;
    } rows[] = {
        {&ExecuteMultiSDDlg, "Eddd", "0.0", 0},
        {&ExecuteMatrixSDDlg, "EdBFL", "0.0", 0},
        {&ExecuteCombPlotDlg, "EdBFL", "0.0", 0},
        {&ExecuteFullFieldSDDlg, "EdBFL", "200.0", 0},
        {&ExecuteSSvsFocusDlg, "Eddd", "0.00", 2},
        {&ExecuteSSvsFieldDlg, "EdBFL", "5.00", 2},
        {&ExecuteSSvsWLDlg, "EdBFL", "5.00", 2},
    };
    for (const auto& r : rows) {
        WhenShown(
            [&](QDialog& d) {
                auto& dialog = static_cast<TAnalysisDlgFrame&>(d);
                TNumberEdit* edit = Control<TNumberEdit>(d, r.Edit);
                TNumberEdit* scale = Control<TNumberEdit>(d, "EdScale");
                // 0.375 is 3/8 and exact in binary even in single precision, so the round trip
                // through the record adds no rounding of its own.
                edit->SetValue(0.375);
                scale->SetValue(12);
                dialog.BtSaveClick();
                // A saved record makes Load available.
                EXPECT_TRUE(dialog.BtLoad()->isEnabled()) << d.objectName().toStdString();
                dialog.BtRestoreClick();
                EXPECT_EQ(scale->text(), r.RestoredScale) << d.objectName().toStdString();
                EXPECT_EQ(Control<QComboBox>(d, "ComboUnits")->currentIndex(), r.RestoredUnit);
                dialog.BtLoadClick();
                EXPECT_NEAR(edit->Value(), 0.375, 1e-6) << d.objectName().toStdString();
                EXPECT_NEAR(scale->Value(), 12, 1e-6) << d.objectName().toStdString();
            },
            mrCancel);
        // Cancel ends the run, yet Save and Load have already worked: the record does not wait for
        // OK.
        EXPECT_FALSE(r.Execute(Design()));
    }
}

TEST_F(SpotWindowWidgets, SpotSizeVersusFocusShowsItsCurvesAsTextAndWritesThemAsCsv)
{
    TFrmAnalysis* form = Opened(&ShowSSvsFocus);
    auto& w = static_cast<TVersusPlotWindow&>(form->Window());
    Item(form, "MiShowAsText")->trigger();
    Settle();
    const TFrmTextViewer* viewer = FindFormByClass<TFrmTextViewer>();
    ASSERT_NE(viewer, nullptr);
    const QStringList lines = viewer->MemoView()->toPlainText().split('\n');
    // At least, not exactly, since the text also holds the title.
    EXPECT_GE(lines.size(), static_cast<qsizetype>(w.Result().X.size())) << "a line per focus position";
    EXPECT_TRUE(viewer->MemoView()->toPlainText().contains(QString::fromStdString(w.PlotTitle())));

    const std::string csv = GetProgramFolder() + "ssfocus.csv";
    TestUi().Reset();
    // The name the file dialog will answer with, set after Reset; the log of file dialogs then
    // holds this export alone.
    TestUi().FileNames = {csv};
    Item(form, "MiExportToExcel")->trigger();
    ASSERT_EQ(TestUi().FileDialogs.size(), 1u);
    EXPECT_EQ(TestUi().FileDialogs[0].Title, "Export to MS Excel");
    // Binary mode keeps the CR LF pairs as written; text mode may turn them into a bare LF on
    // Windows, and the search below would fail.
    std::ifstream in(csv, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(";\r\n"), std::string::npos) << "every cell ends with ; and lines with CR LF";
    // Lines are counted by their LF; headings may add to the one line a focus position needs.
    EXPECT_GE(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), w.Result().X.size());
}

}  // namespace
