// The Houghton camera and Houghton-Cassegrain windows as the main window's
// commands and the telescope tree open them: their captions and controls,
// the corrector glass picker and wavelength editor, the radio buttons and
// "Compact Design", and a layout in which every control lies inside its
// group.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include "app/controls/ui/NumEdit.h"
#include "app/editors/ui/PickGlassDlg.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/editors/ui/WavelengthsDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/TextViewer.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "platform/CanvasText.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/DesignerReport.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/ui/DesignerImage.h"
#include "teldesign/ui/FrmDesigner.h"
#include "teldesign/ui/FrmTelDsgDlg.h"
#include "teldesign/ui/TelescopeWindowFixture.h"

using namespace editorfixture;

namespace {

using B = TTreeButton;

// Opens the two Houghton designers through the main window's commands and the telescope tree, then
// checks their solved values, their dialogs and the placing of their controls. Command, taken from
// the base fixture, triggers a menu command and hands back the designer it opened. Modal dialogs
// are played by handlers registered with On, which must be in place before the click or command
// that opens the dialog. The chosen glass and telescope type are read back from Globals, which the
// designer shares with the rest of the program.
class HoughtonWindow : public TelescopeWindowFixture {
protected:
    void SetUp() override
    {
        TelescopeWindowFixture::SetUp();
        // The glass picker test needs the catalogs under this folder, among them ohara.gls. The
        // path is built after the base's SetUp because it uses folder_.
        Cfg.GlassCatPath = folder_ + "GlassCat/";
    }
};

TEST_F(HoughtonWindow, TheCameraCommandOpensItSolvedWithItsCorrectorControls)
{
    TFrmDesigner* w = Command("MiHoughtonCamera");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), "FrmHoughtonCamera");
    // The window's caption starts with a space, while its entry in the window menu does not.
    EXPECT_EQ(w->windowTitle().toStdString(), " Houghton Camera Design 1");
    ASSERT_TRUE(w->WindowMenuItem());
    EXPECT_EQ(w->WindowMenuItem()->text().toStdString(), "Houghton Camera Design 1");
    EXPECT_EQ(Label(w, "LbCorrGlass"), "N-BK7");
    EXPECT_EQ(Label(w, "LbNpVal"), "1.51872");
    EXPECT_EQ(Label(w, "LbWL"), "546.07 nm");
    EXPECT_NE(w->Label("LbWL")->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(Label(w, "LbS3Val"), "1.0000");
    EXPECT_EQ(Label(w, "LbRc1Val"), "1580.53");
    EXPECT_EQ(w->Button("BtWL")->text().toStdString(), "&Wavelengths");
    EXPECT_EQ(w->Button("BtCorrGlass")->text().toStdString(), "Corrector &Glass");
    EXPECT_FALSE(w->Button("BtDiagram")->isEnabled());
    EXPECT_TRUE(w->Image(TThumbnailKind::SphChr)->isEnabled());
    // The starting air space of 178 lies between the two positions tried below: 120 makes the lens
    // edges touch and 200 clears the error again.
    EXPECT_EQ(w->ScrollBar("TaScrollBar")->value(), 178);
    ExpectTidyGroups(w);
    Shoot(*w, "houghton_camera.png");

    // The air space below the deeper sagitta: the lenses' message.
    w->ScrollBar("TaScrollBar")->setValue(120);
    EXPECT_TRUE(w->Label("LbError")->isVisible());
    EXPECT_EQ(Label(w, "LbError"), "Error: The edges of the lenses will touch before the centers !");
    Shoot(*w, "houghton_camera_error.png");
    w->ScrollBar("TaScrollBar")->setValue(200);
    EXPECT_FALSE(w->Label("LbError")->isVisible());

    // A glass of another catalog through the picker.
    std::string picked;
    // The handler runs in place of the modal dialog. It calls the change methods itself after
    // choosing the catalog and the row, and notes the glass so that the checks need no fixed name.
    On<TFrmPickGlassDlg>([&picked](TFrmPickGlassDlg& d) {
        d.ComboCatalogChange(d.ComboCatalog()->findText("ohara.gls"));
        d.TableRowChange(10);
        picked = d.ComboGlass()->currentText().toStdString();
        return mrOk;
    });
    w->Button("BtCorrGlass")->click();
    // An empty name would mean that the dialog never opened or that the row held no glass, and the
    // comparisons below would then prove nothing.
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(Globals.TelGlass, picked);
    EXPECT_EQ(Label(w, "LbCorrGlass"), picked);
    // The label has to show the new index to five decimals, in the same format as the program's
    // own number output.
    EXPECT_EQ(Label(w, "LbNpVal"), FormatReal(6, 5, Globals.TelGlassIndex));
    EXPECT_NE(Globals.TelGlassIndex, 1.51872f);
    // The wavelength editor, cancelled: nothing changes.
    int edited = 0;
    // The counter shows that the editor really opened; an unchanged wavelength alone would also be
    // seen if the button did nothing.
    On<TFrmWavelengthsDlg>([&edited](TFrmWavelengthsDlg&) {
        ++edited;
        return mrCancel;
    });
    w->Button("BtWL")->click();
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(Label(w, "LbWL"), "546.07 nm");

    w->Button("BtReport")->click();
    QApplication::processEvents();
    TFrmTextViewer* report = nullptr;
    for (QWidget* form : ApplicationForms())
        if (auto* v = dynamic_cast<TFrmTextViewer*>(form)) report = v;
    ASSERT_NE(report, nullptr);
    // The first 23 characters are the caption without the window's number.
    EXPECT_EQ(report->windowTitle().toStdString().substr(0, 23), " Houghton Camera Design");
    const std::string text = report->MemoView()->toPlainText().toStdString();
    // The expected row is built by the report's own formatter, so the column widths agree whatever
    // the length of the picked glass name.
    EXPECT_NE(text.find(FormatReportRow({"GLS1", "First Lens Glass Type", 0, 0, picked})), std::string::npos);
    Shoot(*report, "houghton_camera_report.png");
}

