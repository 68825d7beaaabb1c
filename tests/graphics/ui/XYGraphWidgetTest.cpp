/*
 * Runs the graph widget inside a real form, with synthetic Qt mouse and focus events going in and
 * linked labels, boxes and lists showing what comes out. Pixels of the off-screen picture confirm
 * that a change was also painted. SetUp builds the form, links the controls, fills two curves and
 * shows the form before the view is reset. As in the model, a hover selects the point that a
 * following press, drag or typed value works on.
 */
#include "graphics/ui/XYGraphWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "base/Color.h"

namespace {

// TColor keeps red in the lowest byte, the reverse of a QImage pixel, so PixelOf converts before
// comparing.
constexpr TColor Yellow = 0x00FFFF, Red = 0x0000FF;

TColor PixelOf(const QImage& image, int x, int y) { return ArgbToColor(image.pixel(x, y)); }

void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint p,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // sendEvent delivers at once instead of queueing, so a test can check results right after the
    // call without running an event loop.
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

void Hover(QWidget* w, QPoint p) { SendMouse(w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p); }

// Follows Qt's rules for such events: a move names no button of its own but carries the held one
// in the button set, and a release no longer has its button in that set.
void Drag(QWidget* w, Qt::MouseButton button, QPoint from, QPoint to)
{
    SendMouse(w, QEvent::MouseButtonPress, button, button, from);
    SendMouse(w, QEvent::MouseMove, Qt::NoButton, button, to);
    SendMouse(w, QEvent::MouseButtonRelease, button, Qt::NoButton, to);
}

// A form like the telescope graph viewer's: the graph with two curves
// (yellow and red) and the read-out and mode controls beside it.
class XYGraphWidgetFlow : public ::testing::Test {
protected:
    // Owns everything below: the raw pointers become children of this form when SetUp puts them
    // into its layouts, and they are deleted with it.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TXYGraphWidget* graph = new TXYGraphWidget;
    QLabel* xOut = new QLabel;
    QLabel* yOut = new QLabel;
    QLabel* mode = new QLabel;
    QLabel* curve = new QLabel;
    QLabel* item = new QLabel;
    QLabel* angle = new QLabel;
    QLabel* color = new QLabel("    ");
    QLineEdit* xIn = new QLineEdit;
    QRadioButton* none = new QRadioButton("None");
    QRadioButton* move = new QRadioButton("Move");
    QRadioButton* del = new QRadioButton("Delete");
    QCheckBox* subGrid = new QCheckBox("Sub grid");
    QListWidget* view = new QListWidget;

    void SetUp() override
    {
        auto* side = new QVBoxLayout;
        for (QWidget* w : std::initializer_list<QWidget*>{none, move, del, subGrid, xOut, yOut, mode, curve, item,
                                                          angle, color, xIn, view})
            side->addWidget(w);
        auto* layout = new QHBoxLayout(form.get());
        layout->addWidget(graph, 1);
        layout->addLayout(side);
        // Fixes the size of the graph whatever the layout does, so the pixels in these tests, such
        // as the margin and frame points, stay where they are.
        graph->setFixedSize(275, 280);
        form->resize(460, 300);

        graph->LinkOutput(TXYOutput::XOut, xOut);
        graph->LinkOutput(TXYOutput::YOut, yOut);
        graph->LinkOutput(TXYOutput::Mode, mode);
        graph->LinkOutput(TXYOutput::Curve, curve);
        graph->LinkOutput(TXYOutput::Item, item);
        graph->LinkOutput(TXYOutput::Angle, angle);
        graph->LinkOutput(TXYOutput::Color, color);
        graph->LinkXIn(xIn);
        graph->LinkModeButton(xyModeNone, none);
        graph->LinkModeButton(xyModeMove, move);
        graph->LinkModeButton(xyModeDelete, del);
        graph->LinkSubGrid(subGrid);
        graph->LinkViewListBox(view);

        TXYGraph& g = graph->Graph();
        g.MaxZoom = 10;
        g.SetGraphTitle("Mirror Profile");
        g.XAxis.SetTitle("Zone [mm]");
        g.YAxis.SetTitle("Height [nm]");
        // Both names are empty on purpose: the first curve keeps the empty name, the second is
        // renamed "1". The tests use the red one, index 1, whose points follow 2 + 0.06 * i * i.
        const int a = g.AddCurve("", Yellow, 1, TPenStyle::Solid, true);
        const int b = g.AddCurve("", Red, 1, TPenStyle::Solid, true);
        for (int i = 0; i <= 10; ++i) {
            g.AddPoint(a, i, 5 + 4 * std::sin(i / 3.0));
            g.AddPoint(b, i, 2 + 0.06 * i * i);
        }
        form->show();
        g.ResetView();
    }

