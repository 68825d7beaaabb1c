#pragma once
// The program's own schema pictures of the telescope types, as the schema
// viewer shows them from the layout folder: a section of the instrument
// with its rays (ray trace), the same with the names of its dimensions
// (nomenclature), and the light shields of the Cassegrain family. Drawn
// dark (light lines on black) or for printing (dark lines on white). The
// picture files are made from these drawings by tools/schemas.
#include "graphics/DeviceCanvas.h"
#include "teldesign/OptSchema.h"

inline constexpr int SchemaWidth = 640, SchemaHeight = 400;

// Draws the whole picture of the type and view; false when the type has no
// picture of that view.
bool DrawOptSchema(DeviceCanvas& canvas, int typeCode, TSchemaView view, bool whiteBackground);
