// The Schmidt-Cassegrain window as the main window's command and the
// telescope tree open it: its caption and location controls by coma
// strategy, the radio buttons, the plate's formula with its subscript, the
// report in the text viewer and the plate's profile in the graph viewer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "analysis/frame/ui/PlotImage.h"
#include "app/controls/ui/NumEdit.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/TextViewer.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/ui/XYGraphWidget.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/SchmidtCassegrain.h"
#include "teldesign/SchmidtCorrector.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/ui/FrmGraphViewer.h"
#include "teldesign/ui/FrmSchmidtCamera.h"
#include "teldesign/ui/FrmSchmidtCassegr.h"
#include "teldesign/ui/FrmTelDsgDlg.h"
#include "teldesign/ui/TelescopeWindowFixture.h"

using namespace editorfixture;

namespace {

// Takes the Schmidt-Cassegrain window through its two modes. With spherical mirrors the
// corrector's location is a result and its controls are off; with another coma strategy it is an
// input that the user or the bar supplies. Labels and bars are checked against the shared design
// in TelDesigns, which changes at a solve and not while a value is typed. The report and the plate
// profile open in viewers of their own, found by type among the application's forms after the
// events have been processed.
class SchmidtCassegrainWindow : public TelescopeWindowFixture {
protected:
    void SetUp() override
    {
        TelescopeWindowFixture::SetUp();
        // Has to precede the opening of the window, which solves at once and shows the index of
        // its N-BK7 plate.
        Cfg.GlassCatPath = folder_ + "GlassCat/";
    }
    template <class T>
    T* Newest()
    {
        const auto windows = Windows<T>();
        return windows.empty() ? nullptr : windows.back();
    }
    TFrmSchmidtCassegr* Open()
    {
        FindMenuItem(main_.get(), "MiSchmidtCassegrain")->trigger();
        // Lets the window finish showing before it is looked for.
        QApplication::processEvents();
        return Newest<TFrmSchmidtCassegr>();
    }
    static std::string Label(TFrmDesigner* w, const char* name) { return w->Label(name)->text().toStdString(); }
    // The location's edit, its caption, the bar and the bar's caption.
    static std::vector<bool> LocationEnabled(TFrmDesigner* w)
    {
        return {w->Edit("EdDc")->isEnabled(), w->Label("LbDc")->isEnabled(), w->ScrollBar("DcScrollBar")->isEnabled(),
                w->Label("LbDcOpt")->isEnabled()};
    }
};

TEST_F(SchmidtCassegrainWindow, TheCommandOpensItSolvedWithSphericalMirrors)
{
    TFrmSchmidtCassegr* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), "FrmSchmidtCassegr");
    EXPECT_EQ(w->windowTitle().toStdString(), " Non Compact Schmidt-Cassegrain Design 1");
    ASSERT_TRUE(w->WindowMenuItem());
    EXPECT_EQ(w->WindowMenuItem()->text().toStdString(), "Non Compact Schmidt-Cassegrain Design 1");
    // Spherical mirrors fix the location by calculation, which is why 1336.63 appears below while
    // the location's controls are disabled.
    EXPECT_EQ(w->Combo("ComboDeformation")->currentText().toStdString(), "All Spherical");
    EXPECT_EQ(w->Combo("ComboTerm")->currentText().toStdString(), "Two term");
    EXPECT_EQ(w->findChild<QLabel*>("LbComboTerm")->text().toStdString(), "Corrector  shape");
    EXPECT_EQ(Label(w, "LbDc"), "Corrector Location");
    EXPECT_EQ(Label(w, "LbDcOpt"), "Corrector Location");
    EXPECT_EQ(LocationEnabled(w), std::vector<bool>(4, false));
    const std::pair<const char*, const char*> labels[] = {
        {"LbDcVal", "1336.63"}, {"LbRcVal", "-701254"}, {"LbgVal", "0.5918"}, {"LbDVal", "-490.91"},
        {"LbCOVal", "17.98"},   {"LbCorrGlass", "N-BK7"}, {"LbNpVal", "1.51872"}};
    // The label's name is streamed so that a failure tells which row of the table it belongs to.
    for (const auto& [label, text] : labels) EXPECT_EQ(Label(w, label), text) << label;
    // The radio buttons left of their edits, the system's focal length fixed.
    QRadioButton *fixF1 = w->Radio("RbFixF1"), *fixF = w->Radio("RbFixF");
    EXPECT_TRUE(fixF->isChecked());
    EXPECT_FALSE(fixF1->isChecked());
    for (const auto& [radio, edit] : {std::pair{fixF1, "EdF1"}, std::pair{fixF, "EdF"}}) {
        const QRect e = w->Edit(edit)->geometry();
        // QRect's right() is left + width - 1, so a button that just touches its edit ends at left
        // - 1 and passes.
        EXPECT_LE(radio->geometry().right(), e.left());
        // On one line with its edit: the two centres may differ by up to three pixels in height.
        EXPECT_LT(std::abs(radio->geometry().center().y() - e.center().y()), 4);
    }
    // The formula between "A3" and "Corrector Tickness", with the depth's
    // subscript: not the camera's picture.
    const QImage formula = w->AsphEquation()->Picture();
    EXPECT_EQ(formula.size(), QSize(130, 40));
    // A pixel inside the picture is background grey; one in column 0 belongs to the black frame.
    EXPECT_EQ(formula.pixelColor(5, 5), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(formula.pixelColor(0, 20), QColor(Qt::black));
    EXPECT_GT(w->AsphEquation()->geometry().top(), w->Label("LbA3Val")->geometry().bottom());
    EXPECT_LT(w->AsphEquation()->geometry().bottom(), w->Label("LbTcVal")->geometry().top());
    // Made just for its picture, to show that the two windows draw different formulas. It is
    // deleted at once, so it does not stay among the main window's children.
    auto* camera = new TFrmSchmidtCamera(main_.get());
    EXPECT_NE(camera->AsphEquation()->Picture(), formula);
    delete camera;
    ASSERT_TRUE(w->Button("BtDiagram")->isEnabled());
    ExpectTidyGroups(w);
    Shoot(*w, "schmidt_cassegrain.png");
}

