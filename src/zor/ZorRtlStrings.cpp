// Run-time library: strings (Windows-1252 bytes; Ansi* routines fold the
// accented letters of the code page too).
#include <algorithm>

#include "base/CodePage1252.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "zor/ZorExec.h"
#include "zor/ZorRtl.h"

namespace {

// Maps one byte to one byte, so the length of a text never changes; Replace depends on that. In
// Windows-1252 most accented small letters lie 32 above their capitals: 0xE9 becomes 0xC9.
char AnsiUp(char c)
{
    // Plain char may be signed, and then the accented bytes would be negative and miss the ranges
    // below.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // 0xF7 is the division sign, not a letter, though it lies within the range.
    if ((u >= 0xE0 && u <= 0xFE && u != 0xF7)) return static_cast<char>(u - 32);
    // These three letters lie outside the main block, only 16 above their capitals.
    if (u == 0x9A || u == 0x9C || u == 0x9E) return static_cast<char>(u - 16);
    if (u == 0xFF) return static_cast<char>(0x9F);
    return c;
}

// The reverse of AnsiUp, with the same exceptions: 0xD7 is the multiplication sign, and 0x9F goes
// to 0xFF at the far end of the table.
char AnsiLow(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if ((u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 32);
    if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 16);
    if (u == 0x9F) return static_cast<char>(0xFF);
    return c;
}

std::string Map(const std::string& s, char (*fn)(char))
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), fn);
    return out;
}

// Leaves accented bytes alone, which is how LowerCase differs from AnsiLowerCase.
char AsciiLow(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Offsets and results count from 1, and 0 means not found. "b" in "abcb" from offset 3 searches
// from index 2, hits index 3 and returns 4. An empty sub is never found.
int64_t PosFrom(const std::string& sub, const std::string& s, int64_t offset)
{
    if (sub.empty() || offset < 1 || offset > static_cast<int64_t>(s.size())) return 0;
    const size_t p = s.find(sub, static_cast<size_t>(offset - 1));
    return p == std::string::npos ? 0 : static_cast<int64_t>(p) + 1;
}

// std::string::compare promises only the sign of its result, so macros get exactly -1, 0 or 1.
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// Matches are sought in folded copies but the output is cut from s itself, so text outside the
// matches keeps its case. This works because Map keeps every offset the same.
std::string Replace(const std::string& s, const std::string& from, const std::string& to, bool all, bool ignoreCase)
{
    // An empty pattern would match again and again without moving the search forward.
    if (from.empty()) return s;
    const std::string hay = ignoreCase ? Map(s, AnsiUp) : s;
    const std::string needle = ignoreCase ? Map(from, AnsiUp) : from;
    std::string out;
    size_t at = 0;
    for (;;) {
        const size_t p = hay.find(needle, at);
        if (p == std::string::npos) break;
        out.append(s, at, p - at);
        out += to;
        // Checked at each match, so a growing result is stopped during the loop and not after it.
        ZorCheckLength(out.size());
        // The search goes on behind the match in the source, so inserted text is not searched
        // again: "a" to "aa" turns "aa" into "aaaa" and ends.
        at = p + from.size();
        if (!all) break;
    }
    return out + s.substr(at);
}

// Here from counts from 0. A negative start moves to 0 without shortening count, so Clip("hello",
// -1, 2) is "he"; a count past the end takes what is left.
std::string Clip(const std::string& s, int64_t from, int64_t count)
{
    if (count <= 0 || from >= static_cast<int64_t>(s.size())) return {};
    from = std::max<int64_t>(from, 0);
    return s.substr(static_cast<size_t>(from), static_cast<size_t>(count));
}

}  // namespace

