#pragma once
// What the editors' number cells make of a typed text before they store it:
// inches (a text with the inch mark ") become millimetres, radians (a text
// with "rad") become degrees, and texts that are no number are refused.
#include <string>

// A text holding the inch mark: the mark removed and the value times 25.4,
// with 2 decimals in 10 characters; any other text as it is.
std::string ConvertInchEntry(const std::string& text);
// A text holding "rad" in any letter case: those letters removed and the
// value times 180 / pi, with 2 decimals in 10 characters; any other text as
// it is.
std::string ConvertRadEntry(const std::string& text);

// Whether a typed text can be stored as a number: empty (0), or a number
// at its start (StrToReal reads "12 mm" as 12) that is a finite double.
bool IsNumberEntry(const std::string& text);

// Ends the command with "<text> is not a number!" unless IsNumberEntry.
void CheckNumberEntry(const std::string& text);

// The value a number cell holds: the current value in full while the cell
// still shows its text (cells show a few decimals only), else the typed
// text read as a number.
double CellNumber(const std::string& text, double current, const std::string& shown);
