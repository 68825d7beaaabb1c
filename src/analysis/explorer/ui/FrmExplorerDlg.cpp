/*
 * Puts the Optical Explorer on screen and serves as the host its logic calls back. A user's change
 * goes from the control to logic_, which updates its state, and ShowState then copies that state
 * into the controls. The flag loading_ breaks the loop this would otherwise form, since setting a
 * control signals a change as well. In the other direction, logic_ asks this window which analysis
 * windows are visible, has it post refresh messages and has it restore the design.
 */
#include "analysis/explorer/ui/FrmExplorerDlg.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/frame/ui/FrmAnalysis.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

// Bar i sits at PanelTop + i * PanelHeight, so the last of the six starts at 78 + 5 * 40 = 278.
constexpr int ClientWidth = 290, PanelTop = 78, PanelHeight = 40;

struct TBarRow {
    const char* Panel;
    const char* Label;
    const char* LabelName;
    const char* Bar;
    const char* Hint;
};

// The rows must follow the order of TExplorerBar, because the constructor casts the row index to
// the bar; two swapped rows would put captions on the wrong bars.
constexpr std::array<TBarRow, ExplorerBarCount> BarRows{{
    {"PnH", "h Semi-Diameter", "LbH", "SbH", "Change current semi-diameter"},
    {"PnR", "r Radius of Curvature", "LbR", "SbR", "Change current radius of curvature"},
    {"PnE", "e Eccentricity", "LbE", "SbE", "Change current eccentricity"},
    {"PnD", "d Axial Distance", "LbD", "SbD", "Change current axial distance"},
    {"PnCO", "Central Obstruction", "LbCO", "SbCO", "Change central obstruction"},
    {"PnW", "w Half Field Angle", "Lbw", "SbW", "Change half field angle"},
}};

struct TDeviationRow {
    const char* Label;
    const char* LabelName;
    const char* Edit;
    const char* Hint;
};

constexpr std::array<TDeviationRow, 5> DeviationRows{{
    {"Semi Diameter", "LbdH", "EddH", "Semi diameter deviation"},
    {"Raduis of Curvature", "LbdR", "EddR", "Radius of curvature deviation"},
    {"Eccentricity", "LbdE", "EddE", "Eccentricity deviation"},
    {"Axial Distance", "LbdD", "EddD", "Axial distance deviation"},
    {"Refractive Index", "LbdN", "EddN", "Refractive index deviation"},
}};

// The fixed size keeps room for values longer than the initial text.
QLabel* ValueLabel(QWidget* parent, const char* name, const char* text, QRect geometry, const char* hint = "")
{
    QLabel* label = AddLabel(parent, name, text, geometry.x(), geometry.y());
    label->resize(geometry.size());
    SetHint(label, hint);
    return label;
}

}  // namespace

// The logic receives a reference to a window still under construction; its constructor only stores
// it, so no host call happens too early.
TFrmExplorerDlg::TFrmExplorerDlg(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      logic_(*this)
{
    setObjectName("FrmExplorerDlg");
    setWindowTitle("Optical Explorer");
    auto* panel = new QWidget(this);
    panel->setObjectName("PnExplorer");
    SetHint(panel, "Optical explorer");

    AddLabel(panel, "LbSurface", " Surface", 8, 12);
    edSurface_ = AddSpinEdit(panel, "EdSurface", {62, 8, 55, 21}, 1, 25, 1, "Select surface number");
    // Set before the signal is connected, so construction does not reach the logic.
    edSurface_->setValue(1);
    connect(edSurface_, &QSpinBox::valueChanged, this, [this](int s) {
        if (!loading_) VironApplication::Run([this, s] { EdSurfaceChange(s); });
    });
    auto* restore = new QPushButton("&Restore", panel);
    restore->setObjectName("BtRestore");
    restore->setFlat(true);
    restore->setGeometry(ClientWidth - 83, 6, 75, 25);
    restore->setAutoDefault(false);
    SetHint(restore, "Restore all surfaces data if changed");
    connect(restore, &QPushButton::clicked, this, [this] { VironApplication::Run([this] { BtRestoreClick(); }); });

    lbVar_ = ValueLabel(panel, "LbVar", "Var", {8, 36, 54, 16});
    lbVal_ = ValueLabel(panel, "LbVal", "Value", {62, 36, 140, 16}, "Current parameter change");
    AddLabel(panel, "LbF", "F", 8, 56);
    lbFVal_ = ValueLabel(panel, "LbFVal", "F", {24, 56, 100, 16}, "System fical length");
    AddLabel(panel, "LbBFL", "BFL", 140, 56);
    lbBFLVal_ = ValueLabel(panel, "LbBFLVal", "BFL", {170, 56, 110, 16}, "Back Focal Length");

    for (size_t i = 0; i < BarRows.size(); ++i) {
        const TBarRow& row = BarRows[i];
        const auto bar = static_cast<TExplorerBar>(i);
        auto* pn = new QWidget(panel);
        pn->setObjectName(row.Panel);
        pn->setGeometry(4, PanelTop + static_cast<int>(i) * PanelHeight, ClientWidth - 8, PanelHeight - 2);
        AddLabel(pn, row.LabelName, row.Label, 4, 2);
        auto* sb = new QScrollBar(Qt::Horizontal, pn);
        sb->setObjectName(row.Bar);
        sb->setGeometry(4, 18, ClientWidth - 16, 17);
        const TExplorerBarRange r = TExplorerDlg::Range(bar);
        // Each range includes 0, the initial value of a scroll bar, so no bar starts at a limit it
        // was pushed to.
        sb->setRange(r.Min, r.Max);
        sb->setSingleStep(1);
        sb->setPageStep(r.LargeChange);
        SetHint(sb, row.Hint);
        // The bar is captured by value because it is local to one pass of the loop, while the
        // handler lives on.
        connect(sb, &QScrollBar::valueChanged, this, [this, bar](int position) {
            if (!loading_) VironApplication::Run([this, bar, position] { BarMoved(bar, position); });
        });
        panels_[i] = pn;
        bars_[i] = sb;
    }

    // With six bars the group starts at 78 + 240 + 4 = 322; five rows make it 24 + 120 = 144 high,
    // and the window ends at 322 + 144 + 6 = 472.
    const int groupTop = PanelTop + ExplorerBarCount * PanelHeight + 4;
    auto* group = new QGroupBox("Variable Deviations", panel);
    group->setObjectName("GbVarDev");
    group->setGeometry(4, groupTop, ClientWidth - 8, 24 + 24 * static_cast<int>(DeviationRows.size()));
    for (size_t i = 0; i < DeviationRows.size(); ++i) {
        const TDeviationRow& row = DeviationRows[i];
        const int y = 20 + 24 * static_cast<int>(i);
        AddLabel(group, row.LabelName, row.Label, 8, y + 3);
        TNumberEdit* edit = AddNumberEdit(group, row.Edit, {150, y, 80, 21}, "0.00;-0.00", utMetric, row.Hint);
        edit->SetValue(0);
    }
    const int height = groupTop + group->height() + 6;
    panel->setGeometry(0, 0, ClientWidth, height);
    setFixedSize(ClientWidth, height);
}

void TFrmExplorerDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    move(5, 70);
    VironApplication::Run([this] {
        // FormShow has to run first: it sets the surface range and clamps the selected surface,
        // which FormActivate then uses to load the bars.
        logic_.FormShow();
        FormActivate();
    });
}

