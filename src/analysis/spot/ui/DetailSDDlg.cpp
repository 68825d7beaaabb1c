#include "analysis/spot/ui/DetailSDDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/spot/ui/RayDistrDlg.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int LeftLabel = 5, LeftControl = 125, LeftWidth = 95;
constexpr int RightLabel = 230, RightControl = 305, RightWidth = 130;

void ShowList(QComboBox* combo, const TComboList& list)
{
    combo->clear();
    for (const auto& [text, id] : list.Entries) combo->addItem(FromCp1252(text));
    combo->setCurrentIndex(list.Index);
}

}  // namespace

TFrmDetailSDDlg::TFrmDetailSDDlg(const TDsgDataObj& design, QWidget* parent)
    : TAnalysisDlgFrame("FrmDetailSDDlg", " Detail Spot Diagram Settings", 445, 240, logic_, TButtons::Records, parent),
      logic_(design)
{
    QWidget* p = PnSettings();
    const auto left = [](int y) { return QRect(LeftControl, y, LeftWidth, 21); };
    const auto right = [](int y) { return QRect(RightControl, y, RightWidth, 21); };
    AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, 13);
    edBFL_ = AddNumberEdit(p, "EdBFL", left(10), "0.00000;-0.00000", utMetric, "Enter back focal length");
    AddLabel(p, "LbWL", "Wavelength", RightLabel, 13);
    comboWL_ = AddComboList(p, "ComboWL", right(10), {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbScale", "Scale Factor", LeftLabel, 36);
    edScale_ = AddNumberEdit(p, "EdScale", left(33), "0.0;-0.0", utNone, "Enter scale factor (0 = automatic)");
    AddLabel(p, "LbUnits", "Scale Units", RightLabel, 36);
    comboUnits_ = AddComboList(p, "ComboUnits", right(33), {"Microns     [mc]", "Millimeters [mm]", "Airy Disks  [AD]"},
                               "Select scale units");
    AddLabel(p, "LbField", "Field", LeftLabel, 59);
    comboFLD_ = AddComboList(p, "ComboFLD", left(56), {}, "Select field");
    AddLabel(p, "LbScaleAs", "Scale as", RightLabel, 59);
    comboScaleAs_ = AddComboList(p, "ComboScaleAs", right(56),
                                 {"None", "Cross", "Circle", "Square", "Hor. Bar", "Ver. Bar", "Airy Disk", "User Limit"},
                                 "Select reference marker");
    AddLabel(p, "LbColorBy", "Ray Color by", LeftLabel, 82);
    comboColorBy_ = AddComboList(p, "ComboColorBy", left(79), {"Field", "Wavelength"}, "Select ray color");
    AddLabel(p, "LbScalebarPos", "Position", RightLabel, 82);
    comboScalebarPos_ = AddComboList(p, "ComboScalebarPos", right(79), {"Top left", "Bottom right"},
                                     "Select scale bar position");
    cbShowFrame_ = AddCheckBox(p, "CbShowFrame", "Show Frame", {5, 110, 110, 17}, "Show frame around the plot");
    cbShowGrid_ = AddCheckBox(p, "CbShowGrid", "Show Grid", {125, 110, 95, 17}, "Show grid in each cell");
    cbUseSymbols_ = AddCheckBox(p, "CbUseSymbols", "Use Symbols", {230, 110, 110, 17}, "Draw rays as symbols");
    auto* rayDistr = new QPushButton("Ray Pattern", p);
    rayDistr->setObjectName("BtRayDistr");
    rayDistr->setGeometry(5, 140, 95, 25);
    rayDistr->setAutoDefault(false);
    SetHint(rayDistr, "Ray pattern settings");
    connect(rayDistr, &QPushButton::clicked, this, [this] { VironApplication::Run([this] { BtRayDistrClick(); }); });
    lbRayDistr_ = AddLabel(p, "LbRayDistr", "", 105, 145);
    QPalette blue = lbRayDistr_->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lbRayDistr_->setPalette(blue);
    cbUseVign_ = AddCheckBox(p, "CbUseVign", "Vignetting", {185, 143, 95, 17});
    cbUseVign_->setVisible(false);
    connect(comboUnits_, &QComboBox::activated, this, [this](int unit) { ComboUnitsChange(unit); });
}

void TFrmDetailSDDlg::LogicToControls()
{
    ShowList(comboFLD_, logic_.ComboFLD);
    ShowList(comboWL_, logic_.ComboWL);
    edBFL_->SetValue(logic_.EdBFL);
    edScale_->SetDisplayFormat(logic_.EdScale.Mask);
    edScale_->SetValue(logic_.EdScale.Value);
    comboUnits_->setCurrentIndex(logic_.EdScale.Unit);
    comboColorBy_->setCurrentIndex(logic_.ComboColorBy);
    comboScaleAs_->setCurrentIndex(logic_.ComboScaleAs);
    comboScalebarPos_->setCurrentIndex(logic_.ComboScalebarPos);
    cbShowFrame_->setChecked(logic_.CbShowFrame);
    cbShowGrid_->setChecked(logic_.CbShowGrid);
    cbUseSymbols_->setChecked(logic_.CbUseSymbols);
    cbUseVign_->setChecked(logic_.CbUseVign);
    lbRayDistr_->setText(FromCp1252(logic_.LbRayDistr));
    lbRayDistr_->adjustSize();
}

void TFrmDetailSDDlg::ControlsToLogic()
{
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdBFL = ReadNumber(edBFL_);
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.ComboColorBy = comboColorBy_->currentIndex();
    logic_.ComboScaleAs = comboScaleAs_->currentIndex();
    logic_.ComboScalebarPos = comboScalebarPos_->currentIndex();
    logic_.CbShowFrame = cbShowFrame_->isChecked();
    logic_.CbShowGrid = cbShowGrid_->isChecked();
    logic_.CbUseSymbols = cbUseSymbols_->isChecked();
    logic_.CbUseVign = cbUseVign_->isChecked();
}

void TFrmDetailSDDlg::ComboUnitsChange(int unit)
{
    logic_.EdScale.Value = ReadNumber(edScale_);
    logic_.UnitsChanged(unit);
    edScale_->SetDisplayFormat(logic_.EdScale.Mask);
    edScale_->SetValue(logic_.EdScale.Value);
    comboUnits_->setCurrentIndex(logic_.EdScale.Unit);
}

void TFrmDetailSDDlg::BtRayDistrClick()
{
    if (!ExecuteRayDistrDlg()) return;
    logic_.RayPatternChanged();
    lbRayDistr_->setText(FromCp1252(logic_.LbRayDistr));
    lbRayDistr_->adjustSize();
}

bool ExecuteDetailSDDlg(TDsgDataObj& design)
{
    TFrmDetailSDDlg dialog(design, FindMainForm());
    return dialog.Execute(&design);
}
