#pragma once
// What the solve dialog does, without the widget: it edits the solve of
// one item of one surface of a design on a private copy of the surface
// (items 0 semi-diameter, 1 radius, 2 conic, 3 thickness, 4 glass, 5
// parameter k, 6 tilt k, 7 decenter k) and assigns the copy back on OK.
// The design's solves are applied by the caller.
#include <array>
#include <string>
#include <vector>

#include "core/SurfaceData.h"

class TDsgDataObj;

// "Solve Radius - Surface" and so on, a blank and the surface index.
std::string SolveDlgCaption(int item, int subItem, int surfaceIndex);
// "None" and the item's solve types, in the order of their numbers.
std::vector<std::string> SolveTypeNames(int item);
// The solve of an item of a surface.
TSolveObj& SolveOfItem(TSurfDataObj& surface, int item, int subItem);

// What the dialog shows for the chosen type.
struct TSolvePanels {
    bool FromSurface = false;  // the "From Surface" list
    int Parameters = 0;        // parameter rows shown, from the first
    std::array<std::string, 3> Labels;
    bool Vary = false;                  // the vary boxes of a model glass
    std::string Format = "0.00;-0.00";  // of the parameter edits
};

class TSolveDlgState {
public:
    // SettingsToControls: the copy of the surface and its item's solve type.
    TSolveDlgState(const TDsgDataObj& design, int surfaceIndex, int item, int subItem);

    const int SurfaceIndex, Item, SubItem;
    TSurfDataObj Surface;  // the private copy

    // The controls.
    int SolveType = 0;    // position in SolveTypeNames
    int FromSurface = 0;  // position in the list 0 .. SurfaceIndex - 1
    std::array<double, 3> Parameters{};
    std::array<bool, 3> Vary{};

    // The dialog's first show: the stored type, its controls, then the
    // stored values in them.
    void Show();
    // The type change: a pickup of the object surface is refused ("Pickup for
    // object surface not supported!", the type back to None, the command
    // ends); otherwise the controls of the type with their first values.
    void ChangeType(int type);
    const TSolvePanels& Panels() const { return panels_; }
    // The numbers of the "From Surface" list.
    std::vector<std::string> SurfaceNumbers() const;

    // OK: the type and the values of its controls into the copy, the copy
    // into the design's surface.
    void ControlsToSettings(TDsgDataObj& design);

private:
    const TDsgDataObj& design_;
    uint8_t storedType_;
    TSolvePanels panels_;
};
