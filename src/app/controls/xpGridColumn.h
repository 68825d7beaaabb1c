#pragma once
// One column of a grid view: how its cells look and are edited, and the
// events an editor hangs on it. The editors describe their columns as
// tables of these.
#include <functional>
#include <string>
#include <vector>

#include "app/controls/xpGridValue.h"
#include "base/Color.h"

enum class TGridCellKind {
    Text,        // an edit of the text
    CheckBox,    // a boolean as a check box
    Color,       // a colour (integer) chosen from a colour list
    Memo,        // a text edited in a pop-up of several lines
    ButtonText,  // a text with one or more ellipsis buttons at its right
    DropDown,    // a text chosen from (or typed beside) a list
};

enum class TGridAlignment { Left, Right, Center };

struct TGridColumn {
    std::string Name;     // component name ("srfRadius")
    std::string Caption;  // header text; may change while the grid runs
    int Width = 64;       // pixels
    bool Visible = true;
    bool HiddenForChooser = false;  // never offered by the column chooser
    TGridValueType ValueType = TGridValueType::String;
    TGridCellKind Kind = TGridCellKind::Text;
    TGridAlignment Alignment = TGridAlignment::Left;
    bool Editable = true;    // false: the value cannot be changed in place
    bool Focusable = true;   // false: the cell cannot take the focus
    bool ReadOnlyText = false;  // the text cannot be typed, its buttons still work
    bool UpperCase = false;  // typed letters become capitals
    bool ImmediatePost = false;  // a changed value is stored at once, not when the cell is left
    int Tag = 0;
    std::string ContentStyle;  // a named style of the shared style source ("RowBold")

    int Buttons = 1;                      // ButtonText: number of ellipsis buttons
    std::vector<std::string> Items;       // DropDown: the list
    int DropDownRows = 8;                 // DropDown: entries shown at a time
    bool DropDownEditable = true;         // DropDown: text may be typed
    int MemoWidth = 300, MemoHeight = 150;  // Memo: size of the pop-up
    TColor DefaultColor = clBlack;        // Color: the colour of an empty cell
    std::string NoColorText = "Color not selected";  // Color: text of the empty entry

    // Events. Validate changes the entered value before it is stored;
    // ValueChanged runs after a changed value is stored; ButtonClick gets
    // the record and the index of the pressed button.
    std::function<void(int record, TGridValue& value)> OnValidate;
    std::function<void(int record)> OnValueChanged;
    std::function<void(int record, int button)> OnButtonClick;

    // Filter state (set through the view).
    bool FilterButton = false;
};

// A column as the editors' column tables give it.
inline TGridColumn GridColumn(const char* name, const char* caption, int width, bool visible, TGridValueType type,
                              TGridCellKind kind = TGridCellKind::Text)
{
    TGridColumn c;
    c.Name = name;
    c.Caption = caption;
    c.Width = width;
    c.Visible = visible;
    c.ValueType = type;
    c.Kind = kind;
    return c;
}
