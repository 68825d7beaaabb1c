#pragma once
// Reading and storing one setting through its key-table entry.
#include <string>
#include <string_view>

#include "config/SettingsTable.h"

// The entry of a key, compared without regard to case; nullptr when unknown.
const TSettingKey* FindSettingKey(std::string_view key);

// The setting's current value in its file text form.
std::string SettingText(const TConfig& cfg, const TSettingKey& key);

// Converts Text by the key's type and stores it; raises EConvertError with
// the conversion message when the text does not convert.
void StoreSettingText(TConfig& cfg, const TSettingKey& key, const std::string& text);

// Stores a default or fallback (data folders get the program folder in front).
void StoreSettingValue(TConfig& cfg, const TSettingKey& key, const TSettingValue& value);
