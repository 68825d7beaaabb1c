/*
 * Lays out the telescope tree as buttons joined by line panels and keeps them, the list and the
 * command buttons in step with one selection object. A tree click, a list choice or Restore
 * changes selection_ first and then calls Sync, which carries the state to the widgets. MakeTree
 * and MakeBottomPanel must both run before the first Sync, because it uses the widgets they make.
 * Schema viewers opened from the dialog are its children until the destructor hands them over.
 */
#include "teldesign/ui/FrmTelDsgDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/Sounds.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/SelectionTree.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"
#include "teldesign/ui/FrmOptSchema.h"

namespace {

using B = TTreeButton;

constexpr int ButtonHeight = 22, RowPitch = 26, TreeTop = 12, LineWidth = 2;

// X and Width are in pixels, Row in steps of RowPitch. A fractional Row puts a button between two
// rows.
struct TPlace {
    int X, Width;
    double Row;
};

// Where each button stands: the reflecting tree on the left, the
// catadioptric and refracting trees on the right.
TPlace PlaceOf(B b)
{
    // There is no default, so that a compiler can warn when a new button has no place here.
    switch (b) {
    case B::Reflecting: return {4, 76, 4.5};
    case B::OneMirror: return {88, 76, 0};
    case B::TwoMirror: return {88, 76, 4.25};
    case B::TCT: return {88, 76, 9};
    case B::Classical: return {172, 82, 2.5};
    case B::Aplanatic: return {172, 82, 6};
    case B::Newtonian: return {172, 82, 0};
    case B::Cassegrain: return {258, 140, 1};
    case B::Gregorian: return {258, 140, 2};
    case B::DallKirkham: return {258, 140, 3};
    case B::PressmannChamichel: return {258, 140, 4};
    case B::Couder: return {258, 140, 5};
    case B::Schwarzschild: return {258, 140, 6};
    case B::RitcheyChretien: return {258, 140, 7};
    case B::Herschelian: return {172, 82, 8};
    case B::KutterYolo: return {172, 82, 9};
    case B::StevickPaul: return {172, 82, 10};
    case B::Catadioptric: return {404, 84, 2.5};
    case B::CatOneMirror: return {496, 74, 1};
    case B::CatTwoMirror: return {496, 74, 4};
    case B::MaksutovCamera: return {576, 136, 0};
    case B::HoughtonCamera: return {576, 136, 1};
    case B::SchmidtCamera: return {576, 136, 2};
    case B::MaksutovCassegrain: return {576, 136, 3};
    case B::HoughtonCassegrain: return {576, 136, 4};
    case B::SchmidtCassegrain: return {576, 136, 5};
    case B::Refracting: return {404, 84, 8};
    case B::Doublet: return {496, 74, 7.5};
    case B::Fraunhofer: return {576, 136, 7};
    case B::Steinheil: return {576, 136, 8};
    case B::Triplet: return {496, 74, 9};
    }
    // A value without a case gets zero width, so its button would not be seen.
    return {0, 0, 0};
}

// The cast drops the fraction of a pixel: row 4.5 gives 117 + 12 = 129, row 4.25 gives 110.5, cut
// to 110, + 12 = 122.
QRect RectOf(B b)
{
    const TPlace p = PlaceOf(b);
    return {p.X, TreeTop + static_cast<int>(p.Row * RowPitch), p.Width, ButtonHeight};
}

}  // namespace

TFrmTelDsgDlg::TFrmTelDsgDlg(QWidget* parent)
    : TFixedDialog("FrmTelDsgDlg", "Telescope Design Selection", 717, 398, {mrOk, mrCancel, true}, parent)
{
    SetCloseQuery("Ignore changes?");
    SetFormFont(this);
    MakeTree();
    MakeBottomPanel();
    // The first Sync needs the tree, the lines, the list and the command buttons in place.
    Sync();
    PlayDialogSound();
}

void TFrmTelDsgDlg::MakeTree()
{
    // Lines first, so that the buttons stand over their ends: from the
    // parent across to the middle of the gap, down or up to the button's
    // row, and across to the button.
    for (const TTreeButtonDef& def : TreeButtons()) {
        // A button without a parent is a root and gets no entry in lines_.
        if (!def.Parent) continue;
        const QRect from = RectOf(*def.Parent), to = RectOf(def.Button);
        // Integer division rounds the middle down: from a right edge of 79 to a left edge of 88 it
        // is 83.
        const int midX = (from.right() + to.left()) / 2, fromY = from.center().y(), toY = to.center().y();
        // Skips the first two letters of the button's name, so a button "BtXyz" would have the
        // lines "LnXyz1" to "LnXyz3".
        const QString name = QString("Ln") + (def.Name + 2);
        // The vertical part starts at the upper of the two rows, whichever way the branch goes,
        // and is LineWidth longer than their distance so that it also covers the thickness of the
        // lower line. From y 139 to y 22 it starts at 22 and is 117 + 2 = 119 high.
        lines_[def.Button] = {
            AddTreeLine(this, name + "1", {from.right(), fromY, midX - from.right() + LineWidth, LineWidth}),
            AddTreeLine(this, name + "2", {midX, std::min(fromY, toY), LineWidth, std::abs(toY - fromY) + LineWidth}),
            AddTreeLine(this, name + "3", {midX, toY, to.left() - midX, LineWidth})};
    }
    for (const TTreeButtonDef& def : TreeButtons()) {
        auto* button = new QPushButton(FromCp1252(def.Caption), this);
        button->setObjectName(def.Name);
        button->setGeometry(RectOf(def.Button));
        if (*def.Hint) button->setToolTip(def.Hint);
        // The button value is copied into the handler, since def ends with the loop.
        connect(button, &QPushButton::clicked, this, [this, b = def.Button] { Click(b); });
        tree_[def.Button] = button;
    }
}

