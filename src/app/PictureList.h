#pragma once
// The 16 x 16 pictures of menus and toolbars. Menu and toolbar tables name
// a picture by its number; ONE table gives each number its picture: an icon
// of the desktop icon theme (Tango, public domain, Debian package
// tango-icon-theme), or, where the theme has nothing that fits an optics
// command, one of the program's own drawings (app/OwnPictures.h).
#include <string>

#include "app/OwnPictures.h"

// Picture numbers in use. 112 is the check mark of checked items under the
// gradient menus, 12 the one of the base form's menus.
enum TPictureIndex : int {
    piNone = -1,
    piNew = 0,
    piOpen = 1,
    piSave = 2,
    piSaveAs = 3,
    piAppend = 4,
    piImport = 5,
    piExport = 6,
    piExportAll = 7,
    piExit = 9,
    piRestore = 10,
    piDsgCatalog = 11,
    piBaseCheckMark = 12,
    piPrint = 13,
    piCopy = 14,
    piPaste = 15,
    piEmail = 16,
    piSaveText = 17,
    piNewWindow = 18,
    piLock = 19,
    piReadOnly = 20,
    piAbout = 21,
    piCalculator = 22,
    piSurfaces = 30,
    piLayout2D = 31,
    piSpotDiagram = 32,
    piRayFan = 33,
    piWavefrontMap = 34,
    piCheckMark = 112,
    piShowSettings = 493,
};

struct TPictureDef {
    int Index;
    const char* IconName;  // of the icon theme; nullptr for an own drawing
    TOwnPicture Own = TOwnPicture::None;
};

// The picture of a number; nullptr when the number has none.
const TPictureDef* FindPicture(int index);

// Every picture, in the order of their numbers.
const TPictureDef* PictureTableBegin();
const TPictureDef* PictureTableEnd();
