/*
 * Builds a designer window from a TDesignerKind row and links its widgets to a TDesignerFrame,
 * which holds the control states and does the work. Each widget is entered in a map under the name
 * its state has in the frame, and these names are the link between the two sides. User actions go
 * to the frame; ReadControls carries the edits to it, and ControlsChanged carries the states back
 * with syncing_ set, so that the widgets' own signals are ignored meanwhile. The first show runs
 * the frame's first solve, then numbers the caption and adds the entry in the window menu.
 */
#include "teldesign/ui/FrmDesigner.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <span>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/spot/ui/DetailSDDlg.h"
#include "app/dialogs/ui/ToolControls.h"
#include "app/editors/ui/PickGlassDlg.h"
#include "app/editors/ui/WavelengthsDlg.h"
#include "app/InstanceNames.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/TextViewer.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/CanvasText.h"
#include "platform/Cp1252.h"
#include "platform/QtUiServices.h"
#include "platform/RasterCanvas.h"
#include "platform/VironApplication.h"
#include "teldesign/HoughtonCamera.h"
#include "teldesign/HoughtonCassegrain.h"
#include "teldesign/MaksutovCamera.h"
#include "teldesign/MaksutovCassegrain.h"
#include "teldesign/OneMirrorDsg.h"
#include "teldesign/StevickPaulDsg.h"
#include "teldesign/TwoMirrorDsg.h"
#include "teldesign/ui/DesignerImage.h"
#include "teldesign/ui/FrmOptSchema.h"

