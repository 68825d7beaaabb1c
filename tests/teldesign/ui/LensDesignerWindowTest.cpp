// The refractor designer windows on the main window: opened by their menu
// items and the telescope tree, the diagram drawn at the first show and its
// pixel read-out, a glass chosen through the glass picker (also from a
// catalog the design does not list), Restore, the triplet's own controls,
// and pictures of both windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "app/editors/ui/PickGlassDlg.h"
#include "app/editors/ui/ShootWindow.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "platform/Cp1252.h"
#include "teldesign/DoubletDsg.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/TripletDsg.h"
#include "teldesign/ui/DesignerImage.h"
#include "teldesign/ui/FrmLensDsg.h"
#include "teldesign/ui/FrmTelDsgDlg.h"
#include "teldesign/ui/TelescopeWindowFixture.h"

using namespace editorfixture;

namespace {

// Drives the main window through Qt: a test triggers a menu item, takes the designer window that
// appears from the application's forms, and compares its labels, buttons and diagram pixels with
// fixed values and with the shared TelDesigns state. Modal dialogs are answered by handlers given
// to On, which have to be registered before the click that raises the dialog. TestUi().Calls logs
// the dialogs, so an empty log shows that a window opened without asking. Mark positions are
// computed with the window's own DiagramScale, so they follow the picture as drawn.
class LensDesignerWindow : public TelescopeWindowFixture {
protected:
    void SetUp() override
    {
        // SetUp runs ahead of the test body, so the value below is in place before a window is
        // opened.
        TelescopeWindowFixture::SetUp();
        Cfg.Wo = 0.45f;
    }

    // Pending events are processed between the trigger and the search, so that the new window is
    // shown and painted when it is returned. The last window of the list is taken. With no window
    // the result is null, which is why the callers assert on it before use.
    TFrmLensDsg* Open(const char* item)
    {
        FindMenuItem(main_.get(), item)->trigger();
        QApplication::processEvents();
        const std::vector<TFrmLensDsg*> shown = Windows<TFrmLensDsg>();
        return shown.empty() ? nullptr : shown.back();
    }
    // The text is turned into single-byte characters, so a prefix taken with substr counts
    // characters and not UTF-8 bytes.
    static std::string Label(TFrmDesigner* w, const char* name) { return ToCp1252(w->Label(name)->text()); }
    // Reads the diagram's image and not the screen, and converts the pixel to a TColor so that it
    // compares with RGB(). The point must lie inside the picture.
    static TColor PixelAt(TFrmLensDsg* w, TPoint p) { return ArgbToColor(w->Diagram()->Picture().pixel(p.X, p.Y)); }
    // The glass picker answered with a glass of a catalog.
    void PickGlass(const char* catalog, const char* glass)
    {
        // The handler runs later, when a button raises the picker, so the two pointers are
        // captured by value; references to the parameters would dangle by then. The strings
        // themselves must still exist at that time, which literals do. The catalog is set before
        // the glass that belongs to it.
        On<TFrmPickGlassDlg>([=](TFrmPickGlassDlg& d) {
            d.ComboCatalogChange(d.ComboCatalog()->findText(catalog));
            d.ComboGlassChange(glass);
            return mrOk;
        });
    }
};

TEST_F(LensDesignerWindow, TheDoubletOpensSolvedWithItsDiagram)
{
    TFrmLensDsg* w = Open("MiDoublet");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), " Achromatic Doublet Design 1");
    EXPECT_EQ(w->objectName().toStdString(), "FrmDoubletDsg");
    // The streamed front() is evaluated on failure alone, when the log has an entry, so it is not
    // called on an empty vector.
    EXPECT_TRUE(TestUi().Calls.empty()) << TestUi().Calls.front();
    EXPECT_EQ(Label(w, "LbR1Val"), "1333.33");
    // Both differences agree with the read-outs below: 82.07 - 54.40 = 27.67, and 0.45623 -
    // 0.45587 = 0.00036, which shows as 0.0004.
    EXPECT_EQ(Label(w, "LbdVeVal"), "27.671");
    EXPECT_EQ(Label(w, "LbdPfeVal"), "0.0004");
    EXPECT_EQ(Label(w, "LbGlass1"), "FK52");
    EXPECT_EQ(Label(w, "LbWL"), "546.07 nm");
    EXPECT_EQ(w->Button("BtSolve")->text().toStdString(), "S&olve");
    EXPECT_FALSE(w->Button("BtWL")->isEnabled());
    EXPECT_FALSE(w->Button("BtPVDgr")->isVisible());
    // "Cemented" belongs to the optimisation group.
    EXPECT_EQ(w->Check("CbCemented")->parentWidget()->objectName().toStdString(), "GbOptimize");
    EXPECT_TRUE(w->Check("CbCemented")->isEnabled());

    // The diagram: FK52 red at the top left, KZFSN2 blue at the bottom right.
    ASSERT_TRUE(w->Diagram()->isEnabled());
    EXPECT_EQ(w->Diagram()->Picture().size(), QSize(138, 138));
    // PVPoint needs the scale the diagram was drawn with; another scale would place the marks
    // elsewhere and the pixel checks would sample the background.
    const TPVScale& s = w->DiagramScale();
    const auto glasses = TelDesigns.Doublet.Glass;
    const TPoint fk52 = PVPoint(DoubletPVLayout, s, glasses[0]), kzfsn2 = PVPoint(DoubletPVLayout, s, glasses[1]);
    // Sampled two pixels left of and below the computed point, since Y grows downwards. The same
    // offset serves for both marks.
    EXPECT_EQ(PixelAt(w, {fk52.X - 2, fk52.Y + 2}), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(w, {kzfsn2.X - 2, kzfsn2.Y + 2}), RGB(0, 0, 255));
    w->DiagramMouseMove(fk52.X - 2, fk52.Y + 2);
    EXPECT_EQ(Label(w, "LbPV"), "FK52 Ve: 82.07, Pfe: 0.45623");
    w->DiagramMouseMove(kzfsn2.X + 1, kzfsn2.Y - 2);
    EXPECT_EQ(Label(w, "LbPV"), "KZFSN2 Ve: 54.40, Pfe: 0.45587");
    // Away from the marks and the plotted range the read-out falls back to its bare caption.
    w->DiagramMouseMove(5, 5);
    EXPECT_EQ(Label(w, "LbPV"), "Glass:");
    // This point shares its column with FK52 and its row with KZFSN2, so the read-out pairs the Ve
    // of the one, 82.07, with the Pfe of the other, 0.45587, and gives no glass name.
    w->DiagramMouseMove(25, 120);
    EXPECT_EQ(Label(w, "LbPV"), "Glass, Ve: 82.07, Pfe: 0.45587");
    Shoot(*w, "doublet.png");
}

