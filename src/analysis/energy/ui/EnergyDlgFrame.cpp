/*
 * Builds the widgets shared by the energy settings dialogs and copies their values to and from the
 * dialog logic. A derived constructor first calls AddCommonControls and, for a curve plot,
 * AddCurveOptions; only then may the transfer methods run, since they use the widgets made there.
 * The field list is optional and is tested by its pointer. The ray pattern goes its own way: its
 * dialog changes it directly, and the logic is told afterwards.
 */
#include "analysis/energy/ui/EnergyDlgFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/spot/ui/RayDistrDlg.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int LeftLabel = 5, LeftControl = 125, LeftWidth = 95;
constexpr int RightLabel = 235, RightControl = 350, RightWidth = 125;
// Row 3, for example, starts at 10 + 23 * 3 = 79; controls 21 high leave 2 pixels between rows.
constexpr int FirstRowY = 10, RowStep = 23;
constexpr int ClientWidth = 485;

int RowY(int row) { return FirstRowY + RowStep * row; }

}  // namespace

// Derived dialogs such as TFrmGeomEEDlg pass their own member as logic, and it is not yet
// constructed at this point. This constructor may therefore only bind the reference; widgets that
// depend on its state are made by the Add methods, called from the derived constructor's body.
TEnergyDlgFrame::TEnergyDlgFrame(const char* componentName, const char* caption, int clientHeight,
                                 TEnergyDlg& logic, QWidget* parent)
    : TAnalysisDlgFrame(componentName, caption, ClientWidth, clientHeight, logic, TButtons::Records, parent),
      logic_(logic)
{
}

QRect TEnergyDlgFrame::ControlRect(TColumn column, int row) const
{
    return column == TColumn::Left ? QRect(LeftControl, RowY(row), LeftWidth, 21)
                                   : QRect(RightControl, RowY(row), RightWidth, 21);
}

void TEnergyDlgFrame::AddRowLabel(TColumn column, int row, const char* controlName, const char* label)
{
    // Cuts off "Ed" (2 characters) or "Combo" (5): EdScale gives LbScale, ComboFLD gives LbFLD.
    // Whatever doesn't start with E is taken for a list, so such a name needs at least five
    // characters.
    const std::string name = "Lb" + std::string(controlName + (controlName[0] == 'E' ? 2 : 5));
    AddLabel(PnSettings(), name.c_str(), label, column == TColumn::Left ? LeftLabel : RightLabel, RowY(row) + 3);
}

TNumberEdit* TEnergyDlgFrame::AddEdit(TColumn column, int row, const char* name, const char* label,
                                      const char* mask, const char* hint)
{
    AddRowLabel(column, row, name, label);
    return AddNumberEdit(PnSettings(), name, ControlRect(column, row), mask, utNone, hint);
}

QComboBox* TEnergyDlgFrame::AddList(TColumn column, int row, const char* name, const char* label,
                                    std::span<const char* const> items, const char* hint)
{
    AddRowLabel(column, row, name, label);
    QComboBox* combo = AddComboList(PnSettings(), name, ControlRect(column, row), {}, hint);
    // The texts are in code page 1252, and Qt would read a plain char string as UTF-8. The items
    // keep the order of the array, because the logic stores positions and not texts.
    for (const char* item : items) combo->addItem(FromCp1252(item));
    return combo;
}

void TEnergyDlgFrame::AddCommonControls(int rayPatternY)
{
    QWidget* p = PnSettings();
    edBFL_ = AddEdit(TColumn::Left, 0, "EdBFL", "Back Focal Length", "0.00;-0.00", "Enter location of analysed focal plane");
    int row = 0;
    // With a field list the wavelength moves down to row 1, else it takes row 0. Row 2 of the
    // right column is free in both cases.
    if (logic_.HasFields()) comboFLD_ = AddList(TColumn::Right, row++, "ComboFLD", "Field", {}, "Select field");
    comboWL_ = AddList(TColumn::Right, row, "ComboWL", "Wavelength", {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    auto* rayDistr = new QPushButton("Ray Pattern", p);
    rayDistr->setObjectName("BtRayDistr");
    rayDistr->setGeometry(LeftLabel, rayPatternY, 95, 25);
    // Push buttons in a Qt dialog are auto-default unless told otherwise, and Enter in an edit
    // could then open the pattern dialog.
    rayDistr->setAutoDefault(false);
    SetHint(rayDistr, "Ray pattern settings");
    connect(rayDistr, &QPushButton::clicked, this, [this] { VironApplication::Run([this] { BtRayDistrClick(); }); });
    // Empty until CommonToControls or a new pattern fills it through ShowRayPattern.
    lbRayDistr_ = AddLabel(p, "LbRayDistr", "", 105, rayPatternY + 5);
    QPalette blue = lbRayDistr_->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lbRayDistr_->setPalette(blue);
}

// Makes the four widgets that OptionsToControls and ControlsToOptions use without a null test, so
// a dialog that calls those must call this first.
void TEnergyDlgFrame::AddCurveOptions(int gridRow, int checksY)
{
    comboGridType_ = AddList(TColumn::Left, gridRow, "ComboGridType", "Grid Type", GridStyleItems, "Select grid type");
    QWidget* p = PnSettings();
    cbUseVign_ = AddCheckBox(p, "CbUseVign", "Vignetting", {LeftLabel, checksY, 110, 17}, "Mark vignetted rays");
    cbUseDashes_ = AddCheckBox(p, "CbUseDashes", "Use Dashes", {LeftControl, checksY, 95, 17}, "Draw curves dashed");
    cbShowTable_ = AddCheckBox(p, "CbShowTable", "Show Table", {RightLabel, checksY, 110, 17}, "Show the value table");
}

void TEnergyDlgFrame::CommonToControls()
{
    if (comboFLD_) ShowComboList(comboFLD_, logic_.ComboFLD);
    ShowComboList(comboWL_, logic_.ComboWL);
    edBFL_->SetValue(logic_.EdBFL);
    ShowRayPattern();
}

void TEnergyDlgFrame::ControlsToCommon()
{
    // Only the position is read back; the items of both lists come from the logic and are not
    // edited here.
    if (comboFLD_) logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdBFL = ReadNumber(edBFL_);
}

void TEnergyDlgFrame::OptionsToControls(const TCurveOptions& options)
{
    comboGridType_->setCurrentIndex(options.ComboGridType);
    cbUseVign_->setChecked(options.CbUseVign);
    cbUseDashes_->setChecked(options.CbUseDashes);
    cbShowTable_->setChecked(options.CbShowTable);
}

void TEnergyDlgFrame::ControlsToOptions(TCurveOptions& options)
{
    options.ComboGridType = comboGridType_->currentIndex();
    options.CbUseVign = cbUseVign_->isChecked();
    options.CbUseDashes = cbUseDashes_->isChecked();
    options.CbShowTable = cbShowTable_->isChecked();
}

void TEnergyDlgFrame::BtRayDistrClick()
{
    // Leaving the pattern dialog without OK changes neither logic nor label. After OK the logic
    // must be told first, because the label shows the logic's text.
    if (!ExecuteRayDistrDlg()) return;
    logic_.RayPatternChanged();
    ShowRayPattern();
}

void TEnergyDlgFrame::ShowRayPattern()
{
    lbRayDistr_->setText(FromCp1252(logic_.LbRayDistr));
    // The label was made with an empty text, so it has to be resized to show the whole name.
    lbRayDistr_->adjustSize();
}
