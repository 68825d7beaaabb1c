// The Maksutov camera and Maksutov-Cassegrain windows as the main window's
// commands and the telescope tree open them: their captions, controls and
// hints, the correction choice, the bars with their messages in the error
// label, the radio buttons, the report, and a layout in which every control
// lies inside its group.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "app/controls/ui/NumEdit.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/TextViewer.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "teldesign/DesignerReport.h"
#include "teldesign/MaksutovCamera.h"
#include "teldesign/MaksutovCassegrain.h"
#include "teldesign/ui/DesignerImage.h"
#include "teldesign/ui/FrmTelDsgDlg.h"
#include "teldesign/ui/TelescopeWindowFixture.h"

using namespace editorfixture;

namespace {

using B = TTreeButton;

// Opens the two Maksutov designers from the main window, moves their bars, combo box and radio
// buttons, and reads the outcome from labels, edits and the report's text. A bar works on the
// design at once, while a changed correction waits for Solve, so the order of these steps decides
// which numbers are expected. The two windows treat a badly placed corrector differently: the
// camera warns and rebuilds, the Cassegrain refuses. Error label and values are therefore checked
// together after a move.
class MaksutovWindow : public TelescopeWindowFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because folder_ is its member; the catalog path built from
        // it must be set before a window is opened and looks up its glass.
        TelescopeWindowFixture::SetUp();
        Cfg.GlassCatPath = folder_ + "GlassCat/";
    }
    // Returns null when no text viewer is found, so the callers assert before reading it.
    TFrmTextViewer* Report(TFrmDesigner* w)
    {
        w->Button("BtReport")->click();
        QApplication::processEvents();
        TFrmTextViewer* report = nullptr;
        // There is no break: of several viewers the last in the list is returned.
        for (QWidget* form : ApplicationForms())
            if (auto* v = dynamic_cast<TFrmTextViewer*>(form)) report = v;
        return report;
    }
};

TEST_F(MaksutovWindow, TheCameraCommandOpensItSolvedWithItsCorrection)
{
    TFrmDesigner* w = Command("MiMaksutovCamera");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), "FrmMaksutovCamera");
    EXPECT_EQ(w->windowTitle().toStdString(), " Maksutov Camera Design 1");
    ASSERT_TRUE(w->WindowMenuItem());
    EXPECT_EQ(w->WindowMenuItem()->text().toStdString(), "Maksutov Camera Design 1");
    // These values are there without a click on Solve, so opening the window has already solved
    // the design.
    EXPECT_EQ(Label(w, "LbCorrGlass"), "N-BK7");
    EXPECT_EQ(Label(w, "LbQVal"), "62.519");
    EXPECT_EQ(Label(w, "LbDcVal"), "1388.14");
    EXPECT_EQ(Label(w, "LbRc1Val"), "-348.47");
    QComboBox* correction = w->Combo("ComboCorrection");
    ASSERT_EQ(correction->count(), 3);
    EXPECT_EQ(correction->itemText(2).toStdString(), "Balanced Coma-Astigmatism");
    EXPECT_EQ(w->Button("BtLoad")->toolTip().toStdString(), "Load from file costum dialog settings");
    EXPECT_EQ(w->Button("BtSolve")->toolTip().toStdString(), "Calculate Maksutov Camera design data");
    // The bar holds thousandths of the label's value: 62.519 becomes 62519.
    EXPECT_EQ(w->ScrollBar("QScrollBar")->value(), 62519);
    EXPECT_FALSE(w->Button("BtDiagram")->isEnabled());
    EXPECT_TRUE(w->Image(TThumbnailKind::SphChr)->isEnabled());
    ExpectTidyGroups(w);
    Shoot(*w, "maksutov_camera.png");

    // The location bar nearer than the focus: the warning, and the design
    // rebuilt.
    w->ScrollBar("DcScrollBar")->setValue(9500);
    EXPECT_TRUE(w->Label("LbError")->isVisible());
    EXPECT_EQ(Label(w, "LbError"), OutsideCorrectorText);
    EXPECT_EQ(Label(w, "LbDcVal"), "950.00");
    Shoot(*w, "maksutov_camera_warning.png");

    // The balance at the next solve.
    correction->setCurrentIndex(2);
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the test
    // sends it itself; otherwise the window would not be told in the way a user's click tells it.
    emit correction->activated(2);  // as the user's choice
    w->Button("BtSolve")->click();
    // Solving clears the warning and replaces the location set by the bar with a computed one. It
    // is 1412.21 and not the 1388.14 of the opening, because the correction has changed.
    EXPECT_FALSE(w->Label("LbError")->isVisible());
    EXPECT_EQ(Label(w, "LbDcVal"), "1412.21");
    // The balance shows in the numbers: both labels carry the same value, -0.0241.
    EXPECT_EQ(Label(w, "LbS2Val"), "-0.0241");
    EXPECT_EQ(Label(w, "LbS3Val"), "-0.0241");

    TFrmTextViewer* report = Report(w);
    ASSERT_NE(report, nullptr);
    // The 23 characters are the leading space and the words of the caption, which leaves out what
    // follows them.
    EXPECT_EQ(report->windowTitle().toStdString().substr(0, 23), " Maksutov Camera Design");
    const std::string text = report->MemoView()->toPlainText().toStdString();
    // The report must carry the location of the last solve and not the 950.00 of the bar. The
    // blanks are part of the text compared.
    EXPECT_NE(text.find("Corrector Location                                      1412.21"), std::string::npos);
    Shoot(*report, "maksutov_camera_report.png");
}

