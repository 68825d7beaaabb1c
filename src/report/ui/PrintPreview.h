#pragma once
// The modal print preview every Print of a picture or a text ends in. A
// picture goes on a landscape page at four page units per pixel from the
// origin the move buttons leave for the next preview; a text goes on
// portrait pages, as many as it needs. The preview zooms, pages, runs the
// printer setup and prints. Runs through Ui().RunModal, so tests drive it
// without a modal loop.
#include <QDialog>
#include <QImage>
#include <QString>
#include <string>

#include "base/UiServices.h"

class QComboBox;
class QLabel;
class QTimer;
class QToolButton;
class TPagePrinter;

class TFrmPrintPreview : public QDialog, public TModalDialog {
    Q_OBJECT
public:
    explicit TFrmPrintPreview(QWidget* parent = nullptr);
    ~TFrmPrintPreview() override;

    // Picture mode, on a copy of the picture; text mode, on the text.
    void SetPicture(const QImage& picture);
    void SetText(const QString& text);
    // Lays the document out again (on show, after a move and after the
    // printer setup).
    void Render();

    std::string DialogName() const override;
    void TakeOwner() override;
    int ExecModal() override;

    TPagePrinter& Pages() { return *pages_; }
    QComboBox* ZoomBox() const { return zoomBox_; }
    QLabel* PageReadout() const { return pageReadout_; }
    QTimer* ZoomTimer() const { return zoomTimer_; }

    void BtPrintClick();
    void BtPrinterSetupClick();
    void BtMoveClick(int dx, int dy);
    void ZoomChosen(int index);
    void ZoomTyped();
    void BtZoomInClick();
    void BtZoomOutClick();
    void BtPriorPageClick();
    void BtNextPageClick();
    void TimerZoomTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* AddButton(QWidget* bar, const char* name, const char* hint, int picture, bool repeats);
    void ShowPageReadout();
    void ShowZoom();

    bool textMode_ = false;
    QImage picture_;
    QString text_;
    TPagePrinter* pages_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLabel* pageReadout_ = nullptr;
    QTimer* zoomTimer_ = nullptr;
};

// The preview of a picture held in memory, and of a text.
void PrintImagePreview(const QImage& picture);
void PrintTextPreview(const QString& text);
