#pragma once
// What the number edit of the dialogs does, without the widget: the value
// and its text through the display mask, the reading back on focus loss
// (inches when the text holds a double quote), the filter of typed keys by
// value type and the text of the unit hint.
#include <optional>
#include <string>

enum TValueType { vtInteger, vtLongint, vtReal, vtWord, vtCurrency };
enum TUnitType { utNone, utMetric, utConic, utAngular, utWL };

inline constexpr char KeyBackspace = 8;
inline constexpr char KeyDelete = 127;

// The character that a key typed into Text (selection from SelStart to
// SelEnd, zero-based) becomes: "," turns into ".", 0 when it is dropped.
// Into an empty text every character goes unfiltered.
char FilterNumberKey(TValueType type, const std::string& text, int selStart, int selEnd, char key);

// Reads a number back from the text of the edit: a "-" anywhere (or, without
// one, a "(") makes it negative, the first double quote is deleted from text
// and makes it inches (x 25.4), and of the rest only digits, "," and "." are
// read. No digit at all gives 0. False when the collected digits are not a
// number (value unchanged: the caller beeps).
bool ParseNumberText(std::string& text, long double& value);

// The unit hint for the text of an edit, or nothing when the text holds no
// digit: "= Inch " (through displayFormat), "Conic= ", "Rad= " or "nm= "
// and the converted value, "Error" when the digits are not a number, an
// empty text for utNone.
std::optional<std::string> UnitHintText(TUnitType unit, const std::string& text, const std::string& displayFormat);

// The state of one number edit; the widget shows Text and hands keys and
// focus changes to it.
class TNumberEditState {
public:
    long double Value() const { return value_; }
    // An equal value leaves the text alone; true when the text was rewritten.
    bool SetValue(long double value);
    const std::string& DisplayFormat() const { return displayFormat_; }
    bool SetDisplayFormat(const std::string& mask);

    TValueType ValueType = vtReal;
    TUnitType UnitType = utMetric;
    std::string Text;

    // Text := Value through the display mask (the general form without one).
    void UpdateText();
    // Value read back from Text; false when it could not be (value kept).
    bool ParseText() { return ParseNumberText(Text, value_); }
    // Focus loss: read back, then show the value through the mask, so a
    // text that could not be read shows the old value again.
    bool Leave();

    char KeyPress(char key, int selStart, int selEnd) const
    {
        return FilterNumberKey(ValueType, Text, selStart, selEnd, key);
    }
    std::optional<std::string> UnitHint() const { return UnitHintText(UnitType, Text, displayFormat_); }

private:
    long double value_ = 0;
    std::string displayFormat_;
};
