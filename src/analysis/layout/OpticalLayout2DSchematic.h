#pragma once
// The folded schematic of the array-based system (ArraySys) that the
// Stevick-Paul designer shows as its layout preview: each surface as a
// short line across the beam, turned by the tilts that fold the system,
// and the edges of the on-axis beam between them, in the colour of the
// primary wavelength of the design drawn. The caller fills the arrays
// with the system to show; the drawing changes only their derived tilt
// and curvature columns.
//
// Its rays come from a small meridional trace of its own on the arrays
// (planes, spheres, conic mirrors, toroids), from the entrance pupil of
// that design (for SchematicRayHeights the current design's wavelength)
// at the axis and at +-0.45 degrees.
#include <vector>

#include "graphics/DeviceCanvas.h"

class TDsgDataObj;

// Field angle of the beams that give each surface its drawn length.
inline constexpr double SchematicFieldAngle = 0.45;

// The height y of a meridional ray after each surface 1 .. SurfaceCount
// (entry 0 is the start), starting at height y0 with the slope angle
// angleDeg; primary wavelength row of the arrays.
std::vector<double> SchematicRayHeights(double y0, double angleDeg);

// The schematic inside a Width x Height area of the canvas, below a top
// margin; the pupil and the beam's colour are those of Design, the design
// the arrays describe (a designer's own, before it becomes the current one).
void DrawOpticalLayout2D(DeviceCanvas& canvas, const TDsgDataObj& design, int margin, int width, int height);
