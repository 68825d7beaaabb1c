#pragma once
// The settings dialogs of the Mosby and Terebizh windows without widgets:
// the title, the mirror and each test's distances as control values, filled
// from the shared settings and stored into them on OK; Load and Save of
// their records in the telescope settings file and Restore of their
// defaults. "Show Grid Size" lives in the records alone.
#include <string>

#include "analysis/frame/SettingsDialog.h"

class TNullTestDlg : public TSettingsDialog {
public:
    std::string EdTitle;
    bool CbTitle = false;
    double EdD1 = 0, EdF1 = 0, EdE1 = 0;
    bool CbShowSize = false;

    // Assign Design Title: the current design's title, or the picture's.
    void CbTitleClick();

protected:
    // title: the test's own picture title.
    explicit TNullTestDlg(std::string& title) : TSettingsDialog(nullptr, TSettingsFileKind::Telescope), title_(title) {}

    // The title and the mirror from the settings (Show Grid Size starts
    // unchecked), and back.
    void MirrorToControls();
    void ControlsToMirror();
    // The same controls from and to the test's record.
    template <class TRec>
    void MirrorFromRecord(const TRec& r)
    {
        EdTitle = r.EdTitle;
        EdD1 = r.EdD1;
        EdF1 = r.EdF1;
        EdE1 = r.EdE1;
        CbShowSize = r.CbShowSize != 0;
        CbTitle = r.CbTitle != 0;
    }
    template <class TRec>
    void MirrorToRecord(TRec& r) const
    {
        r.EdTitle = EdTitle;
        r.EdD1 = EdD1;
        r.EdF1 = EdF1;
        r.EdE1 = EdE1;
        r.CbShowSize = CbShowSize;
        r.CbTitle = CbTitle;
    }
    // Restore's mirror (150 mm, f = 500 mm, a paraboloid), both boxes unchecked.
    void RestoreMirror();

private:
    std::string& title_;
};

class TMosbyDlg : public TNullTestDlg {
public:
    static constexpr const char* Caption = "Mosby Null Test Settings";
    TMosbyDlg();

    double EddFm = 0, EddEm = 0;  // distance inside focus, distance from the eye
    int32_t EdLm = 0;             // number of fringes, 3 to 21 in steps of 2

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;
};

class TTerebizhDlg : public TNullTestDlg {
public:
    static constexpr const char* Caption = "Terebizh Null Test Settings";
    TTerebizhDlg();

    double EddFt = 0;  // distance inside focus

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    // Keeps the title.
    void RestoreDefaults() override;
};