namespace {

// The layout: settings on the left, graphs and design data on the right,
// the buttons below both.
constexpr int Margin = 5, ColumnWidth = 310, RowHeight = 25, BarRowHeight = 40, ResultRowHeight = 20;
// With these values the right column starts at 5 + 310 + 10 = 325.
constexpr int RightColumn = Margin + ColumnWidth + 10, ThumbSize = 160, ButtonWidth = 66, ButtonHeight = 25;

QGroupBox* Group(QWidget* parent, const char* name, const char* caption, QRect geometry, const char* hint = "")
{
    auto* group = new QGroupBox(FromCp1252(caption), parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    SetHint(group, hint);
    return group;
}

// One row of a menu tree written as a flat list: Level is the depth, and a row followed by a
// deeper one becomes a submenu. A caption of "-" marks a separator. MakePopup turns the list back
// into a tree.
struct TPopupRow {
    int Level;
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    TThumbnailCommand Command;
    int Flags;
};

constexpr auto NoCommand = TThumbnailCommand::Update;  // rows of submenus and separators run nothing

// SyncPopups finds the checkable and the disabled items by these names, so a renamed row would
// silently lose its check mark.
const TPopupRow SpotPopupRows[] = {
    {0, "MiOptions", "&Options", "", NoCommand, 0},
    {1, "MiSettings", "&Settings...", "Ctrl+S", TThumbnailCommand::Settings, 0},
    {1, "LnOptions", "-", "", NoCommand, 0},
    {1, "MiClipboard", "&Copy to Clipboard", "Ctrl+C", TThumbnailCommand::Clipboard, 0},
    {1, "MiSaveGraphicAs", "Save Graphic &As...", "Ctrl+F2", TThumbnailCommand::SaveGraphicAs, 0},
    {1, "MiUpdate", "&Update", "", TThumbnailCommand::Update, 0},
    {0, "MiWindow", "&Window", "", NoCommand, 0},
    {1, "MiShowCursor", "&Show Cursor X,Y", "", TThumbnailCommand::ShowCursor, mfCheckable},
    {1, "MiShowVisualLimit", "Show &Airy Disk", "", TThumbnailCommand::AiryDisk, mfCheckable},
    {1, "MiShowPhotoLimit", "Show &Circle 0.025 mm", "", TThumbnailCommand::PhotoCircle, mfCheckable},
    {1, "LnSDWindow", "-", "", NoCommand, 0},
    {1, "MiBlackBkgr", "&Black Background", "", TThumbnailCommand::BlackBackground, mfCheckable},
    {0, "MiRuler", "&Ruler", "", NoCommand, 0},
    {1, "MiNone", "&None", "", TThumbnailCommand::RulerNone, mfCheckable},
    {1, "MiVertLine", "&Vertical Line", "", TThumbnailCommand::RulerVertical, mfCheckable},
    {1, "MiHorzLine", "&Horizontal Line", "", TThumbnailCommand::RulerHorizontal, mfCheckable},
    {1, "MiBothHV", "&Both - Horiz./Vert.", "", TThumbnailCommand::RulerBoth, mfCheckable},
};

// The names carry LA after Mi, the infix SyncPopups puts in for this menu.
const TPopupRow SphChrPopupRows[] = {
    {0, "MiLAUpdate", "&Update", "", TThumbnailCommand::Update, 0},
    {0, "MiLAWindow", "&Window", "", NoCommand, 0},
    {1, "MiLAShowCursor", "&Show Cursor X,Y", "", TThumbnailCommand::ShowCursor, mfCheckable},
    {1, "MiLABlackBkgr", "&Black Background", "", TThumbnailCommand::BlackBackground, mfCheckable},
    {0, "MiLARuler", "&Ruler", "", NoCommand, 0},
    {1, "MiLANone", "&None", "", TThumbnailCommand::RulerNone, mfCheckable},
    {1, "MiLAVertLine", "&Vertical Line", "", TThumbnailCommand::RulerVertical, mfCheckable},
    {1, "MiLAHorzLine", "&Horizontal Line", "", TThumbnailCommand::RulerHorizontal, mfCheckable},
    {1, "MiLABothHV", "&Both - Horiz./Vert.", "", TThumbnailCommand::RulerBoth, mfCheckable},
    {0, "LnLA", "-", "", NoCommand, 0},
    {0, "MiLAClipboard", "&Copy to Clipboard", "Ctrl+C", TThumbnailCommand::Clipboard, 0},
    {0, "MiLASaveGraphicAs", "&Save Graphic As...", "Ctrl+F2", TThumbnailCommand::SaveGraphicAs, 0},
};

QImage PictureOf(TDesignerImage* image) { return image->Picture(); }

}  // namespace

// The label is not entered in labels_ here; the caller must do that, or ControlsChanged will not
// reach it.
QLabel* TFrmDesigner::ResultLabel(QWidget* parent, const char* name, QRect geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    MakeValueLabel(label);
    return label;
}

// The frame comes first because the Make functions ask it for the kind and the pictures. They run
// from top to bottom of the layout, since each places its group by the geometry of an earlier one.
// The popups need the images, and ControlsChanged comes last because it expects a widget for each
// state of an edit, list, check or bar.
TFrmDesigner::TFrmDesigner(const TDesignerKind& kind, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    frame_ = std::make_unique<TDesignerFrame>(kind, *this);
    setObjectName(UniqueFormName(kind.FormName));
    setWindowTitle(FromCp1252(kind.Caption));
    SetFormFont(this);
    setMouseTracking(true);
    auto* client = new QWidget(this);
    client->setObjectName("PnClient");
    client->setMouseTracking(true);
    SetHint(client, kind.WindowHint);
    setCentralWidget(client);
    pnSettings_ = new QWidget(client);
    pnSettings_->setObjectName("PnSettings");
    pnSettings_->setMouseTracking(true);
    MakeGeneral(pnSettings_);
    MakeOptimize(pnSettings_);
    MakeGraphs(client);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 here and below.
    const int settingsBottom = others_.at("GbOptimize")->geometry().bottom() + 1;
    auto* error = new QLabel(pnSettings_);
    error->setObjectName("LbError");
    // Two lines: the lenses' message is longer than the column.
    error->setGeometry(Margin, settingsBottom + 4, ColumnWidth, 32);
    error->setWordWrap(true);
    error->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette red = error->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    error->setPalette(red);
    labels_["LbError"] = error;
    // The error label starts 4 below the groups and is 32 high, which leaves 4 of the 40 as
    // margin.
    pnSettings_->setGeometry(0, 0, RightColumn, settingsBottom + 40);
    const int graphsBottom = others_.at(kind.DataGroup)->geometry().bottom() + 1;
    // The buttons go below the taller of the two columns, so that neither the settings nor the
    // result rows run into them.
    MakeButtons(client, std::max(pnSettings_->geometry().bottom() + 1, graphsBottom + 8));
    const bool twoPictures = frame_->HasSphChr() || frame_->HasLayout();
    int width = twoPictures ? RightColumn + 2 * ThumbSize + 15 : RightColumn + ColumnWidth + Margin;
    // Wide enough for the graphs' titles too.
    for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        width = std::max(width, child->geometry().right() + 1 + Margin);
    // The button row needs 9 * 70 + 10 = 640 pixels, so the window is at least that wide. The 9 is
    // the number of rows in MakeButtons and has to follow it.
    setFixedSize(std::max(width, 9 * (ButtonWidth + 4) + 2 * Margin),
                 others_.at("PnButtons")->geometry().bottom() + 1 + Margin);
    for (TThumbnailKind which : {TThumbnailKind::Spot, TThumbnailKind::SphChr})
        if (images_.count(which)) images_[which]->SetPopup(popups_[which] = MakePopup(which));
    // The layout picture borrows the spot diagram's menu, which the loop above must have made by
    // now.
    if (images_.count(TThumbnailKind::Layout)) images_[TThumbnailKind::Layout]->SetPopup(popups_[TThumbnailKind::Spot]);
    ControlsChanged();
}

// After a normal close the menu entry is gone already and the guarded pointer tests as null; this
// covers a window destroyed without closeEvent.
TFrmDesigner::~TFrmDesigner()
{
    if (windowMenuItem_) delete windowMenuItem_.data();
}

// Works in two passes: the captions are made first to find the widest one, then the fields are
// placed to the right of it. The row counter of the first pass and the y of the second must step
// through inputs and lists in the same order, or captions and fields no longer match.
void TFrmDesigner::MakeGeneral(QWidget* parent)
{
    const TDesignerKind& kind = frame_->Kind();
    const auto radio = [](const TCheckDef& def) { return *def.Beside != 0; };
    // A row for each edit, list and check box of its own.
    int rows = static_cast<int>(kind.Inputs.size() + kind.Combos.size());
    // Radio buttons stand beside an edit, and other boxes may stand beside the Solve button or in
    // the lower group, so these take no row here. The rows + 1 in the group's height is for the
    // Solve button.
    for (const TCheckDef& def : kind.Checks) rows += radio(def) || def.BesideSolve || def.InOptimize ? 0 : 1;
    if (kind.Corrector) rows += 2;
    QGroupBox* group = Group(parent, "GbGeneral", "General", {Margin, Margin, ColumnWidth, 30 + RowHeight * (rows + 1) + 10},
                             kind.GeneralHint);
    others_["GbGeneral"] = group;
    // The fields stand right of the widest caption (and of the radio
    // buttons beside them), at 200 or further.
    const int radioWidth = std::any_of(kind.Checks.begin(), kind.Checks.end(), radio) ? 20 : 0;
    int left = 200, row = 0;
    // The row advances inside the expression for y, so each call puts its caption one row lower
    // and may push the fields further right.
    const auto caption = [&](const std::string& name, const char* text) {
        QLabel* label = AddLabel(group, name.c_str(), text, 10, 22 + RowHeight * row++ + 3);
        left = std::max(left, label->geometry().right() + 8 + radioWidth);
        return label;
    };
    for (const TInputDef& input : kind.Inputs) {
        // Only a caption with a name of its own is entered in labels_, where the frame can change
        // its text later; the others keep the text from the table.
        if (!*input.CaptionName) {
            caption(std::string("Lb") + input.Name, input.Caption);
            continue;
        }
        labels_[input.CaptionName] = caption(input.CaptionName, input.Caption);
    }
    for (const TComboDef& def : kind.Combos) caption(std::string("Lb") + def.Name, def.Caption);
    int y = 22;
    // The right edge stays at 300: with left at 200 a field is 100 wide, and longer captions make
    // it narrower.
    const QRect field(left, 0, 300 - left, 21);
    for (const TInputDef& input : kind.Inputs) {
        TNumberEdit* edit = AddNumberEdit(group, input.Name, field.translated(0, y), "0.00;-0.00", input.Unit, input.Hint);
        edits_[input.Name] = edit;
        y += RowHeight;
    }
    for (const TComboDef& def : kind.Combos) {
        QComboBox* combo = AddComboList(group, def.Name, field.translated(0, y), {}, def.Hint);
        // As wide as its longest item, growing to the left of the edits' column.
        int width = field.width();
        for (const char* item : def.Items) {
            combo->addItem(FromCp1252(item));
            width = std::max(width, combo->fontMetrics().horizontalAdvance(FromCp1252(item)) + 30);
        }
        // The difference is zero or negative, so only the left edge moves: a field of 100 with an
        // item needing 130 starts 30 further left and still ends in line with the edits.
        combo->setGeometry(combo->geometry().adjusted(field.width() - width, 0, 0, 0));
        connect(combo, &QComboBox::activated, this, [this, combo, name = std::string(def.Name)](int index) {
            if (syncing_) return;
            // The state is stored before ChoiceChanged, so that the frame's handler finds the new
            // choice.
            frame_->Controls().Combo(name).ItemIndex = index;
            Run([&] { frame_->ChoiceChanged(name); });
        });
        combos_[def.Name] = combo;
        y += RowHeight;
    }
    for (const TCheckDef& def : kind.Checks) {
        if (!radio(def)) continue;
        // Between the edit's caption and the edit.
        const QRect edit = edits_.at(def.Beside)->geometry();
        QRadioButton* button = AddRadioButton(group, def.Name, "", {edit.left() - 19, edit.top() + 2, 17, 17}, def.Hint);
        connect(button, &QRadioButton::clicked, this, [this, name = std::string(def.Name)] {
            if (syncing_) return;
            // A click on one radio button switches another off without a click signal from that
            // one, so the states of all of them are copied.
            for (const auto& [other, widget] : radios_) frame_->Controls().Check(other).Checked = widget->isChecked();
            Run([&] { frame_->ChoiceChanged(name); });
        });
        radios_[def.Name] = button;
    }
    for (const TCheckDef& def : kind.Checks)
        if (!radio(def) && !def.BesideSolve && !def.InOptimize) {
            MakeCheck(group, def, {10, y, 290, 21});
            y += RowHeight;
        }
    // The button is 25 high, 4 more than an edit, and stands 4 below the last row.
    const QRect solve = field.adjusted(0, 0, 0, 4).translated(0, y + 4);
    buttons_["BtSolve"] =
        AddCommandButton(group, "BtSolve", kind.SolveCaption, solve, kind.SolveHint, [this] { frame_->Solve(); });
    for (const TCheckDef& def : kind.Checks)
        if (def.BesideSolve) MakeCheck(group, def, {10, solve.top() + 2, 180, 21});
    if (kind.Corrector) MakeCorrector(group, solve.bottom() + 8);
}

// The clicked signal comes from the user and not from setChecked. The lambda keeps its own copy of
// the name, under which it finds the state again.
void TFrmDesigner::MakeCheck(QWidget* parent, const TCheckDef& def, QRect geometry)
{
    QCheckBox* box = AddCheckBox(parent, def.Name, def.Caption, geometry, def.Hint);
    connect(box, &QCheckBox::clicked, this, [this, name = std::string(def.Name)](bool checked) {
        if (syncing_) return;
        frame_->Controls().Check(name).Checked = checked;
        Run([&] { frame_->ChoiceChanged(name); });
    });
    checks_[def.Name] = box;
}

// "&Wavelengths" with the primary wavelength, "Corrector &Glass" with the
// glass and its index.
void TFrmDesigner::MakeCorrector(QWidget* parent, int top)
{
    buttons_["BtWL"] = AddCommandButton(parent, "BtWL", "&Wavelengths", {10, top, 110, 25}, "",
                                        [this] { frame_->Wavelengths(); });
    labels_["LbWL"] = AddLabel(parent, "LbWL", "", 130, top + 5);
    buttons_["BtCorrGlass"] = AddCommandButton(parent, "BtCorrGlass", "Corrector &Glass", {10, top + RowHeight + 4, 110, 25},
                                               "", [this] { frame_->CorrectorGlass(); });
    labels_["LbCorrGlass"] = AddLabel(parent, "LbCorrGlass", "", 130, top + RowHeight + 9);
    labels_["LbNpVal"] = ResultLabel(parent, "LbNpVal", {220, top + RowHeight + 8, 80, 15});
    // These labels start empty and get their text through ControlsChanged. Outside a layout
    // setText does not resize a label, so the width is fixed beforehand.
    for (const char* name : {"LbWL", "LbCorrGlass"}) labels_[name]->setFixedWidth(90);
}

// Bars on the left and Seidel labels on the right share the group's height. It is measured from
// the bottom of GbGeneral, so MakeGeneral must have run.
void TFrmDesigner::MakeOptimize(QWidget* parent)
{
    const TDesignerKind& kind = frame_->Kind();
    const int top = others_.at("GbGeneral")->geometry().bottom() + 6;
    const int bars = static_cast<int>(kind.ScrollBars.size());
    const auto checks = std::count_if(kind.Checks.begin(), kind.Checks.end(), [](const TCheckDef& c) { return c.InOptimize; });
    const int checkRows = static_cast<int>(checks) * RowHeight;
    const int seidelRows = kind.SeidelLabels ? 4 : 0;
    // The taller side decides: four bars take 4 * 40 = 160 and the Seidel block 4 * 20 = 80, so
    // without check rows the group is 26 + 160 + 6 = 192 high.
    const int height = 26 + checkRows + std::max(bars * BarRowHeight, seidelRows * ResultRowHeight) + 6;
    QGroupBox* group = Group(parent, "GbOptimize", "Optimization Parameters", {Margin, top, ColumnWidth, height});
    others_["GbOptimize"] = group;
    int y = 20;
    for (const TCheckDef& def : kind.Checks)
        if (def.InOptimize) {
            MakeCheck(group, def, {10, y, 290, 21});
            y += RowHeight;
        }
    for (const TScrollBarDef& def : kind.ScrollBars) {
        const std::string captionName = *def.CaptionName ? def.CaptionName : std::string("Lb") + def.Name;
        labels_[captionName] = AddLabel(group, captionName.c_str(), def.Caption, 10, y);
        auto* bar = new QScrollBar(Qt::Horizontal, group);
        bar->setObjectName(def.Name);
        bar->setGeometry(10, y + 16, 170, 17);
        bar->setSingleStep(1);
        SetHint(bar, def.Hint);
        // Unlike the buttons' clicked, valueChanged is also emitted when the program moves the
        // bar. Without the test of syncing_ each refresh in ControlsChanged would come back to the
        // frame as a scroll by the user.
        connect(bar, &QScrollBar::valueChanged, this, [this, name = std::string(def.Name)](int position) {
            if (!syncing_) Run([&] { frame_->Scroll(name, position); });
        });
        bars_[def.Name] = bar;
        if (*def.ValueLabel) labels_[def.ValueLabel] = ResultLabel(group, def.ValueLabel, {110, y, 70, 15});
        y += BarRowHeight;
    }
    if (!kind.SeidelLabels) return;
    AddLabel(group, "LbSeidel", "Seidel Aberr. Coeff.", 190, 20);
    // The names are keys into the frame's label states, the same ones a designer's ShowResults
    // writes to.
    const char* const rows[][2] = {{"LbS1Val", "Sph."}, {"LbS2Val", "Coma"}, {"LbS3Val", "Ast."}};
    for (int i = 0; i < 3; ++i) {
        const int rowY = 20 + ResultRowHeight * (i + 1);
        AddLabel(group, (std::string(rows[i][0]) + "Caption").c_str(), rows[i][1], 190, rowY);
        labels_[rows[i][0]] = ResultLabel(group, rows[i][0], {225, rowY - 1, 75, 15});
    }
}

// Places the pictures with their readouts and the result rows under them. The pictures are entered
// in images_ by kind; a kind the designer does not use has no entry there, which the constructor
// tests before it makes a menu.
void TFrmDesigner::MakeGraphs(QWidget* parent)
{
    const TDesignerKind& kind = frame_->Kind();
    const auto thumbnail = [&](TThumbnailKind which, const char* name, const char* hint, const char* titleName,
                               const char* title, int x) {
        AddLabel(parent, titleName, title, x, Margin + 3);
        auto* image = new TDesignerImage(parent, name, hint);
        image->move(x, 22);
        image->OnMouseMove = [this, which](int px, int py) { Run([&] { frame_->ThumbnailMouseMove(which, px, py); }); };
        images_[which] = image;
    };
    thumbnail(TThumbnailKind::Spot, "ImageSpotDgr", "Detailed spot diagram", "LbDetailSD", "Detail Spot Diagram", RightColumn);
    const int readoutY = 22 + ThumbSize + 4;
    labels_["LbdX"] = AddLabel(parent, "LbdX", "dX", RightColumn, readoutY);
    labels_["LbdY"] = AddLabel(parent, "LbdY", "dY", RightColumn + 85, readoutY);
    // The readouts change with the pointer while setText leaves the width alone, so there has to
    // be room for the longest text from the start.
    for (const char* name : {"LbdX", "LbdY"}) labels_[name]->setFixedWidth(80);
    if (frame_->HasSphChr()) {
        const int x = RightColumn + ThumbSize + 10;
        thumbnail(TThumbnailKind::SphChr, "ImageSphChr", "Spherochromatic aberration", "LbSphChrAberr",
                  "Spherochromatic Aberration", x);
        AddLabel(parent, "LbHeight", "Height", x, readoutY);
        labels_["LbH"] = ResultLabel(parent, "LbH", {x + 40, readoutY, 60, 15});
        AddLabel(parent, "LbHUnit", "[mm]", x + 104, readoutY);
        AddLabel(parent, "LbLA", "LA", x, readoutY + 16);
        labels_["LbdS"] = ResultLabel(parent, "LbdS", {x + 40, readoutY + 16, 60, 15});
        AddLabel(parent, "LbdSUnit", "[mm]", x + 104, readoutY + 16);
    }
    // The layout takes the same place as the spherochromatic picture, so a designer can have one
    // of the two beside the spot diagram.
    if (frame_->HasLayout())
        thumbnail(TThumbnailKind::Layout, "ImageLayout", "Optical 2D layout", "LbLayout", "Optical Layout",
                  RightColumn + ThumbSize + 10);
    const int top = readoutY + (frame_->HasSphChr() ? 40 : 24);
    const int rows = static_cast<int>(kind.Results.size());
    QGroupBox* group = Group(parent, kind.DataGroup, kind.DataCaption,
                             {RightColumn, top, ColumnWidth, 24 + rows * ResultRowHeight + 6});
    others_[kind.DataGroup] = group;
    // Rows under headings are indented.
    const bool headings = std::any_of(kind.Results.begin(), kind.Results.end(), [](const TResultDef& r) { return !*r.Name; });
    for (int i = 0; i < rows; ++i) {
        const TResultDef& def = kind.Results[static_cast<size_t>(i)];
        const int y = 22 + i * ResultRowHeight;
        // An empty name marks a heading. It has no state in the frame, and its object name is made
        // unique by the row's number.
        if (!*def.Name) {
            QLabel* heading = AddLabel(group, ("LbHeading" + std::to_string(i)).c_str(), def.Caption, 10, y);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            heading->adjustSize();
            continue;
        }
        AddLabel(group, (std::string(def.Name) + "Caption").c_str(), def.Caption, headings ? 20 : 10, y);
        labels_[def.Name] = ResultLabel(group, def.Name, {190, y - 1, 110, 15});
    }
}

// The buttons stand in the order of the rows, each 70 pixels after the one before. A further row
// also needs the 9 raised here and in the constructor's width.
void TFrmDesigner::MakeButtons(QWidget* parent, int top)
{
    const TDesignerKind& kind = frame_->Kind();
    auto* panel = new QWidget(parent);
    panel->setObjectName("PnButtons");
    panel->setGeometry(0, top, 9 * (ButtonWidth + 4) + 2 * Margin, ButtonHeight + 6);
    others_["PnButtons"] = panel;
    struct TButtonRow {
        const char* Name;
        const char* Caption;
        const char* Hint;
        std::function<void()> Click;
    };
    const TButtonRow rows[] = {
        {"BtLoad", "&Load", *kind.LoadHint ? kind.LoadHint : "Load the saved inputs", [this] { frame_->Load(); }},
        {"BtSave", "&Save", *kind.SaveHint ? kind.SaveHint : "Save the inputs", [this] { frame_->Save(); }},
        {"BtRestore", "&Restore", "The inputs as at first", [this] { BtRestoreClick(); }},
        {"BtHelp", "&Help", "VIRON has no help viewer", [] {}},
        {"BtApply", "&Apply", kind.ApplyHint, [this] { frame_->Apply(); }},
        {"BtClose", "&Close", kind.CloseHint, [this] { close(); }},
        {"BtDiagram", "&Diagram", "", [this] { BtDiagramClick(); }},
        {"BtLayout", "&Layout", kind.LayoutHint, [this] { frame_->Layout(); }},
        {"BtReport", "&Report", kind.ReportHint, [this] { frame_->Report(); }},
    };
    int x = Margin;
    for (const TButtonRow& row : rows) {
        buttons_[row.Name] = AddCommandButton(panel, row.Name, row.Caption, {x, 3, ButtonWidth, ButtonHeight}, row.Hint, row.Click);
        x += ButtonWidth + 4;
    }
}

QMenu* TFrmDesigner::MakePopup(TThumbnailKind which)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(which == TThumbnailKind::Spot ? "PopupSpotDgr" : "PopupSphChr");
    const auto rows = which == TThumbnailKind::Spot ? std::span<const TPopupRow>(SpotPopupRows)
                                                : std::span<const TPopupRow>(SphChrPopupRows);
    size_t next = 0;
    // One position runs through the list and all depths of the recursion share it. In the spot
    // menu the call for depth 0 takes MiOptions, sees a deeper row and calls itself for depth 1,
    // which takes the five rows up to MiUpdate and stops at MiWindow; the outer call goes on from
    // there.
    const std::function<std::vector<TMenuItemDef>(int)> level = [&](int depth) {
        std::vector<TMenuItemDef> items;
        while (next < rows.size() && rows[next].Level == depth) {
            const TPopupRow& row = rows[next++];
            TMenuItemDef def{row.Name, row.Caption, row.Shortcut};
            def.Flags = row.Flags;
            // Levels may go deeper by one at a time. After a jump of two neither call would accept
            // the row, and the rest of the list would be lost.
            if (next < rows.size() && rows[next].Level > depth) {
                def.Items = level(depth + 1);
            } else if (QString(row.Caption) != "-") {
                // The handler keeps the kind of thumbnail by value, so a menu acts on the picture
                // it was made for, whichever widget opens it.
                def.Handler = [this, which, command = row.Command] {
                    Run([&] { frame_->ThumbnailCommand(which, command); });
                };
            }
            items.push_back(std::move(def));
        }
        return items;
    };
    for (const TMenuItemDef& item : level(0)) AddMenuItem(menu, item);
    return menu;
}

