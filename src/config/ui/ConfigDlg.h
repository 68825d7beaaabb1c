#pragma once
// The configuration window: the one place where the program-wide settings
// of VIRON.INI are edited. A tree on the left chooses the page (interface,
// outside programs, data folders, files, graphic, surfaces, fields,
// wavelengths, analysis); every control that shows a setting names its key,
// and the key table moves the values (config/ui/SettingBinder.h).
//
// OK takes every control into the settings and writes the configuration
// file of the program folder once, only the keys whose value it does not
// hold yet. Cancel leaves the settings and the file as they were before
// the window opened, also after Restore, Load or a loaded template.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/forms/ui/FixedDialog.h"
#include "base/Color.h"

class QAbstractButton;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TColorCombo;
class TDsgDataObj;
class TRowTabs;
struct TConfigDlgRec;

class TFrmConfigDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmConfigDlg(QWidget* parent = nullptr);
    ~TFrmConfigDlg() override;

    // Settings into the controls (and the status-bar lists, the visibility
    // of dependent controls, the ray total), and back.
    void SettingsToControls();
    void ControlsToSettings();
    // True when every outside program's edit is empty or names an
    // executable file; otherwise shows why not, shows that edit and gives
    // false. OK and Save store nothing before it passed.
    bool CheckProgramFiles();

    // The graphic page's working record into its combos and check boxes,
    // and the preview painted from it.
    void WorkRecordToControls();
    void UpdatePreview();

    // The template list rebuilt from the configuration folder, and its
    // buttons.
    void FillTemplateList();

    // The window's controls by component name.
    template <class T>
    T* Control(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }

    void done(int result) override;

private:
    // The frame: button panel, tree, title bar and pages.
    void BuildFrame();
    void BuildInterfacePage(QWidget* page);
    void BuildProgramsPage(QWidget* page);
    void BuildFoldersPage(QWidget* page);
    void BuildFilesPage(QWidget* page);
    void BuildSurfacesPage(QWidget* page);
    void BuildUserColorsPage(QWidget* page, const char* list, const char* title);
    void BuildFieldColorsPage(QWidget* page);
    void BuildWavelengthColorsPage(QWidget* page);
    void BuildAnalysisPage(QWidget* page);
    void BuildGraphicPage(QWidget* page);
    void BuildTemplateGroup(QWidget* page);
    void BuildPreview(QWidget* parent);

    // Visibility and enabled state of the controls that follow a check box.
    void UpdateDependentControls();
    void UpdateShowHideButtons();
    void UpdateTotalRays();
    void UpdateTemplateButtons();
    void RestoreBtnsColor();

    // Handlers.
    void TvSettingsChange(QTreeWidgetItem* node);
    void BtLoadClick();
    void BtSaveClick();
    void BtRestoreClick();
    void MoveStatusItem(QListWidget* from, QListWidget* to);
    void ComboLanguageChange(int index);
    void ComboRayDistChange(int index);
    void BrowseProgramFile(const char* editName);
    void BrowseFolder(const char* editName);
    void BtBrowseBkgrPathClick();
    void SetUserColors(const char* list, const std::array<TColor, 12>& colors);
    void InterpolateUserColors(const char* list);
    void BtLoadTmplClick();
    void BtSaveTmplClick();
    void BtDelTmplClick();

    // A "..." button and, where it has one, the double click of its combo run
    // the colour dialog for the combo; Also follows an OK of the dialog.
    void ConnectColorButton(const char* comboName, bool onDoubleClick, std::function<void(TColor)> also = {});
    // The graphic page's buttons that change the working record.
    void ConnectRecordColorButton(const char* comboName, std::vector<uint32_t TConfigDlgRec::*> fields,
                                  bool presetFromRecord);
    void ConnectLabelFontButton(const char* buttonName, uint32_t TConfigDlgRec::*field);
    void ConnectAreaFontButton(const char* buttonName, uint32_t TConfigDlgRec::*field);

    std::unique_ptr<TDsgDataObj> previewDesign_;
};

// Runs the configuration window; true when it was closed with OK (the
// settings then hold the window's values and VIRON.INI is written).
bool ExecuteConfigDlg();
