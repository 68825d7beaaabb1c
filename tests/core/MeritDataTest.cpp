/*
 * Checks the merit-function list and its operands: the table that turns the operand codes 0 to 15
 * into four-letter names and back, the starting values of a new operand, and copying one list into
 * another. The copy tests fill a list with Add, copy it with Assign and then change one side to
 * show that no operand is shared.
 */
#include "core/MeritData.h"

#include <gtest/gtest.h>

TEST(MeritData, CodeTable)
{
    TMeritFuncObj merit;
    const char* names[] = {"NONE", "CMNT", "TRCR", "TRCX", "TRCY", "TRHR", "TRHX", "TRHY",
                           "COMA", "DIST", "ASTI", "SPHA", "CHRA", "BFLV", "EFLV", "TTRK"};
    for (int code = 0; code < 16; ++code) {
        EXPECT_EQ(merit.GetOperandName(code), names[code]);
        EXPECT_EQ(merit.GetOperandCode(names[code]), code);
    }
    EXPECT_EQ(merit.GetOperandCode("ttrk"), 15);
    EXPECT_EQ(merit.GetOperandCode("Bflv"), 13);
    // The table is ordered by name and not by code: ASTI, code 10, stands first and TTRK, code 15,
    // last.
    ASSERT_EQ(merit.OperandCodes.size(), 16u);
    EXPECT_EQ(merit.OperandCodes.front().first, "ASTI");
    EXPECT_EQ(merit.OperandCodes.back().first, "TTRK");
    EXPECT_THROW(merit.GetOperandName(16), EListError);
    EXPECT_THROW(merit.GetOperandName(-1), EListError);
    EXPECT_THROW(merit.GetOperandCode("TTR"), EListError);
}

TEST(MeritData, NewOperandDefaults)
{
    TOperandObj op;
    EXPECT_EQ(op.Code, 0);
    EXPECT_EQ(op.Weight, 0);
    EXPECT_EQ(op.Target, 0);
    EXPECT_EQ(op.Color, 0xFFFFFFu);
    for (double p : {op.Prm1, op.Prm2, op.Prm3, op.Prm4, op.Prm5, op.Prm6}) EXPECT_EQ(p, 0);
}

TEST(MeritData, AssignCopiesOperandsAndDescription)
{
    TMeritFuncObj a, b;
    auto op = std::make_unique<TOperandObj>();
    op->Code = 14;
    op->Comment = "focal length";
    op->Target = 100;
    op->Weight = 2;
    op->Prm6 = 3;
    a.Add(std::move(op));
    a.Description = {"line one", "line two"};
    // The target starts with an operand of its own, so a count of 1 after Assign proves
    // replacement, not appending.
    b.Add(std::make_unique<TOperandObj>());
    b.Assign(a);
    ASSERT_EQ(b.Count(), 1);
    EXPECT_NE(b.GetItem(0), a.GetItem(0));
    EXPECT_EQ(b.GetItem(0)->Code, 14);
    EXPECT_EQ(b.GetItem(0)->Comment, "focal length");
    EXPECT_EQ(b.GetItem(0)->Prm6, 3);
    EXPECT_EQ(b.Description, a.Description);
    b.GetItem(0)->Target = 5;
    EXPECT_EQ(a.GetItem(0)->Target, 100);
    b.Clear();
    EXPECT_EQ(b.Count(), 0);
    EXPECT_TRUE(b.Description.empty());
    // Clear empties operands and description but must leave the name table usable.
    EXPECT_EQ(b.GetOperandName(13), "BFLV");
}

TEST(MeritData, AssignedToItselfKeepsItsOperands)
{
    TMeritFuncObj m;
    m.Add(std::make_unique<TOperandObj>());
    m.Description = {"kept"};
    m.Assign(m);
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(m.Description, std::vector<std::string>{"kept"});
}
