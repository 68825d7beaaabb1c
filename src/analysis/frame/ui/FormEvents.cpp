/*
 * Watches one form through a Qt event filter and turns its show and window state events into the
 * four callbacks. The filter lets every event go on to the form. Callbacks that are not set are
 * skipped.
 */
#include "analysis/frame/ui/FormEvents.h"

#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

TFormEvents::TFormEvents(QWidget* owner) : QObject(owner) {}

void TFormEvents::SetForm(QWidget* form)
{
    if (form_) form_->removeEventFilter(this);
    form_ = form;
    if (form_) form_->installEventFilter(this);
}

bool TFormEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != form_) return false;
    switch (event->type()) {
    case QEvent::Show:
        // A window manager's own show of a restored window is no new show.
        if (event->spontaneous()) break;
        if (OnBeforeShow) OnBeforeShow();
        // Queued, so it runs after the form has handled the show; form_ is tested again because
        // the form may be gone or changed by then.
        QMetaObject::invokeMethod(
            this, [this] {
                if (form_ && OnAfterShow) OnAfterShow();
            },
            Qt::QueuedConnection);
        break;
    case QEvent::WindowStateChange: {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates now = form_->windowState();
        // Minimised to normal or to maximised counts as restored, and so does maximised to normal;
        // maximised to minimised does not, and raises OnMinimize below.
        const bool restored = (before & Qt::WindowMinimized && !(now & Qt::WindowMinimized)) ||
                              (before & Qt::WindowMaximized && !(now & (Qt::WindowMaximized | Qt::WindowMinimized)));
        if (now & Qt::WindowMinimized && !(before & Qt::WindowMinimized)) {
            if (OnMinimize) OnMinimize();
        } else if (restored && OnRestore) {
            OnRestore();
        }
        break;
    }
    default: break;
    }
    return false;
}
