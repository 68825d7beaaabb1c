#pragma once
// A recent-files list of a File menu, kept in a section of VIRON.INI
// ("History Files" for designs, "History Macros" for the macro console):
// keys "1", "2", ... with "1" the newest, values full names.
#include <string>
#include <vector>

#include "core/CoreGlobals.h"

inline constexpr const char* HistorySection = "History Files";
inline constexpr int HistoryMenuPosition = 13;  // after the fixed items of the File menu

class THistoryFiles {
public:
    std::string IniFileName;
    std::string Section = HistorySection;
    bool MustExist = true;  // names of missing files are dropped when the list is rebuilt
    int MaxFiles = Globals.MaxHistoryFiles;

    // Reads the list from the file, then Rebuild.
    void Load();
    // Drops missing files (with MustExist) and writes the section back when
    // that changed it.
    void Rebuild();
    // FileName becomes the newest entry; an equal name (letter case ignored)
    // and entries beyond the limit go; the section is written.
    void Add(const std::string& fileName);
    // Erases the section.
    void Clear();

    const std::vector<std::string>& Files() const { return files_; }
    bool Contains(const std::string& fileName) const;

    // Menu caption of entry Index (0-based): "&" + number + " " + bare name.
    static std::string MenuCaption(int index, const std::string& fileName);

private:
    void Save() const;
    std::vector<std::string> files_;
};
