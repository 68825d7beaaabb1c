/*
 * Lays out the Ronchi settings on the simulated test dialog and adds the grating frequency, the
 * ronchigram type and the grid orientation to the values the base class moves. The constructor has
 * to create every control the base class reads or writes, since those pointers are inherited and
 * set here.
 */
#include "mirrortest/ui/FrmRonchiDlg.h"

#include <QComboBox>
#include <QSpinBox>

#include "analysis/frame/ui/DialogControls.h"
#include "app/controls/ui/NumEdit.h"
#include "app/forms/ui/FormRegistry.h"
#include "mirrortest/Ronchi.h"

TFrmRonchiDlg::TFrmRonchiDlg(QWidget* parent)
    : TFrmSimulatedTestDlg("FrmRonchiDlg", TRonchiDlg::Caption, 505, 280, logic_, parent)
{
    // Each row carries the address of an inherited pointer, which AddEdits fills with the new
    // edit.
    AddEdits({
        {"EdD1", "Mirror Diameter", "0.00;-0.00", utMetric, &edD1_, {false, 0}},
        {"EdF1", "Mirror Focal Length", "0.00;-0.00", utMetric, &edF1_, {false, 1}},
        {"EdE1", "Mirror Eccentricity", "0.000;-0.000", utConic, &edE1_, {false, 2}},
        {"EdSrcZ", "Source Dist.", "0.00;-0.00", utMetric, &edSrcZ_, {false, 3}},
        {"EddF", "Grid Defocus", "0.000;-0.000", utMetric, &eddF_, {true, 0}},
        {"EddFmax", "Max. Defocus -/+", "0.000;-0.000", utMetric, &eddFmax_, {true, 1}},
    });
    eddL_ = AddSpin("EddL", "Grid Freq. l/mm", {true, 2}, MinGratingFrequency, MaxGratingFrequency,
                    "Enter grating frequency");
    comboRM_ = AddList("ComboRM", "Ronchigram", {true, 3}, {"Single", "Through"}, "Select ronchigram type");
    // The obstruction takes left rows 4 and 5, its number and the unit buttons below, which is why
    // the palette goes to row 6.
    AddObstruction(4);
    comboRG_ = AddList("ComboRG", "Grid Orientation", {true, 4}, {"Horizontal", "Vertical"}, "Select grating orientation");
    AddSourceType({true, 5});
    AddSourcePalette({false, 6});
    // Stays last: it works on the labels created so far and needs edSrcZ_.
    BoldLabels();
}

void TFrmRonchiDlg::LogicToControls()
{
    TFrmSimulatedTestDlg::LogicToControls();
    eddL_->setValue(logic_.EddL);
    // The index is the stored value: 0 is Single and 1 Through, and below 0 is Horizontal and 1
    // Vertical. Reordering the items changes what a stored setting means.
    comboRM_->setCurrentIndex(logic_.ComboRM);
    comboRG_->setCurrentIndex(logic_.ComboRG);
}

void TFrmRonchiDlg::ControlsToLogic()
{
    TFrmSimulatedTestDlg::ControlsToLogic();
    logic_.EddL = eddL_->value();
    logic_.ComboRM = comboRM_->currentIndex();
    logic_.ComboRG = comboRG_->currentIndex();
}

bool ExecuteRonchiDlg()
{
    TFrmRonchiDlg dialog(FindMainForm());
    return dialog.Execute(nullptr);
}
