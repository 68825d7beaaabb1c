#pragma once
// The optimization window: the local optimizer's settings, its live
// read-out, and the spherochromatism and spot thumbnails of the current
// design with their cursor read-outs and pop-up menus. A run goes on in
// the Optimize button's handler, letting the message loop run between
// passes, so Terminate ends it between two passes.
#include "app/optimize/ui/RunDlgFrame.h"

class QAction;
class TThumbnail;
class TDsgDataObj;
class DeviceCanvas;

class TFrmOptimizeDlg : public TRunDlgFrame {
    Q_OBJECT
public:
    explicit TFrmOptimizeDlg(QWidget* parent = nullptr);

    QComboBox* ComboOpt() const { return comboOpt_; }
    QComboBox* ComboIteration() const { return comboIteration_; }
    TThumbnail* ImageSphChr() const { return imageSphChr_; }
    TThumbnail* ImageSpotDgr() const { return imageSpotDgr_; }
    QAction* MenuItem(const char* name) const;

    void FormShow();
    void ControlsToSettings();
    void BtOptimizeClick();
    void BtReportClick();
    void RedrawThumbnails();

    // TOptRunView: the thumbnails show the design of the last pass.
    void PassDone(TDsgDataObj& design) override;

    // The window on the current design, run modally; true when it closed with OK.
    static bool ExecuteOptimizeDlg();

private:
    void BuildThumbnails();
    void SphChrMouseMove(DeviceCanvas& canvas, int x, int y);
    void SpotMouseMove(DeviceCanvas& canvas, int x, int y);
    void DrawRuler(DeviceCanvas& canvas, int ruler, int x, int y, QPoint& previous);

    QComboBox* comboOpt_;
    QComboBox* comboIteration_;
    TThumbnail* imageSphChr_ = nullptr;
    TThumbnail* imageSpotDgr_ = nullptr;
    QPoint prevSphChr_{-1, -1}, prevSpot_{-1, -1};
};
