/*
 * Starts one of the other optical programs and, for those that take a design, passes it the
 * current design through a file in the user's temporary folder. RunExternalProgram minimises the
 * application, exports if asked, checks that the file is there, finds the program and starts it; a
 * failure at any of these steps ends the run and brings the application back. The table Kinds
 * holds what differs between the programs and is indexed by the caller's kind number.
 */
#include "app/ExternalPrograms.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/ShellOpen.h"
#include "app/dialogs/ToolHost.h"
#include "base/Messages.h"
#include "base/UiServices.h"
#include "base/UserTempFolder.h"
#include "config/ConfigFile.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"

namespace fs = std::filesystem;

namespace {

struct TProgramKind {
    const char* Word;  // in the messages
    // A pointer to member, so one row serves both to read the configured path and to store a newly
    // found one.
    std::string TConfig::*Path;
    const char* Key;  // written after a search
    // Null means that no file is passed: no export, no check and an empty argument list.
    const char* Ext;  // of the exchange file "TEMP" + Ext
};

const TProgramKind Kinds[ExternalProgramCount] = {
    {"VIRON", &TConfig::VIRONPath, "VIRONpath", ".DSG"},
    {"ZEMAX", &TConfig::ZEMAXPath, "ZEMAXpath", ZmxExt},
    {"OpTaliX", &TConfig::OpTaliXPath, "OpTaliXpath", OtxExt},
    {"CODEV", &TConfig::CODEVPath, "CODEVpath", SeqExt},
    {"ATMOS", &TConfig::ATMOSPath, "ATMOSpath", AtmExt},
    {"OSLO", &TConfig::OSLOPath, "OSLOpath", LenExt},
    {"VOB", &TConfig::VOBPath, "VOBpath", OsExt},
    // The aberrator reads the OPD grids the export writes, not a design.
    {"Aberrator", &TConfig::AberratorPath, "AberratorPath", nullptr},
};

bool FileExists(const std::string& name)
{
    std::error_code ec;
    return fs::is_regular_file(name, ec);
}

// A file left from an earlier start must not pass for this design's.
bool ExportCurrentDesign(const std::string& name)
{
    if (!Globals.CurrentDesign) return false;
    std::error_code ec;
    fs::remove(name, ec);
    Globals.CurrentDesign->SaveToFile(name);
    return FileExists(name);
}

// The program to start: the configured one when it is an executable file,
// else one the user searches for.
bool FindProgram(const TProgramKind& k, std::string& program)
{
    // Asks again until the choice is executable or the user gives up. The settings and the
    // configuration are written only after that test, so a choice that cannot be run is not
    // stored.
    while (!IsExecutableFile(program)) {
        if (AskSearchOrCancel(std::string("Cannot find ") + k.Word + " program!") != mrOk) return false;
        TFileDialogRequest dialog;
        dialog.Filter = "All Files (*.*)|*.*";
        if (!Ui().OpenFileDialog(dialog)) return false;
        program = dialog.FileName;
        if (!IsExecutableFile(program)) continue;
        Cfg.*k.Path = program;
        WriteConfigValue(k.Key, program);
    }
    return true;
}

// Brings the application back unless the program was started.
class TRestoreUnlessStarted {
public:
    explicit TRestoreUnlessStarted(TToolHost& host) : host_(host) { host_.MinimizeApplication(); }
    ~TRestoreUnlessStarted()
    {
        if (!Started) host_.RestoreApplication();
    }
    TRestoreUnlessStarted(const TRestoreUnlessStarted&) = delete;
    TRestoreUnlessStarted& operator=(const TRestoreUnlessStarted&) = delete;
    bool Started = false;

private:
    TToolHost& host_;
};

}  // namespace

std::string ExternalProgramFileName(uint8_t kind)
{
    if (kind >= ExternalProgramCount || !Kinds[kind].Ext) return {};
    // Kind 0 gives TEMP.DSG. Nothing is put between folder and name, so the folder text must bring
    // its own trailing separator.
    return GetUserTempFolder() + "TEMP" + Kinds[kind].Ext;
}

bool RunExternalProgram(TToolHost& host, uint8_t kind, bool exportFirst)
{
    if (kind >= ExternalProgramCount) return false;
    const TProgramKind& k = Kinds[kind];
    // Made before the export, so that its destructor covers each return below.
    TRestoreUnlessStarted window(host);
    std::vector<std::string> args;
    if (k.Ext) {
        const std::string name = ExternalProgramFileName(kind);
        // Without exportFirst the file of an earlier export is used as it stands, if it is still
        // there.
        if (exportFirst && !ExportCurrentDesign(name)) return false;
        if (!FileExists(name)) {
            ShowError("Cannot find file " + name + "!");
            return false;
        }
        args.push_back(name);
    }
    std::string program = Cfg.*k.Path;
    if (!FindProgram(k, program)) return false;
    std::string error;
    if (!Ui().StartProcess(program, args, error)) {
        ShowError(error.empty() ? ShellErrorText(ShellUnknownError) : error);
        return false;
    }
    window.Started = true;
    return true;
}
