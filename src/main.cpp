// VIRON: optical design and analysis.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/ProgramStart.h"
#include "base/CmdLineOptions.h"
#include "base/ProgramFolder.h"
#include "platform/PlatformStartGuard.h"
#include "platform/QtUiServices.h"
#include "platform/VironApplication.h"

namespace {

// A platform named in QT_QPA_PLATFORM counts as a display by itself. Otherwise X11 or Wayland must
// be announced; a variable that is set but empty counts as unset.
bool HaveDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;  // offscreen, vnc, ... chosen by the user
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// With argc 0 the min keeps the start of the range from passing its end, so the result is an empty
// list.
std::vector<std::string> Args(int argc, char** argv) { return {argv + std::min(argc, 1), argv + argc}; }

}  // namespace

int main(int argc, char** argv)
{
    const std::string program = argc > 0 ? argv[0] : "viron";
    // Parsed before any Qt object exists, so help and option errors are answered on a machine
    // without a display too.
    const TCmdLineOptions first = ParseCmdLineOptions(Args(argc, argv));
    if (first.Help) {
        std::printf("%s", CmdLineUsage(program).c_str());
        return 0;
    }
    if (!first.Error.empty()) {
        std::fprintf(stderr, "viron: %s\n%s", first.Error.c_str(), CmdLineUsage(program).c_str());
        return 2;
    }
    // Must come before the application object: Qt ends the process itself when it cannot connect
    // to a display.
    if (!HaveDisplay()) {
        std::fprintf(stderr, "viron: no display found.\n%s", StartWithoutDisplayHint(program).c_str());
        return 2;
    }

    // The guard covers just the construction of the application and is gone before the options are
    // parsed again.
    std::optional<TPlatformStartGuard> guard(std::in_place, program);
    VironApplication app(argc, argv);
    guard.reset();
    // Qt has taken its own options (-platform, -style ...) off the command line.
    TCmdLineOptions options = ParseCmdLineOptions(Args(argc, argv));
    std::string error;
    if (!InitProgramEnvironment(options.Home, std::move(options.Params), error)) {
        std::fprintf(stderr, "viron: %s\n", error.c_str());
        return 1;
    }
    QtUiServices services;
    return RunProgram(services);
}
