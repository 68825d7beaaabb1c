#pragma once
// The wave aberrator (component name "FrmWaveAberrator"): the star image
// of a pupil with the aberrations of its sliders, recomputed by a 1 ms
// timer so that slider moves and the drifting turbulence show at once, the
// intensity under the pointer in the status bar, and the animation of one
// aberration through its range.
#include <QImage>
#include <memory>

#include "base/PixelImage.h"
#include "mirrortest/WaveAberrator.h"
#include "mirrortest/ui/AberratorWindow.h"

class QCheckBox;
class QComboBox;
class QScrollBar;
class QTimer;
class TRandomSource;

class TFrmWaveAberrator : public TAberratorWindow {
    Q_OBJECT
public:
    // A new window makes the shared phase screen anew from Random (the
    // program's own source when none is given).
    explicit TFrmWaveAberrator(QWidget* parent = nullptr, TRandomSource* random = nullptr);
    ~TFrmWaveAberrator() override;

    QScrollBar* Slider(const char* name) const;
    QCheckBox* Turbulence() const { return cbTurbulence_; }
    QCheckBox* InverseImage() const { return cbInverse_; }
    QCheckBox* AnimationCheck() const { return cbAnimation_; }
    QComboBox* Palette() const { return comboPalette_; }
    QTimer* Timer() const { return timer_; }
    QWidget* SliderPanel() const { return pnSliders_; }
    QWidget* AnimationPanel() const { return pnAnimation_; }
    const TPixelImage& PictureImage() const { return picture_; }
    const TWaveGrid& Grid() const { return *grid_; }

    // The sliders' positions.
    TWaveControls Controls() const;
    // Make PPS and Run FFT, then the picture shown.
    void Recompute();
    void TimerTick();
    void RestoreClick();
    void AnimateClick();
    // The pointer at picture pixel (x, y): the intensity read-out.
    void PictureMouseMove(int x, int y);

    // TAberratorAnimator
    double SetParameter(double value) override;
    void DrawFrame() override { Recompute(); }

protected:
    void UpdateClick() override { Recompute(); }
    void DuplicateClick() override;
    std::string KeyText() const override;
    bool WindowKey(int key) override;
    QList<QWidget*> LockedPanels() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSliders();
    void BuildOptions();
    void RefreshHints();

    std::unique_ptr<TRandomSource> ownRandom_;
    std::unique_ptr<TWaveGrid> grid_;
    TPixelImage picture_;
    QWidget* pnSliders_ = nullptr;
    QWidget* pnButtons_ = nullptr;
    QWidget* animBox_ = nullptr;
    QWidget* pnAnimation_ = nullptr;
    QCheckBox* cbTurbulence_ = nullptr;
    QCheckBox* cbInverse_ = nullptr;
    QCheckBox* cbAnimation_ = nullptr;
    QComboBox* comboPalette_ = nullptr;
    QTimer* timer_ = nullptr;
    QScrollBar* animated_ = nullptr;  // the slider the animation moves
};

// A new window, numbered and in the Window menu.
void ShowWaveAberrator();
