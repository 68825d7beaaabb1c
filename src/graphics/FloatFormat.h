#pragma once
// The fixed-point number texts of the graph panel and of the layouts'
// cursor read-outs: a value rounded to at most `precision` significant
// digits and to `digits` decimals (halves away from zero), written with
// exactly `digits` decimals and "." as the separator. A value with more
// integer digits than `precision` is written in the exponent form
// ("1.234568E10"), as the fixed form would not show its magnitude.
#include <string>

std::string FloatToStrFixed(double value, int precision, int digits);
