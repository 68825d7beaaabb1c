#pragma once
// The frame's test host drawing each picture on a raster canvas, as the
// window shows it.
#include <QImage>

#include "analysis/frame/FrameTestHost.h"
#include "platform/RasterCanvas.h"

class TRasterHost : public TFrameTestHost {
public:
    QImage Picture;
    void PaintNewPicture(TPictureSize size, const std::function<void(DeviceCanvas&)>& draw) override
    {
        ++Paints;
        PaintSizes.push_back(size);
        Picture = QImage(size.Width, size.Height, QImage::Format_RGB32);
        Picture.fill(Qt::white);
        RasterCanvas canvas(Picture);
        draw(canvas);
        if (OnPaint) OnPaint();
    }
    void PaintOver(const std::function<void(DeviceCanvas&)>& draw) override
    {
        RasterCanvas canvas(Picture);
        draw(canvas);
    }
};
