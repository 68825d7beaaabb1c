#pragma once
// The Schmidt-Cassegrain designer's window; its caption follows the coma
// strategy.
#include "teldesign/ui/FrmSchmidtPlate.h"

class TFrmSchmidtCassegr : public TFrmSchmidtPlate {
    Q_OBJECT
public:
    explicit TFrmSchmidtCassegr(QWidget* parent);
};

// ShowSchmidtCassegr: a new Schmidt-Cassegrain designer.
void ShowSchmidtCassegr();
