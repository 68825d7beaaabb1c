#include "app/forms/ui/ShortCutKeys.h"

namespace {

// The Qt key of each named key, in the order of KeyNames.
constexpr Qt::Key NamedKeys[std::size(KeyNames)] = {
    Qt::Key_Backspace, Qt::Key_Tab,    Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,
    Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_End,  Qt::Key_Home,   Qt::Key_Left,
    Qt::Key_Up,        Qt::Key_Right,  Qt::Key_Down,   Qt::Key_Insert, Qt::Key_Delete,
};

// 0 for a key without a Qt key.
int QtKey(TShortCut key)
{
    // Qt's keys of the digits and letters are their characters, as ours.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
    if (key >= KeyF1 && key < KeyF1 + 24) return Qt::Key_F1 + (key - KeyF1);
    for (std::size_t i = 0; i < std::size(KeyNames); ++i)
        if (KeyNames[i].Key == key) return NamedKeys[i];
    return 0;
}

}  // namespace

QKeySequence ShortCutToKeySequence(TShortCut shortCut)
{
    const int key = QtKey(ShortCutKey(shortCut));
    if (!key) return {};
    Qt::KeyboardModifiers modifiers;
    if (shortCut & scShift) modifiers |= Qt::ShiftModifier;
    if (shortCut & scCtrl) modifiers |= Qt::ControlModifier;
    if (shortCut & scAlt) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

QKeySequence TextToKeySequence(std::string_view text) { return ShortCutToKeySequence(TextToShortCut(text)); }
