#include "GuiDriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <tuple>

#include "DriveKeys.h"
#include "platform/VironApplication.h"

namespace {

// Modal runs and actions nested deeper than this are closed, not added to.
constexpr size_t DeepestActions = 10;
// After a pump of the program, one in so many acts.
constexpr uint32_t PumpActOdds = 64;
// Winding down: Esc presses before a modal window is closed outright, and
// the actions after which the drive gives up on unwinding.
constexpr uint64_t EscapesPerWindow = 6;
constexpr uint64_t WindDownActions = 300;
// Ticks in the main loop with no window shown that make a lost program.
constexpr int IdleTicksWithoutWindow = 20;
// Seconds of events without a loop the drive may act in.
constexpr int SecondsWithoutAction = 120;

std::string Name(const QObject* o)
{
    const QString name = o->objectName();
    return std::string(o->metaObject()->className()) + (name.isEmpty() ? "" : ":" + name.toStdString());
}

std::string Describe(const QWidget* window, const QPoint& at)
{
    std::string text = Name(window) + " " + std::to_string(at.x()) + "," + std::to_string(at.y());
    if (const QWidget* child = window->childAt(at)) text += " " + Name(child);
    return text;
}

bool Usable(const QWidget* w)
{
    return w->isVisible() && !w->isMinimized() && w->windowHandle() && w->width() > 0 && w->height() > 0 &&
           w->windowType() != Qt::ToolTip && w->windowType() != Qt::SplashScreen;
}

// The program's windows in an order that does not hang on addresses.
std::vector<QWidget*> Windows()
{
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (Usable(w) && !qobject_cast<QMenu*>(w)) windows.push_back(w);
    const auto key = [](const QWidget* w) {
        return std::make_tuple(std::string(w->metaObject()->className()), w->objectName().toStdString(),
                               w->windowTitle().toStdString(), w->x(), w->y(), w->width(), w->height());
    };
    std::stable_sort(windows.begin(), windows.end(), [&key](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    return windows;
}

std::vector<QWidget*> MinimizedWindows()
{
    std::vector<QWidget*> minimized;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isMinimized()) minimized.push_back(w);
    std::sort(minimized.begin(), minimized.end(), [](const QWidget* a, const QWidget* b) { return Name(a) < Name(b); });
    return minimized;
}

QWidget* MainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->objectName() == "FrmMain" && w->isVisible()) return w;
    return nullptr;
}

// The enabled commands of a window's menu bar, in menu order.
void CollectCommands(const QList<QAction*>& actions, std::vector<QAction*>& commands)
{
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
        if (a->menu())
            CollectCommands(a->menu()->actions(), commands);
        else
            commands.push_back(a);
    }
}

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

}  // namespace

TGuiDriver::TGuiDriver(TDriveRandom& random, TDriveLog& log, TDriveLimits limits, TDriveBeat& beat)
    : random_(random), log_(log), limits_(limits), beat_(beat)
{
}

void TGuiDriver::Start()
{
    clock_.start();
    Schedule();
}

void TGuiDriver::Schedule()
{
    if (tickPending_) return;
    tickPending_ = true;
    QTimer::singleShot(0, this, [this] { Tick(); });
}

void TGuiDriver::Push(char kind) { frames_.push_back({kind, LoopLevel()}); }

void TGuiDriver::EnterPump() { Push('p'); }

void TGuiDriver::LeavePump() { frames_.pop_back(); }

// Not in the loop a pump or an action of the drive runs in (an action's
// sending lets events run too), but in any loop opened since.
bool TGuiDriver::MayActInTick() const { return started_ && (frames_.empty() || LoopLevel() > frames_.back().Level); }

void TGuiDriver::Tick()
{
    tickPending_ = false;
    ++beat_.Beats;
    // The next tick is armed first: it runs in the loops this action opens.
    Schedule();
    if (!started_) {
        if (!MainWindow()) return;
        started_ = true;
        log_.Note("the main window is shown");
    }
    if (MayActInTick()) {
        Act();
    } else if (sinceAction_.isValid() && sinceAction_.elapsed() > SecondsWithoutAction * 1000) {
        // Events run, but in no loop the drive may act in: a user's keys
        // would not reach the program either.
        Record("no action for " + std::to_string(SecondsWithoutAction) + " s while events run");
        std::_Exit(DriveTakesNoInput);
    }
}

