/*
 * Shows a TXYGraph in a Qt widget and carries input and state between the graph and linked
 * controls. Render paints the graph into offscreen_, Compose copies that to screen_ and adds the
 * selection mark, and paintEvent only draws screen_. The graph asks for a full repaint through
 * OnRepaint; OnOutputs leads to ShowOutputs, which refreshes the controls and the mark without
 * painting the graph again. Signals from the controls go to the graph, and they are blocked while
 * ShowOutputs writes to check boxes, mode buttons and lists, so that an update does not come back
 * as a click.
 */
#include "graphics/ui/XYGraphWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/Cp1252.h"
#include "platform/RasterCanvas.h"

namespace {

void SetControlText(QWidget* w, const std::string& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(FromCp1252(text));
    else if (auto* label = qobject_cast<QLabel*>(w)) label->setText(FromCp1252(text));
}

void SetControlColor(QWidget* w, TColor color)
{
    const TColor c = ColorToRGB(color);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

TXYMouseState StateOf(const QMouseEvent* e)
{
    TXYMouseState s;
    // buttons() holds the buttons currently down, which a move event also carries; button() would
    // name none there.
    s.Left = e->buttons() & Qt::LeftButton;
    s.Right = e->buttons() & Qt::RightButton;
    s.Middle = e->buttons() & Qt::MiddleButton;
    s.Shift = e->modifiers() & Qt::ShiftModifier;
    return s;
}

}  // namespace

TXYGraphWidget::TXYGraphWidget(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The widget is not visible yet, so Qt defers the resize event, whose handler needs hint_,
    // until after construction.
    resize(400, 300);
    hint_ = new TXYHintPanel(this);
    graph_.OnRepaint = [this] {
        Render();
        repaint();
    };
    graph_.OnOutputs = [this] { ShowOutputs(); };
    graph_.SetBounds(width(), height());
    graph_.Loaded();
    Render();
}

// ---- painting ----

void TXYGraphWidget::Render()
{
    if (!graph_.IsLoaded() || width() <= 0 || height() <= 0) return;
    graph_.SetBounds(width(), height());
    // The new image starts with undefined pixels; Paint covers them by filling the whole area
    // first.
    offscreen_ = QImage(width(), height(), QImage::Format_RGB32);
    RasterCanvas canvas(offscreen_);
    graph_.Paint(canvas);
    Compose();
}

void TXYGraphWidget::Compose()
{
    // The mark goes on a deep copy, so moving it needs only a fresh copy, not another painting of
    // the curves.
    screen_ = offscreen_.copy();
    if (screen_.isNull()) return;
    RasterCanvas canvas(screen_);
    graph_.PaintSelectionMark(canvas);
}

void TXYGraphWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, screen_);
}

void TXYGraphWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // In the first resize event the old width is -1, which ParentResized ignores.
    hint_->ParentResized(event->oldSize().width(), width());
    Render();
}

// ---- mouse ----

void TXYGraphWidget::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    TXYMouseButton b = TXYMouseButton::Left;
    if (e->button() == Qt::RightButton) b = TXYMouseButton::Right;
    else if (e->button() == Qt::MiddleButton) b = TXYMouseButton::Middle;
    else if (e->button() != Qt::LeftButton) return;
    graph_.MouseDown(b, p.x(), p.y(), StateOf(e));
}

void TXYGraphWidget::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    graph_.MouseMove(p.x(), p.y(), StateOf(e));
}

// Qt delivers the second press as this event, and the base handler, which would forward it to
// mousePressEvent, is not called, so the graph gets no second MouseDown.
void TXYGraphWidget::mouseDoubleClickEvent(QMouseEvent*) { graph_.DoubleClick(); }

// ---- outside controls ----

