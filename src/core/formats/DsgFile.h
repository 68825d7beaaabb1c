#pragma once
// The program's own design file (".dsg"): one keyword statement per line,
// the general data first, then one block per surface. Free texts are written
// as quoted tokens; files with bare texts, and files of the earlier format
// ("VERS 0"), are still read.
#include <string>

class TDsgDataObj;

inline constexpr int DsgFileVersion = 1;

// The whole design as native text (lines joined by CR LF, no line end at the end).
void GetDsgText(const TDsgDataObj& design, std::string& text);
void SaveDsg(const TDsgDataObj& design, const std::string& fileName);

// Replaces the design by the one in text, or in the file when text is
// empty (nothing happens when that file does not exist). Only a file read
// loads the glass catalogs and brings fields, wavelengths and focal lengths
// up to date; with a text, fileName names the catalog of a "DCAT" line.
void ReadDsg(TDsgDataObj& design, const std::string& fileName, const std::string& text);

// The earlier format, read again from the start of the file.
void ReadOldDsg(TDsgDataObj& design, const std::string& fileName);
// The same for a design-catalog block: the text, not the whole catalog
// file, is the design (like any text, without catalogs and updates).
void ReadOldDsgText(TDsgDataObj& design, const std::string& fileName, const std::string& text);
