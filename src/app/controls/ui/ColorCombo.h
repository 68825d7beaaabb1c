#pragma once
// The colour list of grid cells and dialogs: an empty entry ("Color not
// selected"), the named colours, the colours chosen before and "Custom...",
// which opens the colour dialog.
#include <QComboBox>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"

class TColorCombo : public QComboBox {
    Q_OBJECT
public:
    // NoColorText names the empty entry, whose swatch is NoColor.
    TColorCombo(QWidget* parent, const std::string& noColorText, TColor noColor);

    // Selects the colour (a new entry when the list has none); nothing: the empty entry.
    void Select(std::optional<TColor> color);
    // Nothing while the empty entry is selected.
    std::optional<TColor> CurrentColor() const;

private:
    void AddColor(const QString& name, TColor color, const QVariant& data);

    int chosen_ = 0;  // the entry before "Custom..." was picked
};

// The colours the list offers (named by GridColorText).
const std::vector<TColor>& GridListColors();
