/*
 * Builds one Qt dialog for six aberration curve windows, each described by a constant form that
 * names its settings, window class and texts. The constructor creates just the controls the
 * settings call for, so the optional ones are tested before use. Values live in logic_:
 * LogicToControls shows them, ControlsToLogic reads them back, and two handlers keep the scale
 * edit in step with the unit and the check box in between. The Execute functions at the end each
 * run the dialog with one form.
 */
#include "analysis/aberr/ui/AberrCurveDlgs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/frame/WindowDescriptor.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/VironApplication.h"

// The window class must be one the descriptor table knows, as the dialog's caption is looked up by
// it; the last text becomes the hint of the settings panel.
const TAberrCurveForm SphAberrForm{SphAberrDialog, "FrmSphAberrDlg", "TFrmSphAberr", "Scale by max. Aberration",
                                   "Spherical aberration settings"};
const TAberrCurveForm ComaForm{ComaDialog, "FrmComaDlg", "TFrmComa", "Scale by max. Aberration",
                               "Meridional coma settings"};
const TAberrCurveForm AstigmFCForm{AstigmFCDialog, "FrmAstigmFCDlg", "TFrmAstigmFC", "Scale by maximal Aberration",
                                   "Astigmatism and field curvature settings"};
const TAberrCurveForm DistortionForm{DistortionDialog, "FrmDistortionDlg", "TFrmDistortion",
                                     "Scale by max. Aberration", "Distortion settings"};
const TAberrCurveForm SphChrAberrForm{SphChrAberrDialog, "FrmSphChrAberrDlg", "TFrmSphChrAberr",
                                      "Scale by max. Aberration", "Spherochromatic aberration settings"};
const TAberrCurveForm ChrAberrForm{ChrAberrDialog, "FrmChrAberrDlg", "TFrmChrAberr", "Scale by max. Aberration",
                                   "Longitudinal chromatic  aberration settings"};

namespace {

// Two columns of a label and its control; the lists need room for their
// texts and the drop-down button.
constexpr int LeftLabel = 8, LeftControl = 115, LeftWidth = 115;
// The left controls end at 230, before the right labels at 245; the right ones end at 445, which
// leaves 10 of the client width.
constexpr int RightLabel = 245, RightControl = 325, RightWidth = 120;
constexpr int ClientWidth = 455, RowHeight = 23, ButtonsHeight = 65;

// The rows of the dialog: the back focal distance and the wavelength (when
// it has either), the scale and its unit, the check boxes.
struct TCurveDlgRows {
    // With a first row the scale stands at 33, the check boxes at 64 and the height is 157;
    // without one they are 10, 41 and 134.
    int Top = 10, Scale = 10, Checks = 41, Height = 0;
    explicit TCurveDlgRows(const TAberrCurveSettings& s)
    {
        // This test has to agree with the constructor's tests for the two first-row controls;
        // otherwise such a control would lie on top of the scale row.
        if (s.HasBFL || s.Slot >= 0) Scale = Top + RowHeight;
        Checks = Scale + 31;
        Height = Checks + 28 + ButtonsHeight;
    }
};

}  // namespace

// The member logic_ is constructed after the base, which therefore must not use its contents yet.
// For the same reason the height is worked out from form.Logic here, and the rows are computed a
// second time in the body.
TFrmAberrCurveDlg::TFrmAberrCurveDlg(const TAberrCurveForm& form, QWidget* parent)
    : TAnalysisDlgFrame(form.ComponentName, WindowDescriptorOf(form.WindowClass).DialogCaption.c_str(), ClientWidth,
                        TCurveDlgRows(form.Logic).Height, logic_, TButtons::Records, parent),
      logic_(form.Logic)
{
    QWidget* p = PnSettings();
    SetHint(p, form.Hint);
    const TCurveDlgRows rows(form.Logic);
    const auto left = [](int y) { return QRect(LeftControl, y, LeftWidth, 21); };
    const auto right = [](int y) { return QRect(RightControl, y, RightWidth, 21); };
    if (logic_.Kind().HasBFL) {
        AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, rows.Top + 3);
        edBFL_ = AddNumberEdit(p, "EdBFL", left(rows.Top), AberrBFLMask, utMetric, "Enter back focal length");
    }
    if (logic_.HasWavelengths()) {
        // Without a back focal distance the wavelength takes the first place.
        const bool first = !logic_.Kind().HasBFL;
        AddLabel(p, "LbWL", "Wavelength", first ? LeftLabel : RightLabel, rows.Top + 3);
        comboWL_ = AddComboList(p, "ComboWL", first ? left(rows.Top) : right(rows.Top), {}, "Select wavelength");
        comboWL_->setMaxVisibleItems(10);
    }
    lbScale_ = AddLabel(p, "LbScale", "Scale Factor", LeftLabel, rows.Scale + 3);
    edScale_ = AddNumberEdit(p, "EdScale", left(rows.Scale), "0.00;-0.00", utNone, "Enter scale factor");
    // The list's order is the unit number in logic_.EdScale.Unit: 0 microns, 1 millimetres.
    // ShowScale sets the position straight from it.
    if (logic_.HasUnits()) {
        AddLabel(p, "LbUnits", "Scale Units", RightLabel, rows.Scale + 3);
        comboUnits_ = AddComboList(p, "ComboUnits", right(rows.Scale), {"Microns     [mc]", "Millimeters [mm]"},
                                   "Select scale units");
        // The activated signal comes from a choice by the user, not from setCurrentIndex, so
        // ShowScale can set the list without starting another conversion.
        connect(comboUnits_, &QComboBox::activated, this,
                [this](int unit) { VironApplication::Run([&] { ComboUnitsChange(unit); }); });
    }
    cbMaxAberr_ = AddCheckBox(p, "CbMaxAberr", form.MaxAberrCaption, {LeftLabel, rows.Checks, 215, 17},
                              "Scale the curves by the largest aberration");
    cbShowTable_ = AddCheckBox(p, "CbShowTable", "Show Table", {RightLabel, rows.Checks, 95, 17},
                               "Show the values in the report");
    cbUseDashes_ = AddCheckBox(p, "CbUseDashes", "Use Dashes", {RightLabel + 100, rows.Checks, 100, 17},
                               "Draw the curves with dash styles");
    // The clicked signal is not sent by setChecked, which is why LogicToControls calls the handler
    // itself.
    connect(cbMaxAberr_, &QCheckBox::clicked, this, [this] { CbMaxAberrClick(); });
}