// Sets check marks and enabled items from each thumbnail's view. The black background is asked
// from the frame instead, so both menus show the same mark.
void TFrmDesigner::SyncPopups()
{
    for (const auto& [which, popup] : popups_) {
        QMenu* menu = popup;  // a lambda may not capture a structured binding (clang 14)
        const TThumbnailView& view = frame_->View(which);
        const std::string la = which == TThumbnailKind::Spot ? "" : "LA";
        const auto item = [&](const std::string& name) { return menu->findChild<QAction*>(QString::fromStdString(name)); };
        const auto check = [&](const std::string& name, bool checked) {
            // The spherochromatic menu has no items for the Airy disk and the photo circle; the
            // null test lets the same calls serve both menus.
            if (QAction* a = item(name)) a->setChecked(checked);
        };
        check("Mi" + la + "ShowCursor", view.ShowCursor());
        check("Mi" + la + "BlackBkgr", frame_->BlackBackground());
        check("Mi" + la + "None", view.Ruler() == TThumbnailRuler::None);
        check("Mi" + la + "VertLine", view.Ruler() == TThumbnailRuler::Vertical);
        check("Mi" + la + "HorzLine", view.Ruler() == TThumbnailRuler::Horizontal);
        check("Mi" + la + "BothHV", view.Ruler() == TThumbnailRuler::Both);
        check("MiShowVisualLimit", view.AiryDisk());
        check("MiShowPhotoLimit", view.PhotoCircle());
        for (const std::string& name : {"Mi" + la + "Ruler", std::string("MiShowVisualLimit"), std::string("MiShowPhotoLimit")})
            if (QAction* a = item(name)) a->setEnabled(view.MarksEnabled());
    }
}

