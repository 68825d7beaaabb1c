#pragma once
// The 3D optical layout window: the frame's window with the tool panel of
// the layout's buttons above the picture (shown while Key Control is off),
// its fold button and the rotation animation on the picture.
#include <memory>

#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/layout/Opt3DLayoutWindow.h"

class QToolButton;
class TLayoutFrameSink;

class TFrmOpt3DLayout : public TFrmAnalysis {
    Q_OBJECT
public:
    explicit TFrmOpt3DLayout(QWidget* parent = nullptr);
    ~TFrmOpt3DLayout() override;

    TOpt3DLayoutWindow& Layout();
    QWidget* PnToolbar() const { return pnToolbar_; }
    QToolButton* Button(TLayout3DButton button) const;
    // The fold button: folds the tool panel to its own height, and back.
    void BtFoldClick();
    bool Folded() const { return folded_; }

    void MenuChanged() override;
    void ShowDuplicate() override;

private:
    QWidget* pnToolbar_;
    QToolButton* btFold_;
    std::vector<QToolButton*> buttons_;
    std::unique_ptr<TLayoutFrameSink> sink_;
    bool folded_ = false;
    bool panelShown_ = true;
};

// A new window on the global design and the array-based system.
void ShowOpt3DLayout();