    QPoint At(double x, double y) const { return {graph->Graph().XToPixel(x), graph->Graph().YToPixel(y)}; }
};

TEST_F(XYGraphWidgetFlow, PaintsTheCurvesOnTheOffScreenPicture)
{
    const QImage& p = graph->Picture();
    ASSERT_EQ(p.size(), QSize(275, 280));
    // (4, 2.96) is a stored point, so the line passes through its pixel; the yellow curve is near
    // 8.9 there and cannot cover it.
    EXPECT_EQ(PixelOf(p, At(4, 2.96).x(), At(4, 2.96).y()), Red);  // 2 + 0.06 * 16
    EXPECT_EQ(PixelOf(p, 30, 10), 0xC0C0C0u);                    // the silver margin
    EXPECT_EQ(PixelOf(p, 0, 0), 0x808080u);                      // the grey frame
    EXPECT_EQ(PixelOf(p, 1, 1), clWhite);                        // and the white one inside
}

TEST_F(XYGraphWidgetFlow, HoveringNearAPointInMoveModeSelectsAndReportsIt)
{
    move->click();
    EXPECT_EQ(graph->Graph().EditMode(), xyModeMove);
    const QPoint p = At(6, 2 + 0.06 * 36);
    // The hover is 3 pixels right and 2 up, yet the read-outs give the point's own values, 6 and 2
    // + 0.06 * 36 = 4.16, and not those of the mouse.
    Hover(graph, p + QPoint(3, -2));
    EXPECT_EQ(curve->text(), "1");  // the second curve of empty name is "1"
    EXPECT_EQ(item->text(), "6");
    EXPECT_EQ(xOut->text(), "6.000");
    EXPECT_EQ(yOut->text(), "4.160");
    EXPECT_TRUE(xOut->isEnabled());
    EXPECT_EQ(color->palette().color(QPalette::Window), QColor(255, 0, 0));
    // The frame of the selection mark over the picture, not in it.
    EXPECT_EQ(PixelOf(graph->Picture(), p.x() - 3, p.y() - 3), clWhite);
    // Both curves are more than 10 pixels from here, so the selection goes, and with it the
    // read-outs and the mark.
    Hover(graph, At(2, 9.5));
    EXPECT_EQ(curve->text(), "");
    EXPECT_FALSE(xOut->isEnabled());
    EXPECT_NE(PixelOf(graph->Picture(), p.x() - 3, p.y() - 3), clWhite);
}

TEST_F(XYGraphWidgetFlow, DraggingASelectedPointMovesItAndTheCurve)
{
    move->click();
    const QPoint p = At(5, 3.5);
    // Without this hover nothing would be selected, and the drag would pan the view instead of
    // moving the point.
    Hover(graph, p);
    Drag(graph, Qt::LeftButton, p, p + QPoint(0, -20));
    double x = 0, y = 0;
    graph->Graph().GetPoint(1, 5, x, y);
    EXPECT_DOUBLE_EQ(x, 5);
    // Twenty pixels up are one unit at this scale, so y goes from 3.5 to 4.5.
    EXPECT_NEAR(y, 3.5 + 20 * graph->Graph().YAxis.UnitsPerPixel, 1e-12);
    EXPECT_EQ(mode->text(), "Edit: Move");
    EXPECT_EQ(PixelOf(graph->Picture(), At(5, y).x(), At(5, y).y()), Red);
}

TEST_F(XYGraphWidgetFlow, LeftDragPansTheViewRightDragZoomsDoubleClickResets)
{
    none->click();
    Drag(graph, Qt::LeftButton, {100, 100}, {140, 100});
    EXPECT_EQ(mode->text(), "Pan: Graph");
    EXPECT_FALSE(xOut->isEnabled());
    EXPECT_NEAR(graph->Graph().XValueAt(140), graph->Graph().XValueAt(100) + 2, 1e-12);  // grabbed point follows
    Drag(graph, Qt::RightButton, {100, 100}, {110, 100});
    EXPECT_EQ(mode->text(), "Zoom: Aspect");
    // Only a narrower range is asked for; the exact step widths are covered by the model tests.
    EXPECT_LT(graph->Graph().XAxis.Max() - graph->Graph().XAxis.Min(), 10);
    SendMouse(graph, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {100, 100});
    EXPECT_EQ(graph->Graph().XAxis.Min(), 0);
    EXPECT_EQ(graph->Graph().XAxis.Max(), 10);
    EXPECT_EQ(graph->Graph().XAxis.PanOffset, 0);
}

TEST_F(XYGraphWidgetFlow, TypedValueAndCheckListsAndLinkedBoxes)
{
    move->click();
    Hover(graph, At(3, 2.54));
    ASSERT_EQ(item->text(), "3");
    xIn->setText("3,5");
    // The typed text is taken over when the field loses the focus. Sending that event by hand
    // avoids depending on which window is active.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(xIn, &out);
    double x = 0, y = 0;
    graph->Graph().GetPoint(1, 3, x, y);
    EXPECT_EQ(x, 3.5);

    ASSERT_EQ(view->count(), 2);
    EXPECT_EQ(view->item(1)->text(), "1");
    view->item(1)->setCheckState(Qt::Unchecked);
    // Unticking the entry must reach the curve's flag and also repaint the picture, so the red
    // pixel is checked too.
    EXPECT_FALSE(graph->Graph().Curve(1).Visible);
    EXPECT_NE(PixelOf(graph->Picture(), At(4, 2.96).x(), At(4, 2.96).y()), Red);

    // A single box switches the sub grid of both axes.
    subGrid->setChecked(true);
    EXPECT_TRUE(graph->Graph().XAxis.ShowSubGrid());
    EXPECT_TRUE(graph->Graph().YAxis.ShowSubGrid());
}

TEST_F(XYGraphWidgetFlow, DeleteModeDeletesTheHitPointOnce)
{
    del->click();
    Hover(graph, At(7, 2 + 0.06 * 49));
    SendMouse(graph, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, At(7, 2 + 0.06 * 49));
    // The second press comes without a move between, as in a double click. The first has cleared
    // the selection, so it deletes nothing and 10 of the 11 points remain.
    SendMouse(graph, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, At(7, 2 + 0.06 * 49));
    EXPECT_EQ(graph->Graph().Curve(1).Points.size(), 10u);
}

TEST_F(XYGraphWidgetFlow, ALinkedControlThatIsDestroyedIsNoLongerWritten)
{
    // Deleting a child widget also takes it off its parent, so the form does not delete it a
    // second time at the end.
    delete curve;
    move->click();
    Hover(graph, At(6, 2 + 0.06 * 36));  // writes the curve name: must not touch the deleted label
    EXPECT_EQ(item->text(), "6");
}

// With VIRON_SCREENSHOTS=<folder> the form is saved as a picture to look at.
TEST_F(XYGraphWidgetFlow, Screenshot)
{
    const char* folder = std::getenv("VIRON_SCREENSHOTS");
    // Skips unless a folder is set, so normal runs write no picture.
    if (!folder) GTEST_SKIP() << "VIRON_SCREENSHOTS not set";
    move->click();
    graph->Graph().SubGridClick(true);
    Hover(graph, At(6, 2 + 0.06 * 36));
    // save() returns false if the folder does not exist or cannot be written, and the test then
    // fails.
    ASSERT_TRUE(form->grab().save(QDir(folder).filePath("XYGraphWidget.png")));
}

}  // namespace
