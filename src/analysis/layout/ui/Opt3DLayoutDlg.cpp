/*
 * Lays out the 3D layout settings dialog and passes values between its widgets and logic_. The
 * constructor creates the widgets with fixed choices where these are known; LogicToControls
 * supplies the lists, the surface range and the values, and ControlsToLogic reads everything back.
 * A new setting needs a line in both. Unlike the 2D dialog, this one takes no design from its
 * caller.
 */
#include "analysis/layout/ui/Opt3DLayoutDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"

namespace {

// Column 0 uses Label1, Control1 and Width1, column 1 the second set.
constexpr int Row = 25;
constexpr int Label1 = 8, Control1 = 110, Width1 = 95;
constexpr int Label2 = 220, Control2 = 330, Width2 = 115;

// At(1, 2) gives x = 330, y = 10 + 25 * 2 = 60 and a width of 115. LabelY puts the label 3 pixels
// lower, level with the control's text.
QRect At(int column, int row)
{
    return column == 0 ? QRect(Control1, 10 + Row * row, Width1, 21) : QRect(Control2, 10 + Row * row, Width2, 21);
}
int LabelX(int column) { return column == 0 ? Label1 : Label2; }
int LabelY(int row) { return 13 + Row * row; }

// Keeps the order of Entries, so that the combo's index can be stored straight back into
// list.Index. The selection is set last, because clear() removes it.
void ShowList(QComboBox* combo, const TComboList& list)
{
    combo->clear();
    for (const auto& [text, id] : list.Entries) combo->addItem(FromCp1252(text));
    combo->setCurrentIndex(list.Index);
}

}  // namespace

// logic_ is constructed after the base class, which may therefore only keep the reference during
// its own construction.
TFrmOpt3DLayoutDlg::TFrmOpt3DLayoutDlg(QWidget* parent)
    : TAnalysisDlgFrame("FrmOpt3DLayoutDlg", "3D Optical Layout Settings", 455, 315, logic_, TButtons::Records, parent)
{
    SetHint(this, "3D optical layout settings");
    QWidget* p = PnSettings();
    const auto label = [p](const char* name, const char* text, int column, int row) {
        AddLabel(p, name, text, LabelX(column), LabelY(row));
    };
    label("LbNr", "Ray Number", 0, 0);
    edNr_ = AddSpinEdit(p, "EdNr", At(0, 0), 3, 100, 1, "Enter number of rays");
    label("LbWL", "Wavelength", 1, 0);
    comboWL_ = AddComboList(p, "ComboWL", At(1, 0), {}, "Select wavelength");
    label("LbFs", "First Surface", 0, 1);
    // The range 1 to 1 is a placeholder for both surface fields; LogicToControls sets the real
    // upper limit.
    edFs_ = AddSpinEdit(p, "EdFs", At(0, 1), 1, 1, 1, "Enter first surface");
    label("LbFLD", "Field", 1, 1);
    comboFLD_ = AddComboList(p, "ComboFLD", At(1, 1), {}, "Select field");
    label("LbLs", "Last surface", 0, 2);
    edLs_ = AddSpinEdit(p, "EdLs", At(0, 2), 1, 1, 1, "Enter last surface");
    label("LbOptLayout", "Layout Type", 1, 2);
    comboOptLayout_ = AddComboList(p, "ComboOptLayout", At(1, 2), {"Wire Frame", "Solid Model", "Shaded Model"},
                                   "Select optical layout type");
    label("LbOYScale", "Y Scale Factor ", 0, 3);
    edOYScale_ = AddNumberEdit(p, "EdOYScale", At(0, 3), "0.00;-0.00", utNone, "Enter Y scale factor");
    label("LbRayFan", "Ray Pattern", 1, 3);
    comboRayFan_ = AddComboList(p, "ComboRayFan", At(1, 3), {"XY Fan", "X Fan", "Y Fan", "Ring"}, "Select ray pattern");
    label("LbOZScale", "Z Scale Factor ", 0, 4);
    edOZScale_ = AddNumberEdit(p, "EdOZScale", At(0, 4), "0.00;-0.00", utNone, "Enter Z scale factor");
    label("LbDrawSection", "Draw Section", 1, 4);
    comboDrawSection_ = AddComboList(p, "ComboDrawSection", At(1, 4), {"Full", "Half"}, "Select drawn section");
    label("LbFix", "Rotation about X", 0, 5);
    edFix_ = AddNumberEdit(p, "EdFix", At(0, 5), "0.00;-0.00", utNone, "Enter rotation about X");
    label("LbNz", "Radial Seg.", 1, 5);
    edNz_ = AddSpinEdit(p, "EdNz", At(1, 5), 3, 32, 1, "Enter radial segments");
    label("LbFiy", "Rotation about Y", 0, 6);
    edFiy_ = AddNumberEdit(p, "EdFiy", At(0, 6), "0.00;-0.00", utNone, "Enter rotation about Y");
    label("LbNs", "Angular Seg.", 1, 6);
    comboNs_ = AddComboList(p, "ComboNs", At(1, 6), {}, "Enter angular segments");
    // Editable, so the listed items are suggestions and other text can be typed. The value
    // therefore travels as text and not as an index.
    comboNs_->setEditable(true);
    for (const char* item : AngularSegmentItems) comboNs_->addItem(item);
    label("LbFiz", "Rotation about Z", 0, 7);
    edFiz_ = AddNumberEdit(p, "EdFiz", At(0, 7), "0.00;-0.00", utNone, "Enter rotation about Z");
    // Rotations about X and Z are kept but not drawn.
    edFix_->setEnabled(false);
    edFiz_->setEnabled(false);
    // Below the eight rows: 20 + 25 * 8 = 220.
    const int checks = 20 + Row * 8;
    cbShowLens_ = AddCheckBox(p, "CbShowLens", "Show Lens", {Label1, checks, 100, 17});
    cbShowRays_ = AddCheckBox(p, "CbShowRays", "Show Rays", {115, checks, 100, 17});
    cbShowScale_ = AddCheckBox(p, "CbShowScale", "Show Scale", {220, checks, 100, 17});
    cbShowAxis_ = AddCheckBox(p, "CbShowAxis", "Show Optical Axis", {320, checks, 130, 17});
}

