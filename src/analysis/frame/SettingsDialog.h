#pragma once
// The frame of the analysis settings dialogs on plain values: opening
// (SettingsToControls, Load enabled when the per-design settings file
// exists), OK (ControlsToSettings), the "Ignore changes?" question on
// Cancel, and Load, Save and Restore of the dialog's settings record. A
// dialog works on a copy of a design (the plotter windows) or on the
// global design and the settings alone (the canvas windows, the ray
// pattern). The widget binds the controls of its dialog class to the
// values of the logic and runs it modally.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/UiServices.h"
#include "config/SettingsRecords.h"
#include "core/DsgDataObj.h"
#include "optics/common/Selection.h"

// A drop-down list on plain values: what the field and wavelength lists of
// the dialogs hold.
class TComboList : public TSelectionCombo {
public:
    std::vector<std::pair<std::string, int32_t>> Entries;  // text, item ID (0: none)
    int Index = -1;

    void Clear() override;
    void AddEntry(const std::string& text, int32_t object) override;
    int Count() const override { return static_cast<int>(Entries.size()); }
    int32_t ObjectOf(int index) const override;
    int ItemIndex() const override { return Index; }
    void SetItemIndex(int index) override { Index = index; }
};

// Chooses a stored list position: one beyond the list (a list of another
// design) falls back to "All" when the list ends with it, else to the last
// entry; -1 stays "none chosen".
void SelectStoredPosition(TComboList& list, int32_t position);
// A fixed list of count items: the position clamped into 0 .. count - 1.
int ClampListPosition(int32_t position, int count);

// The field and wavelength lists of an analysis whose choice is kept in
// entry `slot` of AnalysisFLD and AnalysisWL: filled from the design with
// or without "All", and applied to the design's Active flags and the slot.
void FillSlotLists(TComboList& fields, TComboList& wavelengths, const TDsgDataObj& design, int slot, bool allFields,
                   bool allWavelengths);
void ApplySlotLists(const TComboList& fields, const TComboList& wavelengths, TDsgDataObj& design, int slot);

// The scale edit of the analysis dialogs and its unit in force: 0
// microns, 1 millimetres, 2 Airy disks of airySize mm (the aberration
// plots have the first two only).
double ConvertScaleValue(double value, int fromUnit, int toUnit, double airySize);
struct TScaleEdit {
    double Value = 0;
    int Unit = 0;      // the unit in force: always the one the unit list shows
    std::string Mask;  // the edit's display format, GetFloatMask of a unit
    // The mask follows every change of the unit (spot and fan dialogs), or
    // only Set gives it (the canvas dialogs keep the format of the unit they
    // opened, loaded or restored with).
    bool MaskFollowsUnit = true;
    void Set(double value, int unit);
    // The value converted from the unit in force, which becomes newUnit.
    void ChangeUnit(int newUnit, double airySize);
};

// Cancel asks "Ignore changes?" (or the dialog's own question) when the
// setting ShowCloseQueryDlg is on; only Yes closes. OK (F10 too) never asks.
bool SettingsDialogCloseQuery(int modalResult, const char* question = "Ignore changes?");

// The keys every settings dialog sees first: F10 closes with OK, Esc with
// Cancel (and so with the close question); Enter moves to the next control.
enum class TDialogKey : uint8_t { F10, Esc, Enter, Other };
// The modal result a key closes the dialog with; mrNone for a key that
// does not close it.
int SettingsDialogKeyResult(TDialogKey key);

class TSettingsDialog {
public:
    // design: the design whose copy the dialog edits; nullptr for a dialog on
    // the global design.
    explicit TSettingsDialog(const TDsgDataObj* design,
                             TSettingsFileKind file = TSettingsFileKind::Analysis);
    virtual ~TSettingsDialog() = default;

    TDsgDataObj& DialogDesign();
    bool HasDesignCopy() const { return copy_ != nullptr; }

    bool BtLoadEnabled = false;

    // Frame operations the widget calls.
    void Open();
    void Accept() { ControlsToSettings(); }
    int KeyResult(TDialogKey key) const { return SettingsDialogKeyResult(key); }
    // Whether a close with this result may go on; a dialog that undoes its
    // work on Cancel does so here.
    virtual bool CloseQuery(int modalResult) { return SettingsDialogCloseQuery(modalResult, CloseQuestion()); }
    void Load();
    void Save();
    void Restore() { RestoreDefaults(); }

protected:
    virtual void SettingsToControls() = 0;
    virtual void ControlsToSettings() = 0;
    // The dialog's record: its valid byte, and the moves to and from the
    // controls (dialogs without Load, Save and Restore keep these).
    virtual uint8_t* RecordValid() { return nullptr; }
    virtual void RecordToControls() {}
    virtual void ControlsToRecord() {}
    virtual void RestoreDefaults() {}
    virtual const char* CloseQuestion() const { return "Ignore changes?"; }

private:
    std::unique_ptr<TDsgDataObj> copy_;
    TSettingsFileKind file_;
};

// Execute<X>Dlg on a dialog made on design: opened (then `opened` shows its
// values in the widget's controls), run modally by its widget; on OK the
// settings from the controls and the dialog's copy back into design. True
// exactly on OK.
bool ExecuteSettingsDialog(TSettingsDialog& dialog, TModalDialog& widget, TDsgDataObj* design,
                           const std::function<void()>& opened = {});
