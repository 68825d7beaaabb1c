// The Schmidt camera window as the main window's command opens it, its
// plate formula and "&Diagram", and the graph viewer it opens: the two
// curves of the profile, the cursor position in the caption, Lock,
// Duplicate, Print and Save Graphic As of what the panel shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "analysis/frame/ui/PlotImage.h"
#include "app/DataModule.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/ui/XYGraphWidget.h"
#include "support/ScriptedUiServices.h"
#include "teldesign/GraphViewer.h"
#include "teldesign/SchmidtCorrector.h"
#include "teldesign/TelDesignState.h"
#include "teldesign/ui/FrmGraphViewer.h"
#include "teldesign/ui/FrmSchmidtCamera.h"
#include "teldesign/ui/FrmTelDsgDlg.h"
#include "teldesign/ui/TelescopeWindowFixture.h"

using namespace editorfixture;

namespace {

using TLog = std::vector<std::string>;

// Covers the Schmidt camera window and the graph viewer, which is reached in two ways: through the
// camera's Diagram button with the solved plate, and through ShowGraphViewer with text written by
// the test. The second way needs no design and so suits the tests of menus, caption and empty
// data. Curves are read from the graph's model and, where drawing matters, from the pixels of its
// picture. Print and file dialogs are answered by the scripted services, whose log and file names
// have to be set before the command.
class SchmidtWindow : public TelescopeWindowFixture {
protected:
    void SetUp() override
    {
        TelescopeWindowFixture::SetUp();
        // Set ahead of the opening, as the camera solves its plate when it is shown.
        Cfg.GlassCatPath = folder_ + "GlassCat/";
    }
    // Null when the command opened no camera window; the test asserts on that before going on.
    TFrmSchmidtCamera* Open()
    {
        FindMenuItem(main_.get(), "MiSchmidtCamera")->trigger();
        QApplication::processEvents();
        const auto windows = Windows<TFrmSchmidtCamera>();
        return windows.empty() ? nullptr : windows.back();
    }
    // The last viewer in the list. After Duplicate this has to be the copy, which the test checks
    // by comparing pointers.
    TFrmGraphViewer* Viewer()
    {
        const auto viewers = Windows<TFrmGraphViewer>();
        return viewers.empty() ? nullptr : viewers.back();
    }
    static void Hover(QWidget* w, QPoint p)
    {
        // A move with no button held. The position is given both in the widget and on the screen,
        // as a real event would have it.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        // sendEvent delivers at once and does not take the event over, so an event on the stack
        // will do and the caption can be read right afterwards.
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(SchmidtWindow, TheCommandOpensItSolvedAndTheDiagramShowsThePlate)
{
    TFrmSchmidtCamera* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), "FrmSchmidtCamera");
    EXPECT_EQ(w->windowTitle().toStdString(), " Schmidt Camera Design 1");
    EXPECT_EQ(w->Label("LbRcVal")->text().toStdString(), "-983704");
    EXPECT_EQ(w->Combo("ComboCamType")->currentText().toStdString(), "Anastigmant (Schmidt)");
    // In thousandths: 866 is the 0.866 used for the depth check further down.
    EXPECT_EQ(w->ScrollBar("HnzScrollBar")->value(), 866);
    // The formula between "A3" and "Corrector Tickness", drawn on grey.
    TPlotImage* formula = w->AsphEquation();
    // The pixel checks rely on this size: with a width of 130 the frame is in columns 0 and 129,
    // and columns 1, 2, 127 and 128 lie just inside it.
    EXPECT_EQ(formula->Picture().size(), QSize(130, 40));
    const QImage eqt = formula->Picture();
    EXPECT_EQ(eqt.pixelColor(5, 5), QColor(0xC0, 0xC0, 0xC0));
    // The text stays clear of the frame: grey next to it all round.
    for (int y = 1; y < 39; ++y)
        for (const int x : {1, 2, 127, 128}) EXPECT_EQ(eqt.pixelColor(x, y), QColor(0xC0, 0xC0, 0xC0)) << x << " " << y;
    EXPECT_EQ(eqt.pixelColor(0, 20), QColor(Qt::black));
    EXPECT_GT(formula->geometry().top(), w->Label("LbA3Val")->geometry().bottom());
    EXPECT_LT(formula->geometry().bottom(), w->Label("LbTcVal")->geometry().top());
    ASSERT_TRUE(w->Button("BtDiagram")->isEnabled());
    Shoot(*w, "schmidt_camera.png");

