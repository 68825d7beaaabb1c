#include "platform/VironApplication.h"

#include "base/Exceptions.h"
#include "base/UiServices.h"
#include "platform/PasteGuard.h"

VironApplication::VironApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("VIRON");
}

bool VironApplication::notify(QObject* receiver, QEvent* event)
{
    if (IsPasteOfNothing(receiver, event)) return true;
    try {
        const bool handled = QApplication::notify(receiver, event);
        if (quitRefused_ && event->type() == QEvent::Close && event->isAccepted()) {
            quitRefused_ = false;
            quit();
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
