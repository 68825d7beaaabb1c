#include "mirrortest/ui/FrmFoucaultDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int LeftLabel = 8, LeftControl = 150, RightLabel = 258, RightControl = 405, ControlWidth = 90;
constexpr int RowY(int row) { return 37 + 25 * row; }
QRect Left(int row) { return {LeftControl, RowY(row), ControlWidth, 21}; }
QRect Right(int row) { return {RightControl, RowY(row), ControlWidth, 21}; }

}  // namespace

TFrmFoucaultDlg::TFrmFoucaultDlg(QWidget* parent)
    : TAnalysisDlgFrame("FrmFoucaultDlg", TFoucaultDlg::Caption, 505, 305, logic_, TButtons::Records, parent)
{
    QWidget* p = PnSettings();
    AddLabel(p, "LbTitle", "Title", LeftLabel, 11);
    edTitle_ = new QLineEdit(p);
    edTitle_->setObjectName("EdTitle");
    edTitle_->setGeometry(LeftControl - 100, 8, 280, 21);
    cbTitle_ = AddCheckBox(p, "CbTitle", "Assign Design Title", {RightLabel + 80, 10, 160, 17}, "Assign design title");
    connect(cbTitle_, &QCheckBox::clicked, this, [this] { Act(&TFoucaultDlg::CbTitleClick); });

    const struct {
        const char* Name;
        const char* Label;
        const char* Mask;
        TUnitType Unit;
        TNumberEdit** Edit;
    } edits[] = {
        {"EdD1", "Mirror Diameter", "0.00;-0.00", utMetric, &edD1_},
        {"EdF1", "Mirror Focal Length", "0.00;-0.00", utMetric, &edF1_},
        {"EdE1", "Mirror Eccentricity", "0.000;-0.000", utConic, &edE1_},
        {"EdSrcZ", "Source Location", "0.00;-0.00", utMetric, &edSrcZ_},
        {"EddF", "KE Longitudinal Shift", "0.000;-0.000", utMetric, &eddF_},
        {"EddFmax", "Max. Long. Shift -/+", "0.000;-0.000", utMetric, &eddFmax_},
        {"EddX", "KE Transverse Shift", "0.000;-0.000", utMetric, &eddX_},
        {"EddXmax", "Max. Trans. Shift -/+", "0.000;-0.000", utMetric, &eddXmax_},
    };
    for (int i = 0; i < 8; ++i) {
        const int row = i % 4;
        const bool left = i < 4;
        AddLabel(p, (std::string("Lb") + (edits[i].Name + 2)).c_str(), edits[i].Label, left ? LeftLabel : RightLabel,
                 RowY(row) + 3);
        *edits[i].Edit = AddNumberEdit(p, edits[i].Name, left ? Left(row) : Right(row), edits[i].Mask, edits[i].Unit, "");
    }
    edSrcZ_->setEnabled(false);

    AddLabel(p, "LbCO", "Central Obstruction", LeftLabel, RowY(4) + 3);
    edCO_ = AddSpinEdit(p, "EdCO", Left(4), 0, 1000, 1, "Enter central obstruction");
    const auto unit = [&](const char* name, const char* label, const char* text, int x, bool percent) {
        auto* button = new QRadioButton(p);
        button->setObjectName(name);
        button->setGeometry(x, RowY(5) + 2, 16, 17);
        QLabel* caption = AddLabel(p, label, text, x + 18, RowY(5) + 3);
        caption->setBuddy(button);
        connect(button, &QRadioButton::clicked, this, [this, percent] {
            VironApplication::Run([&] {
                logic_.EdCO = edCO_->value();
                logic_.UnitClicked(percent);
                ShowUnit();
            });
        });
        return std::pair{button, caption};
    };
    std::tie(rbMM_, lbMM_) = unit("RbMM", "LbMM", "in mm", LeftControl, false);
    std::tie(rbPercent_, lbPercent_) = unit("RbPercent", "LbPercent", "in %", LeftControl + 58, true);

    AddLabel(p, "LbFM", "Foucaultgram Type", RightLabel, RowY(4) + 3);
    comboFM_ = AddComboList(p, "ComboFM", Right(4), {"Single", "Through"}, "Select foucaultgram type");
    AddLabel(p, "LbST", "Source Type", RightLabel, RowY(5) + 3);
    comboST_ = AddComboList(p, "ComboST", Right(5), {"Fixed", "Moved"}, "Select light source type");
    connect(comboST_, &QComboBox::activated, this, [this](int index) {
        logic_.ComboST = index;
        logic_.ComboSTChange();
        edSrcZ_->SetValue(logic_.EdSrcZ);
    });
    AddLabel(p, "LbKD", "KE Orientation", LeftLabel, RowY(6) + 3);
    comboKD_ = AddComboList(p, "ComboKD", Left(6), {"Horizontal", "Vertical"}, "Select knife-edge orientation");
    AddLabel(p, "LbKE", "KE Approaches from", RightLabel, RowY(6) + 3);
    comboKE_ = AddComboList(p, "ComboKE", Right(6), {"Left", "Right"}, "Select knife-edge approach side");
    AddLabel(p, "LbSP", "Source Palette", LeftLabel, RowY(7) + 3);
    comboSP_ = AddComboList(p, "ComboSP", Left(7), {"Red", "Green", "Blue", "Gray", "True"}, "Select source palette");
    for (QLabel* label : p->findChildren<QLabel*>()) {
        if (label == lbMM_ || label == lbPercent_) continue;  // the units beside their buttons
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        label->adjustSize();
    }
}

