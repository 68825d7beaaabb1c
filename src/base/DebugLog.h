#pragma once
// The debug logger: one line per call, to the debugger output (stderr), a
// message box and/or the ".LOG" file beside the program file, chosen by the
// bits of DebugFlags. It never raises.
#include <cstdint>
#include <string>

struct TDebugLogState {
    int32_t DebugFlags = 0;      // bit 0 debugger output, bit 1 box, bit 2 file; 0 = off
    int32_t DebugThreshold = 0;  // lowest level that is logged
};

extern TDebugLogState DebugLogState;

constexpr int32_t dfDebugger = 1;
constexpr int32_t dfDialog = 2;
constexpr int32_t dfFile = 4;

// The three choices of Options > Debuging and the flags each sets; the
// debugger output comes along with the box and with the file.
enum class TDebugChoice { Off, Dialog, File };
int32_t DebugFlagsOf(TDebugChoice choice);

void DebugLog(const std::string& msg, int level);

// The log line without the outputs: "[stamp] L<level>: <msg>".
std::string FormatDebugLogLine(const std::string& msg, int level);

// File that bit 2 appends to: the program file's name with the extension ".LOG".
std::string DebugLogFileName();

// An object's address as the construction lines of forms write it: 16
// hexadecimal digits, upper case.
std::string AddressText(const void* p);
