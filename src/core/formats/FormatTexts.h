#pragma once
// Small text forms shared by the keyword-file writers and readers.
#include <string>

class TGLSDataObj;

// A name as one plain word when the scanner reads it back unchanged,
// otherwise as a quoted token.
std::string WordOrQuoted(const std::string& text);

// The shortest decimal text that reads back (StrToDouble) as exactly the
// same double.
std::string FormatExactReal(double x);

// The glass code of a catalog line: six digits or "na" (a code that is not
// six digits, for an Abbe number below 10 or from 100 on, would split the
// line's words).
std::string CatalogGlassCode(const TGLSDataObj& glass);

// Name part of a path (behind the last "/" or "\").
std::string FileNameOnly(const std::string& path);
