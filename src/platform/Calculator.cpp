/*
 * Keeps its state around the display text: Digit edits it, Value reads it back as a number, and
 * Apply joins it to pending_ by operator_. newEntry_ means that the next digit starts a new
 * number. Operators have no precedence, so 2 + 3 * 4 = gives 20.
 */
#include "platform/Calculator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>

// strchr also finds the terminating zero, hence the separate test for 0.
bool TCalculator::IsKey(char key) { return key != 0 && std::strchr("0123456789.+-*/=%()NRBC", key) != nullptr; }

double TCalculator::Value() const { return error_ ? 0 : std::strtod(display_.c_str(), nullptr); }

void TCalculator::SetValue(double value)
{
    *this = TCalculator();
    Show(value);
}

void TCalculator::Show(double value)
{
    if (!std::isfinite(value)) {
        display_ = "Error";
        error_ = true;
        return;
    }
    char buf[40];
    // Value reads this text, so later steps use the rounded number: 0.1 + 0.2 goes on as 0.3. The
    // test for 0 drops the sign of -0.
    std::snprintf(buf, sizeof buf, "%.15g", value == 0 ? 0.0 : value);
    display_ = buf;
}

bool TCalculator::Press(char key)
{
    if (!IsKey(key)) return false;
    if (key == 'C') {
        *this = TCalculator();
        return true;
    }
    if (error_) return true;  // only Clear leaves the error
    switch (key) {
    case 'B':
        // A computed result is not edited, only a number being typed.
        if (!newEntry_) display_.pop_back();
        if (display_.empty() || display_ == "-") display_ = "0";
        break;
    case 'N': Show(-Value()); break;
    case 'R': ShowOperand(Value() < 0 ? NAN : std::sqrt(Value())); break;
    // 200 + 10 % shows 20, and = then gives 220.
    case '%': ShowOperand(pending_ * Value() / 100); break;
    case '(': OpenParenthesis(); break;
    case ')': CloseParenthesis(); break;
    case '=':
        while (!outer_.empty() && !error_) CloseParenthesis();
        Apply();
        operator_ = 0;
        break;
    case '+':
    case '-':
    case '*':
    case '/': Operator(key); break;
    default: Digit(key); break;
    }
    return true;
}

void TCalculator::Digit(char key)
{
    operand_ = false;
    if (newEntry_) {
        display_ = key == '.' ? "0" : "";
        newEntry_ = false;
    }
    if (key == '.' && display_.find('.') != std::string::npos) return;
    if (display_ == "0" && key != '.') display_.clear();
    display_ += key;
}

// newEntry_ alone cannot tell an unused operand: after 2 + 9 R the display holds a computed 3, and
// operand_ makes the next + apply it, giving 5.
void TCalculator::Operator(char op)
{
    // A second operator in a row only replaces the first.
    if (!newEntry_ || operand_ || operator_ == 0) Apply();
    operator_ = op;
}

void TCalculator::ShowOperand(double value)
{
    Show(value);
    newEntry_ = true;
    operand_ = true;
}

void TCalculator::OpenParenthesis()
{
    outer_.emplace_back(pending_, operator_);
    pending_ = 0;
    operator_ = 0;
    newEntry_ = true;
    operand_ = false;
    display_ = "0";
}

// In 2 * ( 3 + 4 ) Apply gives 7, then 2 and * come back and 7 becomes their operand. Without an
// open parenthesis the key does nothing.
void TCalculator::CloseParenthesis()
{
    if (outer_.empty()) return;
    Apply();
    std::tie(pending_, operator_) = outer_.back();
    outer_.pop_back();
    if (!error_) ShowOperand(Value());
}

void TCalculator::Apply()
{
    const double x = Value();
    double result = x;
    switch (operator_) {
    case '+': result = pending_ + x; break;
    case '-': result = pending_ - x; break;
    case '*': result = pending_ * x; break;
    case '/': result = x == 0 ? NAN : pending_ / x; break;
    default: break;
    }
    Show(result);
    pending_ = Value();
    newEntry_ = true;
    operand_ = false;
}
