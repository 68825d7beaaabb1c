/*
 * Builds one settings dialog that serves five PSF windows, which differ in their logic class and
 * in a small TLook record. An Execute routine names both, and RunPsfDialog creates the logic on
 * the design, gives it to the dialog and runs it. Values travel between logic and controls through
 * LogicToControls and ControlsToLogic; while the dialog is open, ComboGridChange also passes the
 * scale and display grid to the logic and takes back the scale's new limit. AddFalseColorRows is
 * exported so that other false-colour dialogs can start with the same two rows.
 */
#include "analysis/energy/ui/PsfDlgs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftSizes.h"
#include "analysis/frame/WindowDescriptor.h"
#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/Cp1252.h"

namespace {

// The right column's labels ("Display Grid Size") need the wider gap.
constexpr TDialogColumns Columns{.RightControl = 330};
constexpr int ClientWidth = 470, ButtonsHeight = 65;

// Item k reads MinFftSize doubled k times, so the list index is the exponent: item 0 is the
// smallest grid and item 3 has eight times its side. The single arg call fills both %1 marks.
QComboBox* AddGridList(QWidget* p, const char* name, QRect geometry, int items, const char* hint)
{
    QComboBox* combo = AddComboList(p, name, geometry, {}, hint);
    for (int k = 0; k < items; ++k) combo->addItem(QString("%1x%1").arg(MinFftSize << k));
    return combo;
}

// Both the window height and the position of the check boxes come from this count, so a new row
// must be counted here.
int PsfRows(const TPsfDlg& logic) { return logic.HasDefocus() ? 5 : 4; }

// Logic is the settings class of one window; it must derive from TPsfDlg and be constructible from
// a design.
template <class Logic>
bool RunPsfDialog(const TFrmPsfDlg::TLook& look, TDsgDataObj& design)
{
    TFrmPsfDlg dialog(look, std::make_unique<Logic>(design), FindMainForm());
    return dialog.Execute(&design);
}

}  // namespace

// The wavelength and field lists are created empty, since their items depend on the design and
// arrive with LogicToControls. The palette names are fixed and are filled in here.
TFalseColorRows AddFalseColorRows(QWidget* p, const TDialogColumns& c, const char* bflLabel)
{
    TFalseColorRows r;
    QLabel* bfl = c.LabelLeft(p, "LbBFL", bflLabel, 0);
    r.EdBFL = AddNumberEdit(p, "EdBFL", c.Left(0), "0.00;-0.00", utMetric, "Enter location of analysed focal plane");
    // With the edit as buddy, a caption containing an ampersand gives the edit a keyboard
    // shortcut.
    bfl->setBuddy(r.EdBFL);
    c.LabelRight(p, "LbWL", "Wavelength", 0);
    r.ComboWL = AddComboList(p, "ComboWL", c.Right(0), {}, "Select wavelength");
    r.ComboWL->setMaxVisibleItems(10);
    c.LabelLeft(p, "LbField", "Field", 1);
    r.ComboFLD = AddComboList(p, "ComboFLD", c.Left(1), {}, "Select field");
    c.LabelRight(p, "LbPalette", "Color Palette", 1);
    r.ComboPalette = AddComboList(p, "ComboPalette", c.Right(1), {}, "Select color palette");
    for (const char* name : PaletteNames) r.ComboPalette->addItem(FromCp1252(name));
    return r;
}

