/*
 * Edits the type, colour, flags and aperture of one surface in a modal dialog with two tabs. The
 * constructor copies state_ into the controls, and FormShow must follow it, as that call fits the
 * aperture panels to the current type. Changes of the two type lists go to the state at once,
 * while the colour, the flags and the numbers are collected by ReadControls. The design comes in
 * as const and is written only by ControlsToSettings, which EditSurfaceSettings calls after OK.
 */
#include "app/editors/ui/SurfaceDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/controls/ui/ColorCombo.h"
#include "app/controls/ui/NumEdit.h"
#include "app/editors/ui/UserApertureDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/DsgDataObj.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

// Pixels. Labels run from LabelX to 4 short of the control column, so they are 104 - 8 - 4 = 92
// wide.
constexpr int ClientWidth = 322, ClientHeight = 218;
constexpr int LabelX = 8, ControlX = 104;

QLabel* Label(QWidget* parent, const char* name, const char* text, int y)
{
    auto* l = new QLabel(FromCp1252(text), parent);
    l->setObjectName(name);
    l->setGeometry(LabelX, y, ControlX - LabelX - 4, 17);
    return l;
}

// The fixed height lets the aperture tab stack its panels without stretching them. The panel
// paints its own background, in the button colour, which needs autoFillBackground as well as the
// palette entry.
QWidget* Panel(QWidget* parent, const char* name, int height)
{
    auto* p = new QWidget(parent);
    p->setObjectName(name);
    p->setFixedHeight(height);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    p->setPalette(pal);
    return p;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text, int y)
{
    auto* c = new QCheckBox(FromCp1252(text), parent);
    c->setObjectName(name);
    c->setGeometry(LabelX, y, 180, 20);
    return c;
}

}  // namespace

