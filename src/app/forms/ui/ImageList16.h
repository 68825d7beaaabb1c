#pragma once
// The picture list of menus and toolbars as Qt icons (see app/PictureList.h).
#include <QIcon>
#include <QImage>

// The icon of a picture number; a null icon for a number without picture
// (and for a theme icon that is not installed).
QIcon ProgramPicture(int index);

// The 16 x 16 picture, transparent where it has no colour.
QImage ProgramPictureImage(int index);
