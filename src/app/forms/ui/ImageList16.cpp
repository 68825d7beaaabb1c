/*
 * Turns a picture number into an image or icon from one of two sources: a PNG of the installed
 * icon theme when the picture has an IconName, otherwise a drawing made in memory. ProgramPicture
 * builds on ProgramPictureImage, and nothing is cached here between calls.
 */
#include "app/forms/ui/ImageList16.h"

#include <QStandardPaths>

#include "app/PictureList.h"
#include "platform/RasterCanvas.h"

namespace {

// Folders of the icon theme's 16 x 16 pictures, by the theme's own contexts.
constexpr const char* ThemeFolder = "icons/Tango/16x16/";
constexpr const char* Contexts[] = {"actions", "apps", "categories", "devices", "emblems", "mimetypes", "places", "status"};

QImage ThemeIcon(const char* name)
{
    // The first folder that has the name wins, so the order of Contexts decides between equal
    // names.
    for (const char* context : Contexts) {
        const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                    QString(ThemeFolder) + context + "/" + name + ".png");
        if (!file.isEmpty()) return QImage(file).convertToFormat(QImage::Format_ARGB32);
    }
    return {};
}

// An own drawing on a key colour that no drawing uses, which becomes transparent.
QImage OwnIcon(TOwnPicture picture)
{
    constexpr TColor Key = RGB(255, 0, 255);
    QImage image(OwnPictureSize, OwnPictureSize, QImage::Format_RGB32);
    RasterCanvas canvas(image);
    canvas.Brush = {Key, TBrushStyle::Solid};
    canvas.FillRect(canvas.Bounds());
    DrawOwnPicture(picture, canvas);
    // RGB32 has no transparency; after the conversion each pixel is opaque until the loop sets
    // those still in the key colour to 0, which is fully transparent.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (canvas.Pixel(x, y) == Key) out.setPixel(x, y, 0);
    return out;
}

}  // namespace

QImage ProgramPictureImage(int index)
{
    const TPictureDef* picture = FindPicture(index);
    if (!picture) return {};
    return picture->IconName ? ThemeIcon(picture->IconName) : OwnIcon(picture->Own);
}

QIcon ProgramPicture(int index)
{
    const QImage image = ProgramPictureImage(index);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
