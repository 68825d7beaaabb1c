#pragma once
// The lens data sheet window: the sheet of the calculator's lens as one
// picture in a scroll box. Several sheets may be open.
#include <QMainWindow>
#include <QPointer>

class QAction;
class TPlotImage;
struct TLensControls;

class TFrmLensSheet : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmLensSheet(QWidget* parent);
    // Draws the sheet of the controls as they stand.
    void DrawSheet(const TLensControls& controls);
    QImage Picture() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TPlotImage* image_;
    QPointer<QAction> windowMenuItem_;
};

// The calculator's "Sheet": a new sheet window of its controls.
TFrmLensSheet* ShowLensSheet(const TLensControls& controls);