TEST_F(MaksutovWindow, TheCassegrainsRadioButtonsAndItsLocationBar)
{
    TFrmDesigner* w = Command("MiMaksutovCassegrain");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), "FrmMaksutovCassegrain");
    EXPECT_EQ(w->windowTitle().toStdString(), " Maksutov-Cassegrain Design 1");
    QRadioButton *fixF1 = w->Radio("RbFixF1"), *fixF = w->Radio("RbFixF");
    // The system's focal length is the fixed one at the start; this decides which edit follows the
    // magnification bar.
    EXPECT_TRUE(fixF->isChecked());
    EXPECT_FALSE(fixF1->isChecked());
    EXPECT_EQ(Label(w, "LbQVal"), "57.468");
    EXPECT_EQ(Label(w, "LbDcVal"), "775.28");
    EXPECT_EQ(Label(w, "LbCOVal"), "17.98");
    // In hundredths: 267 stands for a magnification of 2.67.
    EXPECT_EQ(w->ScrollBar("mScrollBar")->value(), 267);
    ExpectTidyGroups(w);
    Shoot(*w, "maksutov_cassegrain.png");

    // Below the secondary the location bar refuses; the design stays.
    w->ScrollBar("DcScrollBar")->setValue(3000);
    EXPECT_TRUE(w->Label("LbError")->isVisible());
    EXPECT_EQ(Label(w, "LbError"), BelowSeparationText);
    // The label shows the place asked for even though the design was not rebuilt for it.
    EXPECT_EQ(Label(w, "LbDcVal"), "300.00");
    Shoot(*w, "maksutov_cassegrain_error.png");
    // A location of 780.00, close to the solved one, is accepted and takes the error away.
    w->ScrollBar("DcScrollBar")->setValue(7800);
    EXPECT_FALSE(w->Label("LbError")->isVisible());

    // With the primary's focal length fixed, the magnification moves the system's.
    fixF1->click();
    EXPECT_FALSE(fixF->isChecked());
    // 300 is a magnification of 3.00. With 750 held for the primary, the system's focal length
    // becomes 3 * 750 = 2250.
    w->ScrollBar("mScrollBar")->setValue(300);
    EXPECT_EQ(w->Edit("EdF")->Value(), 2250);
    EXPECT_EQ(w->Edit("EdF1")->Value(), 750);
    // The number is padded with two blanks in front, to six characters.
    EXPECT_EQ(Label(w, "LbmVal"), "  3.00");

    TFrmTextViewer* report = Report(w);
    ASSERT_NE(report, nullptr);
    const std::string text = report->MemoView()->toPlainText().toStdString();
    // The expected row comes from FormatReportRow, so the column widths are not repeated here.
    EXPECT_NE(text.find(FormatReportRow({"m", "Magnification of the Secondary Mirror", 3, 2})), std::string::npos);
    Shoot(*report, "maksutov_cassegrain_report.png");
}

TEST_F(MaksutovWindow, TheTelescopeTreeOpensBoth)
{
    // The codes are what the dialog must leave in Globals.TelDsgType for the window that is to
    // open.
    const struct {
        B Branch, Type;
        const char* Form;
        int Code;
    } types[] = {{B::CatOneMirror, B::MaksutovCamera, "FrmMaksutovCamera", 9},
                 {B::CatTwoMirror, B::MaksutovCassegrain, "FrmMaksutovCassegrain", 12}};
    for (const auto& t : types) {
        // The handler refers to t of this round and is cleared at the end of it, before t is gone.
        On<TFrmTelDsgDlg>([&t](TFrmTelDsgDlg& d) {
            // Walks down the tree in order: the family, then its branch by number of mirrors, then
            // the design. The code is set by these clicks and not by the test.
            for (B b : {B::Catadioptric, t.Branch, t.Type}) d.TreeButton(b)->click();
            return mrOk;
        });
        TFrmDesigner* w = Command("MiTelescopeTree");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Globals.TelDsgType, t.Code);
        EXPECT_EQ(w->objectName().toStdString(), t.Form);
        // Removed before the next round, so that the next search cannot find this window again.
        delete w;
        handlers_.clear();
    }
}

}  // namespace
