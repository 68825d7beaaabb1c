/*
 * Builds the mirror test selection window and keeps its tree, list and Test button in step with
 * one TMirrorTestSelection. The constructor lays out the tree and the bottom panel and then calls
 * Sync, which needs the widgets of both. A click in the tree or a choice in the list goes to
 * selection_ first, and Sync then redraws the controls from what selection_ holds, so the controls
 * never update each other directly. The widgets belong to their Qt parents; tree_, lines_ and
 * combo_ are plain pointers to them.
 */
#include "mirrortest/ui/FrmMirrorTestDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/Sounds.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/SelectionTree.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/VironApplication.h"

namespace {

using B = TMirrorTreeButton;

// BottomTop limits the tree: the fourth leaf of a branch ends at 118 + 3 * 32 + 24 = 238, and a
// fifth would reach 270, under the bottom panel that starts at 256.
constexpr int DialogWidth = 540, DialogHeight = 330, BottomTop = 256;
constexpr int ButtonHeight = 24, LineWidth = 2;
constexpr int BranchWidth = 120, BranchTop = 76, LeafIndent = 24, LeafTop = 118, LeafPitch = 32;
const QRect RootRect(210, 12, BranchWidth, ButtonHeight);

// The enumerator value of a branch is its column, so reordering TMirrorTreeButton moves the tree.
// Columns 0, 1 and 2 start at x = 30, 210 and 390; column 1 stands right below the root.
QRect RectOf(B b)
{
    const TMirrorTreeButtonDef& def = MirrorTreeButtonDef(b);
    const int column = static_cast<int>(def.Branch.value_or(b));
    const int x = 30 + 180 * column;
    if (!def.Branch) return {x, BranchTop, BranchWidth, ButtonHeight};
    // A leaf's row is the number of leaves of the same branch listed before it. The third leaf of
    // column 0 gets row 2 and stands at x = 30 + 24 = 54, y = 118 + 2 * 32 = 182.
    int row = 0;
    for (const TMirrorTreeButtonDef& leaf : MirrorTreeButtons()) {
        if (leaf.Button == b) break;
        if (leaf.Branch == def.Branch) ++row;
    }
    return {x + LeafIndent, LeafTop + row * LeafPitch, BranchWidth, ButtonHeight};
}

}  // namespace

TFrmMirrorTestDlg::TFrmMirrorTestDlg(QWidget* parent)
    : TFixedDialog("FrmMirrorTestDlg", "Mirror Test Selection", DialogWidth, DialogHeight, {mrOk, mrCancel, true},
                   parent)
{
    SetCloseQuery("Ignore changes?");
    SetFormFont(this);
    MakeTree();
    MakeBottomPanel();
    Sync();
    PlayDialogSound();
}

void TFrmMirrorTestDlg::MakeTree()
{
    auto* root = new QLabel("Mirror", this);
    root->setObjectName("PnMirror");
    root->setGeometry(RootRect);
    root->setAlignment(Qt::AlignCenter);
    root->setFrameShape(QFrame::Panel);
    // Lines first, so that the buttons stand over their ends. A branch:
    // down from the root to the middle of the gap, across and down to the
    // branch. A leaf: down the branch's left side and across to the leaf.
    for (const TMirrorTreeButtonDef& def : MirrorTreeButtons()) {
        const QRect to = RectOf(def.Button);
        const QString name = QString("Ln") + (def.Name + 2);
        if (!def.Branch) {
            // QRect::bottom() is top + height - 1, so the root ends at 35 and midY is (35 + 76) /
            // 2 = 55. The extra LineWidth in the lengths fills the corners where two lines meet;
            // for the branch right below the root it also keeps the horizontal piece from having
            // no width.
            const int midY = (RootRect.bottom() + to.top()) / 2, rootX = RootRect.center().x(), toX = to.center().x();
            lines_[def.Button] = {
                AddTreeLine(this, name + "1", {rootX, RootRect.bottom(), LineWidth, midY - RootRect.bottom() + LineWidth}),
                AddTreeLine(this, name + "2", {std::min(rootX, toX), midY, std::abs(toX - rootX) + LineWidth, LineWidth}),
                AddTreeLine(this, name + "3", {toX, midY, LineWidth, to.top() - midY})};
        } else {
            const QRect from = RectOf(*def.Branch);
            // The trunk runs halfway into the leaf indent, at x = 30 + 12 = 42 for column 0. Each
            // leaf has its own trunk down from the branch, overlapping those of its siblings. The
            // third entry stays null, so code that walks lines_ must expect that for leaves.
            const int trunkX = from.left() + LeafIndent / 2, toY = to.center().y();
            lines_[def.Button] = {
                AddTreeLine(this, name + "1", {trunkX, from.bottom(), LineWidth, toY - from.bottom() + LineWidth}),
                AddTreeLine(this, name + "2", {trunkX, toY, to.left() - trunkX, LineWidth}),
                nullptr};
        }
    }
    for (const TMirrorTreeButtonDef& def : MirrorTreeButtons()) {
        auto* button = new QPushButton(def.Caption, this);
        button->setObjectName(def.Name);
        button->setGeometry(RectOf(def.Button));
        // The button value is captured by copy because def is a reference that ends with the loop.
        connect(button, &QPushButton::clicked, this, [this, b = def.Button] { Click(b); });
        tree_[def.Button] = button;
    }
}

