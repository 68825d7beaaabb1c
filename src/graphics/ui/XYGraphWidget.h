#pragma once
// The graph panel as a widget: TXYGraph painted on an off-screen picture
// of the widget's size through the raster canvas, the selection mark drawn
// over the copied picture, the mouse handed to the model, and the outside
// controls linked to the graph kept in step with it.
//
// Read-out links take line edits and labels (a panel or a status-bar
// panel is a label here); the Mode, Curve, Item and Angle links are
// labels or edits as well, the Color link any widget (its background
// takes the colour). A link is cleared when its control is destroyed.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "graphics/XYGraph.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TXYHintPanel;

enum class TXYOutput : uint8_t { XOut, YOut, Mode, Curve, Item, Angle, Color, Count };

class TXYGraphWidget : public QWidget {
    Q_OBJECT

public:
    explicit TXYGraphWidget(QWidget* parent = nullptr);

    TXYGraph& Graph() { return graph_; }

    void LinkOutput(TXYOutput which, QWidget* control);
    void LinkXIn(QLineEdit* edit);
    void LinkYIn(QLineEdit* edit);
    void LinkClear(QAbstractButton* button);
    void LinkReset(QAbstractButton* button);
    // The button brings its list box to the front and shows or hides it.
    void LinkOpenView(QAbstractButton* button);
    void LinkOpenPan(QAbstractButton* button);
    void LinkModeButton(uint8_t mode, QRadioButton* button);
    void LinkAspectRatio(QCheckBox* box);
    void LinkMainGrid(QCheckBox* box);
    void LinkSubGrid(QCheckBox* box);
    void LinkHintPanel(QCheckBox* box);
    void LinkViewListBox(QListWidget* list);
    void LinkPanListBox(QListWidget* list);

    // What the widget shows: the off-screen picture with the selection mark.
    const QImage& Picture() const { return screen_; }
    TXYHintPanel* HintPanel() const { return hint_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Render();
    void Compose();
    void ShowOutputs();
    void SyncList(QListWidget* list, const std::vector<TXYCheckItem>& items);
    void ToggleList(QListWidget* list);

    TXYGraph graph_;
    QImage offscreen_;
    QImage screen_;
    TXYHintPanel* hint_ = nullptr;

    std::array<QPointer<QWidget>, static_cast<size_t>(TXYOutput::Count)> outputs_;
    QPointer<QLineEdit> xIn_, yIn_;
    std::array<QPointer<QRadioButton>, 5> modeButtons_;
    QPointer<QCheckBox> hintBox_;
    QPointer<QListWidget> viewList_, panList_;
};

// The small panel of hint lines inside the graph: sized to its text,
// dragged with the left button.
class TXYHintPanel : public QWidget {
    Q_OBJECT

public:
    explicit TXYHintPanel(QWidget* parent);
    // Up to ten non-empty lines size the panel; other counts leave its size.
    void SetLines(const std::vector<std::string>& lines);
    // Keeps the distance to the right edge after a drag when the graph is resized.
    void ParentResized(int oldWidth, int newWidth);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<std::string> lines_;
    QPoint dragStart_;
    bool dragging_ = false;
    bool anchoredRight_ = false;
};
