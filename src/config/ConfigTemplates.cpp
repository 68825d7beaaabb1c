/*
 * Reads and writes templates by walking the table Keys, whose entries say whether a value lives in
 * the working record or directly in the settings. The named operations first check the name, then
 * look for the file in the folder without regard to letter case, and only then load or delete it.
 * Saving instead checks that the chosen path lies in the template folder. Values pass through
 * TIniFile and the text conversions on their way to and from the file.
 */
#include "config/ConfigTemplates.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/IniValues.h"
#include "base/Messages.h"
#include "config/ConfigGraphic.h"
#include "config/IniFile.h"
#include "config/SettingAccess.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t Black = 0x000000, White = 0xFFFFFF, BtnFace = 0xFF00000F, MainBack = 0xFFE9D2;

// An entry with Setting false must have a field in the working record, because FieldOf does not
// test for a missing one. The record's colour lists end at nine, so WL9Color is a record field
// while WL10Color to WL12Color are taken from the settings; the FLD colours are split in the same
// way.
constexpr TTemplateKey Keys[] = {
    {"BlackBkgr", false, 0},
    {"ShowWinTitle", false, 1},
    {"ShowDsgTitle", false, 1},
    {"ShowDesigner", false, 1},
    {"ShowDsgFile", false, 1},
    {"ShowXLabel", false, 1},
    {"ShowYLabel", false, 1},
    {"ShowIcon", false, 1},
    {"ShowCopyright", false, 1},
    {"RulerColor", false, 0xFF0000},
    {"ScaleColor", false, 0x00FFFF},
    {"LimitColor", false, 0x00FFFF},
    {"GridColor", false, 0x00FFFF},
    {"AxesColor", false, Black},
    {"WinTitleFontColor", false, Black},
    {"DsgTitleFontColor", false, Black},
    {"DesignerFontColor", false, Black},
    {"DsgFileFontColor", false, Black},
    {"XLabelFontColor", false, Black},
    {"YLabelFontColor", false, Black},
    {"RptFontColor", false, Black},
    {"WL1Color", false, 0xFF0000},
    {"WL2Color", false, 0x00FF00},
    {"WL3Color", false, 0x0000FF},
    {"WL4Color", false, 0x000080},
    {"WL5Color", false, 0x008000},
    {"WL6Color", false, 0xFFFF00},
    {"WL7Color", false, 0xFF00FF},
    {"WL8Color", false, 0x808000},
    {"WL9Color", false, 0xC0DCC0},
    {"WL10Color", true, 0xF0CAA6},
    {"WL11Color", true, 0x800080},
    {"WL12Color", true, 0x00FFFF},
    {"FLD1Color", false, 0xFF0000},
    {"FLD2Color", false, 0x00FF00},
    {"FLD3Color", false, 0x0000FF},
    {"FLD4Color", false, 0x000080},
    {"FLD5Color", false, 0x008000},
    {"FLD6Color", false, 0xFFFF00},
    {"FLD7Color", false, 0xFF00FF},
    {"FLD8Color", false, 0x808000},
    {"FLD9Color", false, 0xC0DCC0},
    {"FLD10Color", true, 0xF0CAA6},
    {"FLD11Color", true, 0x800080},
    {"FLD12Color", true, 0x00FFFF},
    {"MonoColor", false, 0xFF8000},
    {"VignColor", false, 0x008080},
    {"MWBkColor", false, MainBack},
    {"MWFrColor", false, Black},
    {"MWFtColor", false, Black},
    {"TWBkColor", false, BtnFace},
    {"TWFrColor", false, Black},
    {"TWFtColor", false, Black},
    {"PWBkColor", false, BtnFace},
    {"PWFrColor", false, Black},
    {"PWFtColor", false, Black},
    {"CWBkColor", false, White},
    {"CWFrColor", false, Black},
    {"CWFtColor", false, Black},
    {"RWBkColor", false, White},
    {"RWFrColor", false, Black},
    {"RWFtColor", false, Black},
    // The TW set a second time would write the same lines again: nothing to add.
    {"LWBkColor", true, BtnFace},
    {"LWFrColor", true, Black},
    {"LWFtColor", true, Black},
    {"MTDBkColor", true, MainBack},
    {"MTDFrColor", true, BtnFace},
    {"MTDFtColor", true, Black},
    {"TDWBkColor", true, BtnFace},
    {"TDWFrColor", true, Black},
    {"TDWFtColor", true, Black},
};

const TWorkField& FieldOf(const TTemplateKey& key) { return *FindWorkField(key.Key); }

// Setting must be tested first: a key such as WL10Color has no record field, and FieldOf would
// follow a null pointer. Entries held in the settings are therefore treated as colours throughout.
bool IsSwitch(const TTemplateKey& key) { return !key.Setting && FieldOf(key).Flag; }

uint32_t ValueOf(const TTemplateKey& key, const TConfigDlgRec& rec, const TConfig& cfg)
{
    if (key.Setting) return ColourSetting(cfg, BoundSettingKey(key.Key, TSettingType::Colour));
    return WorkValue(rec, FieldOf(key));
}

void Store(const TTemplateKey& key, uint32_t value, TConfigDlgRec& rec, TConfig& cfg)
{
    // Chooses the place by the same test as ValueOf, so a value is read back from where it was
    // stored.
    if (key.Setting)
        SetColourSetting(cfg, BoundSettingKey(key.Key, TSettingType::Colour), value);
    else
        SetWorkValue(rec, FieldOf(key), value);
}

