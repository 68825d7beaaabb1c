/*
 * Moves the settings between Cfg and an INI file by walking the one key table SettingKeys(), so
 * loading, saving and resetting treat the same keys. The writers load the present file first,
 * change its lines in memory and store them with one UpdateFile. Loading and resetting finish with
 * values in Globals and ArraySys that no key holds; these depend on ArraySys, so its surface count
 * and thicknesses must be in place beforehand.
 */
#include "config/ConfigFile.h"

#include <filesystem>

#include "base/DebugLog.h"
#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "config/IniFile.h"
#include "config/SettingAccess.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"

namespace {

// The drawn surface range and the array system's back focus follow the
// array system, whatever the file holds.
void SetDerivedValues()
{
    Globals.FirstSurface = 1;
    Globals.LastSurface = ArraySys.SurfaceCount;
    // The count itself serves as the index, so it is tested first; outside the range GlobalBFL
    // keeps its earlier value.
    if (ArraySys.SurfaceCount >= 0 && ArraySys.SurfaceCount < MaxArraySurfaces)
        ArraySys.GlobalBFL = static_cast<float>(ArraySys.SurfThickness[ArraySys.SurfaceCount]);
}

void SetDesignGlobals()
{
    Globals.DesignTitle = "Design has no Title";
    Globals.PrincipalRayAngle = 0.45f;
    SetDerivedValues();
}

void ResetKeys(uint8_t required)
{
    // With required 0 the mask test holds for each key, since Flags & 0 == 0; with sfDesign only
    // keys carrying that flag pass. Keys marked sfNotReset are left alone in both cases.
    for (const auto& key : SettingKeys())
        if (!(key.Flags & sfNotReset) && (key.Flags & required) == required) StoreSettingValue(Cfg, key, key.Default);
}

void LogFailedKeys(const std::string& fileName, const std::vector<std::string>& failed)
{
    if (failed.empty()) return;
    DebugLog("LoadConfig: " + std::to_string(failed.size()) + " value(s) of " + fileName +
                 " could not be read and took their fallback:",
             1);
    for (const auto& line : failed) DebugLog("  " + line, 1);
}

}  // namespace

std::string ConfigFileName() { return GetProgramFolder() + IniFileName; }

std::vector<std::string> LoadConfig(const std::string& fileName)
{
    std::error_code ec;
    if (!std::filesystem::exists(fileName, ec)) {
        SetConfigDefaults();
        return {};
    }
    // An unreadable file raises here, before the first key is stored, so Cfg is still unchanged
    // then.
    const TIniFile ini(fileName);
    std::vector<std::string> failed;
    for (const auto& key : SettingKeys()) {
        const auto text = ini.FindValue(key.Key);
        if (!text) {
            StoreSettingValue(Cfg, key, key.Fallback);
            continue;
        }
        try {
            StoreSettingText(Cfg, key, *text);
        } catch (const EConvertError& e) {
            // The exception ends only this key's conversion; the loop goes on with the next one.
            StoreSettingValue(Cfg, key, key.Fallback);
            failed.push_back(std::string(key.Key) + ": " + e.Message);
        }
    }
    SetDerivedValues();
    LogFailedKeys(fileName, failed);
    return failed;
}

void SaveConfig(const std::string& fileName)
{
    TIniFile ini(fileName);
    for (const auto& key : SettingKeys()) ini.WriteString(ConfigSection, key.Key, SettingText(Cfg, key));
    ini.UpdateFile();
}

void SaveChangedConfig(const std::string& fileName)
{
    TIniFile ini(fileName);
    TConfig fileValue;
    bool changed = false;
    for (const auto& key : SettingKeys()) {
        const std::string text = SettingText(Cfg, key);
        if (const auto held = ini.FindValue(key.Key)) {
            try {
                // The held text is read into a scratch record and written out again, so both sides
                // are compared in the writer's own spelling. A line that differs only in spelling
                // counts as unchanged and is kept.
                StoreSettingText(fileValue, key, *held);
                if (SettingText(fileValue, key) == text) continue;
            } catch (const EConvertError&) {
                // A value that does not read is replaced.
            }
        }
        ini.WriteString(ConfigSection, key.Key, text);
        changed = true;
    }
    std::error_code ec;
    if (changed || !std::filesystem::exists(fileName, ec)) ini.UpdateFile();
}

void WriteConfigValue(const std::string& key, const std::string& value)
{
    // Only the file changes. Cfg keeps its value, and a later SaveConfig writes that value over
    // this one if the key is a setting.
    TIniFile ini(ConfigFileName());
    ini.WriteString(ConfigSection, key, value);
    ini.UpdateFile();
}

void SetConfigDefaults()
{
    ResetKeys(0);
    Globals.LightSourceMode = 1;
    Globals.FoucaultAnimVary = 0;
    SetDesignGlobals();
}

void SetDesignConfigDefaults()
{
    // LightSourceMode and FoucaultAnimVary, which the full reset also sets, keep their values
    // here.
    ResetKeys(sfDesign);
    SetDesignGlobals();
}