// Right after a pump, in the middle of the program's work.
void TGuiDriver::AfterPump()
{
    ++beat_.Beats;
    if (started_ && random_.OneIn(PumpActOdds)) Act();
}

void TGuiDriver::Record(const std::string& text) { log_.Action(actions_, text); }

void TGuiDriver::Act()
{
    const bool limit = clock_.elapsed() >= limits_.Seconds * 1000 || (limits_.Actions && actions_ >= limits_.Actions);
    if (limit && !beat_.LimitReached) {
        beat_.LimitReached = true;
        log_.Note("the limit is reached: winding down");
    }
    beat_.Actions = ++actions_;
    sinceAction_.start();
    if (!Windows().empty()) idleWithoutWindow_ = 0;
    struct TActionFrame {
        std::vector<TFrame>& frames;
        ~TActionFrame() { frames.pop_back(); }
    } frame{frames_};
    Push('a');
    // What a command raises is shown as the event loop shows it: a menu
    // command runs here, not from an event.
    try {
        ActOnce();
    } catch (...) {
        VironApplication::ShowException(std::current_exception());
    }
}

// A window with a web view is closed as it opens: its engine needs
// processes and a network the sandbox keeps out, and it works in threads of
// its own, whose timing would change the run. Not under a modal window,
// which keeps a user's hands off it (and may be owned by it): it is closed
// once the modal window has gone.
bool TGuiDriver::CloseWebWindow()
{
    if (QApplication::activeModalWidget()) return false;
    for (QWidget* w : Windows())
        for (QWidget* child : w->findChildren<QWidget*>())
            if (child->inherits("QWebEngineView") && child->window() == w) {
                Record("close " + Name(w) + " (a web page is left out)");
                w->close();
                return true;
            }
    return false;
}

void TGuiDriver::ActOnce()
{
    if (CloseWebWindow()) return;
    if (beat_.LimitReached) {
        WindDown();
    } else if (QWidget* popup = QApplication::activePopupWidget()) {
        InPopup(popup);
    } else if (std::count_if(frames_.begin(), frames_.end(), [](const TFrame& f) { return f.Kind == 'a'; }) >
               static_cast<long>(DeepestActions)) {
        Escape(TargetWindow());
    } else if (Windows().empty() && !QApplication::activeModalWidget()) {
        // Where every window is minimised, the user restores one; where
        // none is left, the program must be ending.
        if (MinimizedWindows().empty())
            NoWindowLeft();
        else
            ManageWindow(nullptr);
    } else {
        // How often a user does what.
        static const struct {
            int Weight;
            void (TGuiDriver::*Do)(QWidget*);
        } actions[] = {
            {30, &TGuiDriver::PressKey},    {14, &TGuiDriver::TypeText},    {26, &TGuiDriver::Click},
            {4, &TGuiDriver::Drag},         {4, &TGuiDriver::Wheel},        {3, &TGuiDriver::Hover},
            {8, &TGuiDriver::MenuCommand},  {5, &TGuiDriver::ManageWindow}, {2, &TGuiDriver::SetClipboard},
            {4, &TGuiDriver::Escape},
        };
        int total = 0;
        for (const auto& a : actions) total += a.Weight;
        int draw = static_cast<int>(random_.Below(static_cast<uint32_t>(total)));
        QWidget* window = TargetWindow();
        for (const auto& a : actions)
            if ((draw -= a.Weight) < 0) return (this->*a.Do)(window);
    }
}

// A program that idles in its main loop with no window to show is lost to
// its user: it would never end.
void TGuiDriver::NoWindowLeft()
{
    if (frames_.size() > 1 || LoopLevel() > 1) return;
    if (++idleWithoutWindow_ < IdleTicksWithoutWindow) return;
    Record("the program shows no window and does not end");
    std::_Exit(DriveNoWindowLeft);
}

// Closes what is open, then ends the program from its outermost loop.
void TGuiDriver::WindDown()
{
    ++windDown_;
    if (windDown_ > WindDownActions) {
        Record("the windows do not close: the drive ends the program");
        std::_Exit(0);
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        Escape(popup);
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
        if (windDown_ % EscapesPerWindow) {
            Escape(modal);
        } else {
            Record("close " + Name(modal));
            modal->close();
        }
    } else if (frames_.size() == 1 && LoopLevel() == 1) {
        // Not quit(), which asks every window first.
        Record("end of the program");
        QApplication::exit(0);
    } else if (QWidget* window = TargetWindow(); window && windDown_ % EscapesPerWindow == 0) {
        // A drawing (an animation) takes Esc after it has ended; a close
        // ends it at its next step.
        Record("close " + Name(window));
        window->close();
    } else {
        Escape(window);
    }
}

