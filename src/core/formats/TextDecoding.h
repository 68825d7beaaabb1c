#pragma once
// Design files written by other programs come as UTF-16 (with a byte-order
// mark), UTF-8 or single-byte text. Readers take them in the engine's
// single-byte code page; characters it cannot hold become "?".
#include <string>
#include <vector>

// Text with a UTF-16 LE/BE or UTF-8 byte-order mark, or valid UTF-8 that
// holds at least one multi-byte character, in Windows-1252; any other text
// is taken as single-byte text unchanged.
std::string DecodeTextBytes(const std::string& bytes);

// The decoded lines of a file; false when it cannot be read.
bool LoadDecodedTextLines(const std::string& fileName, std::vector<std::string>& lines);
