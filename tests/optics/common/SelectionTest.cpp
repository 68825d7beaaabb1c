#include "optics/common/Selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"

namespace {

// A combo box as the dialogs' widgets keep one.
class TComboList : public TSelectionCombo {
public:
    std::vector<std::pair<std::string, int32_t>> Entries;
    int Chosen = -1;

    void Clear() override { Entries.clear(); }
    void AddEntry(const std::string& text, int32_t object) override { Entries.emplace_back(text, object); }
    int Count() const override { return static_cast<int>(Entries.size()); }
    int32_t ObjectOf(int index) const override { return Entries.at(static_cast<size_t>(index)).second; }
    int ItemIndex() const override { return Chosen; }
    void SetItemIndex(int index) override { Chosen = index; }
};

// Fields with IDs ids; those in unused are not Used.
std::unique_ptr<TDsgDataObj> WithFields(std::vector<int32_t> ids, std::vector<int32_t> unused = {})
{
    auto d = std::make_unique<TDsgDataObj>();
    for (int32_t id : ids) {
        auto f = std::make_unique<TFLDDataObj>();
        f->ID = id;
        f->Used = std::find(unused.begin(), unused.end(), id) == unused.end();
        d->Fields.Add(std::move(f));
    }
    return d;
}

std::vector<int> ActiveIDs(const TDsgDataObj& d)
{
    std::vector<int> ids;
    for (int i = 0; i < d.Fields.Count(); ++i)
        if (d.Fields.GetItem(i)->Active) ids.push_back(d.Fields.GetItem(i)->ID);
    return ids;
}

TEST(Selection, SelectOneOrAllUsedItems)
{
    auto d = WithFields({1, 2, 3}, {2});
    SelectFields(SelectAll, *d);
    EXPECT_EQ(ActiveIDs(*d), (std::vector<int>{1, 3}));
    SelectFields(3, *d);
    EXPECT_EQ(ActiveIDs(*d), (std::vector<int>{3}));
    SelectFields(2, *d);  // not Used
    EXPECT_TRUE(ActiveIDs(*d).empty());
    SelectFields(9, *d);  // no such field
    EXPECT_TRUE(ActiveIDs(*d).empty());
}

TEST(Selection, WavelengthsAsTheFields)
{
    TDsgDataObj d;
    for (int i = 1; i <= 2; ++i) {
        auto w = std::make_unique<TWLDataObj>();
        w->ID = i;
        w->Value = 0.5 + 0.1 * i;
        d.Wavelengths.Add(std::move(w));
    }
    SelectWavelengths(2, d);
    EXPECT_FALSE(d.Wavelengths.GetItem(0)->Active);
    EXPECT_TRUE(d.Wavelengths.GetItem(1)->Active);
    TComboList c;
    FillWavelengthCombo(c, d, 1, true);
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Entries[0].first, "600.00");
    EXPECT_EQ(c.Entries[1].first, "700.00");
    EXPECT_EQ(c.Chosen, 0);
    int32_t id = 0;
    c.Chosen = 2;
    ApplyWavelengthCombo(c, d, id);
    EXPECT_EQ(id, SelectAll);
    EXPECT_TRUE(d.Wavelengths.GetItem(0)->Active && d.Wavelengths.GetItem(1)->Active);
}

TEST(Selection, FillListsUsedFieldsByTheirPosition)
{
    auto d = WithFields({1, 2, 3}, {2});
    TComboList c;
    FillFieldCombo(c, *d, SelectAll, false);
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Entries[0], (std::pair<std::string, int32_t>{"1", 1}));
    EXPECT_EQ(c.Entries[1], (std::pair<std::string, int32_t>{"3", 3}));
    EXPECT_EQ(c.Chosen, 1);  // the last field, not "All"

    c.Clear();
    FillFieldCombo(c, *d, SelectAll, true);
    EXPECT_EQ(c.Entries.back(), (std::pair<std::string, int32_t>{"All", 0}));
    EXPECT_EQ(c.Chosen, 2);

    c.Clear();
    FillFieldCombo(c, *d, 2, true);  // no entry carries a field that is not Used
    EXPECT_EQ(c.Chosen, -1);
}

TEST(Selection, ApplyTheChosenEntry)
{
    auto d = WithFields({1, 2, 3}, {2});
    TComboList c;
    FillFieldCombo(c, *d, 3, true);
    int32_t id = 0;
    ApplyFieldCombo(c, *d, id);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(ActiveIDs(*d), (std::vector<int>{3}));

    // "All" walks every entry but the last one, which is taken to be "All".
    c.Chosen = 2;
    ApplyFieldCombo(c, *d, id);
    EXPECT_EQ(id, SelectAll);
    EXPECT_EQ(ActiveIDs(*d), (std::vector<int>{1, 3}));

    // An item of ID 0 carries no object: choosing it is choosing "All".
    auto z = WithFields({0, 5});
    TComboList c0;
    FillFieldCombo(c0, *z, 0, false);
    EXPECT_EQ(c0.Chosen, 0);
    ApplyFieldCombo(c0, *z, id);
    EXPECT_EQ(id, SelectAll);
    EXPECT_EQ(ActiveIDs(*z), (std::vector<int>{0}));  // the last entry is not walked

    // No entry chosen: every item an entry carries, as for "All".
    c.Chosen = -1;
    ApplyFieldCombo(c, *d, id);
    EXPECT_EQ(id, SelectAll);
    EXPECT_EQ(ActiveIDs(*d), (std::vector<int>{1, 3}));

    // So also without an "All" entry: filled with a field that is gone, the
    // last entry's field is not dropped.
    TComboList plain;
    FillFieldCombo(plain, *d, 7, false);
    ASSERT_EQ(plain.Chosen, -1);
    ApplyFieldCombo(plain, *d, id);
    EXPECT_EQ(id, SelectAll);
    EXPECT_EQ(ActiveIDs(*d), (std::vector<int>{1, 3}));
}

TEST(Selection, CurrentDesignAndSurfaceNumbers)
{
    auto d = WithFields({4});
    for (int i = 0; i < 5; ++i) d->Surfaces.Add(std::make_unique<TSurfDataObj>());
    TDsgDataObj* kept = Globals.CurrentDesign;
    Globals.CurrentDesign = d.get();
    TComboList c;
    FillCurrentFieldCombo(c, 4, false);
    int32_t id = 0;
    ApplyCurrentFieldCombo(c, id);
    EXPECT_EQ(id, 4);
    TComboList s;
    s.AddEntry("old", 0);
    FillSurfaceFlatCombo(s, *d);
    ASSERT_EQ(s.Count(), 4);
    EXPECT_EQ(s.Entries.front().first, "1");
    EXPECT_EQ(s.Entries.back().first, "4");
    Globals.CurrentDesign = nullptr;
    EXPECT_THROW(FillCurrentWavelengthCombo(c, 1, true), Exception);
    Globals.CurrentDesign = kept;
}

}  // namespace
