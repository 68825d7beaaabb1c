/*
 * Serves the multi and the matrix spot diagram with a single dialog class, where the flag defocus
 * selects the logic object, the texts and the differing controls. The multi dialog alone has the
 * defocus edit and the matrix dialog alone the polychromatic check box; the pointer to the absent
 * control stays null, and the transfers in both directions test it. LogicToControls and
 * ControlsToLogic carry the remaining values, while the scale unit and the ray pattern have
 * handlers that act at once.
 */
#include "analysis/spot/ui/SpotTableDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/spot/ui/SpotDlgControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"

namespace {

// Wider than designed (410) so that the lists show their whole texts.
constexpr int ClientWidth = 445, ClientHeight = 265;
constexpr int LeftLabel = 10, LeftControl = 125, LeftWidth = 95;
// The right controls end at 300 + 135 = 435, ten short of ClientWidth, and the left ones at 125 +
// 95 = 220, five short of the right labels.
constexpr int RightLabel = 225, RightControl = 300, RightWidth = 135;

// The result is owned and later deleted through a TSpotTableDlg pointer, so that class must keep a
// virtual destructor.
std::unique_ptr<TSpotTableDlg> MakeLogic(const TDsgDataObj& design, bool defocus)
{
    if (defocus) return std::make_unique<TMultiSDDlg>(design);
    return std::make_unique<TMatrixSDDlg>(design);
}

}  // namespace

// Delegates so that the logic object exists before the base class is initialised; the base needs a
// reference to it in its constructor call.
TFrmSpotTableDlg::TFrmSpotTableDlg(const TDsgDataObj& design, bool defocus, QWidget* parent)
    : TFrmSpotTableDlg(MakeLogic(design, defocus), defocus, parent)
{
}

// The base is initialised first, so it must take *logic from the parameter, as logic_ is still
// unconstructed there. Moving the pointer into logic_ afterwards changes only its owner: the
// object stays at its address and the base's reference remains valid.
TFrmSpotTableDlg::TFrmSpotTableDlg(std::unique_ptr<TSpotTableDlg> logic, bool defocus, QWidget* parent)
    : TAnalysisDlgFrame(defocus ? "FrmMultiSDDlg" : "FrmMatrixSDDlg",
                        defocus ? " Multi Spot Diagram Settings" : "Matrix Spot Diagram Settings", ClientWidth,
                        ClientHeight, *logic, TButtons::Records, parent),
      logic_(std::move(logic))
{
    const char* hint = defocus ? "Multi spot diagram settings" : "Matrix Spot Diagram settings";
    SetHint(this, hint);
    SetHint(PnSettings(), hint);
    QWidget* p = PnSettings();
    const auto left = [](int y) { return QRect(LeftControl, y, LeftWidth, 21); };
    const auto right = [](int y) { return QRect(RightControl, y, RightWidth, 21); };
    // The left column: the defocus edit of the through-focus dialog moves the rows below it down.
    int y = 10;
    QLabel* lbBFL = AddLabel(p, "LbBFL", defocus ? "Back Focal Length" : "&Back Focal Length", LeftLabel, y + 4);
    edBFL_ = AddNumberEdit(p, "EdBFL", left(y), "0.00000;-0.00000", utMetric, "Enter location of analysed focal plane");
    // The label's accelerator focuses the edit (and is shown underlined, not as a literal "&").
    lbBFL->setBuddy(edBFL_);
    // Rows follow each other at a step of 23. With the defocus row the scale, field and colour
    // controls stand at 56, 79 and 102, without it at 33, 56 and 79.
    y += 23;
    if (defocus) {
        AddLabel(p, "Lbdd", "Defocus +/- in [mm]", LeftLabel, y + 4);
        eddd_ = AddNumberEdit(p, "Eddd", left(y), "0.00000;-0.00000", utMetric, "Enter upper and lower defocus");
        y += 23;
    }
    AddLabel(p, "LbScale", "Scale Factor", LeftLabel, y + 4);
    edScale_ = AddNumberEdit(p, "EdScale", left(y), "0.0;-0.0", utNone,
                             defocus ? "Enter scale factor" : "Enter plot scale factor");
    y += 23;
    AddLabel(p, "LbFLD", "Field", LeftLabel, y + 4);
    // Fields and wavelengths depend on the design, so both lists start empty and are filled in
    // LogicToControls.
    comboFLD_ = AddComboList(p, "ComboFLD", left(y), {}, "");
    y += 23;
    AddLabel(p, "LbColorBy", "Ray Color by", LeftLabel, y + 4);
    comboColorBy_ = AddComboList(p, "ComboColorBy", left(y), {"Field", "Wavelength"}, "");

    AddLabel(p, "LbWL", "Wavelength", RightLabel, 14);
    comboWL_ = AddComboList(p, "ComboWL", right(10), {}, "Select analysed wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbUnits", "Scale Units", RightLabel, 37);
    comboUnits_ = AddComboList(p, "ComboUnits", right(33), ScaleUnitItems,
                               defocus ? "Select scale unit" : "Select scale units");
    AddLabel(p, "LbScaleAs", "Scale as", RightLabel, 60);
    comboScaleAs_ = AddComboList(p, "ComboScaleAs", right(56), ScaleAsItems, "");
    AddLabel(p, "LbScalebarPos", "Position", RightLabel, 83);
    comboScalebarPos_ = AddComboList(p, "ComboScalebarPos", right(79), {"Top left", "Bottom right"}, "");

    // The lowest list on the left ends at 102 + 21 = 123 in the multi dialog and at 79 + 21 = 100
    // in the matrix dialog, so the check boxes start below it at 135 or 110.
    const int checks = defocus ? 135 : 110;
    cbShowFrame_ = AddCheckBox(p, "CbShowFrame", "Show Frame", {8, checks, 110, 17});
    cbShowGrid_ = AddCheckBox(p, "CbShowGrid", "Show Grid", {125, checks, 95, 17});
    cbUseSymbols_ = AddCheckBox(p, "CbUseSymbols", "Use Symbols", {225, checks, 110, 17});
    // The matrix dialog puts this box in a second row at 135, the height that the multi dialog
    // uses for its only row.
    if (!defocus)
        cbShowPolyChr_ = AddCheckBox(p, "CbShowPolyChr", "Show Polychromatic", {8, 135, 150, 17},
                                     "Check for polichromatic spot diagrams");
    const int button = defocus ? 166 : 162;
    lbRayDistr_ = AddRayPatternButton(p, {defocus ? 10 : 9, button}, {110, button + 5}, [this] { BtRayDistrClick(); });
    cbUseVign_ = AddCheckBox(p, "CbUseVign", "Vignetting", {200, button + 2, 95, 17});
    // The hidden box still takes CbUseVign in LogicToControls and returns it in ControlsToLogic,
    // so the value is kept though the user can't change it here.
    cbUseVign_->setVisible(false);
    connect(comboUnits_, &QComboBox::activated, this, [this](int unit) { ComboUnitsChange(unit); });
}