void TXYGraphWidget::ShowOutputs()
{
    const TXYGraphReadout& r = graph_.Readout;
    // The order must match the first six values of TXYOutput, since the index selects the linked
    // control; Color is handled separately.
    const std::string* texts[] = {&r.XOut, &r.YOut, &r.Mode, &r.Curve, &r.Item, &r.Angle};
    for (size_t i = 0; i < std::size(texts); ++i)
        if (outputs_[i]) SetControlText(outputs_[i], *texts[i]);
    if (QWidget* c = outputs_[static_cast<size_t>(TXYOutput::Color)]) SetControlColor(c, r.Color);
    for (TXYOutput o : {TXYOutput::XOut, TXYOutput::YOut})
        if (QWidget* w = outputs_[static_cast<size_t>(o)]) w->setEnabled(r.OutputsEnabled);
    const int mode = graph_.CheckedMode;
    if (mode >= 0 && mode < static_cast<int>(modeButtons_.size()) && modeButtons_[static_cast<size_t>(mode)]) {
        // Unblocked, setChecked would emit toggled and call ModeRadioClick for a mode the graph
        // itself reported.
        const QSignalBlocker block(modeButtons_[static_cast<size_t>(mode)]);
        modeButtons_[static_cast<size_t>(mode)]->setChecked(true);
    }
    if (hintBox_) {
        const QSignalBlocker block(hintBox_);
        hintBox_->setChecked(graph_.HintPanelChecked);
    }
    SyncList(viewList_, graph_.ViewList);
    SyncList(panList_, graph_.PanList);
    hint_->SetLines(graph_.HintLines);
    hint_->setVisible(graph_.HintVisible);
    Compose();
    update();
}

