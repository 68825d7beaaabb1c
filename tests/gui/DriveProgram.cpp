#include "DriveProgram.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DriveSandbox.h"
#include "DriveServices.h"
#include "app/ui/ProgramStart.h"
#include "base/ProgramFolder.h"
#include "platform/VironApplication.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VIRON_DRIVE_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VIRON_DRIVE_SANITIZED 1
#endif

namespace {

TDriveLog* QtMessages = nullptr;

// The toolkit's warnings go into the log beside the action that caused them.
void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // What the offscreen and other plugins cannot do is no news.
    if (text.startsWith("This plugin does not support")) return;
    if (QtMessages && type != QtFatalMsg) {
        QtMessages->Note("qt: " + text.left(300).toStdString());
        return;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (type == QtFatalMsg) std::abort();
}

// The sanitizers start their symbolizer to name the lines of a report.
std::vector<std::string> SanitizerPrograms()
{
    std::vector<std::string> programs;
#ifdef VIRON_DRIVE_SANITIZED
    if (const char* named = std::getenv("ASAN_SYMBOLIZER_PATH"); named && *named) return {named};
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin";
    for (size_t from = 0; from <= path.size();) {
        const size_t to = std::min(path.find(':', from), path.size());
        const std::string candidate = path.substr(from, to - from) + "/llvm-symbolizer";
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return {candidate};
        from = to + 1;
    }
#endif
    return programs;
}

#ifndef VIRON_DRIVE_SANITIZED
// Without a sanitizer, a crash prints the addresses of its stack
// (addr2line -f -C -e viron_gui_drive ADDRESS names them).
void PrintStack(int signal)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    const char header[] = "viron_gui_drive: the stack of the crash:\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, header, sizeof(header) - 1);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    ::signal(signal, SIG_DFL);
    raise(signal);
}
#endif

void PrintStackOnCrash()
{
#ifndef VIRON_DRIVE_SANITIZED
    void* frames[1];
    backtrace(frames, 1);  // loads the unwinder now, not in the handler
    for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(s, PrintStack);
#endif
}

bool HaveDisplay()
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

}  // namespace

int RunDriveRound(const TDriveFolder& folder, const TDriveRound& round, TDriveBeat& beat)
{
    PrintStackOnCrash();
    folder.EnterEnvironment();
    std::string error;
    // Where the kernel refuses a network of its own, Landlock still refuses
    // TCP (the drive says so once when it starts).
    EnterOwnNetwork(error);
    if (!EnterSandbox(folder.Root(), SanitizerPrograms(), error)) {
        std::fprintf(stderr, "viron_gui_drive: %s\n", error.c_str());
        return DriveCannotRun;
    }
    if (!HaveDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "viron";
    char* argv[] = {name, nullptr};
    VironApplication app(argc, argv);
    if (!InitProgramEnvironment(folder.Home(), {}, error)) {
        std::fprintf(stderr, "viron_gui_drive: %s\n", error.c_str());
        return 1;
    }
    TDriveRandom random = TDriveRandom::OfRound(round.Seed, round.Round);
    TDriveLog log(folder.LogFile(), round.Round);
    QtMessages = &log;
    qInstallMessageHandler(LogQtMessage);
    const std::vector<std::string> examples = FilesBelow(GetProgramFolder() + "Examples");
    if (!examples.empty()) {
        const std::string& example = random.Pick(examples);
        SetCommandLineParams({example});
        log.Note("round " + std::to_string(round.Round) + " of seed " + std::to_string(round.Seed) + ", opening " +
                 example.substr(folder.Root().size()));
    }
    TGuiDriver driver(random, log, round.Limits, beat);
    TDriveUiServices services(folder, random, log, &driver);
    driver.Start();
    const int rc = RunProgram(services);
    qInstallMessageHandler(nullptr);
    QtMessages = nullptr;
    return rc;
}
