#include "base/CmdLine.h"

#include "base/ProgramFolder.h"
#include "base/TextHelpers.h"

bool GetCmdLineDesignFile(const std::vector<std::string>& params, std::string& fileName)
{
    static const std::string Switch = "design=";
    fileName.clear();
    for (const std::string& param : params) {
        const size_t at = LowerCase(param).find(Switch);
        if (at == std::string::npos) continue;
        // File names on Linux are case-sensitive: keep the name as typed.
        fileName = Trim(std::string(param).erase(at, Switch.size()));
        return true;
    }
    // A file manager's "Open with" hands over the bare file name: a single
    // parameter that is no switch names the design as well.
    if (params.size() == 1 && (LowerCase(params[0]).find("dsg") != std::string::npos ||
                               (!params[0].empty() && params[0][0] != '-'))) {
        fileName = params[0];
        return true;
    }
    return false;
}

bool GetCmdLineDesignFile(std::string& fileName) { return GetCmdLineDesignFile(CommandLineParams(), fileName); }
