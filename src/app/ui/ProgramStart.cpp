#include "app/ui/ProgramStart.h"

#include <QApplication>
#include <QFont>
#include <clocale>
#include <exception>

#include "analysis/explorer/ui/FrmExplorerDlg.h"
#include "app/DataModule.h"
#include "app/MainLifecycle.h"
#include "app/Texts.h"
#include "app/forms/ui/FormBase.h"
#include "app/ui/FrmMain.h"
#include "app/ui/MsgDlg.h"
#include "app/ui/Splash.h"
#include "base/Delay.h"
#include "platform/Cp1252.h"
#include "platform/QtUiServices.h"
#include "platform/TransparentSkin.h"
#include "platform/VironApplication.h"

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

int RunProgram(QtUiServices& services)
{
    // Qt takes the C locale from the environment; numbers in files and on
    // screen are written and read with a point, whatever the user's language.
    std::setlocale(LC_NUMERIC, "C");
    // The forms are laid out for a small dialog font of 11 pixels.
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    QApplication::setFont(font);
    services.SetMessageBoxWindow(&TFrmMsgDlg::Execute);
    InstallUiServices(&services);

    int rc = 0;
    try {
        // As the application's main form, the main window is the one shown.
        const TProgramForms forms = StartProgram();
        forms.Main->show();
        rc = QApplication::exec();
    } catch (...) {
        VironApplication::ShowException(std::current_exception());
        rc = 1;
    }
    FinalizeStringTable();
    InstallUiServices(nullptr);
    return rc;
}
