#include "analysis/wavefront/ui/WFMapDlgs.h"

#include <QCheckBox>
#include <QComboBox>
#include <string>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/frame/WindowDescriptor.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/Cp1252.h"

namespace {

constexpr int LeftLabel = 5, LeftControl = 125, LeftWidth = 95;
constexpr int RightLabel = 230, RightControl = 305, RightWidth = 130;
constexpr int ClientWidth = 445, RowPitch = 23, ButtonsHeight = 65;

QRect Left(int y) { return {LeftControl, y, LeftWidth, 21}; }
QRect Right(int y) { return {RightControl, y, RightWidth, 21}; }
int RowY(int row) { return 10 + RowPitch * row; }

// The check boxes two to a row below the rows of edits and lists.
class TCheckBoxes {
public:
    TCheckBoxes(QWidget* parent, int top) : parent_(parent), top_(top) {}
    QCheckBox* Add(const char* name, const char* caption, const char* hint)
    {
        const int x = count_ % 2 == 0 ? LeftLabel : RightLabel;
        const int y = top_ + RowPitch * (count_ / 2);
        ++count_;
        return AddCheckBox(parent_, name, caption, {x, y, 200, 17}, hint);
    }

private:
    QWidget* parent_;
    int top_;
    int count_ = 0;
};

QComboBox* AddPaletteList(QWidget* p, int y)
{
    QComboBox* combo = AddComboList(p, "ComboPalette", Right(y), {}, "Select color palette");
    for (const char* name : PaletteNames) combo->addItem(FromCp1252(name));
    return combo;
}

// The dialog's caption and component name from its window's row.
const char* CaptionOf(const char* windowClass) { return WindowDescriptorOf(windowClass).DialogCaption.c_str(); }
std::string ComponentOf(const char* windowClass) { return WindowDescriptorOf(windowClass).FormName + "Dlg"; }

int ClientHeight(int rows, int checkRows) { return RowY(rows) + RowPitch * checkRows + 8 + ButtonsHeight; }

// The rows of edits and lists: a third for the defocus or the fans'
// settings; the check boxes: a third for the limit, a fourth for the grid.
bool IsComb(const TWFMapDlg& logic) { return dynamic_cast<const TCombWFDlg*>(&logic) != nullptr; }
int WFMapRows(const TWFMapDlg& logic) { return 2 + (logic.HasDefocus() || IsComb(logic) ? 1 : 0); }
int WFMapHeight(const TWFMapDlg& logic)
{
    const int checks = 2 + (logic.HasLimit() ? 1 : 0) + (IsComb(logic) ? 1 : 0);
    return ClientHeight(WFMapRows(logic), (checks + 1) / 2);
}

template <class Logic>
bool RunMapDialog(const char* windowClass, TDsgDataObj& design)
{
    TFrmWFMapDlg dialog(windowClass, std::make_unique<Logic>(design), FindMainForm());
    return dialog.Execute(&design);
}

}  // namespace

