#pragma once
// Controls the tool dialogs share beside those of the analysis dialogs: a
// button that runs a command (what the command raises is shown in the error
// box, the dialog stays open), a radio button and the blue value label.
#include <QRect>
#include <functional>

class QAbstractButton;
class QLabel;
class QRadioButton;
class QWidget;

QAbstractButton* AddCommandButton(QWidget* parent, const char* name, const char* caption, QRect geometry,
                                  const char* hint, std::function<void()> click);
QRadioButton* AddRadioButton(QWidget* parent, const char* name, const char* caption, QRect geometry,
                             const char* hint = "");
void MakeValueLabel(QLabel* label);