TEST_F(HoughtonWindow, TheCassegrainsRadioButtonsAndCompactDesign)
{
    TFrmDesigner* w = Command("MiHoughtonCassegrain");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), " Houghton-Cassegrain Design 1");
    // The radio buttons choose which focal length is held: the primary's (RbFixF1) or the system's
    // (RbFixF), which is the choice at opening.
    QRadioButton *fixF1 = w->Radio("RbFixF1"), *fixF = w->Radio("RbFixF");
    EXPECT_TRUE(fixF->isChecked());
    EXPECT_FALSE(fixF1->isChecked());
    EXPECT_TRUE(fixF1->text().isEmpty());
    // Left of their edits, on their rows.
    for (const auto& [radio, edit] : {std::pair{fixF1, "EdF1"}, std::pair{fixF, "EdF"}}) {
        // Geometry is relative to the parent widget, so these comparisons hold only while a radio
        // button and its edit share the same parent. Centers less than 4 pixels apart count as one
        // row.
        const QRect e = w->Edit(edit)->geometry();
        EXPECT_LE(radio->geometry().right(), e.left());
        EXPECT_LT(std::abs(radio->geometry().center().y() - e.center().y()), 4);
    }
    QCheckBox* compact = w->Check("CbTelType");
    EXPECT_EQ(compact->text().toStdString(), "Compact Design");
    EXPECT_TRUE(compact->isChecked());
    EXPECT_LT(std::abs(compact->geometry().center().y() - w->Button("BtSolve")->geometry().center().y()), 4);
    EXPECT_EQ(Label(w, "LbDcVal"), "233.75");
    EXPECT_EQ(Label(w, "LbCOVal"), "11.05");
    ExpectTidyGroups(w);
    Shoot(*w, "houghton_cassegrain.png");

    // One group: choosing the primary's focal length unchecks the system's.
    fixF1->click();
    EXPECT_TRUE(fixF1->isChecked());
    EXPECT_FALSE(fixF->isChecked());
    // Position 500 stands for a ratio of 5. With the primary held at 500, the system's focal
    // length has to follow: 5 x 500 = 2500.
    w->ScrollBar("mScrollBar")->setValue(500);
    EXPECT_EQ(w->Edit("EdF")->Value(), 2500);
    EXPECT_EQ(w->Edit("EdF1")->Value(), 500);
    // The far root at the next solve.
    w->Button("BtRestore")->click();
    compact->click();
    w->Button("BtSolve")->click();
    // The same telescope has two solutions: 233.75 with Compact Design checked, as at opening, and
    // 1208.11 without it.
    EXPECT_EQ(Label(w, "LbDcVal"), "1208.11");
    EXPECT_FALSE(compact->isChecked());
    Shoot(*w, "houghton_cassegrain_far.png");
}

TEST_F(HoughtonWindow, TheTelescopeTreeOpensBoth)
{
    // Each row gives the tree branch, the telescope button, the object name of the expected form
    // and the type code that the choice must leave in Globals.
    const struct {
        B Branch, Type;
        const char* Form;
        int Code;
    } types[] = {{B::CatOneMirror, B::HoughtonCamera, "FrmHoughtonCamera", 10},
                 {B::CatTwoMirror, B::HoughtonCassegrain, "FrmHoughtonCassegrain", 13}};
    for (const auto& t : types) {
        On<TFrmTelDsgDlg>([&t](TFrmTelDsgDlg& d) {
            // The buttons are clicked from the root outward: first Catadioptric, then the number
            // of mirrors, then the telescope itself.
            for (B b : {B::Catadioptric, t.Branch, t.Type}) d.TreeButton(b)->click();
            return mrOk;
        });
        TFrmDesigner* w = Command("MiTelescopeTree");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Globals.TelDsgType, t.Code);
        EXPECT_EQ(w->objectName().toStdString(), t.Form);
        // The window is deleted so that the next pass starts without it.
        delete w;
        // The handler refers to this pass's table row, so it is dropped before the next one is
        // registered.
        handlers_.clear();
    }
}

}  // namespace
