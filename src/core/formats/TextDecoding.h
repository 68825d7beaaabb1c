#pragma once
// Design files written by other programs come as UTF-16 or UTF-8 with a
// byte-order mark, or as single-byte text. Readers take them in the
// engine's single-byte code page; characters it cannot hold become "?".
// Text without a mark is single-byte text (Windows-1252), as these
// programs read it: single-byte text that happens to be valid UTF-8 (a
// title "\xC3\x98 50 mm") keeps its bytes. This program's writers write
// single-byte text without a mark, which reads back as it was written.
#include <string>
#include <vector>

// Text with a UTF-16 LE/BE or UTF-8 byte-order mark in Windows-1252 (an
// invalid UTF-8 sequence behind the mark keeps its bytes); any other text
// unchanged.
std::string DecodeTextBytes(const std::string& bytes);

// The decoded lines of a file; false when it cannot be read.
bool LoadDecodedTextLines(const std::string& fileName, std::vector<std::string>& lines);
