#include "platform/VironApplication.h"

#include <QDialog>
#include <QFocusEvent>
#include <QMenuBar>
#include <QShortcutEvent>

#include "base/Exceptions.h"
#include "base/UiServices.h"
#include "platform/PasteGuard.h"

namespace {

// A window of the program closing, not a dialog or box of a command that
// still runs (the save dialog of a window's close question among them):
// asked to quit then, the window would be asked its question again from
// inside its own save.
bool ClosesAWindow(QObject* receiver)
{
    const auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && widget->isWindow() && !qobject_cast<const QDialog*>(widget) && !QApplication::activeModalWidget();
}

// The Alt key of a menu of the menu bar, which opens the menu (not of a
// command of the bar, which runs).
bool OpensAMenuOfTheBar(QObject* receiver, QEvent* event)
{
    const auto* bar = qobject_cast<QMenuBar*>(receiver);
    if (!bar || event->type() != QEvent::Shortcut) return false;
    const QKeySequence& key = static_cast<QShortcutEvent*>(event)->key();
    for (const QAction* item : bar->actions())
        if (item->menu() && QKeySequence::mnemonic(item->text()) == key) return true;
    return false;
}

bool IsLossToAMenu(QEvent* event)
{
    return event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
}

// The control that lost the focus to a menu of the bar leaves once the menu
// is open, if it is still open: a box of its leave then closes the menu as
// any box does. Inside the opening, that box would close the menu under Qt
// 6.4, which reads it once more after showing it (a crash on keys).
void LeaveOnceTheMenuIsOpen(QObject* control)
{
    QMetaObject::invokeMethod(
        control,
        [control] {
            if (!QApplication::activePopupWidget()) return;
            QFocusEvent leave(QEvent::FocusOut, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(control, &leave);
        },
        Qt::QueuedConnection);
}

}  // namespace

VironApplication::VironApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("VIRON");
}

bool VironApplication::notify(QObject* receiver, QEvent* event)
{
    if (IsPasteOfNothing(receiver, event)) return true;
    if (openingMenu_ && IsLossToAMenu(event)) {
        LeaveOnceTheMenuIsOpen(receiver);
        return true;
    }
    try {
        struct TOpening {
            int& depth;
            const bool on;
            ~TOpening() { depth -= on; }
        } opening{openingMenu_, OpensAMenuOfTheBar(receiver, event)};
        openingMenu_ += opening.on;
        const bool handled = QApplication::notify(receiver, event);
        if (quitRefused_ && event->type() == QEvent::Close && event->isAccepted() && ClosesAWindow(receiver)) {
            quitRefused_ = false;
            // Asked once the closing window's own command has returned.
            QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return handled;
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

bool VironApplication::event(QEvent* event)
{
    const bool handled = QApplication::event(event);
    if (event->type() == QEvent::Quit) quitRefused_ = !event->isAccepted();
    return handled;
}

void VironApplication::ShowException(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        // The box was shown by whoever raised it.
    } catch (const std::exception& e) {
        Ui().MessageBox({TMsgBoxKind::Error, "VIRON", e.what()});
    } catch (...) {
        Ui().MessageBox({TMsgBoxKind::Error, "VIRON", "Unknown error"});
    }
}

void VironApplication::Run(const std::function<void()>& command)
{
    try {
        command();
    } catch (...) {
        ShowException(std::current_exception());
    }
}
