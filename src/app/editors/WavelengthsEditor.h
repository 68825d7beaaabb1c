#pragma once
// What the wavelengths editor does, without the widgets: on a working copy
// of a design it edits the table of wavelengths (micrometres, use flags,
// weights, colours and the one primary wavelength), fills it from a
// ready-made set of spectral lines, generates evenly spaced wavelengths and
// colours them; OK hands the copy back.
#include <array>
#include <functional>
#include <string>

#include "app/editors/EditorLists.h"

// The columns, in their order.
enum TWavelengthColumn : int {
    wlDummy = ListDummyColumn,
    wlID = ListIDColumn,
    wlNr = ListNrColumn,
    wlActive = ListUseColumn,
    wlValueMC,
    wlValueNM,
    wlWeight,
    wlPrimary,
    wlColor,
    WavelengthColumnCount
};

// The ready-made sets of the Select button: the list text and up to five
// wavelengths in micrometres (0: none).
struct TWavelengthSet {
    const char* Text;
    std::array<double, 5> Values;
};
extern const std::array<TWavelengthSet, 6> WavelengthSets;
inline constexpr int DefaultWavelengthSet = 4;  // "F,e,C       (Visual)"

// The drop-down entries of the wavelength cells (micrometres) and the
// entries of the spectral-line list (nanometres).
extern const std::array<const char*, 12> WavelengthCellEntries;
extern const std::array<const char*, 13> SpectralLineEntries;

// A wavelength cell's text as it is stored: the text before the first "(",
// trimmed ("0.58756 (d line)" gives "0.58756").
std::string WavelengthEntryText(const std::string& text);
// What the spectral-line list returns for an entry: its first six
// characters, the wavelength in nanometres ("486.13").
std::string SpectralLineValue(const std::string& entry);

// The settings of an automatic generation (the auto dialog's controls).
struct TWavelengthsAutoSettings {
    int Number = 0;
    double Start = 0.380, End = 0.780;  // micrometres
    bool ClearFirst = true;
    int ColourMode = 0;  // 0 user colours, 1 true colours, 2 rainbow
};

class TWavelengthsEditor : public TListEditor {
public:
    explicit TWavelengthsEditor(TGridView& view) : TListEditor(view) {}

    // The auto dialog; true on OK.
    std::function<bool(TWavelengthsAutoSettings& settings)> ExecuteWLAutoDlg;

    int WavelengthSet = DefaultWavelengthSet;  // the set list's position

    void InitColumns();
    // The working copy of Design; the rows number the wavelengths from 1.
    void Start(const TDsgDataObj& design);
    // "Wavelengths of " and the title.
    std::string LevelCaption() const;

    void FillGrid() override;
    void StoreGrid() override;

    // The Primary box of a record changed: that record alone is primary,
    // and the rows are stored at once.
    void PrimaryChanged(int record);

    void Add();
    // The primary wavelength stays the one it was; when it goes, the first
    // wavelength becomes primary.
    void Delete();
    void Select();
    void AutoGenerate();
    void SetTrueColors();

    // OK: the rows into the working copy, the indices, solves, focal lengths
    // and aperture at the wavelengths worked out again.
    void ControlsToSettings();

    // Primary rows in their style, rows not in use inactive (this wins).
    std::optional<TGridStyle> CellStyle(int record, const TxpGridStyles& styles) const;

protected:
    void ListInterpolateColors(TColor from, TColor to) override { Working.Wavelengths.InterpolateColors(from, to); }
    void ListRainbowColors() override { Working.Wavelengths.SetRainbowColors(); }
    void ListUserColors() override { Working.Wavelengths.SetUserColors(); }

private:
    // A new record (0.555 micrometres) behind the others.
    TWLDataObj& AddWavelength();
    // The middle one of the list becomes primary.
    void PrimaryInTheMiddle();
};
