#pragma once
// The frame's test host drawing each picture on a raster canvas, so that a
// window's picture can be saved as a PNG file and its pixels read.
#include <QImage>
#include <set>

#include "analysis/frame/FrameTestHost.h"
#include "platform/RasterCanvas.h"

class TRasterHost : public TFrameTestHost {
public:
    QImage Picture;
    void PaintNewPicture(TPictureSize size, const std::function<void(DeviceCanvas&)>& draw) override
    {
        ++Paints;
        Picture = QImage(size.Width, size.Height, QImage::Format_RGB32);
        Picture.fill(Qt::white);
        RasterCanvas canvas(Picture);
        draw(canvas);
    }
};

inline std::set<uint32_t> ColoursOf(const QImage& image)
{
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFFu);
    return colours;
}

// RGB of a TColor ($00BBGGRR).
inline uint32_t Rgb(TColor c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
