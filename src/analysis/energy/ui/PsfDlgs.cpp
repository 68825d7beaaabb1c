#include "analysis/energy/ui/PsfDlgs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <string>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftSizes.h"
#include "analysis/frame/WindowDescriptor.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/Cp1252.h"

namespace {

// The right column's labels ("Display Grid Size") need the wider gap.
constexpr int LeftLabel = 5, LeftControl = 125, LeftWidth = 95;
constexpr int RightLabel = 230, RightControl = 330, RightWidth = 130;
constexpr int ClientWidth = 470, RowPitch = 23, ButtonsHeight = 65;

QRect Left(int y) { return {LeftControl, y, LeftWidth, 21}; }
QRect Right(int y) { return {RightControl, y, RightWidth, 21}; }
int RowY(int row) { return 10 + RowPitch * row; }

QComboBox* AddGridList(QWidget* p, const char* name, QRect geometry, int items, const char* hint)
{
    QComboBox* combo = AddComboList(p, name, geometry, {}, hint);
    for (int k = 0; k < items; ++k) {
        const int size = MinFftSize << k;
        combo->addItem(QString("%1x%1").arg(size));
    }
    return combo;
}

int PsfRows(const TPsfDlg& logic) { return logic.HasDefocus() ? 5 : 4; }

template <class Logic>
bool RunPsfDialog(const TFrmPsfDlg::TLook& look, TDsgDataObj& design)
{
    TFrmPsfDlg dialog(look, std::make_unique<Logic>(design), FindMainForm());
    return dialog.Execute(&design);
}

}  // namespace

