// The pages of the configuration window other than the graphic page, and
// their handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "app/DataModule.h"
#include "app/controls/ui/ColorCombo.h"
#include "app/forms/ui/InterpolateColorsDlg.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/Messages.h"
#include "config/ConfigDlgLogic.h"
#include "config/ui/ConfigControls.h"
#include "config/ui/ConfigDlg.h"
#include "config/ui/SettingBinder.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"

namespace {

constexpr int RowHeight = 22;

// An outside program or data folder: label, edit, "..." and "X".
struct TPathRow {
    const char* Caption;
    const char* Part;  // of the component names: EdZEMAX, BtBrowseZEMAX, BtDelZEMAX
    const char* Key;
};

// The caption is what the user sees, while the part goes into object names; hence "CODE V" with
// the part CODEV.
constexpr TPathRow Programs[] = {
    {"VIRON", "VIRON", "VIRONPath"},     {"ZEMAX", "ZEMAX", "ZEMAXPath"}, {"OSLO", "OSLO", "OSLOPath"},
    {"OpTaliX", "OpTaliX", "OpTaliXPath"}, {"VOB", "VOB", "VOBPath"},     {"ATMOS", "ATMOS", "ATMOSPath"},
    {"CODE V", "CODEV", "CODEVPath"},    {"Aberrator", "Aberrator", "AberratorPath"},
};

constexpr TPathRow Folders[] = {
    {"Examples", "Examples", "ExamplesPath"}, {"Glass Catalog", "GlassCat", "GlassCatPath"},
    {"Lens Catalog", "LensCat", "LensCatPath"}, {"Lens Calc.", "LensCalc", "LensCalcPath"},
    {"Import", "Import", "ImportPath"},       {"Export", "Export", "ExportPath"},
    {"Mirror Test", "Mirror", "MirrTestPath"}, {"Report", "Report", "ReportPath"},
    {"Images", "Images", "ImagesPath"},       {"Data", "Data", "DataPath"},
    {"Layout", "Layout", "LayoutPath"},       {"Config", "Config", "ConfigPath"},
    {"Temp", "Temp", "TempPath"},             {"Macros", "Macros", "MacrosPath"},
};

struct TCheckDef {
    const char* Name;
    const char* Caption;
    const char* Key;
    QRect Place;
};

struct TColorDef {
    const char* Caption;
    const char* Combo;
    const char* Key;
    bool DoubleClick = true;
    // Null leaves the new colour in the combo alone until the controls are taken into the
    // settings.
    uint32_t TConfig::*AtOnce = nullptr;  // a setting the "..." button sets at once
};

QByteArray Name(const char* prefix, const char* part) { return QByteArray(prefix) + part; }

void AddChecks(QWidget* parent, std::initializer_list<TCheckDef> checks)
{
    for (const TCheckDef& c : checks) AddCheck(parent, c.Name, c.Caption, c.Place, c.Key);
}

}  // namespace

