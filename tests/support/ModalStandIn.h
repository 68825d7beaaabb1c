#pragma once
// What a real modal window does to the windows below it while it is up: it
// takes the activation and the focus and runs an event loop of its own, in
// which posted calls and deletions are carried out. Qt tests install it as
// TestUi().OnDialogShown where a message box or dialog must not be instant.
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

inline void RunLikeAModalWindow()
{
    const QPointer<QWidget> before = QApplication::activeWindow();
    QWidget modal;
    modal.setObjectName("ModalStandIn");
    modal.setFocusPolicy(Qt::StrongFocus);
    modal.show();
    QApplication::setActiveWindow(&modal);
    modal.setFocus();
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    modal.hide();
    if (before) QApplication::setActiveWindow(before);
}
