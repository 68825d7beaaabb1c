#pragma once
// The one window of every telescope designer: the widget side of the
// designer frame (teldesign/DesignerFrame.h). It makes the controls of the
// designer's tables (group "General" with the inputs, choices and "&Solve",
// "Optimization Parameters" with the scroll bars and the Seidel labels, the
// design-data group with the result labels, the thumbnails with their
// pop-up menus and read-outs, the error label and the button panel), shows
// the frame's controls after every action and gives the frame the main
// window's services. A designer with controls of its own derives from it
// and adds them to the panels.
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <map>
#include <memory>
#include <string>

#include "teldesign/DesignerFrame.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollBar;
class TDesignerImage;
class TNumberEdit;

class TFrmDesigner : public QMainWindow, public TDesignerHost {
    Q_OBJECT
public:
    // The window of the kind (not shown); its component name is the kind's
    // form name, numbered when another window has it.
    TFrmDesigner(const TDesignerKind& kind, QWidget* parent);
    ~TFrmDesigner() override;

    TDesignerFrame& Frame() { return *frame_; }
    QAction* WindowMenuItem() const { return windowMenuItem_; }
    const QString& NumberedCaption() const { return numberedCaption_; }
    // Brings the window forward as its Window-menu item does.
    void FocusIt();

    // The widgets by component name, for the designers' own controls and tests.
    TNumberEdit* Edit(const std::string& name) const { return edits_.at(name); }
    QComboBox* Combo(const std::string& name) const { return combos_.at(name); }
    QCheckBox* Check(const std::string& name) const { return checks_.at(name); }
    QRadioButton* Radio(const std::string& name) const { return radios_.at(name); }
    QScrollBar* ScrollBar(const std::string& name) const { return bars_.at(name); }
    QLabel* Label(const std::string& name) const { return labels_.at(name); }
    QAbstractButton* Button(const std::string& name) const { return buttons_.at(name); }
    TDesignerImage* Image(TThumbnailKind which) const { return images_.at(which); }
    QMenu* Popup(TThumbnailKind which) const { return popups_.at(which); }

    // TDesignerHost
    void ReadControls() override;
    void ControlsChanged() override;
    void LabelsChanged() override;
    void PaintThumbnail(TThumbnailKind which, const std::function<void(DeviceCanvas&)>& draw) override;
    void PaintOverThumbnail(TThumbnailKind which, const std::function<void(DeviceCanvas&)>& draw) override;
    void CopyThumbnail(TThumbnailKind which) override;
    void SaveThumbnailAs(TThumbnailKind which) override;
    bool ExecuteSpotSettings(TDsgDataObj& design) override;
    bool ExecuteWavelengths(TDsgDataObj& design) override;
    bool PickGlass(TDsgDataObj& design, std::string& glass) override;
    void ShowReport(const std::string& caption, const std::string& text) override;
    void ShowSchema(int typeCode) override;
    bool QuerySaveCurrentDesign() override;
    void Minimize() override;
    void MakeCurrentDesign(const TDsgDataObj& design) override;
    void Idle() override;

protected:
    // "&Diagram": nothing here; the designers where it has an action override it.
    virtual void BtDiagramClick() {}
    // "&Restore": the frame's Restore; a designer with controls of its own adds to it.
    virtual void BtRestoreClick() { frame_->Restore(); }
    // Runs an event of the window as the event loop would: what it raises is shown.
    void Run(const std::function<void()>& event);
    // A control of the designer's own (its entry of TDesignerKind::OwnControls),
    // made by the derived window: the frame's state is shown on it.
    void AdoptLabel(const std::string& name, QLabel* label);
    void AdoptControl(const std::string& name, QWidget* control);

    QWidget* PnSettings() const { return pnSettings_; }
    // A result label: right-aligned, bold and blue.
    static QLabel* ResultLabel(QWidget* parent, const char* name, QRect geometry);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeGeneral(QWidget* parent);
    void MakeCheck(QWidget* parent, const TCheckDef& def, QRect geometry);
    void MakeCorrector(QWidget* parent, int top);
    void MakeOptimize(QWidget* parent);
    void MakeGraphs(QWidget* parent);
    void MakeButtons(QWidget* parent, int top);
    QMenu* MakePopup(TThumbnailKind which);
    void SyncPopups();
    void AfterShow();
    void WatchKeys(QWidget* widget);

    std::unique_ptr<TDesignerFrame> frame_;
    QWidget* pnSettings_ = nullptr;
    std::map<std::string, TNumberEdit*> edits_;
    std::map<std::string, QComboBox*> combos_;
    std::map<std::string, QCheckBox*> checks_;
    std::map<std::string, QRadioButton*> radios_;
    std::map<std::string, QScrollBar*> bars_;
    std::map<std::string, QLabel*> labels_;
    std::map<std::string, QWidget*> others_;
    std::map<std::string, QAbstractButton*> buttons_;
    std::map<TThumbnailKind, TDesignerImage*> images_;
    std::map<TThumbnailKind, QMenu*> popups_;
    QPointer<QAction> windowMenuItem_;
    QString numberedCaption_;
    bool shown_ = false;
    bool syncing_ = false;       // the controls are being shown: their signals are no user's
    bool closeWhenIdle_ = false; // a close waits for the build under way
};

// Show<designer>: a new window of the kind, shown (which solves it),
// numbered and in the Window menu; it frees itself when closed.
TFrmDesigner* ShowDesigner(const TDesignerKind& kind);
// The same for a window made by a designer's own window class.
TFrmDesigner* ShowDesignerForm(TFrmDesigner* form);

// ShowOneMirrorDsg: the Newtonian designer.
void ShowOneMirrorDsg();
// ShowTwoMirrorDsg: the two-mirror designer of the telescope type code.
void ShowTwoMirrorDsg();
// The Houghton camera and Houghton-Cassegrain designers.
void ShowHoughtonCamera();
void ShowHoughtonCassegrain();
// The Maksutov camera and Maksutov-Cassegrain designers.
void ShowMaksutovCamera();
void ShowMaksutovCassegrain();
// ShowStevickPaulDsg: the Stevick-Paul designer.
void ShowStevickPaulDsg();
