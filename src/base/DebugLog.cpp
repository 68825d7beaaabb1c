/*
 * Builds a log line with a UTC time stamp and sends it to the outputs chosen by the bits of the
 * shared DebugLogState: debugger output first, then the box, then the file. Level and flags are
 * tested before anything is formatted, so a filtered message costs almost nothing. The logger
 * itself changes that state in one case, when the user cancels the box.
 */
#include "base/DebugLog.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "base/ProgramFolder.h"
#include "base/UiServices.h"

TDebugLogState DebugLogState;

namespace {

bool FormatStamp(std::string& out)
{
    // Read once, so that seconds and milliseconds belong to the same moment.
    const auto now = Ui().Now();
    const auto sinceEpoch = now.time_since_epoch();
    // floor, so that a time before 1970 still has milliseconds 0..999
    const auto secs = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(sinceEpoch - secs).count();
    const std::time_t t = secs.count();
    std::tm utc{};
    if (!gmtime_r(&t, &utc)) return false;
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.2d%.2d%.4d.%.2d%.2d%.2d.%.3d (%d)", utc.tm_mday,
                                utc.tm_mon + 1, utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec,
                                static_cast<int>(ms), static_cast<int>(Ui().TickCount()));
    if (n <= 0 || n >= static_cast<int>(sizeof buf)) return false;
    out = buf;
    return true;
}

}  // namespace

int32_t DebugFlagsOf(TDebugChoice choice)
{
    switch (choice) {
    case TDebugChoice::Off: return 0;
    case TDebugChoice::Dialog: return dfDebugger | dfDialog;
    case TDebugChoice::File: return dfDebugger | dfFile;
    }
    // Reached only by a value outside the enumeration; logging is then off.
    return 0;
}

std::string FormatDebugLogLine(const std::string& msg, int level)
{
    std::string stamp;
    // Without a stamp the level is left out as well.
    if (!FormatStamp(stamp)) return "[???] " + msg;
    return "[" + stamp + "] L" + std::to_string(level) + ": " + msg;
}

std::string DebugLogFileName()
{
    // Beside the program file, that is in the program folder, which is writable.
    return GetProgramFolder() + GetProgramBaseName() + ".LOG";
}

void DebugLog(const std::string& msg, int level)
{
    if (DebugLogState.DebugFlags == 0 || level < DebugLogState.DebugThreshold) return;
    try {
        const std::string line = FormatDebugLogLine(msg, level);
        if (DebugLogState.DebugFlags & dfDebugger) Ui().DebugOutput(line);
        if (DebugLogState.DebugFlags & dfDialog) {
            const int r = Ui().MessageBox({TMsgBoxKind::OkCancel, "VIRON DEBUG MESSAGE",
                                           line + "\n\n(Select Cancel to turn off debug dialogs)"});
            // Clears the box's bit alone. The file bit is tested afterwards, so this same line
            // still reaches the file.
            if (r == mrCancel) DebugLogState.DebugFlags &= ~dfDialog;
        }
        if (DebugLogState.DebugFlags & dfFile) {
            std::ofstream f(DebugLogFileName(), std::ios::app | std::ios::binary);
            if (f) f << line << "\n";
            // A failed open leaves f in its failed state too, so it ends in a beep instead of an
            // exception.
            if (!f) Ui().Beep();
        }
    } catch (...) {
        // The logger must never disturb the caller.
    }
}

std::string AddressText(const void* p)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%016" PRIXPTR, reinterpret_cast<uintptr_t>(p));
    return buf;
}
