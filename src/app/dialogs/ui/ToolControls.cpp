/*
 * Small factories that create a named, placed control owned by its parent widget, so callers need
 * not delete what they get back.
 */
#include "app/dialogs/ui/ToolControls.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

QAbstractButton* AddCommandButton(QWidget* parent, const char* name, const char* caption, QRect geometry,
                                  const char* hint, std::function<void()> click)
{
    auto* button = new QPushButton(FromCp1252(caption), parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // In a dialog a push button is an auto default button unless told otherwise, and Enter could
    // then run the command.
    button->setAutoDefault(false);
    SetHint(button, hint);
    // The parent as context ends the connection with the dialog whose members the command uses.
    QObject::connect(button, &QPushButton::clicked, parent, [click = std::move(click)] { VironApplication::Run(click); });
    return button;
}

QRadioButton* AddRadioButton(QWidget* parent, const char* name, const char* caption, QRect geometry, const char* hint)
{
    auto* button = new QRadioButton(FromCp1252(caption), parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    SetHint(button, hint);
    return button;
}

void MakeValueLabel(QLabel* label)
{
    // A changed copy of the label's own palette, so its other colours are kept.
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(blue);
}
