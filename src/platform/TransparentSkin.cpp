#include "platform/TransparentSkin.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

TTransparentSkin::TTransparentSkin(QWidget* owner) : QObject(owner), owner_(owner) { ApplyOpacity(100); }

void TTransparentSkin::ApplyOpacity(int percent)
{
    // Window systems without per-window alpha ignore this; the fade still
    // takes its steps and pauses.
    const int alpha = percent * 255 / 100;
    owner_->setWindowOpacity(alpha / 255.0);
}

void TTransparentSkin::FadeOut()
{
    for (int t = Transparency; t <= 100; ++t) {
        Transparency = static_cast<int8_t>(t);
        ApplyOpacity(100 - t);
        // Let the window system see the new alpha before the pause.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(FadeTime < 0 ? 0 : FadeTime));
    }
}
