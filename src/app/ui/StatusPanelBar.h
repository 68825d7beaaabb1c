#pragma once
// The seven panels of the main window's status bar in one row. Each panel
// asks for the width its option gives; when the window is narrower than all
// of them, the hint panel gives way first, then the title, then the design
// values from the right, so that no panel ever lies over another.
#include <QWidget>
#include <array>

#include "app/StatusPanels.h"

class QLabel;

class TStatusPanelBar : public QWidget {
    Q_OBJECT
public:
    explicit TStatusPanelBar(QWidget* parent = nullptr);

    QLabel* Panel(int index) const { return panels_[static_cast<size_t>(index)]; }
    // The width a panel asks for; 0 hides it.
    void SetPanelWidth(int index, int width);
    int PanelWidth(int index) const { return widths_[static_cast<size_t>(index)]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    std::array<QLabel*, StatusPanelCount> panels_{};
    std::array<int, StatusPanelCount> widths_{};
};
