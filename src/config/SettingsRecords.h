#pragma once
// The settings records of all settings dialogs and their two files: the
// per-design `<design>.CFG` (36 blocks, 1,524 bytes) and "TELDSG.CFG" (15
// blocks, 3,304 bytes), each the plain concatenation of its records.
#include <functional>
#include <string>

#include "config/AnalysisRecords.h"
#include "config/TelescopeRecords.h"

struct TSettingsRecords {
    TAnalysisRecords Analysis;
    TTelescopeRecords Telescope;
};

// The records of the running program; every valid byte starts at 0.
extern TSettingsRecords SettingsRecs;

// Read every block of the file into its record. False, with no record
// changed, when the file is missing; false, with every record marked not
// valid, when its size is not the file's size. A file that exists but
// cannot be opened raises EInOutError.
bool LoadAnalysisSettings(const std::string& fileName);
bool LoadTelescopeSettings(const std::string& fileName);

// Write every record, replacing the file. A file that cannot be created
// raises EInOutError; a write that fails later gives false.
bool SaveAnalysisSettings(const std::string& fileName);
bool SaveTelescopeSettings(const std::string& fileName);

// The Load and Save buttons of a settings dialog, for a record of one of
// the two files (GetDsgCfgFileName / GetTelDsgCfgFileName).
enum class TSettingsFileKind { Analysis, Telescope };

std::string SettingsFileName(TSettingsFileKind kind);

// The Load button is enabled when the file exists.
bool CanLoadSettings(TSettingsFileKind kind);

// Load: reads the whole file; true when the dialog's record is then valid,
// so that its fields go into the controls.
bool LoadDialogRecord(TSettingsFileKind kind, const uint8_t& valid);

// Save: reads the file first when it exists, so the other dialogs' records
// in it survive; marks the record valid, lets StoreControls fill it and
// writes the whole file. An existing file that cannot be read is left as it
// is and the save stops with EInOutError, as does a refused write.
void SaveDialogRecord(TSettingsFileKind kind, uint8_t& valid, const std::function<void()>& storeControls);
