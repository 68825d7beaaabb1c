#pragma once
// Keeps the array-based system (ArraySys) in step with a design. The design
// object is the one source of truth:
//
// - A reader of the arrays (the Seidel and paraxial reports, the layouts,
//   the optimizer and tolerancing, the Optical Explorer) calls
//   FillArraySystem(design) right before it reads them, so the arrays
//   describe the design in hand and never a system some tool left behind.
// - A writer of the arrays (the lens calculator's and the Stevick-Paul
//   designer's Apply, the Optical Explorer's bars, the optimizer's
//   write-back, the Schmidt corrector parameters, the back-focus edits of
//   the analysis dialogs) changes the arrays and then calls
//   WriteArraySystemToDesign(design), which carries every value back.
// - The paraxial ray columns are not part of the conversion: a reader that
//   needs them runs TraceArrayParaxialRays (ArrayParaxial.h) after filling.
//
// Conventions converted (design -> arrays; the inverse undoes each):
// - Thickness: a design surface holds the distance to the next surface,
//   SurfThickness[i] the distance from surface i - 1 to i. Entry 1 is 0:
//   the array system is traced from infinity, so the object distance stays
//   with the design (WriteArraySystemToDesign keeps it). Entry SurfaceCount
//   is the back focal distance.
// - Media: a design surface names the glass and the indices after it;
//   SurfGlass, SurfCatalog and SurfIndex[row][i] describe the medium in
//   front of surface i ("AIR" for air; behind a mirror the medium it
//   reflects into, with the index's sign turned). Row j is the wavelength at
//   list index j. Entry 0 repeats entry 1 (the object space).
// - SurfConic holds the eccentricity e^2, minus the design's conic constant
//   (a paraboloid is 1).
// - SurfType: 7 plane, 8 sphere, 9 conic (by radius and conic, for the
//   standard surfaces and the aspheres, whose coefficients go to SurfParam),
//   3 toroid, 10 coordinate break. Back in the design, a code the design
//   type already matches keeps that type (an asphere stays an asphere);
//   otherwise the surface becomes standard, or an even asphere when its
//   parameters were changed to non-zero values.
// - Toroids: SurfRadiusX is the radius acting along x (the design's radius
//   of rotation, ToroidRadius2), SurfRadiusY the one along y (the profile
//   radius, ToroidRadius1); SurfCurvX/Y are their reciprocals.
// - SurfHeight is the semi-diameter; StopSurface the surface flagged as
//   the stop (0 when none); GlobalEPD the entrance-pupil diameter; GlobalEFL
//   and GlobalBFL the paraxial focal lengths at the primary wavelength (0
//   when the system has none, for example an afocal one).
// Columns the design has no value for (the optimizer's flags, the real-ray
// columns) and entries past SurfaceCount are left as they are.
class TDsgDataObj;

// Raises EListError for a design of more than 1001 surfaces.
void FillArraySystem(const TDsgDataObj& design);

// Surfaces 0 .. SurfaceCount of the arrays into the design's surface list,
// which grows or shrinks before its image surface; records keep what the
// arrays do not hold (apertures, solves, comments, colours, the object
// distance). The entrance-pupil diameter is taken over only when GlobalEPD
// differs from the design's (as a single), so a round trip changes nothing.
// Mirrors are recognised by the sign change of the index in row 0; a
// mirror record whose index keeps its sign and size stays a mirror.
void WriteArraySystemToDesign(TDsgDataObj& design);
