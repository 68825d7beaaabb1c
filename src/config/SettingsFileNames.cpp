#include "config/SettingsFileNames.h"

#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

// The name after the last folder separator (either kind, as names from
// foreign design files may carry either).
std::string WithoutFolder(const std::string& name)
{
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Drops the last N characters of a UTF-8 file name (never half a character).
std::string DropLastChars(const std::string& name, int n)
{
    size_t end = name.size();
    while (n > 0 && end > 0) {
        --end;
        if ((static_cast<unsigned char>(name[end]) & 0xC0) != 0x80) --n;  // a character's first byte
    }
    return name.substr(0, end);
}

}  // namespace

std::string GetDsgCfgFileName()
{
    return Cfg.ConfigPath + DropLastChars(WithoutFolder(Globals.DsgFileName), 3) + "CFG";
}

std::string GetTelDsgCfgFileName() { return Cfg.ConfigPath + "TELDSG.CFG"; }
