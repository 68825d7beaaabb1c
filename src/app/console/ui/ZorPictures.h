#pragma once
// The pictures of macros on Qt: the pixels a canvas draws on, TBitmap,
// and the image, paint box and panel controls that show them. Drawing goes
// through the program's raster canvas, files and streams through its
// picture writers and readers.
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <memory>

#include "zor/ZorGraphics.h"

class RasterCanvas;

// Pixels with their canvas; the widget that shows them is updated after
// each drawing. A freed bitmap's pixels are gone, and drawing on them is
// an error.
class TZorSurface : public TZorHeap {
public:
    TZorSurface();
    ~TZorSurface() override;
    QImage Image;  // 32-bit RGB; null while a side is 0
    int Width = 0;
    int Height = 0;
    QPointer<QWidget> Display;
    bool Freed = false;

    // The canvas on Image (on a pixel of its own while Image is null).
    DeviceCanvas& Device();
    // Keeps the top-left part; new pixels get fill.
    void Resize(int width, int height, QRgb fill);
    void SetImage(const QImage& image);
    void Changed();

private:
    std::unique_ptr<RasterCanvas> raster_;
    QImage scratch_;
    std::unique_ptr<RasterCanvas> scratchCanvas_;
};

class TZorQtCanvas : public TZorCanvasObj {
public:
    TZorQtCanvas(const TZorRegistry& registry, TZorPtr<TZorSurface> surface);
    DeviceCanvas& Device() override;
    int64_t Pixel(int x, int y) override;
    void Changed() override { surface_->Changed(); }

private:
    TZorPtr<TZorSurface> surface_;
};

class TZorQtBitmap : public TZorBitmapObj {
public:
    TZorQtBitmap(const TZorClass* cls, const TZorRegistry& registry);
    TZorSurface& Surface() const { return *surface_; }
    int Width() const override { return surface_->Width; }
    int Height() const override { return surface_->Height; }
    void SetSize(int width, int height) override;
    TPixelImage Picture() const override;
    void SetPicture(const TPixelImage& picture) override;
    void SaveToFile(const std::string& fileName) override;
    void LoadFromFile(const std::string& fileName) override;
    std::string Encoded() const override;
    void Decode(const std::string& bytes) override;
    void Destroy() override;

private:
    TZorPtr<TZorSurface> surface_;
};

// TImage: its picture's bitmap at its top-left corner.
class TZorImageWidget : public QWidget {
public:
    TZorImageWidget(const TZorRegistry& registry, QWidget* parent);
    // The bitmap's canvas; an empty picture first takes the control's size.
    TZorPtr<TZorObject> Canvas();
    TZorPtr<TZorObject> Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TZorPtr<TZorQtBitmap> bitmap_;
    TZorPtr<TZorPictureObj> picture_;
};

// TPaintBox: cleared to its parent's colour, then drawn by its OnPaint,
// whenever it is shown, resized or repainted.
class TZorPaintBoxWidget : public QWidget {
public:
    TZorPaintBoxWidget(const TZorRegistry& registry, QWidget* parent);
    TZorPtr<TZorObject> Canvas() const { return canvas_; }
    void Render();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Later, outside the paint and resize events: OnPaint may let events run.
    void QueueRender();

    TZorPtr<TZorSurface> surface_;
    TZorPtr<TZorQtCanvas> canvas_;
    bool rendering_ = false;
    bool queued_ = false;
};

// TPanel: a raised frame with its caption in the middle.
class TZorPanelWidget : public QFrame {
public:
    explicit TZorPanelWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