TFrmPsfDlg::TFrmPsfDlg(const TLook& look, std::unique_ptr<TPsfDlg> logic, QWidget* parent)
    : TAnalysisDlgFrame((WindowDescriptorOf(look.WindowClass).FormName + "Dlg").c_str(),
                        WindowDescriptorOf(look.WindowClass).DialogCaption.c_str(), ClientWidth,
                        RowY(PsfRows(*logic)) + RowPitch + 8 + ButtonsHeight, *logic, TButtons::Records, parent),
      logic_(std::move(logic))
{
    QWidget* p = PnSettings();
    QLabel* bfl = AddLabel(p, "LbBFL", look.BflLabel, LeftLabel, RowY(0) + 3);
    edBFL_ = AddNumberEdit(p, "EdBFL", Left(RowY(0)), "0.00;-0.00", utMetric, "Enter location of analysed focal plane");
    bfl->setBuddy(edBFL_);
    AddLabel(p, "LbWL", "Wavelength", RightLabel, RowY(0) + 3);
    comboWL_ = AddComboList(p, "ComboWL", Right(RowY(0)), {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbField", "Field", LeftLabel, RowY(1) + 3);
    comboFLD_ = AddComboList(p, "ComboFLD", Left(RowY(1)), {}, "Select field");
    AddLabel(p, "LbPalette", "Color Palette", RightLabel, RowY(1) + 3);
    comboPalette_ = AddComboList(p, "ComboPalette", Right(RowY(1)), {}, "Select color palette");
    for (const char* name : PaletteNames) comboPalette_->addItem(FromCp1252(name));
    AddLabel(p, "LbScale", "Scale Factor", LeftLabel, RowY(2) + 3);
    edScale_ = AddSpinEdit(p, "EdScale", Left(RowY(2)), 2, 32, 1, "Pupil radius in grid cells");
    AddLabel(p, "LbUnits", "Scale Units", RightLabel, RowY(2) + 3);
    comboUnits_ = AddComboList(p, "ComboUnits", Right(RowY(2)), {"Microns     [mc]", "Millimeters [mm]", "Airy Disks  [AD]"},
                               "Select scale units");
    AddLabel(p, "LbSampleGrid", "Sample Grid Size", LeftLabel, RowY(3) + 3);
    comboSampleGrid_ = AddGridList(p, "ComboSampleGrid", Left(RowY(3)), TPsfDlg::SampleGridItems,
                                   "Select pupil sample grid size");
    AddLabel(p, "LbDisplayGrid", "Display Grid Size", RightLabel, RowY(3) + 3);
    comboDisplayGrid_ = AddGridList(p, "ComboDisplayGrid", Right(RowY(3)), logic_->DisplayGridItems(),
                                    "Select display grid size");
    if (logic_->HasDefocus()) {
        AddLabel(p, "LbDefocus", "Defocus +/- in [mm]", LeftLabel, RowY(4) + 3);
        eddd_ = AddNumberEdit(p, "Eddd", Left(RowY(4)), "0.00;-0.00", utMetric, "Enter upper and lower defocus");
    }
    const int boxes = RowY(PsfRows(*logic_)) + 5;
    cbInvScale_ = AddCheckBox(p, "CbInvScale", "Use Inverse Scale", {LeftLabel, boxes, 200, 17},
                              "Check for use inverse scaling if the plot is not satisfying");
    cbShowFrame_ = AddCheckBox(p, "CbShowFrame", "Show frame", {RightLabel, boxes, 200, 17}, "Show frame around the plot");
    connect(comboDisplayGrid_, &QComboBox::activated, this, [this] { ComboGridChange(); });
    if (look.SampleGridSetsMax)
        connect(comboSampleGrid_, &QComboBox::activated, this, [this] { ComboGridChange(); });
}

void TFrmPsfDlg::ComboGridChange()
{
    logic_->EdScale = edScale_->value();
    logic_->ComboDisplayGrid = comboDisplayGrid_->currentIndex();
    logic_->GridChanged();
    edScale_->setMaximum(logic_->EdScaleMax);
}

void TFrmPsfDlg::LogicToControls()
{
    TPsfDlg& l = *logic_;
    ShowComboList(comboFLD_, l.ComboFLD);
    ShowComboList(comboWL_, l.ComboWL);
    edBFL_->SetValue(l.EdBFL);
    if (eddd_) eddd_->SetValue(l.Eddd);
    edScale_->setMaximum(l.EdScaleMax);
    edScale_->setValue(l.EdScale);
    comboPalette_->setCurrentIndex(l.ComboPalette);
    comboUnits_->setCurrentIndex(l.ComboUnits);
    comboSampleGrid_->setCurrentIndex(l.ComboSampleGrid);
    comboDisplayGrid_->setCurrentIndex(l.ComboDisplayGrid);
    cbInvScale_->setChecked(l.CbInvScale);
    cbShowFrame_->setChecked(l.CbShowFrame);
}

void TFrmPsfDlg::ControlsToLogic()
{
    TPsfDlg& l = *logic_;
    l.ComboFLD.Index = comboFLD_->currentIndex();
    l.ComboWL.Index = comboWL_->currentIndex();
    l.EdBFL = ReadNumber(edBFL_);
    if (eddd_) l.Eddd = ReadNumber(eddd_);
    l.EdScale = edScale_->value();
    l.EdScaleMax = edScale_->maximum();
    l.ComboPalette = comboPalette_->currentIndex();
    l.ComboUnits = comboUnits_->currentIndex();
    l.ComboSampleGrid = comboSampleGrid_->currentIndex();
    l.ComboDisplayGrid = comboDisplayGrid_->currentIndex();
    l.CbInvScale = cbInvScale_->isChecked();
    l.CbShowFrame = cbShowFrame_->isChecked();
}

bool ExecuteDetailPSFDlg(TDsgDataObj& design)
{
    return RunPsfDialog<TDetailPSFDlg>({"TFrmDetailPSF", "Back Focal Length", true}, design);
}
bool ExecuteSlicesPSFDlg(TDsgDataObj& design) { return RunPsfDialog<TSlicesPSFDlg>({"TFrmSlicesPSF"}, design); }
bool ExecuteDetailSlicesPSFDlg(TDsgDataObj& design)
{
    return RunPsfDialog<TDetailSlicesPSFDlg>({"TFrmDetailSlicesPSF"}, design);
}
bool ExecuteMultiPSFDlg(TDsgDataObj& design) { return RunPsfDialog<TMultiPSFDlg>({"TFrmMultiPSF"}, design); }
bool ExecuteMatrixPSFDlg(TDsgDataObj& design)
{
    return RunPsfDialog<TMatrixPSFDlg>({"TFrmMatrixPSF", "&Back Focal Length"}, design);
}
