/*
 * Moves the general dialog's values between a design and its controls, and turns four edit lines
 * into a note list and back. SettingsToControls fills the state and remembers the filter and check
 * marks it showed. ControlsToSettings compares against that memory to decide whether the glass set
 * is read again from the catalog files. ApplyGeneralSettings does the writing and recomputing on a
 * copy and assigns it back as the last step.
 */
#include "app/editors/GeneralDlgLogic.h"


#include "app/editors/GlassCatalogFiles.h"
#include "app/editors/SurfaceStore.h"
#include "base/SameText.h"
#include "core/DsgDataObj.h"
#include "core/formats/GlassCatalogFile.h"

const std::array<const char*, 3> ApertureKindTexts = {"Entrance Pupil Diameter", "Image Space F/#",
                                                      "Object Space NA"};

void TGeneralDlgState::ListCatalogs(const std::string& folder)
{
    // The file names as the folder has them: names differing in letter case
    // are different files here.
    Catalogs = ListGlassCatalogs(folder, Filter);
    // Check marks pair with Catalogs by index, so a new list needs new marks of the same length.
    Checked.assign(Catalogs.size(), false);
}

void TGeneralDlgState::SettingsToControls(const TDsgDataObj& design, const std::string& folder)
{
    Title = design.Title;
    Designer = design.Designer;
    Description = design.Description;
    // A stored kind beyond apertureNA is shown as apertureEPD, which keeps the list position
    // within the three texts.
    ApertureKind = design.ApertureKind <= apertureNA ? design.ApertureKind : apertureEPD;
    ApertureValue = design.ApertureValue;
    ListCatalogs(folder);
    for (const std::string& name : design.GlassSet.Catalogs)
        for (size_t i = 0; i < Catalogs.size(); ++i)
            if (SameText(Catalogs[i], name)) Checked[i] = true;
    // Taken after the design's catalogs are checked; taken earlier, an untouched dialog would
    // count as changed on OK.
    shownFilter_ = Filter;
    shownChecked_ = Checked;
}

void TGeneralDlgState::ChangeFilter(int filter, const std::string& folder)
{
    Filter = filter;
    ListCatalogs(folder);
}

void TGeneralDlgState::SelectAll(bool checked) { Checked.assign(Catalogs.size(), checked); }

void TGeneralDlgState::ControlsToSettings(TDsgDataObj& design, const std::string& folder) const
{
    design.Title = Title;
    design.ApertureValue = ApertureValue;
    design.Designer = Designer;
    design.Description = Description;
    design.ApertureKind = static_cast<uint8_t>(ApertureKind);
    // The object space NA has no field of its own here: its number goes into ApertureValue alone.
    if (ApertureKind == apertureEPD) design.EPD = ApertureValue;
    if (ApertureKind == apertureFNumber) design.FNumber = ApertureValue;

    const bool catalogsChanged = Filter != shownFilter_ || Checked != shownChecked_;
    // An empty list also keeps the glasses, so switching to a format without files does not empty
    // the set.
    if (Catalogs.empty() || !catalogsChanged) return;
    design.GlassSet.Clear();
    for (size_t i = 0; i < Catalogs.size(); ++i) {
        if (!Checked[i] || !IsBareFileName(Catalogs[i])) continue;
        // Each catalog in a set of its own: a file holds its glasses once.
        TGlassObj catalog;
        ReadGlassCatalog(Filter, catalog, folder + Catalogs[i]);
        design.GlassSet.Catalogs.push_back(Catalogs[i]);
        design.GlassSet.Assign(catalog, false);
    }
}

void ApplyGeneralSettings(const TGeneralDlgState& state, TDsgDataObj& design, const std::string& folder)
{
    TDsgDataObj changed;
    changed.Assign(design);
    state.ControlsToSettings(changed, folder);
    // A design with fewer than two surfaces or without wavelengths takes the settings but is not
    // recomputed.
    if (changed.Surfaces.Count() >= 2 && changed.Wavelengths.Count() > 0) RecomputeDesign(changed);
    design.Assign(changed);
}

std::vector<std::string> NotesFromEdits(const std::array<std::string, 4>& edits)
{
    std::vector<std::string> notes;
    // Gaps close up: edits "a", "", "b", "" give two notes, and EditsFromNotes then shows "b" in
    // the second edit.
    for (const std::string& e : edits)
        if (!e.empty()) notes.push_back(e);
    return notes;
}

std::array<std::string, 4> EditsFromNotes(const std::vector<std::string>& notes)
{
    std::array<std::string, 4> edits;
    for (size_t i = 0; i < edits.size() && i < notes.size(); ++i) edits[i] = notes[i];
    return edits;
}
