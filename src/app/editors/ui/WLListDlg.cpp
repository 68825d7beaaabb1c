/*
 * Lets the user pick one entry from a fixed list of spectral lines and returns its wavelength as
 * text, found from the entry's own text. Any end of the dialog other than OK gives the caller's
 * default.
 */
#include "app/editors/ui/WLListDlg.h"

#include <QListWidget>

#include "app/editors/WavelengthsEditor.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"

namespace {
// Wider than designed (165) so that the line names and the caption show whole.
constexpr int ClientWidth = 210, ClientHeight = 219;
}  // namespace

TFrmWLListDlg::TFrmWLListDlg(QWidget* parent)
    : TFixedDialog("FrmWLListDlg", "WL Selection", ClientWidth, ClientHeight, {mrOk, mrCancel, true}, parent),
      listBoxWL_(new QListWidget(this))
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
    listBoxWL_->setObjectName("ListBoxWL");
    listBoxWL_->setGeometry(6, 6, ClientWidth - 12, ClientHeight - 45);
    for (const char* entry : SpectralLineEntries) listBoxWL_->addItem(FromCp1252(entry));
    // A row is current from the start, so OK without a choice returns the first entry.
    listBoxWL_->setCurrentRow(0);
    SetHint(listBoxWL_, "Standard wavelengths");
    connect(listBoxWL_, &QListWidget::itemDoubleClicked, this, [this] { done(mrOk); });
    // The pair is centred: OK spans 28 to 101 and Cancel 109 to 182, which leaves 28 pixels on
    // either side.
    AddButton(this, "BtOk", "&OK", {ClientWidth / 2 - 77, ClientHeight - 32, 73, 25}, mrOk, "");
    AddButton(this, "BtCancel", "&Cancel", {ClientWidth / 2 + 4, ClientHeight - 32, 73, 25}, mrCancel, "");
}

std::string TFrmWLListDlg::Value() const
{
    const QListWidgetItem* item = listBoxWL_->currentItem();
    // The text goes back to Cp1252, the encoding of the entries, before the lookup. No current
    // item gives an empty string.
    return item ? SpectralLineValue(ToCp1252(item->text())) : std::string();
}

void TFrmWLListDlg::ExecuteWLListDlg(const std::string& defaultValue, std::string& value)
{
    TFrmWLListDlg dlg(FindMainForm());
    value = Ui().RunModal(dlg) == mrOk ? dlg.Value() : defaultValue;
}
