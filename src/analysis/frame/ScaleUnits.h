#pragma once
// The scale setting of the spot and fan windows in its unit (0 microns,
// 1 millimetres, 2 Airy disks; a scale of 0 is automatic): its keys and
// the read-out of a length in the unit.
//
// Up shows more detail, one step of the unit less but never below one
// step; Down one step more; Backspace turns to the next unit with the
// scale converted (0 stays automatic).
#include <cstdint>
#include <string>

float ScaleKeyUp(float scale, uint8_t unit);
float ScaleKeyDown(float scale, uint8_t unit);
// airyDiameter in mm; EZeroDivide when it is 0 on the way to Airy disks.
void ScaleKeyBack(float& scale, uint8_t& unit, double airyDiameter);

// name + a length of mm millimetres in the unit, fixed-point with 4
// significant digits: microns with 1 decimal + " [mc]", millimetres with 4
// + " [mm]", Airy disks with 1 + " [AD]". Errors of the arithmetic pass on.
std::string ScaleUnitReadout(const std::string& name, double mm, uint8_t unit, double airyDiameter);
