#pragma once
// The program's own command-line options, taken off before the rest of the
// program sees the parameters: the program folder (--home DIR or
// --home=DIR) and --help.
#include <string>
#include <vector>

struct TCmdLineOptions {
    std::string Home;                 // --home; empty when not given
    bool Help = false;                // --help or -h
    std::vector<std::string> Params;  // every other parameter, in order
    std::string Error;                // set when the options cannot be read
};

// Args are the parameters without the program name.
TCmdLineOptions ParseCmdLineOptions(const std::vector<std::string>& args);

// What --help prints; Program is the name the program was started with.
std::string CmdLineUsage(const std::string& program);
