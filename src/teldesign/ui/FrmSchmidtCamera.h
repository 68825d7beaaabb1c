#pragma once
// The Schmidt camera designer's window.
#include "teldesign/ui/FrmSchmidtPlate.h"

class TFrmSchmidtCamera : public TFrmSchmidtPlate {
    Q_OBJECT
public:
    explicit TFrmSchmidtCamera(QWidget* parent);
};

// ShowSchmidtCamera: a new Schmidt camera designer.
void ShowSchmidtCamera();
