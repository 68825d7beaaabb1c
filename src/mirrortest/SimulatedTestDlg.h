#pragma once
// What the settings dialogs of the simulated Foucault and Ronchi tests
// share, without widgets: the picture's title with Assign Design Title,
// the mirror (diameter, focal length, eccentricity), the longitudinal
// shift and its largest value, the source's distance shown for the source
// type, the obstruction in millimetres or percent and the source palette;
// filled from the shared settings, stored into them, moved to and from the
// dialog's record of the telescope settings file and restored. Each test
// adds its own controls.
#include <string>

#include "analysis/frame/SettingsDialog.h"

// The mirror-test dialogs' Assign Design Title: checked, the edit shows the
// current design's title (when there is a design); unchecked, the
// picture's own title.
void AssignDesignTitle(bool checked, const std::string& own, std::string& edit);

class TSimulatedTestDlg : public TSettingsDialog {
public:
    // title: the picture's title setting, which an unchecked Assign Design
    // Title shows again.
    explicit TSimulatedTestDlg(std::string& title) : TSettingsDialog(nullptr, TSettingsFileKind::Telescope), title_(title) {}

    std::string EdTitle;
    bool CbTitle = false;
    double EdD1 = 0, EdF1 = 0, EdE1 = 0;
    double EddF = 0, EddFmax = 0;
    double EdSrcZ = 0;  // the source's distance from the mirror: shown, never stored
    int32_t EdCO = 0;   // in the unit of the radio buttons
    bool RbMM = true, RbPercent = false;
    int ComboST = 0;  // "Fixed", "Moved"
    int ComboSP = 0;  // "Red", "Green", "Blue", "Gray", "True"

    // Assign Design Title: the current design's title, or the picture's.
    void CbTitleClick();
    // The source type chosen: EdSrcZ from the focal length setting.
    void ComboSTChange();
    // A click on "in %" (percent true) or "in mm": the obstruction shown
    // converted (of the program's aperture diameter), unless that unit is
    // checked already.
    void UnitClicked(bool percent);

protected:
    // The shared controls from the settings, the obstruction in millimetres.
    void MirrorToControls(uint8_t source, uint8_t palette);
    // The shared controls into the settings but the source type and palette,
    // whose settings are the test's own.
    void ControlsToMirror();
    // The defaults of Restore.
    void RestoreMirror();

    // The fields the records share, by their names.
    template <class Rec>
    void MirrorFromRecord(const Rec& r)
    {
        EdTitle = r.EdTitle;
        EdD1 = r.EdD1;
        EdF1 = r.EdF1;
        EddF = r.EddF;
        EddFmax = r.EddFmax;
        // The obstruction was saved as its edit showed it, in the unit saved with it.
        EdCO = r.EdCO;
        RbMM = r.RbMM != 0 || r.RbPercent == 0;
        RbPercent = !RbMM;
        CbTitle = r.CbTitle != 0;
        ComboSP = ClampListPosition(r.ComboSP, 5);
        ComboST = ClampListPosition(r.ComboST, 2);
        ComboSTChange();
    }
    template <class Rec>
    void MirrorToRecord(Rec& r) const
    {
        r.ComboSP = ComboSP;
        r.ComboST = ComboST;
        r.EdCO = EdCO;
        r.EdD1 = EdD1;
        r.EdF1 = EdF1;
        r.EddF = EddF;
        r.EddFmax = EddFmax;
        r.EdTitle = EdTitle;
        r.RbMM = RbMM;
        r.RbPercent = RbPercent;
        r.CbTitle = CbTitle;
    }

    // A stored list index of a list of count items.
    static uint8_t ListSetting(int index, int count);

private:
    std::string& title_;
};
