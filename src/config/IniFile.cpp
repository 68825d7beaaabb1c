/*
 * Keeps an INI file as a list of text lines and edits single lines of it, so that comments, blank
 * lines and unknown entries survive. The constructor loads the lines, the write methods change
 * them in memory, and only UpdateFile stores them on disk. FindValue searches the whole file
 * whatever the section, through an index of line numbers built on demand; a method that changes
 * lines must therefore clear Indexed_. The other methods work within the first section of the
 * given name.
 */
#include "config/IniFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/Exceptions.h"
#include "base/IniValues.h"
#include "base/WholeFile.h"

namespace fs = std::filesystem;

namespace {

// Accepts CR LF, a lone CR and a lone LF as line ends, also mixed. A last line without an end is
// kept, and an end after the last line adds no empty one.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise count as a second, empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Blanks are not trimmed: "Size =3" has the key "Size ", which a search for "Size" does not find.
std::string_view KeyPart(std::string_view line, size_t eq) { return line.substr(0, eq); }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool IsSectionLine(std::string_view line)
{
    const std::string_view t = Trimmed(line);
    // The length test comes first because front and back are undefined on a blank line; it also
    // keeps size() - 2 in FindSection from wrapping below zero.
    return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

[[noreturn]] void RaiseCannotWrite(const std::string& fileName)
{
    throw EInOutError("In " + fileName + " kann nicht geschrieben werden");
}

}  // namespace

TIniFile::TIniFile(std::string fileName) : FileName_(std::move(fileName))
{
    std::error_code ec;
    // A missing file is no error: the object starts without lines and UpdateFile can create the
    // file.
    if (!fs::exists(FileName_, ec)) return;
    const auto cannotOpen = [&] { return EInOutError("Cannot open file \"" + FileName_ + "\""); };
    // Tested separately because some platforms let a directory be opened as a stream and fail only
    // when it is read.
    if (fs::is_directory(FileName_, ec)) throw cannotOpen();
    std::ifstream f(FileName_, std::ios::binary);
    if (!f) throw cannotOpen();
    std::string text{std::istreambuf_iterator<char>(f), {}};
    if (f.bad()) throw cannotOpen();
    // A UTF-8 byte-order mark that an editor put in front is no part of the
    // first line: kept, it would hide that line's "[Configuration]" from the
    // writer, which would add a second section whose keys the reader never
    // reaches (the first line of a key wins).
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    Lines_ = SplitLines(text);
}

std::optional<std::string> TIniFile::FindValue(std::string_view key) const
{
    if (!Indexed_) {
        FirstLineOfKey_.clear();
        for (size_t i = 0; i < Lines_.size(); ++i) {
            const size_t eq = Lines_[i].find('=');
            // try_emplace leaves an existing entry alone, so the first of several lines with one
            // key counts. Upper case on both sides makes the search ignore letter case.
            if (eq != std::string::npos) FirstLineOfKey_.try_emplace(UpperCase(KeyPart(Lines_[i], eq)), i);
        }
        Indexed_ = true;
    }
    const auto it = FirstLineOfKey_.find(UpperCase(key));
    if (it == FirstLineOfKey_.end()) return std::nullopt;
    const std::string& line = Lines_[it->second];
    // The value starts after the first "=": "A=b=c" gives "b=c". "A=" gives an empty string, which
    // differs from the nullopt of an absent key.
    return line.substr(line.find('=') + 1);
}

std::optional<TIniFile::TRange> TIniFile::FindSection(std::string_view section) const
{
    for (size_t i = 0; i < Lines_.size(); ++i) {
        if (!IsSectionLine(Lines_[i])) continue;
        const std::string_view t = Trimmed(Lines_[i]);
        if (!SameText(t.substr(1, t.size() - 2), section)) continue;
        size_t last = i + 1;
        while (last < Lines_.size() && !IsSectionLine(Lines_[last])) ++last;
        // First is the line below the header and Last is one past the section's end: headers at
        // indexes 4 and 9 give 5 and 9. An empty section has First equal to Last.
        return TRange{i + 1, last};
    }
    return std::nullopt;
}

void TIniFile::CheckEntry(std::string_view key, std::string_view value) const
{
    // An entry must read back as it was written: a key "A=B" would come back as key "A", and a
    // line break would split the entry into two lines.
    if (key.empty() || key.find('=') != std::string_view::npos || HasLineBreak(key) || HasLineBreak(value))
        throw EConvertError("The key \"" + std::string(key) + "\" cannot be written to " + FileName_ +
                            ": a key must not be empty or hold \"=\", and neither key nor value a line break");
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    // Runs before any change, so a refused entry leaves the lines and the index as they were.
    CheckEntry(key, value);
    Indexed_ = false;
    const auto range = FindSection(section);
    if (!range) {
        Lines_.push_back("[" + std::string(section) + "]");
        Lines_.push_back(std::string(key) + "=" + std::string(value));
        return;
    }
    size_t lastUsed = range->First;  // insert point: after the section's last non-blank line
    for (size_t i = range->First; i < range->Last; ++i) {
        const std::string& line = Lines_[i];
        const size_t eq = line.find('=');
        if (eq != std::string::npos && SameText(KeyPart(line, eq), key)) {
            // Keeps the file's own spelling of the key and replaces only what follows the "=".
            Lines_[i] = line.substr(0, eq + 1) + std::string(value);
            return;
        }
        // With entries at 5 and 6, a blank line at 7 and Last 8, this ends at 7, so a new key goes
        // before the blank line. In an empty section it goes directly below the header.
        if (!Trimmed(line).empty()) lastUsed = i + 1;
    }
    Lines_.insert(Lines_.begin() + static_cast<std::ptrdiff_t>(lastUsed), std::string(key) + "=" + std::string(value));
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSection(std::string_view section) const
{
    std::vector<std::pair<std::string, std::string>> entries;
    const auto range = FindSection(section);
    if (!range) return entries;
    // Keeps file order and repeated keys, unlike FindValue; lines without "=" are skipped.
    for (size_t i = range->First; i < range->Last; ++i) {
        const std::string& line = Lines_[i];
        const size_t eq = line.find('=');
        if (eq != std::string::npos) entries.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return entries;
}

void TIniFile::WriteSection(std::string_view section,
                            const std::vector<std::pair<std::string, std::string>>& entries)
{
    // The new lines are complete and checked before the old ones go, so a bad entry raises with
    // the section intact.
    std::vector<std::string> body;
    for (const auto& [key, value] : entries) {
        CheckEntry(key, value);
        body.push_back(key + "=" + value);
    }
    Indexed_ = false;
    const auto range = FindSection(section);
    if (!range) {
        Lines_.push_back("[" + std::string(section) + "]");
        Lines_.insert(Lines_.end(), body.begin(), body.end());
        return;
    }
    const auto first = Lines_.begin() + static_cast<std::ptrdiff_t>(range->First);
    // The old body goes entirely, comments and blank lines included. The erase makes later
    // iterators invalid, so the insertion uses the position it returns.
    const auto at = Lines_.erase(first, Lines_.begin() + static_cast<std::ptrdiff_t>(range->Last));
    Lines_.insert(at, body.begin(), body.end());
}

void TIniFile::EraseSection(std::string_view section)
{
    const auto range = FindSection(section);
    if (!range) return;
    Indexed_ = false;
    // First - 1 is the header line, which goes with its body; First is at least 1, because
    // FindSection counts it from the line after the header.
    Lines_.erase(Lines_.begin() + static_cast<std::ptrdiff_t>(range->First - 1),
                 Lines_.begin() + static_cast<std::ptrdiff_t>(range->Last));
}

void TIniFile::UpdateFile() const
{
    std::string text;
    // Each line gets CR LF whatever ended it before, and a byte-order mark dropped on reading is
    // not written back.
    for (const auto& line : Lines_) text += line + "\r\n";
    if (WriteWholeFile(FileName_, text) != TWholeFileResult::Written) RaiseCannotWrite(FileName_);
}