// Only the surface type, the colour, the flags and the four numbers are final here; the choice of
// visible aperture panels waits for FormShow.
TFrmSurfaceDlg::TFrmSurfaceDlg(const TDsgDataObj& design, int index, QWidget* parent)
    : TFixedDialog("FrmSurfaceDlg", "Surfaces Settings", ClientWidth, ClientHeight, {mrOk, mrCancel, true}, parent),
      state_(design, index)
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
    setWindowTitle(FromCp1252(state_.Caption()));

    pgSurface_ = new QTabWidget(this);
    pgSurface_->setObjectName("PgSurface");
    pgSurface_->setGeometry(4, 4, 250, ClientHeight - 8);

    auto* tsType = new QWidget;
    tsType->setObjectName("TsSurfaceType");
    Label(tsType, "LbSurfType", "Surface Type", 14);
    comboSurfType_ = new QComboBox(tsType);
    comboSurfType_->setObjectName("ComboSurfType");
    comboSurfType_->setGeometry(ControlX, 11, 130, 21);
    // The order of the texts matters, because the list position is passed to ChangeSurfaceType and
    // state_.SurfaceType is used as the index to select.
    for (const char* t : SurfaceTypeTexts) comboSurfType_->addItem(FromCp1252(t));
    SetHint(comboSurfType_, "Surface type selection");
    connect(comboSurfType_, &QComboBox::activated, this, [this](int i) { ComboSurfTypeChange(i); });
    Label(tsType, "LbSurfColor", "Surface Color", 44);
    comboSurfColor_ = new TColorCombo(tsType, "Color not selected", clBlack);
    comboSurfColor_->setObjectName("ComboSurfColor");
    comboSurfColor_->setGeometry(ControlX, 41, 130, 21);
    SetHint(comboSurfColor_, "Surface color selection");
    cbSurfStop_ = Check(tsType, "CbSurfStop", "Make Surface Stop", 78);
    cbHideSurf_ = Check(tsType, "CbHideSurf", "Hide Surface", 103);
    cbHideRays_ = Check(tsType, "CbHideRays", "Hide Rays", 128);
    pgSurface_->addTab(tsType, "Type");

    auto* tsAperture = new QWidget;
    tsAperture->setObjectName("TsAperture");
    // A vertical layout gives no room to hidden widgets, so when ShowAperture hides a panel the
    // ones below move up.
    auto* stack = new QVBoxLayout(tsAperture);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    QWidget* pnCombo = Panel(tsAperture, "PnCombo", 35);
    Label(pnCombo, "LbApertureType", "Aperture Type", 12);
    comboApertureType_ = new QComboBox(pnCombo);
    comboApertureType_->setObjectName("ComboApertureType");
    comboApertureType_->setGeometry(ControlX, 9, 136, 21);
    for (const char* t : ApertureTypeTexts) comboApertureType_->addItem(FromCp1252(t));
    SetHint(comboApertureType_, "Aperture type selection");
    connect(comboApertureType_, &QComboBox::activated, this, [this](int i) { ComboApertureTypeChange(i); });
    pnWidth_ = Panel(tsAperture, "PnWidth", 54);
    pnOffset_ = Panel(tsAperture, "PnOffset", 54);
    const char* labelTexts[] = {"Aper. Prm. 1", "Aper. Prm. 2", "X Offset", "Y Offset"};
    for (int i = 0; i < 4; ++i) {
        // The first two edits are the aperture's sizes, the last two its offsets. Within a panel
        // the even index takes the upper line: i = 3 goes to pnOffset_ at y = 29.
        QWidget* panel = i < 2 ? pnWidth_ : pnOffset_;
        const int y = i % 2 == 0 ? 4 : 29;
        const std::string n = std::to_string(i + 1);
        labels_[static_cast<size_t>(i)] = Label(panel, ("LbAperPrm" + n).c_str(), labelTexts[i], y + 3);
        auto* e = new TNumberEdit(panel);
        e->setObjectName(QString::fromStdString("EdAperPrm" + n));
        e->setGeometry(ControlX, y, 90, 21);
        e->SetValueType(vtReal);
        e->SetUnitType(utMetric);
        e->SetDisplayFormat("0.00;-0.00");
        edits_[static_cast<size_t>(i)] = e;
    }
    pnButton_ = Panel(tsAperture, "PnButton", 35);
    auto* btUser = new QPushButton("User Defined Aperture", pnButton_);
    btUser->setObjectName("BtUser");
    btUser->setGeometry(2, 5, 240, 25);
    // Keeps the Enter key from choosing this button as the dialog's default when it has the focus.
    btUser->setAutoDefault(false);
    connect(btUser, &QPushButton::clicked, this, [this] { VironApplication::Run([&] { BtUserClick(); }); });
    for (QWidget* p : {pnCombo, pnWidth_, pnOffset_, pnButton_}) stack->addWidget(p);
    // Takes up the height left over, so the panels stay together at the top whatever their number.
    stack->addStretch(1);
    pgSurface_->addTab(tsAperture, "Aperture");

    auto* sidebar = new QWidget(this);
    sidebar->setObjectName("PnSidebar");
    sidebar->setGeometry(258, 0, ClientWidth - 258, ClientHeight);
    AddButton(sidebar, "BtOK", "&OK", {2, 27, 58, 25}, mrOk, "Press Ok button to store data",
              [this] { ReadControls(); });
    QAbstractButton* cancel = AddButton(sidebar, "BtCancel", "&Cancel", {2, 57, 58, 25}, mrCancel,
                                        "Press Cancel to exit without data storage");

    // SettingsToControls.
    comboSurfType_->setCurrentIndex(state_.SurfaceType);
    comboApertureType_->setCurrentIndex(state_.ApertureType);
    comboSurfColor_->Select(state_.Color);
    cbSurfStop_->setChecked(state_.Stop);
    // The state decides whether the stop flag may be changed for this surface; the box still shows
    // the present value when it is disabled.
    cbSurfStop_->setEnabled(state_.StopEnabled());
    cbHideSurf_->setChecked(state_.HideSurface);
    cbHideRays_->setChecked(state_.HideRays);
    // Order of Values: the two sizes, then the X and Y offsets, as in edits_. ReadControls relies
    // on the same order.
    for (int i = 0; i < 4; ++i) edits_[static_cast<size_t>(i)]->SetValue(state_.Values[static_cast<size_t>(i)]);
    // The dialog opens with the focus on Cancel, not on a field or OK.
    cancel->setFocus();
}

