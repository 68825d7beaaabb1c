/*
 * Edits one operand of a merit function on a private copy. The constructor copies the operand into
 * working_, builds the controls and loads them; each choice of another operand kind then relabels
 * the parameters and stacks the panels anew. The operand itself changes only in StoreOperand,
 * which ExecuteOperandDlg calls after OK, so Cancel leaves it as it was.
 */
#include "app/optimize/ui/OperandDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/DataModule.h"
#include "app/controls/ui/ColorCombo.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/optimize/OperandDlgLogic.h"
#include "core/DsgDataObj.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int DialogWidth = 330;
// The heights from which ComboOperandChange computes each panel's position and the height of the
// dialog.
constexpr int OperandHeight = 34, PanelHeight = 27, ButtonHeight = 37;
constexpr const char* ValueMask = "0.00;-0.00";

QWidget* MakePanel(QWidget* parent, const char* name)
{
    auto* p = new QWidget(parent);
    p->setObjectName(name);
    p->resize(DialogWidth, PanelHeight);
    return p;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const char* text, int x)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, 5, 65, 17);
    return l;
}

TNumberEdit* MakeEdit(QWidget* parent, const QString& name, int x)
{
    auto* e = new TNumberEdit(parent);
    e->setObjectName(name);
    e->SetValueType(vtReal);
    e->SetDisplayFormat(ValueMask);
    e->setGeometry(x, 2, 85, 22);
    return e;
}

}  // namespace

// number counts from 0 and must name an existing operand, as GetItem's result is dereferenced at
// once. The dialog keeps a reference to merit, which has to outlive it.
TFrmOperandDlg::TFrmOperandDlg(TMeritFuncObj& merit, int number, QWidget* parent)
    : TFixedDialog("FrmOperandDlg", "Operand Settings", DialogWidth, 200, {mrOk, mrCancel, true}, parent),
      merit_(merit),
      number_(number)
{
    SetFormFont(this);
    working_.Assign(*merit.GetItem(number));
    setWindowTitle(FromCp1252(OperandDlgCaption(number)));

    pnOperand_ = MakePanel(this, "PnOperand");
    pnOperand_->resize(DialogWidth, OperandHeight);
    MakeLabel(pnOperand_, "LbOperand", "Operand", 10);
    comboOperand_ = new QComboBox(pnOperand_);
    comboOperand_->setObjectName("ComboOperand");
    comboOperand_->setGeometry(80, 6, 100, 22);
    // Each entry carries its name as text and its code as data: LoadOperand searches by code,
    // while ComboOperandChange and StoreOperand get the code back from the name.
    for (const auto& [name, code] : merit.OperandCodes) comboOperand_->addItem(FromCp1252(name), int{code});
    // activated comes only from a choice by the user, not from setCurrentIndex, which is why
    // LoadOperand calls ComboOperandChange itself.
    connect(comboOperand_, &QComboBox::activated, this, [this] { ComboOperandChange(); });
    colorBox_ = new TColorCombo(pnOperand_);
    colorBox_->setObjectName("ColorBox");
    colorBox_->setGeometry(188, 6, 105, 22);
    auto* btColor = new QPushButton("...", pnOperand_);
    btColor->setObjectName("BtColor");
    btColor->setGeometry(297, 6, 24, 22);
    connect(btColor, &QPushButton::clicked, this, [this] { BtColorClick(); });

    // In the order of TOperandPanel, whose values index panels_.
    const char* names[] = {"PnPrm12", "PnPrm34", "PnPrm56", "PnTargetWeight", "PnComment"};
    for (int p = 0; p < OperandPanelCount; ++p) panels_[static_cast<size_t>(p)] = MakePanel(this, names[p]);
    for (int k = 0; k < 6; ++k) {
        // Two parameters share a panel, left and right: k = 3 goes to panel 1 with its label at
        // 170 and its edit at 240.
        QWidget* panel = panels_[static_cast<size_t>(k / 2)];
        const int x = k % 2 == 0 ? 10 : 170;
        lbPrm_[static_cast<size_t>(k)] = MakeLabel(panel, QString("LbPrm%1").arg(k + 1), "", x);
        edPrm_[static_cast<size_t>(k)] = MakeEdit(panel, QString("EdPrm%1").arg(k + 1), x + 70);
    }
    MakeLabel(panels_[opTargetWeight], "LbTarget", "Target", 10);
    edTarget_ = MakeEdit(panels_[opTargetWeight], "EdTarget", 80);
    MakeLabel(panels_[opTargetWeight], "LbWeight", "Weight", 170);
    edWeight_ = MakeEdit(panels_[opTargetWeight], "EdWeight", 240);
    MakeLabel(panels_[opComment], "LbComment", "Comment", 10);
    edComment_ = new QLineEdit(panels_[opComment]);
    edComment_->setObjectName("EdComment");
    edComment_->setGeometry(80, 2, 245, 22);

    pnButtons_ = MakePanel(this, "PnButtons");
    pnButtons_->resize(DialogWidth, ButtonHeight);
    AddButton(pnButtons_, "BtOk", "&OK", {10, 6, 75, 25}, mrOk, "Store the operand");
    AddButton(pnButtons_, "BtCancel", "&Cancel", {95, 6, 75, 25}, mrCancel, "Close without changes");
    auto* help = new QPushButton("&Help", pnButtons_);
    help->setObjectName("BtHelp");
    help->setGeometry(245, 6, 75, 25);
    // Comes last because it fills and moves the controls made above, pnButtons_ included.
    LoadOperand();
}

