#pragma once
// The captions and small texts of the analysis windows: the numbered
// caption, the cursor read-out, the progress and defocus captions, the
// fixed-point values of the read-outs and the date line of the pictures.
#include <chrono>
#include <span>
#include <string>

#include "graphics/FloatFormat.h"  // the read-outs' fixed-point values

// Caption + " " + number.
std::string NumberedCaption(const std::string& caption, const std::string& number);

// base + lead + the values separated by sep: the read-out of the pointer
// ("    dX=1.2 [mc]   dY=..."); most windows use four blanks and three.
std::string ReadoutCaption(const std::string& base, std::span<const std::string> values,
                           const std::string& lead = "    ", const std::string& sep = "   ");

// " Wait computing... " + the progress in percent + " %" + end.
std::string ProgressCaption(const std::string& end = " done");

// base + "     Defocus: " + the defocus (6 places, 2 decimals) + " [mm]".
std::string DefocusCaption(const std::string& base, double defocus);

// x in the general form of the CSV exports: up to 15 significant digits
// without trailing zeros, in the exponent form ("1.5E-7", "2E20") for
// magnitudes below 1e-5 or from 1e15 on. A single-precision value shows its
// full expansion: 0.1f gives "0.100000001490116". EConvertError for NaN and
// infinities.
std::string FloatToStrGeneral(double x);

// The day name, the date and the time of a picture's signature block:
// "Sun 12/20/2026 13:05:09" in local time.
std::string PlotDateTimeText(std::chrono::system_clock::time_point t);
