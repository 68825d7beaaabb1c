#include "platform/VironApplication.h"

#include <QDialog>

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

}  // namespace

VironApplication::VironApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("VIRON");
}

bool VironApplication::notify(QObject* receiver, QEvent* event)
{
    if (IsPasteOfNothing(receiver, event)) return true;
    try {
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
