#pragma once
// The frame of the optimization and tolerancing windows: a fixed dialog
// with the settings both share (variable choice, merit kind, field and
// wavelength lists, pupil sampling, group of variable kinds), the read-out
// panel, the four run buttons, and the run view through which a run
// shows its read-outs and buttons (by the labels' component names).
#include <QLabel>
#include <map>
#include <string>
#include <vector>

#include "app/forms/ui/FixedDialog.h"
#include "app/optimize/RunDlgLogic.h"
#include "optics/OptRunView.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

struct TReadoutRow {
    const char* Name;     // the caption label's name
    const char* Caption;
    std::vector<const char*> Values;  // value labels, left to right
};

class TRunDlgFrame : public TFixedDialog, public TOptRunView {
    Q_OBJECT
public:
    TRunDlgState& State() { return state_; }
    QLabel* Readout(const std::string& name) const;
    QPushButton* Button(const char* name) const;
    QComboBox* ComboMFType() const { return comboMFType_; }
    QComboBox* ComboFLD() const { return comboFLD_; }
    QComboBox* ComboWL() const { return comboWL_; }
    QRadioButton* RbVar(int k) const { return rbVar_.at(static_cast<size_t>(k)); }
    QRadioButton* RbPolar() const { return rbPolar_; }
    QRadioButton* RbRect() const { return rbRect_; }
    QSpinBox* EdNzo() const { return edNzo_; }
    QSpinBox* EdTio() const { return edTio_; }
    QCheckBox* CbGroup(int k) const { return cbGroup_.at(static_cast<size_t>(k)); }  // h r e d n
    QLabel* LbTotalRays() const { return lbTotalRays_; }

    // TOptRunView.
    void SetReadout(const std::string& name, const std::string& text) override;
    void SetReadoutColor(const std::string& name, uint32_t color) override;
    void SetButtons(const TRunButtons& buttons) override;

    void BtTerminateClick();

protected:
    TRunDlgFrame(const char* componentName, const char* caption, int width, int height, int slot,
                 const char* startName, const char* startCaption, QWidget* parent);

    // The shared settings column from (x, y) down, below the window's own
    // first row; the group of variables, the read-out panel and the
    // buttons in the middle column at x.
    void BuildSettings(int x, int y);
    void BuildMiddle(int x, const std::vector<TReadoutRow>& rows, int panelHeight);
    QComboBox* AddCombo(QWidget* parent, const char* name, const char* label, int x, int y,
                        const std::vector<std::string>& items, int labelWidth = 105);

    void LogicToControls();
    void ControlsToLogic();
    // Empties the value labels; the named ones in blue.
    void ClearReadouts(const std::vector<const char*>& blue);

    TRunDlgState state_;
    int settingsBottom_ = 0;
    QPushButton* btStart_ = nullptr;

private:
    QComboBox* comboMFType_ = nullptr;
    QComboBox* comboWL_ = nullptr;
    QComboBox* comboFLD_ = nullptr;
    std::vector<QRadioButton*> rbVar_;
    QRadioButton* rbPolar_ = nullptr;
    QRadioButton* rbRect_ = nullptr;
    QSpinBox* edNzo_ = nullptr;
    QSpinBox* edTio_ = nullptr;
    QSpinBox* edXno_ = nullptr;
    QSpinBox* edYno_ = nullptr;
    std::vector<QCheckBox*> cbGroup_;
    QLabel* lbTotalRays_ = nullptr;
    std::vector<QLabel*> values_;
    const char* startName_;
    const char* startCaption_;
};

void FillComboList(QComboBox* combo, const TComboList& list);