TFrmWFMapDlg::TFrmWFMapDlg(const char* windowClass, std::unique_ptr<TWFMapDlg> logic, QWidget* parent)
    : TAnalysisDlgFrame(ComponentOf(windowClass).c_str(), CaptionOf(windowClass), ClientWidth, WFMapHeight(*logic), *logic, TButtons::Records, parent),
      logic_(std::move(logic)),
      comb_(dynamic_cast<TCombWFDlg*>(logic_.get()))
{
    QWidget* p = PnSettings();
    AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, RowY(0) + 3);
    edBFL_ = AddNumberEdit(p, "EdBFL", Left(RowY(0)), "0.00;-0.00", utMetric, "Enter location of analysed focal plane");
    AddLabel(p, "LbWL", "Wavelength", RightLabel, RowY(0) + 3);
    comboWL_ = AddComboList(p, "ComboWL", Right(RowY(0)), {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbField", "Field", LeftLabel, RowY(1) + 3);
    comboFLD_ = AddComboList(p, "ComboFLD", Left(RowY(1)), {}, "Select field");
    AddLabel(p, "LbPalette", "Color Palette", RightLabel, RowY(1) + 3);
    comboPalette_ = AddPaletteList(p, RowY(1));
    if (logic_->HasDefocus()) {
        AddLabel(p, "LbDefocus", "Defocus +/- in [mm]", LeftLabel, RowY(2) + 3);
        eddd_ = AddNumberEdit(p, "Eddd", Left(RowY(2)), "0.00;-0.00", utMetric, "Enter upper and lower defocus");
    }
    if (comb_) {
        AddLabel(p, "LbScale", "Scale Factor [waves]", LeftLabel, RowY(2) + 3);
        edScale_ = AddNumberEdit(p, "EdScale", Left(RowY(2)), "0.00000;-0.00000", utNone,
                                 "Enter scale factor (0 = automatic)");
        AddLabel(p, "LbDensity", "Ray Number", RightLabel, RowY(2) + 3);
        comboDensity_ = AddComboList(p, "ComboDensity", Right(RowY(2)), {}, "Select number of rays in a fan");
        for (int k = 1; k <= TCombWFDlg::DensityCount; ++k) comboDensity_->addItem(QString::number(10 * k));
    }
    TCheckBoxes boxes(p, RowY(WFMapRows(*logic_)) + 5);
    if (logic_->HasLimit())
        cbLimit_ = boxes.Add("CbLimit", "Show Diffraction Limit", "Black out the points within the diffraction limit");
    cbInvScale_ = boxes.Add("CbInvScale", "Use Inverse Scale", "Check for use inverse scaling if the plot is not satisfying");
    cbShowFrame_ = boxes.Add("CbShowFrame", "Show frame", "Show frame around the plot");
    if (comb_) cbShowGrid_ = boxes.Add("CbShowGrid", "Show grid", "Show grid in the fans");
}

void TFrmWFMapDlg::LogicToControls()
{
    TWFMapDlg& l = *logic_;
    ShowComboList(comboFLD_, l.ComboFLD);
    ShowComboList(comboWL_, l.ComboWL);
    edBFL_->SetValue(l.EdBFL);
    if (eddd_) eddd_->SetValue(l.Eddd);
    comboPalette_->setCurrentIndex(l.ComboPalette);
    if (cbLimit_) cbLimit_->setChecked(l.CbLimit);
    cbInvScale_->setChecked(l.CbInvScale);
    cbShowFrame_->setChecked(l.CbShowFrame);
    if (comb_) {
        edScale_->SetValue(comb_->EdScale);
        comboDensity_->setCurrentIndex(comb_->ComboDensity);
        cbShowGrid_->setChecked(comb_->CbShowGrid);
    }
}

void TFrmWFMapDlg::ControlsToLogic()
{
    TWFMapDlg& l = *logic_;
    l.ComboFLD.Index = comboFLD_->currentIndex();
    l.ComboWL.Index = comboWL_->currentIndex();
    l.EdBFL = ReadNumber(edBFL_);
    if (eddd_) l.Eddd = ReadNumber(eddd_);
    l.ComboPalette = comboPalette_->currentIndex();
    if (cbLimit_) l.CbLimit = cbLimit_->isChecked();
    l.CbInvScale = cbInvScale_->isChecked();
    l.CbShowFrame = cbShowFrame_->isChecked();
    if (comb_) {
        comb_->EdScale = ReadNumber(edScale_);
        comb_->ComboDensity = comboDensity_->currentIndex();
        comb_->CbShowGrid = cbShowGrid_->isChecked();
    }
}

TFrmSurfaceWFDlg::TFrmSurfaceWFDlg(const TDsgDataObj& design, QWidget* parent)
    : TAnalysisDlgFrame(ComponentOf("TFrmSurfaceWF").c_str(), CaptionOf("TFrmSurfaceWF"), ClientWidth, ClientHeight(3, 1),
                        logic_, TButtons::Records, parent),
      logic_(design)
{
    QWidget* p = PnSettings();
    AddLabel(p, "LbBFL", "Back Focal Length", LeftLabel, RowY(0) + 3);
    edBFL_ = AddNumberEdit(p, "EdBFL", Left(RowY(0)), "0.00;-0.00", utMetric, "Enter location of analysed focal plane");
    AddLabel(p, "LbWL", "Wavelength", RightLabel, RowY(0) + 3);
    comboWL_ = AddComboList(p, "ComboWL", Right(RowY(0)), {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    AddLabel(p, "LbField", "Half Field", LeftLabel, RowY(1) + 3);
    comboFLD_ = AddComboList(p, "ComboFLD", Left(RowY(1)), {}, "Select field");
    AddLabel(p, "LbGridSize", "Grid Size", RightLabel, RowY(1) + 3);
    comboGridSize_ = AddComboList(p, "ComboGridSize", Right(RowY(1)), {"32x32", "64x64", "128x128", "256x256"},
                                  "Select pupil grid size");
    AddLabel(p, "LbScale", "Scale Factor", LeftLabel, RowY(2) + 3);
    edScale_ = AddNumberEdit(p, "EdScale", Left(RowY(2)), "0.00;-0.00", utNone, "Enter height scale factor");
    TCheckBoxes boxes(p, RowY(3) + 5);
    cbUseWLColor_ = boxes.Add("CbUseWLColor", "Use wavelength color", "Draw the surface in the wavelength's color");
    cbShowFrame_ = boxes.Add("CbShowFrame", "Show frame", "Show frame around the plot");
}

void TFrmSurfaceWFDlg::LogicToControls()
{
    ShowComboList(comboFLD_, logic_.ComboFLD);
    ShowComboList(comboWL_, logic_.ComboWL);
    edBFL_->SetValue(logic_.EdBFL);
    edScale_->SetValue(logic_.EdScale);
    comboGridSize_->setCurrentIndex(logic_.ComboGridSize);
    cbUseWLColor_->setChecked(logic_.CbUseWLColor);
    cbShowFrame_->setChecked(logic_.CbShowFrame);
}

void TFrmSurfaceWFDlg::ControlsToLogic()
{
    logic_.ComboFLD.Index = comboFLD_->currentIndex();
    logic_.ComboWL.Index = comboWL_->currentIndex();
    logic_.EdBFL = ReadNumber(edBFL_);
    logic_.EdScale = ReadNumber(edScale_);
    logic_.ComboGridSize = comboGridSize_->currentIndex();
    logic_.CbUseWLColor = cbUseWLColor_->isChecked();
    logic_.CbShowFrame = cbShowFrame_->isChecked();
}

bool ExecuteDetailWFDlg(TDsgDataObj& design) { return RunMapDialog<TDetailWFDlg>("TFrmDetailWF", design); }
bool ExecuteMultiWFDlg(TDsgDataObj& design) { return RunMapDialog<TMultiWFDlg>("TFrmMultiWF", design); }
bool ExecuteMatrixWFDlg(TDsgDataObj& design) { return RunMapDialog<TMatrixWFDlg>("TFrmMatrixWF", design); }
bool ExecuteCombWFDlg(TDsgDataObj& design) { return RunMapDialog<TCombWFDlg>("TFrmCombWF", design); }

bool ExecuteSurfaceWFDlg(TDsgDataObj& design)
{
    TFrmSurfaceWFDlg dialog(design, FindMainForm());
    return dialog.Execute(&design);
}
