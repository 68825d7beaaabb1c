/*
 * Encodes pictures to files or bytes and decodes them again. Saving goes through the PictureKinds
 * table, where the kind picks either a Qt-based writer defined here or the PDF, EMF or GIF writer.
 * The Qt-based ones share EncodeWithQt with EncodePicture; it builds the whole file in memory
 * before anything reaches the disk. Loading lets Qt recognise the format and converts the result.
 * A failed encoding raises EInOutError, a failed decoding returns false.
 */
#include "platform/PictureFiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include "base/Exceptions.h"
#include "base/WholeFile.h"
#include "catalogs/LensDrawings.h"
#include "platform/EmfWriter.h"
#include "platform/GifWriter.h"
#include "platform/PDFImage.h"
#include "platform/QtUiServices.h"

namespace {

// Pictures are opaque: alpha is dropped, as the other writers do.
QImage OpaqueQImage(const TPixelImage& picture)
{
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.Height; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        // RGB32 expects its unused top byte to be 0xFF, so the picture's alpha is overwritten
        // rather than copied.
        for (int x = 0; x < picture.Width; ++x) line[x] = picture.At(x, y) | 0xFF000000u;
    }
    return image;
}

// The bytes of a picture file; false with Qt's reason when it cannot make them.
bool EncodeWithQt(const TPixelImage& picture, const char* format, int compression, QByteArray& bytes, std::string& error)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative value keeps the format's default compression.
    if (compression >= 0) writer.setCompression(compression);
    if (writer.write(OpaqueQImage(picture))) return true;
    error = writer.errorString().toStdString();
    return false;
}

// Encoded in memory: Qt's file device does not report every failed write.
void WriteWithQt(const TPixelImage& picture, const std::string& fileName, const char* format, int compression)
{
    QByteArray bytes;
    std::string error;
    if (!EncodeWithQt(picture, format, compression, bytes, error))
        throw EInOutError("Cannot create file \"" + fileName + "\": " + error);
    // Reached only with a complete encoding, so an existing file is not touched when Qt cannot
    // encode the picture.
    SaveWholeFile(fileName, {bytes.constData(), static_cast<size_t>(bytes.size())});
}

void WriteBmp(const TPixelImage& p, const std::string& f) { WriteWithQt(p, f, "bmp", -1); }
void WriteTiff(const TPixelImage& p, const std::string& f) { WriteWithQt(p, f, "tiff", 1); }  // LZW, lossless
void WriteJpeg(const TPixelImage& p, const std::string& f) { WriteWithQt(p, f, "jpeg", -1); }

struct TPictureKind {
    const char* Extension;
    void (*Write)(const TPixelImage&, const std::string&);
};

// Indexed by kind, so the order must match the numbering in the header. A new kind needs an entry
// here and a higher PictureKindCount.
constexpr TPictureKind PictureKinds[PictureKindCount] = {
    {".pdf", SaveImageAsPdf}, {".bmp", WriteBmp},  {".tif", WriteTiff},
    {".emf", SaveImageAsEmf}, {".jpg", WriteJpeg}, {".gif", SaveImageAsGif},
};

}  // namespace

std::string PictureKindExtension(int kind)
{
    return kind >= 0 && kind < PictureKindCount ? PictureKinds[kind].Extension : "";
}

void SaveGraphicToFile(const TPixelImage& picture, int kind, const std::string& name)
{
    if (kind < 0 || kind >= PictureKindCount) return;
    // The extension is appended, not exchanged: "plot.bmp" with kind 0 becomes "plot.bmp.pdf".
    SavePictureFile(picture, kind, name + PictureKinds[kind].Extension);
}

void SavePictureFile(const TPixelImage& picture, int kind, const std::string& fileName)
{
    if (kind < 0 || kind >= PictureKindCount) return;
    // The kind is checked before the picture, so an unknown kind stays silent even when the
    // picture is empty.
    if (picture.IsEmpty()) throw EInOutError("Cannot write an empty picture to \"" + fileName + "\"");
    PictureKinds[kind].Write(picture, fileName);
}

bool LoadPictureFile(const std::string& fileName, TPixelImage& picture)
{
    QImageReader reader(QString::fromStdString(fileName));
    const QImage image = reader.read();
    // On failure the caller's picture keeps its old contents.
    if (image.isNull()) return false;
    picture = FromQImage(image);
    return true;
}

std::string EncodePicture(const TPixelImage& picture, const char* format)
{
    QByteArray bytes;
    std::string error;
    if (picture.IsEmpty()) throw EInOutError(std::string("Cannot write an empty picture as ") + format);
    // The format name goes to Qt as it stands, so a format Qt has no writer for ends here too.
    if (!EncodeWithQt(picture, format, -1, bytes, error))
        throw EInOutError(std::string("Cannot write the picture as ") + format + ": " + error);
    return bytes.toStdString();
}

bool DecodePicture(const std::string& bytes, TPixelImage& picture)
{
    // fromRawData borrows the bytes without copying them; they need to last only for this
    // decoding.
    const QImage image = QImage::fromData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (image.isNull()) return false;
    picture = FromQImage(image);
    return true;
}

void DrawLensShapeIcon(int x, int y, DeviceCanvas& canvas, int shape, const std::string& layoutFolder)
{
    if (shape < 0 || shape >= static_cast<int>(std::size(LensDrawingFiles))) return;
    TPixelImage icon;
    // Folder and file name are joined with nothing in between, so the separator must already be
    // part of one of them.
    if (LoadPictureFile(layoutFolder + LensDrawingFiles[shape], icon)) canvas.Draw(x, y, icon);
}
