/*
 * Checks that text bytes decode to single-byte code page 1252 strings and that the code page maps
 * to Unicode and back. A byte order mark decides the decoding; bytes without one pass through
 * unchanged. The decoder is tested first on strings in memory, then through a file split into
 * lines, and last come the character mappings beneath it.
 */
#include "core/formats/TextDecoding.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/CodePage1252.h"
#include "core/formats/ForeignTestSupport.h"
#include "support/TestData.h"

namespace {

// Puts the mark FF FE or FE FF first, then two bytes per code unit: U+00D8 becomes D8 00 in little
// endian, 00 D8 in big endian.
std::string Utf16(const std::u16string& text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : text) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
}

}  // namespace

TEST(TextDecoding, ByteOrderMarksDecodeAsMarkedAndOtherTextKeepsItsBytes)
{
    // U+1F600 takes two UTF-16 units, a surrogate pair, yet must give a single "?". A broken
    // sequence behind a UTF-8 mark leaves all bytes as they were, the mark included.
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"UTF-16 LE", Utf16(u"NAME \u00D8=2 \u20AC", false), "NAME \xD8=2 \x80"},
        {"UTF-16 BE", Utf16(u"UNIT MM\r\n", true), "UNIT MM\r\n"},
        {"UTF-16 outside the code page", Utf16(u"a\u0416b\U0001F600c", false), "a?b?c"},
        {"UTF-8 with mark", "\xEF\xBB\xBFNAME \xC3\x98", "NAME \xD8"},
        // Single-byte text that happens to be valid UTF-8 is single-byte
        // text: a real file's title "\xC3\x98" stays what it was.
        {"valid UTF-8 without mark", "NAME \xC3\x98 \xE2\x80\x9Cx\xE2\x80\x9D",
         "NAME \xC3\x98 \xE2\x80\x9Cx\xE2\x80\x9D"},
        {"an invalid UTF-8 sequence behind the mark", "\xEF\xBB\xBF\xC3 x", "\xEF\xBB\xBF\xC3 x"},
        {"ISO-8859-1", "NAME \xD8 18 mm", "NAME \xD8 18 mm"},
        {"plain ASCII", "SURF 0", "SURF 0"},
        {"an invalid UTF-8 sequence keeps the bytes", "\xC3\x98 \xC3", "\xC3\x98 \xC3"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeTextBytes(c.bytes), c.text) << c.what;
}

TEST(TextDecoding, FileLinesAreSplitAfterDecoding)
{
    const std::string file = MakeTempFolder() + "u16.zmx";
    // The blank line must survive, and the last line counts though no line break ends it.
    WriteBytes(file, Utf16(u"VERS 1\r\nNAME x\r\n\r\nSURF 0", false));
    std::vector<std::string> lines;
    ASSERT_TRUE(LoadDecodedTextLines(file, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"VERS 1", "NAME x", "", "SURF 0"}));
    EXPECT_FALSE(LoadDecodedTextLines(file + ".missing", lines));
    // A folder of the name is no text either.
    const std::string folder = file + ".folder";
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(LoadDecodedTextLines(folder, lines));
    std::filesystem::remove(folder);
}

TEST(CodePage1252, MapsBothWays)
{
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode(0x81), U'\u0081');  // undefined: the C1 control
    EXPECT_EQ(Cp1252ToUnicode(0xD8), U'\u00D8');
    EXPECT_EQ(UnicodeToCp1252(U'\u2122'), '\x99');
    EXPECT_EQ(UnicodeToCp1252(U'\u0081'), '\x81');
    EXPECT_EQ(UnicodeToCp1252(U'\u0416'), '?');
    // The cast to unsigned char matters where char is signed: byte 0x80 would otherwise compare as
    // -128.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(static_cast<unsigned char>(UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(b)))), b);
}
