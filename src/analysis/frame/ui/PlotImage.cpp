#include "analysis/frame/ui/PlotImage.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/forms/ui/MainServices.h"
#include "optics/plots/PictureServices.h"
#include "platform/QtUiServices.h"

TPlotImage::TPlotImage(QWidget* parent) : QWidget(parent)
{
    setObjectName("Image");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPlotImage::Resize(int width, int height)
{
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
    setFixedSize(width, height);
}

void TPlotImage::SetPicture(const QImage& picture)
{
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    setFixedSize(image_.size());
    update();
}

void TPlotImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void TPlotImage::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    pressPos_ = event->position().toPoint();
}

void TPlotImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (pressed_ && (event->buttons() & Qt::LeftButton) &&
        (p - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        pressed_ = false;
        StartImageDrag(FromQImage(image_));
        return;
    }
    if (OnMouseMove) OnMouseMove(p.x(), p.y());
}

void TPlotImage::mouseReleaseEvent(QMouseEvent*) { pressed_ = false; }

void TPlotImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    if (event->button() == Qt::LeftButton && OnDoubleClick) OnDoubleClick();
}

void TPlotImage::contextMenuEvent(QContextMenuEvent* event)
{
    if (TMainServices* main = MainServices()) main->PopupGraphMenu(window(), event->globalPos());
}
