#pragma once
// Glass catalog files: the program's own ".gls" catalogs (read and written),
// ZEMAX ".agf" and OpTaliX ".asc" catalogs (read only). Every reader appends
// the glasses it reads to the set, behind the glasses already there, with
// new IDs; FileName is a full path.
#include <string>

class TGlassObj;

// The native catalog text of every glass of the set; each line ends with CR LF.
void GetCatalogText(const TGlassObj& set, std::string& text);
void SaveCatalog(const TGlassObj& set, const std::string& fileName);

// False when the file does not exist or has no line. The native reader adds
// the file's name to the set's catalog list first (once).
bool LoadCatalog(TGlassObj& set, const std::string& fileName);
bool LoadAgfCatalog(TGlassObj& set, const std::string& fileName);
bool LoadAscCatalog(TGlassObj& set, const std::string& fileName);

// These formats cannot be written: an error box says so, nothing is
// written, and the result is false.
bool SaveAgfCatalog(const TGlassObj& set, const std::string& fileName);
bool SaveAscCatalog(const TGlassObj& set, const std::string& fileName);

// A catalog named inside a design file must be a bare file name: no folder
// part, no drive, not "." or "..".
bool IsBareFileName(const std::string& name);
