#pragma once
// The picture control of the analysis windows: it shows the window's
// picture at its size, passes pointer moves (in picture pixels) and
// double-clicks on, starts a drag of the picture once the left button has
// moved the drag distance (so a double-click still reaches Settings) and
// opens the shared picture pop-up menu. The picture is drawn at the
// screen's device pixel ratio, so that it is as sharp as the screen; files,
// the clipboard and the printer get it at its own size.
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/forms/ui/PictureControl.h"

class TPlotImage : public QWidget, public TPictureControl {
    Q_OBJECT
public:
    explicit TPlotImage(QWidget* parent);

    // The picture, drawn on in place; Resize gives it a new, white bitmap
    // of Width x Height picture pixels at the screen's device pixel ratio.
    QImage& Image() { return image_; }
    void Resize(int width, int height);
    // Whole device pixels per picture pixel on the control's screen.
    int ScreenPixelRatio() const;
    // Shows each picture pixel as Zoom x Zoom screen pixels (a small
    // picture made larger); pointer moves still come in picture pixels.
    void SetZoom(int zoom);

    // The picture at its size in picture pixels.
    QImage Picture() const override;
    // A picture pasted while a canvas draws on Image() (the drawing's events
    // let the paste in) shows once the drawing has ended: the canvas would
    // go on drawing beyond the smaller picture.
    void SetPicture(const QImage& picture) override;

    // Held while a canvas draws on Image().
    class TDrawing {
    public:
        explicit TDrawing(TPlotImage& image);
        ~TDrawing();
        TDrawing(const TDrawing&) = delete;
        TDrawing& operator=(const TDrawing&) = delete;

    private:
        TPlotImage& image_;
    };

    std::function<void(int x, int y)> OnMouseMove;
    std::function<void()> OnDoubleClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowPicture(const QImage& picture);

    QImage image_;
    int drawings_ = 0;
    std::optional<QImage> pasted_;
    QPoint pressPos_;
    bool pressed_ = false;
    int zoom_ = 1;
};
