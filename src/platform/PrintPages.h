#pragma once
// Pictures and texts on paper. A picture goes on one landscape page, as
// large as the page allows without changing its shape; a text goes on
// portrait pages in the fixed font. The print dialog and the print preview
// draw through the same routines.
#include <QImage>
#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "base/UiServices.h"

class QWidget;

void SetupPicturePrinter(QPrinter& printer);
void SetupTextPrinter(QPrinter& printer);

// Raise EInOutError when the printer cannot be opened.
void PaintPicturePage(QPrinter& printer, const QImage& picture);
void PaintTextPages(QPrinter& printer, const std::vector<std::string>& lines);

// The modal "Print Preview" of a picture or a text, run through the
// UiServices seam; its print button prints. Result 1 when it printed.
class TPrintPreview : public TModalDialog {
public:
    TPrintPreview(QImage picture, QWidget* parent);
    TPrintPreview(std::vector<std::string> lines, QWidget* parent);
    ~TPrintPreview() override;

    std::string DialogName() const override { return "PrintPreview"; }
    int ExecModal() override;

    // The printer the preview shows and prints on, set up for its page.
    QPrinter& Printer() { return *printer_; }
    // Draws the pages on Printer (what the preview shows).
    void Paint(QPrinter& printer) const;

private:
    QImage picture_;
    std::vector<std::string> lines_;
    bool text_;
    QWidget* parent_;
    std::unique_ptr<QPrinter> printer_;
};
