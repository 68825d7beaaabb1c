// The graphic page of the configuration window: plot colours, header
// labels and text colours on four sub-pages, the templates on a fifth, and
// the preview of three plot windows painted from the working record.
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <filesystem>
#include <string_view>

#include "app/DataModule.h"
#include "app/controls/ui/ColorCombo.h"
#include "app/controls/ui/RowTabs.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "config/ConfigGraphic.h"
#include "config/ConfigTemplates.h"
#include "config/SettingsRecords.h"
#include "config/ui/ConfigControls.h"
#include "config/ui/ConfigDlg.h"
#include "config/ui/ConfigPreview.h"
#include "config/ui/SettingBinder.h"
#include "platform/Cp1252.h"
#include "platform/RasterCanvas.h"

namespace {

using R = TConfigDlgRec;

// Gives a reference to the one shared working record, so the handlers below change it in place,
// and the preview reads the same object.
TConfigDlgRec& Rec() { return SettingsRecs.Analysis.ConfigDlg; }

// Combo is the object name by which the control is found later; Key names the record field through
// FindWorkField. Both are plain strings, so a misspelt one shows only at run time.
struct TComboRow {
    const char* Caption;
    const char* Combo;
    const char* Key;
};

// Field points to a member of the record, not into one object, so the record is looked up afresh
// at each click and one handler serves every button.
struct TFontButton {
    const char* Name;
    const char* Caption;
    uint32_t R::*Field;
};

// BuildGraphicPage compares these keys with PWBkColor to find the plot row, so a renamed key must
// be changed there too.
constexpr TComboRow Areas[] = {{"Main", "ComboMainWinBkgr", "MWBkColor"},
                               {"Plot", "ComboPlotWinBkgr", "PWBkColor"},
                               {"Curve", "ComboCurveWinBkgr", "CWBkColor"},
                               {"Report", "ComboRptWinBkgr", "RWBkColor"}};
constexpr TComboRow Borders[] = {{"Main", "ComboMainWinBorder", "MWFrColor"},
                                 {"Plot", "ComboPlotWinBorder", "PWFrColor"},
                                 {"Curve", "ComboCurveWinBorder", "CWFrColor"},
                                 {"Report", "ComboRptWinBorder", "RWFrColor"}};
constexpr TComboRow Tools[] = {{"Vignetting", "ComboVignColor", "VignColor"}, {"Ruler", "ComboRulerColor", "RulerColor"},
                               {"Scale", "ComboScaleColor", "ScaleColor"},    {"Limit", "ComboLimitColor", "LimitColor"},
                               {"Grid", "ComboGridColor", "GridColor"},       {"Axes", "ComboAxesColor", "AxesColor"}};

// Button and Color are null together. Test Button before using Color, as reading through a null
// member pointer is undefined. Button also decides which group box the row goes into.
struct TLabelRow {
    const char* Check;
    const char* Caption;
    const char* Key;
    const char* Button;  // its text-colour button; nullptr for the logo and copyright
    uint32_t R::*Color;
};

constexpr TLabelRow Labels[] = {
    {"CbWinTitle", "Window Title", "ShowWinTitle", "BtWinTitleFont", &R::WinTitleFontColor},
    {"CbDsgTitle", "Design Title", "ShowDsgTitle", "BtDsgTitleFont", &R::DsgTitleFontColor},
    {"CbDesigner", "Designer", "ShowDesigner", "BtDesignerFont", &R::DesignerFontColor},
    {"CbDsgFile", "Design File", "ShowDsgFile", "BtDsgFileFont", &R::DsgFileFontColor},
    {"CbXLabel", "X Label", "ShowXLabel", "BtXLabelFont", &R::XLabelFontColor},
    {"CbYLabel", "Y Label", "ShowYLabel", "BtYLabelFont", &R::YLabelFontColor},
    {"CbIcon", "VIRON Logo", "ShowIcon", nullptr, nullptr},
    {"CbCopyright", "Copyright", "ShowCopyright", nullptr, nullptr},
};

constexpr TFontButton AreaFonts[] = {{"BtMainWinFont", "Main Window", &R::MWFtColor},
                                     {"BtPlotWinFont", "Plot Window", &R::PWFtColor},
                                     {"BtCurveWinFont", "Curve Window", &R::CWFtColor},
                                     {"BtRptFont", "Report Window", &R::RWFtColor}};

// Panel is the link between the two preview methods: BuildPreview gives the label this object name
// and UpdatePreview finds it by the same name.
struct TPreviewDef {
    const char* Page;
    const char* Caption;
    const char* Panel;
    TPreviewSheet Sheet;
};

constexpr TPreviewDef Previews[] = {
    {"TsTFWindow", "Through Focus Window", "TFMainWinPanel", TPreviewSheet::ThroughFocus},
    {"TsDPWindow", "Detail Plot Window", "DPMainWinPanel", TPreviewSheet::DetailPlot},
    {"TsCPWindow", "Curve Plot Window", "CPMainWinPanel", TPreviewSheet::CurvePlot},
};

// BuildTemplateGroup pairs these by index with its captions, so the order load, save, delete must
// stay the same in both.
constexpr const char* TemplateButtons[] = {"BtLoadTmpl", "BtSaveTmpl", "BtDelTmpl"};

// Tells a callback when the mouse comes onto or leaves a widget.
class THoverWatch : public QObject {
public:
    // The watched widget becomes the parent, so Qt deletes the watcher with it and the caller need
    // not keep the pointer.
    THoverWatch(QWidget* widget, std::function<void(bool)> hover) : QObject(widget), hover_(std::move(hover))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter) hover_(true);
        if (event->type() == QEvent::Leave) hover_(false);
        // The event is passed on and not consumed, so the widget still shows its own hover
        // effects.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> hover_;
};

