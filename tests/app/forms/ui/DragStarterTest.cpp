#include "app/forms/ui/DragStarter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

namespace {

void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// A memo's viewport sees every kind of event; only a left-button press
// followed by a move of the drag distance starts a drag.
TEST(DragStarter, StartsOnlyOnALeftButtonMove)
{
    QWidget viewport;
    viewport.resize(200, 100);
    int drags = 0;
    new TDragStarter(&viewport, [&] { ++drags; });
    const int far = QApplication::startDragDistance() + 1;

    // Events of other kinds pass by, also between a press and a move.
    Mouse(viewport, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&viewport, &key);
    QPaintEvent paint(QRect(0, 0, 10, 10));
    QApplication::sendEvent(&viewport, &paint);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&viewport, &enter);
    Mouse(viewport, QEvent::MouseMove, {11, 10}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(drags, 0);  // not yet the drag distance
    Mouse(viewport, QEvent::MouseMove, {10 + far, 10}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(drags, 1);
    Mouse(viewport, QEvent::MouseMove, {10 + 2 * far, 10}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(drags, 1);  // one drag per press

    // A click, a double click and the right button start none.
    const struct {
        Qt::MouseButton Button;
        QEvent::Type Between;
    } cases[] = {{Qt::LeftButton, QEvent::MouseButtonRelease},
                 {Qt::LeftButton, QEvent::MouseButtonDblClick},
                 {Qt::RightButton, QEvent::None}};
    for (const auto& c : cases) {
        Mouse(viewport, QEvent::MouseButtonPress, {10, 10}, c.Button, c.Button);
        if (c.Between != QEvent::None) Mouse(viewport, c.Between, {10, 10}, c.Button, Qt::NoButton);
        Mouse(viewport, QEvent::MouseMove, {10 + far, 10}, Qt::NoButton, c.Button);
    }
    EXPECT_EQ(drags, 1);
}

}  // namespace
