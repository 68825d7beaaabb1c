#pragma once
// The single-lens calculator's window (component name "FrmLensCalc"): the
// widgets of the calculator model (catalogs/LensCalc.h) on the pages
// "General", "Comments" and "Lens Draw", and the button bar. One window
// serves the whole program; closing hides it with its values.
#include <QMainWindow>
#include <QPointer>
#include <array>

#include "catalogs/LensCalc.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TPlotImage;

class TFrmLensCalc : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmLensCalc(QWidget* parent);
    ~TFrmLensCalc() override;

    TLensCalc& Calc() { return calc_; }
    // ShowIt: closes the window when it is visible, then shows it, so that
    // it puts the stored lens into its controls again.
    void ShowIt();

    QLineEdit* Edit(TLensEdit edit) const { return edits_[edit]; }
    QTabWidget* Pages() const { return pages_; }
    QWidget* ButtonBar() const { return bar_; }
    QImage LensDrawing() const;

    void BtCalcClick();
    void BtSheetClick();
    void BtLoadLensClick();
    void BtSaveLensClick();
    void BtClearClick();
    void BtPrnPrvClick();
    void BtApplyClick();
    void BtCloseClick();
    void BtnPanelDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeGeneral(QWidget* page);
    void MakeComments(QWidget* page);
    void MakeLensDraw(QWidget* page);
    void MakeButtons();
    void PlacePanels();
    // Runs a handler of the model: the controls into the model first, the
    // model shown afterwards; what the handler raises is shown.
    void Handle(const std::function<void()>& handler);
    void ReadControls();
    void ShowControls();
    void ShowLensPictures();

    TLensCalc calc_;
    QTabWidget* pages_ = nullptr;
    QWidget* bar_ = nullptr;
    std::array<QLineEdit*, LensEditCount> edits_{};
    QComboBox *comboInput_ = nullptr, *comboLens_ = nullptr, *comboCatalog_ = nullptr, *comboGlass_ = nullptr,
              *comboWL_ = nullptr;
    QCheckBox* cbGlasses_ = nullptr;
    QLabel *lbFL_ = nullptr, *lensIcon_ = nullptr;
    std::array<QLineEdit*, LensTextCount> texts_{};
    std::array<QCheckBox*, LensTextCount> showTexts_{};
    QPlainTextEdit* memoDscrpt_ = nullptr;
    std::array<QCheckBox*, 6> options_{};  // Logo, Date, Tick Lines, Bold Font, Symbols, Portrait
    TPlotImage* lensImage_ = nullptr;
    QAbstractButton *btClear_ = nullptr, *btApply_ = nullptr, *btClose_ = nullptr;
    QPointer<QAction> windowMenuItem_;
    bool syncing_ = false;   // the model is being shown: the widgets' signals are no user's
    bool barOnTop_ = false;  // the button bar above the pages, their tabs below
    bool closeOk_ = false;   // F10 closes with result OK, without the close question
    bool centred_ = false;
};

// The calculator of the program, made when first asked for.
TFrmLensCalc* LensCalcWindow();
// Tools > Lenses > Lens Calculator and the toolbar's "Lens Calculations".
void ShowLensCalc();
