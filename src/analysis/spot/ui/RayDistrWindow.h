#pragma once
// The ray pattern window: the points of the pupil pattern over the current
// design's entrance pupil, shown modally, with its tool bar (the pupil and
// obstruction circles) and its status bar (field direction and pattern).
#include "analysis/frame/ui/FrmAnalysis.h"

class QCheckBox;
class QLabel;
class TRayDistr;

class TFrmRayDistr : public TFrmAnalysis {
    Q_OBJECT
public:
    explicit TFrmRayDistr(QWidget* parent = nullptr);

    TRayDistr& Pattern();
    QCheckBox* CbPupil() const { return cbPupil_; }
    QCheckBox* CbObstr() const { return cbObstr_; }
    QLabel* StatusPanel(int index) const { return index == 0 ? field_ : pattern_; }

protected:
    void PictureDrawn() override;

private:
    QCheckBox* cbPupil_;
    QCheckBox* cbObstr_;
    QLabel* field_;
    QLabel* pattern_;
};

// Shows the window modally; it goes when it is closed.
void ShowRayDistr();
