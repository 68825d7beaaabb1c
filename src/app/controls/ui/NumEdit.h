#pragma once
// The numeric input field of the dialogs: an extended value shown through a
// number mask, keys filtered by value type, inches read when the text holds
// a double quote, and the unit hint under the field (Ctrl+I switches the
// hints of all number edits on and off).
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <string>

#include "app/controls/NumEditLogic.h"


class TNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumberEdit(QWidget* parent = nullptr);
    ~TNumberEdit() override;

    // The value as read back when the focus last left the field.
    long double Value() const { return state_.Value(); }
    // The value of the field as it stands: a text typed since the focus
    // last left it is read first (an OK pressed by key leaves the focus).
    long double ReadValue();
    void SetValue(long double value);
    const std::string& DisplayFormat() const { return state_.DisplayFormat(); }
    void SetDisplayFormat(const std::string& mask);
    TValueType ValueType() const { return state_.ValueType; }
    void SetValueType(TValueType type) { state_.ValueType = type; }
    TUnitType UnitType() const { return state_.UnitType; }
    void SetUnitType(TUnitType type) { state_.UnitType = type; }

    void UpdateText();
    void ParseText();

    void ShowUnitHint();
    void HideUnitHint();
    // The hint window while it is shown, else nullptr.
    QLabel* UnitHintWindow() const { return hint_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The state's text := the field's text (the user may have typed).
    void TakeText();
    void ShowStateText();

    TNumberEditState state_;
    QPointer<QLabel> hint_;
};
