/*
 * Keeps a 160 by 160 picture that Draw renders afresh on Redraw and that OnMouseMove may draw on
 * in place, while painting merely copies it to the screen.
 */
#include "app/optimize/ui/Thumbnail.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "app/forms/ui/WidgetHelpers.h"
#include "platform/RasterCanvas.h"
#include "platform/VironApplication.h"

TThumbnail::TThumbnail(QWidget* parent, const char* name, const char* hint)
    : QWidget(parent), picture_(160, 160, QImage::Format_RGB32), menu_(new QMenu(this))
{
    setObjectName(name);
    SetHint(this, hint);
    setFixedSize(160, 160);
    setMouseTracking(true);
    picture_.fill(Qt::white);
    menu_->setObjectName(QString(name) + "Menu");
}

// Cleared first, so old cursor marks vanish and a missing Draw leaves it white.
void TThumbnail::Redraw()
{
    picture_.fill(Qt::white);
    if (Draw) {
        RasterCanvas canvas(picture_);
        VironApplication::Run([&] { Draw(canvas); });
    }
    update();
}

void TThumbnail::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

// Marks go into the stored picture and stay there until erased or redrawn.
void TThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    if (!OnMouseMove) return;
    RasterCanvas canvas(picture_);
    const QPoint at = event->position().toPoint();
    OnMouseMove(canvas, at.x(), at.y());
    update();
}

void TThumbnail::leaveEvent(QEvent*)
{
    if (OnMouseLeave) OnMouseLeave();
}

void TThumbnail::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }
