// The two-mirror designer on the main window: the telescope tree and the
// menu commands open it for their type, windows of two types share the
// working values, and its radio buttons, conic edits and baffles behave as
// the frame's tables say.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "app/controls/ui/NumEdit.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/TextViewer.h"
#include "core/CoreGlobals.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/TwoMirrorDsg.h"
#include "teldesign/ui/FrmDesigner.h"
#include "teldesign/ui/FrmOptSchema.h"
#include "teldesign/ui/FrmTelDsgDlg.h"
#include "teldesign/ui/TelescopeWindowFixture.h"

using namespace editorfixture;

namespace {

// Several designers can be open at once in these tests, so a window is picked by its age: Choose
// runs a menu command and returns what Newest finds.
class TwoMirrorWindow : public TelescopeWindowFixture {
protected:
    // The window a main-menu item opens.
    TFrmDesigner* Choose(const char* item)
    {
        FindMenuItem(main_.get(), item)->trigger();
        QApplication::processEvents();
        return Newest();
    }
    // Only visible windows count, and the last in the list is the youngest. Null when there is
    // none.
    TFrmDesigner* Newest() const
    {
        const std::vector<TFrmDesigner*> windows = Windows<TFrmDesigner>();
        return windows.empty() ? nullptr : windows.back();
    }
    static std::string Label(TFrmDesigner* w, const char* name) { return w->Label(name)->text().toStdString(); }
};

TEST_F(TwoMirrorWindow, TheTreeOpensTheChosenType)
{
    On<TFrmTelDsgDlg>([](TFrmTelDsgDlg& d) {
        // Chooses by list position instead of clicking through the tree; both ways must lead to
        // the same code.
        d.ComboTelescopeChange(2);  // Gregorian
        return mrOk;
    });
    RunTree();
    QApplication::processEvents();
    EXPECT_EQ(Globals.TelDsgType, telGregorian);
    TFrmDesigner* w = Newest();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), "FrmTwoMirrorDsg");
    // The caption starts with a blank that the entry in the window menu does not have.
    EXPECT_EQ(w->windowTitle().toStdString(), " Gregoriain Telescope Design 1");
    EXPECT_EQ(w->WindowMenuItem()->text().toStdString(), "Gregoriain Telescope Design 1");
    EXPECT_FALSE(w->Check("CbApplyBaffles")->isVisible());
    EXPECT_EQ(Label(w, "LbmVal"), " -4.00");
    // The Gregorian magnification is negative, and the whole range of the scroll bar stays below
    // zero. The label shows -4.00 to start with.
    EXPECT_EQ(w->ScrollBar("mScrollBar")->maximum(), -101);
    EXPECT_EQ(Label(w, "LbR2Val"), "373.33");  // a concave secondary
    Shoot(*w, "gregorian.png");
}

TEST_F(TwoMirrorWindow, EachCommandDesignsItsTypeAndWindowsShareTheValues)
{
    // The windows are left open on purpose, as the test is about what one does to the values of
    // another.
    TFrmDesigner* rc = Choose("MiRitcheyChretien");
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(Globals.TelDsgType, telRitcheyChretien);
    EXPECT_EQ(rc->windowTitle().toStdString(), " Ritchey-Chretien Telescope Design 1");
    // S2 vanishes for this type but not for the Cassegrain, whose window shows 0.1250 below, so it
    // tells which type was solved. The tolerance takes up rounding.
    EXPECT_NEAR(TelDesigns.TwoMirror.S2, 0, 1e-6);
    Shoot(*rc, "ritchey_chretien.png");
    TFrmDesigner* cassegrain = Choose("MiCassegrain");
    EXPECT_EQ(cassegrain->windowTitle().toStdString(), " Cassegrain Telescope Design 2");
    EXPECT_EQ(Label(cassegrain, "LbS2Val"), "0.1250");
    // The first window solves as the type the module now holds.
    rc->Button("BtSolve")->click();
    EXPECT_EQ(rc->Frame().Design().Title, " Cassegrain Telescope");
    EXPECT_EQ(Label(rc, "LbE2Val"), "-2.7778");
    const std::pair<const char*, int> commands[] = {
        {"MiGregorian", telGregorian}, {"MiDallKirham", telDallKirkham}, {"MiPressmannCamichel", telPressmannCamichel}};
    for (const auto& [item, code] : commands) {
        TFrmDesigner* w = Choose(item);
        EXPECT_EQ(Globals.TelDsgType, code) << item;
        EXPECT_EQ(w->Frame().Design().Title, std::string(TwoMirrorTypeName(code)) + " Telescope") << item;
    }
    // Layout shows the schema of the type chosen last.
    cassegrain->Button("BtLayout")->click();
    QApplication::processEvents();
    TFrmOptSchema* schema = nullptr;
    // Goes through all application windows, hidden ones too, unlike Windows<T>(), and keeps the
    // last match.
    for (QWidget* form : ApplicationForms())
        if (auto* s = dynamic_cast<TFrmOptSchema*>(form)) schema = s;
    ASSERT_NE(schema, nullptr);
    // Only the stem of the name is tested, so the view and the background do not matter.
    EXPECT_NE(schema->FileName().find("CASSEGR"), std::string::npos) << schema->FileName();
}

