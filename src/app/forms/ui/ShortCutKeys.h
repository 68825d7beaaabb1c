#pragma once
// Shortcuts of the forms framework ("Ctrl+Del", "Shift+Ins", "Alt+F3", the
// values of app/ShortCut.h) as Qt key sequences.
#include <QKeySequence>
#include <string_view>

#include "app/ShortCut.h"

// The key sequence of a shortcut; empty for 0 or a key Qt has no key for.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);

// The key sequence of a shortcut text; empty when the text is no shortcut.
QKeySequence TextToKeySequence(std::string_view text);