void TFrmOpt3DLayoutDlg::LogicToControls()
{
    const TOpt3DLayoutControls& c = logic_.Controls;
    ShowList(comboFLD_, logic_.ComboFLD);
    ShowList(comboWL_, logic_.ComboWL);
    // At least 1, so that the range stays valid for a system without surfaces.
    const int surfaces = std::max(logic_.SurfaceCount(), 1);
    // The ranges must be set before the values, since a spin box clamps to its current range. With
    // the initial range of 1 to 1, a last surface of 5 would turn into 1.
    edFs_->setRange(1, surfaces);
    edLs_->setRange(1, surfaces);
    edNr_->setValue(c.EdNr);
    edFs_->setValue(c.EdFs);
    edLs_->setValue(c.EdLs);
    edOYScale_->SetValue(c.EdOYScale);
    edOZScale_->SetValue(c.EdOZScale);
    comboOptLayout_->setCurrentIndex(c.ComboOptLayout);
    edFix_->SetValue(c.EdFix);
    edFiy_->SetValue(c.EdFiy);
    edFiz_->SetValue(c.EdFiz);
    edNz_->setValue(c.EdNz);
    // The logic keeps this text in code page 1252 and Qt in Unicode, so it is converted here and
    // converted back in ControlsToLogic.
    comboNs_->setEditText(FromCp1252(c.ComboNs));
    comboRayFan_->setCurrentIndex(c.ComboRayFan);
    comboDrawSection_->setCurrentIndex(c.ComboDrawSection);
    cbShowLens_->setChecked(c.CbShowLens);
    cbShowRays_->setChecked(c.CbShowRays);
    cbShowScale_->setChecked(c.CbShowScale);
    cbShowAxis_->setChecked(c.CbShowAxis);
}

// The order of the reads does not matter, as each takes one widget to one value. First and last
// surface are passed on as entered, without comparing them here.
void TFrmOpt3DLayoutDlg::ControlsToLogic()
{
    TOpt3DLayoutControls& c = logic_.Controls;
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    c.EdNr = edNr_->value();
    c.EdFs = edFs_->value();
    c.EdLs = edLs_->value();
    c.EdOYScale = ReadNumber(edOYScale_);
    c.EdOZScale = ReadNumber(edOZScale_);
    c.ComboOptLayout = comboOptLayout_->currentIndex();
    // The disabled fields for X and Z are read back too, so their stored rotations survive an OK.
    c.EdFix = ReadNumber(edFix_);
    c.EdFiy = ReadNumber(edFiy_);
    c.EdFiz = ReadNumber(edFiz_);
    c.EdNz = edNz_->value();
    c.ComboNs = ToCp1252(comboNs_->currentText());
    c.ComboRayFan = comboRayFan_->currentIndex();
    c.ComboDrawSection = comboDrawSection_->currentIndex();
    c.CbShowLens = cbShowLens_->isChecked();
    c.CbShowRays = cbShowRays_->isChecked();
    c.CbShowScale = cbShowScale_->isChecked();
    c.CbShowAxis = cbShowAxis_->isChecked();
}

// Passes no design to Execute, so an accepted dialog has no caller's object to write to; the
// result only tells whether it was accepted.
bool ExecuteOpt3DLayoutDlg()
{
    TFrmOpt3DLayoutDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
