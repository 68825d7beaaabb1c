/*
 * Makes the widgets of the analysis dialogs at fixed pixel positions and moves list and number
 * values into and out of them. Each Add function gives its widget an object name and a parent,
 * which owns it, so callers keep plain pointers and delete nothing. Captions, list entries and
 * labels pass through FromCp1252 on their way to Qt. The Show functions fill a widget from a
 * dialog logic's value, and ReadNumber takes a number back.
 */
#include "analysis/frame/ui/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "analysis/frame/SettingsDialog.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"

QLabel* AddLabel(QWidget* parent, const char* name, const char* text, int x, int y)
{
    auto* label = new QLabel(FromCp1252(text), parent);
    label->setObjectName(name);
    label->move(x, y);
    // No layout sizes the label, so it takes the size of its text here; a later change of text
    // needs another adjustSize.
    label->adjustSize();
    return label;
}

TNumberEdit* AddNumberEdit(QWidget* parent, const char* name, QRect geometry, const char* mask, TUnitType unit,
                           const char* hint)
{
    auto* edit = new TNumberEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->SetValueType(vtReal);
    edit->SetUnitType(unit);
    edit->SetDisplayFormat(mask);
    SetHint(edit, hint);
    return edit;
}

QSpinBox* AddSpinEdit(QWidget* parent, const char* name, QRect geometry, int min, int max, int step, const char* hint)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setGeometry(geometry);
    spin->setRange(min, max);
    spin->setSingleStep(step);
    SetHint(spin, hint);
    return spin;
}

QComboBox* AddComboList(QWidget* parent, const char* name, QRect geometry, std::initializer_list<const char*> items,
                        const char* hint)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setGeometry(geometry);
    for (const char* item : items) combo->addItem(FromCp1252(item));
    SetHint(combo, hint);
    return combo;
}

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const char* caption, QRect geometry, const char* hint)
{
    auto* box = new QCheckBox(FromCp1252(caption), parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    SetHint(box, hint);
    return box;
}

QWidget* AddButtonPanel(QWidget* parent, const char* name, QRect geometry, const char* hint)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    SetHint(panel, hint);
    return panel;
}

QAbstractButton* AddHelpButton(QWidget* panel, QRect geometry, const char* hint)
{
    auto* help = new QPushButton("&Help", panel);
    help->setObjectName("BtHelp");
    help->setGeometry(geometry);
    help->setAutoDefault(false);
    help->setEnabled(false);
    SetHint(help, hint);
    return help;
}

// With the mask 0.00 a value of 1.23456 shows as 1.23: untouched, it comes back as 1.23456, while
// parsing the text would cut it to 1.23.
double ReadNumber(TNumberEdit* edit)
{
    // A value the user did not type keeps all its digits (the edit shows a few).
    if (edit->isModified()) edit->ParseText();
    return static_cast<double>(edit->Value());
}

void ShowComboList(QComboBox* combo, const TComboList& list)
{
    combo->clear();
    // The id is not put into the combo box; an entry is known by its position alone, so the order
    // must stay that of list.Entries.
    for (const auto& [text, id] : list.Entries) combo->addItem(FromCp1252(text));
    combo->setCurrentIndex(list.Index);
}

void ShowScaleEdit(TNumberEdit* edit, QComboBox* units, const TScaleEdit& scale)
{
    // The mask goes in before the value. An empty mask keeps the format the edit already has.
    if (!scale.Mask.empty()) edit->SetDisplayFormat(scale.Mask);
    edit->SetValue(scale.Value);
    if (units) units->setCurrentIndex(scale.Unit);
}
