/*
 * Both dialogs put one number edit on a shared form whose Apply button changes the design while
 * the dialog stays open. BtApplyClick is the common path: it reads the controls, calls the derived
 * class's Apply and shows the logic's values again. Each derived dialog owns its logic object, and
 * the base holds a reference to the same object under the same name, logic_. The scroll bar of the
 * factor dialog is a second input to the same value and writes it through the logic to the edit.
 */
#include "app/dialogs/ui/ScaleDialogs.h"

#include <QAbstractButton>
#include <QScrollBar>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/dialogs/ui/MainToolHost.h"
#include "app/dialogs/ui/ToolControls.h"
#include "app/forms/ui/FormRegistry.h"

namespace {

constexpr int ClientWidth = 290;

}  // namespace

// The derived dialog's logic is a member constructed after this base, so the constructor may bind
// the reference but must not read values through it. That is why the edit is still empty here and
// is filled by LogicToControls.
TFrmDesignScaleDlg::TFrmDesignScaleDlg(const char* componentName, const char* caption, int clientHeight,
                                       TDesignScaleDlg& logic, const TValueEdit& value, QWidget* parent)
    : TAnalysisDlgFrame(componentName, caption, ClientWidth, clientHeight, logic, TButtons::Plain, parent),
      logic_(logic)
{
    AddLabel(PnSettings(), value.LabelName, value.Label, 15, 15);
    edValue_ = AddNumberEdit(PnSettings(), value.Name, {150, 12, 120, 21}, value.Mask, value.Unit, value.Hint);
    // The frame's OK button is found by its object name and only gets a new caption and hint; what
    // a click on it does is unchanged.
    if (auto* exit = findChild<QAbstractButton*>("BtOk")) {
        exit->setText("&Exit");
        SetHint(exit, "Close the dialog and keep the scaled design");
    }
    // Measured from the lower edge, so the 25 pixel high buttons keep 7 pixels below them whatever
    // the height of the panel.
    const int y = PnSettings()->height() - 32;
    AddCommandButton(PnSettings(), "BtApply", "&Apply", {30, y, 75, 25}, "Scale the design",
                     [this] { BtApplyClick(); });
    btRestore_ = AddCommandButton(PnSettings(), "BtRestore", "&Restore", {110, y, 75, 25},
                                  "Give back the design as it was", [this] { BtRestoreClick(); });
}

void TFrmDesignScaleDlg::BtApplyClick()
{
    // The typed number must reach the logic before Apply uses it, and the controls are refreshed
    // last to show what Apply left there. If Apply raises, the refresh is skipped and the typed
    // text stays in the edit.
    ControlsToLogic();
    Apply();
    LogicToControls();
    activateWindow();
}

void TFrmDesignScaleDlg::ShowRestoreEnabled() { btRestore_->setEnabled(logic_.BtRestoreEnabled); }

TFrmMakeFocalDlg::TFrmMakeFocalDlg(TToolHost& host, QWidget* parent)
    : TFrmDesignScaleDlg("FrmMakeFocalDlg", "Make Focal", 110, logic_,
                         {"LbF", "System Focal Length", "EdF", "0.00;-0.00", utMetric, "Enter system focal length"},
                         parent),
      logic_(host)
{
    SetHint(this, "Scale the system to a focal length");
}

void TFrmMakeFocalDlg::LogicToControls()
{
    edValue_->SetValue(logic_.EdF);
    ShowRestoreEnabled();
}

void TFrmMakeFocalDlg::ControlsToLogic() { logic_.EdF = ReadNumber(edValue_); }

void TFrmMakeFocalDlg::Apply() { logic_.Apply(); }

TFrmScaleSystemDlg::TFrmScaleSystemDlg(TToolHost& host, QWidget* parent)
    : TFrmDesignScaleDlg("FrmScaleSystemDlg", "Scale System Settings", 135, logic_,
                         {"LbFactor", "Scale by Factor", "EdFactor", "0.000;-0.000", utNone, "Enter scale factor"},
                         parent),
      logic_(host)
{
    SetHint(this, "Scale the system by a factor");
    sbFactor_ = new QScrollBar(Qt::Horizontal, PnSettings());
    sbFactor_->setObjectName("SbFactor");
    sbFactor_->setGeometry(15, 42, 255, 17);
    sbFactor_->setRange(0, TScaleSystemDlg::ScrollMax);
    // An arrow click moves 100 positions and a page click 1000, so ten arrow steps make a page.
    sbFactor_->setSingleStep(100);
    sbFactor_->setPageStep(1000);
    SetHint(sbFactor_, "Move to choose the scale factor");
    connect(sbFactor_, &QScrollBar::valueChanged, this, [this](int position) { SbFactorChange(position); });
}

void TFrmScaleSystemDlg::LogicToControls()
{
    edValue_->SetValue(logic_.EdFactor);
    // Without the blocker, setValue would emit valueChanged, and SbFactorChange would let the
    // bar's position replace the factor that was just shown.
    const QSignalBlocker quiet(sbFactor_);
    sbFactor_->setValue(logic_.SbFactor);
    ShowRestoreEnabled();
}

// The bar is not read here: each move has already gone through SbFactorChange into the edit, which
// therefore holds the latest input of either kind.
void TFrmScaleSystemDlg::ControlsToLogic() { logic_.EdFactor = ReadNumber(edValue_); }

void TFrmScaleSystemDlg::SbFactorChange(int position)
{
    logic_.ScrollBarChanged(position);
    edValue_->SetValue(logic_.EdFactor);
}

void TFrmScaleSystemDlg::Apply() { logic_.Apply(); }

bool ExecuteMakeFocalDlg()
{
    TFrmMakeFocalDlg dialog(MainToolHost(), FindMainForm());
    return dialog.Execute(nullptr);
}

bool ExecuteScaleSystemDlg()
{
    TFrmScaleSystemDlg dialog(MainToolHost(), FindMainForm());
    return dialog.Execute(nullptr);
}
