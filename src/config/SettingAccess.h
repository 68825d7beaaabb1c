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

// The key of a control: its entry, which must have the type the control
// edits (EListError otherwise: a control bound to a wrong or unknown key is
// a fault of the form, not of the user).
const TSettingKey& BoundSettingKey(std::string_view key, TSettingType type);

// Typed access for the controls that show settings: a check box a Boolean,
// a list or spin edit a Byte or Integer (a Byte keeps the low 8 bits), a
// colour combo a Colour, an edit a String. Each raises EListError for a key
// of another type.
bool BoolSetting(const TConfig& cfg, const TSettingKey& key);
void SetBoolSetting(TConfig& cfg, const TSettingKey& key, bool value);
int32_t IntSetting(const TConfig& cfg, const TSettingKey& key);
void SetIntSetting(TConfig& cfg, const TSettingKey& key, int32_t value);
uint32_t ColourSetting(const TConfig& cfg, const TSettingKey& key);
void SetColourSetting(TConfig& cfg, const TSettingKey& key, uint32_t value);
std::string TextSetting(const TConfig& cfg, const TSettingKey& key);
void SetTextSetting(TConfig& cfg, const TSettingKey& key, const std::string& value);
