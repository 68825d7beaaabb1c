#pragma once
// The keys and texts of a drive, drawn from the seeded stream: editing and
// moving keys, function keys and letters with modifiers (the program's
// shortcuts), the clipboard keys, and numbers a user types into cells,
// large and odd ones among them.
#include <QPointer>
#include <QString>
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

class QWindow;

// A key click as QTest sends it (the modifiers pressed first and released
// last, events run after each), but it stops once the window has gone:
// QTest holds the window as a plain pointer throughout, and a key that
// closes it sent the rest to a freed window.
void ClickKey(const QPointer<QWindow>& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void ClickKey(const QPointer<QWindow>& window, char typed);
