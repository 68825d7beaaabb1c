#pragma once
// The glass catalogs of the glass folder as the dialogs offer them: by one
// of three file formats, each with its reader.
#include <array>
#include <string>
#include <vector>

class TGlassObj;

// The formats, by position: "VIRON *.gls", "ZEMAX *.agf", "OpTaliX *.asc".
extern const std::array<const char*, 3> GlassFilterTexts;

// The bare names of the folder's files of the format, in name order (letter
// case ignored): the file system gives no order of its own.
std::vector<std::string> ListGlassCatalogs(const std::string& folder, int filter);

// Appends the glasses of a catalog file of the format to the set; false
// when it could not be read.
bool ReadGlassCatalog(int filter, TGlassObj& set, const std::string& fileName);
