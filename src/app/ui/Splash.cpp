/*
 * Builds a fixed-size, frameless white window that stays on top and holds the splash picture. Its
 * skin, a child freed along with the window, is handed out by Skin() so that the start sequence
 * can fade the window out.
 */
#include "app/ui/Splash.h"

#include <QLabel>

#include "app/forms/ui/WidgetHelpers.h"
#include "app/forms/ui/ProgramPictures.h"
#include "platform/Cp1252.h"
#include "platform/TransparentSkin.h"

namespace {
constexpr int SplashWidth = 280;
constexpr int SplashHeight = 155;
}  // namespace

TFrmSplash::TFrmSplash(QWidget* parent) : QWidget(parent)
{
    setObjectName("FrmSplash");
    setWindowTitle(FromCp1252(" Loading..."));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(SplashWidth, SplashHeight);
    // The white palette colour is painted only because the background is filled automatically.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* image = new QLabel(this);
    image->setObjectName("ImgSplash");
    image->setGeometry(0, 0, SplashWidth, SplashPictureHeight);
    image->setPixmap(SplashPicture());
    skin_ = new TTransparentSkin(this);
    skin_->setObjectName("Skin");
    skin_->Transparency = 0;
    skin_->FadeTime = 15;
}

void TFrmSplash::showEvent(QShowEvent* event)
{
    // Centred before the base class handles the event.
    CenterOnScreen(this);
    QWidget::showEvent(event);
}
