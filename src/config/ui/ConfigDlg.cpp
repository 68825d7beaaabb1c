/*
 * Builds the frame of the configuration window and moves values between its controls and the
 * global settings. ExecuteConfigDlg takes a snapshot, fills the controls and runs the window; then
 * it either puts the snapshot back or takes the controls into Cfg and saves. Controls are looked
 * up by object name, so the pages have to be built before values move either way. Load and Restore
 * change the live settings while the window is open, then refresh the controls, the working record
 * and the preview. That record is a second source of values, merged into Cfg when the controls are
 * taken over.
 */
#include "config/ui/ConfigDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>

#include "app/DataModule.h"
#include "app/PictureList.h"
#include "app/controls/ui/ColorCombo.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/TranslateForm.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "config/ConfigDlgLogic.h"
#include "config/ConfigFile.h"
#include "config/ConfigGraphic.h"
#include "config/ConfigSnapshot.h"
#include "config/SettingAccess.h"
#include "config/SettingsRecords.h"
#include "config/ui/ConfigControls.h"
#include "config/ui/ConfigPreview.h"
#include "config/ui/SettingBinder.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "platform/Cp1252.h"

namespace {

constexpr int ClientWidth = 758, ClientHeight = 415;
constexpr int ButtonPanelHeight = 41, TreeWidth = 162, TitleHeight = 23;
constexpr const char* ConfigFilter = "VIRON Configuration File *.ini|*.ini";

// A node of the tree and the page it shows, in the tree's order: node text
// (also the caption of the page), level, picture, the page's name and its
// builder. The tree and the pages are made from this one table.
struct TSettingsPage {
    const char* Text;
    // Level 1 makes a top-level node; another value hangs the node below the latest level 1 node,
    // so the table has to begin with a level 1 entry.
    int Level;
    int Picture;
    const char* Name;
    // Called on this window with the empty page, once that page is in the tab widget.
    void (TFrmConfigDlg::*Build)(QWidget*);
};

struct TButtonDef {
    const char* Name;
    const char* Caption;
    const char* Hint;
};

// The order counts: BuildFrame gives the first two entries the results mrOk and mrCancel. The
// others are plain buttons, connected by name.
constexpr TButtonDef Buttons[] = {
    {"BtOk", "&OK", "Press Ok button to store data"},
    {"BtCancel", "&Cancel", "Press Cancel to exit without data storage"},
    {"BtLoad", "&Load", "Load from file confioguration settings"},
    {"BtSave", "&Save", "Save to file configuration settings"},
    {"BtRestore", "&Restore", "Set default configuration settings"},
    {"BtHelp", "&Help", "Show help about dialog settings"},
};

// Both roles are data on a tree node, read back by TvSettingsChange when the node is chosen.
constexpr int PictureRole = Qt::UserRole + 1;
constexpr int PageRole = Qt::UserRole + 2;  // the node's page in PgSettings

}  // namespace

TFrmConfigDlg::TFrmConfigDlg(QWidget* parent)
    : TFixedDialog("FrmConfigDlg", "Configuration Settings", ClientWidth, ClientHeight, {mrOk, mrCancel, true},
                   parent),
      previewDesign_(std::make_unique<TDsgDataObj>())
{
    SetHint(this, "Program configuration settings");
    SetCloseQuery("Ignore changes?");
    SetFormFont(this);
    MakePreviewDesign(*previewDesign_);
    DM().OpenDlg.InitialDir = GetProgramFolder();
    DM().SaveDlg.InitialDir = GetProgramFolder();
    BuildFrame();
    // Runs after BuildFrame, when the controls with their captions exist.
    TranslateForm(this, true);
}

// Defaulted here and not in the header, because the unique_ptr member needs the complete
// TDsgDataObj to delete it and the header only declares that class.
TFrmConfigDlg::~TFrmConfigDlg() = default;

