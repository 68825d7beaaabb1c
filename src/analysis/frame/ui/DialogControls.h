#pragma once
// The controls of the analysis dialogs, made in one line each: labels,
// number edits, spin edits, drop-down lists, check boxes and the button
// panel with its Help button (disabled: the program has no help viewer).
#include <QRect>
#include <initializer_list>

#include "app/controls/NumEditLogic.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QWidget;
class TComboList;
class TNumberEdit;
struct TScaleEdit;

QLabel* AddLabel(QWidget* parent, const char* name, const char* text, int x, int y);

// Two columns of labelled controls in rows 23 apart from y 10: a label and
// its control of 21 pixels' height on each side.
struct TDialogColumns {
    int LeftLabel = 5, LeftControl = 125, LeftWidth = 95;
    int RightLabel = 230, RightControl = 305, RightWidth = 130;

    static int RowY(int row) { return 10 + 23 * row; }
    QRect Left(int row) const { return {LeftControl, RowY(row), LeftWidth, 21}; }
    QRect Right(int row) const { return {RightControl, RowY(row), RightWidth, 21}; }
    // The label of row `row`, in line with its control's text.
    QLabel* LabelLeft(QWidget* parent, const char* name, const char* text, int row) const
    {
        return AddLabel(parent, name, text, LeftLabel, RowY(row) + 3);
    }
    QLabel* LabelRight(QWidget* parent, const char* name, const char* text, int row) const
    {
        return AddLabel(parent, name, text, RightLabel, RowY(row) + 3);
    }
};
// A real number edit with its display format and unit.
TNumberEdit* AddNumberEdit(QWidget* parent, const char* name, QRect geometry, const char* mask, TUnitType unit,
                           const char* hint);
QSpinBox* AddSpinEdit(QWidget* parent, const char* name, QRect geometry, int min, int max, int step,
                      const char* hint);
QComboBox* AddComboList(QWidget* parent, const char* name, QRect geometry, std::initializer_list<const char*> items,
                        const char* hint);
QCheckBox* AddCheckBox(QWidget* parent, const char* name, const char* caption, QRect geometry,
                       const char* hint = "");
// The panel of the buttons at the bottom of a dialog client area.
QWidget* AddButtonPanel(QWidget* parent, const char* name, QRect geometry, const char* hint = "");
QAbstractButton* AddHelpButton(QWidget* panel, QRect geometry, const char* hint);

// A field or wavelength list of a dialog logic: its entries and its choice.
void ShowComboList(QComboBox* combo, const TComboList& list);

// The scale edit's value in the display format of its unit, and the unit
// in force in the unit list (when there is one).
void ShowScaleEdit(TNumberEdit* edit, QComboBox* units, const TScaleEdit& scale);

// The value of a number edit; a text the user typed is read first.
double ReadNumber(TNumberEdit* edit);
