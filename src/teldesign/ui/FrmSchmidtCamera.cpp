/*
 * Sets up the plate designer for the Schmidt camera, without a depth index and with D as plate
 * diameter.
 */
#include "teldesign/ui/FrmSchmidtCamera.h"

#include "app/forms/ui/FormRegistry.h"
#include "teldesign/SchmidtCamera.h"
#include "teldesign/TelDesignState.h"

TFrmSchmidtCamera::TFrmSchmidtCamera(QWidget* parent)
    : TFrmSchmidtPlate(SchmidtCameraKind(), parent, "", [] { return TelDesigns.SchmidtCam.D; })
{
}

void ShowSchmidtCamera() { ShowDesignerForm(new TFrmSchmidtCamera(FindMainForm())); }
