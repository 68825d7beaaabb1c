#pragma once
// The arithmetic of the calculator editor: a pocket calculator that works
// key by key (immediate execution, left to right), with parentheses.
#include <string>
#include <utility>
#include <vector>

class TCalculator {
public:
    // Keys: '0'..'9', '.', '+', '-', '*', '/', '=', '%' (percent of the
    // pending operand), '(' and ')', 'N' (change sign), 'R' (square root),
    // 'B' (back space), 'C' (clear). '=' closes the parentheses still open.
    // Other keys are ignored. True when the key was one.
    bool Press(char key);

    const std::string& Display() const { return display_; }
    double Value() const;
    void SetValue(double value);
    bool HasError() const { return error_; }

    static bool IsKey(char key);

private:
    void Digit(char key);
    void Operator(char op);
    void Apply();
    void OpenParenthesis();
    void CloseParenthesis();
    // A computed value (a closed parenthesis, a root, a percentage) as the
    // operand of the next operator.
    void ShowOperand(double value);
    void Show(double value);

    std::string display_ = "0";
    double pending_ = 0;
    char operator_ = 0;
    bool newEntry_ = true;
    bool operand_ = false;  // the display holds a computed operand not yet used
    bool error_ = false;
    // The pending operand and operator outside each open parenthesis.
    std::vector<std::pair<double, char>> outer_;
};
