#pragma once
// The program folder (VIRON.INI and the data folders) and the command line.
//
// The folder resolves to: the --home=DIR switch, else $VIRON_HOME, else the
// executable's folder when it is writable, else ~/.local/share/viron, which
// is seeded from the data installed beside the executable on first use.
#include <string>
#include <vector>

struct TProgramEnvironment {
    std::string ProgramFile;    // full path of the running executable
    std::string ProgramFolder;  // ends with "/"
    std::vector<std::string> Params;  // command-line parameters without our own switches
};

// What the program folder is chosen from, in this order of precedence.
struct TFolderChoice {
    std::string HomeSwitch;          // --home=DIR
    std::string EnvHome;             // $VIRON_HOME
    std::string ExeFolder;           // the executable's folder, with the installed data
    bool ExeFolderWritable = false;
    std::string UserHome;            // $HOME, for ~/.local/share/viron
};

// The program folder for these inputs, absolute and ending with "/"; it is
// created when missing, and the per-user folder is seeded with the data
// folders of the executable's folder when it is new. Empty, with a message,
// when no folder is usable.
std::string ResolveProgramFolder(const TFolderChoice& choice, std::string& error);

// Reads the command line and resolves the program folder (creating it when
// it is the per-user fallback). Returns false with a message when no usable
// folder exists.
bool InitProgramEnvironment(int argc, char** argv, std::string& error);

// Sets the folder directly (tests, tools). A missing trailing "/" is added.
void SetProgramFolder(const std::string& folder);
void SetCommandLineParams(std::vector<std::string> params);

// Folder of the program's data, ending with "/".
std::string GetProgramFolder();
// Full path of the program file, and its name without folder and extension.
std::string GetProgramFileName();
std::string GetProgramBaseName();
const std::vector<std::string>& CommandLineParams();