// Only the edits are collected here. Lists and check boxes store their state when clicked, and a
// bar hands its position to Scroll.
void TFrmDesigner::ReadControls()
{
    for (const auto& [name, edit] : edits_) frame_->Controls().Edit(name).Value = edit->ReadValue();
}

// Copies the whole state of the frame's controls into the widgets. The lookups with at() throw for
// a state without a widget, so a control added to a kind also needs its widget made. Labels and
// the general controls are looser: a name without a widget is passed over.
void TFrmDesigner::ControlsChanged()
{
    syncing_ = true;
    const TDesignerControls& c = frame_->Controls();
    const auto state = [](QWidget* w, const TControlState& s) {
        w->setEnabled(s.Enabled);
        w->setVisible(s.Visible);
    };
    for (const auto& [name, s] : c.Edits()) {
        state(edits_.at(name), s);
        edits_.at(name)->SetValue(s.Value);
    }
    for (const auto& [name, s] : c.Combos()) {
        state(combos_.at(name), s);
        combos_.at(name)->setCurrentIndex(s.ItemIndex);
    }
    for (const auto& [name, s] : c.Checks()) {
        // Both sorts of box share one list of states, so the name decides which map holds the
        // widget.
        QAbstractButton* box = checks_.count(name) ? static_cast<QAbstractButton*>(checks_.at(name)) : radios_.at(name);
        state(box, s);
        box->setChecked(s.Checked);
    }
    for (const auto& [name, s] : c.ScrollBars()) {
        QScrollBar* bar = bars_.at(name);
        state(bar, s);
        // The range must be set before the value, because Qt clamps a value to the range in force.
        // A Gregorian magnification at -400 would otherwise end at the lower limit of the earlier
        // positive range.
        bar->setRange(s.Min(), s.Max());
        bar->setPageStep(s.LargeStep());
        bar->setValue(s.Position());
    }
    for (const auto& [name, s] : c.Labels()) {
        // The derived window's own labels are made after the frame's.
        const auto made = labels_.find(name);
        if (made == labels_.end()) continue;
        QLabel* label = made->second;
        label->setText(FromCp1252(s.Text));
        label->setVisible(s.Visible);
        label->setEnabled(s.Enabled);
        // Without a colour of its own the state leaves the palette alone, so LbError keeps the red
        // from the constructor.
        if (s.Color) {
            QPalette own = label->palette();
            own.setColor(QPalette::WindowText, ToQColor(*s.Color));
            label->setPalette(own);
        }
    }
    for (const auto& [name, s] : c.Controls()) {
        // The pictures are kept by kind and not by name, so their three names are translated
        // below.
        QWidget* w = buttons_.count(name) ? buttons_.at(name) : others_.count(name) ? others_.at(name) : nullptr;
        if (name == "ImageSpotDgr") w = images_.at(TThumbnailKind::Spot);
        if (name == "ImageSphChr") w = images_.at(TThumbnailKind::SphChr);
        if (name == "ImageLayout") w = images_.at(TThumbnailKind::Layout);
        if (w) state(w, s);
    }
    SyncPopups();
    if (const auto caption = frame_->Controls().TakeCaption()) setWindowTitle(FromCp1252(*caption));
    if (const auto focus = frame_->Controls().TakeFocus())
        if (edits_.count(*focus)) edits_.at(*focus)->setFocus();
    // An early return above this line would leave the flag set, and the handlers would go on
    // ignoring the user.
    syncing_ = false;
}

