#pragma once
// The controls the animation settings dialogs share: the destination list,
// the name with its Browse button and the picture type (right column), and
// the pause, GIF delay and Animate Back that each dialog places itself;
// shown from and read into the plain controls, with the destination rule.
#include <QPoint>
#include <functional>

#include "analysis/frame/AnimFocusDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

struct TAnimDestinationControls {
    QSpinBox* EdPause = nullptr;
    QSpinBox* EdAnimDelay = nullptr;
    QLabel* LbAnimDelay = nullptr;
    QCheckBox* CbAnimBack = nullptr;
    QComboBox* ComboDest = nullptr;
    QComboBox* ComboType = nullptr;
    QLineEdit* EdName = nullptr;
    QWidget* BtBrowse = nullptr;
    QLabel* LbName = nullptr;
    QLabel* LbType = nullptr;

    void Show(const TAnimFocusControls& c) const;
    void Read(TAnimFocusControls& c) const;
};

// Dest., Name with Browse, and Type 150 pixels wide from At (x 190 .. 340
// in the rows from y = 9 of the dialogs); changed runs on every choice of
// destination or type, browse on the Browse button.
void AddAnimDestination(QWidget* dialog, TAnimDestinationControls& controls, const std::function<void()>& changed,
                        const std::function<void()>& browse, QPoint at = {190, 9});

// Browse: the picture open dialog; on OK its file's base name becomes the name.
bool BrowseAnimName(TAnimFocusControls& c);
