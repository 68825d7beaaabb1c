/*
 * Sets up the plate designer for the Schmidt-Cassegrain, with depth index "a" and Dc1 as plate
 * diameter.
 */
#include "teldesign/ui/FrmSchmidtCassegr.h"

#include "app/forms/ui/FormRegistry.h"
#include "teldesign/SchmidtCassegrain.h"
#include "teldesign/TelDesignState.h"

TFrmSchmidtCassegr::TFrmSchmidtCassegr(QWidget* parent)
    : TFrmSchmidtPlate(SchmidtCassegrainKind(), parent, "a", [] { return TelDesigns.SchmidtCass.Dc1; })
{
}

void ShowSchmidtCassegr() { ShowDesignerForm(new TFrmSchmidtCassegr(FindMainForm())); }
