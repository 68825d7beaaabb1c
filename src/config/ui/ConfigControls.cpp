/*
 * Makes the controls of the configuration window: each is created under its parent, given an
 * object name and a place, and bound to a setting when a key is passed. The object names are more
 * than labels, since the window finds its controls again by them. A colour row chains these makers
 * into a label, a combo and a button, whose names are derived from the combo's.
 */
#include "config/ui/ConfigControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/controls/ui/ColorCombo.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "config/ui/SettingBinder.h"
#include "platform/Cp1252.h"

namespace {

template <class T>
T* Named(T* widget, const char* name, QRect geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

QCheckBox* AddCheck(QWidget* parent, const char* name, const char* caption, QRect geometry, const char* key)
{
    auto* box = Named(new QCheckBox(FromCp1252(caption), parent), name, geometry);
    if (key) BindSetting(box, key);
    return box;
}

QPushButton* AddPushButton(QWidget* parent, const char* name, const char* caption, QRect geometry, const char* hint)
{
    auto* button = Named(new QPushButton(FromCp1252(caption), parent), name, geometry);
    // Qt turns auto-default on for buttons inside a QDialog, and Enter would then press whichever
    // of these has the focus.
    button->setAutoDefault(false);
    if (hint) SetHint(button, hint);
    return button;
}

QGroupBox* AddGroup(QWidget* parent, const char* name, const char* title, QRect geometry)
{
    return Named(new QGroupBox(FromCp1252(title), parent), name, geometry);
}

QSpinBox* AddSpin(QWidget* parent, const char* name, int minimum, int maximum, QRect geometry, const char* key)
{
    auto* spin = Named(new QSpinBox(parent), name, geometry);
    spin->setRange(minimum, maximum);
    if (key) BindSetting(spin, key);
    return spin;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, QRect geometry, const char* key)
{
    auto* edit = Named(new QLineEdit(parent), name, geometry);
    if (key) BindSetting(edit, key);
    return edit;
}

// Drops the first five characters, the length of "Combo", without looking at them: "ComboFLD3"
// gives "BtFLD3".
QByteArray ColorButtonName(const char* comboName) { return QByteArray("Bt") + QByteArray(comboName).mid(5); }

TColorCombo* AddColorRow(QWidget* parent, const char* caption, const char* comboName, const char* key, int x, int y,
                         int labelWidth, int comboWidth)
{
    const QByteArray label = QByteArray("Lb") + QByteArray(comboName).mid(5);
    // The label is 16 high and starts 3 below the row's top, which centres it beside the 22 high
    // combo.
    AddLabel(parent, label.constData(), caption, {x, y + 3, labelWidth, 16});
    auto* combo = Named(new TColorCombo(parent), comboName, {x + labelWidth, y, comboWidth, 22});
    BindSetting(combo, key);
    AddPushButton(parent, ColorButtonName(comboName).constData(), "...", {x + labelWidth + comboWidth + 3, y, 25, 22});
    return combo;
}
