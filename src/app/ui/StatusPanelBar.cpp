/*
 * Lays out the status panels by hand. widths_ keeps the widths asked for, and Arrange works on a
 * copy, so panels cut in a narrow window regain their width when it grows. Both a new width and a
 * resize lead to Arrange.
 */
#include "app/ui/StatusPanelBar.h"

#include <QLabel>

namespace {

constexpr int PanelGap = 2;
// Panels narrower than this show nothing useful and go.
constexpr int SmallestPanel = 12;
// Which panel gives way first when the row is too narrow.
constexpr int ShrinkOrder[StatusPanelCount] = {0, 6, 5, 4, 3, 2, 1};

}  // namespace

TStatusPanelBar::TStatusPanelBar(QWidget* parent) : QWidget(parent)
{
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QString("StatusPanel%1").arg(i));
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panel->setIndent(4);
        panels_[static_cast<size_t>(i)] = panel;
    }
}

void TStatusPanelBar::SetPanelWidth(int index, int width)
{
    widths_[static_cast<size_t>(index)] = width;
    updateGeometry();
    Arrange();
}

QSize TStatusPanelBar::sizeHint() const
{
    int width = 0;
    for (int w : widths_) width += w > 0 ? w + PanelGap : 0;
    return {width, panels_[0]->sizeHint().height()};
}

// A minimum width of 0 lets the window become narrower than the panels together; Arrange then
// shrinks them.
QSize TStatusPanelBar::minimumSizeHint() const { return {0, panels_[0]->sizeHint().height()}; }

void TStatusPanelBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void TStatusPanelBar::Arrange()
{
    std::array<int, StatusPanelCount> shown = widths_;
    int excess = sizeHint().width() - width();
    // With widths of 100 for panel 0 and 50 for the six others, the row needs 414. At 320 the
    // excess is 94: panel 0 falls to 6, is dropped, and the excess ends at -8.
    for (int i : ShrinkOrder) {
        if (excess <= 0) break;
        int& w = shown[static_cast<size_t>(i)];
        const int cut = std::min(excess, w);
        w -= cut;
        excess -= cut;
        // A panel that goes takes its gap along.
        if (w < SmallestPanel && widths_[static_cast<size_t>(i)] > 0) {
            excess -= w + PanelGap;
            w = 0;
        }
    }
    int x = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        panels_[i]->setVisible(shown[i] > 0);
        if (shown[i] <= 0) continue;
        panels_[i]->setGeometry(x, 0, shown[i], height());
        x += shown[i] + PanelGap;
    }
}