QWidget* TGuiDriver::TargetWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    const std::vector<QWidget*> windows = Windows();
    QWidget* active = QApplication::activeWindow();
    if (active && Usable(active) && !random_.OneIn(4)) return active;
    if (windows.empty()) return active;
    QWidget* window = random_.Pick(windows);
    if (window != active) {
        log_.Note("to the front: " + Name(window));
        window->raise();
        window->activateWindow();
    }
    return window;
}

QPoint TGuiDriver::PointIn(QWidget* window)
{
    std::vector<QWidget*> parts;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0) parts.push_back(w);
    if (!parts.empty() && !random_.OneIn(3)) {
        QWidget* part = random_.Pick(parts);
        const QPoint inside(random_.Between(0, part->width() - 1), random_.Between(0, part->height() - 1));
        const QPoint at = part->mapTo(window, inside);
        if (window->rect().contains(at)) return at;
    }
    return {random_.Between(0, std::max(window->width() - 1, 0)), random_.Between(0, std::max(window->height() - 1, 0))};
}

void TGuiDriver::PressKey(QWidget* window)
{
    if (!window) return;
    const TDriveKey key = DrawKey(random_);
    Record("key " + KeyName(key) + " to " + Name(window));
    ClickKey(window->windowHandle(), key.Key, key.Modifiers);
}

void TGuiDriver::TypeText(QWidget* window)
{
    if (!window) return;
    const std::string text = DrawText(random_);
    Record("type \"" + text + "\" to " + Name(window));
    QPointer<QWindow> handle = window->windowHandle();
    for (const char c : text) {
        if (!handle) return;
        ClickKey(handle, c);
    }
}

void TGuiDriver::Click(QWidget* window)
{
    if (!window) return;
    const QPoint at = PointIn(window);
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::LeftButton, Qt::MiddleButton};
    const size_t kind = random_.Weighted({70, 15, 10, 5});
    const Qt::KeyboardModifiers modifiers = random_.OneIn(10) ? DrawModifiers(random_) : Qt::NoModifier;
    const Qt::MouseButton button = buttons[kind];
    static const char* const names[] = {"click", "right click", "double click", "middle click"};
    Record(std::string(names[kind]) + " " + Describe(window, at));
    QPointer<QWindow> handle = window->windowHandle();
    if (!handle) return;
    if (kind == 2) {
        QTest::mouseDClick(handle, button, modifiers, at);
        return;
    }
    QTest::mousePress(handle, button, modifiers, at);
    if (handle) QTest::mouseRelease(handle, button, modifiers, at);
}

void TGuiDriver::Drag(QWidget* window)
{
    if (!window) return;
    const QPoint from = PointIn(window), to = PointIn(window);
    Record("drag from " + Describe(window, from) + " to " + std::to_string(to.x()) + "," + std::to_string(to.y()));
    QPointer<QWindow> handle = window->windowHandle();
    if (!handle) return;
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = random_.Between(2, 6);
    for (int i = 1; i <= steps && handle; ++i) QTest::mouseMove(handle, from + (to - from) * i / steps);
    if (handle) QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, to);
}

void TGuiDriver::Wheel(QWidget* window)
{
    if (!window) return;
    const QPoint at = PointIn(window);
    const int delta = random_.OneIn(2) ? 120 : -120;
    const Qt::KeyboardModifiers modifiers = random_.OneIn(4) ? DrawModifiers(random_) : Qt::NoModifier;
    Record("wheel " + std::to_string(delta) + " " + Describe(window, at));
    QWidget* target = window->childAt(at);
    if (!target) target = window;
    QWheelEvent wheel(target->mapFrom(window, QPointF(at)), window->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

void TGuiDriver::Hover(QWidget* window)
{
    if (!window) return;
    const QPoint at = PointIn(window);
    Record("move to " + Describe(window, at));
    if (QWindow* handle = window->windowHandle()) QTest::mouseMove(handle, at);
}

// A command of the window's menu bar, as a user picks it from the menu.
void TGuiDriver::MenuCommand(QWidget* window)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    std::vector<QAction*> commands;
    if (main && main->menuWidget())
        if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget())) CollectCommands(bar->actions(), commands);
    if (commands.empty()) {
        PressKey(window);
        return;
    }
    QAction* command = random_.Pick(commands);
    Record("menu " + command->objectName().toStdString() + " \"" + command->text().toStdString() + "\" of " +
           Name(window));
    command->trigger();
}