void TFrmExplorerDlg::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // This event arrives both when the window gains and when it loses activation; the second test
    // keeps only the gain. Returning to the Explorer thus reads the design again, including
    // changes made elsewhere in the meantime.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        VironApplication::Run([this] { FormActivate(); });
}

void TFrmExplorerDlg::FormActivate()
{
    logic_.FormActivate();
    ShowState();
}

void TFrmExplorerDlg::EdSurfaceChange(int surface)
{
    // The logic clamps the surface and decides which bars apply, so the controls are updated from
    // its state and not from the argument.
    logic_.EdSurfaceChange(surface);
    ShowState();
}

void TFrmExplorerDlg::BarMoved(TExplorerBar bar, int position)
{
    // A move of the radius or distance bar can also refocus the system and change both focal
    // length labels, so the whole state is shown again.
    logic_.Scroll(bar, position);
    ShowState();
}

void TFrmExplorerDlg::BtRestoreClick()
{
    logic_.BtRestoreClick();
    ShowState();
}

void TFrmExplorerDlg::ShowState()
{
    // Without this guard, loading a bar would count as a move and write the rounded position into
    // the design: a radius of 123.456 gives position 12346 and would come back as 123.46.
    loading_ = true;
    // The range goes first, as a value outside the old range would be clamped.
    edSurface_->setRange(logic_.SurfaceMin, logic_.SurfaceMax);
    edSurface_->setValue(logic_.ExplorerSurface);
    for (size_t i = 0; i < bars_.size(); ++i) {
        bars_[i]->setValue(logic_.Position[i]);
        panels_[i]->setEnabled(logic_.Enabled[i]);
    }
    loading_ = false;
    lbVar_->setText(FromCp1252(logic_.LbVar));
    lbVal_->setText(FromCp1252(logic_.LbVal));
    lbFVal_->setText(FromCp1252(logic_.LbFVal));
    lbBFLVal_->setText(FromCp1252(logic_.LbBFLVal));
}

bool TFrmExplorerDlg::IsFormVisible(const std::string& className)
{
    // Several windows of one class may be open; a hidden one does not end the search, and the
    // first visible match is enough.
    for (QWidget* form : ApplicationForms())
        if (auto* w = qobject_cast<TFrmAnalysis*>(form))
            if (w->isVisible() && w->Window().Descriptor().ClassName == className) return true;
    return false;
}

// The leading colons select the global function; without them this method would call itself.
void TFrmExplorerDlg::PostRefreshMessage(int message) { ::PostRefreshMessage(message); }

void TFrmExplorerDlg::RestoreDesign()
{
    QWidget* main = FindMainForm();
    // The action is looked up by its object name, so renaming it in the main window would silently
    // disable Restore here. If the window or the action is absent, nothing is restored and the
    // caller still goes on to refill the bars.
    if (QAction* restore = main ? main->findChild<QAction*>("MiRestoreDsg") : nullptr) restore->trigger();
}
