#pragma once
// What the fields editor does, without the widgets: on a working copy of a
// design it sets the field type (field angle or object height), the object
// distance and the table of fields (X and Y values, weights, use flags and
// colours), adds, deletes and generates fields and colours them; OK hands
// the copy back.
#include <array>
#include <functional>
#include <string>

#include "app/editors/EditorLists.h"

// The columns, in their order.
enum TFieldColumn : int {
    fldDummy = ListDummyColumn,
    fldID = ListIDColumn,
    fldNr = ListNrColumn,
    fldActive = ListUseColumn,
    fldXField,
    fldYField,
    fldWeight,
    fldColor,
    FieldColumnCount
};

// The field types by list position (= FieldType).
extern const std::array<const char*, 3> FieldTypeTexts;

// What the dialog shows for a field type: the X and Y captions and whether
// the object location can be entered.
struct TFieldTypeView {
    const char* XCaption;
    const char* YCaption;
    bool ZoEnabled;
};
TFieldTypeView FieldTypeView(int fieldType);

// The settings of an automatic generation (the auto dialog's controls).
struct TFieldsAutoSettings {
    int Number = 0;
    bool ClearFirst = true;
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    int ColourMode = 0;  // 0 user colours, 1 rainbow
};

// The auto dialog's values when it opens for a field type: angles end at
// 0.45 in Y, heights start from 0.
TFieldsAutoSettings FieldsAutoPreset(int fieldType, int number);

// The key the object location takes: digits, backspace, "-" and ".", and
// "," as "."; 0 for any other key.
char FilterZoKey(char key);

class TFieldsEditor : public TListEditor {
public:
    explicit TFieldsEditor(TGridView& view) : TListEditor(view) {}

    // The auto dialog; true on OK.
    std::function<bool(int fieldType, TFieldsAutoSettings& settings)> ExecuteFieldsAutoDlg;

    int FieldType = 0;   // the type list's position
    std::string ZoText;  // the object location's text

    void InitColumns();
    // The working copy of Design and the controls from it.
    void Start(const TDsgDataObj& design);
    // "Fields of " and the title.
    std::string LevelCaption() const;

    // A type chosen in the list. Image heights are not supported: the list
    // goes back to field angles with a message.
    void FieldTypeChange(int position);

    void FillGrid() override;
    void StoreGrid() override;

    void Add();
    void Delete();
    void AutoGenerate();

    // OK: type, object distance and rows into the working copy, the analysed
    // field direction from the field values, and the solves, indices, focal
    // lengths and aperture worked out again.
    void ControlsToSettings();

    std::optional<TGridStyle> CellStyle(int record, const TxpGridStyles& styles) const
    {
        return InactiveStyle(record, styles);
    }

protected:
    void ListInterpolateColors(TColor from, TColor to) override { Working.Fields.InterpolateColors(from, to); }
    void ListRainbowColors() override { Working.Fields.SetRainbowColors(); }
    void ListUserColors() override { Working.Fields.SetUserColors(); }

private:
    TSurfDataObj* ObjectSurface() const;
    std::string shownZo_;  // the object location as the dialog opened with it
};