TEST_F(LensDesignerWindow, AGlassFromThePickerGoesToTheLensAndTheDiagram)
{
    TFrmLensDsg* w = Open("MiDoublet");
    ASSERT_NE(w, nullptr);
    // Kept from before the choice, to tell a changed glass from a new solution further down.
    const std::string r2 = Label(w, "LbR2Val");
    // A glass of a catalog the window's design does not list yet.
    PickGlass("ohara.gls", "S-FPL51");
    w->Button("BtFirstLensGlass")->click();
    EXPECT_EQ(Label(w, "LbGlass1"), "S-FPL51");
    // A reference into the shared design, not a copy: it has to be used before Restore puts
    // another glass into this slot.
    const TLensGlass& fpl51 = TelDesigns.Doublet.Glass[0];
    EXPECT_EQ(fpl51.Catalog, "ohara.gls");
    EXPECT_NEAR(fpl51.Ne, 1.4985, 1e-3);
    // Compared exactly, because the picked glass's values must arrive in Globals unrounded.
    EXPECT_EQ(Globals.GlassNe, fpl51.Ne);
    EXPECT_EQ(Globals.GlassPFe, fpl51.P);
    // The difference label follows the choice at once although the radii do not. Its text is
    // computed from the state, with fabs so that the order of the two glasses does not matter.
    EXPECT_EQ(Label(w, "LbdVeVal"), FormatReal(2, 3, std::fabs(fpl51.V - TelDesigns.Doublet.Glass[1].V)));
    EXPECT_EQ(Label(w, "LbR2Val"), r2);  // the choice does not solve
    // The scale is asked for again after the choice, as a new glass can change it. Only the start
    // of the read-out is compared, without the catalog's digits.
    const TPoint red = PVPoint(DoubletPVLayout, w->DiagramScale(), fpl51);
    w->DiagramMouseMove(red.X - 1, red.Y + 1);
    EXPECT_EQ(Label(w, "LbPV").substr(0, 12), "S-FPL51 Ve: ");
    w->Button("BtSolve")->click();
    EXPECT_NE(Label(w, "LbR2Val"), r2);
    // One entry for the whole sequence: the picker ran once and the solve raised no dialog.
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"RunModal FrmPickGlassDlg"});
    // The glass reaches the optical design with its catalog, on the surface with index 2.
    EXPECT_EQ(w->Frame().Design().Surfaces.GetItem(2)->Glass, "S-FPL51");
    EXPECT_EQ(w->Frame().Design().Surfaces.GetItem(2)->Catalog, "ohara.gls");

    // Cancel changes nothing; Restore brings the default glasses back and draws them.
    handlers_.clear();
    // The earlier handler has to be gone first, or it could answer this picker with S-FPL51 again.
    On<TFrmPickGlassDlg>([](TFrmPickGlassDlg&) { return mrCancel; });
    w->Button("BtSecondLensGlass")->click();
    EXPECT_EQ(Label(w, "LbGlass2"), "KZFSN2");
    w->Button("BtRestore")->click();
    EXPECT_EQ(Label(w, "LbGlass1"), "FK52");
    // Fixed coordinates will do here: with the default glasses back, the red mark lies where the
    // first test found it.
    EXPECT_EQ(PixelAt(w, {23, 42}), RGB(255, 0, 0));
}

