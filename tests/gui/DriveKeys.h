#pragma once
// The keys and texts of a drive, drawn from the seeded stream: editing and
// moving keys, function keys and letters with modifiers (the program's
// shortcuts), the clipboard keys, and numbers a user types into cells,
// large and odd ones among them.
#include <Qt>
#include <string>

#include "DriveRandom.h"

struct TDriveKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

TDriveKey DrawKey(TDriveRandom& random);
std::string DrawText(TDriveRandom& random);
Qt::KeyboardModifiers DrawModifiers(TDriveRandom& random);
// "Ctrl+Shift+F7"
std::string KeyName(const TDriveKey& key);
