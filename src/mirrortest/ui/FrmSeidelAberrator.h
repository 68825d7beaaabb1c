#pragma once
// The Seidel aberrator (component name "FrmSeidelAberrator"): the
// geometric spot of the four primary aberrations with a shift and a scale,
// each value in an edit box and on a slider, drawn anew at every change,
// and the animation of one aberration from -1000 to 1000.
#include <memory>

#include "mirrortest/SeidelAberrator.h"
#include "mirrortest/ui/AberratorWindow.h"

class QCheckBox;
class QLineEdit;
class QScrollBar;
class TRandomSource;

class TFrmSeidelAberrator : public TAberratorWindow {
    Q_OBJECT
public:
    // Random draws the pupil points (the program's own source when none is given).
    explicit TFrmSeidelAberrator(QWidget* parent = nullptr, TRandomSource* random = nullptr);
    ~TFrmSeidelAberrator() override;

    // By value: 0 SA, 1 C, 2 A, 3 D, 4 Sx, 5 Sy, 6 scale.
    QLineEdit* Edit(int value) const { return edits_[value]; }
    QScrollBar* Slider(int value) const { return sliders_[value]; }
    QCheckBox* ShowAxes() const { return cbShowAxes_; }
    // The points of the last drawing.
    int Points() const { return points_; }

    void ValuesToEdits();
    void EditsToValues();
    void ValuesToSliders();
    void SliderChange(int value);
    void DrawSpot();
    void ApplyClick();
    void RestoreClick();
    void AnimateClick();

    // TAberratorAnimator
    double SetParameter(double value) override;
    void DrawFrame() override { DrawSpot(); }

protected:
    void UpdateClick() override;
    void DuplicateClick() override;
    void BlackBackgroundChanged() override;
    std::string KeyText() const override;
    bool WindowKey(int key) override;
    QList<QWidget*> LockedPanels() const override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<TRandomSource> ownRandom_;
    TRandomSource* random_ = nullptr;
    QLineEdit* edits_[7]{};
    QScrollBar* sliders_[7]{};
    QCheckBox* cbShowAxes_ = nullptr;
    QWidget* pnSliders_ = nullptr;
    QWidget* pnButtons_ = nullptr;
    QWidget* pnAnimation_ = nullptr;
    double* animated_ = nullptr;  // the value the animation steps
    int points_ = 0;
    bool opened_ = false;
};

// A new window, numbered and in the Window menu.
void ShowSeidelAberrator();