void TFrmOperandDlg::LoadOperand()
{
    // findData gives -1 for a code that is not in the list; the first entry is then selected, and
    // ComboOperandChange takes over its code.
    comboOperand_->setCurrentIndex(std::max(0, comboOperand_->findData(int{working_.Code})));
    colorBox_->Select(working_.Color);
    edTarget_->SetValue(working_.Target);
    edWeight_->SetValue(working_.Weight);
    const double prm[] = {working_.Prm1, working_.Prm2, working_.Prm3, working_.Prm4, working_.Prm5, working_.Prm6};
    for (int k = 0; k < 6; ++k) edPrm_[static_cast<size_t>(k)]->SetValue(prm[k]);
    edComment_->setText(FromCp1252(working_.Comment));
    ComboOperandChange();
}

// Changes only working_.Code and the appearance. The values in the edits stay, even those on
// panels that become hidden.
void TFrmOperandDlg::ComboOperandChange()
{
    working_.Code = merit_.GetOperandCode(ToCp1252(comboOperand_->currentText()));
    const TOperandLayout layout = OperandLayout(working_.Code);
    for (int k = 0; k < 6; ++k) {
        edPrm_[static_cast<size_t>(k)]->SetDisplayFormat(ValueMask);
        lbPrm_[static_cast<size_t>(k)]->setText(FromCp1252(layout.Labels[static_cast<size_t>(k)]));
    }
    lbPrm_[0]->setEnabled(layout.Prm1Enabled);
    edPrm_[0]->setEnabled(layout.Prm1Enabled);
    // Visible panels close up without gaps. Code 9 shows three, at 34, 61 and 88, so the buttons
    // go to 115 and the dialog is 152 high; code 3 shows all five and gets 206.
    int y = OperandHeight;
    pnOperand_->move(0, 0);
    for (int p = 0; p < OperandPanelCount; ++p) {
        QWidget* panel = panels_[static_cast<size_t>(p)];
        panel->setVisible(layout.Shown[static_cast<size_t>(p)]);
        // isVisibleTo tells whether the panel would show along with the dialog. Plain isVisible
        // would be false for all of them during the constructor, and nothing would be stacked.
        if (!panel->isVisibleTo(this)) continue;
        panel->move(0, y);
        y += PanelHeight;
    }
    pnButtons_->move(0, y);
    setFixedSize(DialogWidth, y + ButtonHeight);
}

void TFrmOperandDlg::BtColorClick()
{
    // Without a current colour in the box, the colour dialog starts from the operand's own.
    // Cancelling it leaves the box unchanged.
    TColor color = colorBox_->CurrentColor().value_or(working_.Color);
    if (DM().ExecuteColor(color)) colorBox_->Select(color);
}

void TFrmOperandDlg::StoreOperand()
{
    working_.Code = merit_.GetOperandCode(ToCp1252(comboOperand_->currentText()));
    working_.Color = colorBox_->CurrentColor().value_or(working_.Color);
    working_.Target = static_cast<double>(edTarget_->Value());
    working_.Weight = static_cast<double>(edWeight_->Value());
    double* prm[] = {&working_.Prm1, &working_.Prm2, &working_.Prm3, &working_.Prm4, &working_.Prm5, &working_.Prm6};
    // All six are stored whatever the layout shows, so a hidden parameter keeps the value it was
    // loaded with.
    for (int k = 0; k < 6; ++k) *prm[k] = static_cast<double>(edPrm_[static_cast<size_t>(k)]->Value());
    working_.Comment = ToCp1252(edComment_->text());
    // The one write to the merit function, made after every control has been read.
    merit_.GetItem(number_)->Assign(working_);
}

// False means that nothing was stored, either because there are no main services or because the
// dialog did not end with OK. The dialog is a local object, so its controls can still be read
// after RunModal returns.
bool TFrmOperandDlg::ExecuteOperandDlg(int number)
{
    TMainServices* main = MainServices();
    if (!main) return false;
    TFrmOperandDlg dlg(main->CurrentDesign().MeritFunc, number, FindMainForm());
    if (Ui().RunModal(dlg) != mrOk) return false;
    dlg.StoreOperand();
    return true;
}
