#pragma once
// The single-byte code page of the engine's strings (Windows-1252) and
// Unicode code points.
#include <string>

// The code point of a byte; the five bytes 1252 leaves undefined map to the
// C1 control of the same number, as Windows does.
char32_t Cp1252ToUnicode(unsigned char c);

// The byte of a code point; '?' for a character 1252 cannot hold.
char UnicodeToCp1252(char32_t u);

// Windows-1252 text as UTF-8.
std::string Utf8Of(const std::string& text);
