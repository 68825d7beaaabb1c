#pragma once
// Controls that show a setting name its key; everything else goes through
// the key table's entry of that key. A check box shows a Boolean, a colour
// combo a Colour, a list (its item index) or a spin edit a Byte or Integer,
// an edit a String (a path, in UTF-8). Binding checks that the key exists
// and suits the control, so a form cannot name a key the table lacks.
#include <QList>
#include <QString>

#include "core/Settings.h"

class QWidget;

void BindSetting(QWidget* control, const char* key);
// The key a control shows; empty when it shows none.
QString BoundKey(const QWidget* control);
// The bound controls of a form, in creation order.
QList<QWidget*> BoundControls(const QWidget* form);

// The setting into its control. A list whose items do not reach the value
// selects no item.
void SettingToControl(QWidget* control, const TConfig& cfg);
// The control's value into its setting. A list without a selected item
// leaves the setting as it is, so a value the list does not offer survives.
void ControlToSetting(const QWidget* control, TConfig& cfg);
