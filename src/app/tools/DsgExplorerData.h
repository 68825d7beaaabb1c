#pragma once
// What the design explorer shows: the folders below a folder, the design
// files of a folder, and the preview of one design file (its title, its
// description and its first-order data).
#include <string>
#include <utility>
#include <vector>

// The file list's mask; the extensions match in any letter case.
inline constexpr const char* DesignFileMask = "*.dsg;*.zmx;*.len;*.otx;*.seq;*.atm;*.os;";
bool MatchesDesignFileMask(const std::string& fileName);

// Names of the folders in Folder (hidden ones left out), and of the files
// matching the mask, each sorted by name ignoring letter case. Nothing for
// a folder that cannot be read.
std::vector<std::string> ListSubFolders(const std::string& folder);
std::vector<std::string> ListDesignFiles(const std::string& folder);

struct TDsgPreview {
    std::string Title;        // "Title: ..." or "No Title"
    std::string Description;  // "Description: ..." (lines joined by CR LF) or "No Descripion"
    std::vector<std::pair<std::string, std::string>> FirstOrder;  // name, value with unit
};

// Reads the file into a design of its own and fills Preview. False, with
// Preview as it was, when the file cannot be read as a design (the reader
// has told the user why).
bool LoadDesignPreview(const std::string& fileName, TDsgPreview& preview);
