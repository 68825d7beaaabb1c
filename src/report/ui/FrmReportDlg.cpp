/*
 * The dialog turns a fixed table of groups into check boxes and, on OK, their states into the
 * shared report choices. Each box is stored under the number of its choice, so reading them back
 * is a plain copy by index, whatever the place on screen. The page flags are not touched here; the
 * report window applies the choices to them after a true result.
 */
#include "report/ui/FrmReportDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <cctype>

#include "app/forms/ui/FormRegistry.h"

namespace {

using C = TReportChoice;

// Group boxes depend on RowStep: 15 rows starting at 20 put the last box at 300 to 318, just
// inside the 324 of the graphics group. A larger step or another row needs more height there.
constexpr int ClientWidth = 310, ClientHeight = 460, RowStep = 20;

struct TGroup {
    const char* Name;
    const char* Caption;
    int Top, Height;
    std::vector<C> Left, Right;
};

// Each choice has to appear exactly once, here 6 + 30 = 36. One left out would have no check box
// in boxes_, and both Choices and "Check All" go through every entry.
const TGroup Groups[] = {
    {"GbTables", "Tables", 4, 84, {C::Cover, C::FileData, C::SeidelCalculations},
     {C::ApertureRay, C::PrincipalRay, C::RealRay}},
    {"GbGraphics", "Graphics", 92, 324,
     {C::MultiSpotDiagram, C::DetailSpotDiagram, C::MatrixSpotDiagram, C::CombinationPlot, C::TangRayAberr,
      C::SagittalRayAberr, C::Vignetting, C::Optical2DLayout, C::SSvsFocus, C::SSvsField, C::SSvsWavelength,
      C::SphericalAberr, C::Coma, C::Astigmatism, C::Distortion},
     {C::SurfaceWavefront, C::ContourWavefront, C::TangWFAberr, C::SagittalWFAberr, C::GeometricalPSF,
      C::EncircledEnergy, C::GeometricalMTF, C::GeomTFMTF, C::WFvsFocus, C::WFvsField, C::WFvsWavelength,
      C::DetailFFTPSF, C::DiffractionMTF, C::Spherochromatism, C::ChromaticAberr}},
};

std::string HintOf(C choice)
{
    if (choice == C::Cover) return "Add design ttel and designer name";
    std::string name = ReportChoiceCaption(choice);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF. "Surface Wafefront" thus ends as "Add surface wafefront report".
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "Add " + name + " report";
}

}  // namespace

TFrmReportDlg::TFrmReportDlg(QWidget* parent)
    : TFixedDialog("FrmReportDlg", "Report Settings", ClientWidth, ClientHeight, {mrOk, mrCancel, true}, parent)
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
    for (const TGroup& g : Groups) {
        auto* box = new QGroupBox(g.Caption, this);
        box->setObjectName(g.Name);
        box->setGeometry(6, g.Top, ClientWidth - 12, g.Height);
        const auto column = [&](const std::vector<C>& choices, int x) {
            int y = 20;
            for (C c : choices) {
                auto* cb = new QCheckBox(ReportChoiceCaption(c), box);
                // The object name carries the enum number, so Cover is "Cb5"; reordering the enum
                // renames the boxes.
                cb->setObjectName(QString("Cb%1").arg(static_cast<int>(c)));
                cb->setGeometry(x, y, 140, 18);
                SetHint(cb, HintOf(c).c_str());
                boxes_[static_cast<size_t>(c)] = cb;
                y += RowStep;
            }
        };
        column(g.Left, 10);
        column(g.Right, 155);
    }
    checkAll_ = new QCheckBox("Check All", this);
    checkAll_->setObjectName("CbCheckAll");
    checkAll_->setGeometry(10, 428, 90, 20);
    // Works one way only: toggling it sets or clears all the boxes, but changing a single box does
    // not alter it.
    connect(checkAll_, &QCheckBox::toggled, this, [this](bool on) {
        for (QCheckBox* b : boxes_) b->setChecked(on);
    });
    AddButton(this, "BtOk", "&OK", {148, 425, 75, 25}, mrOk, "Press Ok button to store dialog settings ");
    AddButton(this, "BtCancel", "&Cancel", {228, 425, 75, 25}, mrCancel,
              "Press Cancel button to exit without data storage");
}

TReportChoices TFrmReportDlg::Choices() const
{
    TReportChoices choices;
    for (size_t k = 0; k < boxes_.size(); ++k) choices.Checked[k] = boxes_[k]->isChecked();
    return choices;
}

// On OK the stored choices are replaced as a whole; any other result leaves them as they were.
bool TFrmReportDlg::ExecuteReportDlg()
{
    TFrmReportDlg dlg(FindMainForm());
    if (Ui().RunModal(dlg) != mrOk) return false;
    ReportState().Choices = dlg.Choices();
    return true;
}
