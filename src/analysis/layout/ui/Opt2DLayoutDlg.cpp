/*
 * Lays out the 2D layout settings dialog and carries values between its widgets and logic_, which
 * holds the lists and the control values. LogicToControls fills the widgets and ControlsToLogic
 * reads them back; the base frame decides when each runs. The two must stay matched: a setting
 * handled in only one of them would either not be shown or not be taken over.
 */
#include "analysis/layout/ui/Opt2DLayoutDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/Cp1252.h"

namespace {

// Two columns of labels and controls, in pixels, with rows 25 apart.
constexpr int LeftLabel = 8, LeftControl = 100, LeftWidth = 110;
constexpr int RightLabel = 225, RightControl = 315, RightWidth = 120;
constexpr int Row = 25;

// Items go in by list order, so a combo position is also the position in Entries; the ids are not
// put into the combo. The index is a separate argument because one surface list serves two combos
// with different selections.
void ShowList(QComboBox* combo, const TComboList& list, int index)
{
    combo->clear();
    for (const auto& [text, id] : list.Entries) combo->addItem(FromCp1252(text));
    combo->setCurrentIndex(index);
}

// Row 2 gives y = 10 + 25 * 2 = 60, and its label starts at 63, which brings the text level with
// the control's.
QRect Left(int row) { return {LeftControl, 10 + Row * row, LeftWidth, 21}; }
QRect Right(int row) { return {RightControl, 10 + Row * row, RightWidth, 21}; }
int LabelY(int row) { return 13 + Row * row; }

}  // namespace