TEST_F(LensDesignerWindow, TheTripletHasThreeGlassesAndItsDiagramButton)
{
    TFrmLensDsg* w = Open("MiTriplet");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), " Triplet Design 1");
    EXPECT_TRUE(TestUi().Calls.empty()) << TestUi().Calls.front();
    EXPECT_EQ(Label(w, "LbR1Val"), "972.03");
    EXPECT_EQ(Label(w, "LbdR1Val"), "1.0400");
    EXPECT_EQ(Label(w, "LbGlass3"), "TIF3");
    // Hidden in the doublet's window, shown here; the "Cemented" box likewise sits in another
    // group, and the diagram is 160 pixels square instead of 138.
    EXPECT_TRUE(w->Button("BtPVDgr")->isVisible());
    EXPECT_EQ(w->Check("CbCemented")->parentWidget()->objectName().toStdString(), "GbGeneral");
    EXPECT_EQ(w->Diagram()->Picture().size(), QSize(160, 160));
    const TPoint tif3 = PVPoint(TripletPVLayout, w->DiagramScale(), TelDesigns.Triplet.Glass[2]);
    // This mark is sampled to the right of and above its point, unlike the two of the doublet.
    EXPECT_EQ(PixelAt(w, {tif3.X + 2, tif3.Y - 3}), RGB(0, 128, 0));
    w->DiagramMouseMove(tif3.X + 2, tif3.Y - 3);
    EXPECT_EQ(Label(w, "LbPV"), "TIF3 Ve: 42.43, Pfe: 0.4684");

    PickGlass("schott.gls", "N-F2");
    w->Button("BtThirdLensGlass")->click();
    EXPECT_EQ(Label(w, "LbGlass3"), "N-F2");
    EXPECT_EQ(TelDesigns.Triplet.Glass[2].Catalog, "schott.gls");
    // The scroll of an air space moves the lens behind it.
    w->ScrollBar("Ta1ScrollBar")->setValue(250);
    EXPECT_EQ(Label(w, "LbTa1Val"), "2.50");
    EXPECT_DOUBLE_EQ(w->Frame().Design().Surfaces.GetItem(3)->Thickness, 2.5);
    w->Button("BtRestore")->click();
    EXPECT_EQ(Label(w, "LbGlass3"), "TIF3");
    // Solved again after Restore, so that the picture shows a design that fits the default
    // glasses.
    w->Button("BtSolve")->click();
    Shoot(*w, "triplet.png");
}

TEST_F(LensDesignerWindow, TheTelescopeTreeOpensTheRefractors)
{
    // Two type codes lead to the same doublet window; the third opens the triplet.
    const struct {
        int Type;
        const char* Form;
    } cases[] = {{15, "FrmDoubletDsg"}, {16, "FrmDoubletDsg"}, {17, "FrmTripletDsg"}};
    for (const auto& c : cases) {
        // Stands in for the user by writing the code straight into Globals, without clicking the
        // tree's buttons. It holds c by reference, so it must be cleared before the loop moves on.
        On<TFrmTelDsgDlg>([&](TFrmTelDsgDlg&) {
            Globals.TelDsgType = static_cast<uint8_t>(c.Type);
            return mrOk;
        });
        RunTree();
        QApplication::processEvents();
        const std::vector<TFrmLensDsg*> shown = Windows<TFrmLensDsg>();
        // Exactly one window, which also proves that the previous round's was deleted.
        ASSERT_EQ(shown.size(), 1u) << c.Type;
        EXPECT_EQ(shown.front()->objectName().toStdString().substr(0, std::string(c.Form).size()), c.Form);
        for (QWidget* form : ApplicationForms())
            if (dynamic_cast<TFrmLensDsg*>(form)) delete form;
        handlers_.clear();
    }
}

}  // namespace
