#include "platform/Calculator.h"

#include <gtest/gtest.h>

#include "platform/CalcEdit.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

std::string DisplayAfter(const char* keys)
{
    TCalculator calc;
    for (const char* k = keys; *k; ++k) calc.Press(*k);
    return calc.Display();
}

TEST(Calculator, KeySequences)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},
        {"12.5", "12.5"},
        {"1..5", "1.5"},
        {"2+3=", "5"},
        {"2+3*4=", "20"},  // left to right, as a pocket calculator
        {"2++3=", "5"},    // a second operator replaces the first
        {"7-9=", "-2"},
        {"1/4=", "0.25"},
        {"200+10%=", "220"},
        {"9R", "3"},
        {"5N", "-5"},
        {"123B", "12"},
        {"1B", "0"},
        {"2+3=C", "0"},
        {"1/0=", "Error"},
        {"1/0=5+1=", "Error"},  // only Clear leaves an error
        {"1/0=C4", "4"},
        {"4NR", "Error"},
        {"2+3=*2=", "10"},
        {".5+1=", "1.5"},
        // Parentheses hold their own operations.
        {"2*(3+4)=", "14"},
        {"(3+4)*2=", "14"},
        {"2*(3+4", "4"},
        {"2*(3+4=", "14"},  // "=" closes what is still open
        {"10-(2*(1+2))=", "4"},
        {"2*(3+4)+1=", "15"},
        {"(3)=", "3"},
        {"2)+1=", "3"},  // a parenthesis that was never opened is ignored
        {"8/(2-2)=", "Error"},
        {"2*(3+4)=C(1+1)=", "2"},
        // A computed operand is used by the next operator.
        {"2+9R+1=", "6"},
        {"200+10%+5=", "225"},
    };
    for (const auto& [keys, display] : cases) EXPECT_EQ(DisplayAfter(keys), display) << keys;
}

TEST(Calculator, ValueAndUnknownKeys)
{
    TCalculator calc;
    EXPECT_FALSE(calc.Press('x'));
    calc.SetValue(0.0);
    EXPECT_EQ(calc.Display(), "0");
    calc.SetValue(-2.5);
    EXPECT_DOUBLE_EQ(calc.Value(), -2.5);
}

TEST(CalcEdit, KeypadAndTypedKeysReachTheCalculator)
{
    TCalcEdit edit;
    EXPECT_EQ(edit.DisplayText(), "0");
    for (char k : std::string("6*7=")) edit.PressKey(k);
    EXPECT_EQ(edit.DisplayText(), "42");
    EXPECT_DOUBLE_EQ(edit.Value(), 42.0);
    // Typed parentheses reach it as well.
    edit.PressKey('C');
    for (const char* text : {"2", "*", "(", "3", "+", "4", ")"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(edit.focusProxy(), &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit.focusProxy(), &enter);
    EXPECT_EQ(edit.DisplayText(), "14");
}

}  // namespace
