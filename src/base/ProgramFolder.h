#pragma once
// The program folder (VIRON.INI and the data folders) and the command line.
//
// The folder resolves to: the --home switch, else $VIRON_HOME, else the
// executable's folder when it is a writable program folder of its own (never
// the folder of a build tree, which each build writes), else
// ~/.local/share/viron. The folder gets the data shipped with the program
// that it lacks; nothing of it is ever copied over a file the folder has.
#include <string>
#include <vector>

struct TProgramEnvironment {
    std::string ProgramFile;    // full path of the running executable
    std::string ProgramFolder;  // ends with "/"
    std::vector<std::string> Params;  // command-line parameters without our own switches
};

// What the program folder is chosen from, in this order of precedence.
struct TFolderChoice {
    std::string HomeSwitch;          // --home
    std::string EnvHome;             // $VIRON_HOME
    std::string ExeFolder;           // the executable's folder
    bool ExeFolderWritable = false;
    bool ExeInBuildTree = false;     // the executable is a build's output
    std::string ShippedData;         // the data shipped with the program
    std::string UserHome;            // $HOME, for ~/.local/share/viron
};

// The program folder for these inputs, absolute and ending with "/". It is
// created when missing; a folder other than the executable's own gets each
// shipped data folder and file it lacks (the user's own files stay as they
// are). Empty, with a message, when no folder is usable.
std::string ResolveProgramFolder(const TFolderChoice& choice, std::string& error);

// Where the data shipped with an executable lies: share/viron beside its
// folder (a build tree or an installation below /usr), else its own folder.
std::string ShippedDataFolder(const std::string& exeFolder);
// True when the executable's folder, or the folder above it, holds a build tree.
bool IsBuildTreeFolder(const std::string& exeFolder);

// Resolves the program folder from the --home option, $VIRON_HOME and the
// running executable, and keeps Params as the command-line parameters.
// Returns false with a message when no usable folder exists.
bool InitProgramEnvironment(const std::string& homeOption, std::vector<std::string> params, std::string& error);

// Sets the folder directly (tests, tools). A missing trailing "/" is added.
void SetProgramFolder(const std::string& folder);
void SetCommandLineParams(std::vector<std::string> params);

// Folder of the program's data, ending with "/".
std::string GetProgramFolder();
// Full path of the program file, and its name without folder and extension.
std::string GetProgramFileName();
std::string GetProgramBaseName();
const std::vector<std::string>& CommandLineParams();
