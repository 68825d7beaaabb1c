#pragma once
// The settings dialogs "Mosby Null Test Settings" and "Terebizh Null Test
// Settings": the title with Assign Design Title, the mirror's edits, each
// test's own distances (and the Mosby grid's number of fringes), Show Grid
// Size and Load, Save, Restore, OK, Cancel, Help. The widgets bind the
// control values of TMosbyDlg and TTerebizhDlg.
#include "analysis/frame/ui/AnalysisDlgFrame.h"
#include "app/controls/ui/NumEdit.h"
#include "mirrortest/NullTestDlgs.h"
#include "mirrortest/ui/TitleRow.h"

class QCheckBox;
class QSpinBox;

class TNullTestDlgFrame : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    // rows: the rows of edits below the title.
    TNullTestDlgFrame(const char* componentName, const char* caption, int rows, TNullTestDlg& logic, QWidget* parent);

protected:
    // A numeric edit with its label in the left or right column.
    TNumberEdit* AddEdit(const char* name, const char* label, const char* mask, TUnitType unit, bool left, int row);
    // Show Grid Size in that row of the left column, and every label at its size.
    void FinishLayout(int showSizeRow);
    void LogicToControls() override;
    void ControlsToLogic() override;

    TNumberEdit *edD1_ = nullptr, *edF1_ = nullptr, *edE1_ = nullptr;

private:
    TNullTestDlg& logic_;
    TTitleRow title_;
    QCheckBox* cbShowSize_ = nullptr;
};

class TFrmMosbyDlg : public TNullTestDlgFrame {
    Q_OBJECT
public:
    explicit TFrmMosbyDlg(QWidget* parent = nullptr);
    TMosbyDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TMosbyDlg logic_;
    TNumberEdit *eddFm_, *eddEm_;
    QSpinBox* edLm_;
};

class TFrmTerebizhDlg : public TNullTestDlgFrame {
    Q_OBJECT
public:
    explicit TFrmTerebizhDlg(QWidget* parent = nullptr);
    TTerebizhDlg& Logic() { return logic_; }

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;
    // F10 does nothing here.
    bool PreviewKey(int key) override;

private:
    TTerebizhDlg logic_;
    TNumberEdit* eddFt_;
};

// The dialogs on the shared settings; true exactly on OK.
bool ExecuteMosbyDlg();
bool ExecuteTerebizhDlg();
