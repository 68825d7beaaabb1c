#pragma once
// Small helpers of the editors and designers: length entries in inches and
// angle entries in radians converted as they are typed, a text template put
// in at a memo's caret, and negation without a negative zero.
#include <optional>
#include <string>
#include <vector>

// An entry holding a double-quote character is inches: the first such
// character removed, the rest times 25.4 in FormatRealDefault ("2\"" gives
// "     50.80"). Any other entry comes back unchanged.
std::string ConvertInchEntry(const std::string& entry);
// An entry holding "rad" in any letter case is radians: those three
// characters removed, the rest times 180 / pi in FormatRealDefault. Any
// other entry comes back unchanged.
std::string ConvertRadEntry(const std::string& entry);

// A caret position in a memo's lines, both 0-based.
struct TMemoCaret {
    int Line = 0;
    int Column = 0;
};

// Inserts text into lines at the caret (line breaks in text, CR LF or LF,
// make new lines). Every "<$Cursor$>" marker, in any letter case, is left
// out; when text holds it in exact case, the caret position where its first
// occurrence stood is returned, for the caret and the focus to go there.
std::optional<TMemoCaret> InsertTextAtCaret(const std::string& text, std::vector<std::string>& lines,
                                             TMemoCaret caret);

// -x, or +0 when x is 0.
double NegateNonZero(double x);