// The base class is initialised before logic_, so its constructor may keep the reference to logic_
// but must not use the object yet.
TFrmOpt2DLayoutDlg::TFrmOpt2DLayoutDlg(const TDsgDataObj& design, QWidget* parent)
    : TAnalysisDlgFrame("FrmOpt2DLayoutDlg", "2D Optical Layout Settings", 445, 290, logic_, TButtons::Records, parent),
      logic_(design)
{
    SetHint(this, "2D optical layout settings");
    QWidget* p = PnSettings();
    AddLabel(p, "LbNr", "Ray Number", LeftLabel, LabelY(0));
    edNr_ = AddSpinEdit(p, "EdNr", Left(0), 1, Opt2DLayoutMaxRays, 1, "Enter number of rays to be traced");
    AddLabel(p, "LbWL", "Wavelength", RightLabel, LabelY(0));
    // Created empty, like the field and surface combos; their entries depend on the design and
    // arrive in LogicToControls.
    comboWL_ = AddComboList(p, "ComboWL", Right(0), {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbFs", "First Surface", LeftLabel, LabelY(1));
    comboFs_ = AddComboList(p, "ComboFs", Left(1), {}, "Select drawing plane");
    AddLabel(p, "LbFLD", "Field", RightLabel, LabelY(1));
    comboFLD_ = AddComboList(p, "ComboFLD", Right(1), {}, "");
    AddLabel(p, "LbLs", "Last Surface", LeftLabel, LabelY(2));
    comboLs_ = AddComboList(p, "ComboLs", Left(2), {}, "Select drawing plane");
    AddLabel(p, "LbColorBy", "Ray Color by", RightLabel, LabelY(2));
    comboColorBy_ = AddComboList(p, "ComboColorBy", Right(2), {"Field", "Wavelength"},
                                 "Select color by field or wavelength");
    AddLabel(p, "LbYStrech", "Y Strech", LeftLabel, LabelY(3));
    edYStrech_ = AddNumberEdit(p, "EdYStrech", Left(3), "0.00000;-0.00000", utNone, "Enter Y strech");
    AddLabel(p, "LbScaleBy", "Scale by", RightLabel, LabelY(3));
    comboScaleBy_ = AddComboList(p, "ComboScaleBy", Right(3), {"Length", "Diameter"},
                                 "Select scaling by lenght or diameter");
    AddLabel(p, "LbScale", "Scale Factor ", LeftLabel, LabelY(4));
    edScale_ = AddNumberEdit(p, "EdScale", Left(4), "0.00000;-0.00000", utNone, "Enter scale factor");
    AddLabel(p, "LbUP", "Upper Pupil", RightLabel, LabelY(4));
    edUP_ = AddNumberEdit(p, "EdUP", Right(4), "0.00000;-0.00000", utNone, "Enter plot scale factor");
    AddLabel(p, "LbLP", "Lower Pupil", RightLabel, LabelY(5));
    edLP_ = AddNumberEdit(p, "EdLP", Right(5), "0.00000;-0.00000", utNone, "Enter plot scale factor");
    // Below the six rows: 20 + 25 * 6 = 170, with the second line of boxes at 192.
    const int checks = 20 + Row * 6;
    cbShowRays_ = AddCheckBox(p, "CbShowRays", "Show Rays", {LeftLabel, checks, 100, 17}, "Check to show traced rays");
    cbShowScale_ = AddCheckBox(p, "CbShowScale", "Show Scale", {115, checks, 100, 17}, "Check to show scale");
    cbShowAxis_ = AddCheckBox(p, "CbShowAxis", "Show Axis", {225, checks, 100, 17}, "Check to show optical axis");
    cbSolidLens_ = AddCheckBox(p, "CbSolidLens", "Fill Lens", {335, checks, 100, 17}, "Check for solid lens drawing");
    cbShowElements_ = AddCheckBox(p, "CbShowElements", "Show Elements", {LeftLabel, checks + 22, 110, 17},
                                  "Check to show elements");
    cbShowMCRays_ = AddCheckBox(p, "CbShowMCRays", "Show Marginal and Chief rays only", {125, checks + 22, 300, 17},
                                "Check to trace marginal and chief rays only");
}

// The design-dependent combos are refilled on every call, and each gets its selection after its
// items, because clearing a combo also loses the selection. Repeated calls therefore do not pile
// up entries.
void TFrmOpt2DLayoutDlg::LogicToControls()
{
    const TOpt2DLayoutControls& c = logic_.Controls;
    ShowList(comboFLD_, logic_.ComboFLD, logic_.ComboFLD.Index);
    ShowList(comboWL_, logic_.ComboWL, logic_.ComboWL.Index);
    ShowList(comboFs_, logic_.Surfaces, c.ComboFs);
    ShowList(comboLs_, logic_.Surfaces, c.ComboLs);
    // The spin box holds the value within the range set in the constructor, so a ray number
    // outside 1 to Opt2DLayoutMaxRays would be shown, and later read back, as the nearest limit.
    edNr_->setValue(c.EdNr);
    edYStrech_->SetValue(c.EdYStrech);
    edScale_->SetValue(c.EdScale);
    comboColorBy_->setCurrentIndex(c.ComboColorBy);
    comboScaleBy_->setCurrentIndex(c.ComboScaleBy);
    cbShowRays_->setChecked(c.CbShowRays);
    cbShowScale_->setChecked(c.CbShowScale);
    cbShowAxis_->setChecked(c.CbShowAxis);
    cbSolidLens_->setChecked(c.CbSolidLens);
    cbShowMCRays_->setChecked(c.CbShowMCRays);
    cbShowElements_->setChecked(c.CbShowElements);
    edUP_->SetValue(c.EdUP);
    edLP_->SetValue(c.EdLP);
}

// The field and wavelength selections go into their lists, not into Controls, while the two
// surface selections go into Controls, since they share a list. A combo without a selection yields
// -1.
void TFrmOpt2DLayoutDlg::ControlsToLogic()
{
    TOpt2DLayoutControls& c = logic_.Controls;
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    c.ComboFs = comboFs_->currentIndex();
    c.ComboLs = comboLs_->currentIndex();
    c.EdNr = edNr_->value();
    // The number fields go through ReadNumber, the counterpart of SetValue in LogicToControls.
    c.EdYStrech = ReadNumber(edYStrech_);
    c.EdScale = ReadNumber(edScale_);
    c.ComboColorBy = comboColorBy_->currentIndex();
    c.ComboScaleBy = comboScaleBy_->currentIndex();
    c.CbShowRays = cbShowRays_->isChecked();
    c.CbShowScale = cbShowScale_->isChecked();
    c.CbShowAxis = cbShowAxis_->isChecked();
    c.CbSolidLens = cbSolidLens_->isChecked();
    c.CbShowMCRays = cbShowMCRays_->isChecked();
    c.CbShowElements = cbShowElements_->isChecked();
    c.EdUP = ReadNumber(edUP_);
    c.EdLP = ReadNumber(edLP_);
}

// The dialog is built from design and receives its address again in Execute, which is where
// accepted changes can reach the caller's object. The dialog lives only for this call.
bool ExecuteOpt2DLayoutDlg(TDsgDataObj& design)
{
    TFrmOpt2DLayoutDlg dialog(design, FindMainForm());
    return dialog.Execute(&design);
}