QIcon Swatch(TColor color)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(QColor::fromRgba(ColorToArgb(color)));
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    // With a pen one pixel wide, a rectangle of size 13 covers pixels 0 to 13, which is exactly
    // the edge of the 14 pixel picture.
    p.drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

// Rows are 27 pixels apart from y = 20: four rows end with one at 101, six with one at 155, and
// the group heights of 130 and 180 leave room for that. A longer table needs a taller group.
void AddComboRows(QWidget* group, std::span<const TComboRow> rows, int labelWidth)
{
    int y = 20;
    for (const TComboRow& row : rows) {
        AddColorRow(group, row.Caption, row.Combo, row.Key, 8, y, labelWidth, 148);
        y += 27;
    }
}

}  // namespace

// Builds the sub-pages from the tables above. Controls are looked up by object name when they are
// connected, so each must be added before its Connect call. Nothing is painted here; the preview
// and the button swatches stay empty until UpdatePreview runs.
void TFrmConfigDlg::BuildGraphicPage(QWidget* page)
{
    auto* pgGraph = new TRowTabs(page);
    pgGraph->setObjectName("PgGraph");
    pgGraph->setGeometry(4, 4, 262, 343);
    BuildTemplateGroup(pgGraph->AddPage("TsTemplate", "Template"));

    QWidget* backgrounds = pgGraph->AddPage("TsBackgrounds", "Backgrounds");
    AddComboRows(AddGroup(backgrounds, "GbWindow", " Area ", {6, 6, 246, 130}), Areas, 50);
    AddComboRows(AddGroup(backgrounds, "GbBorders", " Borders ", {6, 144, 246, 130}), Borders, 50);

    QWidget* labels = pgGraph->AddPage("TsLabels", "Labels");
    QGroupBox* gbLabels = AddGroup(labels, "GbLabels", "", {6, 6, 246, 170});
    QGroupBox* gbViron = AddGroup(labels, "GbVIRON", "", {6, 184, 246, 64});
    int y = 14, yViron = 12;
    for (const TLabelRow& row : Labels) {
        QWidget* box = row.Button ? gbLabels : gbViron;
        // A reference to the running position of the chosen group, so that the step at the end of
        // the loop moves only that group on: the label rows lie at 14, 39, 64 and so on, the other
        // two at 12 and 37.
        int& top = row.Button ? y : yViron;
        QCheckBox* check = AddCheck(box, row.Check, row.Caption, {10, top, 160, 20}, row.Key);
        // The clicked signal comes from the user only, so setChecked in WorkRecordToControls
        // neither writes back to the record nor repaints. The field is looked up once, here, and
        // must exist because the handler dereferences it.
        connect(check, &QCheckBox::clicked, this, [this, field = FindWorkField(row.Key)](bool on) {
            SetWorkValue(Rec(), *field, on);
            UpdatePreview();
        });
        if (row.Button) {
            AddPushButton(box, row.Button, "", {185, top, 40, 22}, "Text color");
            ConnectLabelFontButton(row.Button, row.Color);
        }
        top += 25;
    }

    QWidget* tools = pgGraph->AddPage("TsTools", "Tools");
    AddComboRows(AddGroup(tools, "GbTools", "", {6, 6, 246, 180}), Tools, 62);

    QWidget* fonts = pgGraph->AddPage("TsFonts", "Fonts");
    QGroupBox* gbFont = AddGroup(fonts, "GbFont", "", {6, 6, 246, 140});
    y = 14;
    for (const TFontButton& b : AreaFonts) {
        AddPushButton(gbFont, b.Name, b.Caption, {20, y, 200, 25});
        ConnectAreaFontButton(b.Name, b.Field);
        y += 31;
    }

    // The background of an area and its border; the plot area's also give
    // the text window's.
    using TFields = std::vector<uint32_t R::*>;
    // The string_view makes this a comparison of the text; two const char pointers would compare
    // addresses. For the plot row the colour dialog sets TWBkColor as well.
    for (const TComboRow& row : Areas)
        ConnectRecordColorButton(row.Combo, row.Key == std::string_view("PWBkColor") ? TFields{&R::TWBkColor} : TFields{},
                                 false);
    // Unlike the backgrounds, a border's colour dialog starts from the record's value and not from
    // the combo's current colour.
    for (const TComboRow& row : Borders)
        ConnectRecordColorButton(row.Combo, row.Key == std::string_view("PWFrColor") ? TFields{&R::TWFrColor} : TFields{},
                                 true);
    for (const TComboRow& row : Tools) ConnectRecordColorButton(row.Combo, {}, false);
    auto* plotBack = Control<TColorCombo>("ComboPlotWinBkgr");
    // A choice from the list itself has to set the text window's background too, as the dialog
    // does through the extra field. The activated signal is not sent for changes made in code, so
    // filling the combo from the record does not come back here.
    connect(plotBack, &QComboBox::activated, this, [this, plotBack] {
        Rec().PWBkColor = Rec().TWBkColor = plotBack->CurrentColor().value_or(clBlack);
        UpdatePreview();
    });

    BuildPreview(page);
}

