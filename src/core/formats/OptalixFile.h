#pragma once
// OpTaliX design files (".otx") and the design texts of OpTaliX design
// catalogs. The files carry no lens unit: lengths are millimetres.
#include <cstdint>
#include <string>

class TDsgDataObj;

// The design as OpTaliX text (lines joined by CR LF, the whole text trimmed).
void GetOtxText(const TDsgDataObj& design, std::string& text);
void SaveOtx(const TDsgDataObj& design, const std::string& fileName);

// Nothing happens when the file does not exist, even with a text. Otherwise
// the design is replaced by the one in text, or in the file when text is
// empty. Only a file read loads glass catalogs, adds default fields and
// wavelengths and updates the focal lengths.
void ReadOtx(TDsgDataObj& design, const std::string& fileName, const std::string& text);

// The aperture codes of an aperture type: shape "1" circle, "2" rectangle,
// "3" ellipse, "4" user polygon; kind "1" for an obscuration, else "0".
// Both are empty for a spider, which has no such code.
std::string GetOtxApertureShape(uint8_t apertureType);
std::string GetOtxApertureKind(uint8_t apertureType);
