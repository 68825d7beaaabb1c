#pragma once
// Makes the window that owns it see-through by a percentage, and fades it
// out. Setting the properties only stores them; construction makes the
// owner fully opaque at once.
#include <QObject>
#include <cstdint>

class QWidget;

class TTransparentSkin : public QObject {
    Q_OBJECT
public:
    explicit TTransparentSkin(QWidget* owner);

    int8_t Transparency = 0;  // percent, 0 to 100; the opacity is 100 minus it
    int8_t FadeTime = 5;      // milliseconds of pause per fade step

    // From the current Transparency up to 100 inclusive: store, apply, pause.
    // The last step leaves the owner fully transparent.
    void FadeOut();

    // Opacity in percent, as the window system's alpha of P x 255 / 100.
    void ApplyOpacity(int percent);

private:
    QWidget* owner_;
};
