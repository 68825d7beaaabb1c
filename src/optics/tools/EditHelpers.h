#pragma once
// Small helpers of the editors and designers: length entries in inches and
// angle entries in radians converted as they are typed, and negation
// without a negative zero. (A text template put in at a memo's caret is
// InsertTextAtCaret of the widget helpers.)
#include <string>

// An entry holding a double-quote character is inches: the first such
// character removed, the rest times 25.4 in FormatRealDefault ("2\"" gives
// "     50.80"). Any other entry comes back unchanged.
std::string ConvertInchEntry(const std::string& entry);
// An entry holding "rad" in any letter case is radians: those three
// characters removed, the rest times 180 / pi in FormatRealDefault. Any
// other entry comes back unchanged.
std::string ConvertRadEntry(const std::string& entry);

// -x, or +0 when x is 0.
double NegateNonZero(double x);
