#pragma once
// OSLO lens files (".len"). The title, notes, designer and surface comments
// are written and read as one text between double-quote characters. OSLO's
// wavelength 1 is the primary one: the writer puts the design's primary
// wavelength first.
#include <cstdint>
#include <string>

class TDsgDataObj;

// The design as OSLO text (lines joined by CR LF, the whole text trimmed).
void GetLenText(const TDsgDataObj& design, std::string& text);
void SaveLen(const TDsgDataObj& design, const std::string& fileName);

// Nothing happens when the file does not exist; otherwise the design is
// replaced by the file's.
void ReadLen(TDsgDataObj& design, const std::string& fileName);

// OSLO's aspheric coefficients AD, AE, AF, AG are those of r^4 .. r^10:
// parameters 2 .. 5 of an even asphere.
inline constexpr int OsloFirstAsphereParameter = 2;
inline constexpr int OsloAsphereCoefficients = 4;

// The unit statement "UNI" gives the millimetres per lens unit; these words
// name the program's lens units.
struct TOsloUnit {
    const char* Word;
    uint8_t Unit;
};
extern const TOsloUnit OsloUnits[4];