// What a window manager does: close, size, move, minimise, restore.
void TGuiDriver::ManageWindow(QWidget*)
{
    if (QApplication::activeModalWidget()) {
        Escape(QApplication::activeModalWidget());
        return;
    }
    const std::vector<QWidget*> minimized = MinimizedWindows();
    const std::vector<QWidget*> windows = Windows();
    if (windows.empty() && minimized.empty()) return;
    const int some = windows.empty() ? 0 : 1;
    QWidget* window = windows.empty() ? nullptr : random_.Pick(windows);
    switch (random_.Weighted({20 * some, 35 * some, 10 * some, 10 * some, minimized.empty() ? 0 : 15, 10 * some})) {
        case 0:
            Record("close " + Name(window));
            window->close();
            break;
        case 1: {
            const QSize size(random_.Between(120, 1500), random_.Between(90, 950));
            Record("size " + Name(window) + " " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
            window->resize(size);
            break;
        }
        case 2: {
            const QPoint at(random_.Between(0, 1200), random_.Between(0, 800));
            Record("move " + Name(window) + " " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            window->move(at);
            break;
        }
        case 3:
            Record("minimise " + Name(window));
            window->showMinimized();
            break;
        case 4:
            window = random_.Pick(minimized);
            Record("restore " + Name(window));
            window->showNormal();
            break;
        default:
            Record((window->isMaximized() ? "unmaximise " : "maximise ") + Name(window));
            if (window->isMaximized())
                window->showNormal();
            else
                window->showMaximized();
            break;
    }
}

// What another program leaves on the clipboard: nothing, a text, a picture.
void TGuiDriver::SetClipboard(QWidget*)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (random_.Below(3)) {
        case 0:
            Record("clipboard emptied");
            clipboard->clear();
            break;
        case 1: {
            const std::string text = DrawText(random_);
            Record("clipboard holds \"" + text + "\"");
            clipboard->setText(QString::fromStdString(text));
            break;
        }
        default: {
            QImage picture(random_.Between(1, 64), random_.Between(1, 64), QImage::Format_RGB32);
            picture.fill(QColor::fromRgb(static_cast<QRgb>(random_.Next())));
            Record("clipboard holds a picture of " + std::to_string(picture.width()) + "x" +
                   std::to_string(picture.height()));
            clipboard->setImage(picture);
            break;
        }
    }
}

// An open menu or list: one of its items, a key, or a click elsewhere.
void TGuiDriver::InPopup(QWidget* popup)
{
    QPointer<QWindow> handle = popup->windowHandle();
    if (!handle) return;
    switch (random_.Weighted({50, 35, 15})) {
        case 0: {
            QPoint at = PointIn(popup);
            if (auto* menu = qobject_cast<QMenu*>(popup)) {
                std::vector<QAction*> items;
                for (QAction* a : menu->actions())
                    if (a->isVisible() && !a->isSeparator() && !menu->actionGeometry(a).isEmpty()) items.push_back(a);
                if (!items.empty()) at = menu->actionGeometry(random_.Pick(items)).center();
            }
            Record("click " + Describe(popup, at));
            QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
            if (handle) QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        case 1: {
            static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return, Qt::Key_Escape};
            const Qt::Key key = keys[random_.Below(6)];
            Record("key " + KeyName({key, Qt::NoModifier}) + " to " + Name(popup));
            ClickKey(handle, key);
            break;
        }
        default: {
            // Outside the popup: the toolkit closes it.
            const QPoint at(-random_.Between(1, 40), -random_.Between(1, 40));
            Record("click outside " + Name(popup));
            QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
            if (handle) QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
    }
}

void TGuiDriver::Escape(QWidget* window)
{
    if (!window) return;
    Record("key Esc to " + Name(window));
    ClickKey(window->windowHandle(), Qt::Key_Escape);
}
