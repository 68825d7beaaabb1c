#pragma once
// Where the surfaces of an appended design go: the surface before which
// they are inserted, and whether the object surface is left out.
#include "app/forms/ui/FixedDialog.h"

class QCheckBox;
class QComboBox;

class TFrmAppendDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TFrmAppendDlg(int surfaceCount, QWidget* parent = nullptr);
    QComboBox* ComboSurface() const { return comboSurface_; }
    QCheckBox* CbClearObj() const { return cbClearObj_; }

private:
    QComboBox* comboSurface_;
    QCheckBox* cbClearObj_;
};

// The surfaces 1 to SurfaceCount - 1 are offered; true on OK with the chosen
// surface number and the "Ignore Object" box.
bool ExecuteAppendDlg(int surfaceCount, int& insertAt, bool& ignoreObject);