    w->Button("BtDiagram")->click();
    QApplication::processEvents();
    TFrmGraphViewer* v = Viewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle().toStdString(), "Schmidt Plate Profile 1");
    ASSERT_TRUE(v->WindowMenuItem());
    EXPECT_EQ(v->WindowMenuItem()->text().toStdString(), "Schmidt Plate Profile 1");
    TXYGraph& g = v->Graph()->Graph();
    // Asserted because the checks below index the curves: 0 is the zero line, 1 the data.
    ASSERT_EQ(g.CurveCount(), 2);
    EXPECT_EQ(g.Curve(0).Color, GraphZeroLineColor);
    EXPECT_EQ(g.Curve(1).Color, GraphDataColor);
    ASSERT_EQ(g.Curve(1).Points.size(), 101u);
    // The data in micrometres, the zero line under it; both in view.
    const TPlateCoefficients a = PlateCoefficients();
    EXPECT_EQ(g.Curve(0).Points.front().Y, 0);
    EXPECT_NEAR(g.Curve(1).Points.front().Y, 1000 * PlateDepth(a, 75), 1e-6);
    // Index 50 is the middle of 101 points, the centre of the plate, where the depth is zero.
    EXPECT_NEAR(g.Curve(1).Points[50].Y, 0, 1e-9);
    EXPECT_EQ(g.XAxis.Min(), -75);
    EXPECT_EQ(g.XAxis.Max(), 75);
    // 0.866 * 75 = 64.95: the curve's value at that radius must lie above the lower end of the
    // axis, or the curve would be cut off.
    EXPECT_LT(g.YAxis.Min(), 1000 * PlateDepth(a, 0.866 * 75));
    EXPECT_GT(g.YAxis.Max(), 0);
    // The red curve is drawn: red pixels on the panel.
    const QImage shown = v->Graph()->Picture();
    // Counts exact matches, one for each pure red pixel; blended shades do not count. More than
    // 100 means a curve and not a stray mark.
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) red += shown.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_GT(red, 100);
    Shoot(*v, "schmidt_plate_profile.png");
}

