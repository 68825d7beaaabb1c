#pragma once
// What the general and notes dialogs do, without the widgets: title,
// designer, description, aperture and the glass catalogs of a design, and
// its four note lines. The dialogs change the design only on OK.
#include <array>
#include <string>
#include <vector>

class TDsgDataObj;

// The aperture kinds by list position (= ApertureKind).
extern const std::array<const char*, 3> ApertureKindTexts;

class TGeneralDlgState {
public:
    std::string Title, Designer;
    std::vector<std::string> Description;
    int ApertureKind = 0;
    double ApertureValue = 0;
    // The catalog list: the bare names of the glass folder's files of the
    // filter's format, and their check marks.
    int Filter = 0;
    std::vector<std::string> Catalogs;
    std::vector<bool> Checked;

    // The controls from the design; the catalogs the design names are
    // checked (names compared in any letter case).
    void SettingsToControls(const TDsgDataObj& design, const std::string& folder);
    // Another filter: the list of its files, no entry checked.
    void ChangeFilter(int filter, const std::string& folder);
    void SelectAll(bool checked);

    // OK, into the design: texts, aperture kind and value (the diameter or
    // F-number it names), and, when the user changed the check marks or the
    // filter, a glass set of the checked catalogs' glasses, each catalog
    // once, in list order. A design whose catalogs the list does not show
    // (another format) keeps its glasses while the catalog page is left as
    // it was.
    void ControlsToSettings(TDsgDataObj& design, const std::string& folder) const;

private:
    void ListCatalogs(const std::string& folder);

    int shownFilter_ = 0;
    std::vector<bool> shownChecked_;
};

// OK of the general dialog on a design: ControlsToSettings, then its
// indices, solves, focal lengths and aperture worked out again. A failure
// leaves the design as it was.
void ApplyGeneralSettings(const TGeneralDlgState& state, TDsgDataObj& design, const std::string& folder);

// The note lines of the four edits: the non-empty ones in their order.
std::vector<std::string> NotesFromEdits(const std::array<std::string, 4>& edits);
// The four edits from the design's note lines (missing lines stay empty).
std::array<std::string, 4> EditsFromNotes(const std::vector<std::string>& notes);
