#pragma once
// The arithmetic of the calculator editor: a pocket calculator that works
// key by key (immediate execution, left to right).
#include <string>

class TCalculator {
public:
    // Keys: '0'..'9', '.', '+', '-', '*', '/', '=', '%' (percent of the
    // pending operand), 'N' (change sign), 'R' (square root), 'B' (back
    // space), 'C' (clear). Other keys are ignored. True when the key was one.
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
    void Show(double value);

    std::string display_ = "0";
    double pending_ = 0;
    char operator_ = 0;
    bool newEntry_ = true;
    bool error_ = false;
};
