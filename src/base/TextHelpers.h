#pragma once
// Small text helpers of the program's single-byte strings.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Style 0: "0"/"1", style 1: "false"/"true" for the values 0 and 1. Any other
// value or style leaves text as it was and returns false.
bool BoolToText(uint8_t value, uint8_t style, std::string& text);
// The same as a value; empty for a value or style without a text.
std::string BoolToText(uint8_t value, uint8_t style);

// True for "true" in any case and for exactly "1".
bool TextToBool(std::string_view text);

// A text of at most width characters gets width - length + 1 blanks behind
// it (so it is width + 1 long); a longer text is returned as it is.
std::string PadRight(const std::string& text, int width);
// Blanks in front up to 10 characters.
std::string PadLeft10(const std::string& text);

// "Sun" .. "Sat".
std::string DayOfWeekName(std::chrono::year_month_day date);

// The file name without folder ("/", "\" or ":") and without extension; the
// name is cut where the extension text first occurs in it ("x.dsg.dsg" -> "x").
std::string ExtractFileBaseName(const std::string& fileName);

// Source with every occurrence of find replaced, left to right; the inserted
// text is not searched again. An empty find returns source.
std::string ReplaceAll(const std::string& source, const std::string& find, const std::string& replacement);

// The pieces of text between separators: "a,,b" gives "a", "", "b"; a
// separator at the end adds no empty piece; an empty text gives no piece.
std::vector<std::string> SplitToList(const std::string& text, const std::string& separator);

// Text without control characters and blanks at both ends.
std::string Trim(std::string_view text);

// ASCII letters only, as the file formats and switches expect.
std::string LowerCase(std::string_view text);
