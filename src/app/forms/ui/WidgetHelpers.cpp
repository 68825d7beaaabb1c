#include "app/forms/ui/WidgetHelpers.h"

#include <QApplication>
#include <QPalette>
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

void SetEditEnabled(QWidget* edit, bool enabled)
{
    edit->setEnabled(enabled);
    QPalette pal = edit->palette();
    const QPalette& app = QApplication::palette();
    const QColor colour = enabled ? app.color(QPalette::Base) : app.color(QPalette::Button);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, colour);
    edit->setPalette(pal);
}
