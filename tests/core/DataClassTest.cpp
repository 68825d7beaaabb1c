/*
 * Exercises the owning list template and its item base class through a small item that holds just
 * an ID. The plain tests cover index errors, searches by ID and deep copies. The fixture turns on
 * debugger output and compares the lines that constructors, destructors and exceptions leave in
 * the scripted services, so it needs the log state set before an object is built and cleared
 * afterwards.
 */
#include "core/DataClass.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "support/ScriptedUiServices.h"

namespace {

struct TItem : TDataClass {
    TItem() : TDataClass("TItem") {}
    explicit TItem(int32_t id) : TDataClass("TItem"), ID(id) {}
    // Copies the ID alone; the copy tests below need it to carry an item's value into a new
    // object.
    void Assign(const TItem& s) { ID = s.ID; }
    int32_t ID = 0;
};

struct TItemList : TDataList<TItem> {
    TItemList() : TDataList("TItemList") {}
};

std::unique_ptr<TItemList> ListOf(std::initializer_list<int32_t> ids)
{
    auto list = std::make_unique<TItemList>();
    for (int32_t id : ids) list->Add(std::make_unique<TItem>(id));
    return list;
}

// Collects the debugger-output lines without their time stamps.
class DataClassLog : public ::testing::Test {
protected:
    void SetUp() override { DebugLogState = {dfDebugger, 0}; }
    // The log state is global, so it is cleared to keep later tests quiet.
    void TearDown() override { DebugLogState = {}; }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> out;
        // Cuts everything up to and including the first "] ", which leaves the text after the time
        // stamp.
        for (const auto& line : TestUi().DebugLines) out.push_back(line.substr(line.find("] ") + 2));
        return out;
    }
};

}  // namespace

TEST(DataList, BadIndexRaisesWithTheClassName)
{
    auto owner = ListOf({1, 2});
    TItemList& list = *owner;
    struct Case { int index; const char* op; };
    // With two items the indices just outside the range are -1 and 2. The count is checked after
    // each error, so a failed Delete must not have removed anything.
    for (const Case c : {Case{-1, "GetItem"}, Case{2, "GetItem"}, Case{-1, "Delete"}, Case{2, "Delete"}}) {
        try {
            if (std::string(c.op) == "GetItem") list.GetItem(c.index);
            else list.Delete(c.index);
            FAIL() << c.op << " " << c.index;
        } catch (const EDataClass& e) {
            EXPECT_EQ(e.Message, std::string("TItemList ") + c.op + ": Index out of bounds " + std::to_string(c.index));
        }
        EXPECT_EQ(list.Count(), 2);
    }
    TItemList empty;
    EXPECT_THROW(empty.GetItem(0), EDataClass);
    // Insert at a bad position raises a different exception class than GetItem and Delete.
    EXPECT_THROW(list.Insert(3, std::make_unique<TItem>()), EListError);
}

TEST(DataList, IdSearches)
{
    EXPECT_EQ(ListOf({})->GetMaxID(), 0);
    // The maximum does not fall below 0, even when other IDs are negative.
    EXPECT_EQ(ListOf({0, -3, -1})->GetMaxID(), 0);
    EXPECT_EQ(ListOf({4, 9, 2})->GetMaxID(), 9);

    auto owner = ListOf({5, 7, 7});
    TItemList& list = *owner;
    // With IDs 5, 7, 7 the first match wins, at index 1.
    EXPECT_EQ(list.IndexOfID(TItem(7)), 1);
    EXPECT_EQ(list.IndexOfID(TItem(8)), -1);
    EXPECT_EQ(list.FindByID(7), list.GetItem(1));
    EXPECT_EQ(list.FindByID(8), nullptr);

    list.Renumber();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.GetItem(i)->ID, i);
}

TEST(DataList, AssignCopiesDeeply)
{
    auto owner = ListOf({1, 2, 3});
    TItemList& a = *owner;
    TItemList b;
    b.AssignItems(a);
    ASSERT_EQ(b.Count(), 3);
    a.Delete(0);
    EXPECT_EQ(b.GetItem(0)->ID, 1);
    // After the deletion a's first item is the old second one, so equal pointers would mean shared
    // items.
    EXPECT_NE(b.GetItem(1), a.GetItem(0));
    b.Clear();
    EXPECT_EQ(b.Add(std::make_unique<TItem>(4)), 0);
}

TEST(DataList, AListCopiedIntoItselfKeepsItsItems)
{
    auto owner = ListOf({1, 2, 3, 4, 5});
    TItemList& a = *owner;
    a.AssignItems(a);
    ASSERT_EQ(a.Count(), 5);
    a.AppendCopies(a);  // grows past its room while it copies
    ASSERT_EQ(a.Count(), 10);
    // Ten items must read 1 to 5 twice; index 7 gives 7 % 5 + 1 = 3.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.GetItem(i)->ID, i % 5 + 1) << i;
}

TEST_F(DataClassLog, LifecycleLines)
{
    {
        // The inner scope ends the list's life before the lines are read.
        TItemList list;
        list.Add(std::make_unique<TItem>());
    }
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "L0: DataClass \"TItemList\" - constructed",
                              "L0: DataClass \"TItem\" - constructed",
                              "L0: DataClass \"TItem\" - destructed",
                              "L0: DataClass \"TItemList\" - destructed",
                          }));
}

TEST_F(DataClassLog, ExceptionLineOnlyWhenLogging)
{
    // Building the exception is enough to log it; nothing is thrown.
    EDataClass e("boom");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"L5: EDataClass raised: \"boom\""}));
    DebugLogState = {};
    TestUi().DebugLines.clear();
    EDataClass quiet("quiet");
    EXPECT_TRUE(TestUi().DebugLines.empty());
}