// The base is initialised first, while the parameter still owns the logic; the move then transfers
// ownership without moving the object, so its address stays valid. In the body the parameter is
// null and only logic_ may be used. Of the 31 pixels added below the rows, the check boxes take 5
// + 17 = 22.
TFrmPsfDlg::TFrmPsfDlg(const TLook& look, std::unique_ptr<TPsfDlg> logic, QWidget* parent)
    : TAnalysisDlgFrame(WindowDescriptorOf(look.WindowClass), ClientWidth,
                        TDialogColumns::RowY(PsfRows(*logic)) + 31 + ButtonsHeight, *logic, TButtons::Records, parent),
      logic_(std::move(logic))
{
    QWidget* p = PnSettings();
    const TFalseColorRows rows = AddFalseColorRows(p, Columns, look.BflLabel);
    edBFL_ = rows.EdBFL;
    comboWL_ = rows.ComboWL;
    comboFLD_ = rows.ComboFLD;
    comboPalette_ = rows.ComboPalette;
    Columns.LabelLeft(p, "LbScale", "Scale Factor", 2);
    // The limit of 32 holds only until LogicToControls sets the logic's own maximum.
    edScale_ = AddSpinEdit(p, "EdScale", Columns.Left(2), 2, 32, 1, "Pupil radius in grid cells");
    Columns.LabelRight(p, "LbUnits", "Scale Units", 2);
    comboUnits_ = AddComboList(p, "ComboUnits", Columns.Right(2),
                               {"Microns     [mc]", "Millimeters [mm]", "Airy Disks  [AD]"}, "Select scale units");
    Columns.LabelLeft(p, "LbSampleGrid", "Sample Grid Size", 3);
    comboSampleGrid_ = AddGridList(p, "ComboSampleGrid", Columns.Left(3), TPsfDlg::SampleGridItems,
                                   "Select pupil sample grid size");
    Columns.LabelRight(p, "LbDisplayGrid", "Display Grid Size", 3);
    comboDisplayGrid_ = AddGridList(p, "ComboDisplayGrid", Columns.Right(3), logic_->DisplayGridItems(),
                                    "Select display grid size");
    // Without a defocus eddd_ stays null, and both transfer routines test it for that reason.
    if (logic_->HasDefocus()) {
        Columns.LabelLeft(p, "LbDefocus", "Defocus +/- in [mm]", 4);
        eddd_ = AddNumberEdit(p, "Eddd", Columns.Left(4), "0.00;-0.00", utMetric, "Enter upper and lower defocus");
    }
    const int boxes = TDialogColumns::RowY(PsfRows(*logic_)) + 5;
    cbInvScale_ = AddCheckBox(p, "CbInvScale", "Use Inverse Scale", {Columns.LeftLabel, boxes, 200, 17},
                              "Check for use inverse scaling if the plot is not satisfying");
    cbShowFrame_ = AddCheckBox(p, "CbShowFrame", "Show frame", {Columns.RightLabel, boxes, 200, 17},
                               "Show frame around the plot");
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // loading the controls does not start ComboGridChange.
    connect(comboDisplayGrid_, &QComboBox::activated, this, [this] { ComboGridChange(); });
    if (look.SampleGridSetsMax)
        connect(comboSampleGrid_, &QComboBox::activated, this, [this] { ComboGridChange(); });
}

void TFrmPsfDlg::ComboGridChange()
{
    // The logic needs the current scale and display grid before GridChanged, as the controls are
    // otherwise read only in ControlsToLogic.
    logic_->EdScale = edScale_->value();
    logic_->ComboDisplayGrid = comboDisplayGrid_->currentIndex();
    logic_->GridChanged();
    // Lowering the maximum also pulls the value down: a scale of 32 under a new limit of 16
    // becomes 16.
    edScale_->setMaximum(logic_->EdScaleMax);
}

void TFrmPsfDlg::LogicToControls()
{
    TPsfDlg& l = *logic_;
    ShowComboList(comboFLD_, l.ComboFLD);
    ShowComboList(comboWL_, l.ComboWL);
    edBFL_->SetValue(l.EdBFL);
    if (eddd_) eddd_->SetValue(l.Eddd);
    // The maximum must come before the value, because the spin edit clamps what it is given: with
    // an old limit of 16, a stored scale of 24 would show as 16.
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
    // Only the selection goes back; the items of the field and wavelength lists are not edited
    // here.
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
    // The caption repeats the default because the flag after it can only be given by position.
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
    // The ampersand makes B the shortcut to the focal length edit.
    return RunPsfDialog<TMatrixPSFDlg>({"TFrmMatrixPSF", "&Back Focal Length"}, design);
}
