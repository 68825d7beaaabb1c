#include "config/SettingAccess.h"

#include <type_traits>

#include "base/IniValues.h"
#include "base/ProgramFolder.h"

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
                v = (key.Flags & sfProgramFolder) ? GetProgramFolder() + value.Text : value.Text;
            } else if constexpr (std::is_same_v<T, bool>) {
                v = value.Number != 0;
            } else {
                v = static_cast<T>(value.Number);
            }
        },
        key.Member);
}
