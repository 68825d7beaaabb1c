#pragma once
// Drives the program's windows as a random user would: keys, typing,
// clicks, drags, wheel turns, menu commands, the clipboard and the
// windows themselves, each drawn from one seeded stream and written to the
// log. It acts from a timer in the innermost event loop (the main loop, a
// modal dialog's, a menu's), never inside a pump of the program or inside
// its own sending, and now and then right after a pump of the program, as a
// user who presses a key while a picture is computed. The events go in through the toolkit's
// window system interface (QTest), so shortcuts, focus, popups and modal
// blocking work as for a user's events.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "DriveLog.h"
#include "DriveRandom.h"

class QWidget;
class QWindow;

struct TDriveLimits {
    double Seconds = 60;   // real time of this round
    uint64_t Actions = 0;  // 0: no limit
};

// What the driver tells the process that watches it.
struct TDriveBeat {
    std::atomic<uint64_t> Beats{0};    // grows while the program runs events
    std::atomic<uint64_t> Actions{0};  // the actions of this round so far
    std::atomic<bool> LimitReached{false};
};

// The exit codes of a round whose program shows no window and does not
// end, and of one whose program runs events but takes no input.
inline constexpr int DriveNoWindowLeft = 3;
inline constexpr int DriveTakesNoInput = 4;

class TGuiDriver : public QObject {
public:
    TGuiDriver(TDriveRandom& random, TDriveLog& log, TDriveLimits limits, TDriveBeat& beat);

    // Arms the timer; the actions begin once the main window is shown.
    void Start();

    // The services tell of the program's event pumps.
    void EnterPump();
    void LeavePump();
    void AfterPump();

private:
    void Tick();
    void Schedule();
    bool MayActInTick() const;
    void Push(char kind);
    void Act();
    void ActOnce();
    void WindDown();
    void NoWindowLeft();
    bool CloseWebWindow();

    // The actions.
    void PressKey(QWidget* window);
    void TypeText(QWidget* window);
    void Click(QWidget* window);
    void Drag(QWidget* window);
    void Wheel(QWidget* window);
    void Hover(QWidget* window);
    void MenuCommand(QWidget* window);
    void ManageWindow(QWidget*);
    void SetClipboard(QWidget*);
    void InPopup(QWidget* popup);
    void Escape(QWidget* window);

    QWidget* TargetWindow();
    QPoint PointIn(QWidget* window);
    void Record(const std::string& text);

    TDriveRandom& random_;
    TDriveLog& log_;
    TDriveLimits limits_;
    TDriveBeat& beat_;
    QElapsedTimer clock_;
    QElapsedTimer sinceAction_;
    // The pumps and actions under way, each with the event loop level it
    // began in: a tick acts only in a loop opened since the innermost one.
    struct TFrame {
        char Kind;  // 'p' a pump of the program, 'a' an action
        int Level;
    };
    std::vector<TFrame> frames_;
    bool started_ = false;
    bool tickPending_ = false;
    uint64_t actions_ = 0;
    uint64_t windDown_ = 0;
    int idleWithoutWindow_ = 0;
};
