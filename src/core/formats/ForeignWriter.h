#pragma once
// What the writers of other programs' design files share.
#include <cstdint>
#include <string>
#include <vector>

class TDsgDataObj;

// The design is an entry of a lens catalog: it carries a stock number, a
// keyword, a focal length or a diameter.
bool IsCatalogDesign(const TDsgDataObj& design);

// A glass given by its index (a model glass) rather than by a catalog name.
bool IsModelGlass(const std::string& glass);

// The object is infinitely far: from a distance of 1e10 on, and at a
// distance of 0 in front of field angles or image heights, which is the
// program's object at infinity (its rays start in the plane of surface 1).
bool ObjectAtInfinity(const TDsgDataObj& design);

// The object distance: 1e10 in the full exponent form for an object at
// infinity, else the stored thickness (FormatFullReal(12, 8)), whatever the
// field type.
std::string ObjectDistanceText(const TDsgDataObj& design);

// The field type as the trace takes it: one it does not know is angles.
uint8_t TracedFieldType(const TDsgDataObj& design);

// The curvature of a radius in a lens unit of `unit` millimetres ("0" for a
// flat surface), as the readers take it back (RadiusOfCurvature).
std::string CurvatureText(double radius, double unit);

// A name (a glass, a catalog, a stock number) as one word of a format
// whose reader takes it as a word in capitals: in capitals, with "_" for
// each character that would end the word or that the scanner changes.
std::string FileWord(const std::string& name);

// The lines joined by CR LF, the whole text trimmed.
std::string JoinLines(const std::vector<std::string>& lines);

// The closing comment lines: head + the product title, then the title and
// each non-blank line of the description, each behind the comment prefix.
void AddExportTrailer(std::vector<std::string>& lines, const std::string& prefix, const std::string& head,
                      const TDsgDataObj& design);
