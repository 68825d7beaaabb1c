#pragma once
// What the spot dialogs share of their controls: the lists of scale units
// and reference markers, and the Ray Pattern button with the blue label of
// the pattern's name.
#include <QRect>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/spot/ui/RayDistrDlg.h"
#include <functional>
#include <initializer_list>
#include <string>

class QComboBox;
class QLabel;
class QWidget;
class TNumberEdit;

inline constexpr std::initializer_list<const char*> ScaleUnitItems{"Microns     [mc]", "Millimeters [mm]",
                                                                   "Airy Disks  [AD]"};
inline constexpr std::initializer_list<const char*> ScaleAsItems{"None",     "Cross",    "Circle",    "Square",
                                                                 "Hor. Bar", "Ver. Bar", "Airy Disk", "User Limit"};

// The button (95 x 25 at its place) runs click; the label at labelAt.
QLabel* AddRayPatternButton(QWidget* parent, QPoint buttonAt, QPoint labelAt, std::function<void()> click);
// The pattern's name shown in the label.
void ShowRayPatternName(QLabel* label, const std::string& name);

// The unit list changed: the scale edit's value converted into the new unit.
template <class Logic>
void ChangeScaleUnit(Logic& logic, TNumberEdit* edScale, QComboBox* units, int unit)
{
    logic.EdScale.Value = ReadNumber(edScale);
    logic.UnitsChanged(unit);
    ShowScaleEdit(edScale, units, logic.EdScale);
}

// The Ray Pattern button: the ray distribution dialog, and on OK its pattern's name.
template <class Logic>
void RunRayPatternButton(Logic& logic, QLabel* label)
{
    if (!ExecuteRayDistrDlg()) return;
    logic.RayPatternChanged();
    ShowRayPatternName(label, logic.LbRayDistr);
}