// Creates the tabs and empty labels only; UpdatePreview puts the pictures into them.
void TFrmConfigDlg::BuildPreview(QWidget* parent)
{
    auto* pgWindows = new TRowTabs(parent);
    pgWindows->setObjectName("PgWindows");
    pgWindows->setGeometry(270, 4, 319, 343);
    for (const TPreviewDef& d : Previews) {
        QWidget* page = pgWindows->AddPage(d.Page, FromCp1252(d.Caption));
        auto* panel = new QLabel(page);
        panel->setObjectName(d.Panel);
        panel->setGeometry(2, 2, 311, 290);
        panel->setAlignment(Qt::AlignCenter);
    }
    // The index follows the order of Previews, so it has to change if the rows there are moved.
    pgWindows->SetCurrentIndex(2);  // the curve plot first
}

// Repaints all three pictures and the button swatches from the record, whichever value changed. It
// needs the page built and previewDesign_ set, and must be called after each change to the record
// that should be seen.
void TFrmConfigDlg::UpdatePreview()
{
    for (const TPreviewDef& d : Previews) {
        // The new image holds undefined pixels until DrawConfigPreview fills its background. It is
        // painted at full size and then shrunk: 640 x 420 into a 311 x 290 label is limited by the
        // width and gives 311 x 204.
        QImage picture(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
        RasterCanvas canvas(picture);
        DrawConfigPreview(canvas, d.Sheet, Rec(), *previewDesign_);
        auto* panel = Control<QLabel>(d.Panel);
        panel->setPixmap(QPixmap::fromImage(
            picture.scaled(panel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    // The text-colour buttons show the colours they set.
    for (const TLabelRow& row : Labels)
        if (row.Button) Control<QPushButton>(row.Button)->setIcon(Swatch(Rec().*row.Color));
    for (const TFontButton& b : AreaFonts) Control<QPushButton>(b.Name)->setIcon(Swatch(Rec().*b.Field));
}

// Carries values from the record to the bound controls, the opposite way to the handlers. Only
// colour combos and check boxes are handled. The text colours have no such control and show as
// swatches, so callers also run UpdatePreview.
void TFrmConfigDlg::WorkRecordToControls()
{
    for (QWidget* control : BoundControls(Control<QWidget>("TsGraphic"))) {
        // The field is dereferenced without a test, so each bound control on this page must carry
        // a key that FindWorkField knows.
        const TWorkField* field = FindWorkField(BoundKey(control).toStdString());
        if (auto* combo = qobject_cast<TColorCombo*>(control))
            combo->Select(WorkValue(Rec(), *field));
        else if (auto* check = qobject_cast<QCheckBox*>(control))
            check->setChecked(WorkValue(Rec(), *field) != 0);
    }
}

// Lets the colour button and a double click on the combo open the same dialog. The members in
// fields receive the chosen colour along with the combo's own field; presetFromRecord selects
// whether the dialog starts from the record or from what the combo shows.
void TFrmConfigDlg::ConnectRecordColorButton(const char* comboName, std::vector<uint32_t R::*> fields,
                                             bool presetFromRecord)
{
    auto* combo = Control<TColorCombo>(comboName);
    const TWorkField* field = FindWorkField(BoundKey(combo).toStdString());
    // The captures are copies because the handler outlives this call; a reference to fields would
    // dangle.
    const auto run = [this, combo, field, fields, presetFromRecord] {
        TColor color = presetFromRecord ? WorkValue(Rec(), *field) : combo->CurrentColor().value_or(clBlack);
        // The variable carries the preset in and the choice out. On cancel nothing has been
        // touched yet, so record, combo and preview stay as they were.
        if (!DM().ExecuteColor(color)) return;
        combo->Select(color);
        SetWorkValue(Rec(), *field, color);
        for (auto f : fields) Rec().*f = color;
        UpdatePreview();
    };
    connect(Control<QPushButton>(ColorButtonName(comboName).constData()), &QPushButton::clicked, this, run);
    connect(combo, &TColorCombo::DoubleClicked, this, run);
}

namespace {

// The font dialog started from the colour Color; only the colour it gives back is used.
bool ChooseTextColor(uint32_t& color)
{
    // Works on a local font, so presetting the colour does not alter the one kept in the data
    // module.
    TFontDef font = DM().FontDlg;
    font.Color = color;
    // The caller's colour, which is a member of the record, is written only after the dialog was
    // accepted.
    if (!DM().ExecuteFont(font)) return false;
    color = font.Color;
    return true;
}

}  // namespace

// Rec() is evaluated at the click, and ChooseTextColor writes straight into the record's member,
// so only the display is left to bring up to date.
void TFrmConfigDlg::ConnectLabelFontButton(const char* buttonName, uint32_t R::*field)
{
    connect(Control<QPushButton>(buttonName), &QPushButton::clicked, this, [this, field] {
        if (!ChooseTextColor(Rec().*field)) return;
        WorkRecordToControls();
        UpdatePreview();
    });
}

// Differs from the label buttons in refreshing the preview alone, which also renews this button's
// swatch.
void TFrmConfigDlg::ConnectAreaFontButton(const char* buttonName, uint32_t R::*field)
{
    connect(Control<QPushButton>(buttonName), &QPushButton::clicked, this, [this, field] {
        if (ChooseTextColor(Rec().*field)) UpdatePreview();
    });
}

// The buttons, a double click on the list, the Delete key and the context menu all lead to the
// same three click handlers, so a change in behaviour belongs there and not here.
void TFrmConfigDlg::BuildTemplateGroup(QWidget* page)
{
    QGroupBox* group = AddGroup(page, "GbTemplate", "", {6, 6, 246, 250});
    AddLabel(group, "LbTemplate", "Template", {10, 12, 100, 16});
    auto* list = new QListWidget(group);
    list->setObjectName("ListBoxTmpl");
    list->setGeometry(10, 30, 140, 208);
    SetHint(list, "Select environment template");
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, QColor::fromRgba(ColorToArgb(0xFF000018)));  // clInfoBk
    list->setPalette(palette);
    const std::pair<const char*, const char*> captions[] = {{"Load", "Load environment template"},
                                                            {"Save", "Save environment template"},
                                                            {"Delete", "Delete environment template"}};
    for (int i = 0; i < 3; ++i) {
        QPushButton* button =
            AddPushButton(group, TemplateButtons[i], captions[i].first, {160, 30 + 30 * i, 75, 25}, captions[i].second);
        new THoverWatch(button, [this, button](bool on) {
            // All three buttons are reset first, so at most one is blue even if the leave event of
            // another did not arrive.
            RestoreBtnsColor();
            if (on) button->setStyleSheet("color: blue");
        });
    }
    connect(Control<QPushButton>("BtLoadTmpl"), &QPushButton::clicked, this, &TFrmConfigDlg::BtLoadTmplClick);
    connect(Control<QPushButton>("BtSaveTmpl"), &QPushButton::clicked, this, &TFrmConfigDlg::BtSaveTmplClick);
    connect(Control<QPushButton>("BtDelTmpl"), &QPushButton::clicked, this, &TFrmConfigDlg::BtDelTmplClick);
    connect(list, &QListWidget::itemDoubleClicked, this, &TFrmConfigDlg::BtLoadTmplClick);
    // With WidgetShortcut the key works only while the list itself has the focus; elsewhere in the
    // window Delete keeps its usual meaning.
    auto* del = new QShortcut(QKeySequence::Delete, list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, &TFrmConfigDlg::BtDelTmplClick);

    auto* menu = new QMenu(list);
    menu->setObjectName("TemplPopupMenu");
    const std::pair<const char*, const char*> items[] = {
        {"MiLoadTempl", "Load Template"}, {"MiSaveTempl", "Save Template"}, {"MiDelTempl", "Delete Template"}};
    for (const auto& [name, caption] : items) menu->addAction(FromCp1252(caption))->setObjectName(name);
    // The indexes below follow the order of the items table: 0 load, 1 save, 2 delete.
    const QList<QAction*> actions = menu->actions();
    connect(actions[0], &QAction::triggered, this, &TFrmConfigDlg::BtLoadTmplClick);
    connect(actions[1], &QAction::triggered, this, &TFrmConfigDlg::BtSaveTmplClick);
    connect(actions[2], &QAction::triggered, this, &TFrmConfigDlg::BtDelTmplClick);
    // Checked each time the menu opens, because the list changes while the window is up. Saving
    // stays enabled, since it needs no existing template.
    connect(menu, &QMenu::aboutToShow, this, [list, actions] {
        actions[0]->setEnabled(list->count() > 0);
        actions[2]->setEnabled(list->count() > 0);
    });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list reports the position in viewport coordinates, so the viewport does the mapping;
    // mapping from the list itself would be off by its frame.
    connect(list, &QWidget::customContextMenuRequested, menu, [list, menu](const QPoint& at) {
        menu->popup(list->viewport()->mapToGlobal(at));
    });
}

// An empty style sheet gives the button its normal look back.
void TFrmConfigDlg::RestoreBtnsColor()
{
    for (const char* name : TemplateButtons) Control<QPushButton>(name)->setStyleSheet({});
}

// Reads the names again from the configuration folder. Clearing the list also drops the selection,
// and the new count decides which buttons are enabled.
void TFrmConfigDlg::FillTemplateList()
{
    auto* list = Control<QListWidget>("ListBoxTmpl");
    list->clear();
    for (const std::string& name : TemplateNames(Cfg.ConfigPath)) list->addItem(QString::fromStdString(name));
    UpdateTemplateButtons();
}

// Goes by the count, not the selection, so the load and delete handlers can still be called with
// nothing selected.
void TFrmConfigDlg::UpdateTemplateButtons()
{
    const bool any = Control<QListWidget>("ListBoxTmpl")->count() > 0;
    Control<QPushButton>("BtLoadTmpl")->setEnabled(any);
    Control<QPushButton>("BtDelTmpl")->setEnabled(any);
}

namespace {

// The current item can be one that is not selected, so both are tested; otherwise the result is an
// empty name.
std::string SelectedTemplate(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

}  // namespace

void TFrmConfigDlg::BtLoadTmplClick()
{
    const std::string name = SelectedTemplate(Control<QListWidget>("ListBoxTmpl"));
    // Refreshes in its destructor, so the controls and preview follow the record however the load
    // ends, by return or by exception.
    struct TRefresh {
        TFrmConfigDlg* Form;
        ~TRefresh()
        {
            Form->WorkRecordToControls();
            Form->UpdatePreview();
        }
    };
    // This way out makes no TRefresh, so the page is not repainted.
    if (!IsTemplateName(name)) {  // none selected, or a name that is no file name: the message says which
        LoadTemplateNamed(Cfg.ConfigPath, name, Rec(), Cfg);
        return;
    }
    // Declared before the load so that its destructor runs after it. Values read before a failure
    // are then shown too, and the page does not disagree with the record.
    const TRefresh refresh{this};  // also after a missing file or a value that does not read
    LoadTemplateNamed(Cfg.ConfigPath, name, Rec(), Cfg);
}

void TFrmConfigDlg::BtSaveTmplClick()
{
    // A reference to the shared request, so the settings made here remain in it and the chosen
    // file name is read back from it.
    TFileDialogRequest& dlg = DM().SaveDlg;
    dlg.Filter = "Environment Template *.tpl| *.tpl";
    dlg.InitialDir = Cfg.ConfigPath;
    dlg.DefaultExt = "tpl";
    if (!TDM::ExecuteSave(dlg)) return;
    // The bare file name is for the window title only; SaveTemplateFile gets the full name from
    // the dialog.
    const std::string name = std::filesystem::path(dlg.FileName).filename().string();
    // A failed save leaves the title and the list as they were. After a good one the list is read
    // again, so a new template appears and loading and deleting become available.
    if (!SaveTemplateFile(Cfg.ConfigPath, dlg.FileName, Rec(), Cfg)) return;
    setWindowTitle("Save " + QString::fromStdString(name));
    FillTemplateList();
}

// The Delete key reaches this even when the button is disabled, so the name passed on may be
// empty. The list is read again whatever the outcome, and so shows what the folder holds.
void TFrmConfigDlg::BtDelTmplClick()
{
    DeleteTemplateNamed(Cfg.ConfigPath, SelectedTemplate(Control<QListWidget>("ListBoxTmpl")));
    FillTemplateList();
}