// Refreshes the label texts alone, without touching edits, bars or focus, and therefore does not
// need syncing_.
void TFrmDesigner::LabelsChanged()
{
    for (const auto& [name, s] : frame_->Controls().Labels())
        if (const auto made = labels_.find(name); made != labels_.end()) made->second->setText(FromCp1252(s.Text));
}

// Draws a thumbnail anew at its nominal size. The inner block ends the canvas's life before the
// widget is asked to repaint from the image.
void TFrmDesigner::PaintThumbnail(TThumbnailKind which, const std::function<void(DeviceCanvas&)>& draw)
{
    TDesignerImage* image = images_.at(which);
    image->Resize(ThumbSize, ThumbSize);
    {
        RasterCanvas canvas(image->Image());
        draw(canvas);
    }
    image->update();
}

// Draws on top of the picture that is already there: the image is not resized first, so
// PaintThumbnail must have filled it.
void TFrmDesigner::PaintOverThumbnail(TThumbnailKind which, const std::function<void(DeviceCanvas&)>& draw)
{
    TDesignerImage* image = images_.at(which);
    {
        RasterCanvas canvas(image->Image());
        draw(canvas);
    }
    image->update();
}

void TFrmDesigner::CopyThumbnail(TThumbnailKind which) { Ui().SetClipboardPicture(FromQImage(PictureOf(images_.at(which)))); }

