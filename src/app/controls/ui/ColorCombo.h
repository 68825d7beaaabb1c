#pragma once
// The colour list of grid cells and dialogs: an empty entry ("Color not
// selected"), the named colours, the colours chosen before and "Custom...",
// which opens the colour dialog. Any colour value shows, system colours
// included (a value the list lacks gets an entry of its own).
#include <QComboBox>
#include <QElapsedTimer>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"

class TColorCombo : public QComboBox {
    Q_OBJECT
public:
    // NoColorText names the empty entry, whose swatch is NoColor.
    TColorCombo(QWidget* parent, const std::string& noColorText, TColor noColor);
    // A list without the empty entry, for colours that always have a value.
    explicit TColorCombo(QWidget* parent);

    // Selects the colour (a new entry when the list has none); nothing: the empty entry.
    void Select(std::optional<TColor> color);
    // Nothing while the empty entry is selected.
    std::optional<TColor> CurrentColor() const;

signals:
    // A double click on the list. Its first click opens the list, so the
    // second lands in the open list: a press there within the double-click
    // time closes it and counts as the double click.
    void DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddColor(const QString& name, TColor color, const QVariant& data);
    void AddNamedColors();

    int chosen_ = 0;  // the entry before "Custom..." was picked
    QElapsedTimer lastPress_;
};

// The colours the list offers (named by GridColorText).
const std::vector<TColor>& GridListColors();
