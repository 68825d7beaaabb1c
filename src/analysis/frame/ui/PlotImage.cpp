/*
 * Keeps one bitmap that outside code draws on through Image() and that paintEvent copies to the
 * screen. The bitmap may hold several device pixels per picture pixel, and zoom enlarges it
 * further on screen only, so sizes and pointer positions are converted between the three scales.
 * Picture() reduces the bitmap to its own size again for drags and other users. TDrawing counts
 * the drawings under way and holds back a pasted picture until the last one ends.
 */
#include "analysis/frame/ui/PlotImage.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/forms/ui/MainServices.h"
#include "optics/plots/PictureServices.h"
#include "platform/QtUiServices.h"

TPlotImage::TPlotImage(QWidget* parent) : QWidget(parent)
{
    setObjectName("Image");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Fractional ratios are rounded to whole ones, so 1.25 gives 1 and 1.75 gives 2.
int TPlotImage::ScreenPixelRatio() const { return std::max(1, static_cast<int>(std::lround(devicePixelRatioF()))); }

void TPlotImage::SetZoom(int zoom)
{
    zoom_ = std::max(1, zoom);
    setFixedSize(image_.deviceIndependentSize().toSize() * zoom_);
    update();
}

void TPlotImage::Resize(int width, int height)
{
    const int ratio = ScreenPixelRatio();
    image_ = QImage(width * ratio, height * ratio, QImage::Format_RGB32);
    // With the ratio set, a painter on the bitmap works in picture pixels: 400 x 300 at ratio 2 is
    // a bitmap of 800 x 600 still addressed as 400 x 300.
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::white);
    setFixedSize(width * zoom_, height * zoom_);
}

QImage TPlotImage::Picture() const
{
    // The bitmap's own ratio counts here, not the screen's: the window may have changed screens
    // since Resize, and a pasted picture has ratio 1.
    const int ratio = static_cast<int>(std::lround(image_.devicePixelRatio()));
    if (ratio <= 1) return image_;
    // One device pixel of each block: what the picture pixels drew fills
    // the whole block, so the picture is the one drawn at its own size.
    QImage picture(image_.width() / ratio, image_.height() / ratio, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image_.constScanLine(y * ratio));
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) to[x] = from[x * ratio];
    }
    return picture;
}

void TPlotImage::SetPicture(const QImage& picture)
{
    // A second paste during the same drawing replaces the first.
    if (drawings_ > 0)
        pasted_ = picture;
    else
        ShowPicture(picture);
}

TPlotImage::TDrawing::TDrawing(TPlotImage& image) : image_(image) { ++image_.drawings_; }

TPlotImage::TDrawing::~TDrawing()
{
    // Drawings may nest; only the outermost one shows the waiting picture.
    if (--image_.drawings_ > 0 || !image_.pasted_) return;
    const QImage pasted = *image_.pasted_;
    image_.pasted_.reset();
    image_.ShowPicture(pasted);
}

void TPlotImage::ShowPicture(const QImage& picture)
{
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    image_.setDevicePixelRatio(1);
    setFixedSize(image_.size() * zoom_);
    update();
}

void TPlotImage::paintEvent(QPaintEvent* event)
{
    // Everything asked for is painted, the picture and white beyond it, so
    // that no part of an uncovered window is left as it was.
    QPainter painter(this);
    if (zoom_ > 1) {
        painter.drawImage(QRect(QPoint(0, 0), image_.deviceIndependentSize().toSize() * zoom_), image_);
        return;
    }
    const QRect picture(QPoint(0, 0), image_.deviceIndependentSize().toSize());
    for (const QRect& r : event->region()) {
        const QRect shown = r & picture;
        if (!shown.isEmpty()) {
            // The source rectangle is in device pixels: at ratio 2, a region starting at (10, 20)
            // is read from (20, 40).
            const double d = image_.devicePixelRatio();
            painter.drawImage(shown, image_, QRectF(shown.x() * d, shown.y() * d, shown.width() * d, shown.height() * d));
        }
        const QRegion rest = QRegion(r).subtracted(picture);
        for (const QRect& blank : rest) painter.fillRect(blank, Qt::white);
    }
}

void TPlotImage::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    pressPos_ = event->position().toPoint();
}

void TPlotImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Testing the buttons as well stops a drag from starting when the release never reached this
    // control.
    if (pressed_ && (event->buttons() & Qt::LeftButton) &&
        (p - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag starts, so that later moves can't start another from the same
        // press.
        pressed_ = false;
        StartImageDrag(FromQImage(Picture()));
        return;
    }
    // Whole division maps a zoomed block to its picture pixel: at zoom 3, x from 6 to 8 gives 2.
    if (OnMouseMove) OnMouseMove(p.x() / zoom_, p.y() / zoom_);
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
