/*
 * Brings the bytes of a design file into single-byte text and splits them into lines.
 * DecodeTextBytes picks the decoder by the byte-order mark alone, and both decoders pass each
 * character through UnicodeToCp1252. LoadDecodedTextLines reads the whole file first, since the
 * mark decides how every later byte is taken.
 */
#include "core/formats/TextDecoding.h"

#include <fstream>
#include <ios>
#include <iterator>

#include "base/CodePage1252.h"
#include "core/formats/CodeScanner.h"

namespace {

bool StartsWith(const std::string& s, const char* prefix, size_t n)
{
    return s.size() >= n && s.compare(0, n, prefix, n) == 0;
}

std::string FromUtf16(const std::string& bytes, size_t start, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size() / 2);
    // Works on whole pairs, so an odd last byte is dropped.
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
        const auto hi = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
        char32_t u = static_cast<char32_t>(hi << 8 | lo);
        // The second half of the pair is skipped without a look, as any value above 0xFFFF gives
        // the same result; 0x10000 stands for all of them.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            i += 2;  // a surrogate pair is one character outside the code page
            u = 0x10000;
        }
        out.push_back(UnicodeToCp1252(u));
    }
    return out;
}

// Length of the UTF-8 sequence that starts with c (0 for a byte that
// cannot start one).
size_t Utf8Length(unsigned char c)
{
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and bytes from 0xF5 on would lie beyond
    // U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

// The characters of valid UTF-8; false at the first invalid sequence.
bool FromUtf8(const std::string& bytes, size_t start, std::string& out)
{
    out.clear();
    for (size_t i = start; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const size_t n = Utf8Length(c);
        if (n == 0 || i + n > bytes.size()) return false;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 98 this gives 3, and the loop makes it 3 << 6 | 0x18 = 0xD8.
        char32_t u = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto cont = static_cast<unsigned char>(bytes[i + k]);
            if ((cont & 0xC0) != 0x80) return false;
            u = u << 6 | (cont & 0x3F);
        }
        out.push_back(UnicodeToCp1252(u));
        i += n;
    }
    return true;
}

}  // namespace

std::string DecodeTextBytes(const std::string& bytes)
{
    if (StartsWith(bytes, "\xFF\xFE", 2)) return FromUtf16(bytes, 2, false);
    if (StartsWith(bytes, "\xFE\xFF", 2)) return FromUtf16(bytes, 2, true);
    std::string text;
    // If decoding fails halfway, the partly filled text is dropped and the bytes are returned with
    // their mark.
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3) && FromUtf8(bytes, 3, text)) return text;
    return bytes;
}

bool LoadDecodedTextLines(const std::string& fileName, std::vector<std::string>& lines)
{
    // Binary mode, since a newline translation would shift the byte pairs of UTF-16 text.
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return false;  // a folder, or a read error
    }
    if (in.bad()) return false;
    // Assigned only after a complete read, so a failure leaves the caller's lines untouched.
    lines = SplitTextLines(DecodeTextBytes(bytes));
    return true;
}