// Shows the panels and labels the state asks for. The list is set from the state too, so it agrees
// with the type the state holds after a change.
void TFrmSurfaceDlg::ShowAperture()
{
    const TAperturePanels& p = state_.Panels();
    comboApertureType_->setCurrentIndex(state_.ApertureType);
    pnWidth_->setVisible(p.Sizes);
    pnOffset_->setVisible(p.Offsets);
    pnButton_->setVisible(p.UserButton);
    labels_[0]->setText(FromCp1252(p.Label1));
    labels_[1]->setText(FromCp1252(p.Label2));
    // Only the two size edits change their format with the type; the offsets keep the two decimals
    // set in the constructor.
    for (int i = 0; i < 2; ++i) edits_[static_cast<size_t>(i)]->SetDisplayFormat(p.Format);
}

// Sends the stored aperture type through the change handler, so the first display and a later
// choice set up the panels in the same way.
void TFrmSurfaceDlg::FormShow()
{
    pgSurface_->setCurrentIndex(0);
    ComboApertureTypeChange(state_.ApertureType);
}

// Selecting from the state afterwards makes the list show the type the state holds, even where
// that differs from the position clicked.
void TFrmSurfaceDlg::ComboSurfTypeChange(int position)
{
    VironApplication::Run([&] { state_.ChangeSurfaceType(position); });
    comboSurfType_->setCurrentIndex(state_.SurfaceType);
}

// Changes the type and the layout only; the numbers in the edits are not loaded again from the
// state.
void TFrmSurfaceDlg::ComboApertureTypeChange(int position)
{
    VironApplication::Run([&] { state_.ChangeApertureType(position); });
    ShowAperture();
}

// The point editor works on a copy of the list. The state takes it over only when that dialog
// returns true, so a cancelled edit leaves the points as they were.
void TFrmSurfaceDlg::BtUserClick()
{
    const std::string caption = state_.UserApertureCaption();
    std::vector<std::string> points = state_.Surface.UserAperture;
    if (TFrmUserApertureDlg::EditUserAperture(caption, points)) state_.SetUserAperture(points);
}

void TFrmSurfaceDlg::ReadControls()
{
    // With no colour selected the state gets 0.
    state_.Color = comboSurfColor_->CurrentColor().value_or(0);
    state_.Stop = cbSurfStop_->isChecked();
    state_.HideSurface = cbHideSurf_->isChecked();
    state_.HideRays = cbHideRays_->isChecked();
    for (int i = 0; i < 4; ++i)
        state_.Values[static_cast<size_t>(i)] = static_cast<double>(edits_[static_cast<size_t>(i)]->ReadValue());
}

// Takes the design as a parameter, since the dialog keeps no reference to it. The controls are
// read again before Apply, so the call does not depend on the OK button having read them.
void TFrmSurfaceDlg::ControlsToSettings(TDsgDataObj& design)
{
    ReadControls();
    state_.Apply(design);
}

// The index must be that of a surface of the current design. The same design reference serves for
// opening and for storing, and false is returned on Cancel or without main services.
bool TFrmSurfaceDlg::EditSurfaceSettings(int index)
{
    TMainServices* main = MainServices();
    if (!main) return false;
    TDsgDataObj& design = main->CurrentDesign();
    TFrmSurfaceDlg dlg(design, index, FindMainForm());
    dlg.FormShow();
    if (Ui().RunModal(dlg) != mrOk) return false;
    dlg.ControlsToSettings(design);
    return true;
}
