#pragma once
// The application object: no exception crosses the event loop. EAbort ends
// the current command silently; any other exception is shown in a box
// titled "VIRON" and the program goes on. A paste of an empty clipboard
// into a memo does nothing (PasteGuard.h). Once the main window has closed,
// the program ends, also where a window that still draws refused to close
// at first: it ends when that window has closed. A control that loses the
// focus to a menu the bar opens on a key leaves once the menu is open.
#include <QApplication>
#include <functional>

class VironApplication : public QApplication {
public:
    VironApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    bool event(QEvent* event) override;

    // Shows an exception as the event loop would (used by code outside notify).
    static void ShowException(const std::exception_ptr& error);
    // Runs a command as the event loop would: what it raises is shown.
    static void Run(const std::function<void()>& command);

private:
    // Qt's quit (after the main window has closed) met a window that would
    // not close yet; the next window that closes (no dialog) asks again.
    bool quitRefused_ = false;
    // Alt keys of the menu bar's menus under way.
    int openingMenu_ = 0;
};