void TFrmDesigner::SaveThumbnailAs(TThumbnailKind which)
{
    if (TMainServices* main = MainServices()) main->SaveGraphicAs(PictureOf(images_.at(which)));
}

bool TFrmDesigner::ExecuteSpotSettings(TDsgDataObj& design) { return ExecuteDetailSDDlg(design); }

bool TFrmDesigner::ExecuteWavelengths(TDsgDataObj& design) { return TFrmWavelengthsDlg::ExecuteWavelengthsDlg(design); }

bool TFrmDesigner::PickGlass(TDsgDataObj& design, std::string& glass) { return TFrmPickGlassDlg::PickGlass(design, glass); }

// The width is the longest line in the viewer's own font plus six letters M. The viewer is only
// ever enlarged, to at least 560 in height.
void TFrmDesigner::ShowReport(const std::string& caption, const std::string& text)
{
    // Wide enough for the report's longest line and a margin.
    TFrmTextViewer* viewer = ShowTextViewer(caption, text);
    int longest = 0;
    for (const QString& line : viewer->MemoView()->toPlainText().split('\n'))
        longest = std::max(longest, viewer->MemoView()->fontMetrics().horizontalAdvance(line));
    const int columns = longest + viewer->MemoView()->fontMetrics().horizontalAdvance(QString(6, 'M'));
    viewer->resize(std::max(viewer->width(), columns), std::max(viewer->height(), 560));
}

