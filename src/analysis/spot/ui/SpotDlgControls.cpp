/*
 * Creates the button and the name label for the ray pattern that the spot dialogs share, and
 * updates that label.
 */
#include "analysis/spot/ui/SpotDlgControls.h"

#include <QLabel>
#include <QPushButton>
#include <string>

#include "analysis/frame/ui/DialogControls.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

QLabel* AddRayPatternButton(QWidget* parent, QPoint buttonAt, QPoint labelAt, std::function<void()> click)
{
    auto* button = new QPushButton("Ray Pattern", parent);
    button->setObjectName("BtRayDistr");
    button->setGeometry(QRect(buttonAt, QSize(95, 25)));
    // Inside a QDialog a push button is auto-default, so Enter could otherwise open the pattern
    // dialog.
    button->setAutoDefault(false);
    SetHint(button, "Ray pattern settings");
    // click is copied into the connection, which ends when parent or the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, parent, [click] { VironApplication::Run(click); });
    QLabel* label = AddLabel(parent, "LbRayDistr", "", labelAt.x(), labelAt.y());
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(blue);
    return label;
}

void ShowRayPatternName(QLabel* label, const std::string& name)
{
    label->setText(FromCp1252(name));
    // A label outside a layout keeps its old size, which could cut off a longer name.
    label->adjustSize();
}
