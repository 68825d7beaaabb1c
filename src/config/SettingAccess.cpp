/*
 * Reads and writes one field of a TConfig through the member pointer held in its key entry. The
 * field's type drives the work: the text and default functions pick their conversion with
 * std::visit, while the typed getters and setters ask for an exact type and raise EListError on
 * another. A caller gets the entry from FindSettingKey or BoundSettingKey first and then passes it
 * on together with the settings.
 */
#include "config/SettingAccess.h"

#include <type_traits>

#include "base/Exceptions.h"
#include "base/IniValues.h"
#include "base/ProgramFolder.h"

// A linear search; of two keys that differ in letter case alone, the first in the table wins.
const TSettingKey* FindSettingKey(std::string_view key)
{
    for (const auto& k : SettingKeys())
        if (SameText(key, k.Key)) return &k;
    return nullptr;
}

std::string SettingText(const TConfig& cfg, const TSettingKey& key)
{
    return std::visit(
        [&](auto member) -> std::string {
            const auto& v = cfg.*member;
            using T = std::remove_cvref_t<decltype(v)>;
            // The C++ type alone tells the kinds apart: uint32_t is written as a colour, int32_t
            // as a number. A new field type without its own branch falls through to the last one
            // and must convert to a string.
            if constexpr (std::is_same_v<T, bool>)
                return BoolToIniText(v);
            else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int32_t>)
                return IntToIniText(v);
            else if constexpr (std::is_same_v<T, float>)
                return SingleToIniText(v);
            else if constexpr (std::is_same_v<T, uint32_t>)
                return ColourToIniText(v);
            else
                return v;
        },
        key.Member);
}

void StoreSettingText(TConfig& cfg, const TSettingKey& key, const std::string& text)
{
    std::visit(
        [&](auto member) {
            // The conversion runs before the assignment, so a text that raises an error leaves the
            // old value in place. For a Byte, 300 is stored as 44 and -1 as 255.
            auto& v = cfg.*member;
            using T = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                v = IniTextToBool(text);
            else if constexpr (std::is_same_v<T, uint8_t>)
                v = static_cast<uint8_t>(IniTextToInt(text) & 0xFF);  // the low 8 bits, unchecked
            else if constexpr (std::is_same_v<T, int32_t>)
                v = IniTextToInt(text);
            else if constexpr (std::is_same_v<T, float>)
                v = IniTextToSingle(text);
            else if constexpr (std::is_same_v<T, uint32_t>)
                v = IniTextToColour(text);
            else
                v = text;
        },
        key.Member);
}

void StoreSettingValue(TConfig& cfg, const TSettingKey& key, const TSettingValue& value)
{
    std::visit(
        [&](auto member) {
            auto& v = cfg.*member;
            using T = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // Folder and text are joined with no separator added between them.
                // StoreSettingText has no such step and stores a path as given.
                v = (key.Flags & sfProgramFolder) ? GetProgramFolder() + value.Text : value.Text;
            } else if constexpr (std::is_same_v<T, bool>) {
                v = value.Number != 0;
            } else {
                v = static_cast<T>(value.Number);
            }
        },
        key.Member);
}

namespace {

const char* TypeName(TSettingType type)
{
    // Indexed by the enum's number, so the names must stay in the enum's order and a new type
    // needs a name here.
    static constexpr const char* Names[] = {"Boolean", "Byte", "Integer", "Single", "Colour", "String"};
    return Names[static_cast<int>(type)];
}

[[noreturn]] void RaiseWrongType(const TSettingKey& key, const char* wanted)
{
    throw EListError(std::string("Setting ") + key.Key + " is a " + TypeName(SettingType(key)) + ", not a " + wanted);
}

// Returns the member pointer, not the value, so the same check serves reading and writing. The
// call binds tighter than .*, so the type is checked before cfg is touched.
template <class T>
T TConfig::*Member(const TSettingKey& key, const char* wanted)
{
    if (const auto* m = std::get_if<T TConfig::*>(&key.Member)) return *m;
    RaiseWrongType(key, wanted);
}

}  // namespace

const TSettingKey& BoundSettingKey(std::string_view key, TSettingType type)
{
    const TSettingKey* k = FindSettingKey(key);
    if (!k) throw EListError("No setting has the key " + std::string(key));
    // Byte and Integer stand in for each other because IntSetting and SetIntSetting take both. A
    // request for Integer accepts a Byte key; a request for Boolean does not.
    const bool integer = type == TSettingType::Byte || type == TSettingType::Integer;
    const TSettingType t = SettingType(*k);
    if (t != type && !(integer && (t == TSettingType::Byte || t == TSettingType::Integer)))
        RaiseWrongType(*k, TypeName(type));
    return *k;
}

bool BoolSetting(const TConfig& cfg, const TSettingKey& key) { return cfg.*Member<bool>(key, "Boolean"); }
void SetBoolSetting(TConfig& cfg, const TSettingKey& key, bool value) { cfg.*Member<bool>(key, "Boolean") = value; }

int32_t IntSetting(const TConfig& cfg, const TSettingKey& key)
{
    // A Byte is tried first and widens to 0 to 255; otherwise Member accepts an int32_t or raises
    // the error. The expression reads as cfg.*(*m).
    if (const auto* m = std::get_if<uint8_t TConfig::*>(&key.Member)) return cfg.**m;
    return cfg.*Member<int32_t>(key, "Byte or Integer");
}

void SetIntSetting(TConfig& cfg, const TSettingKey& key, int32_t value)
{
    // A Byte wraps without an error: 256 becomes 0.
    if (const auto* m = std::get_if<uint8_t TConfig::*>(&key.Member))
        cfg.**m = static_cast<uint8_t>(value & 0xFF);
    else
        cfg.*Member<int32_t>(key, "Byte or Integer") = value;
}

uint32_t ColourSetting(const TConfig& cfg, const TSettingKey& key) { return cfg.*Member<uint32_t>(key, "Colour"); }
void SetColourSetting(TConfig& cfg, const TSettingKey& key, uint32_t value)
{
    cfg.*Member<uint32_t>(key, "Colour") = value;
}

std::string TextSetting(const TConfig& cfg, const TSettingKey& key) { return cfg.*Member<std::string>(key, "String"); }
void SetTextSetting(TConfig& cfg, const TSettingKey& key, const std::string& value)
{
    cfg.*Member<std::string>(key, "String") = value;
}
