/*
 * Looks up switches by scanning the command-line parameters anew on each call.
 */
#include "base/CmdLineSwitches.h"

#include "base/IniValues.h"
#include "base/ProgramFolder.h"

std::string GetCmdLineSwitchValue(const std::string& switchText, const std::string& defaultValue)
{
    std::string value = defaultValue;
    // No early exit, so the last match wins: "size=3" and "SIZE=5" give "5" for the switch
    // "size=".
    for (const std::string& p : CommandLineParams())
        if (p.size() >= switchText.size() && SameText(std::string_view(p).substr(0, switchText.size()), switchText))
            value = p.substr(switchText.size());
    return value;
}

bool HasCmdLineSwitch(const std::string& switchText)
{
    for (const std::string& p : CommandLineParams())
        if (SameText(p, switchText)) return true;
    return false;
}