TEST_F(SchmidtWindow, TheGraphViewersMenusAndCaption)
{
    // Two lines of data, position and depth parted by "#", which become the two points counted at
    // the end.
    ShowGraphViewer(PlateProfileCaption, " 10.00#  0.0010000000\r\n 20.00#  0.0020000000\r\n");
    QApplication::processEvents();
    TFrmGraphViewer* v = Viewer();
    ASSERT_NE(v, nullptr);
    for (const char* disabled : {"MiSettings", "MiShowAsText", "MiExportToExcel", "MiTools"})
        EXPECT_FALSE(v->Item(disabled)->isEnabled()) << disabled;
    EXPECT_FALSE(v->Item("MiRuler")->isVisible());
    EXPECT_TRUE(v->Item("MiKeyControl")->isChecked());
    EXPECT_EQ(v->Item("MiSaveGraphicAs")->shortcut(), QKeySequence("Ctrl+G"));

    // The pointer's position in the caption, or the plain caption.
    Hover(v->Graph(), v->Graph()->rect().center());
    const std::string caption = v->windowTitle().toStdString();
    // The 27 characters reach to the "X", leaving out the coordinates, which depend on the panel's
    // size.
    EXPECT_EQ(caption.substr(0, 27), "Schmidt Plate Profile 1   X");
    EXPECT_NE(caption.find("   Y:"), std::string::npos);
    // Switches the read-out off. The next move then resets the caption to the plain text, without
    // the window's number.
    v->Item("MiShowCursor")->trigger();
    // Five pixels further, so that it is a real change of position.
    Hover(v->Graph(), v->Graph()->rect().center() + QPoint(5, 5));
    EXPECT_EQ(v->windowTitle().toStdString(), "Schmidt Plate Profile");

    // Lock, and back to the states the items were made with.
    v->Item("MiLock")->trigger();
    for (const char* locked : {"MiOptions", "MiPrint", "MiBlackBkgr", "MiDuplicate", "MiKeyPreview"})
        EXPECT_FALSE(v->Item(locked)->isEnabled()) << locked;
    // Lock itself has to stay enabled, otherwise it could not be undone.
    EXPECT_TRUE(v->Item("MiLock")->isEnabled());
    v->Item("MiLock")->trigger();
    for (const char* open : {"MiOptions", "MiPrint", "MiBlackBkgr", "MiDuplicate"})
        EXPECT_TRUE(v->Item(open)->isEnabled()) << open;
    // Unlocking gives back the earlier states and does not simply enable the items: these two were
    // disabled from the start and stay so.
    EXPECT_FALSE(v->Item("MiTools")->isEnabled());
    EXPECT_FALSE(v->Item("MiSettings")->isEnabled());

    // Print and Save Graphic As hand on what the panel shows.
    TestUi().Reset();
    v->Item("MiPrint")->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmPrintPreview"});
    TestUi().Reset();
    // The scripted answer of the file dialog, without an extension. With the filter index set to 2
    // below, the file is written as "profile.bmp".
    TestUi().FileNames = {GetProgramFolder() + "profile"};
    DM().SaveImgDlg.FilterIndex = 2;
    v->Item("MiSaveGraphicAs")->trigger();
    QImage saved(QString::fromStdString(GetProgramFolder() + "profile.bmp"));
    // A null image means the file is missing or cannot be read; nothing below would make sense
    // then.
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), v->Graph()->Picture().size());
    // Both sides are brought to one format first, as an image read from a bitmap file may be
    // stored differently from the panel's. The pixels themselves must match exactly.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), v->Graph()->Picture().convertToFormat(QImage::Format_RGB32));

    // Duplicate: a second viewer of the same data with the next number.
    v->Item("MiDuplicate")->trigger();
    QApplication::processEvents();
    TFrmGraphViewer* copy = Viewer();
    ASSERT_NE(copy, v);
    EXPECT_EQ(copy->windowTitle().toStdString(), "Schmidt Plate Profile 2");
    EXPECT_EQ(copy->Data(), v->Data());
    EXPECT_EQ(copy->Graph()->Graph().Curve(1).Points.size(), 2u);
}

// Without data the viewer still opens with its two curves, so code that indexes them keeps
// working, and the axes keep their default ranges and titles instead of being fitted to points.
TEST_F(SchmidtWindow, EmptyDataGivesTwoEmptyCurvesOnTheFormsPanel)
{
    ShowGraphViewer("Graph Viewer", "");
    QApplication::processEvents();
    TFrmGraphViewer* v = Viewer();
    ASSERT_NE(v, nullptr);
    TXYGraph& g = v->Graph()->Graph();
    ASSERT_EQ(g.CurveCount(), 2);
    EXPECT_TRUE(g.Curve(0).Points.empty());
    EXPECT_TRUE(g.Curve(1).Points.empty());
    // With no points there is nothing to scale to: X stays at -10 to 10 and Y at -100 to 100.
    EXPECT_EQ(g.XAxis.Min(), -10);
    EXPECT_EQ(g.XAxis.Max(), 10);
    EXPECT_EQ(g.YAxis.Min(), -100);
    EXPECT_EQ(g.YAxis.Max(), 100);
    EXPECT_EQ(g.GraphTitle(), "Title");
    EXPECT_EQ(g.XAxis.Title(), "X-Axis Title");
    EXPECT_EQ(g.MaxZoom, 10);
}

TEST_F(SchmidtWindow, TheTelescopeTreeOpensIt)
{
    // The answer to the dialog must be in place before the trigger, which runs the dialog to its
    // end.
    On<TFrmTelDsgDlg>([](TFrmTelDsgDlg& d) {
        // Here the path goes through the one-mirror branch, and the clicks leave 11 as the type's
        // code.
        for (TTreeButton b : {TTreeButton::Catadioptric, TTreeButton::CatOneMirror, TTreeButton::SchmidtCamera})
            d.TreeButton(b)->click();
        return mrOk;
    });
    FindMenuItem(main_.get(), "MiTelescopeTree")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Globals.TelDsgType, 11);
    ASSERT_EQ(Windows<TFrmSchmidtCamera>().size(), 1u);
}

}  // namespace