void TFrmConfigDlg::BuildFrame()
{
    auto* pnButtons = new QFrame(this);
    pnButtons->setObjectName("PnButtons");
    pnButtons->setGeometry(0, ClientHeight - ButtonPanelHeight, ClientWidth, ButtonPanelHeight);
    pnButtons->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < static_cast<int>(std::size(Buttons)); ++i) {
        const TButtonDef& b = Buttons[i];
        // Buttons are 75 wide and start 80 apart: the first at 162 + 10 = 172, the sixth at 572,
        // ending at 647 within the 758 wide panel.
        const QRect place(TreeWidth + 10 + 80 * i, 8, 75, 25);
        if (i < 2)  // OK and Cancel close the window
            AddButton(pnButtons, b.Name, b.Caption, place, i == 0 ? mrOk : mrCancel, b.Hint);
        else
            AddPushButton(pnButtons, b.Name, b.Caption, place, b.Hint);
    }
    // Control gives null for a name it does not find, so these names have to match the Buttons
    // table letter by letter.
    connect(Control<QPushButton>("BtLoad"), &QPushButton::clicked, this, &TFrmConfigDlg::BtLoadClick);
    connect(Control<QPushButton>("BtSave"), &QPushButton::clicked, this, &TFrmConfigDlg::BtSaveClick);
    connect(Control<QPushButton>("BtRestore"), &QPushButton::clicked, this, &TFrmConfigDlg::BtRestoreClick);
    // There is no help system to ask for the window's topic.
    Control<QPushButton>("BtHelp")->setEnabled(false);

    auto* splitter = new QSplitter(this);
    splitter->setObjectName("Splitter");
    splitter->setGeometry(0, 0, ClientWidth, ClientHeight - ButtonPanelHeight);
    splitter->setChildrenCollapsible(false);
    auto* tree = new QTreeWidget(splitter);
    tree->setObjectName("TvSettings");
    tree->setHeaderHidden(true);
    tree->setIconSize({16, 16});

    auto* pnPage = new QWidget(splitter);
    pnPage->setObjectName("PnPage");
    splitter->setSizes({TreeWidth, ClientWidth - TreeWidth});
    // The handle's width comes from the widget style, so the page width is reckoned from it
    // instead of being a constant.
    const int pageWidth = ClientWidth - TreeWidth - splitter->handleWidth();
    auto* pgSettings = new QTabWidget(pnPage);
    pgSettings->setObjectName("PgSettings");
    pgSettings->setGeometry(0, TitleHeight, pageWidth, ClientHeight - ButtonPanelHeight - TitleHeight);
    // Pages are chosen from the tree; the title bar stands where the tabs were.
    pgSettings->tabBar()->hide();
    pgSettings->setDocumentMode(true);
    auto* pnTitle = new QLabel(pnPage);
    pnTitle->setObjectName("PnTitle");
    pnTitle->setGeometry(0, 0, pageWidth, TitleHeight);
    pnTitle->setAutoFillBackground(true);
    QPalette titlePalette = pnTitle->palette();
    titlePalette.setColor(QPalette::Window, QColor(128, 128, 128));
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    pnTitle->setPalette(titlePalette);
    QFont titleFont = font();
    titleFont.setPixelSize(13);
    titleFont.setBold(true);
    pnTitle->setFont(titleFont);
    pnTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* img = new QLabel(pnTitle);
    img->setObjectName("Img");
    img->setGeometry(pageWidth - TitleHeight, 0, TitleHeight, TitleHeight);
    img->setAlignment(Qt::AlignCenter);
    pnTitle->raise();

    const TSettingsPage pages[] = {
        {"Interface", 1, piConfig, "TsInterface", &TFrmConfigDlg::BuildInterfacePage},
        {"Programs", 2, piProgramVIRON, "TsPrograms", &TFrmConfigDlg::BuildProgramsPage},
        {"Folders", 2, piOpen, "TsFolders", &TFrmConfigDlg::BuildFoldersPage},
        {"Files", 2, piSystemSummary, "TsFiles", &TFrmConfigDlg::BuildFilesPage},
        {"Graphic", 2, piSaveGraphic, "TsGraphic", &TFrmConfigDlg::BuildGraphicPage},
        {"Surfaces", 2, piSurfaces, "TsSurfaces", &TFrmConfigDlg::BuildSurfacesPage},
        {"Fields", 2, piFields, "TsFields", &TFrmConfigDlg::BuildFieldColorsPage},
        {"Wavelengths", 2, piWavelengths, "TsWavelengths", &TFrmConfigDlg::BuildWavelengthColorsPage},
        {"Analysis", 1, piSpotDiagram, "TsAnalysis", &TFrmConfigDlg::BuildAnalysisPage},
    };
    QTreeWidgetItem* parentNode = nullptr;
    for (const TSettingsPage& p : pages) {
        auto* page = new QWidget;
        page->setObjectName(p.Name);
        // The page joins the tab widget before its builder runs: only then is it a descendant of
        // this window, where the builder's own Control lookups can find the new controls.
        const int index = pgSettings->addTab(page, FromCp1252(p.Text));
        (this->*p.Build)(page);
        auto* node = p.Level == 1 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parentNode);
        if (p.Level == 1) parentNode = node;
        node->setText(0, FromCp1252(p.Text));
        node->setIcon(0, ProgramPicture(p.Picture));
        node->setData(0, PictureRole, p.Picture);
        node->setData(0, PageRole, index);
    }

    // Connected before the first node is made current below, so that this selection already fills
    // the title bar and the picture.
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { TvSettingsChange(node); });
    tree->expandItem(tree->topLevelItem(0));
    tree->setCurrentItem(tree->topLevelItem(0));
}

