/*
 * Runs the tolerancing window in one of two modes, sensitivity or fabrication. The constructor
 * builds the controls and wires the buttons, and FormShow then loads them from the design and the
 * settings. A click on Tolerance writes the controls back through ControlsToSettings before the
 * run starts, so the run works from Cfg and OptTools and not from the widgets. The run gets the
 * window itself as an argument, and the report button later shows the lines held in
 * Globals.TolReport.
 */
#include "app/optimize/ui/ToleranceDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/TextViewer.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/OptToolsState.h"
#include "optics/ReportValueTexts.h"
#include "optics/Tolerancing.h"
#include "optics/common/SurfaceArrays.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

const std::vector<const char*> Blue = {"LbStatusVal"};

// ComboTolChange shows and hides labels by these names, so a renamed label has to be changed in
// both places. The two "Variable" rows carry two value labels each.
const std::vector<TReadoutRow> Rows = {
    {"LbDev", "Deviation", {"LbDevVal"}},
    {"LbNegVar", "Variable", {"LbActNegVar", "LbNegVarVal"}},
    {"LbPosVar", "Variable", {"LbActPosVar", "LbPosVarVal"}},
    {"LbMFn", "Merit Function F-", {"LbMFnVal"}},
    {"LbMFp", "Merit Function F+", {"LbMFpVal"}},
    {"LbSens", "Sensitivity", {"LbSensVal"}},
    {"LbStatus", "Status", {"LbStatusVal"}},
};

// The labels' object names come from the edit's name with its first two letters replaced:
// "EdSSLimit" gives "LbSSLimit" and "LbSSLimitUnit". The name must therefore have a prefix of
// exactly two letters.
TNumberEdit* LimitEdit(QWidget* parent, const char* name, const char* label, const char* unit, const char* hint,
                       int y)
{
    auto* l = new QLabel(label, parent);
    l->setObjectName(QString("Lb") + (name + 2));
    l->setGeometry(6, y + 3, 105, 17);
    auto* e = new TNumberEdit(parent);
    e->setObjectName(name);
    e->SetValueType(vtReal);
    e->setGeometry(111, y, 70, 22);
    SetHint(e, hint);
    auto* u = new QLabel(unit, parent);
    u->setObjectName(QString("Lb") + (name + 2) + "Unit");
    u->setGeometry(186, y + 3, 45, 17);
    return e;
}

}  // namespace

TFrmToleranceDlg::TFrmToleranceDlg(QWidget* parent)
    : TRunDlgFrame("FrmToleranceDlg", "Tolerancing Settings", 533, 353, TolerancingSlot, "BtTolerance", "&Tolerance",
                   parent)
{
    comboTol_ = AddCombo(this, "ComboTol", "Tolerancing Mode", 6, 6, {"Sensitivity", "Fabrication"}, 110);
    SetHint(comboTol_, "Tolerancing mode selection");
    connect(comboTol_, &QComboBox::activated, this, [this] { ComboTolChange(); });
    BuildSettings(6, 35);
    SetHint(ComboWL(), "Set toleranced wavelength");
    // The rows below the common settings are 27 pixels apart, counted from settingsBottom_: the
    // limits at 0 and 27, the Airy disk at 54, plus the 3 by which labels sit lower than edits,
    // which gives 57.
    edSSLimit_ = LimitEdit(this, "EdSSLimit", "Spot Size Limit", "[mm]", "Tolerancing spot size limit", settingsBottom_);
    edWFLimit_ = LimitEdit(this, "EdWFLimit", "WF Error Limit", "[waves]", "Tolerancing wavefront error limit",
                           settingsBottom_ + 27);
    auto* airy = new QLabel("Airy Disk", this);
    airy->setObjectName("LbAD");
    airy->setGeometry(6, settingsBottom_ + 57, 105, 17);
    auto* airyValue = new QLabel(this);
    airyValue->setObjectName("LbADVal");
    airyValue->setGeometry(111, settingsBottom_ + 57, 70, 17);
    auto* airyUnit = new QLabel("[mm]", this);
    airyUnit->setObjectName("LbADUnit");
    airyUnit->setGeometry(186, settingsBottom_ + 57, 45, 17);
    BuildMiddle(237, Rows, 118);
    // BtToleranceClick throws again whatever stopped a run, so the exception leaves through
    // VironApplication::Run and not straight into Qt's signal code.
    connect(btStart_, &QPushButton::clicked, this, [this] { VironApplication::Run([this] { BtToleranceClick(); }); });
    connect(Button("BtReport"), &QPushButton::clicked, this, [this] { BtReportClick(); });
    // Exit (not the keys or the title bar) also clears the variable flags.
    connect(Button("BtExit"), &QPushButton::clicked, this, [] { ClearSurfaceVariableFlags(); });
}

