/*
 * Keeps one pixmap and paints it over the whole widget, tiled or stretched; each change of picture
 * or mode requests a repaint.
 */
#include "app/ui/BackgroundImage.h"

#include <QPainter>

TBackgroundImage::TBackgroundImage(QWidget* parent) : QWidget(parent) {}

bool TBackgroundImage::LoadPicture(const QString& fileName)
{
    const bool loaded = picture_.load(fileName);
    // A failed load also drops the previous picture, so paintEvent then draws nothing.
    if (!loaded) picture_ = QPixmap();
    update();
    return loaded;
}

void TBackgroundImage::ClearPicture()
{
    picture_ = QPixmap();
    update();
}

void TBackgroundImage::SetTiled(bool tiled)
{
    tiled_ = tiled;
    update();
}

void TBackgroundImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter p(this);
    if (tiled_)
        p.drawTiledPixmap(rect(), picture_);
    else
        p.drawPixmap(rect(), picture_);
}
