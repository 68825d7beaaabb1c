/*
 * Keeps what macros draw in QImages and shows it on widgets. A bitmap or paint box shares one
 * surface with its canvas: drawing reaches the surface's raster canvas through Device, and Changed
 * asks the widget in Display to repaint. The paint events of the image and the paint box only copy
 * stored pixels, so a macro's OnPaint runs in Render, outside them. Code that replaces Image drops
 * raster_ first, because that canvas was built on the old pixels.
 */
#include "app/console/ui/ZorPictures.h"

#include <QMetaObject>
#include <QPainter>
#include <algorithm>

#include "app/console/ui/ZorMacroScope.h"
#include "app/console/ui/ZorWidgetState.h"
#include "base/Exceptions.h"
#include "base/SameText.h"
#include "base/WholeFile.h"
#include "platform/Cp1252.h"
#include "platform/PictureFiles.h"
#include "platform/QtUiServices.h"
#include "platform/RasterCanvas.h"

TZorSurface::TZorSurface() = default;
TZorSurface::~TZorSurface() = default;

DeviceCanvas& TZorSurface::Device()
{
    if (Freed) ZorThrow(TZorErrorCode::ObjectFreed);
    // With a side of 0 there is no image to draw on, so drawing lands on a 1 x 1 scratch image
    // that is not shown, and callers need no check for an empty picture.
    if (Image.isNull()) {
        if (!scratchCanvas_) {
            scratch_ = QImage(1, 1, QImage::Format_RGB32);
            scratchCanvas_ = std::make_unique<RasterCanvas>(scratch_);
        }
        return *scratchCanvas_;
    }
    if (!raster_) raster_ = std::make_unique<RasterCanvas>(Image);
    return *raster_;
}

void TZorSurface::Resize(int width, int height, QRgb fill)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width && height == Height) return;
    Width = width;
    Height = height;
    raster_.reset();
    if (width == 0 || height == 0) {
        Image = QImage();
        return;
    }
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(fill);
    // The temporary painter ends with this statement, before next becomes Image. Going from 4 x 4
    // to 6 x 2 keeps the top two rows of the old pixels and leaves the two new columns on the
    // right in fill.
    if (!Image.isNull()) QPainter(&next).drawImage(0, 0, Image);
    Image = next;
}

void TZorSurface::SetImage(const QImage& image)
{
    raster_.reset();
    Image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    Width = Image.width();
    Height = Image.height();
    Changed();
}

void TZorSurface::Changed()
{
    if (Display) Display->update();
}

TZorQtCanvas::TZorQtCanvas(const TZorRegistry& registry, TZorPtr<TZorSurface> surface)
    : TZorCanvasObj(registry.FindClass("TCanvas"), registry), surface_(std::move(surface))
{
}

DeviceCanvas& TZorQtCanvas::Device() { return surface_->Device(); }

int64_t TZorQtCanvas::Pixel(int x, int y)
{
    const QImage& image = surface_->Image;
    if (surface_->Freed) ZorThrow(TZorErrorCode::ObjectFreed);
    // A null image has width 0, so every coordinate of an empty bitmap gives -1 too.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return -1;
    return ZorColorValue(ArgbToColor(image.pixel(x, y)));
}

TZorQtBitmap::TZorQtBitmap(const TZorClass* cls, const TZorRegistry& registry)
    : TZorBitmapObj(cls), surface_(new TZorSurface)
{
    Canvas = TZorPtr<TZorCanvasObj>(new TZorQtCanvas(registry, surface_));
}

void TZorQtBitmap::SetSize(int width, int height)
{
    surface_->Resize(width, height, qRgb(255, 255, 255));
    surface_->Changed();
}

TPixelImage TZorQtBitmap::Picture() const
{
    return surface_->Image.isNull() ? TPixelImage() : FromQImage(surface_->Image);
}

void TZorQtBitmap::SetPicture(const TPixelImage& picture)
{
    surface_->SetImage(picture.IsEmpty() ? QImage() : ToQImage(picture));
}

