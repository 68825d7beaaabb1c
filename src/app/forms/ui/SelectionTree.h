#pragma once
// The look of a selection tree (telescope types, mirror tests) from its
// logic: every button enabled and highlighted as the logic says, and the
// line panels leading to it in the same colour, those of the highlighted
// path in front of the others and the buttons in front of all lines.
#include <QAbstractButton>
#include <array>
#include <map>

#include "app/forms/ui/WidgetHelpers.h"

template <class Button, class Selection, size_t N>
void ShowTreeState(const std::map<Button, QAbstractButton*>& buttons,
                   const std::map<Button, std::array<QWidget*, N>>& lines, const Selection& selection)
{
    for (const auto& [b, parts] : lines) {
        const bool on = selection.Highlighted(b);
        for (QWidget* part : parts) {
            if (!part) continue;
            PaintTreeHighlight(part, on);
            if (on) part->raise();
        }
    }
    for (const auto& [b, button] : buttons) {
        button->setEnabled(selection.Enabled(b));
        PaintTreeHighlight(button, selection.Highlighted(b));
        button->raise();
    }
}
