#include "DriveKeys.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QTest>
#include <QWindow>
#include <iterator>
#include <vector>

namespace {

const std::vector<Qt::Key> EditingKeys = {
    Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
    Qt::Key_Home,     Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete,
    Qt::Key_Return,   Qt::Key_Enter,   Qt::Key_Escape, Qt::Key_Space,  Qt::Key_F2,     Qt::Key_Insert,
    Qt::Key_Menu,
};

const std::vector<TDriveKey> ClipboardKeys = {
    {Qt::Key_C, Qt::ControlModifier},     {Qt::Key_V, Qt::ControlModifier},   {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::ShiftModifier},  {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
    {Qt::Key_Z, Qt::ControlModifier},     {Qt::Key_A, Qt::ControlModifier},
};

const std::vector<Qt::KeyboardModifiers> Modifiers = {
    Qt::NoModifier,
    Qt::ControlModifier,
    Qt::ShiftModifier,
    Qt::AltModifier,
    Qt::ControlModifier | Qt::ShiftModifier,
    Qt::ControlModifier | Qt::AltModifier,
    Qt::AltModifier | Qt::ShiftModifier,
};

// Numbers of every kind a cell meets: plain, signed, exponents, ones past
// the range of a double, and words.
const std::vector<std::string> Numbers = {
    "0", "-1", "1", "2.5", "-0.25", "100", "1e308", "-1e308", "1e-308", "1e999", "4e-324", "9999999999",
    "0.000001", "1.5e3", "nan", "inf", "-", ".", "e", "1,5", "12345678901234567890",
};

const char Characters[] = "0123456789012345678901234567890123456789.-+eE .,;/aAzZxX";

// The modifier keys in the order QTest presses them.
const struct {
    Qt::KeyboardModifier Modifier;
    Qt::Key Key;
} ModifierKeys[] = {
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::AltModifier, Qt::Key_Alt},
    {Qt::MetaModifier, Qt::Key_Meta},
};

bool SendKey(const QPointer<QWindow>& window, QEvent::Type type, int key, Qt::KeyboardModifiers held, const QString& text)
{
    if (!window) return false;
    qt_handleKeyEvent(window, type, key, held, text);
    QCoreApplication::processEvents();
    return true;
}

void ClickKey(const QPointer<QWindow>& window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    Qt::KeyboardModifiers held;
    for (const auto& m : ModifierKeys) {
        if (!(modifiers & m.Modifier)) continue;
        if (!SendKey(window, QEvent::KeyPress, m.Key, held, {})) return;
        held |= m.Modifier;
    }
    if (!SendKey(window, QEvent::KeyPress, key, modifiers, text) || !SendKey(window, QEvent::KeyRelease, key, modifiers, text))
        return;
    for (auto m = std::rbegin(ModifierKeys); m != std::rend(ModifierKeys); ++m) {
        if (!(modifiers & m->Modifier)) continue;
        if (!SendKey(window, QEvent::KeyRelease, m->Key, held, {})) return;
        held &= ~m->Modifier;
    }
}

}  // namespace

Qt::KeyboardModifiers DrawModifiers(TDriveRandom& random) { return random.Pick(Modifiers); }

TDriveKey DrawKey(TDriveRandom& random)
{
    switch (random.Weighted({45, 20, 25, 10})) {
        case 0: {
            const Qt::KeyboardModifiers m = random.OneIn(6) ? DrawModifiers(random) : Qt::NoModifier;
            return {random.Pick(EditingKeys), m};
        }
        case 1: return {static_cast<Qt::Key>(Qt::Key_F1 + random.Below(12)), DrawModifiers(random)};
        case 2: {
            const Qt::KeyboardModifiers m = Modifiers[1 + random.Below(static_cast<uint32_t>(Modifiers.size() - 1))];
            return {static_cast<Qt::Key>(Qt::Key_A + random.Below(26)), m};
        }
        default: return random.Pick(ClipboardKeys);
    }
}

std::string DrawText(TDriveRandom& random)
{
    if (random.OneIn(3)) return random.Pick(Numbers);
    std::string text;
    for (int n = random.Between(1, 8); n > 0; --n) text += Characters[random.Below(sizeof(Characters) - 1)];
    return text;
}

std::string KeyName(const TDriveKey& key)
{
    return QKeySequence(QKeyCombination(key.Modifiers, key.Key)).toString(QKeySequence::PortableText).toStdString();
}

void ClickKey(const QPointer<QWindow>& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const char ascii = QTest::keyToAscii(key);
    ClickKey(window, key, modifiers, ascii ? QString(QChar::fromLatin1(ascii)) : QString());
}

void ClickKey(const QPointer<QWindow>& window, char typed)
{
    ClickKey(window, QTest::asciiToKey(typed), Qt::NoModifier, QString(QChar::fromLatin1(typed)));
}