void TXYGraphWidget::SyncList(QListWidget* list, const std::vector<TXYCheckItem>& items)
{
    if (!list) return;
    const QSignalBlocker block(list);
    while (list->count() > static_cast<int>(items.size())) delete list->takeItem(list->count() - 1);
    for (size_t i = 0; i < items.size(); ++i) {
        QListWidgetItem* item = static_cast<int>(i) < list->count() ? list->item(static_cast<int>(i))
                                                                    : new QListWidgetItem(list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setText(FromCp1252(items[i].Name));
        item->setCheckState(items[i].Checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TXYGraphWidget::ToggleList(QListWidget* list)
{
    if (!list) return;
    list->raise();
    list->setVisible(!list->isVisible());
}

void TXYGraphWidget::LinkOutput(TXYOutput which, QWidget* control)
{
    outputs_[static_cast<size_t>(which)] = control;
    // Worked out again at each link, so linking null to Angle turns it off.
    graph_.AngleLinked = outputs_[static_cast<size_t>(TXYOutput::Angle)] != nullptr;
    ShowOutputs();
}

void TXYGraphWidget::LinkXIn(QLineEdit* edit)
{
    xIn_ = edit;
    // The edit must not be null. One linked earlier keeps its filter, but eventFilter compares
    // with xIn_ and ignores it.
    edit->installEventFilter(this);
}

void TXYGraphWidget::LinkYIn(QLineEdit* edit)
{
    yIn_ = edit;
    edit->installEventFilter(this);
}

bool TXYGraphWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The text is handed over when the edit loses focus, not at each keystroke; the event still
    // reaches the edit.
    if (event->type() == QEvent::FocusOut) {
        if (watched == xIn_) graph_.XInExit(ToCp1252(xIn_->text()));
        else if (watched == yIn_) graph_.YInExit(ToCp1252(yIn_->text()));
    }
    return QWidget::eventFilter(watched, event);
}

void TXYGraphWidget::LinkClear(QAbstractButton* button)
{
    connect(button, &QAbstractButton::clicked, this, [this] { graph_.ClearClick(); });
}

void TXYGraphWidget::LinkReset(QAbstractButton* button)
{
    connect(button, &QAbstractButton::clicked, this, [this] { graph_.ResetClick(); });
}

void TXYGraphWidget::LinkOpenView(QAbstractButton* button)
{
    // The list is looked up at the click, so the button may be linked before it.
    connect(button, &QAbstractButton::clicked, this, [this] { ToggleList(viewList_); });
}

void TXYGraphWidget::LinkOpenPan(QAbstractButton* button)
{
    connect(button, &QAbstractButton::clicked, this, [this] { ToggleList(panList_); });
}

void TXYGraphWidget::LinkModeButton(uint8_t mode, QRadioButton* button)
{
    if (mode >= modeButtons_.size()) return;
    modeButtons_[mode] = button;
    connect(button, &QRadioButton::toggled, this, [this, mode](bool on) {
        // Checking one button of an exclusive group also emits toggled(false) from the previous
        // one, which must not select its mode.
        if (on) graph_.ModeRadioClick(mode);
    });
    ShowOutputs();
}

void TXYGraphWidget::LinkAspectRatio(QCheckBox* box)
{
    // This box and the two grid boxes are not stored, so their state goes to the graph but is
    // never set from it.
    connect(box, &QCheckBox::toggled, this, [this](bool on) { graph_.AspectRatioClick(on); });
}

void TXYGraphWidget::LinkMainGrid(QCheckBox* box)
{
    connect(box, &QCheckBox::toggled, this, [this](bool on) { graph_.MainGridClick(on); });
}

void TXYGraphWidget::LinkSubGrid(QCheckBox* box)
{
    connect(box, &QCheckBox::toggled, this, [this](bool on) { graph_.SubGridClick(on); });
}

void TXYGraphWidget::LinkHintPanel(QCheckBox* box)
{
    hintBox_ = box;
    connect(box, &QCheckBox::toggled, this, [this](bool on) { graph_.HintPanelClick(on); });
    ShowOutputs();
}

void TXYGraphWidget::LinkViewListBox(QListWidget* list)
{
    viewList_ = list;
    graph_.ViewListLinked = true;
    connect(list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // SyncList writes item i to row i, so the row is the index in ViewList.
        graph_.ViewListCheck(viewList_->row(item), item->checkState() == Qt::Checked);
    });
    ShowOutputs();
}

void TXYGraphWidget::LinkPanListBox(QListWidget* list)
{
    panList_ = list;
    graph_.PanListLinked = true;
    connect(list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        graph_.PanListCheck(panList_->row(item), item->checkState() == Qt::Checked);
    });
    ShowOutputs();
}

// ---- hint panel ----

TXYHintPanel::TXYHintPanel(QWidget* parent) : QWidget(parent)
{
    setGeometry(5, 5, 0, 0);
    setCursor(Qt::PointingHandCursor);
    QFont f("MS Sans Serif");
    f.setPointSize(8);
    setFont(f);
    setAutoFillBackground(true);
}

void TXYHintPanel::SetLines(const std::vector<std::string>& lines)
{
    // ShowOutputs passes the lines on every update; equal ones cause no resizing or repainting.
    if (lines == lines_) return;
    lines_ = lines;
    int count = 0, widest = 0;
    const QFontMetrics fm(font());
    for (const std::string& l : lines_) {
        if (l.empty()) continue;
        ++count;
        widest = std::max(widest, fm.horizontalAdvance(FromCp1252(l)));
    }
    // The 14 pixel pitch is shared with paintEvent. Three lines, the widest 100 pixels, give 108
    // by 46.
    if (count >= 1 && count <= 10) resize(widest + 8, 14 * count + 4);
    update();
}

void TXYHintPanel::ParentResized(int oldWidth, int newWidth)
{
    // The shift equals the change in width: from 400 to 500, a panel at x = 200 moves to 300.
    if (anchoredRight_ && oldWidth > 0) move(x() + newWidth - oldWidth, y());
}

void TXYHintPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    const QFontMetrics fm(font());
    // drawText takes the baseline, so the ascent is added to put the first line's top at 2.
    for (size_t i = 0; i < lines_.size(); ++i)
        p.drawText(2, 2 + 14 * static_cast<int>(i) + fm.ascent(), FromCp1252(lines_[i]));
}

void TXYHintPanel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    dragging_ = true;
    anchoredRight_ = false;
    dragStart_ = e->position().toPoint();
}

void TXYHintPanel::mouseMoveEvent(QMouseEvent* e)
{
    // The grabbed point stays under the cursor: a panel at x = 5 grabbed at 10, with the cursor
    // now at 13, moves to 8.
    if (dragging_) move(pos() + e->position().toPoint() - dragStart_);
}

void TXYHintPanel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    anchoredRight_ = true;
}
