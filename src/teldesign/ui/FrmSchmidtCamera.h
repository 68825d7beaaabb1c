#pragma once
// The Schmidt camera designer's window: the frame's window with the plate
// formula in its design data and "&Diagram", the plate profile in the
// graph viewer.
#include "teldesign/ui/FrmDesigner.h"

class TPlotImage;

class TFrmSchmidtCamera : public TFrmDesigner {
    Q_OBJECT
public:
    explicit TFrmSchmidtCamera(QWidget* parent);

    TPlotImage* AsphEquation() const { return asphEqt_; }

protected:
    void BtDiagramClick() override;

private:
    TPlotImage* asphEqt_ = nullptr;
};

// ShowSchmidtCamera: a new Schmidt camera designer.
void ShowSchmidtCamera();
