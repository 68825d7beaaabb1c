#pragma once
// Outside optical programs started on the current design: the eight kinds
// with their program-path settings and the exchange file each is handed.
// The exchange files keep their names ("TEMP.DSG", "TEMP.zmx" ...) but lie
// in the user's private temporary folder (GetUserTempFolder). A program is
// started directly with the file as one argument, never through a shell,
// so no name can change what runs.
#include <cstdint>
#include <string>

class TToolHost;

enum TExternalProgram : uint8_t {
    epVIRON = 0,
    epZEMAX = 1,
    epOpTaliX = 2,
    epCODEV = 3,
    epATMOS = 4,
    epOSLO = 5,
    epVOB = 6,
    epAberrator = 7,
};
inline constexpr uint8_t ExternalProgramCount = 8;

// The exchange file of a kind; the one name both the writer of the file and
// the launcher use. The aberrator is handed no file: empty.
std::string ExternalProgramFileName(uint8_t kind);

// Minimises the application and starts the kind's program. With
// exportFirst the current design is first written to the exchange file in
// the kind's format; a design that cannot be written in it (".atm", ".os"
// have no writer: the writer's message) starts nothing, and neither does an
// exchange file that is not there. A program path that is empty or not an
// executable file asks "Cannot find <program> program!" with Search, which
// picks the program and keeps its path in the settings and the INI file,
// or Cancel. Whenever nothing is started the application comes back.
// True when the program was started.
bool RunExternalProgram(TToolHost& host, uint8_t kind, bool exportFirst);
