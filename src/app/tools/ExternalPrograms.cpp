/*
 * Starts an outside optical program on the exchange file of its kind. RunExternalProgram minimises
 * the windows and calls Launch, which writes the design if asked, finds the program's path and
 * opens the program with the file. Each step that fails ends the attempt with false, and the
 * windows are then brought back.
 */
#include "app/tools/ExternalPrograms.h"

#include <iterator>

#include "app/DataModule.h"
#include "app/DesignFileOps.h"
#include "app/ShellOpen.h"
#include "base/ExecutableFile.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "base/TempFolder.h"
#include "base/UiServices.h"
#include "config/ConfigFile.h"
#include "core/CoreGlobals.h"

namespace {

// The exchange files keep the extension case of the design-file extensions,
// which the writers and the started programs both go by.
const TExternalProgram Programs[] = {
    {"VIRON", &TConfig::VIRONPath, "VIRONpath", "TEMP.DSG", true},
    {"ZEMAX", &TConfig::ZEMAXPath, "ZEMAXpath", "TEMP.zmx", true},
    {"OpTaliX", &TConfig::OpTaliXPath, "OpTaliXpath", "TEMP.otx", true},
    {"CODEV", &TConfig::CODEVPath, "CODEVpath", "TEMP.seq", true},
    {"ATMOS", &TConfig::ATMOSPath, "ATMOSpath", "TEMP.atm", true},
    {"OSLO", &TConfig::OSLOPath, "OSLOpath", "TEMP.len", true},
    {"VOB", &TConfig::VOBPath, "VOBpath", "TEMP.os", true},
    {"Aberrator", &TConfig::AberratorPath, "AberratorPath", "TEMP.os", false},
};

bool Runnable(const TExternalProgram& p, const std::string& program)
{
    if (IsExecutableFile(program)) return true;
    ShowError("Cannot start the " + std::string(p.Word) + " program " + program + ": it is not an executable file!");
    return false;
}

// The program's path; asked for when the setting is empty. Empty when the
// user gave none that can run.
std::string ProgramPath(const TExternalProgram& p)
{
    std::string program = Cfg.*p.Path;
    // A stored path that cannot run is refused with a message; the search is offered just for an
    // empty setting.
    if (!program.empty()) return Runnable(p, program) ? program : std::string();
    if (AskSearchOrCancel("Cannot find " + std::string(p.Word) + " program!") != mrOk) return {};
    TFileDialogRequest& dialog = DM().OpenDlg;
    dialog.Filter = "All Files (*.*)|*.*";
    if (!TDM::ExecuteOpen(dialog) || !Runnable(p, dialog.FileName)) return {};
    program = dialog.FileName;
    // Stored after the Runnable check, in memory and in the configuration, so a file that was
    // refused is not remembered.
    Cfg.*p.Path = program;
    WriteConfigValue(p.Key, program);
    return program;
}

bool Launch(const TExternalProgram& p, int kind, bool exportFirst)
{
    const std::string file = ExchangeFileName(kind);
    // The export comes before the search for the program, so a design that cannot be written asks
    // the user nothing. A kind that does not export skips this step even with exportFirst and is
    // started on the exchange file as it stands.
    if (exportFirst && p.Exports && (!Globals.CurrentDesign || !WriteDesignFile(*Globals.CurrentDesign, file)))
        return false;
    const std::string program = ProgramPath(p);
    return !program.empty() && ShellOpen(program, {file});
}

}  // namespace

const TExternalProgram* ExternalProgramOf(int kind)
{
    // The kind is the index into Programs, so the rows must stay in the order of TExternalKind.
    return kind >= 0 && kind < static_cast<int>(std::size(Programs)) ? &Programs[kind] : nullptr;
}

std::string ExchangeFileName(int kind)
{
    const TExternalProgram* p = ExternalProgramOf(kind);
    if (!p) throw EListError("No outside program of kind " + std::to_string(kind));
    return UserTempFolder() + p->FileName;
}

bool RunExternalProgram(int kind, bool exportFirst)
{
    const TExternalProgram* p = ExternalProgramOf(kind);
    if (!p) return false;
    Ui().MinimizeApplication(true);
    bool started = false;
    try {
        started = Launch(*p, kind, exportFirst);
    } catch (const EInOutError& e) {
        // The message ends this error here: started is still false, so the windows are restored
        // below.
        ShowError(e.what());
    } catch (...) {
        // Other exceptions go on to the caller and would skip the restoring below, so it is done
        // here first.
        Ui().MinimizeApplication(false);
        throw;
    }
    if (!started) Ui().MinimizeApplication(false);
    return started;
}