void TZorQtBitmap::SaveToFile(const std::string& fileName)
{
    // A bitmap is a BMP file, unless its name asks for PNG.
    const bool png = fileName.size() >= 4 && SameText(fileName.substr(fileName.size() - 4), ".png");
    SaveWholeFile(fileName, EncodePicture(Picture(), png ? "png" : "bmp"));
}

void TZorQtBitmap::LoadFromFile(const std::string& fileName)
{
    // The file is read into a local picture, so a failed load throws with the bitmap still as it
    // was.
    TPixelImage picture;
    if (!LoadPictureFile(fileName, picture)) throw EInOutError("Cannot open picture file \"" + fileName + "\"");
    SetPicture(picture);
}

std::string TZorQtBitmap::Encoded() const { return EncodePicture(Picture(), "bmp"); }

void TZorQtBitmap::Decode(const std::string& bytes)
{
    TPixelImage picture;
    if (!DecodePicture(bytes, picture)) throw EInOutError("The stream holds no picture");
    SetPicture(picture);
}

void TZorQtBitmap::Destroy()
{
    // Clearing the image first also repaints the widget that showed it. The canvas shares this
    // surface, so once Freed is set a macro still holding the canvas gets the ObjectFreed error.
    surface_->SetImage(QImage());
    surface_->Freed = true;
}

TZorImageWidget::TZorImageWidget(const TZorRegistry& registry, QWidget* parent)
    : QWidget(parent),
      bitmap_(new TZorQtBitmap(registry.FindClass("TBitmap"), registry)),
      picture_(new TZorPictureObj(registry.FindClass("TPicture")))
{
    picture_->Bitmap = TZorPtr<TZorBitmapObj>(bitmap_.get());
    bitmap_->Surface().Display = this;
}

TZorPtr<TZorObject> TZorImageWidget::Canvas()
{
    // The size is taken only while the bitmap is empty; later resizes of the control leave the
    // bitmap's size alone.
    if (bitmap_->Width() == 0 || bitmap_->Height() == 0) bitmap_->SetSize(width(), height());
    return bitmap_->Canvas;
}

void TZorImageWidget::paintEvent(QPaintEvent*)
{
    const QImage& image = bitmap_->Surface().Image;
    if (!image.isNull()) QPainter(this).drawImage(0, 0, image);
}

TZorPaintBoxWidget::TZorPaintBoxWidget(const TZorRegistry& registry, QWidget* parent)
    : QWidget(parent), surface_(new TZorSurface), canvas_(new TZorQtCanvas(registry, surface_))
{
    surface_->Display = this;
}

void TZorPaintBoxWidget::Render()
{
    // OnPaint may let events run that lead back here; the flag keeps the handler from being
    // entered again while it is drawing.
    if (rendering_) return;
    rendering_ = true;
    const QColor background = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : palette().color(QPalette::Window);
    // Resize returns early for an equal size and otherwise keeps old pixels. Going through 0 x 0
    // drops them, so the whole area starts in the background colour.
    surface_->Resize(0, 0, 0);
    surface_->Resize(width(), height(), background.rgb());
    if (TZorWidgetState* s = TZorWidgetState::Of(this); s && s->Scope) s->Scope->Fire(this, TZorEvent::OnPaint);
    rendering_ = false;
    update();
}

void TZorPaintBoxWidget::QueueRender()
{
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before Render, so a resize made by OnPaint can queue another pass. Until
            // then, several resize and show events share one queued call, which Qt drops if the
            // widget is destroyed first.
            queued_ = false;
            Render();
        },
        Qt::QueuedConnection);
}

void TZorPaintBoxWidget::paintEvent(QPaintEvent*)
{
    if (!surface_->Image.isNull()) QPainter(this).drawImage(0, 0, surface_->Image);
}

void TZorPaintBoxWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QueueRender();
}

void TZorPaintBoxWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QueueRender();
}

TZorPanelWidget::TZorPanelWidget(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TZorPanelWidget::paintEvent(QPaintEvent* event)
{
    // The frame is drawn first; the caption is then centred in the area inside it.
    QFrame::paintEvent(event);
    const TZorWidgetState* s = TZorWidgetState::Of(this);
    if (!s || s->Caption.empty()) return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, FromCp1252(s->Caption));
}
