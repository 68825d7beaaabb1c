#include "platform/VironApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "base/Exceptions.h"
#include "support/ScriptedUiServices.h"

namespace {

// Raises from inside the event loop's delivery.
class TThrower : public QObject {
public:
    std::function<void()> Raise;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) Raise();
        return QObject::event(e);
    }
};

bool Deliver(const std::function<void()>& raise)
{
    TThrower receiver;
    receiver.Raise = raise;
    QEvent event(QEvent::User);
    return QCoreApplication::sendEvent(&receiver, &event);
}

// A window of the main window that refuses to close while it draws, as the
// analysis windows do, and closes itself once the drawing has ended.
class TDrawingWindow : public QWidget {
public:
    explicit TDrawingWindow(QWidget* main) : QWidget(main, Qt::Window) {}
    int Refused = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (drawing_) {
            ++Refused;
            event->ignore();
            QTimer::singleShot(0, this, [this] {
                drawing_ = false;
                close();
            });
        }
    }

private:
    bool drawing_ = true;
};

// A window whose close question is cancelled once (the quit after the main
// window finds it unsaved), then opens and closes a dialog of its own (the
// save dialog of its question), and closes at last.
class TUnsavedWindow : public QWidget {
public:
    explicit TUnsavedWindow(QWidget* main) : QWidget(main, Qt::Window) {}
    int Questions = 0;
    int QuestionsDuringTheDialog = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++Questions;
        if (inDialog_) ++QuestionsDuringTheDialog;
        if (Questions > 1 && !inDialog_) return;
        event->ignore();
        if (Questions > 1) return;
        QTimer::singleShot(0, this, [this] {
            QDialog save(this);
            QTimer::singleShot(0, &save, [&save] { save.close(); });
            inDialog_ = true;
            save.exec();
            inDialog_ = false;
            close();
        });
    }

private:
    bool inDialog_ = false;
};

}  // namespace

TEST(VironApplication, IsTheApplicationObject)
{
    EXPECT_NE(dynamic_cast<VironApplication*>(QCoreApplication::instance()), nullptr);
}

TEST(VironApplication, AbortEndsTheCommandSilently)
{
    EXPECT_FALSE(Deliver([] { throw EAbort("Cannot read file"); }));
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST(VironApplication, OtherExceptionsAreShownInABoxAndTheProgramGoesOn)
{
    EXPECT_FALSE(Deliver([] { throw EZeroDivide(); }));
    EXPECT_FALSE(Deliver([] { throw std::runtime_error("bad thing"); }));
    EXPECT_FALSE(Deliver([] { throw 42; }));
    EXPECT_TRUE(Deliver([] {}));
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"MessageBox Error [VIRON] Floating point division by zero",
                                                        "MessageBox Error [VIRON] bad thing",
                                                        "MessageBox Error [VIRON] Unknown error"}));
}

namespace {

// Shows the main window and the window, closes the main window (which asks
// Qt to quit) and runs the event loop until the program ends (0) or ten
// seconds have gone (1).
int CloseTheMainWindowAndRun(QWidget& main, QWidget& window)
{
    main.show();
    window.show();
    QTimer::singleShot(0, &main, [&main] { main.close(); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    return QApplication::exec();
}

}  // namespace

TEST(VironApplication, TheProgramEndsWhenTheLastWindowThatRefusedToCloseHasClosed)
{
    for (const QWidget* w : QApplication::topLevelWidgets()) ASSERT_FALSE(w->isVisible()) << "left open by another test";
    QWidget main;
    auto* drawing = new TDrawingWindow(&main);
    // The drawing window refuses Qt's quit.
    EXPECT_EQ(CloseTheMainWindowAndRun(main, *drawing), 0);
    EXPECT_EQ(drawing->Refused, 1);
    EXPECT_FALSE(drawing->isVisible());
}

// Only a window that closes asks Qt to quit again, not a dialog closing
// inside the refusing window's own command: that would ask its question
// again from inside its own save.
TEST(VironApplication, ADialogThatClosesAfterARefusedQuitDoesNotAskAgain)
{
    for (const QWidget* w : QApplication::topLevelWidgets()) ASSERT_FALSE(w->isVisible()) << "left open by another test";
    QWidget main;
    auto* editor = new TUnsavedWindow(&main);
    EXPECT_EQ(CloseTheMainWindowAndRun(main, *editor), 0);
    EXPECT_EQ(editor->QuestionsDuringTheDialog, 0);
    EXPECT_EQ(editor->Questions, 2);
    EXPECT_FALSE(editor->isVisible());
}
