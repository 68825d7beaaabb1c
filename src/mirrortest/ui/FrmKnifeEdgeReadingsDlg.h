#pragma once
// The knife-edge readings dialog "Knife-Edge Data Reading Settings" of the
// four reductions: the tab "Mirror" with the mirror data and the plot
// options, the tabs "Serie 1" to "Serie 5" with a grid of zone and reading
// rows, a caption, a Show box and a comment each, and the buttons Load,
// Save, Restore, OK, Cancel and Help. The widgets bind the control values
// of TKnifeEdgeReadingsDlg; the grids' pop-up menu copies, pastes and
// clears the series.
#include <array>
#include <functional>

#include "app/forms/ui/FixedDialog.h"
#include "mirrortest/KnifeEdgeReadingsDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTableWidget;
class QTabWidget;
class TNumberEdit;

class TFrmKnifeEdgeReadingsDlg : public TFixedDialog {
    Q_OBJECT
public:
    TFrmKnifeEdgeReadingsDlg(const TReductionSettings& binding, QWidget* parent);

    TKnifeEdgeReadingsDlg& Logic() { return logic_; }
    QTableWidget* Grid(int serie) const { return tabs_[static_cast<size_t>(serie)].Grid; }
    QMenu* GridMenu() const { return gridMenu_; }

    // Execute<X>Dlg: the controls from the globals, the modal run, and on
    // OK the controls into the globals; true exactly on OK.
    bool Execute();

    void done(int result) override;

private:
    struct TSerieControls {
        QLineEdit* Caption = nullptr;
        QCheckBox* Show = nullptr;
        QPlainTextEdit* Comment = nullptr;
        QTableWidget* Grid = nullptr;
    };

    void BuildMirrorTab(QWidget* page);
    void BuildSerieTab(QWidget* page, int n);
    void BuildGridMenu();
    void BuildButtons();
    // Runs a command of the logic on the controls' values and shows what it left.
    void Act(const std::function<void(TKnifeEdgeReadingsDlg&)>& command);
    void LogicToControls();
    void ControlsToLogic();
    void ShowGrid(int n);
    void ReadGrid(int n);
    void GridEdited(int n, int row);

    TKnifeEdgeReadingsDlg logic_;
    QTabWidget* pages_ = nullptr;
    QLabel* lbFile_ = nullptr;
    QLineEdit* edTitle_ = nullptr;
    QCheckBox* cbTitle_ = nullptr;
    TNumberEdit *edD1_ = nullptr, *edF1_ = nullptr, *edE1_ = nullptr, *edScale_ = nullptr, *edSrcWL_ = nullptr,
                *edSrcZ_ = nullptr;
    QComboBox *comboSrc_ = nullptr, *comboGrid_ = nullptr, *comboGraph_ = nullptr;
    QCheckBox *cbShowGrid_ = nullptr, *cbUseSymbols_ = nullptr, *cbShowLimit_ = nullptr;
    std::array<TSerieControls, 6> tabs_{};
    QMenu* gridMenu_ = nullptr;
    bool showing_ = false;  // the controls are being filled: their signals are no edits
};

// The dialog of a reduction on the shared mirror data and series.
bool ExecuteReadingsDlg(TReduction reduction);
bool ExecuteMLGraphApproachDlg();
bool ExecuteSinnottMirrorProfilDlg();
bool ExecuteMaksutovMirrorProfilDlg();
bool ExecuteTexereauMirrorProfilDlg();