void TFrmConfigDlg::TvSettingsChange(QTreeWidgetItem* node)
{
    // Qt reports a null item when the tree no longer has a current one.
    if (!node) return;
    auto* title = Control<QLabel>("PnTitle");
    title->setText(" " + node->text(0));
    Control<QTabWidget>("PgSettings")->setCurrentIndex(node->data(0, PageRole).toInt());
    // The picture is painted on the title's own background colour; with a title height of 23 the
    // 16 pixel image is offset by (23 - 16) / 2 = 3.
    QPixmap picture(TitleHeight, TitleHeight);
    picture.fill(title->palette().color(QPalette::Window));
    QPainter p(&picture);
    p.drawImage((TitleHeight - 16) / 2, (TitleHeight - 16) / 2, ProgramPictureImage(node->data(0, PictureRole).toInt()));
    p.end();
    Control<QLabel>("Img")->setPixmap(picture);
}

// Bound controls are filled by key. The history length and the two status lists have no bound
// control and are filled by hand, the lists from empty, so that a repeated call after Load or
// Restore adds no duplicates.
void TFrmConfigDlg::SettingsToControls()
{
    for (QWidget* control : BoundControls(this)) SettingToControl(control, Cfg);
    Control<QSpinBox>("EdMaxItems")->setValue(Globals.MaxHistoryFiles);
    auto* shown = Control<QListWidget>("ListBoxShow");
    auto* hidden = Control<QListWidget>("ListBoxHide");
    shown->clear();
    hidden->clear();
    for (const TStatusItem& item : StatusItems()) {
        const bool on = BoolSetting(Cfg, BoundSettingKey(item.Key, TSettingType::Boolean));
        (on ? shown : hidden)->addItem(FromCp1252(item.Text));
    }
    UpdateShowHideButtons();
    // Shown at open only: clicking the toolbar box changes nothing else.
    Control<QCheckBox>("CbSaveToolbar")->setVisible(Cfg.ShowToolbar);
    UpdateDependentControls();
    // Called directly because the combo sends no signal when it is set to the index it already
    // has; the enabled state of the spin boxes and the ray total would then not be refreshed.
    ComboRayDistChange(Control<QComboBox>("ComboRayDist")->currentIndex());
}

bool TFrmConfigDlg::CheckProgramFiles()
{
    for (QLineEdit* edit : Control<QWidget>("PnPrgDir")->findChildren<QLineEdit*>()) {
        // The edit's name leads to its label, whose caption names the program in the message:
        // "EdZEMAX" without its first two characters gives "LbZEMAX".
        const std::string name = ToCp1252(Control<QLabel>(("Lb" + edit->objectName().mid(2)).toLatin1())->text());
        const std::string problem = ProgramFileProblem(name, edit->text().toStdString());
        if (problem.empty()) continue;
        ShowError(problem);
        // Brings up the Programs page, the first child of the first top-level node, before the
        // edit takes the focus. Reordering the page table would break this path.
        Control<QTreeWidget>("TvSettings")->setCurrentItem(
            Control<QTreeWidget>("TvSettings")->topLevelItem(0)->child(0));
        edit->setFocus();
        return false;
    }
    return true;
}

