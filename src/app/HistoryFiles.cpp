/*
 * Keeps a list of file names in memory, newest first, and mirrors it to one section of an INI
 * file. Load fills the list and Add reorders it; both end in Rebuild, which writes the section
 * again only if it dropped something. Names are compared without regard to letter case.
 */
#include "app/HistoryFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/MainCaption.h"
#include "base/IniValues.h"
#include "config/IniFile.h"

void THistoryFiles::Load()
{
    files_.clear();
    for (const auto& [key, value] : TIniFile(IniFileName).ReadSection(Section))
        if (!value.empty() && static_cast<int>(files_.size()) < MaxFiles) files_.push_back(value);
    Rebuild();
}

void THistoryFiles::Rebuild()
{
    if (!MustExist) return;
    const auto missing = [](const std::string& f) {
        // The error_code form keeps a failed check from throwing out of the list update.
        std::error_code ec;
        return !std::filesystem::exists(f, ec);
    };
    const auto gone = std::remove_if(files_.begin(), files_.end(), missing);
    if (gone == files_.end()) return;
    files_.erase(gone, files_.end());
    Save();
}

void THistoryFiles::Add(const std::string& fileName)
{
    // The old entry goes before the new one is inserted, so a name is listed once. With MaxFiles 3
    // and A, B, C, adding "b" gives b, A, C; adding D instead gives D, A, B.
    files_.erase(std::remove_if(files_.begin(), files_.end(),
                                [&](const std::string& f) { return SameText(f, fileName); }),
                 files_.end());
    files_.insert(files_.begin(), fileName);
    if (static_cast<int>(files_.size()) > MaxFiles) files_.resize(static_cast<size_t>(MaxFiles));
    Save();
    Rebuild();
}

void THistoryFiles::Clear()
{
    files_.clear();
    TIniFile ini(IniFileName);
    ini.EraseSection(Section);
    ini.UpdateFile();
}

bool THistoryFiles::Contains(const std::string& fileName) const
{
    return std::any_of(files_.begin(), files_.end(), [&](const std::string& f) { return SameText(f, fileName); });
}

std::string THistoryFiles::MenuCaption(int index, const std::string& fileName)
{
    return "&" + std::to_string(index + 1) + " " + BareFileName(fileName);
}

void THistoryFiles::Save() const
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (size_t i = 0; i < files_.size(); ++i) entries.emplace_back(std::to_string(i + 1), files_[i]);
    TIniFile ini(IniFileName);
    ini.WriteSection(Section, entries);
    ini.UpdateFile();
}
