/*
 * Lays out a picture or lines of text on a QPrinter and shows the same output in a preview dialog.
 * A TPrintPreview sets its printer's orientation when constructed; ExecModal then opens the
 * dialog, which asks for the pages through Paint. Paint chooses the picture or the text routine by
 * text_.
 */
#include "platform/PrintPages.h"

#include <QPainter>
#include <QPrintPreviewDialog>

#include "base/Exceptions.h"
#include "platform/Cp1252.h"
#include "platform/DialogOwner.h"

namespace {

// The caller's painter ends the print job when it goes out of scope.
void Begin(QPainter& painter, QPrinter& printer)
{
    if (!painter.begin(&printer)) throw EInOutError("The printer cannot be opened");
}

}  // namespace

void SetupPicturePrinter(QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); }

void SetupTextPrinter(QPrinter& printer) { printer.setPageOrientation(QPageLayout::Portrait); }

void PaintPicturePage(QPrinter& printer, const QImage& picture)
{
    QPainter painter;
    Begin(painter, printer);
    const QRect page = painter.viewport();
    QSize size = picture.size();
    // A 400 x 300 picture on a 1000 x 700 page becomes 933 x 700 and moves 33 to the right, so it
    // is centred across and sits at the top.
    size.scale(page.size(), Qt::KeepAspectRatio);
    const QPoint topLeft(page.left() + (page.width() - size.width()) / 2, page.top());
    painter.drawImage(QRect(topLeft, size), picture);
}

void PaintTextPages(QPrinter& printer, const std::vector<std::string>& lines)
{
    QPainter painter;
    Begin(painter, printer);
    painter.setFont(QFont("DejaVu Sans Mono", 9));
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int pageHeight = painter.viewport().height();
    int y = lineHeight;
    for (const std::string& line : lines) {
        // Tested only when a line is waiting, so no blank page follows the last one.
        if (y > pageHeight) {
            printer.newPage();
            y = lineHeight;
        }
        painter.drawText(0, y, FromCp1252(line));
        y += lineHeight;
    }
}

TPrintPreview::TPrintPreview(QImage picture, QWidget* parent)
    : picture_(std::move(picture)), text_(false), parent_(parent), printer_(std::make_unique<QPrinter>())
{
    SetupPicturePrinter(*printer_);
}

TPrintPreview::TPrintPreview(std::vector<std::string> lines, QWidget* parent)
    : lines_(std::move(lines)), text_(true), parent_(parent), printer_(std::make_unique<QPrinter>())
{
    SetupTextPrinter(*printer_);
}

TPrintPreview::~TPrintPreview() = default;

void TPrintPreview::Paint(QPrinter& printer) const
{
    if (text_)
        PaintTextPages(printer, lines_);
    else
        PaintPicturePage(printer, picture_);
}

int TPrintPreview::ExecModal()
{
    QPrintPreviewDialog dlg(printer_.get(), parent_);
    dlg.setWindowTitle("Print Preview");
    OwnModalDialog(dlg, parent_ ? parent_ : DialogOwner());
    dlg.resize(text_ ? 760 : 1000, text_ ? 960 : 760);
    // Each request draws everything anew from the kept picture or lines, on the printer the dialog
    // passes.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [this](QPrinter* p) { Paint(*p); });
    return dlg.exec() == QDialog::Accepted ? mrOk : mrCancel;
}
