#pragma once
// Language tables for tests: built from texts, and served as the program's
// resource "STRINGS" for the life of a scope.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/Texts.h"
#include "support/ScriptedUiServices.h"

// The table bytes of {id: Windows-1252 text}; equal texts share a record.
inline std::string BuildStringTable(const std::map<int, std::string>& texts)
{
    std::string offsets(TextRecordsStart, '\xFF');
    std::string records;
    std::map<std::string, uint32_t> shared;
    for (const auto& [id, text] : texts) {
        auto [it, added] = shared.emplace(text, static_cast<uint32_t>(records.size()));
        if (added) {
            records += static_cast<char>(text.size() & 0xFF);
            records += static_cast<char>(text.size() >> 8);
            records += text;
        }
        for (int b = 0; b < 4; ++b)
            offsets[static_cast<size_t>(id) * 4 + static_cast<size_t>(b)] = static_cast<char>((it->second >> (8 * b)) & 0xFF);
    }
    return offsets + records;
}

// While it lives, ProgramResource("STRINGS") gives Table (none: no resource)
// and counts the requests. The unit's loaded table is dropped at both ends,
// so the tests after it load the program's own table again.
class TStringTableScope {
public:
    explicit TStringTableScope(std::optional<std::string> table) : table_(std::move(table))
    {
        FinalizeStringTable();
        TestUi().OnProgramResource = [this](const std::string& name, std::string& data) {
            if (name != StringTableResource) return false;
            ++Requests;
            if (!table_) return false;
            data = *table_;
            return true;
        };
    }
    ~TStringTableScope()
    {
        TestUi().OnProgramResource = nullptr;
        FinalizeStringTable();
    }
    TStringTableScope(const TStringTableScope&) = delete;
    TStringTableScope& operator=(const TStringTableScope&) = delete;

    int Requests = 0;

private:
    std::optional<std::string> table_;
};
