/*
 * Sets up and fills the widgets that forms build by hand: hints, fonts, colours, labels, side-bar
 * buttons and the lines of selection trees. It also carries text between the program's
 * Windows-1252 strings and Qt's memos. The functions share no state, and widgets created here are
 * owned by the parent passed in.
 */
#include "app/forms/ui/WidgetHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include "app/forms/ui/ImageList16.h"
#include "platform/Cp1252.h"

void SetHint(QWidget* widget, const char* hint)
{
    widget->setToolTip(FromCp1252(hint));
    widget->setStatusTip(FromCp1252(hint));
}

void CenterOnScreen(QWidget* window)
{
    // Both centres are relative to their own rectangles. With a free area of 1920 x 1040 at 0,0
    // and a window of 400 x 300 they are 959,519 and 199,149, so the window moves to 760,370.
    if (QScreen* s = window->screen()) window->move(s->availableGeometry().center() - window->rect().center());
}

void SetEditEnabled(QWidget* edit, bool enabled)
{
    edit->setEnabled(enabled);
    QPalette pal = edit->palette();
    const QPalette& app = QApplication::palette();
    const QColor colour = enabled ? app.color(QPalette::Base) : app.color(QPalette::Button);
    // Qt picks the colour by the widget's state, so all three groups are set; without the Disabled
    // group a disabled edit would not show the button colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, colour);
    edit->setPalette(pal);
}

QString MemoText(const std::string& text)
{
    QString s = FromCp1252(text);
    // The pairs must go first. Replacing single CRs first would turn "a\r\nb" into two breaks with
    // an empty line between them.
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

void InsertTextAtCaret(const std::string& text, QPlainTextEdit* memo)
{
    static const QString Marker = "<$Cursor$>";
    QString insert = FromCp1252(text);
    // The search is case-sensitive but the removal is not, so markers in other spellings before
    // the exact one shift the caret. In "<$CURSOR$>ab<$Cursor$>c" the exact one stands at 12; one
    // earlier marker of 10 characters leaves 2, which is after "ab" in "abc".
    const qsizetype exact = insert.indexOf(Marker);
    // Where the marker stands once the markers before it are gone.
    const qsizetype caret =
        exact < 0 ? -1 : exact - insert.left(exact).count(Marker, Qt::CaseInsensitive) * Marker.size();
    insert.remove(Marker, Qt::CaseInsensitive);
    QTextCursor cursor = memo->textCursor();
    const int start = cursor.position();
    cursor.setPosition(start);  // a selection stays in the text
    cursor.insertText(insert);
    if (caret < 0) return;
    cursor.setPosition(start + static_cast<int>(caret));
    memo->setTextCursor(cursor);
    memo->setFocus();
}

void SetFormFont(QWidget* form)
{
    QFont font("DejaVu Sans");
    // A size in pixels does not grow with the screen's resolution setting, as a size in points
    // would.
    font.setPixelSize(11);
    form->setFont(font);
}

std::vector<std::string> MemoLines(const QPlainTextEdit& memo)
{
    std::vector<std::string> lines;
    // Splitting an empty text would give one empty line instead of none.
    if (memo.toPlainText().isEmpty()) return lines;
    for (const QString& line : memo.toPlainText().split('\n')) lines.push_back(ToCp1252(line));
    return lines;
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines) text << FromCp1252(line);
    const QString joined = text.join('\n');
    // Setting the text resets the caret and the undo history, so an unchanged memo is left alone.
    if (memo.toPlainText() != joined) memo.setPlainText(joined);
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* text, const QRect& at)
{
    auto* label = new QLabel(FromCp1252(text), parent);
    label->setObjectName(name);
    label->setGeometry(at);
    return label;
}

QToolButton* AddSidebarButton(QWidget* sidebar, const char* name, const char* hint, int picture)
{
    auto* b = new QToolButton(sidebar);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setFixedSize(28, 25);
    b->setIcon(ProgramPicture(picture));
    b->setFocusPolicy(Qt::NoFocus);
    SetHint(b, hint);
    // The side bar must already have a layout when this is called.
    sidebar->layout()->addWidget(b);
    return b;
}

QWidget* AddTreeLine(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setGeometry(geometry.normalized());
    // A plain widget does not paint its background by itself; this makes the Window colour set by
    // PaintTreeHighlight visible.
    line->setAutoFillBackground(true);
    return line;
}

void PaintTreeHighlight(QWidget* widget, bool highlighted)
{
    const QColor color = highlighted ? QColor(0x80, 0x80, 0xFF) : QColor(Qt::black);  // Windows colour $FF8080
    QPalette p = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, color);
        p.setColor(group, QPalette::ButtonText, color);
    }
    // ButtonText is left out for the disabled state, so a line keeps its colour while a disabled
    // button keeps its usual text colour.
    p.setColor(QPalette::Disabled, QPalette::Window, color);
    widget->setPalette(p);
}
