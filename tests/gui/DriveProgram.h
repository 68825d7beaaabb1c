#pragma once
// One round of a drive: the program started in this process, kept in the
// drive folder, with a design of the examples opened as from the command
// line, and driven until its limit or until the drive closes it.
#include <cstdint>

#include "DriveFolder.h"
#include "GuiDriver.h"

struct TDriveRound {
    uint64_t Seed = 1;
    uint32_t Round = 1;
    TDriveLimits Limits;
};

// The exit code of a round that could not start the sandbox.
inline constexpr int DriveCannotRun = 77;

// Lays the sandbox first, so it must run before any thread is started.
// Returns the program's exit code.
int RunDriveRound(const TDriveFolder& folder, const TDriveRound& round, TDriveBeat& beat);
