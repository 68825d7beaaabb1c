/*
 * Builds the map dialogs from plain logic objects and moves values between those objects and the
 * Qt widgets. One widget class serves four maps: it asks the logic which optional controls to
 * create, and the height is worked out from the same questions before any control exists.
 * LogicToControls fills the widgets and ControlsToLogic reads them back, both skipping controls
 * that were not created. The surface map has its own class with a fixed set of controls.
 */
#include "analysis/wavefront/ui/WFMapDlgs.h"

#include <QCheckBox>
#include <QComboBox>

#include "analysis/energy/ui/PsfDlgs.h"
#include "analysis/frame/WindowDescriptor.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"

namespace {

constexpr TDialogColumns Columns;
constexpr int ClientWidth = 445, RowPitch = 23, ButtonsHeight = 65;

// The check boxes two to a row below the rows of edits and lists.
class TCheckBoxes {
public:
    // The first box sits 5 below the position of the row after the last edit row, so rows must be
    // the number of rows really used.
    TCheckBoxes(QWidget* parent, int rows) : parent_(parent), top_(TDialogColumns::RowY(rows) + 5) {}
    QCheckBox* Add(const char* name, const char* caption, const char* hint)
    {
        // Even counts go left, odd ones right, and every second box starts a new line: the third
        // box (count_ 2) stands left, 23 below the first.
        const int x = count_ % 2 == 0 ? Columns.LeftLabel : Columns.RightLabel;
        const int y = top_ + RowPitch * (count_ / 2);
        ++count_;
        return AddCheckBox(parent_, name, caption, {x, y, 200, 17}, hint);
    }

private:
    QWidget* parent_;
    int top_;
    int count_ = 0;
};

// Adds to the edit rows the lines of check boxes, a margin of 8 and the room for the buttons: one
// line of boxes needs 23 + 8 + 65 = 96 below RowY(rows).
int ClientHeight(int rows, int checkRows) { return TDialogColumns::RowY(rows) + RowPitch * checkRows + 8 + ButtonsHeight; }

// The rows of edits and lists: a third for the defocus or the fans'
// settings; the check boxes: a third for the limit, a fourth for the grid.
bool IsComb(const TWFMapDlg& logic) { return dynamic_cast<const TCombWFDlg*>(&logic) != nullptr; }
// The constructor places its optional controls in row 2 and starts the check boxes after this
// count, so a new row must be counted here too.
int WFMapRows(const TWFMapDlg& logic) { return 2 + (logic.HasDefocus() || IsComb(logic) ? 1 : 0); }
int WFMapHeight(const TWFMapDlg& logic)
{
    // Inverse scale and Show Frame are there for every map. The division below rounds up: three
    // boxes need (3 + 1) / 2 = 2 lines, as do four. A box added in the constructor must be counted
    // here.
    const int checks = 2 + (logic.HasLimit() ? 1 : 0) + (IsComb(logic) ? 1 : 0);
    return ClientHeight(WFMapRows(logic), (checks + 1) / 2);
}

// The logic is made first on the design, and the dialog takes ownership of it; Execute gets the
// design itself, for the values to go back to.
template <class Logic>
bool RunMapDialog(const char* windowClass, TDsgDataObj& design)
{
    TFrmWFMapDlg dialog(windowClass, std::make_unique<Logic>(design), FindMainForm());
    return dialog.Execute(&design);
}

}  // namespace