TFrmSpotTableDlg::~TFrmSpotTableDlg() = default;

void TFrmSpotTableDlg::LogicToControls()
{
    TSpotTableDlg& l = *logic_;
    ShowComboList(comboFLD_, l.ComboFLD);
    ShowComboList(comboWL_, l.ComboWL);
    edBFL_->SetValue(l.EdBFL);
    // Null in the matrix dialog, where Eddd is neither shown nor written back.
    if (eddd_) eddd_->SetValue(l.Eddd);
    ShowScaleEdit(edScale_, comboUnits_, l.EdScale);
    comboColorBy_->setCurrentIndex(l.ComboColorBy);
    comboScaleAs_->setCurrentIndex(l.ComboScaleAs);
    comboScalebarPos_->setCurrentIndex(l.ComboScalebarPos);
    cbShowFrame_->setChecked(l.CbShowFrame);
    cbShowGrid_->setChecked(l.CbShowGrid);
    cbUseSymbols_->setChecked(l.CbUseSymbols);
    if (cbShowPolyChr_) cbShowPolyChr_->setChecked(l.CbShowPolyChr);
    cbUseVign_->setChecked(l.CbUseVign);
    ShowRayPatternName(lbRayDistr_, l.LbRayDistr);
}

void TFrmSpotTableDlg::ControlsToLogic()
{
    TSpotTableDlg& l = *logic_;
    l.ComboFLD.Index = comboFLD_->currentIndex();
    l.ComboWL.Index = comboWL_->currentIndex();
    l.EdBFL = ReadNumber(edBFL_);
    if (eddd_) l.Eddd = ReadNumber(eddd_);
    // The unit list is not read, as each choice was handed to the logic when it was made.
    l.EdScale.Value = ReadNumber(edScale_);
    l.ComboColorBy = comboColorBy_->currentIndex();
    l.ComboScaleAs = comboScaleAs_->currentIndex();
    l.ComboScalebarPos = comboScalebarPos_->currentIndex();
    l.CbShowFrame = cbShowFrame_->isChecked();
    l.CbShowGrid = cbShowGrid_->isChecked();
    l.CbUseSymbols = cbUseSymbols_->isChecked();
    if (cbShowPolyChr_) l.CbShowPolyChr = cbShowPolyChr_->isChecked();
    l.CbUseVign = cbUseVign_->isChecked();
}

// Reads the edit in the old unit, lets the logic convert, and shows the result, so the number and
// the unit on screen change together.
void TFrmSpotTableDlg::ComboUnitsChange(int unit) { ChangeScaleUnit(*logic_, edScale_, comboUnits_, unit); }

// Cancelling the pattern dialog leaves the logic and the label untouched. Its OK stores the
// pattern at once, independently of how this dialog is closed later.
void TFrmSpotTableDlg::BtRayDistrClick() { RunRayPatternButton(*logic_, lbRayDistr_); }

bool ExecuteMultiSDDlg(TDsgDataObj& design)
{
    TFrmSpotTableDlg dialog(design, true, FindMainForm());
    return dialog.Execute(&design);
}

bool ExecuteMatrixSDDlg(TDsgDataObj& design)
{
    TFrmSpotTableDlg dialog(design, false, FindMainForm());
    return dialog.Execute(&design);
}
