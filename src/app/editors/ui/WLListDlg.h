#pragma once
// The list of standard spectral lines (nanometres) that the glass manager
// picks a wavelength from.
#include <string>

#include "app/forms/ui/FixedDialog.h"

class QListWidget;

class TFrmWLListDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmWLListDlg(QWidget* parent = nullptr);

    QListWidget* ListBoxWL() const { return listBoxWL_; }
    // The selected entry's wavelength in nanometres as text ("486.13").
    std::string Value() const;

    // On OK (or a double-click on an entry) Value is the chosen line's
    // wavelength in nanometres as text, otherwise Default.
    static void ExecuteWLListDlg(const std::string& defaultValue, std::string& value);

private:
    QListWidget* listBoxWL_;
};
