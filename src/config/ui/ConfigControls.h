#pragma once
// Small makers of the configuration window's controls: each control gets
// its component name, caption, place and, where it shows a setting, its key.
#include <QByteArray>
#include <QRect>

#include "app/forms/ui/WidgetHelpers.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
class TColorCombo;

QCheckBox* AddCheck(QWidget* parent, const char* name, const char* caption, QRect geometry, const char* key);
QPushButton* AddPushButton(QWidget* parent, const char* name, const char* caption, QRect geometry,
                           const char* hint = nullptr);
QGroupBox* AddGroup(QWidget* parent, const char* name, const char* title, QRect geometry);
QSpinBox* AddSpin(QWidget* parent, const char* name, int minimum, int maximum, QRect geometry, const char* key);
QLineEdit* AddEdit(QWidget* parent, const char* name, QRect geometry, const char* key);

// A label, the colour combo ComboName showing Key, and its "..." button,
// named like the combo with "Bt" in place of "Combo", in one row at (x, y).
TColorCombo* AddColorRow(QWidget* parent, const char* caption, const char* comboName, const char* key, int x,
                         int y, int labelWidth, int comboWidth = 140);

// The name of a combo's "..." button: "Bt" in place of "Combo".
QByteArray ColorButtonName(const char* comboName);
