#pragma once
// The colour combo of the dialogs: a drop-down list of the named colours
// (standard, extended and system colours, each with its swatch) that holds
// any colour value; a value without a name gets an item of its own, shown
// in the "$" form of the settings file.
#include <QComboBox>
#include <QElapsedTimer>

#include "base/Color.h"

class TColorCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TColorCombo(QWidget* parent = nullptr);

    TColor Color() const;
    // Selects the colour's item; a colour the list lacks is added first.
    void SetColor(TColor color);

signals:
    // A double click on the combo. Its first click opens the list, so the
    // second lands in the list: a press there within the double-click time
    // closes the list and counts as the double click.
    void DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddColorItem(TColor color, const QString& text);

    QElapsedTimer lastPress_;
};
