/*
 * Edits the solve of one surface item in a modal dialog and writes it to the design after OK. The
 * values live in state_, which also tells which panels the current solve type needs; ShowState
 * carries them to the controls and ReadControls brings them back. A change of type goes round that
 * loop: read, change the state, show. EditSolve runs the whole sequence, and only
 * ControlsToSettings hands the result to the design, so Cancel ends without that step.
 */
#include "app/editors/ui/SolveDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

// Sizes in pixels. The wide form is for types with check boxes: 215 less the 35 of the vary strip
// leaves 180 for a row, whose edit ends at 88 + 90 = 178.
constexpr int RowHeight = 25;
constexpr int ButtonPanelHeight = 35;
constexpr int WideWidth = 215, NarrowWidth = 185;
constexpr int VaryWidth = 35;

QWidget* Panel(QWidget* parent, const char* name)
{
    auto* p = new QWidget(parent);
    p->setObjectName(name);
    return p;
}

QLabel* Label(QWidget* parent, const char* name, const char* text)
{
    auto* l = new QLabel(FromCp1252(text), parent);
    l->setObjectName(name);
    l->setGeometry(8, 4, 78, 17);
    return l;
}

}  // namespace

// Creates the controls for all solve types once; ShowState later hides what the current type does
// not need. The design is kept by reference and must outlive the dialog.
TFrmSolveDlg::TFrmSolveDlg(TDsgDataObj& design, int surfaceIndex, int item, int subItem, QWidget* parent)
    : TFixedDialog("FrmSolveDlg", "Solve Height - Surface", WideWidth, 165, {mrOk, mrCancel, true}, parent),
      design_(design),
      state_(design, surfaceIndex, item, subItem)
{
    SetFormFont(this);
    SetHint(this, "Solve height settings");
    SetCloseQuery("Ignore changes?");
    setWindowTitle(FromCp1252(SolveDlgCaption(item, subItem, surfaceIndex)));

    pnSolveType_ = Panel(this, "PnSolveType");
    Label(pnSolveType_, "LbSolveType", "Solve Type");
    comboSolveType_ = new QComboBox(pnSolveType_);
    comboSolveType_->setObjectName("ComboSolveType");
    comboSolveType_->setGeometry(88, 2, 90, 21);
    SetHint(comboSolveType_, "Solve type selection");
    // The position in the list serves as the solve type number: ShowState selects by
    // state_.SolveType and the handler passes the index on as the type.
    for (const std::string& t : SolveTypeNames(item)) comboSolveType_->addItem(FromCp1252(t));
    // The activated signal comes only from the user's choice, so setCurrentIndex in ShowState does
    // not call the handler again.
    connect(comboSolveType_, &QComboBox::activated, this, [this](int type) { ComboSolveTypeChange(type); });

    pnSurface_ = Panel(this, "PnSurface");
    Label(pnSurface_, "LbSurface", "From Surface");
    comboSurface_ = new QComboBox(pnSurface_);
    comboSurface_->setObjectName("ComboSurface");
    comboSurface_->setGeometry(88, 2, 90, 21);
    for (const std::string& n : state_.SurfaceNumbers()) comboSurface_->addItem(FromCp1252(n));

    pnVaryPrm_ = Panel(this, "PnVaryPrm");
    auto* lbVary = new QLabel("Vary", pnVaryPrm_);
    lbVary->setObjectName("LbVaryPrm");
    lbVary->setGeometry(2, 4, VaryWidth - 2, 17);
    const char* varyHints[] = {"Vary index Nd", "Vary Abbe Vd", "Vary dPgF"};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        pnPrm_[static_cast<size_t>(i)] = Panel(this, ("PnSolvePrm" + n).c_str());
        labels_[static_cast<size_t>(i)] =
            Label(pnPrm_[static_cast<size_t>(i)], ("LbSolvePrm" + n).c_str(), ("Parameter " + n).c_str());
        auto* e = new TNumberEdit(pnPrm_[static_cast<size_t>(i)]);
        e->setObjectName(QString::fromStdString("EdSolvePrm" + n));
        e->setGeometry(88, 2, 90, 21);
        e->SetValueType(vtReal);
        e->SetUnitType(utNone);
        e->SetDisplayFormat("0.00;-0.00");
        edits_[static_cast<size_t>(i)] = e;
        // The check boxes sit in the common vary strip and not in their rows, so ShowState has to
        // line them up with the rows itself.
        auto* cb = new QCheckBox(pnVaryPrm_);
        cb->setObjectName(QString::fromStdString("CbVaryPrm" + n));
        SetHint(cb, varyHints[i]);
        vary_[static_cast<size_t>(i)] = cb;
    }

    pnButtons_ = Panel(this, "PnButtons");
    AddButton(pnButtons_, "BtOk", "&OK", {10, 5, 75, 25}, mrOk, "Press Ok button to store data",
              [this] { ReadControls(); });
    AddButton(pnButtons_, "BtCancel", "&Cancel", {95, 5, 75, 25}, mrCancel,
              "Press Cancel to exit without data storage");
    ShowState();
}