void ZorRegisterStrings(TZorRegistry& r)
{
    // The order of the names fixes their bits in the set: StringReplace tests bit 0 for all
    // matches and bit 1 for ignoring case.
    r.AddType("TReplaceFlag = (rfReplaceAll, rfIgnoreCase)");
    r.AddType("TReplaceFlags = set of TReplaceFlag");
    // The handler holds fn by value because it outlives this function. Only lambdas without
    // captures can be passed, as fn is a plain function pointer.
    auto str1 = [&r](const char* name, std::string (*fn)(const std::string&)) {
        r.AddRoutine(std::string("function ") + name + "(S: String): String;", [fn](TZorCall& c) { c.ReturnStr(fn(c.Str(0))); });
    };
    str1("UpperCase", [](const std::string& s) { return UpperCase(s); });
    str1("LowerCase", [](const std::string& s) { return Map(s, AsciiLow); });
    str1("AnsiUpperCase", [](const std::string& s) { return Map(s, AnsiUp); });
    str1("AnsiLowerCase", [](const std::string& s) { return Map(s, AnsiLow); });
    str1("Trim", [](const std::string& s) { return Trim(s); });
    // Drops control characters as well as spaces. The unsigned cast keeps accented bytes, which
    // could otherwise be negative and count as blanks.
    str1("TrimLeft", [](const std::string& s) {
        size_t i = 0;
        while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
        return s.substr(i);
    });
    // The test n > 0 comes first, so a text of blanks alone ends at length 0 without reading
    // before its start.
    str1("TrimRight", [](const std::string& s) {
        size_t n = s.size();
        while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
        return s.substr(0, n);
    });
    str1("ReverseString", [](const std::string& s) { return std::string(s.rbegin(), s.rend()); });
    // Quotes inside are doubled: it's becomes 'it''s'.
    str1("QuotedStr", [](const std::string& s) { return "'" + ReplaceAll(s, "'", "''") + "'"; });
    // The character goes back as its code, made unsigned first so that codes from 128 up do not
    // turn negative.
    r.AddRoutine("function UpCase(C: Char): Char;", [](TZorCall& c) { c.ReturnInt(static_cast<unsigned char>(UpCaseChar(c.Char(0)))); });
    r.AddRoutine("function Pos(SubStr, S: String): Integer;", [](TZorCall& c) { c.ReturnInt(PosFrom(c.Str(0), c.Str(1), 1)); });
    r.AddRoutine("function PosEx(SubStr, S: String; Offset: Integer): Integer;",
                 [](TZorCall& c) { c.ReturnInt(PosFrom(c.Str(0), c.Str(1), c.Int(2))); });
    r.AddRoutine("function StringOfChar(C: Char; Count: Integer): String;", [](TZorCall& c) {
        // A negative count must become 0 before the cast to size_t, where it would be a huge
        // length.
        const int64_t n = std::max<int64_t>(c.Int(1), 0);
        ZorCheckLength(static_cast<size_t>(n));
        c.ReturnStr(std::string(static_cast<size_t>(n), c.Char(0)));
    });
    r.AddRoutine("function DupeString(AText: String; ACount: Integer): String;", [](TZorCall& c) {
        const int64_t n = std::max<int64_t>(c.Int(1), 0);
        // The full length is checked before the loop, so no time goes into building a text that is
        // refused.
        ZorCheckLength(c.Str(0).size() * static_cast<size_t>(n));
        std::string out;
        for (int64_t i = 0; i < n; ++i) out += c.Str(0);
        c.ReturnStr(out);
    });
    r.AddRoutine("function StringReplace(S, OldPattern, NewPattern: String; Flags: TReplaceFlags): String;",
                 [](TZorCall& c) {
                     const auto& flags = ZorSet(c.Arg(3));
                     c.ReturnStr(Replace(c.Str(0), c.Str(1), c.Str(2), flags.test(0), flags.test(1)));
                 });
    r.AddRoutine("function ReplaceStr(AText, AFromText, AToText: String): String;",
                 [](TZorCall& c) { c.ReturnStr(Replace(c.Str(0), c.Str(1), c.Str(2), true, false)); });
    r.AddRoutine("function ReplaceText(AText, AFromText, AToText: String): String;",
                 [](TZorCall& c) { c.ReturnStr(Replace(c.Str(0), c.Str(1), c.Str(2), true, true)); });
    r.AddRoutine("function CompareStr(S1, S2: String): Integer;", [](TZorCall& c) { c.ReturnInt(Sign(c.Str(0).compare(c.Str(1)))); });
    r.AddRoutine("function CompareText(S1, S2: String): Integer;",
                 [](TZorCall& c) { c.ReturnInt(Sign(UpperCase(c.Str(0)).compare(UpperCase(c.Str(1))))); });
    r.AddRoutine("function SameText(S1, S2: String): Boolean;", [](TZorCall& c) { c.ReturnBool(SameText(c.Str(0), c.Str(1))); });
    r.AddRoutine("function LeftStr(AText: String; ACount: Integer): String;",
                 [](TZorCall& c) { c.ReturnStr(Clip(c.Str(0), 0, c.Int(1))); });
    // RightStr("hello", 2) starts at 5 - 2 = 3 and gives "lo"; a count above the length gives the
    // whole text.
    r.AddRoutine("function RightStr(AText: String; ACount: Integer): String;", [](TZorCall& c) {
        const int64_t n = std::min<int64_t>(std::max<int64_t>(c.Int(1), 0), static_cast<int64_t>(c.Str(0).size()));
        c.ReturnStr(Clip(c.Str(0), static_cast<int64_t>(c.Str(0).size()) - n, n));
    });
    // AStart counts from 1 and Clip from 0, hence the minus one.
    r.AddRoutine("function MidStr(AText: String; AStart, ACount: Integer): String;",
                 [](TZorCall& c) { c.ReturnStr(Clip(c.Str(0), c.Int(1) - 1, c.Int(2))); });
    // compare cuts its range at the end of AText, so a text shorter than ASubText is simply
    // unequal and needs no length test.
    r.AddRoutine("function StartsStr(ASubText, AText: String): Boolean;",
                 [](TZorCall& c) { c.ReturnBool(c.Str(1).compare(0, c.Str(0).size(), c.Str(0)) == 0); });
    r.AddRoutine("function EndsStr(ASubText, AText: String): Boolean;", [](TZorCall& c) {
        const std::string &sub = c.Str(0), &s = c.Str(1);
        // The length test must come first: the unsigned subtraction would wrap, and compare would
        // throw for a start beyond the text.
        c.ReturnBool(s.size() >= sub.size() && s.compare(s.size() - sub.size(), sub.size(), sub) == 0);
    });
    // An empty ASubText is found at index 0 and gives true, whereas Pos returns 0 for it.
    r.AddRoutine("function ContainsStr(AText, ASubText: String): Boolean;",
                 [](TZorCall& c) { c.ReturnBool(c.Str(0).find(c.Str(1)) != std::string::npos); });
}