TEST_F(TwoMirrorWindow, RadioButtonsConicEditsAndBaffles)
{
    TFrmDesigner* w = Choose("MiCassegrain");
    ASSERT_NE(w, nullptr);
    QRadioButton* fixF = w->Radio("RbFixF");
    QRadioButton* fixF1 = w->Radio("RbFixF1");
    EXPECT_TRUE(fixF->isChecked());
    EXPECT_TRUE(fixF->text().isEmpty());
    EXPECT_EQ(fixF->toolTip().toStdString(), "Fix system focal length, if secondary magnification changed");
    fixF1->click();
    EXPECT_FALSE(fixF->isChecked());
    // The state is kept twice, in the Qt widgets and in the frame's own controls. A click on one
    // button must switch both buttons in both places.
    EXPECT_TRUE(w->Frame().Controls().Check("RbFixF1").Checked);
    EXPECT_FALSE(w->Frame().Controls().Check("RbFixF").Checked);
    // With F1 held, F follows the magnification: F = m * F1, so at m = 5 the 2500 means that F1
    // stayed at 500. With RbFixF still chosen, F would not have moved.
    w->ScrollBar("mScrollBar")->setValue(500);
    EXPECT_EQ(Label(w, "LbFVal"), "2500.00");  // the primary is fixed now

    EXPECT_FALSE(w->Edit("EdE1")->isEnabled());
    // The conic edits accept input only while this box is checked.
    w->Check("CbUserConics")->click();
    EXPECT_TRUE(w->Edit("EdE1")->isEnabled() && w->Edit("EdE2")->isEnabled());
    // Entered without a sign and shown as -2.5000 after Solve. The classical value at
    // magnification 5 would be -((5 + 1) / (5 - 1))² = -2.2500, so the label proves that the
    // user's number was used.
    w->Edit("EdE2")->SetValue(2.5);
    w->Button("BtSolve")->click();
    EXPECT_EQ(Label(w, "LbE2Val"), "-2.5000");

    w->Check("CbApplyBaffles")->click();
    // Checking the box is followed by a new Solve before the surfaces are counted, since the
    // baffles are surfaces of the built design.
    w->Button("BtSolve")->click();
    EXPECT_EQ(w->Frame().Design().GetSurfaceCount(), 7);
    Shoot(*w, "cassegrain_baffles.png");
    w->Button("BtReport")->click();
    QApplication::processEvents();
    TFrmTextViewer* report = nullptr;
    for (QWidget* form : ApplicationForms())
        if (auto* v = dynamic_cast<TFrmTextViewer*>(form)) report = v;
    ASSERT_NE(report, nullptr);
    // rfind with start position 0 is a test for "starts with". The window's number at the end is
    // left open.
    EXPECT_EQ(report->windowTitle().toStdString().rfind(" Cassegrain Telescope Design", 0), 0u);
    const std::string text = report->MemoView()->toPlainText().toStdString();
    // Cuts out the first line of the report, up to the line break.
    EXPECT_EQ(text.substr(0, text.find('\n')), "Cassegrain  Cassegrain Telescope");
    EXPECT_NE(text.find("Surface 3 and 5 applies the casssegrain light shields (baffles)."), std::string::npos);
    Shoot(*report, "two_mirror_report.png");
}

}  // namespace