void TFrmFoucaultDlg::Act(void (TFoucaultDlg::*handler)())
{
    ControlsToLogic();
    VironApplication::Run([&] { (logic_.*handler)(); });
    LogicToControls();
}

void TFrmFoucaultDlg::ShowUnit()
{
    rbMM_->setChecked(logic_.RbMM);
    rbPercent_->setChecked(logic_.RbPercent);
    lbMM_->setEnabled(logic_.RbMM);
    lbPercent_->setEnabled(logic_.RbPercent);
    edCO_->setValue(logic_.EdCO);
}

void TFrmFoucaultDlg::LogicToControls()
{
    edTitle_->setText(FromCp1252(logic_.EdTitle));
    cbTitle_->setChecked(logic_.CbTitle);
    edD1_->SetValue(logic_.EdD1);
    edF1_->SetValue(logic_.EdF1);
    edE1_->SetValue(logic_.EdE1);
    eddF_->SetValue(logic_.EddF);
    eddFmax_->SetValue(logic_.EddFmax);
    eddX_->SetValue(logic_.EddX);
    eddXmax_->SetValue(logic_.EddXmax);
    edSrcZ_->SetValue(logic_.EdSrcZ);
    ShowUnit();
    comboFM_->setCurrentIndex(logic_.ComboFM);
    comboST_->setCurrentIndex(logic_.ComboST);
    comboKD_->setCurrentIndex(logic_.ComboKD);
    comboKE_->setCurrentIndex(logic_.ComboKE);
    comboSP_->setCurrentIndex(logic_.ComboSP);
}

void TFrmFoucaultDlg::ControlsToLogic()
{
    logic_.EdTitle = ToCp1252(edTitle_->text());
    logic_.CbTitle = cbTitle_->isChecked();
    logic_.EdD1 = ReadNumber(edD1_);
    logic_.EdF1 = ReadNumber(edF1_);
    logic_.EdE1 = ReadNumber(edE1_);
    logic_.EddF = ReadNumber(eddF_);
    logic_.EddFmax = ReadNumber(eddFmax_);
    logic_.EddX = ReadNumber(eddX_);
    logic_.EddXmax = ReadNumber(eddXmax_);
    logic_.EdCO = edCO_->value();
    logic_.ComboFM = comboFM_->currentIndex();
    logic_.ComboST = comboST_->currentIndex();
    logic_.ComboKD = comboKD_->currentIndex();
    logic_.ComboKE = comboKE_->currentIndex();
    logic_.ComboSP = comboSP_->currentIndex();
}

bool ExecuteFoucaultDlg()
{
    TFrmFoucaultDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
