#pragma once
// The program's own pictures: the splash picture and the logo (About box,
// window and tray icons).
#include <QPixmap>

inline constexpr int SplashPictureWidth = 280;
inline constexpr int SplashPictureHeight = 180;

QPixmap SplashPicture();
QPixmap ProgramLogo(int size = 32);
