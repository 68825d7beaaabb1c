/*
 * Renders the data sheet of one lens into a pixel image and shows it in a scrollable window.
 * ShowLensSheet creates and shows the window, then calls DrawSheet, which sizes the image and
 * draws the sheet and the lens icon into it. The result is a still picture: later changes of the
 * controls appear only after another DrawSheet.
 */
#include "catalogs/ui/FrmLensSheet.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>

#include "analysis/frame/ui/PlotImage.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/UiServices.h"
#include "catalogs/LensCalc.h"
#include "catalogs/LensSheet.h"
#include "core/Settings.h"
#include "platform/PictureFiles.h"
#include "platform/RasterCanvas.h"

namespace {

// Takes the time from the UI services, not straight from the system clock. The text has 10
// characters for a four-digit year and fits the buffer of 16.
std::string DateText()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(Ui().Now());
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%Y", &local);
    return text;
}

}  // namespace

TFrmLensSheet::TFrmLensSheet(QWidget* parent) : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(UniqueFormName("FrmLensSheet"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(NumberedCaption(this, " Lens Data Sheet"));
    auto* box = new QScrollArea(this);
    box->setObjectName("ScrollBox");
    setCentralWidget(box);
    image_ = new TPlotImage(box);
    image_->setObjectName("SheetImage");
    box->setWidget(image_);
    image_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(image_, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        if (TMainServices* main = MainServices()) main->PopupGraphMenu(this, image_->mapToGlobal(at));
    });
    resize(1000, 700);
}

void TFrmLensSheet::DrawSheet(const TLensControls& c)
{
    const int w = LensSheetWidth(c.Portrait), h = LensSheetHeight(c.Portrait);
    // The image gets its size before the canvas is made on it, and the widget is fixed to the same
    // size so that the scroll area can scroll over the whole sheet.
    image_->Resize(w, h);
    image_->setFixedSize(w, h);
    RasterCanvas canvas(image_->Image());
    // Stays empty when the controls ask for no logo, and is passed on all the same.
    TPixelImage logo;
    if (c.Logo) LoadPictureFile(Cfg.LayoutPath + "logo.gif", logo);
    DrawLensSheet(canvas, c, DateText(), logo);
    const TPoint at = LensSheetPicturePlace(canvas, c.Portrait);
    DrawLensShapeIcon(at.X, at.Y, canvas, c.LensType, Cfg.LayoutPath);
    image_->update();
}

QImage TFrmLensSheet::Picture() const { return image_->Picture(); }

void TFrmLensSheet::closeEvent(QCloseEvent* event)
{
    if (!CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    event->accept();
}

void TFrmLensSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

TFrmLensSheet* ShowLensSheet(const TLensControls& controls)
{
    auto* form = new TFrmLensSheet(FindMainForm());
    form->showMaximized();
    if (TMainServices* main = MainServices()) main->AddWindowMenuItem(form, form->windowTitle());
    form->DrawSheet(controls);
    return form;
}