void TFrmSolveDlg::ShowState()
{
    const TSolvePanels& p = state_.Panels();
    comboSolveType_->setCurrentIndex(state_.SolveType);
    // A stored surface past the end of the list shows as no selection, which ReadControls turns
    // into 0.
    comboSurface_->setCurrentIndex(state_.FromSurface < comboSurface_->count() ? state_.FromSurface : -1);
    const int width = p.Vary ? WideWidth : NarrowWidth;
    int y = 5;
    // A hidden panel takes no height, so the shown rows close up from y = 5 downwards.
    auto place = [&](QWidget* panel, bool shown) {
        panel->setVisible(shown);
        if (!shown) return;
        panel->setGeometry(0, y, width - (p.Vary ? VaryWidth : 0), RowHeight);
        y += RowHeight;
    };
    place(pnSolveType_, true);
    place(pnSurface_, p.FromSurface);
    // Top of the first parameter row: 30 below the type row alone, 55 when the surface row is
    // shown too.
    const int firstPrm = y;
    for (int i = 0; i < 3; ++i) {
        place(pnPrm_[static_cast<size_t>(i)], i < p.Parameters);
        labels_[static_cast<size_t>(i)]->setText(FromCp1252(p.Labels[static_cast<size_t>(i)]));
        edits_[static_cast<size_t>(i)]->SetDisplayFormat(p.Format);
        edits_[static_cast<size_t>(i)]->SetValue(state_.Parameters[static_cast<size_t>(i)]);
        vary_[static_cast<size_t>(i)]->setChecked(state_.Vary[static_cast<size_t>(i)]);
        // The strip starts at y = 5 of the form, hence the - 5. With firstPrm = 55 the second box
        // (i = 1) lands at 55 - 5 + 25 + 4 = 79.
        vary_[static_cast<size_t>(i)]->setGeometry(10, firstPrm - 5 + RowHeight * i + 4, 18, 18);
    }
    pnVaryPrm_->setVisible(p.Vary);
    // The panels shown and a margin; the frame's caption is the window manager's.
    const int height = y + 5 + ButtonPanelHeight;
    // With four rows shown y is 105, the form 105 + 5 + 35 = 145 high and the strip 145 - 35 - 5 =
    // 105.
    pnVaryPrm_->setGeometry(width - VaryWidth, 5, VaryWidth, height - ButtonPanelHeight - 5);
    // The heading goes one row above the first box. The type row is always there, so the smallest
    // position is 30 - 5 - 25 + 4 = 4.
    if (p.Vary) pnVaryPrm_->findChild<QLabel*>("LbVaryPrm")->move(2, firstPrm - 5 - RowHeight + 4);
    pnButtons_->setGeometry(0, height - ButtonPanelHeight, width, ButtonPanelHeight);
    // Both buttons are 75 wide and keep a gap of 10 around the middle: at width 185 they start at
    // 12 and 97. A child not named BtOk gets the right-hand place.
    for (QWidget* b : pnButtons_->findChildren<QWidget*>())
        b->move(b->objectName() == "BtOk" ? width / 2 - 80 : width / 2 + 5, 5);
    setFixedSize(width, height);
}

// Reads all three parameter rows, hidden ones included, so the state gets back the values
// ShowState put there even for parameters the type does not use.
void TFrmSolveDlg::ReadControls()
{
    state_.FromSurface = comboSurface_->currentIndex() >= 0 ? comboSurface_->currentIndex() : 0;
    for (int i = 0; i < 3; ++i) {
        // A value the user did not type keeps all its digits (the edit shows 2 or 5).
        if (edits_[static_cast<size_t>(i)]->isModified()) edits_[static_cast<size_t>(i)]->ParseText();
        state_.Parameters[static_cast<size_t>(i)] = static_cast<double>(edits_[static_cast<size_t>(i)]->Value());
        state_.Vary[static_cast<size_t>(i)] = vary_[static_cast<size_t>(i)]->isChecked();
    }
}

void TFrmSolveDlg::FormShow()
{
    VironApplication::Run([&] { state_.Show(); });
    ShowState();
}

// Reading first keeps what was typed before the rows are rebuilt. ShowState then selects the type
// the state ended with, whether or not it is the one clicked.
void TFrmSolveDlg::ComboSolveTypeChange(int type)
{
    ReadControls();
    VironApplication::Run([&] { state_.ChangeType(type); });
    ShowState();
}

void TFrmSolveDlg::ControlsToSettings()
{
    ReadControls();
    state_.ControlsToSettings(design_);
}

// False means Cancel or no main services; in both cases ControlsToSettings is not called.
bool TFrmSolveDlg::EditSolve(int surfaceIndex, int item, int subItem)
{
    TMainServices* main = MainServices();
    if (!main) return false;
    TFrmSolveDlg dlg(main->CurrentDesign(), surfaceIndex, item, subItem, FindMainForm());
    dlg.FormShow();
    if (Ui().RunModal(dlg) != mrOk) return false;
    dlg.ControlsToSettings();
    return true;
}
