/*
 * Prints a grid view by laying it out once in fixed page units and scaling each page onto the
 * printer's sheet. The dialog class only runs the print dialog or the preview and reports the
 * answer; it lays out and draws no page itself. In preview mode the pages come from whatever
 * OnPaint is set to.
 */
#include "app/controls/ui/xpGridPrinter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include "base/Exceptions.h"
#include "platform/PainterCanvas.h"

namespace {

// Page units per 96 dpi pixel on paper (768 dpi).
constexpr int PrintFineness = 8;

}  // namespace

void SetupGridPrinter(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
}

void PrintGridPages(QPrinter& printer, const TGridView& view, const TGridPrintSettings& settings,
                    const std::string& pageNumberLine)
{
    QPainter painter;
    if (!painter.begin(&printer)) throw EInOutError("The printer cannot be opened");
    // The layout takes a canvas to measure with, so the painter must be open before the pages can
    // be counted.
    PainterCanvas measure(painter, A4Width, A4Height);
    const TGridPrintLayout layout(view, settings, pageNumberLine, measure, PrintFineness);
    const QRect sheet = printer.pageLayout().fullRectPixels(printer.resolution());
    // Each axis has its own factor, so a layout page fills the sheet at any resolution: 5000
    // pixels for 4000 units would give 1.25.
    const double sx = static_cast<double>(sheet.width()) / layout.PageWidth();
    const double sy = static_cast<double>(sheet.height()) / layout.PageHeight();
    for (int page = 0; page < layout.PageCount(); ++page) {
        // Opening the painter already started the first page; a new page here as well would put a
        // blank sheet in front.
        if (page > 0) printer.newPage();
        // Saved and restored around each page, otherwise the scale of one page would multiply into
        // the next.
        painter.save();
        painter.scale(sx, sy);
        PainterCanvas canvas(painter, layout.PageWidth(), layout.PageHeight());
        layout.DrawPage(canvas, page);
        painter.restore();
    }
}

TGridPrinterDialog::TGridPrinterDialog(bool preview, QPrinter& printer, QWidget* parent)
    : preview_(preview), printer_(printer), parent_(parent)
{
}

TGridPrinterDialog::~TGridPrinterDialog() = default;

std::string TGridPrinterDialog::DialogName() const { return preview_ ? "GridPrintPreview" : "GridPrintDialog"; }

int TGridPrinterDialog::ExecModal()
{
    if (preview_) {
        QPrintPreviewDialog dlg(&printer_, parent_);
        dlg.setWindowFlag(Qt::WindowStaysOnTopHint);
        dlg.resize(900, 1000);
        // The preview can ask for its pages more than once, so OnPaint must be able to draw them
        // all again each time.
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [this](QPrinter* p) {
            if (OnPaint) OnPaint(*p);
        });
        return dlg.exec() == QDialog::Accepted ? mrOk : mrCancel;
    }
    QPrintDialog dlg(&printer_, parent_);
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint);
    return dlg.exec() == QDialog::Accepted ? mrOk : mrCancel;
}
