/*
 * Builds a settings dialog from a layout table, so that one class serves several plots with
 * different sets of controls. The constructor creates only the controls the layout names and files
 * each under its TVersusControl value; all later code looks them up there and skips those that are
 * null. LogicToControls and ControlsToLogic carry the values between the widgets and the logic
 * object, which the dialog owns. A change of units takes a round trip through the logic at once,
 * because it affects the scale shown.
 */
#include "analysis/frame/ui/VersusPlotDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"

namespace {

using C = TVersusControl;

// Kind decides which widget the constructor makes, and so which of Edit, Combo and Box may be used
// to fetch it. LabelName is empty for check boxes, which carry their own caption.
struct TControlKind {
    const char* Name;
    const char* LabelName;
    enum { Edit, List, Box } Kind;
};

// Indexed by the value of TVersusControl, so the rows must stand in the order of that enumeration.
// A row out of place would give a control the wrong name or even the wrong widget type.
constexpr std::array<TControlKind, VersusControlCount> Kinds{{
    {"EdBFL", "LbBFL", TControlKind::Edit},
    {"Eddd", "Lbdd", TControlKind::Edit},
    {"EdScale", "LbScale", TControlKind::Edit},
    {"ComboDensity", "LbDensity", TControlKind::List},
    {"ComboFLD", "LbFLD", TControlKind::List},
    {"ComboWL", "LbWL", TControlKind::List},
    {"ComboUnits", "LbUnits", TControlKind::List},
    {"ComboData", "LbData", TControlKind::List},
    {"ComboGridType", "LbGridType", TControlKind::List},
    {"ComboFieldDir", "LbFieldDir", TControlKind::List},
    {"CbShowLimit", "", TControlKind::Box},
    {"CbShowGrid", "", TControlKind::Box},
    {"CbUseDashes", "", TControlKind::Box},
    {"CbShowPolyChr", "", TControlKind::Box},
}};

size_t At(C c) { return static_cast<size_t>(c); }

// Fills the lists whose items are known when the dialog is built. ComboFLD and ComboWL fall to the
// default branch and stay empty until LogicToControls fills them from the logic. The logic stores
// list positions, not texts, so reordering items here changes the meaning of its indices.
void FillFixedList(QComboBox* combo, C c, const std::vector<const char*>& dataItems)
{
    static const char* const Density[] = {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
    switch (c) {
    case C::ComboDensity:
        for (const char* item : Density) combo->addItem(item);
        break;
    case C::ComboUnits:
        for (const char* item : {"Microns     [mc]", "Millimeters [mm]", "Airy Disks  [AD]"}) combo->addItem(item);
        break;
    case C::ComboData:
        for (const char* item : dataItems) combo->addItem(FromCp1252(item));
        break;
    case C::ComboGridType:
        for (const char* item : {"Solid", "Dotted", "Dashed"}) combo->addItem(item);
        break;
    case C::ComboFieldDir:
        for (const char* item : {"X Field", "Y Field"}) combo->addItem(item);
        break;
    default: break;
    }
}

}  // namespace

// The base class is initialized before logic_, so *logic is still valid when it is passed on.
// Moving the pointer afterwards doesn't move the object, and the reference given to the base stays
// good.
TFrmVersusPlotDlg::TFrmVersusPlotDlg(std::unique_ptr<TVersusPlotDlg> logic, const TVersusDlgLayout& layout,
                                     QWidget* parent)
    : TAnalysisDlgFrame(layout.ComponentName, layout.Caption, layout.ClientWidth, layout.ClientHeight, *logic,
                        TButtons::Records, parent),
      logic_(std::move(logic))
{
    SetHint(this, layout.Hint);
    SetHint(PnSettings(), layout.Hint);
    QWidget* p = PnSettings();
    QWidget* first = nullptr;
    for (const TVersusControlPlace& place : layout.Controls) {
        const TControlKind& kind = Kinds[At(place.Control)];
        QWidget* control = nullptr;
        if (kind.Kind == TControlKind::Box) {
            control = AddCheckBox(p, kind.Name, place.Caption, place.Geometry, place.Hint);
        } else {
            QLabel* label = AddLabel(p, kind.LabelName, place.Caption, place.Label.x(), place.Label.y());
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            // Bold text is wider, so the label is measured again after the font change.
            label->adjustSize();
            if (kind.Kind == TControlKind::Edit) {
                // The scale is the one edit created without the metric unit type.
                const bool metric = place.Control != C::EdScale;
                control = AddNumberEdit(p, kind.Name, place.Geometry, "0.00000;-0.00000", metric ? utMetric : utNone,
                                        place.Hint);
            } else {
                auto* combo = AddComboList(p, kind.Name, place.Geometry, {}, place.Hint);
                FillFixedList(combo, place.Control, layout.DataItems);
                control = combo;
            }
            if (place.Control == C::ComboFieldDir) {
                // The sweep direction is the field analyses' shared setting; this list only shows it.
                label->setEnabled(false);
                control->setEnabled(false);
            }
        }
        // Here first holds the control made just before, so the Tab key follows the order of
        // layout.Controls.
        if (first) QWidget::setTabOrder(first, control);
        first = control;
        controls_[At(place.Control)] = control;
    }
    // The activated signal comes only from a choice by the user, so setting the list's index from
    // code doesn't start a unit change.
    if (QComboBox* units = Combo(C::ComboUnits))
        connect(units, &QComboBox::activated, this, [this](int unit) { ComboUnitsChange(unit); });
    if (TNumberEdit* bfl = Edit(C::EdBFL)) bfl->setFocus();
}

TFrmVersusPlotDlg::~TFrmVersusPlotDlg() = default;

// These casts are unchecked: each accessor may be used only for controls that Kinds lists as its
// type. A control absent from the layout comes back as null, which is why callers test the result.
TNumberEdit* TFrmVersusPlotDlg::Edit(C c) const { return static_cast<TNumberEdit*>(controls_[At(c)]); }
QComboBox* TFrmVersusPlotDlg::Combo(C c) const { return static_cast<QComboBox*>(controls_[At(c)]); }
QCheckBox* TFrmVersusPlotDlg::Box(C c) const { return static_cast<QCheckBox*>(controls_[At(c)]); }

void TFrmVersusPlotDlg::ShowScale()
{
    // The units list is passed on even when the layout has none; it is null then.
    if (TNumberEdit* scale = Edit(C::EdScale)) ShowScaleEdit(scale, Combo(C::ComboUnits), logic_->EdScale);
}

// Both lists filled from the logic come first, items and selection together; the other lists
// already have their items and need only an index.
void TFrmVersusPlotDlg::LogicToControls()
{
    TVersusPlotDlg& l = *logic_;
    if (QComboBox* c = Combo(C::ComboFLD)) ShowComboList(c, l.ComboFLD);
    if (QComboBox* c = Combo(C::ComboWL)) ShowComboList(c, l.ComboWL);
    if (TNumberEdit* e = Edit(C::EdBFL)) e->SetValue(l.EdBFL);
    if (TNumberEdit* e = Edit(C::Eddd)) e->SetValue(l.Eddd);
    ShowScale();
    if (QComboBox* c = Combo(C::ComboDensity)) c->setCurrentIndex(l.ComboDensity);
    if (QComboBox* c = Combo(C::ComboData)) c->setCurrentIndex(l.ComboData);
    if (QComboBox* c = Combo(C::ComboGridType)) c->setCurrentIndex(l.ComboGridType);
    if (QComboBox* c = Combo(C::ComboFieldDir)) c->setCurrentIndex(l.ComboFieldDir);
    if (QCheckBox* b = Box(C::CbShowLimit)) b->setChecked(l.CbShowLimit);
    if (QCheckBox* b = Box(C::CbShowGrid)) b->setChecked(l.CbShowGrid);
    if (QCheckBox* b = Box(C::CbUseDashes)) b->setChecked(l.CbUseDashes);
    if (QCheckBox* b = Box(C::CbShowPolyChr)) b->setChecked(l.CbShowPolyChr);
}

void TFrmVersusPlotDlg::ControlsToLogic()
{
    TVersusPlotDlg& l = *logic_;
    // Only the chosen index goes back; the rest of the list data in the logic is left as it was.
    if (QComboBox* c = Combo(C::ComboFLD)) l.ComboFLD.Index = c->currentIndex();
    if (QComboBox* c = Combo(C::ComboWL)) l.ComboWL.Index = c->currentIndex();
    if (TNumberEdit* e = Edit(C::EdBFL)) l.EdBFL = ReadNumber(e);
    if (TNumberEdit* e = Edit(C::Eddd)) l.Eddd = ReadNumber(e);
    // Just the number is taken over here. Changes of unit have already reached the logic through
    // ComboUnitsChange.
    if (TNumberEdit* e = Edit(C::EdScale)) l.EdScale.Value = ReadNumber(e);
    if (QComboBox* c = Combo(C::ComboDensity)) l.ComboDensity = c->currentIndex();
    if (QComboBox* c = Combo(C::ComboData)) l.ComboData = c->currentIndex();
    if (QComboBox* c = Combo(C::ComboGridType)) l.ComboGridType = c->currentIndex();
    // The list is disabled, so this hands back the index that was shown.
    if (QComboBox* c = Combo(C::ComboFieldDir)) l.ComboFieldDir = c->currentIndex();
    if (QCheckBox* b = Box(C::CbShowLimit)) l.CbShowLimit = b->isChecked();
    if (QCheckBox* b = Box(C::CbShowGrid)) l.CbShowGrid = b->isChecked();
    if (QCheckBox* b = Box(C::CbUseDashes)) l.CbUseDashes = b->isChecked();
    if (QCheckBox* b = Box(C::CbShowPolyChr)) l.CbShowPolyChr = b->isChecked();
}

void TFrmVersusPlotDlg::ComboUnitsChange(int unit)
{
    // The typed number has to reach the logic before UnitsChanged runs; otherwise ShowScale would
    // overwrite it with a value based on the old one.
    if (TNumberEdit* e = Edit(C::EdScale)) logic_->EdScale.Value = ReadNumber(e);
    logic_->UnitsChanged(unit);
    ShowScale();
}

// The dialog takes over the logic and destroys it on return, so a caller can't read results from
// it afterwards. The return value is that of Execute, run on the caller's design.
bool ExecuteVersusPlotDlg(std::unique_ptr<TVersusPlotDlg> logic, const TVersusDlgLayout& layout, TDsgDataObj& design)
{
    TFrmVersusPlotDlg dialog(std::move(logic), layout, FindMainForm());
    return dialog.Execute(&design);
}
