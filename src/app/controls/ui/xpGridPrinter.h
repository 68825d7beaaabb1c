#pragma once
// Printing a grid view: A4 portrait on the whole sheet, through the print
// dialog or the print preview, both run as modal dialogs of the UiServices
// seam (so tests answer them and may point the printer at a PDF file).
#include <QPrinter>
#include <functional>
#include <string>

#include "app/controls/xpGridPrint.h"
#include "base/UiServices.h"

class QWidget;

// A4, portrait, the page layout covering the whole sheet.
void SetupGridPrinter(QPrinter& printer);

// Draws every page of the view on the printer; raises EInOutError when the
// printer cannot be opened.
void PrintGridPages(QPrinter& printer, const TGridView& view, const TGridPrintSettings& settings,
                    const std::string& pageNumberLine);

// The print dialog ("GridPrintDialog") and the preview ("GridPrintPreview")
// of one printer.
class TGridPrinterDialog : public TModalDialog {
public:
    TGridPrinterDialog(bool preview, QPrinter& printer, QWidget* parent);
    ~TGridPrinterDialog() override;
    std::string DialogName() const override;
    int ExecModal() override;
    QPrinter& Printer() { return printer_; }
    // The preview draws the pages through this.
    std::function<void(QPrinter&)> OnPaint;

private:
    bool preview_;
    QPrinter& printer_;
    QWidget* parent_;
};
