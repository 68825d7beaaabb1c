/*
 * Puts different contents on the clipboard, sends paste keys to text widgets and checks that a
 * text arrives or nothing changes. A second test asks the guard's predicate directly which presses
 * count as a paste of nothing. The clipboard is shared by the whole process, so each test fills it
 * before pressing keys and clears it at the end.
 */
#include "platform/PasteGuard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>

namespace {

// What the clipboard holds: a mime data without formats (an empty X11
// clipboard), a picture, a text, or nothing at all.
void Hold(const char* what)
{
    // The clipboard takes ownership of the mime data, so it is not deleted here. A word other than
    // the four leaves the old content in place, which would make a misspelt case test the previous
    // one.
    QClipboard* c = QGuiApplication::clipboard();
    const std::string w = what;
    if (w == "empty") c->setMimeData(new QMimeData);
    if (w == "picture") {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        c->setImage(image);
    }
    if (w == "text") c->setText("pasted");
    if (w == "nothing") c->clear();
}

// Sends the press through QApplication, which delivers it before returning, so the event can live
// on the stack and the text can be read at once. The text comes through a function because the two
// memo classes share no base with toPlainText.
QString PasteInto(QWidget& memo, const std::function<QString()>& text, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&memo, &press);
    return text();
}

// Every paste key into every kind of memo, whatever the clipboard holds:
// the text is pasted, or nothing happens.
TEST(PasteGuard, APasteOfAnyClipboardIntoAMemo)
{
    const struct {
        const char* Holds;
        QString Pasted;
    } cases[] = {{"empty", ""}, {"picture", ""}, {"text", "pasted"}, {"nothing", ""}};
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {{Qt::Key_V, Qt::ControlModifier},
                                                          {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto& c : cases)
        for (const auto& [key, modifiers] : keys) {
            SCOPED_TRACE(std::string(c.Holds) + " " + QKeySequence(key | modifiers).toString().toStdString());
            Hold(c.Holds);
            // New memos for each key and content: a text left from the press before would add up
            // to "pastedpasted".
            QPlainTextEdit plain;
            EXPECT_EQ(PasteInto(plain, [&] { return plain.toPlainText(); }, key, modifiers), c.Pasted);
            QTextEdit rich;
            EXPECT_EQ(PasteInto(rich, [&] { return rich.toPlainText(); }, key, modifiers), c.Pasted);
        }
    QGuiApplication::clipboard()->clear();
}

TEST(PasteGuard, OnlyPastesOfNothingIntoEditableMemosAreDropped)
{
    Hold("empty");
    QPlainTextEdit memo;
    QPlainTextEdit viewer;
    viewer.setReadOnly(true);
    QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    // Without Ctrl this is the typed letter v; dropping it would lose typing whenever the
    // clipboard is empty.
    QKeyEvent plainV(QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, "v");
    EXPECT_TRUE(IsPasteOfNothing(&memo, &ctrlV));
    EXPECT_FALSE(IsPasteOfNothing(&viewer, &ctrlV));  // a viewer pastes nothing anyway
    EXPECT_FALSE(IsPasteOfNothing(&memo, &plainV));
    EXPECT_FALSE(IsPasteOfNothing(memo.viewport(), &ctrlV));
    // Same memo and same event as in the first check, only the clipboard differs, so the answer
    // has to depend on what it holds at the time of the press.
    Hold("text");
    EXPECT_FALSE(IsPasteOfNothing(&memo, &ctrlV));
    QGuiApplication::clipboard()->clear();
}

}  // namespace
