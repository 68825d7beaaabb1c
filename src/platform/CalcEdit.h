#pragma once
// A value edit with a drop-down pocket calculator. Typed keys go to the
// calculator as well: digits, ".", + - * / %, Enter for "=", Backspace, and
// Delete for Clear.
#include <QWidget>

#include "platform/Calculator.h"

class QFrame;
class QLineEdit;
class QToolButton;

class TCalcEdit : public QWidget {
    Q_OBJECT
public:
    explicit TCalcEdit(QWidget* parent = nullptr);

    double Value() const { return calc_.Value(); }
    void SetValue(double value);
    // Presses a calculator key as the keypad would.
    void PressKey(char key);
    QString DisplayText() const;

    void ShowPopup();
    QFrame* Popup() const { return popup_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPopup();

    TCalculator calc_;
    QLineEdit* edit_;
    QToolButton* dropDown_;
    QFrame* popup_ = nullptr;
};
