#pragma once
// The window of a Schmidt designer: the frame's window with the plate's
// formula in its design data, the coefficients in full exponent form, and
// "&Diagram", the plate's profile in the graph viewer.
#include "teldesign/ui/FrmDesigner.h"

class TPlotImage;

class TFrmSchmidtPlate : public TFrmDesigner {
    Q_OBJECT
public:
    TPlotImage* AsphEquation() const { return asphEqt_; }

protected:
    // The formula's depth with the subscript depthIndex where it has one;
    // plateDiameter gives the working value of the plate's clear diameter.
    TFrmSchmidtPlate(const TDesignerKind& kind, QWidget* parent, const char* depthIndex, float (*plateDiameter)());

    void BtDiagramClick() override;

private:
    TPlotImage* asphEqt_ = nullptr;
    float (*plateDiameter_)();
};
