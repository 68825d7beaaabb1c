#pragma once
// A 160 x 160 design thumbnail of the optimization window: its picture
// (drawn through a canvas), a pop-up menu, and the cursor read-out with
// its ruler lines and circles drawn in the not-xor pen over the picture.
#include <QImage>
#include <QWidget>
#include <functional>

#include "graphics/DeviceCanvas.h"

class QMenu;

class TThumbnail : public QWidget {
    Q_OBJECT
public:
    TThumbnail(QWidget* parent, const char* name, const char* hint);

    QImage& Picture() { return picture_; }
    QMenu* Menu() const { return menu_; }
    // Draws the picture again (Draw gets a canvas on it).
    void Redraw();
    std::function<void(DeviceCanvas&)> Draw;
    // The mouse at (x, y) of the picture; the handler draws its marks on the canvas.
    std::function<void(DeviceCanvas&, int x, int y)> OnMouseMove;
    std::function<void()> OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage picture_;
    QMenu* menu_;
};
