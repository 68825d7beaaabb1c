/*
 * Converts between Windows-1252 bytes and Unicode. Only bytes 0x80 to 0x9F need the table; the
 * others equal their code points. Utf8Of builds on the byte conversion.
 */
#include "base/CodePage1252.h"

#include <array>
#include <cstddef>

namespace {
// Code points of bytes 0x80..0x9F; 0 marks the undefined bytes.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

char32_t Cp1252ToUnicode(unsigned char c)
{
    // An undefined byte keeps its own value: 0x81 becomes U+0081.
    if (c >= 0x80 && c <= 0x9F && High[c - 0x80] != 0) return High[c - 0x80];
    return c;
}

char UnicodeToCp1252(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (std::size_t i = 0; i < High.size(); ++i) {
        // Undefined bytes are matched by their own value, so they survive the way there and back.
        const char32_t code = High[i] ? High[i] : char32_t(0x80 + i);
        if (code == u) return static_cast<char>(0x80 + i);
    }
    // Characters outside the code page are lost as a question mark.
    return '?';
}

std::string Utf8Of(const std::string& text)
{
    std::string out;
    for (unsigned char b : text) {
        const char32_t u = Cp1252ToUnicode(b);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Three bytes are enough, as no table entry exceeds 0xFFFF: byte 0x80, U+20AC, becomes
            // E2 82 AC.
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}
