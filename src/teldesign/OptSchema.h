#pragma once
// The pictures of the optical schema viewer: for a telescope type code and
// a view, the picture file in the layout folder (a dark version and a
// print version on white) and the message when the file is missing.
#include <optional>
#include <string>

enum class TSchemaView : uint8_t { RayTrace, Nomenclature, LightShields };

struct TSchemaPicture {
    std::string FileName;        // "NEWTON1.GIF", "NEWTON1PRN.GIF" ...
    std::string MissingMessage;  // "Newtonian raytrace Gif file not found!"
};

// None for a type code without a picture of the view (the viewer then
// keeps the file it chose last, with no message).
std::optional<TSchemaPicture> SchemaPicture(int typeCode, TSchemaView view, bool whiteBackground);

// The light-shield view exists for the Cassegrain family (codes 2, 4, 5, 6).
bool HasLightShields(int typeCode);

// The types that have schema pictures, for the picture generator.
inline constexpr int SchemaTypeCodes[] = {1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 17};
