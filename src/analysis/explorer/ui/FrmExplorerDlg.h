#pragma once
// The Optical Explorer's window: a small tool window on top of the others,
// made hidden once at program start and shown and hidden by the Explorer
// items of the analysis windows. Its bars run the Explorer only when the
// user moves them; positions set from the program run nothing.
#include <QWidget>
#include <array>

#include "analysis/explorer/ExplorerDlg.h"

class QLabel;
class QScrollBar;
class QSpinBox;

class TFrmExplorerDlg : public QWidget, private TExplorerHost {
    Q_OBJECT
public:
    explicit TFrmExplorerDlg(QWidget* parent);

    TExplorerDlg& Logic() { return logic_; }
    QScrollBar* Bar(TExplorerBar bar) const { return bars_[static_cast<size_t>(bar)]; }
    QSpinBox* EdSurface() const { return edSurface_; }

    // The activation handler (also run by the window system's activation).
    void FormActivate();
    void BtRestoreClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // TExplorerHost
    bool IsFormVisible(const std::string& className) override;
    void PostRefreshMessage(int message) override;
    void RestoreDesign() override;

    void BarMoved(TExplorerBar bar, int position);
    void EdSurfaceChange(int surface);
    // The logic's state into the controls (the bars without running them).
    void ShowState();

    TExplorerDlg logic_;
    QSpinBox* edSurface_;
    QLabel* lbVar_;
    QLabel* lbVal_;
    QLabel* lbFVal_;
    QLabel* lbBFLVal_;
    std::array<QWidget*, ExplorerBarCount> panels_{};
    std::array<QScrollBar*, ExplorerBarCount> bars_{};
    bool loading_ = false;
};
