/*
 * Couples a read-only line edit to a TCalculator. Keypad clicks and typed keys both end in
 * PressKey, which hands the key to calc_ and then copies its display into the edit, so the edit
 * never holds a state of its own. The event filter turns key events into calculator keys, and the
 * keypad is built when it is first shown.
 */
#include "platform/CalcEdit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// A Key of 0 marks a gap in the grid, for which BuildPopup makes no button.
struct TPadKey {
    const char* Caption;
    char Key;
};

// Keypad rows of the drop-down calculator.
const TPadKey PadKeys[5][5] = {
    {{"C", 'C'}, {"<-", 'B'}, {"%", '%'}, {"sqrt", 'R'}, {"/", '/'}},
    {{"7", '7'}, {"8", '8'}, {"9", '9'}, {"+/-", 'N'}, {"*", '*'}},
    {{"4", '4'}, {"5", '5'}, {"6", '6'}, {"(", '('}, {"-", '-'}},
    {{"1", '1'}, {"2", '2'}, {"3", '3'}, {")", ')'}, {"+", '+'}},
    {{"0", '0'}, {"", 0}, {".", '.'}, {"", 0}, {"=", '='}},
};

// Returns 0 for a key that is not the calculator's, which the filter then leaves to the edit. N,
// R, B and C are codes for keypad buttons, so the typed letters are refused: otherwise typing C
// would clear the value. A comma counts as the decimal point.
char KeyOfEvent(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '=';
    case Qt::Key_Backspace: return 'B';
    case Qt::Key_Delete: return 'C';
    default: break;
    }
    const QString text = e->text();
    if (text.size() != 1) return 0;
    const char c = text[0].toLatin1();
    if (c == ',') return '.';
    return c != 'N' && c != 'R' && c != 'B' && c != 'C' && TCalculator::IsKey(c) ? c : 0;
}

}  // namespace

TCalcEdit::TCalcEdit(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    edit_ = new QLineEdit(this);
    edit_->setReadOnly(true);
    edit_->setAlignment(Qt::AlignRight);
    // The filter sees key presses before the edit does, and the focus proxy below brings the focus
    // to the edit.
    edit_->installEventFilter(this);
    dropDown_ = new QToolButton(this);
    dropDown_->setArrowType(Qt::DownArrow);
    row->addWidget(edit_, 1);
    row->addWidget(dropDown_);
    setFocusProxy(edit_);
    connect(dropDown_, &QToolButton::clicked, this, &TCalcEdit::ShowPopup);
    SetValue(0.0);
}

void TCalcEdit::SetValue(double value)
{
    calc_.SetValue(value);
    edit_->setText(QString::fromStdString(calc_.Display()));
}

void TCalcEdit::PressKey(char key)
{
    calc_.Press(key);
    edit_->setText(QString::fromStdString(calc_.Display()));
}

QString TCalcEdit::DisplayText() const { return edit_->text(); }

void TCalcEdit::BuildPopup()
{
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setFrameShape(QFrame::Box);
    auto* grid = new QGridLayout(popup_);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(2);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const TPadKey& k = PadKeys[r][c];
            if (!k.Key) continue;
            auto* b = new QPushButton(k.Caption, popup_);
            b->setFixedSize(38, 24);
            b->setFocusPolicy(Qt::NoFocus);
            // The lambda holds its own copy of the key, since the loop is over when the click
            // comes.
            connect(b, &QPushButton::clicked, this, [this, key = k.Key] { PressKey(key); });
            grid->addWidget(b, r, c);
        }
}

void TCalcEdit::ShowPopup()
{
    if (!popup_) BuildPopup();
    // The size must be settled before the move, which aligns the right edges: an edit 120 wide and
    // a popup 200 wide give x = -80.
    popup_->adjustSize();
    popup_->move(mapToGlobal(QPoint(width() - popup_->width(), height())));
    popup_->show();
}

bool TCalcEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const char key = KeyOfEvent(static_cast<QKeyEvent*>(event));
        if (key) {
            PressKey(key);
            // True ends the event here, so the edit does not handle the same key again.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
