#pragma once
// The light spectrum tool (component name "FrmSpectrumDlg"): the picture of
// catalogs/LightStrip.h with its range, kind, photo plate order and
// interval controls, the colour under the mouse, and Save, Print and Exit.
#include <QImage>

#include "app/forms/ui/FixedDialog.h"
#include "app/forms/ui/PictureControl.h"
#include "catalogs/LightStrip.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class TFrmSpectrumDlg : public TFixedDialog, public TPictureControl {
    Q_OBJECT
public:
    explicit TFrmSpectrumDlg(QWidget* parent = nullptr);

    TSpectrumSettings& Settings() { return settings_; }
    QSpinBox* LowEdit() const { return low_; }
    QSpinBox* HighEdit() const { return high_; }
    QSpinBox* IntervalEdit() const { return interval_; }
    QCheckBox* PhotoPlate() const { return photoPlate_; }
    QCheckBox* IntervalCheck() const { return showInterval_; }
    QRadioButton* KindButton(TSpectrumKind kind) const { return kinds_[static_cast<int>(kind)]; }
    QLabel* ColorLabel() const { return lbColor_; }

    QImage Picture() const override { return picture_; }
    void SetPicture(const QImage& picture) override;

    // The controls into the settings, then the picture drawn again.
    void DrawSpectrum();
    void LowChange();
    void HighChange();
    // The colour under the picture point.
    void PictureMouseMove(QPoint at);

    // Tools > Spectrum: the modal window; true on OK.
    static bool ExecuteSpectrumDlg();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSettings();

    TSpectrumSettings settings_;
    QImage picture_;
    QSpinBox *low_, *high_, *interval_;
    QRadioButton* kinds_[3]{};
    QCheckBox *photoPlate_, *showInterval_;
    QLabel *lbNm_, *image_, *lbColor_;
    bool syncing_ = false;
};
