/*
 * Fills in the header and footer texts of an editor's grid, then prints it or opens its print
 * menu.
 */
#include "app/editors/ui/EditorPrint.h"

#include <QDateTime>
#include <QLocale>

#include "app/ProductInfo.h"
#include "app/controls/ui/xpGrid.h"
#include "base/UiServices.h"
#include "platform/Cp1252.h"

namespace {

void SetPrintTexts(TxpGrid& grid, const std::string& fileName)
{
    // The time is the one Ui().Now() gives, cut to whole seconds and then shown as local time.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Ui().Now().time_since_epoch()).count();
    const QDateTime now = QDateTime::fromSecsSinceEpoch(seconds);
    TGridPrintSettings& p = grid.Print;
    p.HeaderRight = ToCp1252(QLocale().toString(now, QLocale::ShortFormat));
    p.FooterLeft = ProductFullTitle;
    p.FooterRight = "[" + fileName + "]";
    p.PageNumbers = false;
}

}  // namespace

void EditorPrintButton(TxpGrid& grid, QWidget* button, bool rightButton, const std::string& fileName)
{
    if (grid.RecordCount() == 0) return;
    // Done before either branch, so the texts hold the time of this click.
    SetPrintTexts(grid, fileName);
    if (rightButton)
        grid.PopupPrintMenu(button->mapToGlobal(button->rect().center()));
    else
        grid.PrintGrid(false);
}
