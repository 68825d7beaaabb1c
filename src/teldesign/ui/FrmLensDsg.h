#pragma once
// The window of the refractor designers (the achromatic doublet and the
// triplet): the designer window with a column of its own beside the
// thumbnails: a glass button per lens with the glass's name, the value
// labels of the description, the wavelength label and the disabled
// "&Wavelengths" button, and the partial-dispersion diagram with its
// read-out. A glass button runs the glass picker; the diagram is drawn when
// the window is first shown, after every glass choice, after Restore and
// by "P-V".
#include "teldesign/LensDesigners.h"
#include "teldesign/PVDiagram.h"
#include "teldesign/ui/FrmDesigner.h"

class TFrmLensDsg : public TFrmDesigner {
    Q_OBJECT
public:
    TFrmLensDsg(const TLensDesignerDef& lenses, QWidget* parent);

    TDesignerImage* Diagram() const { return diagram_; }
    // The scales of the diagram's last drawing, which its read-out uses.
    const TPVScale& DiagramScale() const { return scale_; }

    // "P-V": the diagram of the glasses as they stand, and its read-out on.
    void BtPVDgrClick();
    // A glass button: the glass picker on the window's design; on OK the
    // lens takes the glass and the diagram is drawn again (no solve).
    void GlassButtonClick(size_t lens);
    void DiagramMouseMove(int x, int y);

protected:
    void BtRestoreClick() override;
    void showEvent(QShowEvent* event) override;

private:
    void MakeLensColumn();

    const TLensDesignerDef& lenses_;
    TDesignerImage* diagram_ = nullptr;
    TPVScale scale_;
    bool diagramDrawn_ = false;
};

// Show<designer> of a refractor designer.
TFrmLensDsg* ShowLensDesigner(const TLensDesignerDef& lenses);

// ShowDoubletDsg and ShowTripletDsg: the achromatic doublet and the triplet designers.
void ShowDoubletDsg();
void ShowTripletDsg();