void TFrmMirrorTestDlg::MakeBottomPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName("PnBottom");
    panel->setGeometry(0, BottomTop, DialogWidth, DialogHeight - BottomTop);
    auto* label = new QLabel("Fast Mirror Test Selection", panel);
    label->setObjectName("LbFastSelection");
    label->move(12, 12);
    combo_ = new QComboBox(panel);
    combo_->setObjectName("ComboMirrorTest");
    combo_->setGeometry(12, 32, 200, 22);
    combo_->setMaxVisibleItems(25);
    // The items follow MirrorTestListLeaves, so an item's index is the leaf's position there;
    // ListChosen and ListIndex work with the same index.
    for (B leaf : MirrorTestListLeaves()) combo_->addItem(MirrorTreeButtonDef(leaf).ListItem);
    // QComboBox::activated comes from the user's choice and not from setCurrentIndex, so Sync can
    // set the list without starting another change.
    connect(combo_, &QComboBox::activated, this, [this](int index) { ComboMirrorTestChange(index); });
    AddButton(panel, "BtTest", "&Test", {228, 31, 70, 25}, mrOk, "");
    AddButton(panel, "BtCancel", "&Cancel", {304, 31, 70, 25}, mrCancel, "");
    auto* restore = new QPushButton("&Restore", panel);
    restore->setObjectName("BtRestore");
    restore->setGeometry(380, 31, 70, 25);
    connect(restore, &QPushButton::clicked, this, [this] { BtRestoreClick(); });
    auto* help = new QPushButton("&Help", panel);
    help->setObjectName("BtHelp");
    help->setGeometry(456, 31, 70, 25);
    help->setEnabled(false);  // no help viewer
}

QAbstractButton* TFrmMirrorTestDlg::Button(const char* name) const { return findChild<QAbstractButton*>(name); }

// Parts count from 1. A part outside 1 to 3, or a button without lines, makes at() throw; part 3
// of a leaf is null.
QWidget* TFrmMirrorTestDlg::Line(TMirrorTreeButton button, int part) const
{
    return lines_.at(button).at(static_cast<size_t>(part - 1));
}

void TFrmMirrorTestDlg::Sync()
{
    ShowTreeState(tree_, lines_, selection_);
    // BtTest is looked up by its object name, so renaming it in MakeBottomPanel breaks this line.
    Button("BtTest")->setEnabled(selection_.TestEnabled());
    if (selection_.ListIndex() != combo_->currentIndex()) combo_->setCurrentIndex(selection_.ListIndex());
}

void TFrmMirrorTestDlg::Click(TMirrorTreeButton button)
{
    VironApplication::Run([&] { selection_.Click(button); });
    Sync();
}

void TFrmMirrorTestDlg::ComboMirrorTestChange(int index)
{
    VironApplication::Run([&] { selection_.ListChosen(index); });
    Sync();
}

void TFrmMirrorTestDlg::BtRestoreClick()
{
    selection_.Restore();
    Sync();
}

void TFrmMirrorTestDlg::showEvent(QShowEvent* event)
{
    // The focus is set after the base class has handled the event, so that the list has it
    // whenever the dialog appears.
    TFixedDialog::showEvent(event);
    combo_->setFocus();
}

bool ExecuteMirrorTestDlg()
{
    TFrmMirrorTestDlg dialog(FindMainForm());
    return Ui().RunModal(dialog) == mrOk;
}
