#pragma once
// Configuration templates: named sets of plot colours and header switches
// kept as small INI files "<name>.tpl" (section "Template") in the
// configuration folder. A template is read into the graphic working record
// and a few settings, and written from them.
//
// A template name is a bare file name of that folder: a name with a folder
// part, "." or "..", or a control character is refused with a message, so
// no name reaches a file elsewhere.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/AnalysisRecords.h"
#include "core/Settings.h"

inline constexpr const char* TemplateSection = "Template";

// One key of a template: where it comes from and goes to (the working
// record's field, or the setting itself) and its value when a file lacks it.
struct TTemplateKey {
    const char* Key;
    bool Setting;
    uint32_t Fallback;  // a switch 0 or 1, else a colour
};

// The keys in the order they are written.
std::span<const TTemplateKey> TemplateKeys();

bool IsTemplateName(std::string_view name);

// The templates of Folder: each file "*.tpl" (letter case ignored) gives the
// part of its name before the first ".", in upper case; sorted, each once.
std::vector<std::string> TemplateNames(const std::string& folder);

// The file Name + Ext of Folder, its name matched without regard to letter
// case; nothing when there is none.
std::optional<std::string> FindTemplateFile(const std::string& folder, const std::string& name,
                                            std::string_view ext);

// Reads every key of the file into the record and the settings; a key the
// file lacks takes its fallback. A value that does not convert raises
// EConvertError; the keys before it keep their new values.
void LoadConfigTemplate(const std::string& fileName, TConfigDlgRec& rec, TConfig& cfg);
// Writes every key into section "Template" of the file; other lines of an
// existing file stay.
void SaveConfigTemplate(const std::string& fileName, const TConfigDlgRec& rec, const TConfig& cfg);

// The template buttons. Each shows its message ("Select template!" without
// a name, "Template not exists!" for a missing file, the refusal of a
// hostile name) and returns false when it did nothing.
bool LoadTemplateNamed(const std::string& folder, const std::string& name, TConfigDlgRec& rec, TConfig& cfg);
bool DeleteTemplateNamed(const std::string& folder, const std::string& name);
// Saves into FileName, the file the save dialog chose, which must lie in
// Folder and have a template name.
bool SaveTemplateFile(const std::string& folder, const std::string& fileName, const TConfigDlgRec& rec,
                      const TConfig& cfg);
