/*
 * Builds the shell of a settings dialog, an empty settings panel above a button panel, and moves
 * values between its controls and a TSettingsDialog held by reference, which must outlive the
 * dialog. Execute fills the controls from the logic; the button handlers and an accepted OK copy
 * them back. Load, Save and Restore exist only in the Records layout.
 */
#include "analysis/frame/ui/AnalysisDlgFrame.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "analysis/frame/ui/DialogControls.h"
#include "app/PictureList.h"
#include "app/forms/ui/ImageList16.h"
#include "platform/VironApplication.h"

namespace {

constexpr int RecordsPanelHeight = 65, PlainPanelHeight = 35;

QAbstractButton* FrameButton(QWidget* panel, const char* name, const char* caption, QRect geometry, const char* hint,
                             const std::function<void()>& click)
{
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Inside a dialog a push button is auto-default unless told otherwise, so Enter could trigger
    // Load, Save or Restore.
    button->setAutoDefault(false);
    SetHint(button, hint);
    // The lambda copies click because the reference may be to a temporary that is gone once this
    // function returns.
    QObject::connect(button, &QPushButton::clicked, panel, [click] { VironApplication::Run(click); });
    return button;
}

}  // namespace

TAnalysisDlgFrame::TAnalysisDlgFrame(const char* componentName, const char* caption, int clientWidth,
                                     int clientHeight, TSettingsDialog& logic, TButtons buttons, QWidget* parent)
    : TFixedDialog(componentName, caption, clientWidth, clientHeight, {mrOk, mrCancel, true}, parent), logic_(logic)
{
    SetFormFont(this);
    const bool records = buttons == TButtons::Records;
    const int panelHeight = records ? RecordsPanelHeight : PlainPanelHeight;
    pnSettings_ = new QWidget(this);
    pnSettings_->setObjectName("PnSettings");
    pnSettings_->setGeometry(0, 0, clientWidth, clientHeight - panelHeight);
    QWidget* panel = AddButtonPanel(this, "PnButtons", {0, clientHeight - panelHeight, clientWidth, panelHeight});

    // With records the second row ends at 35 + 25 = 60 of 65 pixels, and OK, Cancel and Help at x
    // 100, 180 and 260 line up under Load, Save and Restore.
    const int row = records ? 35 : 5;
    const int left = records ? 100 : 30;
    if (records) {
        auto* icon = new QLabel(panel);
        icon->setObjectName("ImgIcon");
        icon->setGeometry(35, 15, 32, 32);
        icon->setPixmap(ProgramPicture(piShowSettings).pixmap(32, 32));
        btLoad_ = FrameButton(panel, "BtLoad", "&Load", {100, 5, 75, 25}, "Load from file costum dialog settings",
                              [this] { BtLoadClick(); });
        btLoad_->setEnabled(false);
        FrameButton(panel, "BtSave", "&Save", {180, 5, 75, 25}, "Save to file costum dialog settings",
                    [this] { BtSaveClick(); });
        FrameButton(panel, "BtRestore", "&Restore", {260, 5, 75, 25}, "Set default dialog settings",
                    [this] { BtRestoreClick(); });
    }
    AddButton(panel, "BtOk", "&OK", {left, row, 75, 25}, mrOk, "Press Ok button to store data");
    AddButton(panel, "BtCancel", "&Cancel", {left + 80, row, 75, 25}, mrCancel,
              "Press Cancel to exit without data storage");
    AddHelpButton(panel, {left + 160, row, 75, 25}, "Show help about dialog settings");
}

bool TAnalysisDlgFrame::Execute(TDsgDataObj* design)
{
    return ExecuteSettingsDialog(logic_, *this, design, [this] {
        LogicToControls();
        // btLoad_ is tested because the plain layout never creates the button.
        if (btLoad_) btLoad_->setEnabled(logic_.BtLoadEnabled);
    });
}

void TAnalysisDlgFrame::BtLoadClick()
{
    // Edits go to the logic first, since LogicToControls afterwards overwrites the controls.
    ControlsToLogic();
    logic_.Load();
    LogicToControls();
}

void TAnalysisDlgFrame::BtSaveClick()
{
    ControlsToLogic();
    logic_.Save();
    if (btLoad_) btLoad_->setEnabled(logic_.BtLoadEnabled);
}

void TAnalysisDlgFrame::BtRestoreClick()
{
    ControlsToLogic();
    logic_.Restore();
    LogicToControls();
}

void TAnalysisDlgFrame::done(int result)
{
    // A refusal returns before the base class call, so the dialog stays open and the controls are
    // not copied.
    if (!logic_.CloseQuery(result)) return;
    if (result == mrOk) ControlsToLogic();
    TFixedDialog::done(result);
}
