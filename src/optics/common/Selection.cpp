/*
 * Turns the choice of one item or of all into Active flags, and carries that choice into and out
 * of a combo box. Templates do the work for both fields and wavelengths; the public functions pick
 * the list, the entry text and the design. Filling attaches item IDs to the entries and applying
 * reads them back, so both halves depend on "All" being the last entry and carrying 0.
 */
#include "optics/common/Selection.h"

#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"

namespace {

TDsgDataObj& Current()
{
    if (!Globals.CurrentDesign) throw Exception("No current design");
    return *Globals.CurrentDesign;
}

template <class List>
void ClearActive(List& list)
{
    for (int i = 0; i < list.Count(); ++i) list.GetItem(i)->Active = 0;
}

// Activates the first item with that ID when it is Used (or, with
// firstUsed, the first Used item with that ID).
template <class List>
void ActivateID(List& list, int32_t id, bool firstUsed)
{
    for (int i = 0; i < list.Count(); ++i) {
        auto* item = list.GetItem(i);
        // With an unused item 7 before a used item 7, firstUsed false stops at the unused one and
        // activates nothing, while true goes on to the second.
        if (item->ID != id || (firstUsed && !item->Used)) continue;
        if (item->Used) item->Active = 1;
        return;
    }
}

template <class List>
void Select(List& list, int32_t id)
{
    // Old flags go first, so an ID that matches no item leaves nothing active.
    ClearActive(list);
    if (id != SelectAll) return ActivateID(list, id, false);
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Used) list.GetItem(i)->Active = 1;
}

int IndexOfObject(const TSelectionCombo& combo, int32_t object)
{
    for (int i = 0; i < combo.Count(); ++i)
        if (combo.ObjectOf(i) == object) return i;
    // The same -1 means "no entry chosen" to the combo, so the result can go straight to
    // SetItemIndex.
    return -1;
}

template <class List, class TextOf>
void Fill(TSelectionCombo& combo, const List& list, int32_t selectedID, bool addAll, TextOf textOf)
{
    for (int i = 0; i < list.Count(); ++i) {
        const auto& item = *list.GetItem(i);
        // The text gets the list position, not the entry position: if only the first and third
        // fields are used, the entries read "1" and "3".
        if (item.Used) combo.AddEntry(textOf(i, item), item.ID);
    }
    if (addAll) combo.AddEntry("All", 0);
    // Three used items plus "All" make 4 entries, so index 3 is chosen. Without "All" this is the
    // last item, and an empty box gives -1.
    combo.SetItemIndex(selectedID == SelectAll ? combo.Count() - 1 : IndexOfObject(combo, selectedID));
}

template <class List>
void Apply(const TSelectionCombo& combo, List& list, int32_t& selectedID)
{
    ClearActive(list);
    const int chosen = combo.ItemIndex();
    // 0 stands both for "All" and for no chosen entry; chosen is tested again below to tell them
    // apart.
    const int32_t object = chosen >= 0 ? combo.ObjectOf(chosen) : 0;
    if (object != 0) {
        ActivateID(list, object, false);
        selectedID = object;
        return;
    }
    // "All" is the last entry; the entries before it name the items. With
    // no entry chosen (a selection that is gone) every entry's item is
    // taken: the combo box need not end with "All".
    if (chosen >= 0) {
        // With 4 entries this takes 0 to 2 and leaves out "All". An ID may repeat in the list, and
        // since entries come from used items, unused ones with the same ID are passed over.
        for (int i = 0; i < combo.Count() - 1; ++i) ActivateID(list, combo.ObjectOf(i), true);
    } else {
        for (int i = 0; i < combo.Count(); ++i)
            if (combo.ObjectOf(i) != 0) ActivateID(list, combo.ObjectOf(i), true);
    }
    selectedID = SelectAll;
}

std::string FieldText(int index, const TFLDDataObj&)
{
    return std::to_string(index + 1);
}
std::string WavelengthText(int, const TWLDataObj& w)
{
    return w.GetValueNmText();
}

}  // namespace

void SelectFields(int32_t FieldID, TDsgDataObj& Design)
{
    Select(Design.Fields, FieldID);
}
void SelectWavelengths(int32_t WavelengthID, TDsgDataObj& Design)
{
    Select(Design.Wavelengths, WavelengthID);
}

void FillFieldCombo(TSelectionCombo& Combo, const TDsgDataObj& Design, int32_t SelectedID, bool AddAll)
{
    Fill(Combo, Design.Fields, SelectedID, AddAll, FieldText);
}

void FillWavelengthCombo(TSelectionCombo& Combo, const TDsgDataObj& Design, int32_t SelectedID, bool AddAll)
{
    Fill(Combo, Design.Wavelengths, SelectedID, AddAll, WavelengthText);
}

void ApplyFieldCombo(const TSelectionCombo& Combo, TDsgDataObj& Design, int32_t& SelectedID)
{
    Apply(Combo, Design.Fields, SelectedID);
}

void ApplyWavelengthCombo(const TSelectionCombo& Combo, TDsgDataObj& Design, int32_t& SelectedID)
{
    Apply(Combo, Design.Wavelengths, SelectedID);
}

void FillCurrentFieldCombo(TSelectionCombo& Combo, int32_t SelectedID, bool AddAll)
{
    FillFieldCombo(Combo, Current(), SelectedID, AddAll);
}

void FillCurrentWavelengthCombo(TSelectionCombo& Combo, int32_t SelectedID, bool AddAll)
{
    FillWavelengthCombo(Combo, Current(), SelectedID, AddAll);
}

void ApplyCurrentFieldCombo(const TSelectionCombo& Combo, int32_t& SelectedID)
{
    ApplyFieldCombo(Combo, Current(), SelectedID);
}

void ApplyCurrentWavelengthCombo(const TSelectionCombo& Combo, int32_t& SelectedID)
{
    ApplyWavelengthCombo(Combo, Current(), SelectedID);
}

void FillSurfaceFlatCombo(TSelectionCombo& Combo, const TDsgDataObj& Design)
{
    // This filler empties the box first, whereas the field and wavelength fillers append to what
    // is there.
    Combo.Clear();
    // The entries carry no ID, so the position has to identify the surface: entry 0 is surface 1.
    for (int i = 1; i < Design.Surfaces.Count(); ++i) Combo.AddEntry(std::to_string(i), 0);
}
