#include "app/ui/ProgramStart.h"

#include <QApplication>

#include "analysis/explorer/ui/FrmExplorerDlg.h"
#include "app/DataModule.h"
#include "app/MainLifecycle.h"
#include "app/forms/ui/FormBase.h"
#include "app/ui/FrmMain.h"
#include "app/ui/Splash.h"
#include "base/Delay.h"
#include "platform/Cp1252.h"
#include "platform/TransparentSkin.h"

namespace {

class TQtProgramStart final : public TProgramStartHost {
public:
    void ShowSplash() override
    {
        splash_ = std::make_unique<TFrmSplash>();
        splash_->setCursor(Qt::WaitCursor);
        splash_->show();
        splash_->repaint();
    }
    void Delay(int ms) override { ::Delay(static_cast<uint32_t>(ms)); }
    void FadeOutSplash() override { splash_->Skin()->FadeOut(); }
    void HideSplash() override { splash_->hide(); }
    void SetApplicationTitle(const std::string&, const std::string& title) override
    {
        // There is no help viewer for the help file on this platform.
        SetProgramTitle(title);
    }
    void CreateForms() override
    {
        forms_.Main = std::make_unique<TFrmMain>();
        // The Optical Explorer lives hidden for the whole run, owned by the main window.
        new TFrmExplorerDlg(forms_.Main.get());
        forms_.Base.reset(CreateBaseForm<TFrmBase>());
        // Last, as the main window's creation must not need it.
        DM().DMCreate();
    }
    void FreeSplash() override
    {
        splash_->unsetCursor();
        splash_.reset();
    }

    TProgramForms forms_;

private:
    std::unique_ptr<TFrmSplash> splash_;
};

}  // namespace

void SetProgramTitle(const std::string& title)
{
    // Not the display name: Qt would append that to every window caption.
    QApplication::setApplicationName(FromCp1252(title));
}

TProgramForms::TProgramForms() = default;
TProgramForms::TProgramForms(TProgramForms&&) noexcept = default;
TProgramForms::~TProgramForms() = default;

TProgramForms StartProgram()
{
    TQtProgramStart host;
    RunProgramStart(host);
    return std::move(host.forms_);
}
