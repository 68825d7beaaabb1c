#pragma once
// The settings dialog of the versus plots as a widget: one frame dialog on
// the shared versus dialog logic, its controls placed by the window's
// layout table (the lists and check boxes each window has, where it has
// them).
#include <QRect>
#include <array>
#include <memory>
#include <vector>

#include "analysis/frame/VersusPlotDlg.h"
#include "analysis/frame/ui/AnalysisDlgFrame.h"

class QCheckBox;
class QComboBox;
class TNumberEdit;

// The controls a versus dialog may have.
enum class TVersusControl : uint8_t {
    EdBFL, Eddd, EdScale, ComboDensity, ComboFLD, ComboWL, ComboUnits, ComboData, ComboGridType, ComboFieldDir,
    CbShowLimit, CbShowGrid, CbUseDashes, CbShowPolyChr
};
inline constexpr int VersusControlCount = 14;

struct TVersusControlPlace {
    TVersusControl Control;
    const char* Caption;  // the label's (edits and lists) or the box's
    QPoint Label;         // edits and lists
    QRect Geometry;
    const char* Hint;
};

struct TVersusDlgLayout {
    const char* ComponentName;
    const char* Caption;
    const char* Hint;  // of the form and its panels
    int ClientWidth, ClientHeight;
    std::vector<const char*> DataItems;  // the Data list
    std::vector<TVersusControlPlace> Controls;
};

class TFrmVersusPlotDlg : public TAnalysisDlgFrame {
    Q_OBJECT
public:
    TFrmVersusPlotDlg(std::unique_ptr<TVersusPlotDlg> logic, const TVersusDlgLayout& layout, QWidget* parent);
    ~TFrmVersusPlotDlg() override;

    TVersusPlotDlg& Logic() { return *logic_; }
    void ComboUnitsChange(int unit);

protected:
    void LogicToControls() override;
    void ControlsToLogic() override;

private:
    TNumberEdit* Edit(TVersusControl c) const;
    QComboBox* Combo(TVersusControl c) const;
    QCheckBox* Box(TVersusControl c) const;
    void ShowScale();

    std::unique_ptr<TVersusPlotDlg> logic_;
    std::array<QWidget*, VersusControlCount> controls_{};
};

// Runs the dialog (made on a copy of design) modally; on OK the settings
// and the copy go back into design. True exactly on OK.
bool ExecuteVersusPlotDlg(std::unique_ptr<TVersusPlotDlg> logic, const TVersusDlgLayout& layout, TDsgDataObj& design);
