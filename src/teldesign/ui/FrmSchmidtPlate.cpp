/*
 * Adapts the designer window to a Schmidt plate. The constructor widens the coefficient labels and
 * places the drawn formula below them; the diagram command plots the profile from the coefficients
 * and the diameter that plateDiameter_ returns at that moment.
 */
#include "teldesign/ui/FrmSchmidtPlate.h"

#include <QLabel>

#include "analysis/frame/ui/PlotImage.h"
#include "platform/RasterCanvas.h"
#include "teldesign/SchmidtCorrector.h"
#include "teldesign/ui/FrmGraphViewer.h"

TFrmSchmidtPlate::TFrmSchmidtPlate(const TDesignerKind& kind, QWidget* parent, const char* depthIndex,
                                   float (*plateDiameter)())
    : TFrmDesigner(kind, parent), plateDiameter_(plateDiameter)
{
    // The coefficients in full exponent form, wider than the value column.
    for (const char* name : {"LbA1Val", "LbA2Val", "LbA3Val"}) {
        QLabel* label = Label(name);
        const QRect g = label->geometry();
        const int width = label->fontMetrics().horizontalAdvance(QString(23, '0')) + 4;
        // Keeps the right edge in place. QRect::right() is left + width - 1, so a label at 100, 70
        // wide, has right() 169, and widened to 150 it starts at 20.
        label->setGeometry(g.right() + 1 - width, g.top(), width, g.height());
    }
    // Over the two empty rows below "A3".
    const QRect a3 = Label("LbA3Val")->geometry();
    asphEqt_ = new TPlotImage(Label("LbA3Val")->parentWidget());
    asphEqt_->setObjectName("ImageAsphEqt");
    asphEqt_->Resize(130, 40);
    asphEqt_->move(a3.right() + 1 - 130 - 40, a3.bottom() + 4);
    RasterCanvas canvas(asphEqt_->Image());
    DrawPlateEquation(canvas, depthIndex);
}

void TFrmSchmidtPlate::BtDiagramClick()
{
    Run([this] { ShowGraphViewer(PlateProfileCaption, PlateProfileData(PlateCoefficients(), plateDiameter_())); });
}
