#pragma once
// ZEMAX sequential lens files (".zmx") and the design texts of ZEMAX design
// catalogs. The writer uses the statement forms of current ZEMAX files
// (FTYP with its counts, XFLN/YFLN/FWGN, WAVM, FNUM with both values, GLAS
// with its index data); the reader takes these and the older forms
// (XFLD/YFLD/FWGT, WAVL/WWGT). Lengths are written in the design's lens
// unit and read back into millimetres; free texts stand bare on their line,
// and lists on one statement, which the reader takes whole however long.
#include <string>

class TDsgDataObj;

// The design as ZEMAX text (lines joined by CR LF, the whole text trimmed).
void GetZmxText(const TDsgDataObj& design, std::string& text);
void SaveZmx(const TDsgDataObj& design, const std::string& fileName);

// Nothing happens when the file does not exist, even with a text. Otherwise
// the design is replaced by the one in text, or in the file when text is
// empty. Only a file read loads glass catalogs, adds default fields and
// wavelengths and updates the focal lengths; a text read names fileName as
// the catalog of its catalog data.
void ReadZmx(TDsgDataObj& design, const std::string& fileName, const std::string& text);