void TFrmDesigner::ShowSchema(int typeCode) { ShowOptSchema(typeCode); }

// Without a main window there is no current file to ask about, so the caller may go on.
bool TFrmDesigner::QuerySaveCurrentDesign()
{
    TMainServices* main = MainServices();
    return !main || main->QuerySaveCurrentFile();
}

void TFrmDesigner::Minimize() { showMinimized(); }

void TFrmDesigner::MakeCurrentDesign(const TDsgDataObj& design)
{
    if (TMainServices* main = MainServices()) main->ApplyDesign(design);
}

// Carries out a close that closeEvent put off. The call is queued so that it runs from the event
// loop, after the frame's present call has returned, and not in the middle of it.
void TFrmDesigner::Idle()
{
    if (closeWhenIdle_) QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
}

void TFrmDesigner::Run(const std::function<void()>& event) { VironApplication::Run(event); }

void TFrmDesigner::AdoptLabel(const std::string& name, QLabel* label) { labels_[name] = label; }

// Enters a widget made elsewhere under a name, so that ControlsChanged shows or hides it by its
// state. Buttons have a map of their own, which is searched first.
void TFrmDesigner::AdoptControl(const std::string& name, QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        buttons_[name] = button;
    else
        others_[name] = control;
}

// Triggering the menu entry takes the same path as choosing the window from the menu; before the
// entry exists the form is raised directly.
void TFrmDesigner::FocusIt()
{
    if (windowMenuItem_)
        windowMenuItem_->trigger();
    else
        BringFormToFront(this);
}

