#pragma once
// Lines shared by the optimization and tolerancing reports.
#include <chrono>
#include <string>
#include <vector>

class TDsgDataObj;

// "Wavelength       " and the active wavelength's text when exactly one
// wavelength of the current design is active, else "Wavelength       All".
std::string ActiveWavelengthLine();
// "Field            " and the design's first active field's text.
std::string ActiveFieldLine(const TDsgDataObj& design);
// "Date: " date " Time: " time " File: " DsgFileName, local time now.
std::string DateStampLine();
// An elapsed time as "hh:mm:ss".
std::string ElapsedTimeText(std::chrono::milliseconds elapsed);
// The lines of a CR LF text (a report block) appended to a report list.
void AddTextLines(std::vector<std::string>& report, const std::string& text);
