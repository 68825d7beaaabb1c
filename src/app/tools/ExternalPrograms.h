#pragma once
// The outside optical programs the program starts on a copy of the current
// design: each kind has its path setting and its exchange file, which lies
// in the user's private temporary folder (base/TempFolder.h) and has one
// name for whoever writes it and for the program that is started on it.
#include <string>

#include "core/Settings.h"

enum TExternalKind : int {
    ekVIRON = 0,
    ekZEMAX = 1,
    ekOpTaliX = 2,
    ekCODEV = 3,
    ekATMOS = 4,
    ekOSLO = 5,
    ekVOB = 6,
    ekAberrator = 7,
};

struct TExternalProgram {
    const char* Word;              // the program's name in messages
    std::string TConfig::*Path;    // its path setting
    const char* Key;               // the key written after a search
    const char* FileName;          // the exchange file
    bool Exports;                  // the design can be written for it
};

// The kind's entry; nullptr for a number that is no kind.
const TExternalProgram* ExternalProgramOf(int kind);

// The full name of the kind's exchange file (the folder is made when
// missing; EInOutError when it cannot be had).
std::string ExchangeFileName(int kind);

// Starts the kind's program with its exchange file as the one argument,
// the program's windows minimised meanwhile. With ExportFirst the current
// design is written to that file first (kinds that export only); a design
// that cannot be written starts nothing. A program without a path setting
// is asked for ("Cannot find ... program!", Search picks the file and
// stores it). A path that is not an executable file is refused with a
// message. The windows come back whenever nothing was started. True when
// the program was started.
bool RunExternalProgram(int kind, bool exportFirst);