void TFrmConfigDlg::ControlsToSettings()
{
    for (QWidget* control : BoundControls(this)) ControlToSetting(control, Cfg);
    // The spin box runs from 1 to 20, so the value fits the byte.
    Globals.MaxHistoryFiles = static_cast<uint8_t>(Control<QSpinBox>("EdMaxItems")->value());
    // Every status item is switched off first and those in the Show list are switched on again, so
    // the Hide list need not be read.
    for (const TStatusItem& item : StatusItems()) SetBoolSetting(Cfg, BoundSettingKey(item.Key, TSettingType::Boolean), false);
    auto* shown = Control<QListWidget>("ListBoxShow");
    for (int i = 0; i < shown->count(); ++i)
        if (const TStatusItem* item = StatusItemOf(ToCp1252(shown->item(i)->text())))
            SetBoolSetting(Cfg, BoundSettingKey(item->Key, TSettingType::Boolean), true);
    // The working record comes after the bound controls, so its value stands for a setting that
    // both write. The colour sets are derived last, once both sources are in Cfg.
    WorkRecordToSettings(SettingsRecs.Analysis.ConfigDlg, Cfg);
    DeriveColourSets(Cfg);
}

void TFrmConfigDlg::done(int result)
{
    // Returning without the base call keeps the window open, on the page and edit that
    // CheckProgramFiles has brought up.
    if (result == mrOk && !CheckProgramFiles()) return;
    TFixedDialog::done(result);
}

void TFrmConfigDlg::BtLoadClick()
{
    TFileDialogRequest& dlg = PrepareDialog(DM().OpenDlg, "Open Configuration", ConfigFilter, GetProgramFolder(), "", 1);
    if (!TDM::ExecuteOpen(dlg)) return;
    // The live settings change at once, not on OK; Cancel relies on the snapshot in
    // ExecuteConfigDlg to undo this.
    LoadConfig(dlg.FileName);
    SettingsToControls();
    SettingsToWorkRecord(Cfg, SettingsRecs.Analysis.ConfigDlg);
    UpdatePreview();
}

void TFrmConfigDlg::BtSaveClick()
{
    TFileDialogRequest& dlg =
        PrepareDialog(DM().SaveDlg, "Save Configuration as...", ConfigFilter, GetProgramFolder(), "", 1);
    dlg.FileName = "VIRON.INI";
    if (!TDM::ExecuteSave(dlg)) return;
    std::error_code ec;
    // With an error code passed, a failing test counts as "does not exist" and throws nothing, so
    // no question is asked then.
    if (std::filesystem::exists(dlg.FileName, ec) && AskYesNo("Current file exists! Overwrite?") != mrYes) return;
    if (!CheckProgramFiles()) return;
    // The file is written from the settings, so the controls are taken over first. This changes
    // the live settings even though the window stays open.
    ControlsToSettings();
    SaveConfig(dlg.FileName);
}

void TFrmConfigDlg::BtRestoreClick()
{
    SetConfigDefaults();
    SettingsToControls();
    // The record has to be renewed before UpdatePreview, which paints from it.
    SettingsToWorkRecord(Cfg, SettingsRecs.Analysis.ConfigDlg);
    UpdatePreview();
}

bool ExecuteConfigDlg()
{
    // Taken before anything is filled, since filling the controls and several handlers already
    // write to Cfg.
    const TConfigSnapshot opened;
    TFrmConfigDlg dlg;
    dlg.SettingsToControls();
    SettingsToWorkRecord(Cfg, SettingsRecs.Analysis.ConfigDlg);
    dlg.UpdatePreview();
    dlg.FillTemplateList();
    // Any result other than mrOk counts as Cancel.
    if (Ui().RunModal(dlg) != mrOk) {
        opened.PutBack();
        return false;
    }
    dlg.ControlsToSettings();
    SaveChangedConfig(ConfigFileName());
    return true;
}