TEST_F(SchmidtCassegrainWindow, AnotherStrategyMakesItCompactWithTheLocationEntered)
{
    TFrmSchmidtCassegr* w = Open();
    ASSERT_NE(w, nullptr);
    w->Button("BtRestore")->click();
    // Restore puts 500 into the edit, the location that the solve below takes over.
    EXPECT_EQ(w->Edit("EdDc")->Value(), 500);
    QComboBox* strategy = w->Combo("ComboDeformation");
    strategy->setCurrentIndex(comaSecondaryConic);
    // setCurrentIndex does not emit activated, so the signal is sent by hand to start what a
    // user's choice starts.
    emit strategy->activated(comaSecondaryConic);
    // The caption as it stands, without the window's number.
    EXPECT_EQ(w->windowTitle().toStdString(), " Compact Schmidt-Cassegrain Design");
    // The location has become an input: its controls are enabled together and the focus goes to
    // the edit, ready for typing.
    EXPECT_EQ(LocationEnabled(w), std::vector<bool>(4, true));
    EXPECT_EQ(w->focusWidget(), w->Edit("EdDc"));
    w->Button("BtSolve")->click();
    // The solve keeps the location entered; with spherical mirrors it replaced it.
    EXPECT_EQ(Label(w, "LbDcVal"), "500.00");
    EXPECT_EQ(Label(w, "LbE2Val"), "-3.0559");  // the conic, -E2
    EXPECT_EQ(Label(w, "LbgVal"), "0.8495");
    // In tenths, 500.00 becomes 5000.
    EXPECT_EQ(w->ScrollBar("DcScrollBar")->value(), 5000);
    // The bar holds the opposite sign of the label, in rounded thousandths: 3.0559 * 1000 =
    // 3055.9, so 3056.
    EXPECT_EQ(w->ScrollBar("E2ScrollBar")->value(), 3056);
    // The location bar solves at the new place; a value typed meanwhile
    // stays in its edit until the next solve takes it.
    w->Edit("EdF")->SetValue(2400);
    w->ScrollBar("DcScrollBar")->setValue(4000);
    EXPECT_EQ(Label(w, "LbDcVal"), "400.00");
    EXPECT_FALSE(w->Label("LbError")->isVisible());
    EXPECT_EQ(w->Edit("EdF")->Value(), 2400);
    // The design was solved with its stored 2000; the 2400 in the edit has not reached it.
    EXPECT_EQ(TelDesigns.SchmidtCass.F, 2000);
    Shoot(*w, "schmidt_cassegrain_compact.png");

    // The report keeps the caption the window was shown with.
    w->Button("BtReport")->click();
    QApplication::processEvents();
    TFrmTextViewer* report = Newest<TFrmTextViewer>();
    ASSERT_NE(report, nullptr);
    // The 38 characters end with "Design", before a number could follow. The window itself is
    // captioned "Compact" by now.
    EXPECT_EQ(report->windowTitle().toStdString().substr(0, 38), " Non Compact Schmidt-Cassegrain Design");
    const std::string text = report->MemoView()->toPlainText().toStdString();
    EXPECT_EQ(text.substr(0, 28), "Schmidt-Cassegrain Telescope");
    EXPECT_NE(text.find("*** All Dimensions are in Millimetres [mm]!"), std::string::npos);
    EXPECT_NE(text.find("Schmidt Plate Profile"), std::string::npos);
    Shoot(*report, "schmidt_cassegrain_report.png");

    // All Conic needs a location: with none the solve fails in the general error box.
    w->Edit("EdDc")->SetValue(0);
    strategy->setCurrentIndex(comaAllConic);
    emit strategy->activated(comaAllConic);
    // Empties the log, so that the last entry checked below can only come from this solve.
    TestUi().Reset();
    w->Button("BtSolve")->click();
    // An assertion and not an expectation, because back() on an empty log would be undefined.
    ASSERT_FALSE(TestUi().Calls.empty());
    EXPECT_EQ(TestUi().Calls.back().substr(0, 24), "MessageBox Error [VIRON]");
}