void TFrmToleranceDlg::FormShow()
{
    // The Airy disk and the variable flags read the arrays: they describe the design first.
    FillArraySystem(MainCurrentDesign());
    state_.SettingsToControls();
    FillComboList(ComboFLD(), state_.ComboFLD);
    FillComboList(ComboWL(), state_.ComboWL);
    LogicToControls();
    // A stored mode above 1 is shown as Fabrication, since the box has just two entries.
    comboTol_->setCurrentIndex(std::min<int>(Cfg.Tolerancing, 1));
    // Both limits start from these fixed values at each FormShow; what ControlsToSettings stored
    // in OptTools earlier is not read back.
    edSSLimit_->SetValue(0.025);
    edWFLimit_->SetValue(0.25);
    ClearReadouts(Blue);
    // Setting the index in code does not raise activated, so the rows that depend on the mode are
    // brought into line by hand.
    ComboTolChange();
    // The read-out is the disk's diameter, hence twice the radius.
    Readout("LbADVal")->setText(FromCp1252(FormatReal(5, 5, 2 * GetAiryRadius())));
}

void TFrmToleranceDlg::ControlsToSettings()
{
    ControlsToLogic();
    state_.ControlsToSettings(MainCurrentDesign());
    // An empty selection has the index -1 and is stored as 0, Sensitivity.
    Cfg.Tolerancing = static_cast<uint8_t>(std::max(0, comboTol_->currentIndex()));
    OptTools.SpotSizeLimit = static_cast<float>(edSSLimit_->Value());
    OptTools.WFErrorLimit = static_cast<float>(edWFLimit_->Value());
}

void TFrmToleranceDlg::ComboTolChange()
{
    // The second variable's row belongs to fabrication and the sensitivity row to the other mode,
    // so one flag drives both groups in opposite directions.
    const bool sensitivity = comboTol_->currentIndex() == 0;
    for (const char* name : {"LbPosVar", "LbActPosVar", "LbPosVarVal"}) Readout(name)->setVisible(!sensitivity);
    for (const char* name : {"LbSens", "LbSensVal"}) Readout(name)->setVisible(sensitivity);
}

void TFrmToleranceDlg::BtToleranceClick()
{
    ControlsToSettings();
    ClearReadouts(Blue);
    // Cleared before the run starts, so that a stop asked of an earlier run does not carry over to
    // this one.
    Globals.OptTerminate = false;
    SetButtons({false, false, true, false});
    Button("BtTerminate")->setFocus();
    try {
        if (Cfg.Tolerancing == 0)
            RunSensitivityTolerancing(random_, *this);
        else if (Cfg.Tolerancing == 1)
            RunFabricationTolerancing(*this);
        else
            SetButtons({});
    } catch (...) {
        // A failed run leaves the window ready for the next one.
        SetButtons({});
        throw;
    }
    if (TMainServices* main = MainServices()) main->UpdateStatusPanels();
}

void TFrmToleranceDlg::BtReportClick()
{
    std::string text;
    // Each line is ended, not just separated, by CR LF; an empty report gives an empty text.
    for (const std::string& line : Globals.TolReport) text += line + "\r\n";
    ShowTextViewer("Tolerancing Data", text);
}

bool TFrmToleranceDlg::ExecuteToleranceDlg()
{
    // The window lives on the stack for one modal run. FormShow has to come before RunModal, or
    // the controls would open without the design's values.
    TFrmToleranceDlg dlg(FindMainForm());
    dlg.FormShow();
    return Ui().RunModal(dlg) == mrOk;
}