// Format, value and unit are shown together, because a change of unit alters all three. It serves
// both the first filling and ComboUnitsChange.
void TFrmAberrCurveDlg::ShowScale()
{
    edScale_->SetDisplayFormat(logic_.EdScale.Mask);
    edScale_->SetValue(logic_.EdScale.Value);
    if (comboUnits_) comboUnits_->setCurrentIndex(logic_.EdScale.Unit);
}

void TFrmAberrCurveDlg::LogicToControls()
{
    if (edBFL_) edBFL_->SetValue(logic_.EdBFL);
    if (comboWL_) ShowComboList(comboWL_, logic_.ComboWL);
    ShowScale();
    cbMaxAberr_->setChecked(logic_.CbMaxAberr);
    cbShowTable_->setChecked(logic_.CbShowTable);
    cbUseDashes_->setChecked(logic_.CbUseDashes);
    // Brings the scale edit's enabled state in line with the check box just set.
    CbMaxAberrClick();
}

// The unit is not read here: ComboUnitsChange has already passed it to logic_ at the moment it was
// chosen.
void TFrmAberrCurveDlg::ControlsToLogic()
{
    if (edBFL_) logic_.EdBFL = ReadNumber(edBFL_);
    if (comboWL_) logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.CbMaxAberr = cbMaxAberr_->isChecked();
    logic_.CbShowTable = cbShowTable_->isChecked();
    logic_.CbUseDashes = cbUseDashes_->isChecked();
}

void TFrmAberrCurveDlg::ComboUnitsChange(int unit)
{
    // The typed number must reach logic_ before the conversion. Otherwise an older value would be
    // converted, and ShowScale would overwrite what the user entered.
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.UnitsChanged(unit);
    ShowScale();
}

void TFrmAberrCurveDlg::CbMaxAberrClick()
{
    // The tick is stored first, so that ScaleEnabled answers for the new state. Label and edit are
    // switched together.
    logic_.CbMaxAberr = cbMaxAberr_->isChecked();
    lbScale_->setEnabled(logic_.ScaleEnabled());
    edScale_->setEnabled(logic_.ScaleEnabled());
}

// The dialog lives on the stack for one run, with the main form as its parent, and is destroyed
// before the result reaches the caller.
bool ExecuteAberrCurveDlg(const TAberrCurveForm& form)
{
    TFrmAberrCurveDlg dialog(form, FindMainForm());
    return dialog.Execute(nullptr);
}

// These wrappers share one signature taking a design, but do not pass it on: the dialog is set up
// from its form alone.
bool ExecuteSphAberrDlg(TDsgDataObj&) { return ExecuteAberrCurveDlg(SphAberrForm); }
bool ExecuteComaDlg(TDsgDataObj&) { return ExecuteAberrCurveDlg(ComaForm); }
bool ExecuteAstigmFCDlg(TDsgDataObj&) { return ExecuteAberrCurveDlg(AstigmFCForm); }
bool ExecuteDistortionDlg(TDsgDataObj&) { return ExecuteAberrCurveDlg(DistortionForm); }
bool ExecuteSphChrAberrDlg(TDsgDataObj&) { return ExecuteAberrCurveDlg(SphChrAberrForm); }
bool ExecuteChrAberrDlg(TDsgDataObj&) { return ExecuteAberrCurveDlg(ChrAberrForm); }
