#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#if VIRON_TEST_QT
#include <QApplication>
#include <QByteArray>

#include "platform/VironApplication.h"
#endif

#include "base/ProgramFolder.h"
#include "support/ProcessState.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {
ScriptedUiServices* Services = nullptr;

// Every test starts with a clean double, an empty program folder of its own
// (which is also its private runtime folder, so the files the program hands
// to other programs stay the test's own) and the process-wide state of a
// program that has not run yet; what a test leaves there is put back after it.
class FreshServices : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        RestorePristineProcessState();
        Services->Reset();
        folder_ = MakeTempFolder();
        SetProgramFolder(folder_);
        setenv("XDG_RUNTIME_DIR", folder_.substr(0, folder_.size() - 1).c_str(), 1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
#if VIRON_TEST_QT
        // A main window that was shown has put its theme on the application.
        qApp->setStyleSheet(QString());
#endif
        if (runtimeDir_)
            setenv("XDG_RUNTIME_DIR", runtimeDir_->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        RestorePristineProcessState();
    }
    std::string folder_;
    const std::optional<std::string> runtimeDir_ =
        std::getenv("XDG_RUNTIME_DIR") ? std::optional<std::string>(std::getenv("XDG_RUNTIME_DIR")) : std::nullopt;
};
}  // namespace

ScriptedUiServices& TestUi() { return *Services; }

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
#if VIRON_TEST_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A browser window a test opens (the Browser command on the home page,
    // say) never reaches the internet: the web engine sends every web
    // address to a proxy that is not there. Pages of the test's folder are
    // files and load as ever.
    QByteArray engineFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", engineFlags.append(" --proxy-server=127.0.0.1:9").trimmed());
    VironApplication app(argc, argv);  // the program's own, so its notify is under test too
#endif
    KeepPristineProcessState();
    ScriptedUiServices services;
    Services = &services;
    InstallUiServices(&services);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshServices);
    return RUN_ALL_TESTS();
}
