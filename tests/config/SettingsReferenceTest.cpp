// Compares the key table with the key tables of the configuration
// reference in the developer data, read here by a parser of its own (not
// the generator's), so that a slip of either shows up.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "base/IniValues.h"
#include "base/ProgramFolder.h"
#include "config/SettingAccess.h"
#include "support/TestData.h"

namespace {

using TRow = std::vector<std::string>;

// Header and rows are split by the same routine, so a column index found in Header also picks the
// matching cell of a row.
struct TTable {
    std::string Caption;
    TRow Header;
    std::vector<TRow> Rows;
};

// The collectors fill this with braces in the order of the fields, so a field put between the
// others would shift their values. The cells stay raw here because CellText needs the setting's
// type to convert them.
struct TExpected {
    std::string Type;  // empty where the reference's table has no type column
    std::string Default, Fallback;  // cells as they stand; Fallback empty = same as Default
    bool NotReset = false;
    bool Window = false;  // one of the per-window keys
};

// Trims blanks and backticks from both ends only; a text made of nothing else becomes empty.
// Backticks inside stay, so the cell "`A`, `B`" comes out as "A`, `B" and Names has to strip each
// part again.
std::string Strip(std::string s)
{
    const auto b = s.find_first_not_of(" `");
    const auto e = s.find_last_not_of(" `");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Dropping the first bar avoids an empty leading cell, and the closing bar adds none because
// getline finds nothing after it: "| key | type |" gives "key" and "type".
TRow Cells(const std::string& line)
{
    TRow out;
    std::stringstream ss(line.substr(1));
    std::string cell;
    while (std::getline(ss, cell, '|')) out.push_back(Strip(cell));
    return out;
}

// Splits a cell that lists several keys, types or defaults at its commas. An empty cell gives an
// empty list, not a list with one empty name.
std::vector<std::string> Names(const std::string& cell)
{
    std::vector<std::string> out;
    std::stringstream ss(cell);
    std::string n;
    while (std::getline(ss, n, ',')) out.push_back(Strip(n));
    return out;
}

// Sections by title, each as its lines.
std::map<std::string, std::vector<std::string>> ReadSections(const std::string& file)
{
    std::ifstream f(file);
    std::map<std::string, std::vector<std::string>> out;
    // Points into the map; this stays valid while sections are added, since std::map does not move
    // its elements. Null means that lines are being dropped, before the first heading or under one
    // without a title.
    std::vector<std::string>* current = nullptr;
    for (std::string line; std::getline(f, line);) {
        if (line.rfind("# ", 0) == 0) {
            // The title is what follows the first colon and blank, so "# 5: Colour keys" is filed
            // under "Colour keys". Deeper headings do not begin with "# " and stay among the
            // section's lines.
            const auto colon = line.find(": ");
            current = colon == std::string::npos ? nullptr : &out[line.substr(colon + 2)];
            continue;
        }
        if (current) current->push_back(line);
    }
    return out;
}

std::vector<TTable> Tables(const std::vector<std::string>& lines)
{
    std::vector<TTable> out;
    std::string caption;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A bar line starts a table only if the dashed rule follows directly; i then jumps over
        // both lines to the first row.
        if (lines[i].rfind("|", 0) == 0 && i + 1 < lines.size() && lines[i + 1].rfind("|---", 0) == 0) {
            TTable t{caption, Cells(lines[i]), {}};
            for (i += 2; i < lines.size() && lines[i].rfind("|", 0) == 0; ++i) t.Rows.push_back(Cells(lines[i]));
            out.push_back(t);
        } else if (!lines[i].empty()) {
            caption = lines[i];
        }
    }
    return out;
}

// Builds the expected settings from the reference anew for each test: SetUp reads the sections,
// Collect sends each table to the collector for its layout, and Add gathers the results in
// expected_. The tests then compare these with SettingKeys().
class KeyReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SHARED();
        const std::string reference = SharedReferenceWith("General option keys");
        ASSERT_FALSE(reference.empty()) << "no key tables in the shared developer data";
        sections_ = ReadSections(reference);
        // A renamed section must fail here; otherwise its keys would just be absent. A fatal
        // failure in SetUp also keeps the test body from running.
        for (const char* title : {"General option keys", "Per-window plot option keys", "Colour keys",
                                  "Folder, outside-program and tool value keys"})
            ASSERT_TRUE(sections_.count(title)) << title;
        Collect();
    }

    // A key met twice is reported but does not stop the collecting, and the first entry stays.
    void Add(const std::string& key, TExpected e)
    {
        EXPECT_TRUE(expected_.emplace(key, e).second) << key << " twice in the reference";
    }

    void TypedRows(const TTable& t)
    {
        // Columns are found by their heading, so their order is free and the fallback column may
        // be absent.
        std::map<std::string, size_t> col;
        for (size_t i = 0; i < t.Header.size(); ++i) col[t.Header[i]] = i;
        for (const auto& row : t.Rows) {
            const auto keys = Names(row[col["key"]]);
            std::string def = row[col["default"]];
            const std::string fb = col.count("fallback") ? row[col["fallback"]] : "";
            std::smatch m;
            // Reduces a described default to its bare value: "(the setting `A`, default 5)" gives
            // 5, and "`B` (3)" gives 3. The backticks are optional because Strip has already taken
            // the outer one. This must precede the split below, as the first form contains a
            // comma.
            if (std::regex_match(def, m, std::regex(R"(\(the setting `\w+`, default (\S+)\))")) ||
                std::regex_match(def, m, std::regex(R"(`?\w+`? \((\d+)\))")))
                def = m[1];
            std::vector<std::string> defs = Names(def);
            // One default may serve all keys of the row: keys "A, B" with "1" both get 1, while
            // "1, 2" gives them 1 and 2.
            if (defs.size() != keys.size()) defs.assign(keys.size(), def);
            for (size_t i = 0; i < keys.size(); ++i)
                Add(keys[i], {row[col["type"]], defs[i], fb, defs[i] == "not reset"});
        }
    }

    void ColourRows(const TTable& t)
    {
        // The table sets groups of key, default and fallback side by side: with six columns j
        // takes 0 and 3. Groups left blank in a short last row are skipped by the test for an
        // empty key.
        for (size_t j = 0; j + 2 < t.Header.size() + 1; j += 3)
            for (const auto& row : t.Rows)
                if (t.Header[j] == "key" && !row[j].empty())
                    for (const auto& key : Names(row[j]))
                        Add(key, {"Colour", row[j + 1], row[j + 2], row[j + 1] == "not reset"});
    }

    void AreaRows(const TTable& t)
    {
        for (const auto& row : t.Rows)
            for (size_t j = 1; j < t.Header.size(); ++j) {
                std::smatch m;
                // The first group is lazy so that the optional part can match: "X (fallback Y)"
                // gives X and Y. Without that part the second group is empty, which means the
                // fallback equals the default.
                ASSERT_TRUE(std::regex_match(row[j], m, std::regex(R"((.+?)(?: \(fallback (.+)\))?)")));
                Add(row[0] + t.Header[j], {"Colour", m[1], m[2]});
            }
    }

    // The key is the window code followed by the option heading, so code MSPSF under Scale gives
    // MSPSFScale. Options begin at the third column, and an empty cell means that the window has
    // no such key.
    void WindowRows(const TTable& t)
    {
        for (const auto& row : t.Rows)
            for (size_t j = 2; j < t.Header.size(); ++j) {
                if (row[j].empty()) continue;
                std::smatch m;
                // "10 / 5 (read only)" gives default 10 and fallback 5; the remark is matched but
                // not kept.
                ASSERT_TRUE(std::regex_match(row[j], m, std::regex(R"((\S+)(?: / (\S+))?(?: \(read only\))?)")))
                    << row[j];
                Add(row[0] + t.Header[j], {WindowType(row[0], t.Header[j]), m[1], m[2], false, true});
            }
    }

    // Scale has no single type, so it is decided by window code. Other options must already be in
    // optionTypes_, since at() throws for an unknown one.
    std::string WindowType(const std::string& code, const std::string& option)
    {
        if (option == "Scale")
            return std::set<std::string>{"MPSF", "DPSF", "XPSF", "MSPSF", "DSPSF"}.count(code) ? "Integer" : "Single";
        return optionTypes_.at(option);
    }

    void Collect()
    {
        for (const auto& [title, lines] : sections_) {
            // The option types have to be complete before the tables of this section are collected
            // further down, because WindowRows looks them up. Options and types alternate by
            // column; remarks in parentheses and text after a semicolon are cut off.
            if (title == "Per-window plot option keys") {
                for (const auto& t : Tables(lines))
                    if (t.Header[0] == "option" && t.Header[1] == "type")
                        for (const auto& row : t.Rows)
                            for (size_t j = 0; j + 1 < row.size(); j += 2)
                                for (const auto& o : Names(std::regex_replace(row[j], std::regex(R"( \(.*?\))"), "")))
                                    if (!o.empty()) optionTypes_[o] = row[j + 1].substr(0, row[j + 1].find(';'));
                for (const auto& line : lines) {
                    std::smatch m;
                    if (std::regex_search(line, m, std::regex(R"(^Single keys of the same kind: (.*))"))) {
                        // A named copy, as is the expression below, because the iterator keeps
                        // referring to both while it runs.
                        const std::string rest = m[1];
                        const std::regex single(R"(`(\w+)` \((\w+), (\S+?)\))");
                        for (std::sregex_iterator it(rest.begin(), rest.end(), single), end; it != end; ++it)
                            Add((*it)[1], {(*it)[2], (*it)[3], "", false, true});
                    }
                    // This list repeats the window keys in prose. It is kept apart from expected_
                    // so that SameKeysAsTheReference can check the tables against it.
                    if (std::regex_search(line, m, std::regex(R"(^All keys of this \w+ \((\d+)\), by option: (.*))"))) {
                        listedCount_ = std::stoi(m[1]);
                        const std::string rest = m[2];
                        const std::regex name("`(\\w+)`");
                        for (std::sregex_iterator it(rest.begin(), rest.end(), name), end; it != end; ++it)
                            listedWindowKeys_.insert((*it)[1]);
                    }
                }
            }
            if (title != "General option keys" && title != "Per-window plot option keys" && title != "Colour keys" &&
                title != "Folder, outside-program and tool value keys")
                continue;
            for (const auto& t : Tables(lines)) {
                const TRow& h = t.Header;
                // The heading decides the collector, and the order counts: a table with a type
                // column must be taken before the test for "key" and "default", which treats its
                // rows as colours. Tables with other headings are passed over.
                if (h[0] == "key" && std::find(h.begin(), h.end(), "type") != h.end())
                    TypedRows(t);
                else if (h[0] == "key" && h[1] == "fixed name")
                    for (const auto& row : t.Rows) Add(row[0], {"String", "folder " + row[1], ""});
                else if (h[0] == "key" && h[1] == "program")
                    for (const auto& row : t.Rows)
                        for (const auto& key : Names(row[0])) Add(key, {"String", "\"\"", ""});
                else if (h[0] == "key" && h[1] == "default")
                    ColourRows(t);
                else if (h[0] == "area")
                    AreaRows(t);
                else if (h[0] == "code" && h[1] == "window" && h.size() > 4)
                    WindowRows(t);
            }
        }
    }

    // A cell of the reference in the file's text form, for a key of Type.
    static std::string CellText(TSettingType type, const std::string& cell)
    {
        if (cell.rfind("folder ", 0) == 0) {
            // Skips the seven characters of "folder " and the opening quote, and leaves out the
            // closing one, hence 8 and 9.
            std::string name = cell.substr(8, cell.size() - 9);  // "MirrTest\" without quotes
            std::replace(name.begin(), name.end(), '\\', '/');
            return GetProgramFolder() + name;
        }
        switch (type) {
        // The reference writes true as 1, the file as -1.
        case TSettingType::Boolean: return cell == "1" ? "-1" : cell;
        // Going through float matters: 0.2 becomes 0.200000002980232, the digits that the file
        // text shows too.
        case TSettingType::Single: return SingleToIniText(std::stof(cell));
        case TSettingType::Colour:
            if (cell.front() == '"') return ColourToIniText(*ColourFromName(cell.substr(1, cell.size() - 2)));
            return ColourToIniText(static_cast<uint32_t>(std::stoul(cell, nullptr, 16)));
        case TSettingType::String: return cell.substr(1, cell.size() - 2);
        default: return cell;
        }
    }

    // Stores the value in a fresh configuration and reads it back, so that it takes the setting's
    // own storage type and file format before it is compared.
    static std::string ValueText(const TSettingKey& key, const TSettingValue& value)
    {
        TConfig cfg;
        StoreSettingValue(cfg, key, value);
        return SettingText(cfg, key);
    }

    std::map<std::string, std::vector<std::string>> sections_;
    std::map<std::string, std::string> optionTypes_;
    std::map<std::string, TExpected> expected_;
    std::set<std::string> listedWindowKeys_;
    int listedCount_ = 0;
};