TEST_F(SchmidtCassegrainWindow, TheDiagramShowsThePlatesProfile)
{
    TFrmSchmidtCassegr* w = Open();
    ASSERT_NE(w, nullptr);
    w->Button("BtDiagram")->click();
    QApplication::processEvents();
    TFrmGraphViewer* v = Newest<TFrmGraphViewer>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle().toStdString(), "Schmidt Plate Profile 1");
    TXYGraph& g = v->Graph()->Graph();
    // Curve 1 is the plate's data. The count is asserted first, since the checks below index into
    // the curves.
    ASSERT_EQ(g.CurveCount(), 2);
    // 101 points from -75 to 75 give 100 steps, with the plate's centre at index 50.
    ASSERT_EQ(g.Curve(1).Points.size(), 101u);
    // Takes no argument and so works on the shared design: it has to be called after the window
    // has solved it.
    const TPlateCoefficients a = PlateCoefficients();
    // The depth is in millimetres and the curve in micrometres, hence the factor of 1000. 75 is
    // the radius at the plate's rim.
    EXPECT_NEAR(g.Curve(1).Points.front().Y, 1000 * PlateDepth(a, 75), 1e-6);
    // The fixed number guards the formula itself; the line above would still pass if curve and
    // PlateDepth were wrong in the same way.
    EXPECT_NEAR(g.Curve(1).Points.front().Y, -1.3367325, 1e-6);  // micrometres
    EXPECT_EQ(g.XAxis.Min(), -75);
    EXPECT_EQ(g.XAxis.Max(), 75);
    Shoot(*v, "schmidt_cassegrain_profile.png");
}

TEST_F(SchmidtCassegrainWindow, TheTelescopeTreeOpensIt)
{
    // Registered before the menu item is triggered, because the dialog is answered while the
    // trigger runs.
    On<TFrmTelDsgDlg>([](TFrmTelDsgDlg& d) {
        // From the root to the leaf: the family, its two-mirror branch, then the design.
        for (TTreeButton b : {TTreeButton::Catadioptric, TTreeButton::CatTwoMirror, TTreeButton::SchmidtCassegrain})
            d.TreeButton(b)->click();
        return mrOk;
    });
    FindMenuItem(main_.get(), "MiTelescopeTree")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Globals.TelDsgType, 14);
    // One window and no second, so the command did not open the design twice.
    ASSERT_EQ(Windows<TFrmSchmidtCassegr>().size(), 1u);
}

}  // namespace