// A folder as one path, whatever links, "..", "." or final separators name it.
fs::path FolderOf(const fs::path& folder)
{
    std::error_code ec;
    fs::path p = fs::weakly_canonical(folder, ec);
    // When the links cannot be resolved, the path is at least made absolute, so two relative
    // spellings can still be compared.
    if (ec) p = fs::absolute(folder, ec);
    p = p.lexically_normal();
    // A final separator leaves an empty last element: "/a/b/" becomes "/a/b" and then equals the
    // path written without one. A root such as "/" has no last element either and stays as it is.
    if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
    return p;
}

bool IsTemplateFileName(const fs::path& file) { return SameText(file.extension().string(), ".tpl"); }

// Shows the message itself, so a caller only has to return when the result is false.
bool CheckName(const std::string& name)
{
    if (name.empty()) {
        ShowError("Select template!");
        return false;
    }
    if (IsTemplateName(name)) return true;
    ShowError("\"" + name + "\" is no template name: a template is a file of the configuration folder!");
    return false;
}

}  // namespace

std::span<const TTemplateKey> TemplateKeys() { return Keys; }

bool IsTemplateName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // The cast matters where char is signed: the byte 0xC3 of a UTF-8 letter would be -61
        // there, below 0x20, and an accented name would be refused.
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

std::vector<std::string> TemplateNames(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty loop through the error code, and so an empty
    // list instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!IsTemplateFileName(entry.path()) || !entry.is_regular_file(ec)) continue;
        const std::string file = entry.path().filename().string();
        // "red.tpl" and "Red.TPL" both give "RED", which the set holds once. A file "..tpl" gives
        // an empty part, which the name test below drops.
        const std::string name = UpperCase(file.substr(0, file.find('.')));
        if (IsTemplateName(name)) names.insert(name);
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> FindTemplateFile(const std::string& folder, const std::string& name,
                                            std::string_view ext)
{
    if (!IsTemplateName(name)) return std::nullopt;
    const std::string wanted = name + std::string(ext);
    std::vector<std::string> matches;
    std::error_code ec;
    // Collects all matches instead of stopping at the first, because a case-sensitive file system
    // can hold several spellings and the order of the directory walk is not fixed.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (SameText(entry.path().filename().string(), wanted) && entry.is_regular_file(ec))
            matches.push_back(entry.path().string());
    if (matches.empty()) return std::nullopt;
    // The file of the very name first; among others the first by name, so one
    // name always finds the same file.
    const auto exact = std::find_if(matches.begin(), matches.end(),
                                    [&](const std::string& m) { return fs::path(m).filename() == wanted; });
    // With "red.tpl" and "Red.tpl" present and "RED.TPL" wanted, neither is exact; "Red.tpl" is
    // taken, since "R" sorts before "r".
    return exact != matches.end() ? *exact : *std::min_element(matches.begin(), matches.end());
}

void LoadConfigTemplate(const std::string& fileName, TConfigDlgRec& rec, TConfig& cfg)
{
    // A missing file is read as an empty one and would set each key to its fallback;
    // LoadTemplateNamed therefore looks for the file before it calls this.
    const TIniFile ini(fileName);
    for (const TTemplateKey& key : Keys) {
        const auto text = ini.FindValue(key.Key);
        // An empty value is still a value: it goes to the conversion, not to the fallback.
        if (!text)
            Store(key, key.Fallback, rec, cfg);
        else
            Store(key, IsSwitch(key) ? IniTextToBool(*text) : IniTextToColour(*text), rec, cfg);
    }
}

void SaveConfigTemplate(const std::string& fileName, const TConfigDlgRec& rec, const TConfig& cfg)
{
    // Starts from the lines already in the file and changes them in memory; until UpdateFile the
    // file on disk is untouched.
    TIniFile ini(fileName);
    for (const TTemplateKey& key : Keys) {
        const uint32_t value = ValueOf(key, rec, cfg);
        ini.WriteString(TemplateSection, key.Key, IsSwitch(key) ? BoolToIniText(value != 0) : ColourToIniText(value));
    }
    ini.UpdateFile();
}

bool LoadTemplateNamed(const std::string& folder, const std::string& name, TConfigDlgRec& rec, TConfig& cfg)
{
    if (!CheckName(name)) return false;
    const auto file = FindTemplateFile(folder, name, ".TPL");
    if (!file) {
        ShowError("Template not exists!");
        return false;
    }
    LoadConfigTemplate(*file, rec, cfg);
    return true;
}

bool DeleteTemplateNamed(const std::string& folder, const std::string& name)
{
    if (!CheckName(name)) return false;
    const auto file = FindTemplateFile(folder, name, ".tpl");
    std::error_code ec;
    // Without a file the remove is skipped; an error while removing gives false through the error
    // code, not an exception.
    return file && fs::remove(*file, ec);
}

bool SaveTemplateFile(const std::string& folder, const std::string& fileName, const TConfigDlgRec& rec,
                      const TConfig& cfg)
{
    const fs::path file(fileName);
    const std::string name = file.filename().string();
    // Both sides are brought to one form first, so a chosen path through ".." or a link still
    // matches when it leads to the same folder.
    const auto inFolder = FolderOf(file.parent_path()) == FolderOf(fs::path(folder));
    // A bare file name without a folder is refused. The part before the first "." must itself be a
    // template name, so ".tpl" alone fails as empty.
    if (file.parent_path().empty() || !inFolder || !IsTemplateName(name.substr(0, name.find('.')))) {
        ShowError("\"" + fileName + "\" is no template name: a template is a file of the configuration folder " +
                  folder + "!");
        return false;
    }
    // The path is rebuilt from the template folder and the bare file name, so the target does not
    // depend on how the folder was spelled in fileName.
    SaveConfigTemplate((FolderOf(fs::path(folder)) / name).string(), rec, cfg);
    return true;
}
