#pragma once
// What the editors' number cells make of a typed text before they store it:
// inches (a text with the inch mark ") become millimetres, radians (a text
// with "rad") become degrees (ConvertInchEntry, ConvertRadEntry of the
// editing helpers), and texts that are no number are refused.
#include <string>

#include "optics/tools/EditHelpers.h"

// Whether a typed text can be stored as a number: empty (0), or a number
// at its start (StrToReal reads "12 mm" as 12) that is a finite double.
bool IsNumberEntry(const std::string& text);

// Ends the command with "<text> is not a number!" unless IsNumberEntry.
void CheckNumberEntry(const std::string& text);

// The value a number cell holds: the current value in full while the cell
// still shows its text (cells show a few decimals only), else the typed
// text read as a number.
double CellNumber(const std::string& text, double current, const std::string& shown);