// The order matters: the base class is built first and uses *logic while the parameter still owns
// it. Moving the pointer into logic_ leaves the object where it is, so that reference stays good.
// comb_ reads logic_ and must therefore be declared after it.
TFrmWFMapDlg::TFrmWFMapDlg(const char* windowClass, std::unique_ptr<TWFMapDlg> logic, QWidget* parent)
    : TAnalysisDlgFrame(WindowDescriptorOf(windowClass), ClientWidth, WFMapHeight(*logic), *logic, TButtons::Records,
                        parent),
      logic_(std::move(logic)),
      comb_(dynamic_cast<TCombWFDlg*>(logic_.get()))
{
    QWidget* p = PnSettings();
    const TFalseColorRows rows = AddFalseColorRows(p, Columns);
    edBFL_ = rows.EdBFL;
    comboWL_ = rows.ComboWL;
    comboFLD_ = rows.ComboFLD;
    comboPalette_ = rows.ComboPalette;
    // The defocus and the fans' scale share the left place of row 2, so a logic class may have one
    // or the other, not both.
    if (logic_->HasDefocus()) {
        Columns.LabelLeft(p, "LbDefocus", "Defocus +/- in [mm]", 2);
        eddd_ = AddNumberEdit(p, "Eddd", Columns.Left(2), "0.00;-0.00", utMetric, "Enter upper and lower defocus");
    }
    if (comb_) {
        Columns.LabelLeft(p, "LbScale", "Scale Factor [waves]", 2);
        edScale_ = AddNumberEdit(p, "EdScale", Columns.Left(2), "0.00000;-0.00000", utNone,
                                 "Enter scale factor (0 = automatic)");
        Columns.LabelRight(p, "LbDensity", "Ray Number", 2);
        comboDensity_ = AddComboList(p, "ComboDensity", Columns.Right(2), {}, "Select number of rays in a fan");
        // The list index is the stored value: index 0 is 10 rays, index 3 is 40, index 9 is 100.
        for (int k = 1; k <= TCombWFDlg::DensityCount; ++k) comboDensity_->addItem(QString::number(10 * k));
    }
    TCheckBoxes boxes(p, WFMapRows(*logic_));
    // Positions follow the order of the calls. Without the limit box, inverse scale moves to the
    // left column and Show Frame beside it.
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
    // The pointers of optional controls stay null when the map lacks them, hence the tests here
    // and in ControlsToLogic.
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
    // Only the choice goes back, as the user cannot edit the entries. Qt gives -1 for a list with
    // nothing selected, and it is passed on as it is.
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

// The base class is built before logic_, so it may only keep the reference it is given and must
// not use the object until the constructor's own part runs.
TFrmSurfaceWFDlg::TFrmSurfaceWFDlg(const TDsgDataObj& design, QWidget* parent)
    : TAnalysisDlgFrame(WindowDescriptorOf("TFrmSurfaceWF"), ClientWidth, ClientHeight(3, 1), logic_,
                        TButtons::Records, parent),
      logic_(design)
{
    QWidget* p = PnSettings();
    Columns.LabelLeft(p, "LbBFL", "Back Focal Length", 0);
    edBFL_ = AddNumberEdit(p, "EdBFL", Columns.Left(0), "0.00;-0.00", utMetric, "Enter location of analysed focal plane");
    Columns.LabelRight(p, "LbWL", "Wavelength", 0);
    comboWL_ = AddComboList(p, "ComboWL", Columns.Right(0), {}, "Select wavelength");
    comboWL_->setMaxVisibleItems(10);
    Columns.LabelLeft(p, "LbField", "Half Field", 1);
    comboFLD_ = AddComboList(p, "ComboFLD", Columns.Left(1), {}, "Select field");
    Columns.LabelRight(p, "LbGridSize", "Grid Size", 1);
    // The index stands for the size, doubling from 32 at index 0; index 2 is 128x128.
    comboGridSize_ = AddComboList(p, "ComboGridSize", Columns.Right(1), {"32x32", "64x64", "128x128", "256x256"},
                                  "Select pupil grid size");
    Columns.LabelLeft(p, "LbScale", "Scale Factor", 2);
    edScale_ = AddNumberEdit(p, "EdScale", Columns.Left(2), "0.00;-0.00", utNone, "Enter height scale factor");
    // The 3 repeats the row count given to ClientHeight above, and the two boxes fill the single
    // line reserved there.
    TCheckBoxes boxes(p, 3);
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

// The counterpart of LogicToControls: a control added to one needs its line in the other, or its
// value is lost between dialog and logic.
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

// The template argument decides which settings are edited, the string which window descriptor the
// frame gets; the two must belong to the same map.
bool ExecuteDetailWFDlg(TDsgDataObj& design) { return RunMapDialog<TDetailWFDlg>("TFrmDetailWF", design); }
bool ExecuteMultiWFDlg(TDsgDataObj& design) { return RunMapDialog<TMultiWFDlg>("TFrmMultiWF", design); }
bool ExecuteMatrixWFDlg(TDsgDataObj& design) { return RunMapDialog<TMatrixWFDlg>("TFrmMatrixWF", design); }
bool ExecuteCombWFDlg(TDsgDataObj& design) { return RunMapDialog<TCombWFDlg>("TFrmCombWF", design); }

bool ExecuteSurfaceWFDlg(TDsgDataObj& design)
{
    TFrmSurfaceWFDlg dialog(design, FindMainForm());
    return dialog.Execute(&design);
}
