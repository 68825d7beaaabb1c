/*
 * Gives a widget one hint as tool tip and status tip, and centres a window within its screen's
 * available area.
 */
#include "app/ui/WidgetHelpers.h"

#include <QScreen>
#include <QWidget>

#include "platform/Cp1252.h"

void SetHint(QWidget* widget, const char* hint)
{
    widget->setToolTip(FromCp1252(hint));
    widget->setStatusTip(FromCp1252(hint));
}

void CenterOnScreen(QWidget* window)
{
    if (QScreen* s = window->screen()) window->move(s->availableGeometry().center() - window->rect().center());
}
