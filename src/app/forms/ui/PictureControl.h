#pragma once
// A control that shows a window's picture. The shared picture pop-up menu of
// the main window acts on the first one of the active window.
#include <QImage>

class QWidget;

class TPictureControl {
public:
    virtual ~TPictureControl() = default;
    virtual QImage Picture() const = 0;
    // Paste from the clipboard: the control shows Picture from now on.
    virtual void SetPicture(const QImage& picture) = 0;
};

// The first picture control of Window in component order, or nullptr.
TPictureControl* FirstPictureControl(QWidget* window);
