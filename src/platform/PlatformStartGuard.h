#pragma once
// Qt ends the process with an abort when the windowing system cannot be used
// while the application object is built (a DISPLAY that names no reachable
// server, a missing platform plugin). While a guard lives, such a fatal
// message prints the program's start hint instead and ends with exit code 2,
// as a start without any display does.
#include <string>

// How to start the program without a desktop (the lines after the reason).
std::string StartWithoutDisplayHint(const std::string& program);

class TPlatformStartGuard {
public:
    explicit TPlatformStartGuard(const std::string& program);
    ~TPlatformStartGuard();
    TPlatformStartGuard(const TPlatformStartGuard&) = delete;
    TPlatformStartGuard& operator=(const TPlatformStartGuard&) = delete;
};
