#pragma once
// The widgets the settings dialogs of the simulated Foucault and Ronchi
// tests share: the title with Assign Design Title, the labelled edits in
// two columns, the obstruction with its unit buttons, the source type with
// the source's distance, the lists, and bold labels. They bind the shared
// control values of TSimulatedTestDlg; each dialog places its rows and binds
// its own controls.
#include <initializer_list>

#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "app/controls/NumEditLogic.h"
#include "mirrortest/SimulatedTestDlg.h"
#include "mirrortest/ui/TitleRow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class TNumberEdit;

class TFrmSimulatedTestDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    TFrmSimulatedTestDlg(const char* componentName, const char* caption, int clientWidth, int clientHeight,
                      TSimulatedTestDlg& logic, QWidget* parent);

protected:
    // A labelled control in the left or right column at a row.
    struct TPlace {
        bool Right = false;
        int Row = 0;
    };
    struct TEditRow {
        const char* Name;
        const char* Label;
        const char* Mask;
        TUnitType Unit;
        TNumberEdit** Edit;
        TPlace At;
    };
    void AddEdits(std::initializer_list<TEditRow> rows);
    QComboBox* AddList(const char* name, const char* label, TPlace at, std::initializer_list<const char*> items,
                       const char* hint);
    QSpinBox* AddSpin(const char* name, const char* label, TPlace at, int min, int max, const char* hint);
    // "Central Obstruction" at the row, its unit buttons in the row below (left column).
    void AddObstruction(int row);
    void AddSourceType(TPlace at);
    void AddSourcePalette(TPlace at);
    // Every label bold but the units beside their buttons; run last.
    void BoldLabels();

    void LogicToControls() override;
    void ControlsToLogic() override;

    TNumberEdit *edD1_ = nullptr, *edF1_ = nullptr, *edE1_ = nullptr, *eddF_ = nullptr, *eddFmax_ = nullptr,
                *edSrcZ_ = nullptr;

private:
    void ShowUnit();

    TSimulatedTestDlg& logic_;
    TTitleRow title_;
    QSpinBox* edCO_ = nullptr;
    QRadioButton *rbMM_ = nullptr, *rbPercent_ = nullptr;
    QLabel *lbMM_ = nullptr, *lbPercent_ = nullptr;
    QComboBox *comboST_ = nullptr, *comboSP_ = nullptr;
};