// Creates the controls first and connects those found by name at the end, because Control finds
// only what already exists under the window.
void TFrmConfigDlg::BuildInterfacePage(QWidget* page)
{
    AddCheck(page, "CbToolbarLine", "Show Toolbar Line", {12, 8, 160, 20}, "ShowToolbarLine");
    QGroupBox* tlColor = AddGroup(page, "GbTLColor", "", {12, 28, 160, 44});
    auto* toolbarLine = new TColorCombo(tlColor);
    toolbarLine->setObjectName("ComboToolbarLine");
    toolbarLine->setGeometry(8, 12, 112, 22);
    BindSetting(toolbarLine, "ToolbarLineColor");
    AddPushButton(tlColor, "BtToolbarLine", "...", {124, 12, 25, 22});
    AddChecks(page, {
                        {"CbToolbar", "Show Toolbar", "ShowToolbar", {12, 80, 163, 20}},
                        {"CbSaveToolbar", "Save toolbar settings", "SaveToolbar", {30, 100, 145, 20}},
                        {"CbGradientMenu", "Show gradient menu", "ShowGradientMenu", {12, 126, 163, 20}},
                        {"CbEnableSound", "Enable sound effects", "EnableSound", {12, 146, 163, 20}},
                        {"CbQueryDlg", "Show query close dialog", "ShowCloseQueryDlg", {12, 166, 163, 20}},
                        {"CbModifyDlg", "Show modify dialog", "ShowModifyDlg", {12, 186, 163, 20}},
                        {"CbStatusbar", "Show Statusbar", "ShowStatusbar", {175, 8, 200, 20}},
                    });

    // Both status lists and their arrows share this frame, so UpdateDependentControls can show or
    // hide them in one step with the status-bar box.
    auto* settings = new QFrame(page);
    settings->setObjectName("PnSettings");
    settings->setGeometry(175, 28, 409, 184);
    AddLabel(settings, "LbShow", "Show", {0, 0, 80, 16});
    AddLabel(settings, "LbHide", "Hide", {219, 0, 80, 16});
    auto* shown = new QListWidget(settings);
    shown->setObjectName("ListBoxShow");
    shown->setGeometry(0, 18, 190, 166);
    auto* hidden = new QListWidget(settings);
    hidden->setObjectName("ListBoxHide");
    hidden->setGeometry(219, 18, 190, 166);
    QFont itemFont = font();
    itemFont.setPixelSize(10);  // the longest item fits the list
    for (QListWidget* list : {shown, hidden}) {
        // Each list sorts itself, so a moved item lands in its alphabetical place and its row says
        // nothing about the order of the status items.
        list->setSortingEnabled(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setFont(itemFont);
    }
    QPushButton* add = AddPushButton(settings, "BtAdd", "<", {193, 70, 23, 24}, "Show");
    QPushButton* remove = AddPushButton(settings, "BtRemove", ">", {193, 100, 23, 24}, "Hide");
    connect(add, &QPushButton::clicked, this, [=, this] { MoveStatusItem(hidden, shown); });
    connect(remove, &QPushButton::clicked, this, [=, this] { MoveStatusItem(shown, hidden); });

    AddCheck(page, "CbShowBkgr", "Background Image", {12, 222, 200, 20}, "ShowBkgr");
    QGroupBox* bkgr = AddGroup(page, "GbBkgrImage", "", {12, 242, 570, 70});
    AddEdit(bkgr, "EdBkgrPath", {10, 14, 490, RowHeight}, "BkgrPath");
    QPushButton* browse = AddPushButton(bkgr, "BtBrowseBkgrPath", "...", {505, 14, 25, RowHeight});
    QPushButton* clear = AddPushButton(bkgr, "BtDeleteBkgrPath", "X", {533, 14, 25, RowHeight});
    AddCheck(bkgr, "CbTileBkgr", "Tile image", {10, 42, 200, 20}, "TileBkgr");
    connect(browse, &QPushButton::clicked, this, &TFrmConfigDlg::BtBrowseBkgrPathClick);
    connect(clear, &QPushButton::clicked, this, [this] { Control<QLineEdit>("EdBkgrPath")->clear(); });

    // Only English has texts yet: the list stays hidden, as does its label.
    QLabel* language = AddLabel(page, "LbLanguage", "Language", {12, 320, 80, 16});
    auto* comboLanguage = new QComboBox(page);
    comboLanguage->setObjectName("ComboLanguage");
    comboLanguage->setGeometry(95, 318, 140, RowHeight);
    for (const char* item : {"English", "German", "French", "Spanish", "Italian", "Russian"})
        comboLanguage->addItem(FromCp1252(item));
    // The combo is bound although it is hidden, so the setting takes part in both directions of
    // the transfer like any other.
    BindSetting(comboLanguage, "Language");
    language->hide();
    comboLanguage->hide();
    // The activated signal comes from the user's choice only; filling the combo from the settings
    // does not bring up the message of ComboLanguageChange.
    connect(comboLanguage, &QComboBox::activated, this, &TFrmConfigDlg::ComboLanguageChange);

    ConnectColorButton("ComboToolbarLine", false);
    // The clicked signal is not sent when code sets a check box, which is why SettingsToControls
    // calls UpdateDependentControls itself after filling the boxes.
    for (const char* box : {"CbToolbarLine", "CbStatusbar", "CbShowBkgr"})
        connect(Control<QCheckBox>(box), &QCheckBox::clicked, this, &TFrmConfigDlg::UpdateDependentControls);
}

void TFrmConfigDlg::MoveStatusItem(QListWidget* from, QListWidget* to)
{
    // The current item may be null, or current without being selected; nothing moves then.
    // Otherwise takeItem releases the item from its list and addItem hands it to the other, so the
    // same object is moved and not copied.
    if (QListWidgetItem* item = from->currentItem(); item && item->isSelected())
        to->addItem(from->takeItem(from->row(item)));
    UpdateShowHideButtons();
}

// An arrow is enabled by the list it takes from: BtRemove needs an item under Show, BtAdd one
// under Hide. MoveStatusItem and SettingsToControls call this after changing the lists.
void TFrmConfigDlg::UpdateShowHideButtons()
{
    Control<QPushButton>("BtRemove")->setEnabled(Control<QListWidget>("ListBoxShow")->count() > 0);
    Control<QPushButton>("BtAdd")->setEnabled(Control<QListWidget>("ListBoxHide")->count() > 0);
}

void TFrmConfigDlg::ComboLanguageChange(int index)
{
    // A choice beyond the first entry is answered with a message and set back to 0. Since the
    // setting is read from the combo afterwards, choosing index 3 still stores 0.
    if (index > 0) {
        ShowInfo("Currently only English supported");
        Control<QComboBox>("ComboLanguage")->setCurrentIndex(0);
    }
    Cfg.Language = static_cast<uint8_t>(Control<QComboBox>("ComboLanguage")->currentIndex());
}

void TFrmConfigDlg::BtBrowseBkgrPathClick()
{
    auto* edit = Control<QLineEdit>("EdBkgrPath");
    TFileDialogRequest& dlg = DM().OpenPicDlg;
    dlg.InitialDir = BrowseStartFolder(edit->text().toStdString());
    // A cancelled dialog leaves the edit alone. An accepted one changes only the edit; the path
    // reaches Cfg when the controls are taken over.
    if (TDM::ExecuteOpen(dlg)) edit->setText(QString::fromStdString(dlg.FileName));
}

namespace {

// The Programs and Folders pages: one row per path, in a panel of the page.
template <class Browse>
void BuildPathPage(TFrmConfigDlg* form, QWidget* page, const char* panelName, std::span<const TPathRow> rows,
                   int top, int pitch, Browse browse)
{
    // The page itself stays a plain tab. The named panel holds the rows, so a caller can reach all
    // edits of one page through it.
    auto* panel = new QWidget(page);
    panel->setObjectName(panelName);
    panel->setGeometry(0, 0, 593, 351);
    int y = top;
    for (const TPathRow& row : rows) {
        AddLabel(panel, Name("Lb", row.Part).constData(), row.Caption, {12, y + 3, 85, 16});
        const QByteArray edit = Name("Ed", row.Part);
        AddEdit(panel, edit.constData(), {100, y, 410, RowHeight}, row.Key);
        // The macro folder's button kept its old name.
        const QByteArray browseName = QByteArray(row.Part) == "Macros" ? "BrBrowseMacros" : Name("BtBrowse", row.Part);
        QPushButton* b = AddPushButton(panel, browseName.constData(), "...", {515, y, 25, RowHeight});
        QPushButton* x = AddPushButton(panel, Name("BtDel", row.Part).constData(), "X", {543, y, 25, RowHeight});
        // The lambdas outlive this pass of the loop, so they capture the QByteArray by value; a
        // pointer taken from it here would dangle by the time of the click.
        QObject::connect(b, &QPushButton::clicked, form, [=] { browse(edit.constData()); });
        QObject::connect(x, &QPushButton::clicked, form,
                         [=] { form->Control<QLineEdit>(edit.constData())->clear(); });
        y += pitch;
    }
}

}  // namespace

void TFrmConfigDlg::BuildProgramsPage(QWidget* page)
{
    // CheckProgramFiles searches for its edits below "PnPrgDir", so the name has to stay the same
    // in both places. The eight rows start at 14 and step by 30, which puts the last at 14 + 7 *
    // 30 = 224.
    BuildPathPage(this, page, "PnPrgDir", Programs, 14, 30, [this](const char* edit) { BrowseProgramFile(edit); });
}

void TFrmConfigDlg::BuildFoldersPage(QWidget* page)
{
    // Fourteen rows need the closer pitch: the last starts at 6 + 13 * 24 = 318 and ends at 340,
    // within the panel's height of 351.
    BuildPathPage(this, page, "PnFolders", Folders, 6, 24, [this](const char* edit) { BrowseFolder(edit); });
}

void TFrmConfigDlg::BrowseProgramFile(const char* editName)
{
    auto* edit = Control<QLineEdit>(editName);
    // Programs here carry no ".EXE": the second filter lists every file.
    TFileDialogRequest& dlg =
        PrepareDialog(DM().OpenDlg, "", "Optical Design Program *.EXE|*.EXE|All Files *|*",
                      BrowseStartFolder(edit->text().toStdString()), "EXE", 1);
    if (!TDM::ExecuteOpen(dlg)) return;
    // Turns "EdOSLO" into "LbOSLO", the label whose caption names the program in an error message.
    const QByteArray label = "Lb" + QByteArray(editName).mid(2);
    const std::string problem = ProgramFileProblem(ToCp1252(Control<QLabel>(label.constData())->text()), dlg.FileName);
    // A refused file leaves the old path in the edit. CheckProgramFiles repeats the test on OK and
    // Save, because a path can also be typed in without coming through here.
    if (!problem.empty()) {
        ShowError(problem);
        return;
    }
    edit->setText(QString::fromStdString(dlg.FileName));
}

void TFrmConfigDlg::BrowseFolder(const char* editName)
{
    // A folder is chosen in the folder dialog: an open dialog takes only
    // files that exist, so a made-up file name in the wanted folder cannot
    // be confirmed there.
    auto* edit = Control<QLineEdit>(editName);
    // Passed to the dialog as the folder to start in and read afterwards as the folder chosen.
    std::string folder = BrowseStartFolder(edit->text().toStdString());
    if (!Ui().SelectFolderDialog("", folder)) return;
    // A chosen "/home/data" is kept as "/home/data/". The test for empty comes first because
    // back() is undefined on an empty string; it also keeps an empty choice from turning into the
    // root folder "/".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    edit->setText(QString::fromStdString(folder));
}

void TFrmConfigDlg::BuildFilesPage(QWidget* page)
{
    AddCheck(page, "CbSaveHistoryFiles", "Save file history", {12, 8, 250, 20}, "SaveHistoryFiles");
    QGroupBox* history = AddGroup(page, "GbHistoryFiles", " File History ", {12, 30, 570, 50});
    AddLabel(history, "LbMaxItems", "Maximum number of history files", {10, 21, 200, 16});
    // The length of the recent-files lists is no key of the file: it lives
    // in memory only (see ControlsToSettings).
    AddSpin(history, "EdMaxItems", 1, 20, {215, 18, 55, RowHeight}, nullptr);
    AddChecks(page, {
                        {"CbTitlebarFullPath", "Show full path in main window titlebar", "ShowTitlebarFullPath",
                         {12, 90, 400, 20}},
                        {"CbHistoryFullPath", "Show full path in design history", "ShowHistoryFullPath",
                         {12, 110, 400, 20}},
                        {"CbFileMustExists", "Show existing files only", "FileMustExists", {12, 130, 400, 20}},
                        {"CbTitlebar", "Show window titlebar", "ShowTitlebar", {12, 150, 400, 20}},
                        {"CbUniqueNameDlg", "Show always version dialog if save design", "ShowUniqueNameDlg",
                         {12, 180, 400, 20}},
                        {"CbMakeUniqueNameByDate", "Make unique file name by date", "MakeUniqueNameByDate",
                         {30, 200, 382, 20}},
                        {"CbMakeUniquenameByTime", "Add Time", "MakeUniqueNameByTime", {30, 220, 382, 20}},
                        {"CbLoadLastDsg", "Open on start the last designed file", "LoadLastDsgFile",
                         {12, 250, 400, 20}},
                        {"CbWizard", "Show Wizard on start", "ShowWizard", {12, 270, 400, 20}},
                        {"CbAutoInit", "Set default settings if open new design", "AutoInit", {12, 300, 400, 20}},
                    });
    // These two boxes govern other controls of this page, the history group and the unique name
    // options, so a click on either refreshes the dependent controls.
    for (const char* box : {"CbSaveHistoryFiles", "CbUniqueNameDlg"})
        connect(Control<QCheckBox>(box), &QCheckBox::clicked, this, &TFrmConfigDlg::UpdateDependentControls);
    // The two start choices stay opposite: ticking one clears the other.
    auto* last = Control<QCheckBox>("CbLoadLastDsg");
    auto* wizard = Control<QCheckBox>("CbWizard");
    // Clearing a box also ticks the other, so after a click exactly one of the two is set. As
    // setChecked sends no clicked signal, the two handlers do not call each other.
    connect(last, &QCheckBox::clicked, this, [=] { wizard->setChecked(!last->isChecked()); });
    connect(wizard, &QCheckBox::clicked, this, [=] { last->setChecked(!wizard->isChecked()); });
}

void TFrmConfigDlg::BuildSurfacesPage(QWidget* page)
{
    auto* panel = new QWidget(page);
    panel->setObjectName("PnSurfaces");
    panel->setGeometry(0, 0, 593, 351);
    // Builds one group of colour rows. Rows start at 20 and step by 27, so five of them end at 20
    // + 4 * 27 + 22 = 150 in a box 160 high, and two end at 69 in a box of 80.
    const auto group = [&](const char* name, const char* title, QRect place, std::initializer_list<TColorDef> rows) {
        QGroupBox* box = AddGroup(panel, name, title, place);
        int y = 20;
        for (const TColorDef& row : rows) {
            AddColorRow(box, row.Caption, row.Combo, row.Key, 10, y, 80, 150);
            // The member pointer is copied into the lambda, because the row belongs to an
            // initializer list that is gone when the button is clicked. The setting is written
            // only after the colour dialog was closed with OK.
            if (row.AtOnce)
                ConnectColorButton(row.Combo, row.DoubleClick, [m = row.AtOnce](TColor c) { Cfg.*m = c; });
            else
                ConnectColorButton(row.Combo, row.DoubleClick);
            y += 27;
        }
    };
    AddCheck(panel, "CbUseRowColors", "Use row colors", {12, 6, 200, 20}, "UseRowColors");
    group("GbSurfaces", " Spread Sheet Row Colors ", {12, 28, 283, 160},
          {{"Object", "ComboSurfObject", "RowObjectColor"},
           {"Mirror", "ComboSurfMirror", "RowMirrorColor"},
           {"Lens", "ComboSurfLens", "RowLensColor"},
           {"Air Space", "ComboSurfAirSpace", "RowAirSpaceColor"},
           {"Image", "ComboSurfImage", "RowImageColor"}});
    AddCheck(panel, "CbUseSolveColors", "Use solve colors", {302, 6, 200, 20}, "UseSolveColors");
    group("GbSolves", " Spread Sheet Solve Colors ", {302, 28, 283, 160},
          {{"None", "ComboSolveNone", "SolveNoneColor"},
           {"Auto", "ComboSolveAuto", "SolveAutoColor"},
           {"Variable", "ComboSolveVar", "SolveVarColor"},
           {"Pickup", "ComboSolvePickup", "SolvePickupColor"},
           {"Solve", "ComboSolveCommon", "SolveCommonColor"}});
    // The text window colours take effect at once.
    group("GbTabularWin", " Text Window ", {12, 196, 283, 80},
          {{"Text", "ComboTextWinBkgr", "TextWinColor", true, &TConfig::TextWinColor},
           {"Read Only", "ComboReadOnlyBkgr", "ReadOnlyColor", true, &TConfig::ReadOnlyColor}});
    group("GbEditors", " Backgrounds ", {302, 196, 283, 80},
          {{"Spread Sheet", "ComboSurfBkgr", "SurfGridColor"}, {"Description", "ComboDescrBkgr", "DescrBkgrColor", false}});
    AddCheck(panel, "CbDescription", "Show Description", {12, 286, 200, 20}, "ShowDescription");

    for (const char* box : {"CbUseRowColors", "CbUseSolveColors"})
        connect(Control<QCheckBox>(box), &QCheckBox::clicked, this, &TFrmConfigDlg::UpdateDependentControls);
}

void TFrmConfigDlg::BuildFieldColorsPage(QWidget* page) { BuildUserColorsPage(page, "FLD", "User Fields"); }

void TFrmConfigDlg::BuildWavelengthColorsPage(QWidget* page) { BuildUserColorsPage(page, "WL", "User Wavelengths"); }

// The short list code goes into object names and setting keys alike: with "FLD" the first row is
// the combo "ComboFLD1" bound to "FLD1Color". One builder thus serves both the field and the
// wavelength page.
void TFrmConfigDlg::BuildUserColorsPage(QWidget* page, const char* list, const char* title)
{
    QGroupBox* box = AddGroup(page, Name("Gb", list).constData(), title, {12, 8, 570, 250});
    for (int i = 1; i <= UserColorCount; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray combo = Name("Combo", list) + n;
        // The rows run downwards in columns of six. For i = 8 this gives column 1 and row 1, so
        // the row is placed at x = 15 + 280 = 295 and y = 25 + 37 = 62.
        const int column = (i - 1) / 6, row = (i - 1) % 6;
        AddColorRow(box, n.constData(), combo.constData(), (QByteArray(list) + n + "Color").constData(),
                    15 + 280 * column, 25 + 37 * row, 25, 200);
        ConnectColorButton(combo.constData(), true);
    }
    QPushButton* interpolate =
        AddPushButton(page, Name("BtInterpolate", list).constData(), "Interpolate Colors", {12, 268, 130, 25});
    QPushButton* rainbow =
        AddPushButton(page, Name("BtRainbow", list).constData(), "Set Rainbow", {150, 268, 130, 25});
    // A copy for the two lambdas, so that a later click does not depend on the lifetime of the
    // pointer passed in.
    const QByteArray l(list);
    connect(interpolate, &QPushButton::clicked, this, [=, this] { InterpolateUserColors(l.constData()); });
    connect(rainbow, &QPushButton::clicked, this, [=, this] { SetUserColors(l.constData(), RainbowUserColors()); });
}

void TFrmConfigDlg::SetUserColors(const char* list, const std::array<TColor, 12>& colors)
{
    // Combo names count from 1 and the array from 0. The array holds 12 colours, so UserColorCount
    // must not go above 12.
    for (int i = 1; i <= UserColorCount; ++i)
        Control<TColorCombo>((Name("Combo", list) + QByteArray::number(i)).constData())->Select(colors[i - 1]);
}

void TFrmConfigDlg::InterpolateUserColors(const char* list)
{
    TColor start = clBlack, end = clBlack;
    // When the dialog is not confirmed, the combos keep their colours. Otherwise all of them are
    // replaced by the steps between the two chosen ends.
    if (ExecuteInterpolateColorsDlg(start, end)) SetUserColors(list, InterpolatedUserColors(start, end));
}

void TFrmConfigDlg::BuildAnalysisPage(QWidget* page)
{
    auto* panel = new QWidget(page);
    panel->setObjectName("PnAnalysis");
    panel->setGeometry(0, 0, 593, 351);
    AddChecks(panel, {
                         {"CbAutofocus", "Autofocus", "AutoFocus", {12, 8, 200, 20}},
                         {"CbUseSymbols", "Use Symbols", "UseSymbols", {12, 28, 200, 20}},
                         {"CbUseDashes", "Use Dashes", "UseDashes", {12, 48, 200, 20}},
                     });
    // The grid style is carried through unchanged: its list stays hidden,
    // and a style it does not offer selects nothing and survives OK.
    QLabel* gridLabel = AddLabel(panel, "LbGridType", "Grid Type", {250, 11, 70, 16});
    auto* gridType = new QComboBox(panel);
    gridType->setObjectName("ComboGridType");
    gridType->setGeometry(320, 8, 120, RowHeight);
    gridType->addItems({"Solid", "Dotted", "Dashed"});
    BindSetting(gridType, "GridType");
    gridLabel->hide();
    gridType->hide();

    QGroupBox* rays = AddGroup(panel, "GbRayDistribution", " Ray Distribution ", {12, 80, 300, 165});
    AddLabel(rays, "LbRayDist", "Ray Pattern", {12, 25, 90, 16});
    auto* pattern = new QComboBox(rays);
    pattern->setObjectName("ComboRayDist");
    pattern->setGeometry(110, 22, 170, RowHeight);
    pattern->addItems({"Regular Polar", "Hexapolar", "Rectangular"});
    BindSetting(pattern, "RayPattern");
    AddLabel(rays, "LbNr", "Rings", {12, 57, 90, 16});
    AddSpin(rays, "EdNr", 1, 500, {110, 54, 70, RowHeight}, "Nr");
    AddLabel(rays, "LbNa", "Arms", {12, 85, 90, 16});
    AddSpin(rays, "EdNa", 3, 360, {110, 82, 70, RowHeight}, "Na");
    AddLabel(rays, "LbRd", "Ray  Density", {12, 113, 90, 16});
    AddSpin(rays, "EdRd", 3, 500, {110, 110, 70, RowHeight}, "Rd");
    AddLabel(rays, "LbTotalRays", "", {12, 140, 270, 16});
    // Unlike activated, this signal is also sent when code changes the index, so loading settings
    // with another pattern runs the handler too. It then writes back the index just shown.
    connect(pattern, &QComboBox::currentIndexChanged, this, &TFrmConfigDlg::ComboRayDistChange);
    // Each of the three spin boxes can change the number of rays, so each refreshes the total
    // while the user is still editing.
    for (const char* spin : {"EdNr", "EdNa", "EdRd"})
        connect(Control<QSpinBox>(spin), &QSpinBox::valueChanged, this, &TFrmConfigDlg::UpdateTotalRays);
}

void TFrmConfigDlg::ComboRayDistChange(int index)
{
    // A combo with nothing selected reports -1, which the cast below would turn into 255.
    if (index < 0) return;
    Cfg.RayPattern = static_cast<uint8_t>(index);  // at once, as the other dialogs read it
    // Only pattern 0, the regular polar one, is described by rings and arms. The hexapolar and
    // rectangular patterns use the ray density, so the edits are enabled the other way round for
    // them.
    SetEditEnabled(Control<QSpinBox>("EdNr"), index == 0);
    SetEditEnabled(Control<QSpinBox>("EdNa"), index == 0);
    SetEditEnabled(Control<QSpinBox>("EdRd"), index != 0);
    // Has to follow the assignment above, because the total is worked out from Cfg.RayPattern and
    // not from the combo.
    UpdateTotalRays();
}

// Mixes two sources: the pattern comes from Cfg, where ComboRayDistChange has already stored it,
// while the three counts come straight from the spin boxes, whose values may not have reached the
// settings yet.
void TFrmConfigDlg::UpdateTotalRays()
{
    const int64_t total = TotalRays(Cfg.RayPattern, Control<QSpinBox>("EdNr")->value(),
                                    Control<QSpinBox>("EdNa")->value(), Control<QSpinBox>("EdRd")->value());
    Control<QLabel>("LbTotalRays")->setText(FromCp1252(TotalRaysText(total)));
}

// Reads the check boxes and not Cfg, so the window follows a click before OK has stored anything.
// It sets the state of every group anew on each call, which lets any of the connected boxes, and
// SettingsToControls, call it without saying what changed.
void TFrmConfigDlg::UpdateDependentControls()
{
    Control<QGroupBox>("GbTLColor")->setVisible(Control<QCheckBox>("CbToolbarLine")->isChecked());
    Control<QFrame>("PnSettings")->setVisible(Control<QCheckBox>("CbStatusbar")->isChecked());
    // This group is greyed out and stays visible, unlike the others here, which disappear when
    // their box is cleared.
    Control<QGroupBox>("GbBkgrImage")->setEnabled(Control<QCheckBox>("CbShowBkgr")->isChecked());
    Control<QGroupBox>("GbHistoryFiles")->setVisible(Control<QCheckBox>("CbSaveHistoryFiles")->isChecked());
    const bool unique = Control<QCheckBox>("CbUniqueNameDlg")->isChecked();
    Control<QCheckBox>("CbMakeUniqueNameByDate")->setVisible(unique);
    Control<QCheckBox>("CbMakeUniquenameByTime")->setVisible(unique);
    Control<QGroupBox>("GbSurfaces")->setVisible(Control<QCheckBox>("CbUseRowColors")->isChecked());
    Control<QGroupBox>("GbSolves")->setVisible(Control<QCheckBox>("CbUseSolveColors")->isChecked());
}

// The combo and its button must exist under the window before this is called, as both are looked
// up by name here. The combo pointer found now is kept for later clicks.
void TFrmConfigDlg::ConnectColorButton(const char* comboName, bool onDoubleClick, std::function<void(TColor)> also)
{
    auto* combo = Control<TColorCombo>(comboName);
    const auto run = [combo, also] {
        // A combo without a current colour opens the dialog on black.
        TColor color = combo->CurrentColor().value_or(clBlack);
        if (!DM().ExecuteColor(color)) return;
        // The combo is updated first and the extra step runs second, with the same colour. A
        // cancelled dialog has already returned, so neither happens then.
        combo->Select(color);
        if (also) also(color);
    };
    // The button is found through the naming rule of AddColorRow, "ComboFLD3" leading to "BtFLD3";
    // a button made by hand, such as "BtToolbarLine", has to keep to that rule too.
    connect(Control<QPushButton>(ColorButtonName(comboName).constData()), &QPushButton::clicked, this, run);
    if (onDoubleClick) connect(combo, &TColorCombo::DoubleClicked, this, run);
}
