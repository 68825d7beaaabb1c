#pragma once
// The INI file of the settings: a text file of single-byte lines in the
// common "[Section]" / "key=value" layout. Reading follows the settings'
// rule (the first line anywhere whose text before "=" is the key, letter
// case ignored, sections not looked at); writing sets a key inside its
// section and keeps every other line, section and unknown line in place.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TIniFile {
public:
    // Reads the file when it exists; one that exists but cannot be read
    // raises EInOutError. Lines may end with CR LF, LF or CR.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return FileName_; }
    const std::vector<std::string>& Lines() const { return Lines_; }

    // The text after the first "=" of the first line whose text before it
    // equals Key without regard to case (no trimming); nothing when no line
    // matches.
    std::optional<std::string> FindValue(std::string_view key) const;

    // Sets Key=Value in Section: an existing line of the key in that section
    // gets the value in place (keeping its spelling of the key); a new key is
    // added after the section's last line; a missing section is added at the
    // end of the file. A key or value with a line break, or a key with "=",
    // would corrupt the file and raises EConvertError.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // The key=value lines of a section in file order; lines without "=" are
    // skipped. Empty when the section is missing.
    std::vector<std::pair<std::string, std::string>> ReadSection(std::string_view section) const;

    // Replaces the lines of a section by Entries (key=value each), in place;
    // a missing section is added at the end. Keys and values are checked as
    // by WriteString.
    void WriteSection(std::string_view section, const std::vector<std::pair<std::string, std::string>>& entries);

    // Removes a section with all its lines (nothing when it is missing).
    void EraseSection(std::string_view section);

    // Writes all lines, each ended by CR LF, replacing the file as a whole
    // (never a half-written file). A refused write raises EInOutError with
    // "In <file> kann nicht geschrieben werden".
    void UpdateFile() const;

private:
    void CheckEntry(std::string_view key, std::string_view value) const;

    // Line range [first, last) of a section's body; nullopt when missing.
    struct TRange {
        size_t First, Last;
    };
    std::optional<TRange> FindSection(std::string_view section) const;

    std::string FileName_;
    std::vector<std::string> Lines_;
    mutable std::unordered_map<std::string, size_t> FirstLineOfKey_;  // built on first lookup
    mutable bool Indexed_ = false;
};
