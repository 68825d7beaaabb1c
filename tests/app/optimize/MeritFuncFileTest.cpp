// The merit-function file: what it refuses on reading (with the line), the
// numbers it never writes, and the numbers it gives back bit for bit.
#include "app/optimize/MeritFuncFile.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "core/MeritData.h"
#include "support/TestData.h"

namespace {

constexpr const char* Head = "VIRON Merit Function 1\r\n";
constexpr double Inf = std::numeric_limits<double>::infinity();

// Builds one operand record with tabs between its parts. The caller passes the eight numbers
// already joined by tabs: target, weight, then parameters 1 to 6.
std::string Oper(const std::string& numbers, const std::string& colour = "0")
{
    return "OPER\tTRCY\t" + numbers + "\t" + colour + "\tcomment\r\n";
}

const std::string Zeros = "1\t1\t0\t0\t0\t0\t0\t0";

// Appends a TRCY operand that differs from its neighbours only in its target. The list takes
// ownership through the move, and Renumber runs after the insertion so that the new operand is
// numbered too.
void AddOperand(TMeritFuncObj& merit, double target)
{
    auto o = std::make_unique<TOperandObj>();
    o->Code = merit.GetOperandCode("TRCY");
    o->Target = target;
    merit.Add(std::move(o));
    merit.Renumber();
}

}  // namespace

TEST(MeritFuncFile, MalformedLinesAreRefusedWithTheirNumber)
{
    // 1e999 is valid number text beyond the range of a double (about 1.8e308), so it is reported
    // as not finite, while the words inf and nan are refused as no number at all. The empty line
    // in the fourth case still counts: signature 1, blank 2, operand 3. 4294967296 is 2^32, one
    // more than 32 bits can hold.
    const struct {
        std::string Text;
        const char* Says;
    } cases[] = {
        {std::string(Head) + "DESC\r\n", "(line 2)"},
        {std::string(Head) + "DESC\tfirst\r\n" + Oper("1e999\t1\t0\t0\t0\t0\t0\t0"),
         "(line 3: the target 1e999 is not a finite number)"},
        {std::string(Head) + Oper("1\t-1e999\t0\t0\t0\t0\t0\t0"), "(line 2: the weight -1e999 is not a finite number)"},
        {std::string(Head) + "\r\n" + Oper("1\t1\t0\t0\t0\t0\t0\t1e400"),
         "(line 3: the parameter 6 1e400 is not a finite number)"},
        {std::string(Head) + Oper("inf\t1\t0\t0\t0\t0\t0\t0"), "(line 2: the target is no number)"},
        {std::string(Head) + Oper("1\tnan\t0\t0\t0\t0\t0\t0"), "(line 2: the weight is no number)"},
        {std::string(Head) + Oper(Zeros, "4294967296"), "(line 2: the colour is no colour value)"},
        {std::string(Head) + "OPER\tXXXX\t" + Zeros + "\t0\t\r\n", "(line 2: no operand XXXX)"},
        {std::string(Head) + "OPER\tTRCY\t1\r\n", "(line 2)"},
        {std::string(Head) + "DESCRIPTION\tx\r\n", "(line 2)"},
        {"VIRON Merit Function 2\r\n", "(line 1)"},
    };
    const std::string file = GetProgramFolder() + "bad.mrf";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TMeritFuncObj merit;
        // The operand with target 7 is the witness: a refused file must leave the list as it was,
        // even when its first records were good.
        AddOperand(merit, 7);
        WriteFileText(file, c.Text);
        try {
            LoadMeritFunction(merit, file);
            ADD_FAILURE() << "read";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message, "\"" + file + "\" is not a merit function file " + c.Says);
        }
        ASSERT_EQ(merit.Count(), 1);
        EXPECT_EQ(merit.GetItem(0)->Target, 7);
    }
}

TEST(MeritFuncFile, NonFiniteNumbersAreNeverWritten)
{
    const std::string file = GetProgramFolder() + "merit.mrf";
    TMeritFuncObj merit;
    AddOperand(merit, 1);
    AddOperand(merit, 2);
    SaveMeritFunction(merit, file);
    // The bytes of a good save, against which the file is compared after every refused one.
    const std::string old = ReadFileText(file);
    const struct {
        double TOperandObj::*Field;
        const char* Name;
    } fields[] = {{&TOperandObj::Target, "target"},     {&TOperandObj::Weight, "weight"},
                  {&TOperandObj::Prm1, "parameter 1"}, {&TOperandObj::Prm6, "parameter 6"}};
    for (const auto& f : fields) {
        for (const double bad : {Inf, -Inf, std::nan("")}) {
            // Operand numbers in the message count from zero, so the second operand is reported as
            // operand 1.
            TOperandObj& o = *merit.GetItem(1);
            const double kept = o.*f.Field;
            o.*f.Field = bad;
            try {
                SaveMeritFunction(merit, file);
                ADD_FAILURE() << f.Name << " " << bad << " written";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message, "The " + std::string(f.Name) + " of operand 1 is not a finite number; \"" + file +
                                         "\" was not saved.");
            }
            // The good value goes back before the next round, so that just one field is bad at a
            // time and the message can name it.
            o.*f.Field = kept;
            EXPECT_EQ(ReadFileText(file), old);
        }
    }
}

TEST(MeritFuncFile, ExtremeNumbersAndDescriptionLinesComeBackExactly)
{
    const std::string file = GetProgramFolder() + "merit.mrf";
    TMeritFuncObj merit;
    // The largest doubles of both signs, the smallest subnormal, negative zero, and two fractions
    // without an exact binary form, which come back equal only if enough digits are written.
    const double values[] = {DBL_MAX, -DBL_MAX, 5e-324, -0.0, 0.1, 1.0 / 3};
    for (double v : values) AddOperand(merit, v);
    merit.GetItem(2)->Prm6 = -DBL_MIN;
    // A tab also separates the parts of a record, so the one inside this text must not split it,
    // and the empty middle line must keep its place.
    merit.Description = {"tab\tinside", "", "last"};
    SaveMeritFunction(merit, file);
    TMeritFuncObj read;
    LoadMeritFunction(read, file);
    ASSERT_EQ(read.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(read.GetItem(i)->Target, values[i]) << i;
        // Negative zero compares equal to zero, so the sign bit is checked apart from the value.
        EXPECT_EQ(std::signbit(read.GetItem(i)->Target), std::signbit(values[i])) << i;
    }
    EXPECT_EQ(read.GetItem(2)->Prm6, -DBL_MIN);
    EXPECT_EQ(read.Description, merit.Description);
}