const char* TypeName(TSettingType t)
{
    // Indexed by the enumeration's value, so the names must follow the order of TSettingType.
    static const char* const names[] = {"Boolean", "Byte", "Integer", "Single", "Colour", "String"};
    return names[static_cast<int>(t)];
}

TEST_F(KeyReference, SameKeysAsTheReference)
{
    std::set<std::string> ours, theirs;
    for (const auto& key : SettingKeys()) ours.insert(key.Key);
    for (const auto& [name, e] : expected_) theirs.insert(name);
    EXPECT_EQ(ours, theirs);
    // Counts the table itself, since the sets above would hide a key entered twice.
    EXPECT_EQ(SettingKeys().size(), 588u);

    std::set<std::string> window;
    for (const auto& [name, e] : expected_)
        if (e.Window) window.insert(name);
    EXPECT_EQ(window, listedWindowKeys_);
    // This is the figure stated in the reference's text, not the number of names collected from
    // it.
    EXPECT_EQ(listedCount_, 285);
}

TEST_F(KeyReference, TypesDefaultsAndFallbacksAsTheReference)
{
    // Must come before the comparisons, as folder values are built from it. The closing slash is
    // needed because CellText appends the folder name directly.
    SetProgramFolder("/opt/viron/");
    for (const auto& key : SettingKeys()) {
        SCOPED_TRACE(key.Key);
        const auto it = expected_.find(key.Key);
        if (it == expected_.end()) continue;  // reported by SameKeysAsTheReference
        const TExpected& e = it->second;
        const TSettingType type = SettingType(key);
        if (!e.Type.empty()) {
            EXPECT_EQ(TypeName(type), e.Type);
        }
        EXPECT_EQ(bool(key.Flags & sfNotReset), e.NotReset);
        const std::string fallback = e.Fallback.empty() ? e.Default : e.Fallback;
        // For such a key the default cell holds the words "not reset" and no value, so only its
        // fallback can be compared.
        if (!e.NotReset) {
            EXPECT_EQ(ValueText(key, key.Default), CellText(type, e.Default));
        }
        EXPECT_EQ(ValueText(key, key.Fallback), CellText(type, fallback));
    }
}

