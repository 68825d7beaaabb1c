#pragma once
// OPD grid files (".OPD", text, CR LF) for an outside aberration simulator:
// per active field and wavelength of the current design, the first line
// the wavelength in nm and " + " and GlobalEPD (6 places, 2 decimals),
// then one line " i,  j,  OPD" (5.0, 5.0, 15.8, OPD in waves) per grid
// point inside the pupil whose OPD is not 0. The grid has OPDGridSize steps
// of GlobalEPD/OPDGridSize across the pupil; i and j count the x and y steps
// from -(OPDGridSize div 2), i in the outer loop. The point (x, y) carries
// the OPD of the pupil point (x, y) in the trace's own convention
// (x = r sin a, y = r cos a), at its exact angle.
#include <cstdint>
#include <string>

// DataPath + the current design's file name without folder and extension +
// "W" + the wavelength's list index + ".OPD"; with more than one active
// field "F" + the field's list index comes before the "W", so that no
// field's grids replace another's.
std::string OpdGridFileName(int32_t FieldIndex, int32_t WLIndex, bool SeveralFields);

// Writes the files, replacing existing ones. A file that cannot be written
// raises EInOutError; the grids written before stay on disk. Trace failures
// pass on to the caller.
void ExportOpdGrids();
