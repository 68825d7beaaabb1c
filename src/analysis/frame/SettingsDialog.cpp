/*
 * Moves values between a settings dialog's controls, its settings record and the design it edits.
 * ExecuteSettingsDialog runs the whole course: Open fills the controls, the widget runs modally,
 * and only OK leads to Accept and to the copy going back into the design. Load and Save work in
 * between on the record alone, through the hooks a dialog overrides. The list and scale helpers
 * are what such hooks use to fill, convert and apply values.
 */
#include "analysis/frame/SettingsDialog.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"

void TComboList::Clear()
{
    Entries.clear();
    Index = -1;
}

void TComboList::AddEntry(const std::string& text, int32_t object) { Entries.emplace_back(text, object); }

int32_t TComboList::ObjectOf(int index) const
{
    return index >= 0 && index < Count() ? Entries[static_cast<size_t>(index)].second : 0;
}

// In a list of 4 entries, 2 stays 2 while 7 or -3 gives 3; in an empty list the result is -1.
void SelectStoredPosition(TComboList& list, int32_t position)
{
    if (position >= -1 && position < list.Count()) list.Index = position;
    else list.Index = list.Count() - 1;
}

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; an
// empty list gives 0.
int ClampListPosition(int32_t position, int count) { return std::clamp(position, 0, std::max(count - 1, 0)); }

void FillSlotLists(TComboList& fields, TComboList& wavelengths, const TDsgDataObj& design, int slot, bool allFields,
                   bool allWavelengths)
{
    // The slot is not checked here: it must be a valid index of both AnalysisFLD and AnalysisWL.
    const size_t i = static_cast<size_t>(slot);
    fields.Clear();
    wavelengths.Clear();
    FillFieldCombo(fields, design, Selection.AnalysisFLD[i], allFields);
    FillWavelengthCombo(wavelengths, design, Selection.AnalysisWL[i], allWavelengths);
}

void ApplySlotLists(const TComboList& fields, const TComboList& wavelengths, TDsgDataObj& design, int slot)
{
    const size_t i = static_cast<size_t>(slot);
    ApplyFieldCombo(fields, design, Selection.AnalysisFLD[i]);
    ApplyWavelengthCombo(wavelengths, design, Selection.AnalysisWL[i]);
}

// With airySize 0.01, 2 Airy disks are 0.02 mm and so 20 microns. Codes other than 0 and 2 count
// as millimetres.
double ConvertScaleValue(double value, int fromUnit, int toUnit, double airySize)
{
    // Through millimetres.
    const double mm = fromUnit == 0 ? value / 1000 : fromUnit == 2 ? value * airySize : value;
    if (toUnit == 0) return mm * 1000;
    if (toUnit == 2) return mm / airySize;
    return mm;
}

void TScaleEdit::Set(double value, int unit)
{
    Value = value;
    Unit = unit;
    Mask = GetFloatMask(static_cast<uint8_t>(unit));
}

void TScaleEdit::ChangeUnit(int newUnit, double airySize)
{
    if (newUnit == Unit) return;
    // Set replaces the mask along with the value, so the old one is kept aside for dialogs whose
    // format stays fixed.
    const std::string mask = Mask;
    Set(ConvertScaleValue(Value, Unit, newUnit, airySize), newUnit);
    if (!MaskFollowsUnit) Mask = mask;
}

bool SettingsDialogCloseQuery(int modalResult, const char* question)
{
    if (modalResult != mrCancel || !Cfg.ShowCloseQueryDlg) return true;
    return AskYesNo(question) == mrYes;
}

int SettingsDialogKeyResult(TDialogKey key)
{
    switch (key) {
    case TDialogKey::F10: return mrOk;
    case TDialogKey::Esc: return mrCancel;
    default: return mrNone;
    }
}

TSettingsDialog::TSettingsDialog(const TDsgDataObj* design, TSettingsFileKind file) : file_(file)
{
    if (design) {
        copy_ = std::make_unique<TDsgDataObj>();
        copy_->Assign(*design);
    }
}

// The dialog's own copy comes first; without one, edits go directly to the current design, which
// must exist.
TDsgDataObj& TSettingsDialog::DialogDesign()
{
    if (copy_) return *copy_;
    if (!Globals.CurrentDesign) throw Exception("No current design");
    return *Globals.CurrentDesign;
}

void TSettingsDialog::Open()
{
    SettingsToControls();
    BtLoadEnabled = CanLoadSettings(file_);
}

// Does nothing for a dialog without a record. The controls change only when the valid byte is set
// after the attempt, whether by the file or from before.
void TSettingsDialog::Load()
{
    uint8_t* valid = RecordValid();
    if (!valid) return;
    // A file that cannot be read leaves the record in memory to decide.
    try {
        LoadDialogRecord(file_, *valid);
    } catch (const EInOutError&) {
    }
    if (*valid) RecordToControls();
}

void TSettingsDialog::Save()
{
    uint8_t* valid = RecordValid();
    if (!valid) return;
    try {
        // The controls are moved to the record by a callback, so SaveDialogRecord decides when
        // that happens.
        SaveDialogRecord(file_, *valid, [this] { ControlsToRecord(); });
    } catch (const EInOutError& e) {
        ShowError(e.Message);
        return;
    }
    // Reached only after a successful save, as there is then a file to load.
    BtLoadEnabled = true;
}

bool ExecuteSettingsDialog(TSettingsDialog& dialog, TModalDialog& widget, TDsgDataObj* design,
                           const std::function<void()>& opened)
{
    dialog.Open();
    if (opened) opened();
    if (Ui().RunModal(widget) != mrOk) return false;
    // Accept runs before the copy is assigned, so that changes it makes to the copy reach the
    // design too.
    dialog.Accept();
    if (design && dialog.HasDesignCopy()) design->Assign(dialog.DialogDesign());
    return true;
}