TEST_F(KeyReference, ColourNamesAsTheReference)
{
    std::string paragraph;
    for (const auto& line : sections_.at("Configuration file"))
        if (line.rfind("Colour names (value in hexadecimal", 0) == 0) paragraph = line;
    ASSERT_FALSE(paragraph.empty());
    // Both halves need their own pattern, as plain colours give name then value and system colours
    // number then name. If the phrase is missing, the second half is empty and the count below
    // fails.
    const std::string plain = paragraph.substr(0, paragraph.find("the system colours"));
    const std::string system = paragraph.substr(plain.size());
    int count = 0;
    // The delimiter x is required because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain raw string.
    const std::regex named(R"x("(cl\w+)" ([0-9A-F]{6,8}))x");
    for (std::sregex_iterator it(plain.begin(), plain.end(), named), end; it != end; ++it, ++count) {
        const uint32_t value = static_cast<uint32_t>(std::stoul((*it)[2], nullptr, 16));
        EXPECT_EQ(ColourFromName((*it)[1].str()), value) << (*it)[1];
        EXPECT_EQ(ColourName(value), (*it)[1].str());
    }
    const std::regex sys(R"x((\d+) "(cl\w+)")x");
    // A system colour is its number with the top byte set to FF, so 5 is expected as FF000005.
    for (std::sregex_iterator it(system.begin(), system.end(), sys), end; it != end; ++it, ++count)
        EXPECT_EQ(ColourFromName((*it)[2].str()), 0xFF000000u | std::stoul((*it)[1])) << (*it)[2];
    // Guards against a pattern that no longer matches, which would otherwise let both loops pass
    // without checking anything.
    EXPECT_EQ(count, 52);
}

}  // namespace
