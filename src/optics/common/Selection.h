#pragma once
// Which fields and wavelengths an analysis works on: the Active flags set
// from a selection (the ID of one item, or SelectAll for every Used item),
// and the fillers and appliers of the selection combo boxes of the analysis
// settings dialogs. Both combo kinds of the dialogs implement
// TSelectionCombo, so each filler and applier exists once (the flat-combo
// variants FillFieldFlatCombo ... are these same operations).
#include <cstdint>
#include <string>

class TDsgDataObj;

// The entries of a selection combo box: a text with an item ID attached
// (0 attaches none; "All" carries none) and the chosen entry.
class TSelectionCombo {
public:
    virtual ~TSelectionCombo() = default;
    virtual void Clear() = 0;
    virtual void AddEntry(const std::string& text, int32_t object) = 0;
    virtual int Count() const = 0;
    virtual int32_t ObjectOf(int index) const = 0;  // 0: none
    virtual int ItemIndex() const = 0;              // -1: no entry chosen
    virtual void SetItemIndex(int index) = 0;
};

// Active on the Used item with that ID only, or on every Used item for SelectAll.
void SelectFields(int32_t FieldID, TDsgDataObj& Design);
void SelectWavelengths(int32_t WavelengthID, TDsgDataObj& Design);

// Appends one entry per Used item (fields: their 1-based list position,
// wavelengths: nanometres) and, with AddAll, "All"; then chooses the last
// entry for SelectAll, else the entry carrying SelectedID (none when no
// entry does).
void FillFieldCombo(TSelectionCombo& Combo, const TDsgDataObj& Design, int32_t SelectedID, bool AddAll);
void FillWavelengthCombo(TSelectionCombo& Combo, const TDsgDataObj& Design, int32_t SelectedID, bool AddAll);

// Sets the Active flags from the chosen entry and returns its selection in
// SelectedID: the item it carries, or for an entry without one ("All")
// every item of the entries before the last, with SelectAll. With no entry
// chosen, every item that an entry carries, with SelectAll.
void ApplyFieldCombo(const TSelectionCombo& Combo, TDsgDataObj& Design, int32_t& SelectedID);
void ApplyWavelengthCombo(const TSelectionCombo& Combo, TDsgDataObj& Design, int32_t& SelectedID);

// The same on Globals.CurrentDesign.
void FillCurrentFieldCombo(TSelectionCombo& Combo, int32_t SelectedID, bool AddAll);
void FillCurrentWavelengthCombo(TSelectionCombo& Combo, int32_t SelectedID, bool AddAll);
void ApplyCurrentFieldCombo(const TSelectionCombo& Combo, int32_t& SelectedID);
void ApplyCurrentWavelengthCombo(const TSelectionCombo& Combo, int32_t& SelectedID);

// The surface numbers 1 .. count - 1 (object surface excluded).
void FillSurfaceFlatCombo(TSelectionCombo& Combo, const TDsgDataObj& Design);