// Qt sends this event again when a hidden window reappears, hence the flag. The first show is also
// the moment when derived constructors have finished, so WatchKeys reaches their widgets too; a
// widget made later is not watched.
void TFrmDesigner::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    WatchKeys(this);
    CenterOnScreen(this);
    AfterShow();
}

void TFrmDesigner::AfterShow()
{
    // The first solve comes before the numbering, as the window's show
    // runs it; a designer may caption the window on the way.
    Run([&] { frame_->Shown(); });
    if (!frame_->ShownCaption().empty()) setWindowTitle(FromCp1252(frame_->ShownCaption()));
    // The plain caption is stored before the number is added, so that the frame keeps the title
    // without it.
    frame_->SetPlainCaption(ToCp1252(windowTitle()));
    numberedCaption_ = ::NumberedCaption(this, windowTitle());
    setWindowTitle(numberedCaption_);
    if (TMainServices* main = MainServices()) windowMenuItem_ = main->AddWindowMenuItem(this, numberedCaption_);
}

// A close can be refused for two reasons: a build is running, which is remembered for Idle, or
// CloseWindowAllowed says no. The memory is cleared before the second test, so after a refusal
// Idle does not try again.
void TFrmDesigner::closeEvent(QCloseEvent* event)
{
    if (frame_->Busy()) {
        // The build under way finishes first; the window closes after it.
        closeWhenIdle_ = true;
        event->ignore();
        return;
    }
    closeWhenIdle_ = false;
    if (!CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    // The entry goes at once, because a window with WA_DeleteOnClose is destroyed only after this
    // event.
    if (windowMenuItem_) delete windowMenuItem_.data();
    event->accept();
}

void TFrmDesigner::mouseMoveEvent(QMouseEvent* event)
{
    Run([&] { frame_->MouseOutsidePictures(); });
    QMainWindow::mouseMoveEvent(event);
}

// The window's filter goes on the widget and, as findChildren searches recursively, on its
// descendants at any depth. Mouse tracking is needed because Qt otherwise reports moves only while
// a button is held.
void TFrmDesigner::WatchKeys(QWidget* widget)
{
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->installEventFilter(this);
        child->setMouseTracking(true);
    }
}

bool TFrmDesigner::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // Escape goes through closeEvent like the Close button, so a running build or a
            // refusal still holds the window open.
            close();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter is swallowed and moves the focus on.
            focusNextChild();
            // Returning true ends the event here. An ignored key would otherwise travel up to the
            // parent widget, whose filter would move the focus once more.
            return true;
        }
    }
    // Tells the frame that the pointer has left the pictures. The pictures are left out because
    // they report their own moves through OnMouseMove, and the window itself because
    // mouseMoveEvent handles it. The window() test leaves out pop-up menus, which are windows of
    // their own.
    if (event->type() == QEvent::MouseMove && watched != this && !qobject_cast<TDesignerImage*>(watched) &&
        qobject_cast<QWidget*>(watched) && static_cast<QWidget*>(watched)->window() == this)
        Run([&] { frame_->MouseOutsidePictures(); });
    return QMainWindow::eventFilter(watched, event);
}

// From here on the form owns itself: it is deleted after it closes, so a caller must not keep the
// returned pointer beyond that.
TFrmDesigner* ShowDesignerForm(TFrmDesigner* form)
{
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return form;
}

// Each call opens a further window. The kind is passed on by reference and has to outlive it, as
// the function-local static in TwoMirrorKind does.
TFrmDesigner* ShowDesigner(const TDesignerKind& kind) { return ShowDesignerForm(new TFrmDesigner(kind, FindMainForm())); }

void ShowOneMirrorDsg() { ShowDesigner(OneMirrorKind()); }

void ShowTwoMirrorDsg() { ShowDesigner(TwoMirrorKind()); }

void ShowHoughtonCamera() { ShowDesigner(HoughtonCameraKind()); }

void ShowHoughtonCassegrain() { ShowDesigner(HoughtonCassegrainKind()); }

void ShowMaksutovCamera() { ShowDesigner(MaksutovCameraKind()); }

void ShowMaksutovCassegrain() { ShowDesigner(MaksutovCassegrainKind()); }

void ShowStevickPaulDsg() { ShowDesigner(StevickPaulKind()); }
