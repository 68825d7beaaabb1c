#pragma once
// Controls the tool dialogs share beside those of the analysis dialogs: a
// button that runs a command (what the command raises is shown in the error
// box, the dialog stays open), a radio button, a drop-down list showing a list of the
// dialog's logic, and the blue value label.
#include <QRect>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;
class TComboList;

QAbstractButton* AddCommandButton(QWidget* parent, const char* name, const char* caption, QRect geometry,
                                  const char* hint, std::function<void()> click);
QRadioButton* AddRadioButton(QWidget* parent, const char* name, const char* caption, QRect geometry,
                             const char* hint = "");
void ShowComboList(QComboBox* combo, const TComboList& list);
void MakeValueLabel(QLabel* label);
