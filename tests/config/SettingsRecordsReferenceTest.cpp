// Compares the record layouts with the field lists of the settings-record
// reference in the developer data: every field the reference gives with its
// offset must be bound there, with that name and kind.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "config/SettingsRecords.h"
#include "support/TestData.h"

namespace {

// In Describe mode the binder gets an empty span and moves no bytes; Bind just tells it each
// field's name, kind, offset and size. The records object only gives Bind something to refer to.
template <class Records>
void AddLayouts(std::span<const TRecordBlock<Records>> blocks, std::map<std::string, std::vector<TFieldInfo>>& out)
{
    for (const auto& block : blocks) {
        Records records;
        TRecordBinder binder(TRecordBinder::Describe, {});
        block.Bind(binder, records);
        out[block.Name] = binder.Layout();
    }
}

// Keeps empty parts and always returns at least one element: without a separator in s, that is s
// itself.
std::vector<std::string> Split(const std::string& s, const std::string& sep)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + sep.size())
        out.push_back(s.substr(start, at - start));
    out.push_back(s.substr(start));
    return out;
}

TEST(SettingsRecordReference, FieldsLieWhereTheReferenceSays)
{
    SKIP_WITHOUT_SHARED();
    std::map<std::string, std::vector<TFieldInfo>> layouts;
    AddLayouts(AnalysisBlocks(), layouts);
    AddLayouts(TelescopeBlocks(), layouts);
    // This record is no block of either file, but the reference lists it together with
    // TMultiPlotRec under the same fields.
    layouts["TSlicesPSFRec"] = layouts.at("TMultiPlotRec");

    const std::map<std::string, TFieldKind> kinds = {{"int32", TFieldKind::Int32},
                                                      {"single", TFieldKind::Single},
                                                      {"double", TFieldKind::Double},
                                                      {"byte", TFieldKind::Byte}};
    // Matches a list line that names one record or two joined by "and". Group 1 holds the names
    // with their backticks, group 2 everything after the first colon and blank.
    const std::regex recordLine(R"(^- (`T\w+Rec`(?: and `T\w+Rec`)?)[^:]*: (.*)$)");
    // An item such as "8 int32 `Name`" gives offset, kind and name. The kind may be absent; group
    // 2 is then unmatched.
    const std::regex named(R"(^(\d+) (?:(int32|single|double|byte) )?`(\w+)`.*)");
    const std::regex recordName("`(T\\w+Rec)`");
    // Text slots and valid bytes stand in the reference with only an offset and the word, so there
    // is no name to compare.
    const std::regex slot(R"(^(\d+) (text|valid)\b.*)");

    // The file is found by a line it must contain, not by its name.
    const std::string reference = SharedReferenceWith("- `TSlicesPSFRec` and `TMultiPlotRec`: ");
    ASSERT_FALSE(reference.empty()) << "no record layouts in the shared developer data";
    std::ifstream f(reference);
    std::set<std::string> described;
    int checked = 0;
    for (std::string line; std::getline(f, line);) {
        std::smatch m;
        // Lines of the reference that are not record lists are passed over.
        if (!std::regex_match(line, m, recordLine)) continue;
        std::vector<std::string> records;
        const std::string names = m[1];
        for (std::sregex_iterator it(names.begin(), names.end(), recordName), end; it != end; ++it)
            records.push_back((*it)[1]);
        const std::string items = m[2];
        for (const auto& record : records) {
            SCOPED_TRACE(record);
            // Stops the test at a record without a layout, because the at() below would throw.
            ASSERT_TRUE(layouts.count(record));
            described.insert(record);
            const auto& layout = layouts.at(record);
            for (std::string item : Split(items, "; ")) {
                // Looks for a field that starts exactly at the offset; one that merely covers it
                // does not count.
                const auto field = [&](uint32_t offset) {
                    return std::find_if(layout.begin(), layout.end(), [&](auto& x) { return x.Offset == offset; });
                };
                std::smatch im;
                // Items that match neither pattern are skipped and not counted in checked.
                if (std::regex_match(item, im, named)) {
                    const auto it = field(std::stoul(im[1]));
                    ASSERT_NE(it, layout.end()) << item;
                    EXPECT_EQ(it->Name, im[3].str()) << item;
                    // Without a stated kind, only offset and name are compared.
                    if (im[2].matched) {
                        EXPECT_EQ(it->Kind, kinds.at(im[2])) << item;
                    }
                    ++checked;
                } else if (std::regex_match(item, im, slot)) {
                    const auto it = field(std::stoul(im[1]));
                    ASSERT_NE(it, layout.end()) << item;
                    EXPECT_EQ(it->Kind, im[2] == "text" ? TFieldKind::TextSlot : TFieldKind::Valid) << item;
                    ++checked;
                }
            }
        }
    }
    // Every record but the carried viewer record has its field list.
    for (const auto& [name, layout] : layouts)
        if (name != "TViewerRec") {
            EXPECT_TRUE(described.count(name)) << name;
        }
    // Guards against an empty success: if the wording of the reference changed, the patterns would
    // match little and hardly any field would be compared.
    EXPECT_GT(checked, 500);
}

}  // namespace
