/*
 * Adds a column of lens controls to the designer window and keeps its glass diagram in step with
 * the glasses. The constructor builds the column once from the lens description. A glass choice,
 * Restore, the first show and the diagram button then meet in BtPVDgrClick, which draws the
 * picture and stores its scale in scale_. DiagramMouseMove uses that stored scale for its
 * read-out, so a drawing must come before it.
 */
#include "teldesign/ui/FrmLensDsg.h"

#include <QAbstractButton>
#include <QLabel>
#include <algorithm>

#include "analysis/frame/ui/DialogControls.h"
#include "app/dialogs/ui/ToolControls.h"
#include "app/editors/ui/PickGlassDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "core/GlassData.h"
#include "platform/RasterCanvas.h"
#include "teldesign/DoubletDsg.h"
#include "teldesign/TripletDsg.h"
#include "teldesign/ui/DesignerImage.h"

namespace {

constexpr int ColumnWidth = 230, Margin = 5, ButtonHeight = 25;

}  // namespace

// The description is kept by reference, so it must outlive the window.
TFrmLensDsg::TFrmLensDsg(const TLensDesignerDef& lenses, QWidget* parent)
    : TFrmDesigner(lenses.Kind(), parent), lenses_(lenses)
{
    MakeLensColumn();
    ControlsChanged();
}

void TFrmLensDsg::MakeLensColumn()
{
    QWidget* client = centralWidget();
    // This is still the width of the base designer window, because setFixedSize comes last; the
    // column starts 10 pixels to the right of it.
    const int left = width() + 10;
    auto* column = new QWidget(client);
    column->setObjectName("PnLenses");
    column->setMouseTracking(true);
    int y = Margin;
    for (size_t i = 0; i < lenses_.Buttons.size(); ++i) {
        const TGlassButtonDef& b = lenses_.Buttons[i];
        // The handler copies i, so each button still names its own lens after the loop has ended.
        AdoptControl(b.Button, AddCommandButton(column, b.Button, b.Caption, {0, y, 135, ButtonHeight}, "",
                                                [this, i] { GlassButtonClick(i); }));
        QLabel* name = AddLabel(column, b.Label, "", 142, y + 6);
        name->setFixedWidth(ColumnWidth - 142);
        AdoptLabel(b.Label, name);
        y += 30;
    }
    for (const auto& [name, caption] : lenses_.ValueLabels) {
        AddLabel(column, (std::string(name) + "Caption").c_str(), caption, 0, y + 2);
        AdoptLabel(name, ResultLabel(column, name, {40, y + 1, 70, 15}));
        y += 20;
    }
    AdoptControl("BtWL", AddCommandButton(column, "BtWL", "&Wavelengths", {0, y + 4, 100, ButtonHeight}, "", [] {}));
    QLabel* wavelength = AddLabel(column, "LbWL", "", 108, y + 10);
    wavelength->setFixedWidth(ColumnWidth - 108);
    AdoptLabel("LbWL", wavelength);
    y += 36;
    AddLabel(column, "LbPVDgr", "P-V Glass Diagram", 0, y + 6)->setVisible(lenses_.DiagramButton);
    AdoptControl("BtPVDgr", AddCommandButton(column, "BtPVDgr", "P-V", {110, y, 40, ButtonHeight}, "",
                                             [this] { BtPVDgrClick(); }));
    // Without the diagram button its row is not counted, and the diagram moves up into that space.
    if (lenses_.DiagramButton) y += 30;
    const int size = lenses_.Diagram.Size;
    diagram_ = new TDesignerImage(column, "ImagePVDgr", "P-V glass diagram");
    diagram_->Resize(size, size);
    diagram_->move(0, y);
    diagram_->OnMouseMove = [this](int x, int py) { DiagramMouseMove(x, py); };
    AdoptControl("ImagePVDgr", diagram_);
    QLabel* readout = AddLabel(column, "LbPV", "Glass:", 0, y + size + 4);
    readout->setFixedWidth(ColumnWidth);
    AdoptLabel("LbPV", readout);
    const int bottom = y + size + 22;
    column->setGeometry(left, 0, ColumnWidth, bottom);
    // The buttons stay below everything.
    auto* buttons = client->findChild<QWidget*>("PnButtons");
    // The panel can move down but not up: at 400 with bottom 430 it goes to 438, with bottom 380
    // it stays at 400.
    buttons->move(0, std::max(buttons->y(), bottom + 8));
    setFixedSize(left + ColumnWidth + Margin, buttons->geometry().bottom() + 1 + Margin);
}

void TFrmLensDsg::BtPVDgrClick()
{
    Run([&] {
        // DiagramMouseMove tests this flag before it uses scale_.
        Frame().Controls().Control("ImagePVDgr").Enabled = true;
        diagram_->Resize(lenses_.Diagram.Size, lenses_.Diagram.Size);
        {
            // The inner block ends the canvas before the widget is asked to repaint from the
            // image.
            RasterCanvas canvas(diagram_->Image());
            scale_ = DrawPVDiagram(canvas, lenses_.Diagram, lenses_.Glasses());
        }
        diagram_->update();
        ControlsChanged();
    });
}

void TFrmLensDsg::GlassButtonClick(size_t lens)
{
    TGLSDataObj picked;
    // When the picker returns false, the lens, labels and diagram stay as they were.
    if (!TFrmPickGlassDlg::PickGlassData(Frame().Design(), picked)) return;
    ChooseGlass(lenses_, lens, Frame().Controls(), Frame().Design(), picked);
    ControlsChanged();
    BtPVDgrClick();
}

void TFrmLensDsg::DiagramMouseMove(int x, int y)
{
    if (!Frame().Controls().Control("ImagePVDgr").Enabled) return;
    const QImage picture = diagram_->Picture();
    // QImage::pixel needs a position inside the image, and a drag can report one outside the
    // widget.
    if (!picture.rect().contains(x, y)) return;
    const TColor pixel = ArgbToColor(picture.pixel(x, y));
    Frame().Controls().Label("LbPV").Text = PVReadout(lenses_.Diagram, scale_, lenses_.Glasses(), x, y, pixel);
    LabelsChanged();
}

void TFrmLensDsg::BtRestoreClick()
{
    // The base restores first, so that the diagram is drawn from the restored glasses.
    TFrmDesigner::BtRestoreClick();
    BtPVDgrClick();
}

void TFrmLensDsg::showEvent(QShowEvent* event)
{
    // The diagram is drawn before the first solve.
    if (!diagramDrawn_) {
        // Show events come again, for example after the window was hidden; the flag keeps the
        // drawing to the first one.
        diagramDrawn_ = true;
        BtPVDgrClick();
    }
    TFrmDesigner::showEvent(event);
}

TFrmLensDsg* ShowLensDesigner(const TLensDesignerDef& lenses)
{
    auto* form = new TFrmLensDsg(lenses, FindMainForm());
    ShowDesignerForm(form);
    return form;
}

void ShowDoubletDsg() { ShowLensDesigner(DoubletLenses()); }

void ShowTripletDsg() { ShowLensDesigner(TripletLenses()); }
