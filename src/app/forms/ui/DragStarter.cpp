/*
 * Watches a widget's mouse events and calls startDrag_ once the pointer has moved far enough with
 * the left button down. Each drag needs a new press.
 */
#include "app/forms/ui/DragStarter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

TDragStarter::TDragStarter(QWidget* widget, std::function<void()> startDrag)
    : QObject(widget), startDrag_(std::move(startDrag))
{
    // The widget is also the parent, so this filter is deleted along with it.
    widget->installEventFilter(this);
}

bool TDragStarter::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse events are read as mouse events: the widget sees every kind.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton;
        pressPos_ = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        pressed_ = false;
        break;
    case QEvent::MouseMove:
        // Horizontal and vertical travel are added: with a start distance of 10, 6 across and 4
        // down are enough.
        if (pressed_ && (static_cast<QMouseEvent*>(event)->position().toPoint() - pressPos_).manhattanLength() >=
                            QApplication::startDragDistance()) {
            // Cleared before the call, so that moves arriving while the drag runs cannot start a
            // second one.
            pressed_ = false;
            startDrag_();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