void TFrmTelDsgDlg::MakeBottomPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("PnBottom");
    panel->setGeometry(0, 318, 717, 80);
    auto* label = new QLabel("Fast Telescope Selection", panel);
    label->setObjectName("LbFastSelection");
    label->move(12, 12);
    combo_ = new QComboBox(panel);
    combo_->setObjectName("ComboTelescope");
    combo_->setGeometry(12, 32, 200, 22);
    combo_->setMaxVisibleItems(25);
    for (const char* item : FastSelectionItems) combo_->addItem(item);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so Sync
    // can set the list without calling back into ComboTelescopeChange.
    connect(combo_, &QComboBox::activated, this, [this](int index) { ComboTelescopeChange(index); });
    // One command button. A Result other than mrNone goes to AddButton; with mrNone the button
    // runs Before on a click, or is disabled when Before is empty.
    struct TButtonRow {
        const char* Name;
        const char* Caption;
        int Result;
        std::function<void()> Before;
    };
    const TButtonRow rows[] = {
        {"BtDesign", "&Design", mrOk, {}},
        {"BtCancel", "&Cancel", mrCancel, {}},
        {"BtLayout", "&Layout", mrNone, [this] { BtLayoutClick(); }},
        {"BtRestore", "&Restore", mrNone, [this] { BtRestoreClick(); }},
        {"BtHelp", "&Help", mrNone, {}},
    };
    int x = 262;
    for (const TButtonRow& row : rows) {
        if (row.Result != mrNone) {
            AddButton(panel, row.Name, row.Caption, {x, 31, 80, 25}, row.Result, "");
        } else {
            auto* button = new QPushButton(row.Caption, panel);
            button->setObjectName(row.Name);
            button->setGeometry(x, 31, 80, 25);
            // The handler takes a copy of Before, because rows is a local array and is gone when
            // the button is clicked.
            if (row.Before) connect(button, &QPushButton::clicked, this, [before = row.Before] { VironApplication::Run(before); });
            else button->setEnabled(false);  // no help viewer
        }
        x += 88;
    }
}

QAbstractButton* TFrmTelDsgDlg::Button(const char* name) const { return findChild<QAbstractButton*>(name); }

QWidget* TFrmTelDsgDlg::Line(TTreeButton button, int part) const
{
    // Parts count from 1 to 3. A root button or a part outside that range makes at() throw.
    return lines_.at(button).at(static_cast<size_t>(part - 1));
}

// Brings the widgets in line with selection_ and changes nothing in it, so it may be called at any
// time after construction.
void TFrmTelDsgDlg::Sync()
{
    ShowTreeState(tree_, lines_, selection_);
    Button("BtDesign")->setEnabled(selection_.DesignEnabled());
    Button("BtLayout")->setEnabled(selection_.LayoutEnabled());
    if (selection_.ListIndex() != combo_->currentIndex()) combo_->setCurrentIndex(selection_.ListIndex());
}

void TFrmTelDsgDlg::Click(TTreeButton button)
{
    VironApplication::Run([&] { selection_.Click(button); });
    // Must follow the change of the selection; before it, the widgets would show the previous
    // choice.
    Sync();
}

void TFrmTelDsgDlg::ComboTelescopeChange(int index)
{
    VironApplication::Run([&] { selection_.ListChosen(index); });
    Sync();
}

void TFrmTelDsgDlg::BtRestoreClick()
{
    selection_.Restore();
    Sync();
}

// The viewer gets no fixed type, so each view it shows uses the type code current at that moment.
// The dialog is its owner so that it takes input while the dialog runs modally.
void TFrmTelDsgDlg::BtLayoutClick() { ShowOptSchema(std::nullopt, this); }

// The schema viewers opened here stay open.
TFrmTelDsgDlg::~TFrmTelDsgDlg() { HandOverSchemaViewers(*this); }

void TFrmTelDsgDlg::showEvent(QShowEvent* event)
{
    TFixedDialog::showEvent(event);
    // Keyboard input starts in the list instead of the first tree button.
    combo_->setFocus();
}

bool ExecuteTelDsgDlg()
{
    // The dialog lives on the stack and is destroyed on return, after its result was compared;
    // that is when its viewers pass to the main window.
    TFrmTelDsgDlg dialog(FindMainForm());
    return Ui().RunModal(dialog) == mrOk;
}
